// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include <QTest>
#include <cmath>

#include "graph_value.h"
#include "kinds.h"

using namespace krivona;

Q_DECLARE_METATYPE(krivona::TFunctionKind)

// The value and the slope that a screen reader says, per kind, against values worked by hand
// (the constants e, ln 1.01 = 0.00995033085, sin 1 = 0.841470985 and cos 1 = 0.540302306).
class TstGraphValue : public QObject {
  Q_OBJECT

 private slots:
  void valueAndSlope_data() {
    QTest::addColumn<TFunctionKind>("kind");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("s");
    QTest::addColumn<qint64>("x");
    QTest::addColumn<bool>("defined");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("slope");
    using K = TFunctionKind;
    // y = x^2 / k, slope 2x / k.
    QTest::newRow("parabola at the vertex")
        << K::fkParabola << 50 << 100 << qint64{0} << true << 0.0 << 0.0;
    QTest::newRow("parabola x 106")
        << K::fkParabola << 50 << 100 << qint64{106} << true << 224.72 << 4.24;
    QTest::newRow("parabola x -25")
        << K::fkParabola << 50 << 100 << qint64{-25} << true << 12.5 << -1.0;
    QTest::newRow("parabola k 1") << K::fkParabola << 1 << 100 << qint64{3} << true << 9.0 << 6.0;
    // y = x^3 / (500 k), slope 3x^2 / (500 k).
    QTest::newRow("cubic x 50") << K::fkCubicParabola << 50 << 100 << qint64{50} << true << 5.0
                                << 0.3;
    QTest::newRow("cubic x -100") << K::fkCubicParabola << 50 << 100 << qint64{-100} << true
                                  << -40.0 << 1.2;
    // y = 100 k / x, slope -100 k / x^2; none at x = 0.
    QTest::newRow("hyperbola x 100")
        << K::fkHyperbola << 50 << 100 << qint64{100} << true << 50.0 << -0.5;
    QTest::newRow("hyperbola x -50")
        << K::fkHyperbola << 50 << 100 << qint64{-50} << true << -100.0 << -2.0;
    QTest::newRow("hyperbola x 0")
        << K::fkHyperbola << 50 << 100 << qint64{0} << false << 0.0 << 0.0;
    // y = 100 b^x, slope 100 b^x ln b; b = 1 at k 250, 1.01 at k 500.
    QTest::newRow("exponential base 1")
        << K::fkExponential << 250 << 100 << qint64{37} << true << 100.0 << 0.0;
    QTest::newRow("exponential x 0")
        << K::fkExponential << 500 << 100 << qint64{0} << true << 100.0 << 0.995033085;
    QTest::newRow("exponential x 100")
        << K::fkExponential << 500 << 100 << qint64{100} << true << 270.4813829 << 2.691380;
    // y = ln(x / 100) / ln b, slope 1 / (x ln b); none below x = 1 and with base 1.
    QTest::newRow("logarithm x 100")
        << K::fkLogarithm << 500 << 100 << qint64{100} << true << 0.0 << 1.004991708;
    QTest::newRow("logarithm x 1")
        << K::fkLogarithm << 500 << 100 << qint64{1} << true << -462.81581 << 100.4991708;
    QTest::newRow("logarithm x 0")
        << K::fkLogarithm << 500 << 100 << qint64{0} << false << 0.0 << 0.0;
    QTest::newRow("logarithm base 1")
        << K::fkLogarithm << 250 << 100 << qint64{100} << false << 0.0 << 0.0;
    // y = k sin(x / s), slope (k / s) cos(x / s); the cosine's slope -(k / s) sin(x / s).
    QTest::newRow("sine x 0") << K::fkSine << 50 << 100 << qint64{0} << true << 0.0 << 0.5;
    QTest::newRow("sine x 100") << K::fkSine << 50 << 100 << qint64{100} << true << 42.07354925
                                << 0.270151153;
    QTest::newRow("sine period 25")
        << K::fkSine << 50 << 25 << qint64{-25} << true << -42.07354925 << 1.08060461;
    QTest::newRow("cosine x 0") << K::fkCosine << 50 << 100 << qint64{0} << true << 50.0 << 0.0;
    QTest::newRow("cosine x 100") << K::fkCosine << 50 << 100 << qint64{100} << true << 27.0151153
                                  << -0.420735493;
  }

  void valueAndSlope() {
    QFETCH(TFunctionKind, kind);
    QFETCH(int, k);
    QFETCH(int, s);
    QFETCH(qint64, x);
    QFETCH(bool, defined);
    QFETCH(double, y);
    QFETCH(double, slope);
    const auto value = GraphValueFor(kind, x, PlotParams{1280, 1024, k, s});
    QCOMPARE(value.has_value(), defined);
    if (!value) return;
    const auto near = [](long double got, double wanted) {
      return std::fabs(static_cast<double>(got) - wanted) <=
             1e-6 * std::max(1.0, std::fabs(wanted));
    };
    QVERIFY2(near(value->y, y),
             qPrintable(QString::number(static_cast<double>(value->y), 'g', 12)));
    QVERIFY2(near(value->slope, slope),
             qPrintable(QString::number(static_cast<double>(value->slope), 'g', 12)));
  }

  // Every kind of the pick list has its value, its full name and a formula for a reader.
  void everyKindSpeaks() {
    for (int index = 0; index < KindCount(); ++index) {
      const KindTraits& traits = TraitsOf(*KindFromIndex(index));
      QVERIFY2(traits.graphValue, traits.name);
      QVERIFY2(*traits.fullName && !QByteArray(traits.fullName).contains('.'), traits.name);
      QVERIFY2(QByteArray(traits.formula).startsWith("y = "), traits.name);
    }
  }
};

QTEST_APPLESS_MAIN(TstGraphValue)
#include "tst_graph_value.moc"
