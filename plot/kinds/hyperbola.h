// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include "canvas.h"
#include "kinds.h"
#include "plot_params.h"
#include "tangents.h"

namespace krivona {

// y = 100 k / x in the centre frame, no point at x = 0 and no tangent within 4 columns of it.
extern const KindTraits kHyperbola;
void DrawHyperbola(Canvas& canvas, const PlotParams& p);
inline constexpr auto& DrawHyperbolaTangent = KindTangent<kHyperbola>;

}  // namespace krivona
