// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "tangent_rows.h"

#include "kinds.h"

namespace krivona {

// Turns a screen column into an abscissa, bounding it before the origin is subtracted, then lets
// the kind's own routine compute the rows or decline.
std::optional<TangentRows> TangentRowsFor(const KindTraits& kind, Coord X, const PlotParams& p) {
  const Point origin = kind.frame->origin(p);
  return kind.tangentRows(BoundedColumn(X) - origin.x, origin, p);
}

std::optional<TangentRows> TangentRowsFor(TFunctionKind kind, Coord X, const PlotParams& p) {
  return TangentRowsFor(TraitsOf(kind), X, p);
}

}  // namespace krivona
