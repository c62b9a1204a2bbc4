// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QImage>
#include <QRgb>

#include "coord.h"

namespace krivona::testing {

// Straightforward rasterisers written from the pixel rules alone, one pixel at a time and
// without clipping arithmetic, to check the canvas against.

// The line from `from` to `to` with a pen of `width` (end pixel left out for widths up to 1).
void ReferenceLine(QImage& image, Point from, Point to, int width, QRgb color);

// The ellipse in the box, filled with `brush` and outlined with `pen`: the fill takes the pixel
// centres inside the inscribed ellipse (boundary included), the outline those in the half-open
// ring from half the pen width inside the box's ellipse to half the width outside it. The box's
// coordinates must be small (within +-2^20) so that the exact products fit.
void ReferenceEllipse(QImage& image, Coord x1, Coord y1, Coord x2, Coord y2, int width, QRgb pen,
                      QRgb brush);

}  // namespace krivona::testing
