// The timed motion of the point of tangency, its direction buttons and the speed control.
#include <QLabel>

#include "form1.h"
#include "image_view.h"
#include "speed_button.h"
#include "timer.h"

namespace krivona {

namespace {

constexpr std::uint8_t kSlowest = 1;
constexpr std::uint8_t kFastest = 9;

int IntervalFor(std::uint8_t speed) {
  return 55 - 5 * speed;
}
Coord StepFor(std::uint8_t speed) {
  return 1 + speed / 3;
}

}  // namespace

void TForm1::Timer1Timer() {
  const Coord step = StepFor(Speed_);
  if (SpeedButton3->Down())
    AnimX_ += step;
  else if (SpeedButton1->Down())
    AnimX_ -= step;
  RestoreBackground();
  DrawKindTangent(AnimX_);
  if (AnimX_ > Image1->DeviceWidth() || AnimX_ < 0) {
    Timer1->SetEnabled(false);
    SpeedButton2->SetDown(true);
  }
}

void TForm1::SpeedButton1Click() {
  const Coord offset = Kind() == TFunctionKind::fkLogarithm ? 100 : Image1->DeviceWidth() / 2 + 3;
  AnimX_ = ReadoutValue() + offset;
  Timer1->SetEnabled(true);
}

void TForm1::SpeedButton2Click() {
  Timer1->SetEnabled(false);
}

void TForm1::SpinButton1UpClick() {
  if (Speed_ >= kFastest) return;
  ++Speed_;
  Timer1->SetInterval(IntervalFor(Speed_));
  Label3->setText(QString::number(Speed_));
  Label3->adjustSize();
}

void TForm1::SpinButton1DownClick() {
  // Also refuses before the window's first activation, when the counter is still 0.
  if (Speed_ <= kSlowest) return;
  --Speed_;
  Timer1->SetInterval(IntervalFor(Speed_));
  Label3->setText(QString::number(Speed_));
  Label3->adjustSize();
}

}  // namespace krivona
