// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include "canvas.h"
#include "function_kind.h"
#include "plot_params.h"

namespace krivona {

// The seven curve tracers: pen width 6, black, chains of segments through one point per column.
void DrawParabola(Canvas& canvas, const PlotParams& p);
void DrawCubicParabola(Canvas& canvas, const PlotParams& p);
void DrawHyperbola(Canvas& canvas, const PlotParams& p);
void DrawExponential(Canvas& canvas, const PlotParams& p);
void DrawLogarithm(Canvas& canvas, const PlotParams& p);
void DrawSine(Canvas& canvas, const PlotParams& p);
void DrawCosine(Canvas& canvas, const PlotParams& p);

// The curve routine of a kind.
void DrawCurveFor(TFunctionKind kind, Canvas& canvas, const PlotParams& p);

}  // namespace krivona
