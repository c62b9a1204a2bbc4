// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "kinds/parabola.h"

#include "curves.h"

namespace krivona {

namespace {

Row ParabolaRow(Coord x, Coord originRow, const PlotParams& p) {
  // Integer square, quotient truncated toward zero; exact in 128 bits for any 64-bit x.
  const Int128 square = static_cast<Int128>(x) * x;
  return ClampRow(Int128{originRow} - square / p.k);
}

// The slope term at the screen column -W taken as an abscissa, measured from the axis row. It is
// not a point of the line.
Row PowerStartRow(Coord x0, const PlotParams& p) {
  const Coord axisRow = BottomOrigin(p).y;
  const Int128 product = 2 * static_cast<Int128>(x0) * -p.W;
  return ClampRow(Int128{axisRow} - product / p.k);
}

// Both quotients are truncated toward zero on their own before they are added.
Row ParabolaLineRow(Int128 x0, Coord u, Coord originRow, const PlotParams& p) {
  const Int128 slopeTerm = 2 * x0 * (u - x0) / p.k;
  const Int128 valueTerm = x0 * x0 / p.k;
  return ClampRow(Int128{originRow} - (slopeTerm + valueTerm));
}

std::optional<TangentRows> ParabolaTangentRows(Coord x0, Point origin, const PlotParams& p) {
  return PowerTangentRows(x0, origin, p, ParabolaLineRow, ParabolaRow);
}

// y = x^2 / k, whose slope is 2x / k.
std::optional<GraphValue> ParabolaValue(Coord x, const PlotParams& p) {
  const Extended k = Ext(p.k);
  return GraphValue{Ext(x) * Ext(x) / k, 2.0L * Ext(x) / k};
}

}  // namespace

TangentRows PowerTangentRows(Coord x0, Point origin, const PlotParams& p, PowerLineRow line,
                             CurveRowAt curve) {
  const Int128 px = BoundedAbscissa(x0);
  return TangentRows{
      .x0 = x0,
      .start = PowerStartRow(x0, p),
      .left = line(px, LeftEndAbscissa(origin), origin.y, p),
      .right = line(px, RightEndAbscissa(p), origin.y, p),
      .marker = curve(x0, origin.y, p),
  };
}

void DrawParabola(Canvas& canvas, const PlotParams& p) {
  const Point o = BeginCurve(canvas, kParabola, p);
  // Both halves end or begin at the vertex, so its column is traced twice.
  TracePass(canvas, p, kParabola, o, o, o.x, p.W);
  TracePass(canvas, p, kParabola, o, {0, o.y}, 0, o.x);
}

constinit const KindTraits kParabola{
    .kind = TFunctionKind::fkParabola,
    .itemText = QT_TRANSLATE_NOOP("KindTraits", "Парабола"),
    .name = "parabola",
    .frame = &kBottomFrame,
    .hasPoint = &EveryAbscissa,
    .curveRow = &ParabolaRow,
    .drawCurve = &DrawParabola,
    .tangentRows = &ParabolaTangentRows,
    .graphValue = &ParabolaValue,
    .fullName = QT_TRANSLATE_NOOP("KindTraits", "Парабола"),
    .formula = QT_TRANSLATE_NOOP("KindTraits", "y = x² / {k}"),
};

}  // namespace krivona
