// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "picture_label.h"

#include <QPaintEvent>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>

namespace krivona {

PictureLabel::PictureLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

bool PictureLabel::PlainTextOnly() const {
  const bool plain = textFormat() == Qt::PlainText ||
                     (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
  const Qt::TextInteractionFlags selectable =
      Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable;
  return plain && !(textInteractionFlags() & selectable) && frameShape() == QFrame::NoFrame &&
         margin() == 0 && indent() <= 0 && pixmap().isNull() && picture().isNull() &&
         movie() == nullptr && buddy() == nullptr;
}

PictureLabel::State PictureLabel::CurrentState() const {
  const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
  int flags = int(QStyle::visualAlignment(direction, alignment()));
  if (wordWrap()) flags |= Qt::TextWordWrap;
  flags |= direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft;
  return {text(),           contentsRect(),   flags, frameStyle(), isEnabled(),
          foregroundRole(), layoutDirection()};
}

void PictureLabel::paintEvent(QPaintEvent* event) {
  const std::optional<QColor> ground = PlainGround(*this);
  QPainter painter(this);
  const auto key =
      ground && PlainTextOnly() ? PictureGround::For(*this, painter, *ground) : std::nullopt;
  if (!key) {
    painter.end();
    QLabel::paintEvent(event);
    return;
  }
  const State state = CurrentState();
  picture_.Paint(painter, event->region(), *this, *key, state, [this, &state](QPainter& picture) {
    QStyleOption option;
    option.initFrom(this);
    style()->drawItemText(&picture, std::get<QRect>(state), std::get<2>(state), option.palette,
                          isEnabled(), text(), foregroundRole());
  });
}

}  // namespace krivona
