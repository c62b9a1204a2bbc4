// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "curves.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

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

// The chain through the graph's point in every column from `first` to `last`.
void TracePass(Canvas& canvas, const PlotParams& p, CurveRowAt row, Point origin, Point start,
               Coord first, Coord last) {
  TraceColumns(
      canvas, [&](Coord c) { return row(c - origin.x, origin.y, p); }, start, first, last);
}

using HeightAt = Extended (*)(Coord x, const PlotParams& p);
enum class Parity { kOdd, kEven };

// The same chain for a graph whose height at -x is that at x negated (odd) or kept (even),
// exactly: each height is computed once for |x| and serves both sides of the origin, which
// halves the costly sinl and cosl calls of a frame centred in the window.
void TraceSymmetricPass(Canvas& canvas, const PlotParams& p, HeightAt height, Parity parity,
                        Point origin, Point start, Coord first, Coord last) {
  const auto rowFrom = [&](Coord x, Extended h) {
    return RowAbove(origin.y, x < 0 && parity == Parity::kOdd ? -h : h);
  };
  const Coord from = first - origin.x, to = last - origin.x;
  const Coord nearest = from <= 0 && to >= 0 ? 0 : std::min(std::abs(from), std::abs(to));
  const Coord farthest = std::max(std::abs(from), std::abs(to));
  // Far wider drawings are traced column by column rather than given a table this large.
  constexpr Coord kMostHeights = Coord{1} << 16;
  if (from > to || farthest - nearest >= kMostHeights) {
    TraceColumns(
        canvas, [&](Coord c) { return RowAbove(origin.y, height(c - origin.x, p)); }, start, first,
        last);
    return;
  }
  // Kept from drawing to drawing, so that a rebuild allocates nothing once the table is wide
  // enough.
  thread_local std::vector<Extended> heights;
  heights.resize(static_cast<std::size_t>(farthest - nearest + 1));
  for (Coord a = nearest; a <= farthest; ++a)
    heights[static_cast<std::size_t>(a - nearest)] = height(a, p);
  TraceColumns(
      canvas,
      [&](Coord c) {
        const Coord x = c - origin.x;
        return rowFrom(x, heights[static_cast<std::size_t>(std::abs(x) - nearest)]);
      },
      start, first, last);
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
  TraceSymmetricPass(canvas, p, SineHeight, Parity::kOdd, o, {-100, 0}, 1, p.W);
}

void DrawCosine(Canvas& canvas, const PlotParams& p) {
  const Point o = BeginCurve(canvas, TFunctionKind::fkCosine, p);
  TraceSymmetricPass(canvas, p, CosineHeight, Parity::kEven, o, {-100, 0}, 1, p.W);
}

void DrawCurveFor(TFunctionKind kind, Canvas& canvas, const PlotParams& p) {
  TraitsOf(kind).drawCurve(canvas, p);
}

}  // namespace krivona
