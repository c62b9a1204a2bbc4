// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QRgb>

#include "colors.h"
#include "coord.h"

namespace krivona {

class Bitmap;

// A drawing target with a pen (colour, width), a brush (colour) and a current position that
// keep their settings between calls. Subclasses decide what a primitive does with the pixels.
class Canvas {
 public:
  virtual ~Canvas() = default;

  QRgb PenColor() const { return penColor_; }
  int PenWidth() const { return penWidth_; }
  QRgb BrushColor() const { return brushColor_; }
  Point PenPos() const { return penPos_; }

  void SetPenColor(QRgb color) { penColor_ = color; }
  void SetPenWidth(int width) { penWidth_ = width; }
  void SetBrushColor(QRgb color) { brushColor_ = color; }

  void MoveTo(Coord x, Coord y) { penPos_ = {x, y}; }
  // A line from the current position to (x, y) with the pen; the end pixel is left out for a
  // one-pixel pen. The end becomes the current position.
  void LineTo(Coord x, Coord y) {
    StrokeLine(penPos_, {x, y});
    penPos_ = {x, y};
  }

  // Shapes in the box from (x1, y1) to (x2, y2), right and bottom edge excluded: filled with
  // the brush and outlined with the pen, a wide outline centred on the box's edges.
  virtual void Rectangle(Coord x1, Coord y1, Coord x2, Coord y2) = 0;
  virtual void Ellipse(Coord x1, Coord y1, Coord x2, Coord y2) = 0;
  // A plain copy of the bitmap at its own size with its top-left corner at (x, y); an absent
  // or empty bitmap draws nothing.
  virtual void Draw(Coord x, Coord y, const Bitmap* bitmap) = 0;

 protected:
  virtual void StrokeLine(Point from, Point to) = 0;

 private:
  QRgb penColor_ = clBlack;
  int penWidth_ = 1;
  QRgb brushColor_ = clWhite;
  Point penPos_;
};

}  // namespace krivona
