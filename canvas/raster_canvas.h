#pragma once

#include <QImage>

#include "canvas.h"
#include "pen_footprint.h"

namespace krivona {

// The canvas of a raster image: every primitive is rasterised here, pixel by pixel, after exact
// clipping to the image, so coordinates of any magnitude cost no more than visible ones.
class RasterCanvas final : public Canvas {
 public:
  explicit RasterCanvas(QImage& target) : target_(target) {}

  void Rectangle(Coord x1, Coord y1, Coord x2, Coord y2) override;
  void Ellipse(Coord x1, Coord y1, Coord x2, Coord y2) override;
  void Draw(Coord x, Coord y, const Bitmap* bitmap) override;

 protected:
  void StrokeLine(Point from, Point to) override;

 private:
  // The footprint of the current pen width, rebuilt only when the width changes.
  const PenFootprint& Footprint();

  QImage& target_;
  PenFootprint footprint_{1};
};

}  // namespace krivona
