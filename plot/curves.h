// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include "canvas.h"
#include "curve_rows.h"
#include "function_kind.h"
#include "plot_params.h"

namespace krivona {

// The curve routine of a kind.
void DrawCurveFor(TFunctionKind kind, Canvas& canvas, const PlotParams& p);

// What the kinds' curve routines are made of. A curve is drawn with pen width 6 in black, as
// chains of segments through one point per column.

// Sets the curve's pen and gives the origin of the kind's frame.
Point BeginCurve(Canvas& canvas, const KindTraits& kind, const PlotParams& p);

// One chain of segments from `start` through the point (c, rowAt(c)) of every column c from
// `first` to `last`. The move before each segment matters only for the first one, which
// therefore begins at `start`.
template <typename RowAtColumn>
void TraceColumns(Canvas& canvas, RowAtColumn rowAt, Point start, Coord first, Coord last) {
  Point prev = start;
  for (Coord c = first; c <= last; ++c) {
    canvas.MoveTo(prev.x, prev.y);
    prev = {c, rowAt(c)};
    canvas.LineTo(prev.x, prev.y);
  }
}

// The chain through the kind's graph point in every column from `first` to `last`.
void TracePass(Canvas& canvas, const PlotParams& p, const KindTraits& kind, Point origin,
               Point start, Coord first, Coord last);

}  // namespace krivona
