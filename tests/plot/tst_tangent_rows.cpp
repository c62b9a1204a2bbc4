// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include <QTest>
#include <cmath>
#include <limits>

#include "curve_rows.h"
#include "tangent_rows.h"

using namespace krivona;

Q_DECLARE_METATYPE(krivona::PlotParams)
Q_DECLARE_METATYPE(krivona::TangentRows)
Q_DECLARE_METATYPE(krivona::TFunctionKind)

namespace krivona {

char* toString(const TangentRows& r) {
  return QTest::toString(QStringLiteral("x0 %1: start %2, left %3, right %4, marker %5")
                             .arg(r.x0)
                             .arg(r.start)
                             .arg(r.left)
                             .arg(r.right)
                             .arg(r.marker));
}

}  // namespace krivona

namespace {

PlotParams Params(int W, int H, int k, int s = 100) {
  return PlotParams{W, H, k, s};
}

// The window of the rows worked out by hand.
const PlotParams kScreen = Params(1024, 768, 50);

TangentRows Rows(Coord x0, Row start, Row left, Row right, Row marker) {
  return TangentRows{x0, start, left, right, marker};
}

}  // namespace

// The rows of every kind's tangent, checked against rows worked out by hand and against the curve
// rows and exact arithmetic they must agree with.
class TestTangentRows : public QObject {
  Q_OBJECT

 private:
  static void AddRowsColumns() {
    QTest::addColumn<TFunctionKind>("kind");
    QTest::addColumn<PlotParams>("p");
    QTest::addColumn<Coord>("X");
    QTest::addColumn<TangentRows>("expected");
  }

  static void CompareRows() {
    QFETCH(TFunctionKind, kind);
    QFETCH(PlotParams, p);
    QFETCH(Coord, X);
    QFETCH(TangentRows, expected);
    const std::optional<TangentRows> rows = TangentRowsFor(kind, X, p);
    QVERIFY(rows.has_value());
    QCOMPARE(*rows, expected);
  }

 private slots:
  void powerFunctions_data() {
    AddRowsColumns();
    QTest::newRow("parabola X=600")
        << TFunctionKind::fkParabola << kScreen << Coord{600} << Rows(88, 4272, 2622, -978, 514);
    // 2*(-7)*519 = -7266 and -7266 div 50 = -145; (-7)*(-7) div 50 = 0.
    QTest::newRow("parabola X=505, quotients truncated toward zero")
        << TFunctionKind::fkParabola << kScreen << Coord{505} << Rows(-7, 382, 527, 813, 668);
    QTest::newRow("parabola vertex")
        << TFunctionKind::fkParabola << kScreen << Coord{512} << Rows(0, 668, 668, 668, 668);
    // Same line as on W = 1024: the right end is still worked at abscissa 512, not 513 (which
    // would give -982); only the start, 668 - (2*88*(-1025)) div 50, moves.
    QTest::newRow("parabola odd W") << TFunctionKind::fkParabola << Params(1025, 768, 50)
                                    << Coord{600} << Rows(88, 4276, 2622, -978, 514);
    QTest::newRow("cubic parabola X=600, start of the parabola")
        << TFunctionKind::fkCubicParabola << kScreen << Coord{600} << Rows(88, 4272, 913, -37, 357);
    QTest::newRow("hyperbola X=600")
        << TFunctionKind::fkHyperbola << kScreen << Coord{600} << Rows(88, 327, -60, 601, 327);
    // Ends by hand: 338 + 115 and -338 + 115, both terms far from a half.
    QTest::newRow("hyperbola X=599")
        << TFunctionKind::fkHyperbola << kScreen << Coord{599} << Rows(87, 326, -69, 607, 326);
    // (2/5)*5000 = 2000 and (-1/5)*5000 = -1000; at the ends 511/25*5000 = 102200 and
    // -512/25*5000 = -102400.
    QTest::newRow("hyperbola x0=5, dot above the surface")
        << TFunctionKind::fkHyperbola << kScreen << Coord{517}
        << Rows(5, -616, -103816, 100784, -616);
    QTest::newRow("hyperbola x0=-5, dot below the surface")
        << TFunctionKind::fkHyperbola << kScreen << Coord{507}
        << Rows(-5, 1384, -99816, 104784, 1384);
  }
  void powerFunctions() { CompareRows(); }

