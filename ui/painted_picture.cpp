// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "painted_picture.h"

#include <QApplication>
#include <QWidget>
#include <cstring>

namespace krivona {

// Gives the stored pictures of widgets what they need: a key to compare, the ground to paint over,
// and a painter set up like the widget's own. PlainGround looks for a single colour under the
// widget, and For puts it in the key. Where the key's colour is invalid, PaintedGround::Take reads
// the pixels from the target before the widget has drawn on them, and CopyTo lays them under the
// new picture. BeginLikeWidget opens the painter that draws on top.
std::optional<PictureGround> PictureGround::For(const QWidget& widget, const QPainter& target,
                                                QColor ground) {
  const auto pixels = ImageTargetOf(target);
  // Styles draw for the scale factor of the device the widget stands for; the picture has it too.
  if (!pixels || !target.device() || target.device()->devicePixelRatioF() != pixels->scale)
    return std::nullopt;
  if (!widget.styleSheet().isEmpty() || !qApp->styleSheet().isEmpty()) return std::nullopt;
  PictureGround key;
  key.deviceSize_ = widget.size() * pixels->scale;
  key.dpr_ = pixels->scale;
  key.format_ = pixels->image->format();
  key.style_ = widget.style();
  key.palette_ = widget.palette();
  // QPalette's == leaves the current colour group out, so it is compared on its own.
  key.group_ = widget.palette().currentColorGroup();
  key.font_ = widget.font();
  key.ground_ = ground;
  return key;
}

std::optional<QColor> PlainGround(const QWidget& widget) {
  // A widget that fills its own ground has Qt paint it before each paint event.
  if (widget.autoFillBackground()) {
    const QBrush& own = widget.palette().brush(widget.backgroundRole());
    if (own.style() == Qt::SolidPattern && own.isOpaque()) return own.color();
  }
  const QWidget* parent = widget.parentWidget();
  if (!parent || !parent->autoFillBackground()) return std::nullopt;
  const QBrush& brush = parent->palette().brush(parent->backgroundRole());
  if (brush.style() != Qt::SolidPattern || !brush.isOpaque()) return std::nullopt;
  const QRect place = widget.geometry();
  if (!parent->contentsRect().contains(place)) return std::nullopt;
  // Children come in stacking order, lowest first, so the search ends at the widget itself:
  // siblings after it lie above and do not alter its ground.
  for (const QObject* child : parent->children()) {
    if (child == &widget) break;
    const auto* sibling = qobject_cast<const QWidget*>(child);
    if (sibling && !sibling->isHidden() && !sibling->isWindow() &&
        sibling->geometry().intersects(place))
      return std::nullopt;
  }
  return brush.color();
}

PaintedGround::Read PaintedGround::Take(const QPainter& painter, const QRegion& region,
                                        const PictureGround& ground) {
  // PictureGround::For has found the target an image, at whole device pixels and scale.
  const auto pixels = ImageTargetOf(painter);
  if (!pixels) return Read::kIncomplete;
  const QImage& target = *pixels->image;
  const QPoint origin = pixels->origin;
  const int scale = pixels->scale;
  const QRect whole(QPoint(0, 0), ground.DeviceSize());
  if (pixels_.size() != whole.size() || pixels_.format() != target.format()) {
    // The new image's pixels are uninitialised, so the copy counts as incomplete until one paint
    // covers the widget.
    pixels_ = QImage(whole.size(), target.format());
    whole_ = false;
  }
  const auto bytesPerPixel = static_cast<std::size_t>(target.depth() / 8);
  bool changed = false;
  for (const QRect& logical : region) {
    // In the widget's device pixels, clipped to the widget and to the target, whose bounds are
    // moved by -origin to match. At scale 2 a rectangle at (5, 3) of 10 by 4 becomes one at (10,
    // 6) of 20 by 8.
    const QRect part = QRect(logical.topLeft() * scale, logical.size() * scale) & whole &
                       target.rect().translated(-origin);
    const auto offset = static_cast<std::size_t>(part.left() + origin.x()) * bytesPerPixel;
    const auto bytes = static_cast<std::size_t>(part.width()) * bytesPerPixel;
    for (int row = part.top(); row <= part.bottom(); ++row) {
      uchar* kept = pixels_.scanLine(row) + static_cast<std::size_t>(part.left()) * bytesPerPixel;
      const uchar* shown = target.constScanLine(row + origin.y()) + offset;
      if (std::memcmp(kept, shown, bytes) == 0) continue;
      std::memcpy(kept, shown, bytes);
      changed = true;
    }
  }
  // One region has to cover the widget by itself; earlier partial reads do not add up. That paint
  // reports kChanged even when no row differed, as no picture has been painted over this copy yet.
  if (!whole_) {
    QRegion device;
    for (const QRect& logical : region)
      device += QRect(logical.topLeft() * scale, logical.size() * scale);
    whole_ =
        (QRegion(whole) - device).isEmpty() && target.rect().contains(whole.translated(origin));
    if (!whole_) return Read::kIncomplete;
    return Read::kChanged;
  }
  return changed ? Read::kChanged : Read::kSame;
}

void PaintedGround::CopyTo(QImage& picture) const {
  if (picture.size() != pixels_.size() || picture.format() != pixels_.format()) return;
  const auto bytes = static_cast<std::size_t>(pixels_.width() * (pixels_.depth() / 8));
  for (int row = 0; row < pixels_.height(); ++row)
    std::memcpy(picture.scanLine(row), pixels_.constScanLine(row), bytes);
}

void BeginLikeWidget(QPainter& painter, QImage& picture, const QWidget& widget) {
  painter.begin(&picture);
  const QPalette& palette = widget.palette();
  painter.setPen(QPen(palette.brush(widget.foregroundRole()), 1));
  painter.setBackground(palette.brush(widget.backgroundRole()));
  // Built against the widget, the font takes its resolution rather than the image's, so text keeps
  // the size it has on the widget.
  painter.setFont(QFont(widget.font(), &widget));
}

}  // namespace krivona
