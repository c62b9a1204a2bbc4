// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include "canvas.h"
#include "function_kind.h"
#include "plot_params.h"

namespace krivona {

// Each wipes the whole drawing white (with the pen width the previous drawing left) and
// draws the two green axes of its frame.
void DrawAxesCentre(Canvas& canvas, const PlotParams& p);
void DrawAxesBottom(Canvas& canvas, const PlotParams& p);
void DrawAxesLeft(Canvas& canvas, const PlotParams& p);

// The axes routine of a kind's frame.
void DrawAxesFor(TFunctionKind kind, Canvas& canvas, const PlotParams& p);

}  // namespace krivona
