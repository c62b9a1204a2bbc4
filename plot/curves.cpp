// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "curves.h"

#include "kinds.h"

namespace krivona {

void DrawCurveFor(TFunctionKind kind, Canvas& canvas, const PlotParams& p) {
  TraitsOf(kind).drawCurve(canvas, p);
}

Point BeginCurve(Canvas& canvas, const KindTraits& kind, const PlotParams& p) {
  // The width outlives the curve: the next axes routine outlines its rectangle with it unless
  // something resets it.
  canvas.SetPenWidth(6);
  canvas.SetPenColor(clBlack);
  return kind.frame->origin(p);
}

void TracePass(Canvas& canvas, const PlotParams& p, const KindTraits& kind, Point origin,
               Point start, Coord first, Coord last) {
  // hasPoint is not consulted here, so the caller must pass only columns where the graph has a
  // point.
  const CurveRowAt row = kind.curveRow;
  TraceColumns(
      canvas, [&](Coord c) { return row(c - origin.x, origin.y, p); }, start, first, last);
}

}  // namespace krivona
