// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// The timed motion of the point of tangency, its direction buttons and the speed control.
#include <QLabel>

#include "form1.h"
#include "image_view.h"
#include "motion.h"
#include "speed_button.h"
#include "timer.h"

namespace krivona {

void TForm1::Timer1Timer() {
  RunPendingRebuild();
  AnimX_ = MovedColumn(AnimX_, DownDirection(), Speed_);
  RestoreBackground();
  DrawKindTangent(AnimX_);
  if (LeavesImage(AnimX_, Image1->DeviceWidth())) {
    Timer1->SetEnabled(false);
    SpeedButton2->SetDown(true);
  }
}

void TForm1::SpeedButton1Click() {
  RunPendingRebuild();
  if (const auto kind = Kind())
    AnimX_ = DirectionButtonStartColumn(*kind, ReadoutValue(), Image1->DeviceWidth());
  Timer1->SetEnabled(true);
}

void TForm1::SpeedButton2Click() {
  RunPendingRebuild();
  Timer1->SetEnabled(false);
}

void TForm1::SpinButton1UpClick() {
  RunPendingRebuild();
  // Also the first step up before the window's first activation, when the counter is still 0.
  SetSpeed(Faster(Speed_));
}

void TForm1::SpinButton1DownClick() {
  RunPendingRebuild();
  SetSpeed(Slower(Speed_));
}

void TForm1::SetSpeed(std::uint8_t speed) {
  if (speed == Speed_) return;
  Speed_ = speed;
  Timer1->SetInterval(IntervalFor(Speed_));
  Label3->setText(QString::number(Speed_));
  Label3->adjustSize();
}

Direction TForm1::DownDirection() const {
  if (SpeedButton3->Down()) return Direction::kForward;
  if (SpeedButton1->Down()) return Direction::kBackward;
  return Direction::kNone;
}

}  // namespace krivona
