// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QPoint>

class QImage;
class QPainter;
class QRect;

namespace krivona {

// Puts the pixels `part` of `image` with their top-left corner at `at` (in the painter's
// coordinates, one image pixel being 1/devicePixelRatio of a unit), unscaled, and nothing
// beyond them. The image is drawn: Qt's raster engine splits a copy of more than about a hundred
// spans (rows of the clip's rectangles) across its pooled threads, and waking them costs far more
// than copying a control or a few dozen rows of the drawing, so it is drawn in slices few enough
// rows high to stay on this thread.
void CopyInSlices(QPainter& painter, const QPoint& at, const QImage& image, const QRect& part);

}  // namespace krivona
