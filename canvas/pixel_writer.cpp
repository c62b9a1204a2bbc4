#include "pixel_writer.h"

#include <algorithm>

namespace krivona {

namespace {

bool IsXrgb32(QImage::Format format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
         format == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

PixelWriter::PixelWriter(QImage& image) {
  if (image.isNull()) return;
  if (!IsXrgb32(image.format())) image.convertTo(QImage::Format_RGB32);
  bits_ = image.bits();
  if (bits_ == nullptr) return;
  bytesPerLine_ = image.bytesPerLine();
  width_ = image.width();
  height_ = image.height();
}

void PixelWriter::FillSpan(Int128 y, Int128 first, Int128 last, QRgb color) {
  if (y < 0 || y >= height_) return;
  first = std::max<Int128>(first, 0);
  last = std::min<Int128>(last, width_ - 1);
  if (first > last) return;
  const int row = static_cast<int>(y), from = static_cast<int>(first), to = static_cast<int>(last);
  std::fill(Row(row) + from, Row(row) + to + 1, Opaque(color));
  if (right_ < left_) {
    left_ = from;
    right_ = to;
    top_ = bottom_ = row;
    return;
  }
  left_ = std::min(left_, from);
  right_ = std::max(right_, to);
  top_ = std::min(top_, row);
  bottom_ = std::max(bottom_, row);
}

void PixelWriter::FillRect(Int128 left, Int128 top, Int128 right, Int128 bottom, QRgb color) {
  top = std::max<Int128>(top, 0);
  bottom = std::min<Int128>(bottom, height_ - 1);
  for (Int128 y = top; y <= bottom; ++y) FillSpan(y, left, right, color);
}

}  // namespace krivona
