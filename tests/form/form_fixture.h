// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QTest>
#include <memory>

#include "bitmap.h"
#include "colors.h"
#include "controls/image_view.h"
#include "controls/speed_button.h"
#include "controls/timer.h"
#include "image_diff.h"
#include "window/coalesced_call.h"
#include "window/form1.h"

namespace krivona::testing {

// The screen every window test runs on. The window takes the screen's width by its height less
// 30 as its outer size, W and H of every drawing, so rows worked out by hand for W = 1024,
// H = 768 apply; the image is the client area, 4 pixels smaller each way.
inline constexpr int kScreenWidth = 1024;
inline constexpr int kScreenHeight = 798;
inline constexpr int kW = kScreenWidth;
inline constexpr int kH = kScreenHeight - 30;
inline constexpr int kImageWidth = kW - 4;

// A window shown and active, its layers copied and its rebuilds run in the given ways, whose
// timer never fires by itself: the test sends the ticks, to several such windows at the same
// moment when it compares them.
struct TickedForm {
  std::unique_ptr<TForm1> form;

  explicit TickedForm(LayerCopies copies,
                      CoalescedCall::Mode rebuilds = CoalescedCall::Mode::kCoalesced)
      : form(std::make_unique<TForm1>(nullptr, copies, rebuilds)) {
    form->show();
    (void)QTest::qWaitForWindowActive(form.get());
    Get<Timer>("Timer1")->blockSignals(true);
  }

  template <typename T>
  T* Get(const char* name) const {
    return form->findChild<T*>(QString::fromLatin1(name));
  }
  ImageView* Image1() const { return Get<ImageView>("Image1"); }
};

// The window as the user gets it: constructed, shown and active, with its components at hand.
// It keeps a copy of the picture of the last rebuild it caused, which is what both layers hold
// right after a rebuild.
struct ShownForm {
  std::unique_ptr<TForm1> form = std::make_unique<TForm1>();

  ShownForm() {
    form->show();
    // The offscreen platform activates a shown window; wait for it so activation has run.
    (void)QTest::qWaitForWindowActive(form.get());
    KeepBackground();
  }

  template <typename T>
  T* Get(const char* name) const {
    return form->findChild<T*>(QString::fromLatin1(name));
  }
  ImageView* Image1() const { return Get<ImageView>("Image1"); }
  const Bitmap& Surface() const { return *Image1()->Picture(); }
  QRgb Pixel(int x, int y) const { return Surface().Pixel(x, y); }
  QSlider* TrackBar1() const { return Get<QSlider>("TrackBar1"); }
  QSlider* TrackBar2() const { return Get<QSlider>("TrackBar2"); }
  QComboBox* ComboBox1() const { return Get<QComboBox>("ComboBox1"); }
  QLabel* Label(const char* name) const { return Get<QLabel>(name); }
  SpeedButton* Button(const char* name) const { return Get<SpeedButton>(name); }
  Timer* Timer1() const { return Get<Timer>("Timer1"); }

  QImage Picture() const { return Surface().Image().copy(); }
  // The window's outer size: W and H of every drawing.
  int W() const { return form->frameGeometry().width(); }
  int H() const { return form->frameGeometry().height(); }

  // Picks a function from the list the way the keyboard does, one item at a time; the rebuild
  // this causes renews the kept Background.
  void PickKind(int index) {
    QComboBox* list = ComboBox1();
    if (list->currentIndex() == index) return;
    while (list->currentIndex() < index) QTest::keyClick(list, Qt::Key_Down);
    while (list->currentIndex() > index) QTest::keyClick(list, Qt::Key_Up);
    KeepBackground();
  }
  // Moves the scale slider to k, with the same effect on the kept Background.
  void SetScale(int k) {
    if (TrackBar1()->value() == k) return;
    TrackBar1()->setValue(k);
    KeepBackground();
  }
  // A copy of the picture as it is now.
  std::unique_ptr<Bitmap> CopyOfPicture() const {
    auto copy = std::make_unique<Bitmap>(Surface().Width(), Surface().Height());
    copy->GetCanvas().Draw(0, 0, &Surface());
    return copy;
  }
  // The picture of the last rebuild: axes and curve, as the Background layer holds it.
  const Bitmap& Background() const { return *background_; }
  const QImage& BackgroundImage() const { return background_->Image(); }
  void KeepBackground() { background_ = CopyOfPicture(); }

 private:
  std::unique_ptr<Bitmap> background_;
};

}  // namespace krivona::testing
