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

// The cubic parabola builds its tangent the same way.
// A power function's line row at abscissa u for the point x0, which is bounded already.
using PowerLineRow = Row (*)(Int128 x0, Coord u, Coord originRow, const PlotParams& p);
// Its rows: the parabola's start row, the ends on `line`, the marker on the curve's own row.
TangentRows PowerTangentRows(Coord x0, Point origin, const PlotParams& p, PowerLineRow line,
                             CurveRowAt curve);

}  // namespace krivona
