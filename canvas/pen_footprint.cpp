// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "pen_footprint.h"

#include <algorithm>
#include <cmath>

namespace krivona {

namespace {

constexpr int kCachedWidthLimit = 4096;
constexpr int kMovesWidthLimit = 64;

long long IntegerSqrt(long long n) {
  long long r = std::llround(std::sqrt(static_cast<long double>(n)));
  while (r * r > n) --r;
  while ((r + 1) * (r + 1) <= n) ++r;
  return r;
}

}  // namespace

PenFootprint::PenFootprint(int width) : requestedWidth_(width) {
  if (width <= 1) {
    rows_.push_back({0, 0});
    return;
  }
  width_ = width;
  low_ = -(width / 2);
  high_ = (width - 1) / 2;
  if (width <= kCachedWidthLimit) {
    for (int dy = low_; dy <= high_; ++dy) rows_.push_back(ComputeRowSpan(dy));
  }
  if (width <= kMovesWidthLimit) ComputeMoves();
}

// A pixel at offset (c, dy) from the new point lies at (c + mx, dy + my) from the old one; the
// part of each row that the old footprint's row there covers is left out, which leaves at most
// one piece on either side.
void PenFootprint::ComputeMoves() {
  for (int mx = -1; mx <= 1; ++mx) {
    for (int my = -1; my <= 1; ++my) {
      if (mx == 0 && my == 0) continue;
      std::vector<Piece>& pieces = moved_[MoveIndex(mx, my)];
      for (int dy = low_; dy <= high_; ++dy) {
        const Span now = RowSpan(dy);
        if (now.first > now.last) continue;
        const int oldRow = dy + my;
        const Span old = oldRow >= low_ && oldRow <= high_ ? RowSpan(oldRow) : Span{1, 0};
        if (old.first > old.last) {
          pieces.push_back({dy, now.first, now.last});
          continue;
        }
        const int coveredFirst = old.first - mx, coveredLast = old.last - mx;
        if (now.first < coveredFirst)
          pieces.push_back({dy, now.first, std::min(now.last, coveredFirst - 1)});
        if (now.last > coveredLast)
          pieces.push_back({dy, std::max(now.first, coveredLast + 1), now.last});
      }
    }
  }
}

// Offset (dx, dy) is covered when (dx + c)^2 + (dy + c)^2 <= (w / 2)^2 with c = 1/2 for even w
// and 0 for odd w; doubled, (2dx + e)^2 + (2dy + e)^2 <= w^2 with e = 2c, all in integers.
PenFootprint::Span PenFootprint::ComputeRowSpan(int dy) const {
  if (width_ <= 1) return {0, 0};
  const long long e = width_ % 2 == 0 ? 1 : 0;
  const long long v = 2LL * dy + e;
  const long long reach = IntegerSqrt(width_ * width_ - v * v);  // |2dx + e| <= reach
  // dx >= ceil((-reach - e) / 2) and dx <= floor((reach - e) / 2); reach + e >= 0.
  const long long first = -((reach + e) / 2);
  const long long last = (reach - e) >= 0 ? (reach - e) / 2 : -1;
  return {static_cast<int>(std::max<long long>(first, low_)),
          static_cast<int>(std::min<long long>(last, high_))};
}

}  // namespace krivona
