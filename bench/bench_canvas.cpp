// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// Speed of the raster canvas on a full-screen surface. Clipping should cost nothing: compare
// each "FarEndPoints" run with the "OnSurface" run that shows the very same pixels.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "bitmap.h"
#include "colors.h"

namespace {

using krivona::Bitmap;
using krivona::Coord;

constexpr int kWidth = 1920;
constexpr int kHeight = 1050;
constexpr Coord k1e15 = 1'000'000'000'000'000;

// Slope 1/2 through (0, 25): from (0, 25) to (1918, 984) on the surface, or from 2e15 columns
// left of it to 2e15 columns right of it. Both round every column to the same row.
void StrokeDiagonal(benchmark::State& state, Coord from, Coord to) {
  Bitmap surface(kWidth, kHeight);
  krivona::Canvas& canvas = surface.GetCanvas();
  canvas.SetPenWidth(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    canvas.MoveTo(from, 25 + from / 2);
    canvas.LineTo(to, 25 + to / 2);
    benchmark::DoNotOptimize(surface.Image().constBits());
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_LineOnSurface(benchmark::State& state) {
  StrokeDiagonal(state, 0, 1918);
}
void BM_LineFarEndPoints(benchmark::State& state) {
  StrokeDiagonal(state, -2 * k1e15, 2 * k1e15);
}
BENCHMARK(BM_LineOnSurface)->Arg(1)->Arg(6);
BENCHMARK(BM_LineFarEndPoints)->Arg(1)->Arg(6);

// A traced curve: one short width-6 segment per column across the surface.
void BM_CurveChain(benchmark::State& state) {
  Bitmap surface(kWidth, kHeight);
  krivona::Canvas& canvas = surface.GetCanvas();
  canvas.SetPenWidth(6);
  canvas.SetPenColor(krivona::clBlack);
  std::vector<Coord> rows;
  for (int x = 0; x <= kWidth; ++x) {
    rows.push_back(kHeight / 2 - std::lround(400.0 * std::sin(x / 90.0)));
  }
  for (auto _ : state) {
    canvas.MoveTo(0, rows[0]);
    for (std::size_t x = 1; x < rows.size(); ++x) canvas.LineTo(static_cast<Coord>(x), rows[x]);
    benchmark::DoNotOptimize(surface.Image().constBits());
  }
  state.SetItemsProcessed(state.iterations() * kWidth);
}
BENCHMARK(BM_CurveChain);

// Restoring a saved layer: a full-size copy.
void BM_DrawFullSize(benchmark::State& state) {
  Bitmap layer(kWidth, kHeight);
  Bitmap surface(kWidth, kHeight);
  for (auto _ : state) {
    surface.GetCanvas().Draw(0, 0, &layer);
    benchmark::DoNotOptimize(surface.Image().constBits());
  }
  state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 4);
}
BENCHMARK(BM_DrawFullSize);

// The clearing rectangle of a scene rebuild that follows another drawing: the pen width
// changes at every call, so no call repeats the one before and each visits the whole surface.
void BM_ClearingRectangle(benchmark::State& state) {
  Bitmap surface(kWidth, kHeight);
  krivona::Canvas& canvas = surface.GetCanvas();
  int width = 6;
  for (auto _ : state) {
    canvas.SetPenWidth(width);
    canvas.Rectangle(-1, -1, kWidth + 9, kHeight + 31);
    width = width == 6 ? 3 : 6;
    benchmark::DoNotOptimize(surface.Image().constBits());
  }
}
// The same rectangle again after a line across the surface: only the tiles the line touched
// are visited.
void BM_RepeatedClearingRectangle(benchmark::State& state) {
  Bitmap surface(kWidth, kHeight);
  krivona::Canvas& canvas = surface.GetCanvas();
  canvas.SetPenWidth(6);
  canvas.Rectangle(-1, -1, kWidth + 9, kHeight + 31);
  for (auto _ : state) {
    canvas.SetPenWidth(3);
    canvas.MoveTo(0, 0);
    canvas.LineTo(kWidth, kHeight);
    canvas.SetPenWidth(6);
    canvas.Rectangle(-1, -1, kWidth + 9, kHeight + 31);
    benchmark::DoNotOptimize(surface.Image().constBits());
  }
}
BENCHMARK(BM_RepeatedClearingRectangle);
BENCHMARK(BM_ClearingRectangle);

// An ellipse whose box is 1e15 across costs its visible rows, like one that fits the surface.
void BM_EllipseOnSurface(benchmark::State& state) {
  Bitmap surface(kWidth, kHeight);
  for (auto _ : state) {
    surface.GetCanvas().Ellipse(-400, -500, kWidth + 400, kHeight + 500);
    benchmark::DoNotOptimize(surface.Image().constBits());
  }
}
void BM_EllipseFarBox(benchmark::State& state) {
  Bitmap surface(kWidth, kHeight);
  for (auto _ : state) {
    surface.GetCanvas().Ellipse(-k1e15, -k1e15, k1e15, k1e15);
    benchmark::DoNotOptimize(surface.Image().constBits());
  }
}
BENCHMARK(BM_EllipseOnSurface);
BENCHMARK(BM_EllipseFarBox);

}  // namespace
