// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include <QtTest>
#include <cmath>
#include <limits>
#include <optional>

#include "curve_rows.h"
#include "extended.h"
#include "kinds/logarithm.h"

using namespace krivona;

Q_DECLARE_METATYPE(krivona::TFunctionKind)
Q_DECLARE_METATYPE(std::optional<krivona::Row>)

// The graph rows of every kind at chosen columns, each expected value worked out by hand
// (or, for the transcendental kinds away from any rounding tie, in double precision).
class TestCurveRows : public QObject {
  Q_OBJECT

 private slots:
  void rowAtColumn_data();
  void rowAtColumn();
  void baseIsOneOnlyAtTheMiddleScale();
  void sineAtUnitScaleTakesThreeRows();
  void exponentialAtBaseOneIsFlat();
};

namespace {

constexpr int kW = 1000;  // even: origin column 500 in the centre and bottom frames
constexpr int kH = 800;
constexpr int kMid = kW / 2;
constexpr int kHalfH = kH / 2;
constexpr int kAxisB = kH - 100;

void AddRow(const char* name, TFunctionKind kind, PlotParams p, Coord column,
            std::optional<Row> expected) {
  QTest::newRow(name) << kind << p.W << p.H << p.k << p.s << column << expected;
}

PlotParams Params(int k, int s = 100, int W = kW, int H = kH) {
  return {W, H, k, s};
}

}  // namespace

