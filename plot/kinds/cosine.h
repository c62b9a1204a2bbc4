// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include "canvas.h"
#include "kinds.h"
#include "plot_params.h"
#include "tangents.h"

namespace krivona {

// y = k cos(x / s) in the centre frame.
extern const KindTraits kCosine;
void DrawCosine(Canvas& canvas, const PlotParams& p);
inline constexpr auto& DrawCosineTangent = KindTangent<kCosine>;

}  // namespace krivona
