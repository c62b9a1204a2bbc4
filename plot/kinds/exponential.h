// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include "canvas.h"
#include "kinds.h"
#include "plot_params.h"
#include "tangents.h"

namespace krivona {

// y = 100 b^x in the bottom frame, b = Base(k): 100 pixels above the origin for every k.
extern const KindTraits kExponential;
void DrawExponential(Canvas& canvas, const PlotParams& p);
inline constexpr auto& DrawExponentialTangent = KindTangent<kExponential>;

}  // namespace krivona
