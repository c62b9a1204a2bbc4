// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QImage>
#include <utility>

#include "raster_canvas.h"

namespace krivona {

// A raster picture of a fixed size with its own canvas. Not copyable: a layer is a new bitmap
// every time it is saved.
class Bitmap {
 public:
  // A white picture.
  Bitmap(int width, int height);
  // A picture that takes over the pixels of `pixels` as they are.
  explicit Bitmap(QImage pixels);
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  QSize Size() const { return image_.size(); }
  const QImage& Image() const { return image_; }
  QRgb Pixel(int x, int y) const { return image_.pixel(x, y); }
  RasterCanvas& GetCanvas() { return canvas_; }

  // Gives the pixels away to a new owner; this bitmap is left empty.
  QImage TakePixels() { return std::move(image_); }

 private:
  QImage image_;
  RasterCanvas canvas_{image_};
};

}  // namespace krivona
