// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "controls/speed_button.h"

#include <qdrawutil.h>

#include <QButtonGroup>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace krivona {

namespace {

// Bevel width on each side of the face.
constexpr int kBevel = 2;

QImage TransparentOverlay(const QImage& glyph) {
  if (glyph.isNull()) return {};
  QImage overlay = glyph.convertToFormat(QImage::Format_ARGB32);
  const QRgb transparent = overlay.pixel(0, overlay.height() - 1);
  for (int y = 0; y < overlay.height(); ++y) {
    for (int x = 0; x < overlay.width(); ++x) {
      if (overlay.pixel(x, y) == transparent) overlay.setPixel(x, y, qRgba(0, 0, 0, 0));
    }
  }
  return overlay;
}

// The overlay with every pixel that shows drawn in `colour`.
QImage Tinted(const QImage& overlay, QRgb colour) {
  QImage tinted = overlay;
  for (int y = 0; y < tinted.height(); ++y)
    for (int x = 0; x < tinted.width(); ++x)
      if (qAlpha(tinted.pixel(x, y)) != 0) tinted.setPixel(x, y, colour);
  return tinted;
}

}  // namespace

SpeedButton::SpeedButton(const QImage& glyph, QWidget* parent)
    : QAbstractButton(parent), glyph_(glyph), overlay_(TransparentOverlay(glyph)) {
  setCheckable(true);
  // A focus stop of the Tab cycle, pressed with Space; clicking it leaves the keyboard focus
  // where it was.
  setFocusPolicy(Qt::TabFocus);
}

QSize SpeedButton::sizeHint() const {
  return glyph_.size() + QSize(2 * kBevel, 2 * kBevel);
}

// The bevel, the face and the glyph on it.
void SpeedButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool sunken = isDown() || isChecked();
  const QBrush face = palette().brush(QPalette::Button);
  qDrawWinPanel(&painter, rect(), palette(), sunken, &face);
  if (!overlay_.isNull()) {
    const QPoint origin((width() - overlay_.width()) / 2, (height() - overlay_.height()) / 2);
    painter.drawImage(origin, Symbol());
  }
  // The focus ring, inside the bevel.
  if (hasFocus()) {
    QStyleOptionFocusRect ring;
    ring.initFrom(this);
    ring.rect = rect().adjusted(kBevel, kBevel, -kBevel, -kBevel);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &ring, &painter, this);
  }
}

// The active colour group's, so that the symbol looks the same whether the window is active or
// not.
const QImage& SpeedButton::Symbol() {
  const QRgb colour = palette().color(QPalette::Active, QPalette::ButtonText).rgb();
  if (symbol_.isNull() || colour != symbolColour_) {
    symbol_ = Tinted(overlay_, colour);
    symbolColour_ = colour;
  }
  return symbol_;
}

// Qt keeps only the focused button of an exclusive group in the Tab cycle, as for radio buttons;
// each of these is a push button and a stop of its own.
void SpeedButton::focusInEvent(QFocusEvent* event) {
  QAbstractButton::focusInEvent(event);
  if (group())
    for (QAbstractButton* button : group()->buttons()) button->setFocusPolicy(focusPolicy());
}

// The arrows would move the focus within the group and click the next button, as radio buttons
// do; a push button leaves them alone.
void SpeedButton::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      event->ignore();
      return;
    default:
      QAbstractButton::keyPressEvent(event);
  }
}

}  // namespace krivona
