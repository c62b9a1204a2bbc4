// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include "canvas.h"
#include "curve_rows.h"
#include "kinds.h"
#include "plot_params.h"
#include "tangent_rows.h"
#include "tangents.h"

namespace krivona {

// y = x^2 / k in the bottom frame, in integer arithmetic only.
extern const KindTraits kParabola;
void DrawParabola(Canvas& canvas, const PlotParams& p);
inline constexpr auto& DrawParabolaTangent = KindTangent<kParabola>;

// The cubic parabola's tangent is built like this one: its line starts where the parabola's
// does, its ends lie on `line` (the row at abscissa u for the point x0, already bounded), and its
// marker on the curve's own row.
using PowerLineRow = Row (*)(Int128 x0, Coord u, Coord originRow, const PlotParams& p);
TangentRows PowerTangentRows(Coord x0, Point origin, const PlotParams& p, PowerLineRow line,
                             CurveRowAt curve);

}  // namespace krivona
