// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "panel.h"

#include <QPaintEvent>
#include <QStyleOptionFrame>

namespace krivona {

// Paints a panel's background and frame through a stored picture keyed by the frame's settings and
// brush. A brush that is not one solid colour, or a target that PictureGround::For refuses, is
// painted directly instead.
Panel::Panel(QWidget* parent) : QFrame(parent) {
  setAutoFillBackground(true);
  // The panel paints its ground itself, from the picture or directly.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

Panel::State Panel::CurrentState() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  // The last int packs two values: the option's shape in the low byte and the frame style above
  // it, so shape 6 with style 0x36 gives 0x3606.
  return {option.rect,
          int(option.state),
          option.direction,
          option.lineWidth,
          option.midLineWidth,
          int(option.features),
          int(option.frameShape) | (frameStyle() << 8),
          frameRect(),
          palette().brush(backgroundRole())};
}

void Panel::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QBrush ground = palette().brush(backgroundRole());
  const auto key = ground.style() == Qt::SolidPattern
                       ? PictureGround::For(*this, painter, ground.color())
                       : std::nullopt;
  if (!key) {
    painter.fillRect(rect(), ground);
    drawFrame(&painter);
    return;
  }
  picture_.Paint(painter, event->region(), *this, *key, CurrentState(),
                 [this](QPainter& picture) { drawFrame(&picture); });
}

}  // namespace krivona
