// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "kinds/periodic.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "curves.h"

namespace krivona {

namespace {

// The chain through the graph's point in every column from `first` to `last`.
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

// du is u - x0 for the end at abscissa u.
Row PeriodicLineRow(Extended value, Extended slope, Coord du, Coord originRow,
                    const PlotParams& p) {
  const Extended term = ((slope * Ext(p.k)) * Ext(du)) / Ext(p.s);
  return RowAbove(originRow, value + term);
}

}  // namespace

void DrawPeriodic(Canvas& canvas, const PlotParams& p, const KindTraits& kind, HeightAt height,
                  Parity parity) {
  const Point o = BeginCurve(canvas, kind, p);
  TraceSymmetricPass(canvas, p, height, parity, o, {-100, 0}, 1, p.W);
}

TangentRows PeriodicTangentRows(Coord x0, Point origin, const PlotParams& p, Extended value,
                                Extended slope) {
  return TangentRows{
      .x0 = x0,
      .start = kRowAboveSurface,
      .left = PeriodicLineRow(value, slope, LeftEndAbscissa(origin) - x0, origin.y, p),
      .right = PeriodicLineRow(value, slope, RightEndAbscissa(p) - x0, origin.y, p),
      .marker = RowAbove(origin.y, value),
  };
}

}  // namespace krivona
