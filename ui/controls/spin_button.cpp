// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "controls/spin_button.h"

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
}

void SpinButton::resizeEvent(QResizeEvent*) {
  const int upperHeight = height() / 2;
  up_->setGeometry(0, 0, width(), upperHeight);
  down_->setGeometry(0, upperHeight, width(), height() - upperHeight);
}

}  // namespace krivona
