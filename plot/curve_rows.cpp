// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "curve_rows.h"

#include "kinds.h"

namespace krivona {

bool EveryAbscissa(Coord /*x*/, const PlotParams& /*p*/) {
  return true;
}

std::optional<Row> CurveRow(const KindTraits& kind, Coord column, const PlotParams& p) {
  const Point origin = kind.frame->origin(p);
  // Bounding the column first keeps the subtraction inside 64 bits; in the centre frame with W =
  // 800, column 500 gives x = 100.
  const Coord x = BoundedColumn(column) - origin.x;
  // Asked before the row, so curveRow is not evaluated at an excluded abscissa.
  if (!kind.hasPoint(x, p)) return std::nullopt;
  return kind.curveRow(x, origin.y, p);
}

std::optional<Row> CurveRow(TFunctionKind kind, Coord column, const PlotParams& p) {
  return CurveRow(TraitsOf(kind), column, p);
}

}  // namespace krivona
