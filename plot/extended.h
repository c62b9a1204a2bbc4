#pragma once

#include <cstdint>
#include <limits>

#include "coord.h"
#include "wide_math.h"

namespace krivona {

// Every floating step of the rows is done in the x87 80-bit format; rows computed in double
// would land on other pixels.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "long double must be the 80-bit extended type with a 64-bit significand");

// A screen row. Rows are kept exact far beyond 32 bits and saturate at +-2^60, which is
// still millions of times the height of any surface, so the canvas clips them the same way.
using Row = Coord;
inline constexpr Row kRowLimit = Row{1} << 60;

// Round to the nearest integer, ties to even, saturated to +-kRowLimit (NaN gives 0).
Row Round(Extended value);

// Saturates an exact integer to +-kRowLimit.
Row ClampRow(Int128 value);

// Beyond |x| = 2^40 every row built from products of abscissas has saturated with the sign it
// has at 2^40, so such products may use the bounded abscissa and stay inside 128 bits.
inline Coord BoundedAbscissa(Coord x) {
  constexpr Coord kBound = Coord{1} << 40;
  return std::clamp(x, -kBound, kBound);
}

// The base of the exponential and the logarithm: k * 0.00004 + 0.99 with the two constants
// and both steps in extended precision. Exactly 1 at k = 250 and at no other k.
Extended Base(int k);

}  // namespace krivona
