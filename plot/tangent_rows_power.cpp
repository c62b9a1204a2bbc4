// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "curve_rows.h"
#include "kinds.h"
#include "tangent_rows.h"

namespace krivona {

namespace {

// The slope term at the screen column -W taken as an abscissa, measured from the parabola's
// axis row. It is not a point of the line; the cubic parabola starts its line here as well.
Row PowerStartRow(Coord x0, const PlotParams& p) {
  const Coord axisRow = FrameOrigin(TFunctionKind::fkParabola, p).y;
  const Int128 product = 2 * static_cast<Int128>(x0) * -p.W;
  return ClampRow(Int128{axisRow} - product / p.k);
}

// Both quotients are truncated toward zero on their own before they are added.
Row ParabolaLineRow(Int128 x0, Coord u, Coord originRow, const PlotParams& p) {
  const Int128 slopeTerm = 2 * x0 * (u - x0) / p.k;
  const Int128 valueTerm = x0 * x0 / p.k;
  return ClampRow(Int128{originRow} - (slopeTerm + valueTerm));
}

// Exact products P and Q, each divided by k and then by 500, one Round for the sum.
Row CubicParabolaLineRow(Int128 x0, Coord u, Coord originRow, const PlotParams& p) {
  const Int128 P = 3 * x0 * x0 * (u - x0);
  const Int128 Q = x0 * x0 * x0;
  const Extended k = Ext(p.k);
  return RowAbove(originRow, Ext(P) / k / 500.0L + Ext(Q) / k / 500.0L);
}

// The line's row, originRow - (Round(first * 100 * k) + Round((2 / x0) * 100 * k)), where first
// is -u / (x0 * x0) at an end and -1 / x0 at the point itself. The terms are rounded apart, so
// the point can sit one row off the curve.
Row HyperbolaLineRow(Extended first, Coord x0, Coord originRow, const PlotParams& p) {
  const Extended k = Ext(p.k);
  const Row slopeTerm = Round(first * 100.0L * k);
  const Row valueTerm = Round((2.0L / Ext(x0)) * 100.0L * k);
  return ClampRow(Int128{originRow} - (slopeTerm + valueTerm));
}

Row HyperbolaEndRow(Coord x0, Coord u, Coord originRow, const PlotParams& p) {
  const Int128 square = static_cast<Int128>(x0) * x0;
  return HyperbolaLineRow(Ext(-static_cast<Int128>(u)) / Ext(square), x0, originRow, p);
}

}  // namespace

std::optional<TangentRows> ParabolaTangentRows(Coord x0, Point origin, const PlotParams& p) {
  const Int128 px = BoundedAbscissa(x0);
  return TangentRows{
      .x0 = x0,
      .start = PowerStartRow(x0, p),
      .left = ParabolaLineRow(px, LeftEndAbscissa(origin), origin.y, p),
      .right = ParabolaLineRow(px, RightEndAbscissa(p), origin.y, p),
      .marker = ParabolaRow(x0, origin.y, p),
  };
}

std::optional<TangentRows> CubicParabolaTangentRows(Coord x0, Point origin, const PlotParams& p) {
  const Int128 px = BoundedAbscissa(x0);
  return TangentRows{
      .x0 = x0,
      .start = PowerStartRow(x0, p),
      .left = CubicParabolaLineRow(px, LeftEndAbscissa(origin), origin.y, p),
      .right = CubicParabolaLineRow(px, RightEndAbscissa(p), origin.y, p),
      .marker = CubicParabolaRow(x0, origin.y, p),
  };
}

std::optional<TangentRows> HyperbolaTangentRows(Coord x0, Point origin, const PlotParams& p) {
  // Near the asymptote the line is too steep to show anything.
  if (x0 > -5 && x0 < 5) return std::nullopt;
  const Row point = HyperbolaLineRow(-1.0L / Ext(x0), x0, origin.y, p);
  return TangentRows{
      .x0 = x0,
      .start = point,
      .left = HyperbolaEndRow(x0, LeftEndAbscissa(origin), origin.y, p),
      .right = HyperbolaEndRow(x0, RightEndAbscissa(p), origin.y, p),
      .marker = point,
  };
}

}  // namespace krivona
