// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include <QtTest>
#include <cmath>
#include <limits>
#include <thread>

#include "extended.h"

using namespace krivona;

// Round takes every row and abscissa of the drawing from an extended value: ties go to the even
// neighbour, and anything beyond the row limit saturates. The logarithm of the base is kept
// between calls and must follow every change of the scale.
class TestExtended : public QObject {
  Q_OBJECT

 private slots:
  void round_data();
  void round();
  void lnBaseFollowsTheScale();
};

void TestExtended::round_data() {
  QTest::addColumn<Extended>("value");
  QTest::addColumn<Row>("expected");
  const Extended limit = static_cast<Extended>(kRowLimit);
  QTest::newRow("half to even zero") << Extended{0.5L} << Row{0};
  QTest::newRow("one and a half up") << Extended{1.5L} << Row{2};
  QTest::newRow("two and a half down") << Extended{2.5L} << Row{2};
  QTest::newRow("minus half to zero") << Extended{-0.5L} << Row{0};
  QTest::newRow("minus one and a half") << Extended{-1.5L} << Row{-2};
  QTest::newRow("minus two and a half") << Extended{-2.5L} << Row{-2};
  QTest::newRow("just below a half") << std::nextafter(Extended{57.5L}, Extended{0}) << Row{57};
  QTest::newRow("just above a half") << std::nextafter(Extended{56.5L}, Extended{100}) << Row{57};
  QTest::newRow("large odd tie") << Extended{(Extended{1} * (Row{1} << 40)) + 1.5L}
                                 << Row{(Row{1} << 40) + 2};
  QTest::newRow("half below the limit") << limit - 0.5L << kRowLimit;
  QTest::newRow("one and a half below the limit") << limit - 1.5L << kRowLimit - 2;
  QTest::newRow("far above") << Extended{1e30L} << kRowLimit;
  QTest::newRow("far below") << Extended{-1e30L} << -kRowLimit;
  QTest::newRow("infinity") << std::numeric_limits<Extended>::infinity() << kRowLimit;
  QTest::newRow("minus infinity") << -std::numeric_limits<Extended>::infinity() << -kRowLimit;
  QTest::newRow("not a number") << std::numeric_limits<Extended>::quiet_NaN() << Row{0};
}

void TestExtended::round() {
  QFETCH(Extended, value);
  QFETCH(Row, expected);
  QCOMPARE(Round(value), expected);
}

void TestExtended::lnBaseFollowsTheScale() {
  // Repeats, returns to an earlier scale, the base of exactly 1 and scales beyond the slider.
  const int scales[] = {50, 50, 1, 250, 250, 499, 50, -3, 250, 100000, 1};
  const auto check = [&scales] {
    for (const int k : scales) QCOMPARE(LnBase(k), std::log(Base(k)));
  };
  check();
  // A thread starts with its own last scale.
  bool failed = false;
  std::thread other([&] {
    failed =
        LnBase(250) != 0.0L || LnBase(7) != std::log(Base(7)) || LnBase(1) != std::log(Base(1));
  });
  other.join();
  QVERIFY(!failed);
  check();
}

QTEST_APPLESS_MAIN(TestExtended)
#include "tst_extended.moc"
