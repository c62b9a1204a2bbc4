// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "picture_check_box.h"

#include <QPaintEvent>
#include <QStyle>
#include <QStyleOptionButton>

namespace krivona {

// Draws the check box into a stored picture when one plain colour lies under it and the target
// allows a pixel copy, and otherwise leaves the paint to QCheckBox.
PictureCheckBox::PictureCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {}

void PictureCheckBox::paintEvent(QPaintEvent* event) {
  const std::optional<QColor> ground = PlainGround(*this);
  QPainter painter(this);
  const auto key = ground ? PictureGround::For(*this, painter, *ground) : std::nullopt;
  if (!key) {
    // QCheckBox opens its own painter on the widget, and Qt allows one active painter on a device
    // at a time.
    painter.end();
    QCheckBox::paintEvent(event);
    return;
  }
  // As QCheckBox paints itself.
  QStyleOptionButton option;
  initStyleOption(&option);
  const State state{option.rect, int(option.state),      option.direction, int(option.features),
                    option.text, option.icon.cacheKey(), option.iconSize};
  picture_.Paint(painter, event->region(), *this, *key, state, [&](QPainter& picture) {
    style()->drawControl(QStyle::CE_CheckBox, &option, &picture, this);
  });
}

}  // namespace krivona
