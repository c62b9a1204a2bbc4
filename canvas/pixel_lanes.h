// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QRgb>
#include <cstdint>
#include <cstring>

namespace krivona {

// Four pixels at once, in the vector registers of whatever machine the compiler targets: the
// scans over rows of pixels that a fill makes before it writes.
using PixelLanes = std::uint32_t __attribute__((vector_size(16)));
constexpr int kPixelLanes = 4;

inline PixelLanes LoadLanes(const QRgb* p) {
  PixelLanes lanes;
  std::memcpy(&lanes, p, sizeof lanes);
  return lanes;
}

inline bool AnyLane(PixelLanes lanes) {
  return (lanes[0] | lanes[1] | lanes[2] | lanes[3]) != 0;
}

// Whether the `count` pixels from p all hold `color`; count is a multiple of kPixelLanes.
inline bool AllHold(const QRgb* p, int count, QRgb color) {
  PixelLanes differs{};
  for (int i = 0; i < count; i += kPixelLanes) differs |= LoadLanes(p + i) ^ color;
  return !AnyLane(differs);
}

// Whether none of the `count` pixels from p holds `color`; count is a multiple of kPixelLanes.
inline bool NoneHolds(const QRgb* p, int count, QRgb color) {
  PixelLanes same{};
  for (int i = 0; i < count; i += kPixelLanes)
    same |= reinterpret_cast<PixelLanes>(LoadLanes(p + i) == color);
  return !AnyLane(same);
}

}  // namespace krivona
