// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "bitmap.h"

#include <utility>

namespace krivona {

// Builds the pixels behind a bitmap; a width or height of zero or less gives a null image, which
// stays unfilled.
Bitmap::Bitmap(int width, int height)
    : image_(width > 0 && height > 0 ? QImage(width, height, QImage::Format_RGB32) : QImage()) {
  if (!image_.isNull()) image_.fill(clWhite);
}

Bitmap::Bitmap(QImage pixels) : image_(std::move(pixels)) {}

}  // namespace krivona
