// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include <QTest>
#include <cstdint>

#include "motion.h"

using namespace krivona;

Q_DECLARE_METATYPE(krivona::Direction)
Q_DECLARE_METATYPE(krivona::TFunctionKind)

// The arithmetic of the timed motion: the speed table, the spin button's halves, one tick's
// move, the stop test and the columns the motion starts from.
class TestMotionSteps : public QObject {
  Q_OBJECT

 private slots:
  void speedTable_data() {
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("interval");
    QTest::addColumn<Coord>("step");
    QTest::newRow("speed 1") << 1 << 50 << Coord{1};
    QTest::newRow("speed 2") << 2 << 45 << Coord{1};
    QTest::newRow("speed 3") << 3 << 40 << Coord{2};
    QTest::newRow("speed 4") << 4 << 35 << Coord{2};
    QTest::newRow("speed 5") << 5 << 30 << Coord{2};
    QTest::newRow("speed 6") << 6 << 25 << Coord{3};
    QTest::newRow("speed 7") << 7 << 20 << Coord{3};
    QTest::newRow("speed 8") << 8 << 15 << Coord{3};
    QTest::newRow("speed 9") << 9 << 10 << Coord{4};
  }
  void speedTable() {
    QFETCH(int, speed);
    QFETCH(int, interval);
    QFETCH(Coord, step);
    const auto counter = static_cast<std::uint8_t>(speed);
    QCOMPARE(IntervalFor(counter), interval);
    QCOMPARE(StepFor(counter), step);
  }

  // The counter is 0 until the window's first activation: the upper half takes it to 1, the
  // lower half leaves it.
  void spinHalves_data() {
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("faster");
    QTest::addColumn<int>("slower");
    QTest::newRow("before activation") << 0 << 1 << 0;
    QTest::newRow("slowest") << 1 << 2 << 1;
    QTest::newRow("middle") << 5 << 6 << 4;
    QTest::newRow("one below the fastest") << 8 << 9 << 7;
    QTest::newRow("fastest") << 9 << 9 << 8;
  }
  void spinHalves() {
    QFETCH(int, speed);
    QFETCH(int, faster);
    QFETCH(int, slower);
    const auto counter = static_cast<std::uint8_t>(speed);
    QCOMPARE(int(Faster(counter)), faster);
    QCOMPARE(int(Slower(counter)), slower);
  }

  void tickMove_data() {
    QTest::addColumn<Coord>("animX");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<int>("speed");
    QTest::addColumn<Coord>("moved");
    QTest::newRow("forward at speed 1") << Coord{513} << Direction::kForward << 1 << Coord{514};
    QTest::newRow("forward at speed 9") << Coord{513} << Direction::kForward << 9 << Coord{517};
    QTest::newRow("backward at speed 3") << Coord{100} << Direction::kBackward << 3 << Coord{98};
    QTest::newRow("backward past the edge") << Coord{0} << Direction::kBackward << 6 << Coord{-3};
    QTest::newRow("paused") << Coord{100} << Direction::kNone << 9 << Coord{100};
  }
  void tickMove() {
    QFETCH(Coord, animX);
    QFETCH(Direction, direction);
    QFETCH(int, speed);
    QFETCH(Coord, moved);
    QCOMPARE(MovedColumn(animX, direction, static_cast<std::uint8_t>(speed)), moved);
  }

  // Both comparisons are strict: a column on either edge keeps the motion going.
  void stopTest_data() {
    QTest::addColumn<Coord>("animX");
    QTest::addColumn<bool>("stops");
    QTest::newRow("right edge") << Coord{1020} << false;
    QTest::newRow("beyond the right edge") << Coord{1021} << true;
    QTest::newRow("left edge") << Coord{0} << false;
    QTest::newRow("beyond the left edge") << Coord{-1} << true;
    QTest::newRow("inside") << Coord{513} << false;
  }
  void stopTest() {
    QFETCH(Coord, animX);
    QFETCH(bool, stops);
    QCOMPARE(LeavesImage(animX, 1020), stops);
  }

  // The readout x0 plus the origin column on the image and 3; the direction buttons restart the
  // logarithm at exactly the last tangent's column, the right press 3 columns to its right.
  void startColumns_data() {
    QTest::addColumn<TFunctionKind>("kind");
    QTest::addColumn<Coord>("x0");
    QTest::addColumn<int>("imageWidth");
    QTest::addColumn<Coord>("rightPress");
    QTest::addColumn<Coord>("button");
    using K = TFunctionKind;
    QTest::newRow("parabola, readout 0")
        << K::fkParabola << Coord{0} << 1020 << Coord{513} << Coord{513};
    QTest::newRow("parabola, readout 88")
        << K::fkParabola << Coord{88} << 1020 << Coord{601} << Coord{601};
    QTest::newRow("hyperbola, readout -32")
        << K::fkHyperbola << Coord{-32} << 1020 << Coord{481} << Coord{481};
    QTest::newRow("sine, odd image width")
        << K::fkSine << Coord{-7} << 1021 << Coord{506} << Coord{506};
    QTest::newRow("logarithm, readout 0")
        << K::fkLogarithm << Coord{0} << 1020 << Coord{103} << Coord{100};
    QTest::newRow("logarithm, readout 30")
        << K::fkLogarithm << Coord{30} << 1020 << Coord{133} << Coord{130};
    QTest::newRow("logarithm, narrow image")
        << K::fkLogarithm << Coord{1} << 300 << Coord{104} << Coord{101};
  }
  void startColumns() {
    QFETCH(TFunctionKind, kind);
    QFETCH(Coord, x0);
    QFETCH(int, imageWidth);
    QFETCH(Coord, rightPress);
    QFETCH(Coord, button);
    QCOMPARE(RightPressStartColumn(kind, x0, imageWidth), rightPress);
    QCOMPARE(DirectionButtonStartColumn(kind, x0, imageWidth), button);
  }
};

QTEST_APPLESS_MAIN(TestMotionSteps)
#include "tst_motion_steps.moc"
