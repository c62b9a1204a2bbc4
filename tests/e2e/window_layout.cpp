// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "window_layout.h"

#include <algorithm>

namespace krivona::e2e {

QRect SizedWindow(const DesktopSetup& setup) {
  return {0, 0, setup.screen.width(), setup.screen.height() - 30};
}

// Position and size are both multiplied, so the rectangle keeps its place in a layout drawn f
// times larger.
QRect Scaled(QRect r, int f) {
  return {r.x() * f, r.y() * f, r.width() * f, r.height() * f};
}
QRect Panel1(int f) {
  return Scaled({1, 1, 168, 96}, f);
}
QRect Panel2(int f) {
  return Scaled({169, 0, 111, 97}, f);
}
QRect TrackBar2(int f) {
  return Scaled({8, 103, 150, 34}, f);
}
QRect PauseButton(int f) {
  // 169 is the left edge of Panel2 and 41 the offset within it: x is 210 at f = 1 and 420 at f =
  // 2.
  return Scaled({169 + 41, 8, 30, 30}, f);
}
QList<QRect> OpaqueControls(int f, bool periodSlider) {
  QList<QRect> rects{Panel1(f), Panel2(f)};
  if (periodSlider) rects.append(TrackBar2(f));
  return rects;
}
QList<QRect> Controls(int f, QSize client, bool periodSlider) {
  return OpaqueControls(f, periodSlider) << QRect(0, client.height() - 24 * f, 400 * f, 24 * f);
}

QImage Masked(QImage image, const QList<QRect>& covered) {
  // QRect's bottom() and right() are the last row and column inside, hence <=. The limits cut off
  // what lies beyond the image, where setPixel would be invalid.
  for (const QRect& r : covered)
    for (int y = std::max(0, r.top()); y <= std::min(image.height() - 1, r.bottom()); ++y)
      for (int x = std::max(0, r.left()); x <= std::min(image.width() - 1, r.right()); ++x)
        image.setPixel(x, y, qRgb(255, 0, 255));
  return image;
}

}  // namespace krivona::e2e
