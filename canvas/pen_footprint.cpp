#include "pen_footprint.h"

#include <algorithm>
#include <cmath>

namespace krivona {

namespace {

constexpr int kCachedWidthLimit = 4096;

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
