// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

namespace krivona {

// What every drawing routine reads: the window's outer width W and height H (frame and
// caption included), the scale k and the period divisor s.
struct PlotParams {
  int W = 0;
  int H = 0;
  int k = 50;
  int s = 100;
};

}  // namespace krivona
