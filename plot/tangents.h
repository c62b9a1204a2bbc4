// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <optional>

#include "canvas.h"
#include "coord.h"
#include "function_kind.h"
#include "plot_params.h"
#include "tangent_rows.h"

namespace krivona {

// The common construction: blue line from (-W, start) through (1, left) to (W, right) with the
// canvas's pen width, then a black dot in the box (X-5, marker-5, X+5, marker+5).
// Returns x0 for the readout; a guarded call draws nothing, changes no pen or brush and
// returns nothing.
std::optional<Coord> DrawTangent(Canvas& canvas, const PlotParams& p, Coord X,
                                 const std::optional<TangentRows>& rows);

// The construction at the rows of the kind's tangent at column X.
std::optional<Coord> DrawTangentFor(const KindTraits& kind, Canvas& canvas, const PlotParams& p,
                                    Coord X);
// The tangent routine of a kind (the kind dispatch of the pointer and the motion).
std::optional<Coord> DrawTangentFor(TFunctionKind kind, Canvas& canvas, const PlotParams& p,
                                    Coord X);

// A kind's tangent routine, which its header names (DrawParabolaTangent and the others).
template <const KindTraits& kind>
std::optional<Coord> KindTangent(Canvas& canvas, const PlotParams& p, Coord X) {
  return DrawTangentFor(kind, canvas, p, X);
}

}  // namespace krivona
