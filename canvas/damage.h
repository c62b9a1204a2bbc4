#pragma once

#include <QRect>
#include <array>
#include <cstddef>
#include <span>

namespace krivona {

// A region of pixels as a short list of rectangles whose union covers it. The list has a fixed
// capacity, so adding never allocates; past it, a rectangle is merged into the one it grows
// least, which covers more pixels than were added but never fewer.
class Damage {
 public:
  static constexpr std::size_t kCapacity = 64;

  bool Empty() const { return count_ == 0; }
  std::span<const QRect> Rects() const { return {rects_.data(), count_}; }
  // The smallest rectangle that holds the whole region.
  QRect Bounds() const;

  void Add(const QRect& rect);
  void Clear() { count_ = 0; }

 private:
  std::array<QRect, kCapacity> rects_{};
  std::size_t count_ = 0;
};

}  // namespace krivona
