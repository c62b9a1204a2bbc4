// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "curves.h"

#include "curve_rows.h"
#include "kinds.h"

namespace krivona {

namespace {

// Sets the curve's pen and gives the origin of the kind's frame.
Point BeginCurve(Canvas& canvas, TFunctionKind kind, const PlotParams& p) {
  canvas.SetPenWidth(6);
  canvas.SetPenColor(clBlack);
  return FrameOrigin(kind, p);
}

// One chain of segments from `start` through the graph's point in every column from `first`
// to `last`. The move before each segment matters only for the first one, which therefore
// begins at `start`.
void TracePass(Canvas& canvas, const PlotParams& p, CurveRowAt row, Point origin, Point start,
               Coord first, Coord last) {
  Point prev = start;
  for (Coord c = first; c <= last; ++c) {
    canvas.MoveTo(prev.x, prev.y);
    prev = {c, row(c - origin.x, origin.y, p)};
    canvas.LineTo(prev.x, prev.y);
  }
}

}  // namespace

void DrawParabola(Canvas& canvas, const PlotParams& p) {
  const Point o = BeginCurve(canvas, TFunctionKind::fkParabola, p);
  // Both halves end or begin at the vertex, so its column is traced twice.
  TracePass(canvas, p, ParabolaRow, o, o, o.x, p.W);
  TracePass(canvas, p, ParabolaRow, o, {0, o.y}, 0, o.x);
}

void DrawCubicParabola(Canvas& canvas, const PlotParams& p) {
  const Point o = BeginCurve(canvas, TFunctionKind::fkCubicParabola, p);
  TracePass(canvas, p, CubicParabolaRow, o, {o.x, p.H}, 1, p.W);
}

void DrawHyperbola(Canvas& canvas, const PlotParams& p) {
  const Point o = BeginCurve(canvas, TFunctionKind::fkHyperbola, p);
  // The origin column (x = 0) belongs to neither branch.
  TracePass(canvas, p, HyperbolaRow, o, {o.x, 0}, o.x + 1, p.W);
  TracePass(canvas, p, HyperbolaRow, o, {0, o.y}, 0, o.x - 1);
}

void DrawExponential(Canvas& canvas, const PlotParams& p) {
  const Point o = BeginCurve(canvas, TFunctionKind::fkExponential, p);
  const Coord crossing = o.y - 100;  // where every base crosses the vertical axis
  TracePass(canvas, p, ExponentialRow, o, {o.x, crossing}, o.x, p.W);
  TracePass(canvas, p, ExponentialRow, o, {0, crossing}, 0, o.x);
}

void DrawLogarithm(Canvas& canvas, const PlotParams& p) {
  const Point o = BeginCurve(canvas, TFunctionKind::fkLogarithm, p);
  // With base 1 there is no graph; the drawing keeps just the axes.
  if (!LogarithmDefined(p)) return;
  // The chain starts on the vertical axis, level with the point of x = 1.
  TracePass(canvas, p, LogarithmRow, o, {o.x, LogarithmRow(1, o.y, p)}, o.x + 1, p.W);
}

void DrawSine(Canvas& canvas, const PlotParams& p) {
  const Point o = BeginCurve(canvas, TFunctionKind::fkSine, p);
  TracePass(canvas, p, SineRow, o, {-100, 0}, 1, p.W);
}

void DrawCosine(Canvas& canvas, const PlotParams& p) {
  const Point o = BeginCurve(canvas, TFunctionKind::fkCosine, p);
  TracePass(canvas, p, CosineRow, o, {-100, 0}, 1, p.W);
}

void DrawCurveFor(TFunctionKind kind, Canvas& canvas, const PlotParams& p) {
  TraitsOf(kind).drawCurve(canvas, p);
}

}  // namespace krivona
