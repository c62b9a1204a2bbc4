// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QImage>
#include <QRect>
#include <array>
#include <cstddef>

#include "canvas.h"
#include "fill_memory.h"
#include "pen_footprint.h"

namespace krivona {

class DamageSink;

// The canvas of a raster image: every primitive is rasterised here, pixel by pixel, after exact
// clipping to the image, so coordinates of any magnitude cost no more than visible ones. Each
// primitive tells the damage sink, if there is one, which rectangles of the image it changed:
// shapes and copies as their clipped boxes, a line as a chain of small boxes along it. A
// rectangle that repeats the last one visits only the tiles written since (see FillMemory).
class RasterCanvas final : public Canvas {
 public:
  explicit RasterCanvas(QImage& target) : target_(target) {}

  void SetDamageSink(DamageSink* sink) { memory_.SetSink(sink); }

  void Rectangle(Coord x1, Coord y1, Coord x2, Coord y2) override;
  void Ellipse(Coord x1, Coord y1, Coord x2, Coord y2) override;
  void Draw(Coord x, Coord y, const Bitmap* bitmap) override;

  // The part `part` of the bitmap placed at (0, 0), copied as it is (clipped to both images).
  void CopyPart(const Bitmap& bitmap, const QRect& part);

 protected:
  void StrokeLine(Point from, Point to) override;

 private:
  // The footprint of the current pen width; the last few widths are kept, so switching between
  // the widths of a drawing costs nothing.
  const PenFootprint& Footprint();
  void Record(const QRect& pixels);
  // The part of both images when the bitmap is placed at (0, 0).
  QRect Overlap(const Bitmap& bitmap) const;
  // A source image held before the target was written (so that a bitmap's own pixels stay as
  // they were), converted afterwards to the format the writing left the target in.
  void MatchFormat(QImage& source) const;

  QImage& target_;
  FillMemory memory_;
  std::array<PenFootprint, 4> footprints_{PenFootprint(1), PenFootprint(1), PenFootprint(1),
                                          PenFootprint(1)};
  std::size_t nextFootprint_ = 0;
};

}  // namespace krivona
