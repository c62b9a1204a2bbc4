// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "net_wm_icon.h"

namespace krivona {

// Packs pictures back to back into one flat list of 32-bit words, so each size tells where the
// next picture starts; no pictures give an empty value.
std::vector<std::uint32_t> NetWmIconValue(const QList<QImage>& pictures) {
  std::vector<std::uint32_t> value;
  for (const QImage& picture : pictures) {
    // The row cast below relies on this format's one 32-bit word per pixel.
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    value.push_back(static_cast<std::uint32_t>(image.width()));
    value.push_back(static_cast<std::uint32_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
      value.insert(value.end(), row, row + image.width());
    }
  }
  return value;
}

}  // namespace krivona
