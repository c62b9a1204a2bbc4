// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "reference_raster.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace krivona::testing {

namespace {

__extension__ using Wide = __int128;

void Put(QImage& image, Wide x, Wide y, QRgb color) {
  if (x >= 0 && y >= 0 && x < image.width() && y < image.height()) {
    image.setPixel(static_cast<int>(x), static_cast<int>(y), color);
  }
}

// The pen's disc straight from its definition: offsets in [-(w div 2), (w - 1) div 2] whose
// shifted centre lies within half the width.
void PutPen(QImage& image, Wide x, Wide y, int width, QRgb color) {
  if (width <= 1) {
    Put(image, x, y, color);
    return;
  }
  const long double c = width % 2 == 0 ? 0.5L : 0.0L;
  const long double radius = width / 2.0L;
  for (int dy = -(width / 2); dy <= (width - 1) / 2; ++dy) {
    for (int dx = -(width / 2); dx <= (width - 1) / 2; ++dx) {
      if ((dx + c) * (dx + c) + (dy + c) * (dy + c) <= radius * radius) {
        Put(image, x + dx, y + dy, color);
      }
    }
  }
}

// floor(n / d) for a divisor of either sign.
Wide Floor(Wide n, Wide d) {
  const Wide q = n / d;
  return (n % d != 0 && ((n < 0) != (d < 0))) ? q - 1 : q;
}

Wide Clamp(Coord c) {
  constexpr Coord kLimit = Coord{1} << 60;
  return std::clamp(c, -kLimit, kLimit);
}

}  // namespace

void ReferenceLine(QImage& image, Point from, Point to, int width, QRgb color) {
  const Wide x1 = Clamp(from.x), y1 = Clamp(from.y), x2 = Clamp(to.x), y2 = Clamp(to.y);
  const bool xMajor = (x2 > x1 ? x2 - x1 : x1 - x2) >= (y2 > y1 ? y2 - y1 : y1 - y2);
  const Wide major1 = xMajor ? x1 : y1, major2 = xMajor ? x2 : y2;
  const Wide minor1 = xMajor ? y1 : x1, minor2 = xMajor ? y2 : x2;
  auto put = [&](Wide major, Wide minor) {
    if (xMajor) {
      PutPen(image, major, minor, width, color);
    } else {
      PutPen(image, minor, major, width, color);
    }
  };
  if (major1 == major2) {
    if (width > 1) put(major1, minor1);
    return;
  }
  // Every major coordinate of the line that a pen of this width could bring onto the image.
  const Wide size = xMajor ? image.width() : image.height();
  const Wide first = std::max(std::min(major1, major2), Wide{-width - 1});
  const Wide last = std::min(std::max(major1, major2), size + width + 1);
  for (Wide i = first; i <= last; ++i) {
    if (width <= 1 && i == major2) continue;
    const Wide dMajor = major2 - major1, dMinor = minor2 - minor1;
    put(i, minor1 + Floor(2 * (i - major1) * dMinor + dMajor, 2 * dMajor));
  }
}

void ReferenceEllipse(QImage& image, Coord x1, Coord y1, Coord x2, Coord y2, int width, QRgb pen,
                      QRgb brush) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  // In doubled units about the centre: a pixel centre (X, Y) lies in the ellipse of diameters
  // (F, E) when (X / F)^2 + (Y / E)^2 <= 1.
  auto inside = [](Wide x, Wide y, Wide f, Wide e, bool strict) {
    if (f <= 0 || e <= 0) return false;
    const Wide lhs = x * x * e * e + y * y * f * f, rhs = f * f * e * e;
    return strict ? lhs < rhs : lhs <= rhs;
  };
  const Wide grow = std::max(width, 1);
  const Wide f = x2 - x1, e = y2 - y1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const Wide cx = 2 * Wide{x} + 1 - x1 - x2, cy = 2 * Wide{y} + 1 - y1 - y2;
      if (inside(cx, cy, f, e, false)) image.setPixel(x, y, brush);
      if (inside(cx, cy, f + grow, e + grow, true) && !inside(cx, cy, f - grow, e - grow, true)) {
        image.setPixel(x, y, pen);
      }
    }
  }
}

}  // namespace krivona::testing
