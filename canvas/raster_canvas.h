// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QImage>
#include <QRect>
#include <array>
#include <cstddef>

#include "canvas.h"
#include "pen_footprint.h"

namespace krivona {

class DamageSink;

// The canvas of a raster image: every primitive is rasterised here, pixel by pixel, after exact
// clipping to the image, so coordinates of any magnitude cost no more than visible ones. Each
// primitive tells the damage sink, if there is one, which rectangles of the image it changed:
// shapes and copies as their clipped boxes, a line as a chain of small boxes along it.
class RasterCanvas final : public Canvas {
 public:
  explicit RasterCanvas(QImage& target) : target_(target) {}

  void SetDamageSink(DamageSink* sink) { sink_ = sink; }

  void Rectangle(Coord x1, Coord y1, Coord x2, Coord y2) override;
  void Ellipse(Coord x1, Coord y1, Coord x2, Coord y2) override;
  void Draw(Coord x, Coord y, const Bitmap* bitmap) override;

  // The part `part` of the bitmap placed at (0, 0), copied as it is (clipped to both images).
  void CopyPart(const Bitmap& bitmap, const QRect& part);
  // The same, but only the pixels that differ are written, and the box of them reported.
  void CopyChangedPart(const Bitmap& bitmap, const QRect& part);

 protected:
  void StrokeLine(Point from, Point to) override;

 private:
  // The footprint of the current pen width; the last few widths are kept, so switching between
  // the widths of a drawing costs nothing.
  const PenFootprint& Footprint();
  void Record(const QRect& pixels);
  // The source image in the target's format, and the part clipped to both images.
  QImage Source(const Bitmap& bitmap, QRect& part) const;

  QImage& target_;
  DamageSink* sink_ = nullptr;
  std::array<PenFootprint, 4> footprints_{PenFootprint(1), PenFootprint(1), PenFootprint(1),
                                          PenFootprint(1)};
  std::size_t nextFootprint_ = 0;
};

}  // namespace krivona
