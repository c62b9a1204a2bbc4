// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include "wide_math.h"

namespace krivona {

// The pixels whose centres lie in an axis-aligned ellipse, row by row. The ellipse is centred on
// the box [x1, x2) x [y1, y2) and its diameters are the box's width and height plus `grow`
// (which may be negative). Pixel centres on the boundary count as inside unless `strict`.
// Each row's span comes from an estimate corrected by exact 256-bit comparisons, so it is
// exact for boxes of any size, and a row costs the same however large the box is.
class EllipseRows {
 public:
  struct Columns {
    Int128 first = 0;
    Int128 last = -1;
    bool Empty() const { return first > last; }
  };

  // The box must be normalised: x1 <= x2, y1 <= y2, coordinates within +-2^60.
  EllipseRows(Int128 x1, Int128 y1, Int128 x2, Int128 y2, Int128 grow, bool strict);

  bool Empty() const { return diameterX_ <= 0 || diameterY_ <= 0; }
  // The rows that can hold pixels of the ellipse.
  Int128 FirstRow() const;
  Int128 LastRow() const;

  Columns InRow(Int128 y) const;

 private:
  Int128 x1_, x2_;
  Int128 sumY_;  // y1 + y2: twice the centre's row
  Int128 grow_;
  Int128 diameterX_, diameterY_;
  bool strict_;
};

}  // namespace krivona
