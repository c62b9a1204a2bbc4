// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "ellipse_rows.h"

#include <cmath>

namespace krivona {

namespace {

// The smallest u in [lo, hi] with inside(u), for a predicate that is false below some point and
// true from there up to hi (inside(hi) holds). Gallops away from the hint, then bisects.
template <class Predicate>
Int128 SmallestInside(Int128 lo, Int128 hi, Int128 hint, Predicate inside) {
  hint = std::clamp(hint, lo, hi);
  Int128 outside = lo - 1;  // known (or assumed) outside
  Int128 in = hi;           // known inside
  Int128 step = 1;
  if (inside(hint)) {
    in = hint;
    for (;;) {
      const Int128 probe = in - step;
      if (probe < lo) break;
      if (!inside(probe)) {
        outside = probe;
        break;
      }
      in = probe;
      step *= 2;
    }
  } else {
    outside = hint;
    for (;;) {
      const Int128 probe = outside + step;
      if (probe >= hi) break;
      if (inside(probe)) {
        in = probe;
        break;
      }
      outside = probe;
      step *= 2;
    }
  }
  while (in - outside > 1) {
    const Int128 middle = outside + (in - outside) / 2;
    (inside(middle) ? in : outside) = middle;
  }
  return in;
}

UInt128 Square(Int128 v) {
  const UInt128 a = static_cast<UInt128>(Abs(v));
  return a * a;
}

}  // namespace

EllipseRows::EllipseRows(Int128 x1, Int128 y1, Int128 x2, Int128 y2, Int128 grow, bool strict)
    : x1_(x1),
      x2_(x2),
      sumY_(y1 + y2),
      grow_(grow),
      diameterX_(x2 - x1 + grow),
      diameterY_(y2 - y1 + grow),
      strict_(strict) {}

// In doubled units relative to the centre a row's centre is Y = 2y + 1 - (y1 + y2), and the
// ellipse spans |Y| <= diameterY.
Int128 EllipseRows::FirstRow() const {
  return CeilDiv(sumY_ - 1 - diameterY_, 2);
}
Int128 EllipseRows::LastRow() const {
  return FloorDiv(sumY_ - 1 + diameterY_, 2);
}

// With F, E the diameters, a pixel centre at doubled offsets (X, Y) from the centre is inside
// when X^2 E^2 + Y^2 F^2 <= F^2 E^2, i.e. X^2 E^2 <= F^2 (E - |Y|)(E + |Y|). Columns are
// counted as u = x - x1 from the box's left edge, where X = 2u + 1 - (x2 - x1); the row's
// pixels are symmetric about the centre, so only the first one is searched for.
EllipseRows::Columns EllipseRows::InRow(Int128 y) const {
  if (Empty()) return {};
  const Int128 f = diameterX_, e = diameterY_;
  const Int128 absY = Abs(2 * y + 1 - sumY_);
  if (absY > e || (strict_ && absY == e)) return {};
  const UInt128 rowRoom = static_cast<UInt128>(e - absY) * static_cast<UInt128>(e + absY);
  const UInt256 bound = Multiply(Square(f), rowRoom);
  const UInt128 e2 = Square(e);
  const Int128 boxWidth = x2_ - x1_;
  auto inside = [&](Int128 u) {
    const UInt256 lhs = Multiply(Square(2 * u + 1 - boxWidth), e2);
    return strict_ ? lhs < bound : lhs <= bound;
  };

  const Int128 lo = CeilDiv(-grow_ - 1, 2);         // |X| <= F
  const Int128 centre = FloorDiv(boxWidth - 1, 2);  // smallest |X|
  if (!inside(centre)) return {};

  // The estimate: the row's left boundary lies at X = -F s with s = sqrt(1 - t^2), t = Y / E;
  // 2u + 1 >= boxWidth - F s = -grow + F t^2 / (1 + s), free of cancellation near the vertices.
  const long double t = static_cast<long double>(absY) / static_cast<long double>(e);
  const long double s = std::sqrt(static_cast<long double>(rowRoom)) / static_cast<long double>(e);
  const long double edge =
      static_cast<long double>(-grow_) + static_cast<long double>(f) * t * t / (1.0L + s);
  long double hint = std::ceil((edge - 1.0L) / 2.0L);
  hint = std::clamp(hint, static_cast<long double>(lo), static_cast<long double>(centre));
  const Int128 u = SmallestInside(lo, centre, static_cast<Int128>(hint), inside);
  return {x1_ + u, x2_ - 1 - u};
}

}  // namespace krivona
