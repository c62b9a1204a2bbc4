// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// On a 7680 x 4320 screen, where one rebuild takes a large part of a second, held keys, slider
// drags and resizes cost one rebuild for each pass of the loop, not one for each event.
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include "offscreen_main.h"
#include "storm_support.h"
#include "window/coalesced_call.h"
#include "window/form1.h"

using namespace krivona;
using krivona::testing::RunAsOnePass;

namespace {

// A shown window whose start-up work is over. The empty pass at the end of the constructor drains
// what showing the window left queued, so that those rebuilds are not counted against the burst a
// test sends next.
struct Window {
  TForm1 form;
  Window() {
    form.show();
    (void)QTest::qWaitForWindowActive(&form);
    RunAsOnePass([] {});
  }
  QSlider* Scale() { return form.findChild<QSlider*>(QStringLiteral("TrackBar1")); }
  // A running total that includes the rebuilds of the start, so tests compare the difference from
  // a value read before the burst.
  int Rebuilds() const { return form.findChild<CoalescedCall*>(QStringLiteral("Rebuild"))->Runs(); }
};

// Counts the resize events the window gets.
class ResizeCounter : public QObject {
 public:
  ResizeCounter(QWidget& window, int& count) : count_(count) { window.installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) ++count_;
    // Returning false lets the window still handle the resize.
    return false;
  }

 private:
  // Refers to the caller's variable, which must outlive this object.
  int& count_;
};

// Where to press to grab the handle, in the slider's coordinates. initFrom fills in only what all
// widgets share, so the range and position are set by hand; without them the style would place the
// handle for a default range.
QPoint HandleCentre(QSlider* slider) {
  QStyleOptionSlider option;
  option.initFrom(slider);
  option.orientation = slider->orientation();
  option.minimum = slider->minimum();
  option.maximum = slider->maximum();
  option.sliderPosition = slider->sliderPosition();
  option.sliderValue = slider->value();
  return slider->style()
      ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider)
      .center();
}

}  // namespace

class BurstsTest : public QObject {
  Q_OBJECT

 private slots:
  void heldKeyIsOneRebuild() {
    Window window;
    const int before = window.Rebuilds();
    RunAsOnePass([&] {
      for (int i = 0; i < 125; ++i)
        QTest::simulateEvent(window.Scale(), true, Qt::Key_PageUp, {}, QString(), i > 0);
      QTest::simulateEvent(window.Scale(), false, Qt::Key_PageUp, {}, QString(), false);
    });
    QCOMPARE(window.Scale()->value(), 300);
    QCOMPARE(window.Rebuilds() - before, 1);
  }

  void sliderDragIsOneRebuild() {
    Window window;
    QSlider* slider = window.Scale();
    const int before = window.Rebuilds();
    RunAsOnePass([&] {
      QPoint at = HandleCentre(slider);
      QTest::mousePress(slider, Qt::LeftButton, {}, at);
      for (int i = 0; i < 60; ++i) {
        at.rx() += 1;
        QTest::mouseMove(slider, at);
      }
    });
    QVERIFY(slider->value() > 50);
    QCOMPARE(window.Rebuilds() - before, 1);
    // Released after the count is checked, so the one rebuild belongs to the press and the moves
    // alone.
    QTest::mouseRelease(slider, Qt::LeftButton);
  }

  void resizesAreOneRebuild() {
    Window window;
    const int before = window.Rebuilds();
    const QSize start = window.form.size();
    int resizes = 0;
    ResizeCounter counter(window.form, resizes);
    RunAsOnePass([&] {
      // The last step, i = 30, takes off 300 x 150.
      for (int i = 1; i <= 30; ++i) window.form.resize(start - QSize(10 * i, 5 * i));
    });
    QTRY_COMPARE(window.form.size(), start - QSize(300, 150));
    QCOMPARE(window.Rebuilds() - before, 1);
    // All 30 resizes reached the window, so the single rebuild comes from joining the rebuilds and
    // not from resizes being dropped.
    QCOMPARE(resizes, 30);
  }
};

int main(int argc, char* argv[]) {
  return krivona::testing::RunOffscreen<BurstsTest>(argc, argv, {7680, 4320});
}

#include "tst_bursts.moc"