void TestCurveRows::rowAtColumn_data() {
  QTest::addColumn<TFunctionKind>("kind");
  QTest::addColumn<int>("W");
  QTest::addColumn<int>("H");
  QTest::addColumn<int>("k");
  QTest::addColumn<int>("s");
  QTest::addColumn<Coord>("column");
  QTest::addColumn<std::optional<Row>>("expected");

  using K = TFunctionKind;
  const K par = K::fkParabola, cub = K::fkCubicParabola, hyp = K::fkHyperbola,
          expo = K::fkExponential, loga = K::fkLogarithm, sine = K::fkSine, cosine = K::fkCosine;

  // Parabola: x^2 div k, so small |x| stays on the vertex row.
  AddRow("parabola k=50 x=7", par, Params(50), kMid + 7, kAxisB);
  AddRow("parabola k=50 x=-7", par, Params(50), kMid - 7, kAxisB);
  AddRow("parabola k=50 x=8", par, Params(50), kMid + 8, kAxisB - 1);
  AddRow("parabola k=50 x=-8", par, Params(50), kMid - 8, kAxisB - 1);
  AddRow("parabola k=50 x=-500", par, Params(50), 0, kAxisB - 5000);
  AddRow("parabola k=500 x=22", par, Params(500), kMid + 22, kAxisB);
  AddRow("parabola k=500 x=-22", par, Params(500), kMid - 22, kAxisB);
  AddRow("parabola k=500 x=23", par, Params(500), kMid + 23, kAxisB - 1);
  AddRow("parabola k=1 vertex", par, Params(1), kMid, kAxisB);
  AddRow("parabola k=1 x=1", par, Params(1), kMid + 1, kAxisB - 1);
  AddRow("parabola k=1 x=-30", par, Params(1), kMid - 30, kAxisB - 900);
  AddRow("parabola odd W origin", par, Params(1, 100, 1001, 701), 500, 601);
  AddRow("parabola odd W x=-1", par, Params(1, 100, 1001, 701), 499, 600);

  // Cubic parabola: ties go to the even neighbour.
  AddRow("cubic k=4 x=10 tie to 0", cub, Params(4), kMid + 10, kHalfH);
  AddRow("cubic k=4 x=-10 tie to 0", cub, Params(4), kMid - 10, kHalfH);
  AddRow("cubic k=4 x=30 tie to 14", cub, Params(4), kMid + 30, kHalfH - 14);
  AddRow("cubic k=4 x=-30 tie to -14", cub, Params(4), kMid - 30, kHalfH + 14);
  AddRow("cubic k=500 x=50 tie to 0", cub, Params(500), kMid + 50, kHalfH);
  AddRow("cubic k=500 x=-50 tie to 0", cub, Params(500), kMid - 50, kHalfH);
  AddRow("cubic k=500 x=51", cub, Params(500), kMid + 51, kHalfH - 1);
  AddRow("cubic k=1 x=6", cub, Params(1), kMid + 6, kHalfH);
  AddRow("cubic k=1 x=-6", cub, Params(1), kMid - 6, kHalfH);
  AddRow("cubic k=1 x=7", cub, Params(1), kMid + 7, kHalfH - 1);
  // 1291^3 = 2151685171 no longer fits 32 bits; the row stays exact: 4303370.342.
  AddRow("cubic k=1 x=1291 exact", cub, Params(1), kMid + 1291, kHalfH - 4303370);
  AddRow("cubic k=1 x=-1291 exact", cub, Params(1), kMid - 1291, kHalfH + 4303370);
  // The column is bounded before the origin is taken from it: the leftmost column lies on the
  // left of the graph, where the cube is negative.
  AddRow("cubic leftmost column", cub, Params(500), std::numeric_limits<Coord>::min(), kRowLimit);
  AddRow("logarithm leftmost column", loga, Params(1), std::numeric_limits<Coord>::min(),
         std::nullopt);
  // Far off, the rounded value saturates at 2^60 before it is taken from the origin row.
  AddRow("cubic far right saturates", cub, Params(500), Coord{1} << 50, kHalfH - kRowLimit);
  AddRow("cubic far left saturates", cub, Params(500), -(Coord{1} << 50), kRowLimit);

  // Hyperbola: ((1 / x) * 100) * k.
  AddRow("hyperbola k=1 x=8 tie to 12", hyp, Params(1), kMid + 8, kHalfH - 12);
  AddRow("hyperbola k=1 x=-8 tie to -12", hyp, Params(1), kMid - 8, kHalfH + 12);
  AddRow("hyperbola k=1 x=40 tie to 2", hyp, Params(1), kMid + 40, kHalfH - 2);
  // 1 / 120 rounds up in extended precision, so the exact 382.5 comes out just above the tie
  // and rounds to 383; in double it would round to 382 and give row 2.
  AddRow("hyperbola k=459 x=120 extended, not double", hyp, Params(459, 100, 1024, 768), 632, 1);
  AddRow("hyperbola k=500 x=1", hyp, Params(500), kMid + 1, kHalfH - 50000);
  AddRow("hyperbola k=500 x=-1", hyp, Params(500), kMid - 1, kHalfH + 50000);
  AddRow("hyperbola no point at x=0", hyp, Params(50), kMid, std::nullopt);
  AddRow("hyperbola odd W no point at 500", hyp, Params(50, 100, 1001, 701), 500, std::nullopt);

  // Exponential: 100 pixels above the axis at x = 0 for every base.
  for (const int k : {1, 50, 249, 250, 251, 500}) {
    const QByteArray name = "exponential x=0 k=" + QByteArray::number(k);
    AddRow(name.constData(), expo, Params(k), kMid, kAxisB - 100);
  }
  AddRow("exponential k=1 x=100", expo, Params(1), kMid + 100, kAxisB - 37);       // 36.75
  AddRow("exponential k=1 x=-100", expo, Params(1), kMid - 100, kAxisB - 272);     // 272.10
  AddRow("exponential k=500 x=100", expo, Params(500), kMid + 100, kAxisB - 270);  // 270.48
  AddRow("exponential k=500 x=-100", expo, Params(500), kMid - 100, kAxisB - 37);  // 36.97
  // k = 125, one column right of the origin: b = 125 * 0.00004 + 0.99. Held in extended
  // precision, 0.00004 and 0.99 are exact to 64 bits, and the product and the sum round to
  // b = 0.995 + 4.3e-21, the extended value nearest to 0.995; Exp(Ln b) gives that b back, and
  // 100 b = 99.5 + 4e-19 lies closer to 99.5 than half the spacing of extended values there
  // (2^-58, 3.5e-18), so the height is 99.5 exactly, which ties to the even 100: row H - 200.
  // A base held in double, 0.995 - 4.4e-18, gives 99.5 - 4.4e-16, which rounds to 99.
  AddRow("exponential k=125 x=1 tie to 100", expo, Params(125), kMid + 1, kAxisB - 100);
  AddRow("exponential far right saturates", expo, Params(500), Coord{1} << 40, kAxisB - kRowLimit);
  AddRow("exponential far right vanishes", expo, Params(1), Coord{1} << 40, kAxisB);

  // Logarithm: left frame, origin column 100.
  AddRow("logarithm k=1 column 101", loga, Params(1), 101, kHalfH - 460);      // 460.06
  AddRow("logarithm k=500 column 101", loga, Params(500), 101, kHalfH + 463);  // -462.82
  for (const int k : {1, 100, 249, 251, 500}) {
    const QByteArray name = "logarithm column 200 k=" + QByteArray::number(k);
    AddRow(name.constData(), loga, Params(k), 200, kHalfH);
  }
  AddRow("logarithm k=1 column 1000", loga, Params(1), 1000, kHalfH + 220);  // -219.50
  AddRow("logarithm independent of W", loga, Params(500, 100, 333, kH), 101, kHalfH + 463);
  AddRow("logarithm no point on its axis", loga, Params(1), 100, std::nullopt);
  AddRow("logarithm no point at base 1", loga, Params(250), 200, std::nullopt);

  // Sine and cosine in the centre frame.
  AddRow("sine middle column", sine, Params(300, 25), kMid, kHalfH);
  AddRow("sine odd W middle column", sine, Params(300, 25, 1001, 701), 500, 350);
  AddRow("cosine middle column", cosine, Params(300, 25), kMid, kHalfH - 300);
  AddRow("cosine odd W middle column", cosine, Params(7, 150, 1001, 701), 500, 350 - 7);
  // Away from x = 0, where the period divisor s counts (the rows with s = 100 in brackets):
  // x = 300, s = 37: 300 / 37 = 8.1081 = 2 pi + 1.8249, sin = 0.96788, times 120: 116.15 (17).
  AddRow("sine k=120 s=37 x=300", sine, Params(120, 37), kMid + 300, kHalfH - 116);
  // x = -400, s = 150: -2.6667 rad, sin = -0.45727, times 500: -228.64 (378).
  AddRow("sine k=500 s=150 x=-400", sine, Params(500, 150), kMid - 400, kHalfH + 229);
  // x = 200, s = 25: 8 rad = 2 pi + 1.7168, cos = -0.14550, times 300: -43.65 (-125).
  AddRow("cosine k=300 s=25 x=200", cosine, Params(300, 25), kMid + 200, kHalfH + 44);
  // W = 1024, H = 768, column 400: x = -112, s = 127: -0.88189 rad, cos = 0.63569, times 50:
  // 31.78, row 384 - 32 = 352; with s = 100 it would be cos(1.12) * 50 = 21.78, row 362.
  AddRow("cosine k=50 s=127 column 400", cosine, Params(50, 127, 1024, 768), 400, 352);
  // 1.57 and 3.14 fall just short of pi/2 and pi: 499.9998 and -499.9994 round to the amplitude.
  AddRow("sine near the crest", sine, Params(500, 100), kMid + 157, kHalfH - 500);
  AddRow("cosine near the trough", cosine, Params(500, 100), kMid + 314, kHalfH + 500);
}

