// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "window/sliced_copy.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <algorithm>

namespace krivona {

namespace {

// Qt hands a copy to its pooled threads from 96 spans on.
constexpr int kSliceRows = 64;

void DrawInSlices(QPainter& painter, const QPointF& at, const QImage& image, const QRect& part) {
  const QRect copied = part & image.rect();
  if (copied.isEmpty()) return;
  const qreal dpr = image.devicePixelRatio();
  for (int top = copied.top(); top <= copied.bottom(); top += kSliceRows) {
    const QRect slice(QPoint(copied.left(), top),
                      QPoint(copied.right(), std::min(copied.bottom(), top + kSliceRows - 1)));
    const QPointF offset = QPointF(slice.topLeft() - part.topLeft()) / dpr;
    painter.drawImage(at + offset, image, slice);
  }
}

}  // namespace

void CopyInSlices(QPainter& painter, const QPoint& at, const QImage& image, const QRect& part) {
  // Inside a paint region of several rectangles Qt copies an image through a buffer, run by run;
  // clipped to one rectangle it copies the rows directly, in about two thirds of the time.
  const qreal dpr = image.devicePixelRatio();
  painter.setClipRect(QRectF(at, QSizeF(part.size()) / dpr));
  DrawInSlices(painter, at, image, part);
  painter.setClipping(false);
}

}  // namespace krivona
