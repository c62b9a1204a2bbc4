// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <cstdint>

namespace krivona {

// Drawing coordinates are 64-bit: rows of steep tangents and far-off points leave the
// 32-bit range, and the canvas clips them instead of the callers clamping them.
using Coord = std::int64_t;

struct Point {
  Coord x = 0;
  Coord y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

}  // namespace krivona
