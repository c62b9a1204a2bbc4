#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

#include "wide_math.h"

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
  // The box of every pixel the two fills above wrote (Row() writes are not counted).
  QRect Filled() const { return QRect(QPoint(left_, top_), QPoint(right_, bottom_)); }
  // Columns left..right of rows top..bottom, all inclusive.
  void FillRect(Int128 left, Int128 top, Int128 right, Int128 bottom, QRgb color);

  // The stored form of a colour: 32-bit formats without alpha still keep the alpha byte opaque.
  static QRgb Opaque(QRgb color) { return color | 0xFF000000u; }

 private:
  uchar* bits_ = nullptr;
  qsizetype bytesPerLine_ = 0;
  int width_ = 0;
  int height_ = 0;
  int left_ = 0, top_ = 0, right_ = -1, bottom_ = -1;
};

}  // namespace krivona
