#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QTest>
#include <memory>

#include "bitmap.h"
#include "colors.h"
#include "form1.h"
#include "image_diff.h"
#include "image_view.h"
#include "speed_button.h"
#include "timer.h"

namespace krivona::testing {

// The screen every window test runs on. The window takes the screen's width by its height less
// 30 as its outer size, W and H of every drawing, which makes the worked examples of
// W = 1024, H = 768 apply; the image is the client area, 4 pixels smaller each way.
inline constexpr int kScreenWidth = 1024;
inline constexpr int kScreenHeight = 798;
inline constexpr int kW = kScreenWidth;
inline constexpr int kH = kScreenHeight - 30;
inline constexpr int kImageWidth = kW - 4;

// The window as the user gets it: constructed, shown and active, with its components at hand.
struct ShownForm {
  std::unique_ptr<TForm1> form = std::make_unique<TForm1>();

  ShownForm() {
    form->show();
    // The offscreen platform activates a shown window; wait for it so activation has run.
    (void)QTest::qWaitForWindowActive(form.get());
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

  // Picks a function from the list the way the keyboard does, one item at a time.
  void PickKind(int index) const {
    QComboBox* list = ComboBox1();
    while (list->currentIndex() < index) QTest::keyClick(list, Qt::Key_Down);
    while (list->currentIndex() > index) QTest::keyClick(list, Qt::Key_Up);
  }
};

}  // namespace krivona::testing
