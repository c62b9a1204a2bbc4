// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "sliced_copy.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <algorithm>
#include <cmath>

namespace krivona {

namespace {

// Qt hands a copy to its pooled threads from 96 spans on.
constexpr int kSliceRows = 64;

}  // namespace

void CopyInSlices(QPainter& painter, const QPointF& at, const QImage& image, const QRect& part) {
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

void CopyInSlices(QPainter& painter, const QImage& picture, const QRegion& region) {
  const auto dpr = static_cast<int>(std::lround(picture.devicePixelRatio()));
  for (const QRect& logical : region) {
    const QRect part(logical.topLeft() * dpr, logical.size() * dpr);
    CopyInSlices(painter, logical.topLeft(), picture, part);
  }
}

}  // namespace krivona
