// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

namespace krivona::bench {

class WindowDriver;

// Registers the workloads of the window, each named by what it does and the window's outer
// width (copy/1920, hover/1920, rebuild/sine/1920, ...): copy first, the baseline that the
// others are set against, then hover, drag, press, tick, a rebuild for each kind and paint.
// The driver must outlive the run.
void RegisterWindowBenchmarks(WindowDriver& driver);

}  // namespace krivona::bench
