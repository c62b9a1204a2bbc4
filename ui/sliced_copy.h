// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

class QImage;
class QPainter;
class QPointF;
class QRect;
class QRegion;

namespace krivona {

// Draws the pixels `part` of `image` with their top-left corner at `at` (in the painter's
// coordinates, one image pixel being 1/devicePixelRatio of a unit), unscaled. Qt's raster engine
// splits a copy of more than about a hundred spans (rows of the clip's rectangles) across its
// pooled threads, and waking them costs far more than copying a control or a few dozen rows of
// the drawing; the copy is made in slices few enough rows high to stay on this thread.
void CopyInSlices(QPainter& painter, const QPointF& at, const QImage& image, const QRect& part);

// The same for a picture placed at the painter's origin, copied only inside `region` (in the
// painter's coordinates, at a whole device pixel ratio), one rectangle at a time so that each
// slice has one span a row.
void CopyInSlices(QPainter& painter, const QImage& picture, const QRegion& region);

}  // namespace krivona
