// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

namespace krivona::bench {

// Runs `events` user events on a new window in a fixed mix (hovers, drags with their press and
// release, presses, motion ticks with the right press that starts them and the pause, slider
// steps and changes of the function) and prints the resident memory as it goes: before the
// window exists, once it is shown, every tenth of the way, and the peak, each also as a number
// of surface bitmaps. Returns 0, or 1 when the kernel's account cannot be read.
int ReportResidentMemory(long long events);

}  // namespace krivona::bench
