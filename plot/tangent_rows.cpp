// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "tangent_rows.h"

#include "kinds.h"

namespace krivona {

std::optional<TangentRows> TangentRowsFor(TFunctionKind kind, Coord X, const PlotParams& p) {
  const KindTraits& traits = TraitsOf(kind);
  const Point origin = traits.frame->origin(p);
  return traits.tangentRows(BoundedColumn(X) - origin.x, origin, p);
}

}  // namespace krivona
