#pragma once

#include <QImage>

#include "raster_canvas.h"

namespace krivona {

// A white raster picture of a fixed size with its own canvas. Not copyable: a layer is a new
// bitmap every time it is saved.
class Bitmap {
 public:
  Bitmap(int width, int height);
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  const QImage& Image() const { return image_; }
  QRgb Pixel(int x, int y) const { return image_.pixel(x, y); }
  Canvas& GetCanvas() { return canvas_; }

 private:
  QImage image_;
  RasterCanvas canvas_{image_};
};

}  // namespace krivona
