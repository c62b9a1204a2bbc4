// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// The timed motion of the point of tangency, its direction buttons and the speed control.
#include <QLabel>

#include "controls/image_view.h"
#include "controls/speed_button.h"
#include "controls/timer.h"
#include "motion.h"
#include "window/form1.h"

namespace krivona {

void TForm1::Timer1Timer() {
  ++runs_.ticks;
  MoveOneTick(state_);
  RestoreBackground();
  DrawKindTangent(state_.AnimX);
  if (StopAtEdge(state_, Image1->DeviceWidth())) {
    Timer1->SetEnabled(false);
    ShowDirection();
  }
}

// The clicked button is already down; the motion goes its way from the last point.
void TForm1::SpeedButton1Click(Direction direction) {
  ClickDirection(state_, direction, Image1->DeviceWidth());
  Timer1->SetEnabled(true);
}

void TForm1::SpeedButton2Click() {
  Pause(state_);
  Timer1->SetEnabled(false);
}

void TForm1::SpinButton1UpClick() {
  // Also the first step up before the window's first activation, when the counter is still 0.
  if (SpeedUp(state_)) ShowSpeed();
}

void TForm1::SpinButton1DownClick() {
  if (SpeedDown(state_)) ShowSpeed();
}

void TForm1::ShowSpeed() {
  Timer1->SetInterval(IntervalFor(state_.Speed));
  Label3->setText(QString::number(state_.Speed));
  Label3->adjustSize();
}

void TForm1::ShowDirection() {
  switch (state_.direction) {
    case Direction::kBackward:
      SpeedButton1->SetDown(true);
      break;
    case Direction::kNone:
      SpeedButton2->SetDown(true);
      break;
    case Direction::kForward:
      SpeedButton3->SetDown(true);
      break;
  }
}

}  // namespace krivona
