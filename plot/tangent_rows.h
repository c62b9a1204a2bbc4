// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <optional>

#include "coord.h"
#include "extended.h"
#include "function_kind.h"
#include "plot_params.h"

namespace krivona {

struct KindTraits;

// The rows of one constructed tangent at screen column X: the start point at column -W, the
// left end at column 1, the right end at column W, and the point marker at column X.
// x0 is the abscissa that the readout shows.
struct TangentRows {
  Coord x0 = 0;
  Row start = 0;
  Row left = 0;
  Row right = 0;
  Row marker = 0;
  friend bool operator==(const TangentRows&, const TangentRows&) = default;
};

// The abscissas at which the ends' rows are computed: that of column 1, and W div 2 for the end
// drawn at column W (on an odd W the abscissa of column W - 1).
inline Coord LeftEndAbscissa(Point origin) {
  return 1 - origin.x;
}
inline Coord RightEndAbscissa(const PlotParams& p) {
  return p.W / 2;
}

// The start row of the lines that begin just above the surface, at column -W.
inline constexpr Row kRowAboveSurface = -1;

// A kind's rows at abscissa x0 from the origin of its frame, or nothing where its guard stops
// the construction.
using TangentRowsAt = std::optional<TangentRows> (*)(Coord x0, Point origin, const PlotParams& p);

// The rows of the kind's tangent at screen column X.
std::optional<TangentRows> TangentRowsFor(const KindTraits& kind, Coord X, const PlotParams& p);
std::optional<TangentRows> TangentRowsFor(TFunctionKind kind, Coord X, const PlotParams& p);

}  // namespace krivona
