// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>
#include <optional>

#include "wide_math.h"

namespace krivona {
class ChangedRuns;
}

namespace krivona {

// Direct scanline access to a 32-bit image for the rasterisers: every write is clipped to the
// image here, so callers may pass spans that reach arbitrarily far outside it.
class PixelWriter {
 public:
  // Detaches the image from any shared copy and converts it to a 32-bit format if needed.
  explicit PixelWriter(QImage& image);

  bool Empty() const { return width_ <= 0 || height_ <= 0; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  QRgb* Row(int y) { return reinterpret_cast<QRgb*>(bits_ + y * bytesPerLine_); }

  // Columns first..last (inclusive) of row y.
  void FillSpan(Int128 y, Int128 first, Int128 last, QRgb color);
  // The same, reporting the whole span (within the image) to `changes`.
  void FillSpan(Int128 y, Int128 first, Int128 last, QRgb color, ChangedRuns& changes);
  // The same, writing only the pixels that differ from `color`, whose runs go to `changes`.
  void FillChangedSpan(Int128 y, Int128 first, Int128 last, QRgb color, ChangedRuns& changes);

  // The stored form of a colour: 32-bit formats without alpha still keep the alpha byte opaque.
  static QRgb Opaque(QRgb color) { return color | 0xFF000000u; }

 private:
  // Columns first..last of row `row`, within the image.
  struct Span {
    int row;
    int first;
    int last;
  };
  std::optional<Span> Clip(Int128 y, Int128 first, Int128 last) const;

  uchar* bits_ = nullptr;
  qsizetype bytesPerLine_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace krivona