  void transcendentalFunctions_data() {
    AddRowsColumns();
    QTest::newRow("exponential k=500") << TFunctionKind::fkExponential << Params(1024, 768, 500)
                                       << Coord{612} << Rows(100, -1, 2042, -711, 398);
    QTest::newRow("exponential k=1") << TFunctionKind::fkExponential << Params(1024, 768, 1)
                                     << Coord{612} << Rows(100, -1, 406, 783, 631);
    for (const Coord X : {Coord{0}, Coord{612}, Coord{1024}}) {
      QTest::addRow("exponential k=250, X=%lld", static_cast<long long>(X))
          << TFunctionKind::fkExponential << Params(1024, 768, 250) << X
          << Rows(X - 512, -1, 568, 568, 568);
    }
    // Exp overflows: the ends of the steep line saturate below the surface, the dot above it.
    QTest::newRow("exponential k=500 far right")
        << TFunctionKind::fkExponential << Params(1024, 768, 500) << Coord{2'000'000}
        << Rows(2'000'000 - 512, -1, kRowLimit, kRowLimit, 668 - kRowLimit);
    QTest::newRow("exponential k=1 far left")
        << TFunctionKind::fkExponential << Params(1024, 768, 1) << Coord{-2'000'000}
        << Rows(-2'000'000 - 512, -1, kRowLimit, kRowLimit, 668 - kRowLimit);
    QTest::newRow("logarithm k=300") << TFunctionKind::fkLogarithm << Params(1024, 768, 300)
                                     << Coord{300} << Rows(200, -1, 785, -1775, 37);
    QTest::newRow("logarithm k=320, dot lifted")
        << TFunctionKind::fkLogarithm << Params(1024, 768, 320) << Coord{227}
        << Rows(127, -1, 935, -1946, 298);
    QTest::newRow("sine") << TFunctionKind::fkSine << kScreen << Coord{612}
                          << Rows(100, -1, 507, 231, 342);
    QTest::newRow("cosine") << TFunctionKind::fkCosine << kScreen << Coord{612}
                            << Rows(100, -1, 100, 530, 357);
    // 50 * 509 / 100 = 254.5 exactly, which rounds to the even 254.
    QTest::newRow("sine, right end ties to even") << TFunctionKind::fkSine << Params(1018, 768, 50)
                                                  << Coord{509} << Rows(0, -1, 638, 130, 384);
    QTest::newRow("cosine at x0=0, slope -0") << TFunctionKind::fkCosine << Params(1018, 768, 50)
                                              << Coord{509} << Rows(0, -1, 334, 334, 334);
  }
  void transcendentalFunctions() { CompareRows(); }

  void guardsDrawNothing_data() {
    QTest::addColumn<TFunctionKind>("kind");
    QTest::addColumn<PlotParams>("p");
    QTest::addColumn<Coord>("X");
    for (Coord X = 508; X <= 516; ++X) {
      QTest::addRow("hyperbola X=%lld", static_cast<long long>(X))
          << TFunctionKind::fkHyperbola << kScreen << X;
    }
    for (const Coord X : {Coord{100}, Coord{0}, Coord{-3000}}) {
      QTest::addRow("logarithm X=%lld", static_cast<long long>(X))
          << TFunctionKind::fkLogarithm << Params(1024, 768, 300) << X;
    }
    for (const Coord X : {Coord{101}, Coord{200}, Coord{300}}) {
      QTest::addRow("logarithm base 1, X=%lld", static_cast<long long>(X))
          << TFunctionKind::fkLogarithm << Params(1024, 768, 250) << X;
    }
  }
  void guardsDrawNothing() {
    QFETCH(TFunctionKind, kind);
    QFETCH(PlotParams, p);
    QFETCH(Coord, X);
    QVERIFY(!TangentRowsFor(kind, X, p).has_value());
  }

