#include "damage.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace krivona {

namespace {

std::int64_t Area(const QRect& r) {
  return r.isEmpty() ? 0 : std::int64_t{r.width()} * r.height();
}

}  // namespace

QRect Damage::Bounds() const {
  QRect bounds;
  for (const QRect& r : Rects()) bounds |= r;
  return bounds;
}

bool Damage::Covers(const QRect& rect) const {
  return std::any_of(Rects().begin(), Rects().end(),
                     [&rect](const QRect& r) { return r.contains(rect); });
}

QRect Damage::Add(const QRect& rect) {
  if (rect.isEmpty()) return {};
  for (const QRect& r : Rects()) {
    if (r.contains(rect)) return r;
  }
  // Rectangles inside the new one are dropped; a neighbour that forms one rectangle with it (the
  // pieces of a straight stroke) is absorbed.
  QRect added = rect;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count_; ++i) {
    const QRect& r = rects_[i];
    if (added.contains(r)) continue;
    const QRect joined = added | r;
    if (Area(joined) == Area(added) + Area(r) - Area(added & r)) {
      added = joined;
      continue;
    }
    rects_[kept++] = r;
  }
  count_ = kept;
  if (count_ < std::clamp<std::size_t>(limit_, 1, kCapacity)) {
    rects_[count_++] = added;
    return added;
  }
  std::size_t best = 0;
  std::int64_t bestGrowth = std::numeric_limits<std::int64_t>::max();
  for (std::size_t i = 0; i < count_; ++i) {
    const std::int64_t growth = Area(rects_[i] | added) - Area(rects_[i]);
    if (growth < bestGrowth) {
      bestGrowth = growth;
      best = i;
    }
  }
  rects_[best] |= added;
  return rects_[best];
}

}  // namespace krivona
