// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "sliced_copy.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace krivona {

namespace {

// Qt hands a copy to its pooled threads from 96 spans on.
constexpr int kSliceRows = 64;

bool Whole(qreal value) {
  return value == std::floor(value);
}

// The image a painter paints on, with the device pixel of the painter's origin and the device
// pixels to a unit, when copying the pixels of `source` into it is exactly what drawing `source`
// unscaled would do: an image in the same format without alpha, at whole device pixels and the
// scale of `source`, with the painter in its initial state otherwise.
struct DirectTarget {
  QImage* image = nullptr;
  QPoint origin;
  int scale = 1;
};

std::optional<DirectTarget> DirectTargetFor(const QPainter& painter, const QImage& source) {
  QPaintEngine* engine = painter.paintEngine();
  if (!painter.isActive() || engine == nullptr || engine->type() != QPaintEngine::Raster)
    return std::nullopt;
  QPaintDevice* device = engine->paintDevice();
  if (device == nullptr || device->devType() != QInternal::Image) return std::nullopt;
  auto* image = static_cast<QImage*>(device);
  // Qt makes any copy of an image that is being painted a deep one, so writing into it changes
  // no other image.
  if (image->format() != source.format() || image->hasAlphaChannel()) return std::nullopt;
  if (painter.hasClipping() || painter.opacity() != 1 ||
      painter.compositionMode() != QPainter::CompositionMode_SourceOver)
    return std::nullopt;
  // Qt clips the paint to its region in whole device pixels only at a whole scale factor.
  if (!painter.device() || !Whole(painter.device()->devicePixelRatioF())) return std::nullopt;
  const QTransform toDevice = painter.deviceTransform();
  const qreal scale = toDevice.m11();
  if (toDevice.type() > QTransform::TxScale || toDevice.m22() != scale || scale < 1 ||
      !Whole(scale) || scale != source.devicePixelRatio() || !Whole(toDevice.dx()) ||
      !Whole(toDevice.dy()))
    return std::nullopt;
  return DirectTarget{image,
                      QPoint(static_cast<int>(toDevice.dx()), static_cast<int>(toDevice.dy())),
                      static_cast<int>(scale)};
}

// Copies the pixels `part` of `source` (clipped to it) with their top-left corner at painter
// coordinates `at`, row by row, clipped to the target.
void CopyRows(const DirectTarget& target, QPoint at, const QImage& source, const QRect& part) {
  const QPoint shift = target.origin + at * target.scale - part.topLeft();
  const QRect copied = part & source.rect() & target.image->rect().translated(-shift);
  if (copied.isEmpty()) return;
  const auto bytesPerPixel = static_cast<std::size_t>(source.depth() / 8);
  const auto bytes = static_cast<std::size_t>(copied.width()) * bytesPerPixel;
  const auto from = static_cast<std::size_t>(copied.left()) * bytesPerPixel;
  const auto to = static_cast<std::size_t>(copied.left() + shift.x()) * bytesPerPixel;
  for (int row = copied.top(); row <= copied.bottom(); ++row) {
    std::memcpy(target.image->scanLine(row + shift.y()) + to, source.constScanLine(row) + from,
                bytes);
  }
}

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
  if (const auto target = DirectTargetFor(painter, image)) {
    CopyRows(*target, at, image, part);
    return;
  }
  // Inside a paint region of several rectangles Qt copies an image through a buffer, run by run;
  // clipped to one rectangle it copies the rows directly, in about two thirds of the time.
  const qreal dpr = image.devicePixelRatio();
  painter.setClipRect(QRectF(at, QSizeF(part.size()) / dpr));
  DrawInSlices(painter, at, image, part);
  painter.setClipping(false);
}

void CopyInSlices(QPainter& painter, const QImage& picture, const QRegion& region) {
  const auto dpr = static_cast<int>(std::lround(picture.devicePixelRatio()));
  const auto target = DirectTargetFor(painter, picture);
  for (const QRect& logical : region) {
    const QRect part(logical.topLeft() * dpr, logical.size() * dpr);
    if (target) {
      CopyRows(*target, logical.topLeft(), picture, part);
    } else {
      DrawInSlices(painter, logical.topLeft(), picture, part);
    }
  }
}

bool CopiesRows(const QPainter& painter, const QImage& image) {
  return DirectTargetFor(painter, image).has_value();
}

}  // namespace krivona
