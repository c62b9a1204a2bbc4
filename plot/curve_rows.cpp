// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "curve_rows.h"

#include <cmath>

#include "kinds.h"

namespace krivona {

Row ParabolaRow(Coord x, Coord originRow, const PlotParams& p) {
  // Integer square, quotient truncated toward zero; exact in 128 bits for any 64-bit x.
  const Int128 square = static_cast<Int128>(x) * x;
  return ClampRow(Int128{originRow} - square / p.k);
}

Row CubicParabolaRow(Coord x, Coord originRow, const PlotParams& p) {
  const Coord bounded = BoundedAbscissa(x);
  const Int128 cube = static_cast<Int128>(bounded) * bounded * bounded;
  return RowAbove(originRow, Ext(cube) / Ext(p.k) / 500.0L);
}

Row HyperbolaRow(Coord x, Coord originRow, const PlotParams& p) {
  return RowAbove(originRow, ((1.0L / Ext(x)) * 100.0L) * Ext(p.k));
}

Row ExponentialRow(Coord x, Coord originRow, const PlotParams& p) {
  return RowAbove(originRow, std::exp(LnBase(p.k) * Ext(x)) * 100.0L);
}

Row LogarithmRow(Coord x, Coord originRow, const PlotParams& p) {
  return RowAbove(originRow, std::log(Ext(x) / 100.0L) / LnBase(p.k));
}

Extended SineHeight(Coord x, const PlotParams& p) {
  return std::sin(Ext(x) / Ext(p.s)) * Ext(p.k);
}

Extended CosineHeight(Coord x, const PlotParams& p) {
  return std::cos(Ext(x) / Ext(p.s)) * Ext(p.k);
}

Row SineRow(Coord x, Coord originRow, const PlotParams& p) {
  return RowAbove(originRow, SineHeight(x, p));
}

Row CosineRow(Coord x, Coord originRow, const PlotParams& p) {
  return RowAbove(originRow, CosineHeight(x, p));
}

bool EveryAbscissa(Coord /*x*/, const PlotParams& /*p*/) {
  return true;
}

bool HyperbolaHasPoint(Coord x, const PlotParams& /*p*/) {
  return x != 0;
}

bool LogarithmHasPoint(Coord x, const PlotParams& p) {
  return x >= 1 && LogarithmDefined(p);
}

bool LogarithmDefined(const PlotParams& p) {
  return LnBase(p.k) != 0.0L;
}

std::optional<Row> CurveRow(TFunctionKind kind, Coord column, const PlotParams& p) {
  const KindTraits& traits = TraitsOf(kind);
  const Point origin = traits.frame->origin(p);
  const Coord x = BoundedColumn(column) - origin.x;
  if (!traits.hasPoint(x, p)) return std::nullopt;
  return traits.curveRow(x, origin.y, p);
}

}  // namespace krivona
