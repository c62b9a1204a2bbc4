// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "mixed_events.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "kinds.h"
#include "resident_memory.h"
#include "window_driver.h"

namespace krivona::bench {

namespace {

// One event of a cycle of twenty: six hovers, a drag of three moves between its press and
// release, a press, a motion of four ticks between its start and its pause, a slider step and
// a change of the function.
void MixedEvent(WindowDriver& driver, long long n) {
  const int X = driver.ColumnFor(n, 13);
  switch (n % 20) {
    case 6:
      driver.BeginDrag(X);
      break;
    case 7:
    case 8:
    case 9:
      driver.Drag(X);
      break;
    case 10:
      driver.EndDrag(X);
      break;
    case 11:
      driver.Press(X);
      break;
    case 12:
      driver.StartFastMotion();
      break;
    case 13:
    case 14:
    case 15:
    case 16:
      driver.Tick();
      break;
    case 17:
      driver.StopMotion();
      break;
    case 18:
      driver.StepScale();
      break;
    case 19:
      driver.PickKind(static_cast<int>((n / 20 + 1) % KindCount()));
      break;
    default:
      driver.Hover(X);
      break;
  }
}

double Megabytes(long long bytes) {
  return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

}  // namespace

int ReportResidentMemory(long long events) {
  const auto beforeWindow = ReadResidentMemory();
  if (!beforeWindow) {
    std::fprintf(stderr, "krivona-bench: /proc/self/status holds no VmRSS or VmHWM\n");
    return 1;
  }
  const std::int64_t heapBeforeWindow = HeapInUse();
  WindowDriver driver;
  // One cycle first, so that whatever the events create once (the layers, the backing store,
  // the glyphs of the readout) exists before the start is taken.
  for (long long n = 0; n < 20; ++n) MixedEvent(driver, n);
  const QSize surface = driver.SurfaceSize();
  const long long surfaceBytes = driver.Surface().sizeInBytes();
  const auto inSurfaces = [surfaceBytes](long long bytes) {
    return static_cast<double>(bytes) / static_cast<double>(surfaceBytes);
  };
  const bool peakReset = ResetPeak();
  const ResidentMemory start = *ReadResidentMemory();

  std::printf(
      "Resident memory over %lld mixed events, surface %d x %d (one bitmap %.1f MiB, "
      "three %.1f MiB)\n",
      events, surface.width(), surface.height(), Megabytes(surfaceBytes),
      Megabytes(3 * surfaceBytes));
  std::printf("%12s %14s %10s %10s\n", "events", "resident MiB", "surfaces", "heap MiB");
  const auto row = [&](const std::string& label, std::int64_t resident, std::int64_t heap) {
    std::printf("%12s %14.1f %10.2f %10.1f\n", label.c_str(), Megabytes(resident),
                inSurfaces(resident), Megabytes(heap));
    std::fflush(stdout);
  };
  row("no window", beforeWindow->now, heapBeforeWindow);
  row("0", start.now, HeapInUse());
  const long long tenth = events >= 10 ? events / 10 : 1;
  for (long long n = 0; n < events; ++n) {
    MixedEvent(driver, n);
    if ((n + 1) % tenth == 0 || n + 1 == events)
      row(std::to_string(n + 1), ReadResidentMemory()->now, HeapInUse());
  }
  const ResidentMemory end = *ReadResidentMemory();
  std::printf("%12s %14.1f %10.2f\n", peakReset ? "peak" : "peak (since start)",
              Megabytes(end.peak), inSurfaces(end.peak));
  std::printf(
      "growth from the start to the end: %+.1f MiB (%+.2f surfaces); the window and its "
      "events at their peak: %.1f MiB (%.2f surfaces)\n",
      Megabytes(end.now - start.now), inSurfaces(end.now - start.now),
      Megabytes(end.peak - beforeWindow->now), inSurfaces(end.peak - beforeWindow->now));
  return 0;
}

}  // namespace krivona::bench
