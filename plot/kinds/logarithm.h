// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include "canvas.h"
#include "kinds.h"
#include "plot_params.h"
#include "tangents.h"

namespace krivona {

// y = log_b(x / 100) in the left frame, b = Base(k): points from x = 1 on.
extern const KindTraits kLogarithm;
void DrawLogarithm(Canvas& canvas, const PlotParams& p);
inline constexpr auto& DrawLogarithmTangent = KindTangent<kLogarithm>;

// False at k = 250, where the base is exactly 1 and the logarithm has no graph.
bool LogarithmDefined(const PlotParams& p);

}  // namespace krivona
