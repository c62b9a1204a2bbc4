// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "window_driver.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QSlider>
#include <QTest>
#include <stdexcept>

#include "controls/image_view.h"
#include "controls/timer.h"
#include "motion.h"
#include "window/form1.h"

namespace krivona::bench {

WindowDriver::WindowDriver() : form_(std::make_unique<TForm1>()) {
  form_->show();
  // Activation sets the first speed; the offscreen platform activates a shown window.
  if (!QTest::qWaitForWindowActive(form_.get()))
    throw std::runtime_error("the window did not become active");
  image_ = Child<ImageView>("Image1");
  timer_ = Child<Timer>("Timer1");
  scale_ = Child<QSlider>("TrackBar1");
  kinds_ = Child<QComboBox>("ComboBox1");
  image_->installEventFilter(this);
  // An update of the window alone repaints nothing that its opaque drawing covers. Each of its
  // own children is updated instead: Qt paints each of them with all of its children, so every
  // widget is painted once, over all of it. (Updating every widget as well makes Qt paint a
  // panel once for itself and again under each control that leaves its ground to it.)
  for (QWidget* widget : form_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    widgets_.push_back(widget);
  row_ = image_->height() / 2;
  // Whatever showing the window left to paint is painted before the first measured event.
  QCoreApplication::processEvents();
  Flush();
}

WindowDriver::~WindowDriver() {
  image_->removeEventFilter(this);
}

template <typename T>
T* WindowDriver::Child(const char* name) const {
  auto* child = form_->findChild<T*>(QString::fromLatin1(name));
  if (!child) throw std::runtime_error(std::string("the window has no ") + name);
  return child;
}

bool WindowDriver::eventFilter(QObject* watched, QEvent* event) {
  if (watched == image_ && event->type() == QEvent::Paint) ++paints_;
  return false;
}

int WindowDriver::OuterWidth() const {
  return form_->frameGeometry().width();
}

const QImage& WindowDriver::Surface() const {
  return image_->Picture()->Image();
}

QSize WindowDriver::SurfaceSize() const {
  return Surface().size();
}

int WindowDriver::ColumnFor(long long n, int stride) const {
  const int margin = 100;
  const int span = SurfaceSize().width() - 2 * margin;
  return margin + static_cast<int>((n * stride) % span);
}

// The widgets post their update requests to the window, and their labels and buttons post
// layout requests and the like; sending every posted event runs the paints into the backing
// store and flushes it, which is what a pass of the event loop does after an event. Timers do
// not run, so a running motion ticks only when Tick says so.
void WindowDriver::Flush() {
  QCoreApplication::sendPostedEvents();
}

void WindowDriver::SendMove(int X, Qt::MouseButtons held) {
  const QPointF local(X, row_);
  QMouseEvent move(QEvent::MouseMove, local, image_->mapToGlobal(local), Qt::NoButton, held,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(image_, &move);
}

void WindowDriver::Hover(int X) {
  SendMove(X, Qt::NoButton);
  Flush();
}

void WindowDriver::BeginDrag(int X) {
  QTest::mousePress(image_, Qt::LeftButton, {}, QPoint(X, row_));
  Flush();
}

void WindowDriver::Drag(int X) {
  SendMove(X, Qt::LeftButton);
  Flush();
}

void WindowDriver::EndDrag(int X) {
  QTest::mouseRelease(image_, Qt::LeftButton, {}, QPoint(X, row_));
  Flush();
}

void WindowDriver::Click(Qt::MouseButton button, int X) {
  QTest::mousePress(image_, button, {}, QPoint(X, row_));
  QTest::mouseRelease(image_, button, {}, QPoint(X, row_));
}

void WindowDriver::Press(int X) {
  Click(Qt::LeftButton, X);
  Flush();
}

void WindowDriver::StartFastMotion() {
  for (int step = kSlowestSpeed; step < kFastestSpeed; ++step) form_->SpinButton1UpClick();
  // A tangent at the left edge puts its abscissa into the readout, and the right button starts
  // the motion from there.
  Click(Qt::LeftButton, 0);
  Click(Qt::RightButton, 0);
  Flush();
}

bool WindowDriver::MotionRunning() const {
  return timer_->Enabled();
}

void WindowDriver::Tick() {
  form_->Timer1Timer();
  Flush();
}

void WindowDriver::StopMotion() {
  form_->SpeedButton2Click();
  Flush();
}

void WindowDriver::StepScale() {
  scale_->setValue(scale_->value() + (scaleUp_ ? 1 : -1));
  scaleUp_ = !scaleUp_;
  Flush();
}

void WindowDriver::PickKind(int index) {
  kinds_->setCurrentIndex(index);
  form_->ComboBox1Change();
  Flush();
}

void WindowDriver::RepaintWindow() {
  for (QWidget* widget : widgets_) widget->update();
  Flush();
}

}  // namespace krivona::bench
