// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <span>
#include <vector>

namespace krivona {

// The pixels a pen of a given width covers around each point of a stroke: one pixel for widths
// up to 1, otherwise a disc of diameter `width` on the offsets [Low(), High()] in both axes
// (even widths are centred half a pixel up and left of the point: width 2 is a 2x2 square).
class PenFootprint {
 public:
  struct Span {
    int first = 0;
    int last = 0;
  };
  // Columns first..last of the row at offset dy.
  struct Piece {
    int dy = 0;
    int first = 0;
    int last = 0;
  };

  explicit PenFootprint(int width);

  // The width it was made for, as given.
  int Width() const { return requestedWidth_; }
  int Low() const { return low_; }
  int High() const { return high_; }
  bool SinglePixel() const { return low_ == high_; }

  // The column offsets covered in the row at offset dy, Low() <= dy <= High().
  Span RowSpan(int dy) const {
    return rows_.empty() ? ComputeRowSpan(dy) : rows_[static_cast<std::size_t>(dy - low_)];
  }

  // Whether Moved() is known for this pen: wide pens of the sizes a drawing uses.
  bool HasMoves() const { return !moved_[0].empty(); }
  // The offsets from a point of the footprint there that the footprint at the point (-mx, -my)
  // from it does not cover, for each step of a line: -1 <= mx, my <= 1, not both 0.
  std::span<const Piece> Moved(int mx, int my) const { return moved_[MoveIndex(mx, my)]; }

 private:
  Span ComputeRowSpan(int dy) const;
  static std::size_t MoveIndex(int mx, int my) {
    const int index = (mx + 1) * 3 + (my + 1);
    return static_cast<std::size_t>(index > 4 ? index - 1 : index);
  }
  void ComputeMoves();

  int requestedWidth_ = 1;
  long long width_ = 1;
  int low_ = 0;
  int high_ = 0;
  std::vector<Span> rows_;  // cached for every pen a program would draw with
  std::vector<Piece> moved_[8];
};

}  // namespace krivona