  // Where the dot is not simply the curve's pixel, both rows are known.
  void markerBesideCurve_data() {
    QTest::addColumn<TFunctionKind>("kind");
    QTest::addColumn<PlotParams>("p");
    QTest::addColumn<Coord>("X");
    QTest::addColumn<Row>("marker");
    QTest::addColumn<Row>("curve");
    QTest::newRow("hyperbola X=600, on the curve")
        << TFunctionKind::fkHyperbola << kScreen << Coord{600} << Row{327} << Row{327};
    // Round(2v) = 115 but Round(v) = 57 with v just below 57.5.
    QTest::newRow("hyperbola X=599, one row above")
        << TFunctionKind::fkHyperbola << kScreen << Coord{599} << Row{326} << Row{327};
    QTest::newRow("logarithm k=300, on the curve")
        << TFunctionKind::fkLogarithm << Params(1024, 768, 300) << Coord{300} << Row{37} << Row{37};
    QTest::newRow("logarithm k=320, one row above")
        << TFunctionKind::fkLogarithm << Params(1024, 768, 320) << Coord{227} << Row{298}
        << Row{299};
  }
  void markerBesideCurve() {
    QFETCH(TFunctionKind, kind);
    QFETCH(PlotParams, p);
    QFETCH(Coord, X);
    QFETCH(Row, marker);
    QFETCH(Row, curve);
    QCOMPARE(CurveRow(kind, X, p), std::optional<Row>(curve));
    const std::optional<TangentRows> rows = TangentRowsFor(kind, X, p);
    QVERIFY(rows.has_value());
    QCOMPARE(rows->marker, marker);
  }

  // The dot of these kinds sits on the curve's own pixel, far outside the window too.
  void markerOnCurve_data() {
    QTest::addColumn<TFunctionKind>("kind");
    QTest::addColumn<PlotParams>("p");
    QTest::addColumn<Coord>("X");
    const struct {
      const char* name;
      TFunctionKind kind;
    } kinds[] = {
        {"parabola", TFunctionKind::fkParabola},
        {"cubic parabola", TFunctionKind::fkCubicParabola},
        {"exponential", TFunctionKind::fkExponential},
        {"sine", TFunctionKind::fkSine},
        {"cosine", TFunctionKind::fkCosine},
    };
    const Coord columns[] = {0, 300, 1023, -6000, 7000, 150'000, -3'000'000'000};
    for (const auto& kind : kinds) {
      for (const int k : {1, 50, 500}) {
        for (const Coord X : columns) {
          QTest::addRow("%s k=%d X=%lld", kind.name, k, static_cast<long long>(X))
              << kind.kind << Params(1024, 768, k, 70) << X;
        }
      }
    }
    QTest::newRow("cubic parabola W=1920 X=296")
        << TFunctionKind::fkCubicParabola << Params(1920, 1050, 50) << Coord{296};
  }
  void markerOnCurve() {
    QFETCH(TFunctionKind, kind);
    QFETCH(PlotParams, p);
    QFETCH(Coord, X);
    const std::optional<TangentRows> rows = TangentRowsFor(kind, X, p);
    QVERIFY(rows.has_value());
    QCOMPARE(std::optional<Row>(rows->marker), CurveRow(kind, X, p));
  }

