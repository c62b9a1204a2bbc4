// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "window_benchmarks.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "kinds.h"
#include "window_driver.h"

namespace krivona::bench {

namespace {

// Runs one event per iteration; a run in which some event left the drawing unpainted measured
// less than a user sees, and is reported as an error.
template <typename Event>
void MeasureEvents(benchmark::State& state, WindowDriver& driver, Event event) {
  // The driver's count runs on from its construction, through every workload, so only the
  // difference over this run tells about its events.
  const long long paintsBefore = driver.Paints();
  long long events = 0;
  // The event gets its own number, 0, 1, 2 and so on, and the final value is the number of
  // iterations.
  for (auto _ : state) event(events++);
  // Extra paints pass, as when a restarted motion paints too; only a total below the number of
  // events is an error.
  if (driver.Paints() - paintsBefore < events) state.SkipWithError("an event was not painted");
}

void Copy(benchmark::State& state, const WindowDriver& driver) {
  const QImage& surface = driver.Surface();
  std::vector<unsigned char> target(static_cast<std::size_t>(surface.sizeInBytes()));
  for (auto _ : state) {
    std::memcpy(target.data(), surface.constBits(), target.size());
    // Nothing reads the target, so without these two calls the compiler could drop the copy.
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
}

void Hover(benchmark::State& state, WindowDriver& driver) {
  driver.StopMotion();
  MeasureEvents(state, driver, [&](long long event) { driver.Hover(driver.ColumnFor(event, 1)); });
}

void Drag(benchmark::State& state, WindowDriver& driver) {
  driver.StopMotion();
  // The button goes down and up outside the measured loop, so only the moves between are timed.
  driver.BeginDrag(driver.ColumnFor(0, 1));
  MeasureEvents(state, driver, [&](long long event) { driver.Drag(driver.ColumnFor(event, 1)); });
  driver.EndDrag(driver.ColumnFor(0, 1));
}

void Press(benchmark::State& state, WindowDriver& driver) {
  driver.StopMotion();
  // A stride of 7 visits columns 100, 107, 114 and so on, wrapping before the right margin.
  MeasureEvents(state, driver, [&](long long event) { driver.Press(driver.ColumnFor(event, 7)); });
}

void Tick(benchmark::State& state, WindowDriver& driver) {
  driver.StartFastMotion();
  MeasureEvents(state, driver, [&](long long) {
    if (!driver.MotionRunning()) {
      // The point has left the drawing. Restarting takes several clicks and a paint, which must
      // not count as the time of a tick.
      state.PauseTiming();
      driver.StartFastMotion();
      state.ResumeTiming();
    }
    driver.Tick();
  });
  driver.StopMotion();
}

void Rebuild(benchmark::State& state, WindowDriver& driver, int kind) {
  driver.PickKind(kind);
  // The steps alternate up and down, so the slider stays around one value however many iterations
  // run.
  MeasureEvents(state, driver, [&](long long) { driver.StepScale(); });
}

void Paint(benchmark::State& state, WindowDriver& driver) {
  // A fixed kind keeps the result independent of which rebuild ran before.
  driver.PickKind(0);
  MeasureEvents(state, driver, [&](long long) { driver.RepaintWindow(); });
}

}  // namespace

void RegisterWindowBenchmarks(WindowDriver& driver) {
  const std::string width = std::to_string(driver.OuterWidth());
  const auto add = [&width](std::string name, auto workload) {
    name.append("/").append(width);
    // Qt fills and converts large areas on its pooled threads: their time counts too.
    benchmark::RegisterBenchmark(name.c_str(), workload)
        ->Unit(benchmark::kMicrosecond)
        ->MeasureProcessCPUTime();
  };
  add("copy", [&driver](benchmark::State& state) { Copy(state, driver); });
  add("hover", [&driver](benchmark::State& state) { Hover(state, driver); });
  add("drag", [&driver](benchmark::State& state) { Drag(state, driver); });
  add("press", [&driver](benchmark::State& state) { Press(state, driver); });
  add("tick", [&driver](benchmark::State& state) { Tick(state, driver); });
  for (int kind = 0; kind < KindCount(); ++kind) {
    // The workload runs after this function has returned, so it holds its own copy of the loop's
    // kind, but a reference to the driver.
    add(std::string("rebuild/").append(TraitsOf(*KindFromIndex(kind)).name),
        [&driver, kind](benchmark::State& state) { Rebuild(state, driver, kind); });
  }
  add("paint", [&driver](benchmark::State& state) { Paint(state, driver); });
}

}  // namespace krivona::bench
