// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <algorithm>
#include <cstdint>

#include "coord.h"

namespace krivona {

// Geometry runs in 128-bit integers: with coordinates clamped to +-2^60 every product of two
// differences stays far below 2^127.
__extension__ using Int128 = __int128;
__extension__ using UInt128 = unsigned __int128;

// Beyond any surface by many orders of magnitude, and small enough for the products above.
inline constexpr Coord kCoordLimit = Coord{1} << 60;

inline constexpr Int128 ClampCoord(Coord c) {
  return std::clamp(c, -kCoordLimit, kCoordLimit);
}

inline constexpr Int128 Abs(Int128 v) {
  return v < 0 ? -v : v;
}

// The floor of n / d for d > 0 (the built-in division truncates toward zero).
inline constexpr Int128 FloorDiv(Int128 n, Int128 d) {
  const Int128 q = n / d;
  return (n % d != 0 && n < 0) ? q - 1 : q;
}

inline constexpr Int128 CeilDiv(Int128 n, Int128 d) {
  return -FloorDiv(-n, d);
}

// An unsigned 256-bit value, just enough to compare products of two 128-bit numbers exactly.
struct UInt256 {
  UInt128 high = 0;
  UInt128 low = 0;
  friend constexpr bool operator==(const UInt256&, const UInt256&) = default;
  friend constexpr bool operator<(const UInt256& a, const UInt256& b) {
    return a.high != b.high ? a.high < b.high : a.low < b.low;
  }
  friend constexpr bool operator<=(const UInt256& a, const UInt256& b) { return !(b < a); }
};

inline constexpr UInt256 Multiply(UInt128 a, UInt128 b) {
  constexpr UInt128 kMask = ~std::uint64_t{0};
  const UInt128 a0 = a & kMask, a1 = a >> 64, b0 = b & kMask, b1 = b >> 64;
  const UInt128 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  // Below 3 * 2^64, so the middle column cannot overflow.
  const UInt128 middle = (p00 >> 64) + (p01 & kMask) + (p10 & kMask);
  return {p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64), (p00 & kMask) | (middle << 64)};
}

}  // namespace krivona
