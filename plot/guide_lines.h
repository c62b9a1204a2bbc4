// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include "canvas.h"
#include "function_kind.h"
#include "plot_params.h"

namespace krivona {

// The projection of the graph point in column X onto both axes of the kind's frame: from the
// x axis up to the point, then across to the y axis, with the canvas's current pen. Nothing is
// drawn where the graph has no point in that column.
void DrawGuideLines(TFunctionKind kind, Canvas& canvas, const PlotParams& p, Coord X);

}  // namespace krivona