  // At the ends of the 64-bit range the rows saturate on the side the line runs to: the window
  // lies far to one side of the point, where a steep line has left every range. A saturated
  // Round leaves its row 2^60 from the axis row; an exact integer row is clamped to +-2^60.
  void farthestColumns_data() {
    QTest::addColumn<TFunctionKind>("kind");
    QTest::addColumn<Coord>("X");
    QTest::addColumn<Row>("ends");
    QTest::addColumn<Row>("marker");
    constexpr Coord kMin = std::numeric_limits<Coord>::min();
    constexpr Coord kMax = std::numeric_limits<Coord>::max();
    QTest::newRow("parabola, leftmost")
        << TFunctionKind::fkParabola << kMin << kRowLimit << -kRowLimit;
    QTest::newRow("parabola, rightmost")
        << TFunctionKind::fkParabola << kMax << kRowLimit << -kRowLimit;
    QTest::newRow("cubic parabola, rightmost")
        << TFunctionKind::fkCubicParabola << kMax << kRowLimit << 384 - kRowLimit;
    QTest::newRow("cubic parabola, leftmost")
        << TFunctionKind::fkCubicParabola << kMin << 384 - kRowLimit << kRowLimit;
    // Far out the hyperbola's tangent is its asymptote, the horizontal axis.
    QTest::newRow("hyperbola, rightmost")
        << TFunctionKind::fkHyperbola << kMax << Row{384} << Row{384};
    QTest::newRow("exponential k=50, leftmost")
        << TFunctionKind::fkExponential << kMin << kRowLimit << 668 - kRowLimit;
  }
  void farthestColumns() {
    QFETCH(TFunctionKind, kind);
    QFETCH(Coord, X);
    QFETCH(Row, ends);
    QFETCH(Row, marker);
    const std::optional<TangentRows> rows = TangentRowsFor(kind, X, kScreen);
    QVERIFY(rows.has_value());
    QCOMPARE(rows->left, ends);
    QCOMPARE(rows->right, ends);
    QCOMPARE(rows->marker, marker);
  }

  // Products beyond 32 bits are exact: the ends agree with the tangent
  // y = (x0^3 + 3 x0^2 (u - x0)) / (500 k), evaluated here in one exact numerator.
  void cubicParabolaExactProducts_data() {
    QTest::addColumn<PlotParams>("p");
    QTest::addColumn<Coord>("X");
    QTest::newRow("W=1920 X=296, P past 32 bits at the right end")
        << Params(1920, 1050, 50) << Coord{296};
    QTest::newRow("X far right, Q past 32 bits") << Params(1024, 768, 50) << Coord{4000};
    QTest::newRow("X far left, k=500") << Params(1024, 768, 500) << Coord{-2500};
  }
  void cubicParabolaExactProducts() {
    QFETCH(PlotParams, p);
    QFETCH(Coord, X);
    const Coord x0 = X - p.W / 2;
    const auto tangentRow = [&](Coord u) {
      const long double numerator = static_cast<long double>(x0) * x0 * x0 +
                                    3.0L * x0 * x0 * static_cast<long double>(u - x0);
      return Row{p.H / 2} - static_cast<Row>(std::nearbyint(numerator / (500.0L * p.k)));
    };
    const std::optional<TangentRows> rows = TangentRowsFor(TFunctionKind::fkCubicParabola, X, p);
    QVERIFY(rows.has_value());
    QCOMPARE(rows->left, tangentRow(1 - p.W / 2));
    QCOMPARE(rows->right, tangentRow(p.W / 2));
    QCOMPARE(rows->start, TangentRowsFor(TFunctionKind::fkParabola, X, p)->start);
  }

  // At X = 101 the line is nearly vertical; the ends agree with y0 + (c - X) / (x0 ln b).
  void logarithmNextToAxis() {
    const PlotParams p = Params(1024, 768, 300);
    const std::optional<TangentRows> rows = TangentRowsFor(TFunctionKind::fkLogarithm, 101, p);
    QVERIFY(rows.has_value());
    QCOMPARE(rows->marker, Row{2689});
    const long double lnB = std::log(1.002L);
    const long double y0 = std::log(0.01L) / lnB;
    const auto tangentRow = [&](Coord c) {
      return Row{384} - static_cast<Row>(std::nearbyint(y0 + (c - 101) / lnB));
    };
    QCOMPARE(rows->left, tangentRow(1));
    QCOMPARE(rows->right, tangentRow(1024));
  }
};

QTEST_APPLESS_MAIN(TestTangentRows)
#include "tst_tangent_rows.moc"
