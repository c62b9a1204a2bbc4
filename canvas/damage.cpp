// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "damage.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace krivona {

namespace {

// The list holds no empty rectangle, which lets the box arithmetic here skip the checks that
// Qt's own makes for them, out of line, at every call.
std::int64_t Area(const QRect& r) {
  return std::int64_t{r.width()} * r.height();
}

bool Holds(const QRect& outer, const QRect& inner) {
  return outer.left() <= inner.left() && outer.right() >= inner.right() &&
         outer.top() <= inner.top() && outer.bottom() >= inner.bottom();
}

QRect Joined(const QRect& a, const QRect& b) {
  return QRect(QPoint(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
               QPoint(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())));
}

std::int64_t OverlapArea(const QRect& a, const QRect& b) {
  const int width = std::min(a.right(), b.right()) - std::max(a.left(), b.left()) + 1;
  const int height = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
  return width > 0 && height > 0 ? std::int64_t{width} * height : 0;
}

}  // namespace

QRect Damage::Bounds() const {
  QRect bounds;
  for (const QRect& r : Rects()) bounds |= r;
  return bounds;
}

bool Damage::Covers(const QRect& rect) const {
  return !rect.isEmpty() && std::any_of(Rects().begin(), Rects().end(),
                                        [&rect](const QRect& r) { return Holds(r, rect); });
}

QRect Damage::Add(const QRect& rect) {
  if (rect.isEmpty()) return {};
  for (const QRect& r : Rects()) {
    if (Holds(r, rect)) return r;
  }
  // Rectangles inside the new one are dropped; a neighbour that forms one rectangle with it (the
  // pieces of a straight stroke) is absorbed.
  QRect added = rect;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count_; ++i) {
    const QRect& r = rects_[i];
    if (Holds(added, r)) continue;
    const QRect joined = Joined(added, r);
    if (Area(joined) == Area(added) + Area(r) - OverlapArea(added, r)) {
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
    const std::int64_t growth = Area(Joined(rects_[i], added)) - Area(rects_[i]);
    if (growth < bestGrowth) {
      bestGrowth = growth;
      best = i;
    }
  }
  rects_[best] = Joined(rects_[best], added);
  return rects_[best];
}

}  // namespace krivona
