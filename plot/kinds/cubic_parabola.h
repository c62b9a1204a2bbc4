// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include "canvas.h"
#include "kinds.h"
#include "plot_params.h"
#include "tangents.h"

namespace krivona {

// y = x^3 / (500 k) in the centre frame: exact integer powers, divided in extended precision.
extern const KindTraits kCubicParabola;
void DrawCubicParabola(Canvas& canvas, const PlotParams& p);
inline constexpr auto& DrawCubicParabolaTangent = KindTangent<kCubicParabola>;

}  // namespace krivona
