// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <algorithm>
#include <limits>

#include "coord.h"
#include "wide_math.h"

namespace krivona {

// Every floating step of the rows is done in the x87 80-bit format; rows computed in double
// would land on other pixels.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "long double must be the 80-bit extended type with a 64-bit significand");

// An integer as an extended value: exact for every 64-bit integer.
inline Extended Ext(Int128 value) {
  return static_cast<Extended>(value);
}

// A screen row. Rows are kept exact far beyond 32 bits and saturate at +-2^60, which is
// still millions of times the height of any surface, so the canvas clips them the same way.
using Row = Coord;
inline constexpr Row kRowLimit = Row{1} << 60;

// Round to the nearest integer, ties to even, saturated to +-kRowLimit (NaN gives 0).
Row Round(Extended value);

// Saturates an exact integer to +-kRowLimit.
Row ClampRow(Int128 value);

// The row `height` pixels above `originRow`, the height rounded first.
inline Row RowAbove(Coord originRow, Extended height) {
  return ClampRow(Int128{originRow} - Round(height));
}

// Columns are taken as at most 2^60 from column 0: no pointer gets near that, and the bound keeps
// every sum and product of the column arithmetic inside 64 and 128 bits.
inline constexpr Coord kColumnLimit = Coord{1} << 60;
inline constexpr Coord BoundedColumn(Coord X) {
  return std::clamp(X, -kColumnLimit, kColumnLimit);
}

// Beyond |x| = 2^40 every row built from products of abscissas has saturated with the sign it
// has at 2^40, so such products may use the bounded abscissa and stay inside 128 bits.
inline constexpr Coord BoundedAbscissa(Coord x) {
  constexpr Coord kBound = Coord{1} << 40;
  return std::clamp(x, -kBound, kBound);
}

// The base of the exponential and the logarithm: k * 0.00004 + 0.99 with the two constants
// and both steps in extended precision. Exactly 1 at k = 250 and at no other k.
Extended Base(int k);
// The natural logarithm of Base(k), the same value as std::log(Base(k)). A rebuild asks for it
// at every column with one k, so the last one is kept.
Extended LnBase(int k);

}  // namespace krivona
