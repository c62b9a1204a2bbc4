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
  // On a ground of one colour the picture is painted over that colour; on any other ground (a
  // control below overlaps the list) over the pixels Qt painted under the list.
  QPainter painter(this);
  const auto key = isEditable()
                       ? std::nullopt
                       : PictureGround::For(*this, painter, PlainGround(*this).value_or(QColor()));
  if (key) {
    // As QComboBox paints itself: the frame and arrow, then the current item's text and icon.
    QStyleOptionComboBox option;
    initStyleOption(&option);
    QStyleOptionComboBox label = option;
    const bool placeholder = currentIndex() < 0 && !placeholderText().isEmpty();
    if (placeholder) {
      label.palette.setBrush(QPalette::ButtonText, label.palette.placeholderText());
      label.currentText = placeholderText();
    }
    const State state = StateOf(label, placeholder);
    const auto render = [&](QPainter& picture) {
      picture.setPen(palette().color(QPalette::Text));
      style()->drawComplexControl(QStyle::CC_ComboBox, &option, &picture, this);
      style()->drawControl(QStyle::CE_ComboBoxLabel, &label, &picture, this);
    };
    if (picture_.PaintOnGround(painter, event->region(), *this, *key, state, render)) return;
  }
  painter.end();
  QComboBox::paintEvent(event);
}

}  // namespace krivona
