// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "controls/spin_button.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "controls/glyphs.h"
#include "controls/speed_button.h"

namespace krivona {

namespace {

constexpr int kRepeatDelayMs = 400;
constexpr int kRepeatIntervalMs = 100;

SpeedButton* MakeArrow(const QImage& glyph, QWidget* parent) {
  auto* arrow = new SpeedButton(glyph, parent);
  arrow->setCheckable(false);
  arrow->setAutoRepeat(true);
  arrow->setAutoRepeatDelay(kRepeatDelayMs);
  arrow->setAutoRepeatInterval(kRepeatIntervalMs);
  // The spin button takes the focus for both; a click leaves it where it was.
  arrow->setFocusPolicy(Qt::NoFocus);
  return arrow;
}

}  // namespace

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent),
      up_(MakeArrow(UpArrowGlyph(), this)),
      down_(MakeArrow(DownArrowGlyph(), this)) {
  // QAbstractButton emits clicked on a release over the button and on every auto-repeat.
  connect(up_, &QAbstractButton::clicked, this, &SpinButton::UpClick);
  connect(down_, &QAbstractButton::clicked, this, &SpinButton::DownClick);
  setFocusPolicy(Qt::TabFocus);
  // The ring is painted over the arrows, after them.
  up_->installEventFilter(this);
  down_->installEventFilter(this);
}

void SpinButton::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      up_->click();
      return;
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Minus:
      down_->click();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

void SpinButton::focusInEvent(QFocusEvent* /*event*/) {
  up_->update();
  down_->update();
}

void SpinButton::focusOutEvent(QFocusEvent* /*event*/) {
  up_->update();
  down_->update();
}

// Each arrow draws its part of one ring around the whole spin button, inside its bevel.
bool SpinButton::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && hasFocus() && (watched == up_ || watched == down_)) {
    auto* arrow = static_cast<QWidget*>(watched);
    arrow->removeEventFilter(this);
    QCoreApplication::sendEvent(arrow, event);
    arrow->installEventFilter(this);
    QPainter painter(arrow);
    QStyleOptionFocusRect ring;
    ring.initFrom(this);
    ring.rect = rect().adjusted(2, 2, -2, -2).translated(-arrow->pos());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &ring, &painter, this);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void SpinButton::resizeEvent(QResizeEvent*) {
  const int upperHeight = height() / 2;
  up_->setGeometry(0, 0, width(), upperHeight);
  down_->setGeometry(0, upperHeight, width(), height() - upperHeight);
}

}  // namespace krivona
