// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "picture_label.h"

#include <QPaintEvent>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>

namespace krivona {

// Paints plain labels from a stored picture and remembers their size hints for each text.
// PlainTextOnly decides for both paths whether the shortcut applies; when it does not, QLabel does
// the work. A paint takes CurrentState as part of the picture's key, while CurrentHints checks
// CurrentSizeKey before it uses a remembered size.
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
  // The direction comes from the text, not from the widget's layout: a left-aligned label showing
  // right-to-left text gets AlignRight here, unless AlignAbsolute is set.
  int flags = int(QStyle::visualAlignment(direction, alignment()));
  if (wordWrap()) flags |= Qt::TextWordWrap;
  flags |= direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft;
  return {text(),           contentsRect(),   flags, frameStyle(), isEnabled(),
          foregroundRole(), layoutDirection()};
}

PictureLabel::SizeKey PictureLabel::CurrentSizeKey() const {
  return {font(),           style(),    logicalDpiX(),     logicalDpiY(),
          int(alignment()), wordWrap(), contentsMargins(), int(textFormat())};
}

const PictureLabel::Hints& PictureLabel::CurrentHints() const {
  // A readout visits a few thousand values at most; past that the hints start over.
  constexpr qsizetype kMostTexts = 4096;
  SizeKey key = CurrentSizeKey();
  // The limit is tested before the lookup, so a full table is emptied even when it holds the
  // current text. The returned reference holds only until a later call clears or grows the table;
  // the callers copy one member at once.
  if (!sizeKey_ || *sizeKey_ != key || hints_.size() >= kMostTexts) {
    hints_.clear();
    sizeKey_ = std::move(key);
  }
  const auto known = hints_.constFind(text());
  if (known != hints_.cend()) return *known;
  // Both hints are measured together, so whichever is asked for first fills in the other.
  return *hints_.insert(text(), {QLabel::sizeHint(), QLabel::minimumSizeHint()});
}

QSize PictureLabel::sizeHint() const {
  return PlainTextOnly() ? CurrentHints().size : QLabel::sizeHint();
}

QSize PictureLabel::minimumSizeHint() const {
  return PlainTextOnly() ? CurrentHints().minimum : QLabel::minimumSizeHint();
}

void PictureLabel::paintEvent(QPaintEvent* event) {
  // On a ground of one colour the picture is painted over that colour; on any other ground (the
  // drawing, a control below) over the pixels Qt painted under the label.
  QPainter painter(this);
  const auto key = PlainTextOnly()
                       ? PictureGround::For(*this, painter, PlainGround(*this).value_or(QColor()))
                       : std::nullopt;
  if (key) {
    const State state = CurrentState();
    const auto render = [this, &state](QPainter& picture) {
      QStyleOption option;
      option.initFrom(this);
      style()->drawItemText(&picture, std::get<QRect>(state), std::get<2>(state), option.palette,
                            isEnabled(), text(), foregroundRole());
    };
    // False means that the copied ground is still incomplete and nothing has been drawn, so QLabel
    // can paint from the start.
    if (picture_.PaintOnGround(painter, event->region(), *this, *key, state, render)) return;
  }
  painter.end();
  QLabel::paintEvent(event);
}

}  // namespace krivona
