// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QRect>
#include <array>
#include <cstddef>
#include <span>

namespace krivona {

// A region of pixels as a short list of rectangles whose union covers it. The list has a fixed
// capacity, so adding never allocates; past its limit, a rectangle is merged into the one it
// grows least, which covers more pixels than were added but never fewer.
class Damage {
 public:
  static constexpr std::size_t kCapacity = 64;

  // At most `limit` rectangles (1 to kCapacity).
  explicit Damage(std::size_t limit = kCapacity) : limit_(limit) {}

  bool Empty() const { return count_ == 0; }
  std::span<const QRect> Rects() const { return {rects_.data(), count_}; }
  // The smallest rectangle that holds the whole region.
  QRect Bounds() const;

  // Whether one rectangle of the list holds `rect` already.
  bool Covers(const QRect& rect) const;
  // Returns the rectangle of the list that now holds `rect` (empty when `rect` is).
  QRect Add(const QRect& rect);
  void Clear() { count_ = 0; }

 private:
  std::array<QRect, kCapacity> rects_{};
  std::size_t count_ = 0;
  std::size_t limit_ = kCapacity;
};

}  // namespace krivona
