// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "picture_combo_box.h"

#include <QPaintEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace krivona {

PictureComboBox::PictureComboBox(QWidget* parent) : QComboBox(parent) {}

PictureComboBox::State PictureComboBox::StateOf(const QStyleOptionComboBox& option,
                                                bool placeholder) {
  return {option.rect,
          int(option.state),
          option.direction,
          int(option.subControls),
          int(option.activeSubControls),
          option.frame,
          option.currentText,
          option.currentIcon.cacheKey(),
          option.iconSize,
          int(option.textAlignment),
          placeholder};
}

void PictureComboBox::paintEvent(QPaintEvent* event) {
  const std::optional<QColor> ground = isEditable() ? std::nullopt : PlainGround(*this);
  QPainter painter(this);
  const auto key = ground ? PictureGround::For(*this, painter, *ground) : std::nullopt;
  if (!key) {
    painter.end();
    QComboBox::paintEvent(event);
    return;
  }
  // As QComboBox paints itself: the frame and arrow, then the current item's text and icon.
  QStyleOptionComboBox option;
  initStyleOption(&option);
  QStyleOptionComboBox label = option;
  const bool placeholder = currentIndex() < 0 && !placeholderText().isEmpty();
  if (placeholder) {
    label.palette.setBrush(QPalette::ButtonText, label.palette.placeholderText());
    label.currentText = placeholderText();
  }
  picture_.Paint(painter, event->region(), *this, *key, StateOf(label, placeholder),
                 [&](QPainter& picture) {
                   picture.setPen(palette().color(QPalette::Text));
                   style()->drawComplexControl(QStyle::CC_ComboBox, &option, &picture, this);

                   style()->drawControl(QStyle::CE_ComboBoxLabel, &label, &picture, this);
                 });
}

}  // namespace krivona
