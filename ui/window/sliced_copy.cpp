// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "window/sliced_copy.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace krivona {

namespace {

// Qt hands a copy to its pooled threads from 96 spans on.
constexpr int kSliceRows = 64;

bool Whole(qreal value) {
  return value == std::floor(value);
}

// The raster image a painter paints on, with the device pixel at the painter's origin and the
// device pixels to one of its units: present while its transform maps units to whole device
// pixels, at a whole scale and with no rotation, shear or projection.
struct ImageTarget {
  QImage* image = nullptr;
  QPoint origin;
  int scale = 1;
};

std::optional<ImageTarget> ImageTargetOf(const QPainter& painter) {
  QPaintEngine* engine = painter.paintEngine();
  if (!painter.isActive() || engine == nullptr || engine->type() != QPaintEngine::Raster)
    return std::nullopt;
  QPaintDevice* device = engine->paintDevice();
  if (device == nullptr || device->devType() != QInternal::Image) return std::nullopt;
  const QTransform toDevice = painter.deviceTransform();
  const qreal scale = toDevice.m11();
  if (toDevice.type() > QTransform::TxScale || toDevice.m22() != scale || scale < 1 ||
      !Whole(scale) || !Whole(toDevice.dx()) || !Whole(toDevice.dy()))
    return std::nullopt;
  return ImageTarget{static_cast<QImage*>(device),
                     QPoint(static_cast<int>(toDevice.dx()), static_cast<int>(toDevice.dy())),
                     static_cast<int>(scale)};
}

// The target, when copying the pixels of `source` into it is exactly what drawing `source`
// unscaled would do: the same format without alpha, at the scale of `source`, with the painter
// in its initial state otherwise.
std::optional<ImageTarget> DirectTargetFor(const QPainter& painter, const QImage& source) {
  const auto target = ImageTargetOf(painter);
  if (!target || target->scale != source.devicePixelRatio()) return std::nullopt;
  // Qt makes any copy of an image that is being painted a deep one, so writing into it changes
  // no other image.
  if (target->image->format() != source.format() || target->image->hasAlphaChannel())
    return std::nullopt;
  if (painter.hasClipping() || painter.opacity() != 1 ||
      painter.compositionMode() != QPainter::CompositionMode_SourceOver)
    return std::nullopt;
  // Qt clips the paint to its region in whole device pixels only at a whole scale factor.
  if (!painter.device() || !Whole(painter.device()->devicePixelRatioF())) return std::nullopt;
  return target;
}

// Copies the pixels `part` of `source` (clipped to it) with their top-left corner at painter
// coordinates `at`, row by row, clipped to the target.
void CopyRows(const ImageTarget& target, QPoint at, const QImage& source, const QRect& part) {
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

bool CopiesRows(const QPainter& painter, const QImage& image) {
  return DirectTargetFor(painter, image).has_value();
}

}  // namespace krivona
