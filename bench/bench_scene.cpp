// What one event costs on a full-screen surface, against the cost of one plain surface copy
// measured in the same run: a rebuild (clear, axes, curve, two layer copies), a motion tick
// (one copy and a tangent) and a hover (one copy and the guide lines).
#include <benchmark/benchmark.h>

#include "axes.h"
#include "bitmap.h"
#include "curves.h"
#include "guide_lines.h"
#include "tangents.h"

namespace {

using krivona::Bitmap;
using krivona::PlotParams;
using krivona::TFunctionKind;

constexpr PlotParams kFullScreen{1920, 1050, 50, 100};

struct Scene {
  Bitmap surface{kFullScreen.W - 4, kFullScreen.H - 4};
  Bitmap layer{kFullScreen.W - 4, kFullScreen.H - 4};
};

void BM_BaselineSurfaceCopy(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) {
    scene.surface.GetCanvas().Draw(0, 0, &scene.layer);
    benchmark::DoNotOptimize(scene.surface.Image().constBits());
  }
}
BENCHMARK(BM_BaselineSurfaceCopy);

void BM_Rebuild(benchmark::State& state) {
  const auto kind = static_cast<TFunctionKind>(state.range(0));
  Scene scene;
  for (auto _ : state) {
    krivona::Canvas& canvas = scene.surface.GetCanvas();
    krivona::DrawAxesFor(kind, canvas, kFullScreen);
    krivona::DrawCurveFor(kind, canvas, kFullScreen);
    Bitmap background(scene.surface.Width(), scene.surface.Height());
    background.GetCanvas().Draw(0, 0, &scene.surface);
    Bitmap snapshot(scene.surface.Width(), scene.surface.Height());
    snapshot.GetCanvas().Draw(0, 0, &scene.surface);
    benchmark::DoNotOptimize(snapshot.Image().constBits());
  }
}
BENCHMARK(BM_Rebuild)->DenseRange(0, 6);

void BM_MotionTick(benchmark::State& state) {
  const auto kind = static_cast<TFunctionKind>(state.range(0));
  Scene scene;
  krivona::Coord column = 200;
  for (auto _ : state) {
    krivona::Canvas& canvas = scene.surface.GetCanvas();
    canvas.Draw(0, 0, &scene.layer);
    canvas.SetPenWidth(6);
    benchmark::DoNotOptimize(krivona::DrawTangentFor(kind, canvas, kFullScreen, column));
    column = column % 1700 + 4;
  }
}
BENCHMARK(BM_MotionTick)->DenseRange(0, 6);

void BM_Hover(benchmark::State& state) {
  Scene scene;
  krivona::Coord column = 200;
  for (auto _ : state) {
    krivona::Canvas& canvas = scene.surface.GetCanvas();
    canvas.Draw(0, 0, &scene.layer);
    canvas.SetPenWidth(2);
    krivona::DrawGuideLines(TFunctionKind::fkSine, canvas, kFullScreen, column);
    canvas.SetPenWidth(6);
    column = column % 1700 + 1;
    benchmark::DoNotOptimize(scene.surface.Image().constBits());
  }
}
BENCHMARK(BM_Hover);

}  // namespace