void TestCurveRows::rowAtColumn() {
  QFETCH(TFunctionKind, kind);
  QFETCH(int, W);
  QFETCH(int, H);
  QFETCH(int, k);
  QFETCH(int, s);
  QFETCH(Coord, column);
  QFETCH(std::optional<Row>, expected);
  const std::optional<Row> row = CurveRow(kind, column, PlotParams{W, H, k, s});
  QCOMPARE(row.has_value(), expected.has_value());
  if (expected) QCOMPARE(*row, *expected);
}

void TestCurveRows::baseIsOneOnlyAtTheMiddleScale() {
  QCOMPARE(Base(250), Extended{1});
  for (int k = 1; k <= 500; ++k) {
    if (k == 250) continue;
    QVERIFY2(Base(k) != Extended{1}, qPrintable(QString::number(k)));
    QVERIFY2(LogarithmDefined(Params(k)), qPrintable(QString::number(k)));
  }
  QVERIFY(!LogarithmDefined(Params(250)));
  // The base runs from just above 0.99 to 1.01 in steps of 0.00004.
  QVERIFY(std::fabs(static_cast<double>(Base(1)) - 0.99004) < 1e-12);
  QVERIFY(std::fabs(static_cast<double>(Base(500)) - 1.01) < 1e-12);
}

void TestCurveRows::sineAtUnitScaleTakesThreeRows() {
  for (const int s : {25, 100, 150}) {
    const PlotParams p = Params(1, s);
    QSet<Row> seen;
    for (Coord c = 0; c <= 3 * kW; ++c) seen.insert(*CurveRow(TFunctionKind::fkSine, c, p));
    QCOMPARE(seen, (QSet<Row>{kHalfH - 1, kHalfH, kHalfH + 1}));
  }
}

void TestCurveRows::exponentialAtBaseOneIsFlat() {
  const PlotParams p = Params(250);
  for (Coord c = -kW; c <= 2 * kW; ++c)
    QCOMPARE(*CurveRow(TFunctionKind::fkExponential, c, p), Row{kAxisB - 100});
}

QTEST_APPLESS_MAIN(TestCurveRows)
#include "tst_curve_rows.moc"
