// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "picture_label.h"

#include <QPaintEvent>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>

#include "image_view.h"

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
  // The label stands on a ground of one colour, or on the drawing, whose pixels under it are
  // compared with those its picture was painted over.
  const std::optional<QColor> plain = PlainGround(*this);
  const std::optional<PictureUnder> under = plain ? std::nullopt : ViewPictureUnder(*this);
  QPainter painter(this);
  auto key = (plain || under) && PlainTextOnly()
                 ? PictureGround::For(*this, painter, plain.value_or(QColor()))
                 : std::nullopt;
  if (key && under && under->image->format() != key->Format()) key.reset();
  if (!key) {
    painter.end();
    QLabel::paintEvent(event);
    return;
  }
  const State state = CurrentState();
  const auto render = [this, &state](QPainter& picture) {
    QStyleOption option;
    option.initFrom(this);
    style()->drawItemText(&picture, std::get<QRect>(state), std::get<2>(state), option.palette,
                          isEnabled(), text(), foregroundRole());
  };
  if (plain)
    picture_.Paint(painter, event->region(), *this, *key, state, render);
  else
    picture_.PaintOver(painter, event->region(), *this, *key, state, *under->image, under->part,
                       render);
}

}  // namespace krivona
