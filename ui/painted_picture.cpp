// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "painted_picture.h"

#include <QApplication>
#include <QPaintEngine>
#include <QWidget>
#include <cmath>
#include <cstring>

namespace krivona {

namespace {

bool Whole(qreal value) {
  return value == std::floor(value);
}

}  // namespace

std::optional<PictureGround> PictureGround::For(const QWidget& widget, const QPainter& target,
                                                QColor ground) {
  const QTransform toDevice = target.deviceTransform();
  const qreal scale = toDevice.m11();
  if (toDevice.type() > QTransform::TxScale || scale < 1 || toDevice.m22() != scale ||
      !Whole(scale) || !Whole(toDevice.dx()) || !Whole(toDevice.dy()))
    return std::nullopt;
  // Styles draw for the scale factor of the device the widget stands for; the picture has it too.
  if (!target.device() || target.device()->devicePixelRatioF() != scale) return std::nullopt;
  if (!widget.styleSheet().isEmpty() || !qApp->styleSheet().isEmpty()) return std::nullopt;
  const QPaintDevice* device = target.paintEngine() ? target.paintEngine()->paintDevice() : nullptr;
  if (!device || device->devType() != QInternal::Image) return std::nullopt;
  PictureGround key;
  key.deviceSize_ = widget.size() * scale;
  key.dpr_ = scale;
  key.format_ = static_cast<const QImage*>(device)->format();
  key.style_ = widget.style();
  key.palette_ = widget.palette();
  key.group_ = widget.palette().currentColorGroup();
  key.font_ = widget.font();
  key.ground_ = ground;
  return key;
}

std::optional<QColor> PlainGround(const QWidget& widget) {
  const QWidget* parent = widget.parentWidget();
  if (!parent || !parent->autoFillBackground()) return std::nullopt;
  const QBrush& brush = parent->palette().brush(parent->backgroundRole());
  if (brush.style() != Qt::SolidPattern || !brush.isOpaque()) return std::nullopt;
  const QRect place = widget.geometry();
  if (!parent->contentsRect().contains(place)) return std::nullopt;
  for (const QObject* child : parent->children()) {
    if (child == &widget) break;
    const auto* sibling = qobject_cast<const QWidget*>(child);
    if (sibling && !sibling->isHidden() && !sibling->isWindow() &&
        sibling->geometry().intersects(place))
      return std::nullopt;
  }
  return brush.color();
}

bool GroundPixels::Holds(const QImage& image, const QRect& part) const {
  if (pixels_.size() != part.size() || pixels_.format() != image.format() ||
      !image.rect().contains(part))
    return false;
  const auto offset = static_cast<std::size_t>(part.left()) * image.depth() / 8;
  const auto bytes = static_cast<std::size_t>(part.width()) * image.depth() / 8;
  for (int row = 0; row < part.height(); ++row) {
    if (std::memcmp(pixels_.constScanLine(row), image.constScanLine(part.top() + row) + offset,
                    bytes) != 0)
      return false;
  }
  return true;
}

void GroundPixels::Take(const QImage& image, const QRect& part) {
  const QRect inside = part & image.rect();
  if (pixels_.size() != inside.size() || pixels_.format() != image.format())
    pixels_ = QImage(inside.size(), image.format());
  const auto offset = static_cast<std::size_t>(inside.left()) * image.depth() / 8;
  const auto bytes = static_cast<std::size_t>(inside.width()) * image.depth() / 8;
  for (int row = 0; row < inside.height(); ++row)
    std::memcpy(pixels_.scanLine(row), image.constScanLine(inside.top() + row) + offset, bytes);
}

void GroundPixels::CopyTo(QImage& target) const {
  if (target.size() != pixels_.size() || target.format() != pixels_.format()) return;
  const auto bytes = static_cast<std::size_t>(pixels_.width()) * pixels_.depth() / 8;
  for (int row = 0; row < pixels_.height(); ++row)
    std::memcpy(target.scanLine(row), pixels_.constScanLine(row), bytes);
}

void BeginLikeWidget(QPainter& painter, QImage& picture, const QWidget& widget) {
  painter.begin(&picture);
  const QPalette& palette = widget.palette();
  painter.setPen(QPen(palette.brush(widget.foregroundRole()), 1));
  painter.setBackground(palette.brush(widget.backgroundRole()));
  painter.setFont(QFont(widget.font(), &widget));
}

}  // namespace krivona
