// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "kinds/cubic_parabola.h"

#include "curves.h"
#include "kinds/parabola.h"

namespace krivona {

namespace {

Row CubicParabolaRow(Coord x, Coord originRow, const PlotParams& p) {
  const Coord bounded = BoundedAbscissa(x);
  const Int128 cube = static_cast<Int128>(bounded) * bounded * bounded;
  return RowAbove(originRow, Ext(cube) / Ext(p.k) / 500.0L);
}

// Exact products P and Q, each divided by k and then by 500, one Round for the sum.
Row CubicParabolaLineRow(Int128 x0, Coord u, Coord originRow, const PlotParams& p) {
  const Int128 P = 3 * x0 * x0 * (u - x0);
  const Int128 Q = x0 * x0 * x0;
  const Extended k = Ext(p.k);
  return RowAbove(originRow, Ext(P) / k / 500.0L + Ext(Q) / k / 500.0L);
}

// The line starts where the parabola's does, on the parabola's axis row.
std::optional<TangentRows> CubicParabolaTangentRows(Coord x0, Point origin, const PlotParams& p) {
  return PowerTangentRows(x0, origin, p, CubicParabolaLineRow, CubicParabolaRow);
}

// y = x^3 / (500 k), whose slope is 3x^2 / (500 k).
std::optional<GraphValue> CubicParabolaValue(Coord x, const PlotParams& p) {
  const Extended d = 500.0L * Ext(p.k);
  const Extended square = Ext(x) * Ext(x);
  return GraphValue{square * Ext(x) / d, 3.0L * square / d};
}

}  // namespace

void DrawCubicParabola(Canvas& canvas, const PlotParams& p) {
  const Point o = BeginCurve(canvas, kCubicParabola, p);
  TracePass(canvas, p, kCubicParabola, o, {o.x, p.H}, 1, p.W);
}

constinit const KindTraits kCubicParabola{
    .kind = TFunctionKind::fkCubicParabola,
    .itemText = QT_TRANSLATE_NOOP("KindTraits", "Кубич. парабола"),
    .name = "cubic_parabola",
    .frame = &kCentreFrame,
    .hasPoint = &EveryAbscissa,
    .curveRow = &CubicParabolaRow,
    .drawCurve = &DrawCubicParabola,
    .tangentRows = &CubicParabolaTangentRows,
    .graphValue = &CubicParabolaValue,
    .fullName = QT_TRANSLATE_NOOP("KindTraits", "Кубическая парабола"),
    .formula = QT_TRANSLATE_NOOP("KindTraits", "y = x³ / {500k}"),
};

}  // namespace krivona
