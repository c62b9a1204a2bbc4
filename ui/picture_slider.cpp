// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "picture_slider.h"

#include <QPaintEvent>
#include <QStyle>
#include <QStyleOptionSlider>

namespace krivona {

PictureSlider::PictureSlider(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent) {}

// As QSlider paints itself.
QStyleOptionSlider PictureSlider::Option() const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
  if (tickPosition() != NoTicks) option.subControls |= QStyle::SC_SliderTickmarks;
  return option;
}

// Hovering and pressing the handle leave the tick marks as they are.
PictureSlider::TickState PictureSlider::TicksOf(const QStyleOptionSlider& option) {
  const int state = int(option.state & ~(QStyle::State_MouseOver | QStyle::State_Sunken));
  return {option.rect,       state,           option.direction,    option.orientation,
          option.minimum,    option.maximum,  option.tickPosition, option.tickInterval,
          option.singleStep, option.pageStep, option.upsideDown};
}

// Fusion draws the tick marks in bands along the edges that the groove never reaches, in one
// colour that depends on the palette and on keyboard focus, and the handle over them.
bool PictureSlider::TicksApart(const QStyleOptionSlider& option) const {
  return (option.subControls & QStyle::SC_SliderTickmarks) &&
         style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

// Fusion draws the tick marks of its first paint in each state (while its groove's own picture is
// being made) darker than at every later paint; drawn apart they always have their steady colour.
// A slider that cannot use pictures paints as QSlider does.
void PictureSlider::PaintParts(QPainter& painter, const QStyleOptionSlider& option,
                               const QImage* ticks) const {
  QStyleOptionSlider parts = option;
  if (ticks) {
    painter.drawImage(QPoint(0, 0), *ticks);
    parts.subControls &= ~QStyle::SC_SliderTickmarks;
  }
  style()->drawComplexControl(QStyle::CC_Slider, &parts, &painter, this);
}

void PictureSlider::paintEvent(QPaintEvent* event) {
  const std::optional<QColor> ground = PlainGround(*this);
  QPainter painter(this);
  const QStyleOptionSlider option = Option();
  const auto key = ground ? PictureGround::For(*this, painter, *ground) : std::nullopt;
  if (!key) {
    painter.end();
    QSlider::paintEvent(event);
    return;
  }
  const TickState ticks = TicksOf(option);
  const State state{ticks, int(option.state), option.sliderPosition, option.sliderValue,
                    int(option.activeSubControls)};
  whole_.Paint(painter, event->region(), *this, *key, state, [&](QPainter& picture) {
    const QImage* marks = nullptr;
    if (TicksApart(option)) {
      QStyleOptionSlider only = option;
      only.subControls = QStyle::SC_SliderTickmarks;
      marks = &ticks_.Update(*this, *key, ticks, [&](QPainter& p) {
        style()->drawComplexControl(QStyle::CC_Slider, &only, &p, this);
      });
    }
    PaintParts(picture, option, marks);
  });
}

}  // namespace krivona
