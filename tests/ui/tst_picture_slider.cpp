// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// The slider that paints from stored pictures against Qt's own slider, set up as the scale
// slider of the window: 1 to 500, a tick mark at every value, in every state it can be put in.
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

#include "panel.h"
#include "picture_slider.h"
#include "side_by_side.h"

using namespace krivona;
using namespace krivona::testing;

namespace {

// Drives a PictureSlider on a Panel and a plain QSlider on a QFrame through the same steps and
// compares what they show. SetUp gives both sliders the same start, value 50 in a range of 1 to
// 500, and Apply turns each step's words into a setter call or an input event. A second test
// leaves the comparison out and reads the slider's render counters, to tell which stored pictures
// a change paints again.
void SetUp(QSlider& slider) {
  slider.resize(150, 45);
  slider.setRange(1, 500);
  slider.setValue(50);
  slider.setTickPosition(QSlider::TicksBelow);
  slider.setTickInterval(1);
  slider.setPageStep(2);
  slider.setFocusPolicy(Qt::StrongFocus);
}

// The middle of the handle, from the style's own geometry.
QPoint HandleCentre(const QSlider& slider) {
  // QSlider's own initStyleOption() is protected, so the option is filled by hand. initFrom()
  // takes only what each widget has, such as state, rectangle and palette; the slider's values
  // have to be copied one by one, or the style would place the handle for other values.
  QStyleOptionSlider option;
  option.initFrom(&slider);
  option.orientation = slider.orientation();
  option.minimum = slider.minimum();
  option.maximum = slider.maximum();
  option.sliderPosition = slider.sliderPosition();
  option.sliderValue = slider.value();
  option.tickPosition = slider.tickPosition();
  option.tickInterval = slider.tickInterval();
  // The inverted flag alone is enough for a horizontal slider laid out left to right, which is how
  // these tests build theirs.
  option.upsideDown = slider.invertedAppearance();
  option.subControls = QStyle::SC_All;
  return slider.style()
      ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider)
      .center();
}

void Apply(const QString& step, Stage<QSlider>& stage) {
  QSlider& slider = stage.Widget();
  const QStringList words = step.split(QLatin1Char(' '));
  // A missing or non-numeric word gives 0, so steps like "key" or "hover handle" pass here without
  // harm; "range 25 150" gives 25 and 150.
  const int first = words.value(1).toInt(), second = words.value(2).toInt();
  if (words[0] == QLatin1String("value")) {
    slider.setValue(first);
  } else if (words[0] == QLatin1String("range")) {
    slider.setRange(first, second);
  } else if (words[0] == QLatin1String("ticks")) {
    // The number is Qt's enum value: 0 for no ticks, 1 above, 2 below, 3 on both sides.
    slider.setTickPosition(QSlider::TickPosition(first));
  } else if (words[0] == QLatin1String("interval")) {
    slider.setTickInterval(first);
  } else if (words[0] == QLatin1String("inverted")) {
    slider.setInvertedAppearance(true);
  } else if (step == QLatin1String("own ground")) {
    // The period slider fills its own ground, over the drawing.
    QPalette palette = slider.palette();
    palette.setColor(QPalette::Window, QColor(0xe8, 0xf0, 0xd0));
    slider.setPalette(palette);
    // Without this the slider would not fill its background with the new Window colour.
    slider.setAutoFillBackground(true);
  } else if (words[0] == QLatin1String("key")) {
    // The event goes straight to the slider, so a row may use this step without "focus" before it.
    QTest::keyClick(&slider, Qt::Key_Right);
  } else if (step == QLatin1String("hover handle")) {
    QTest::mouseMove(&slider, HandleCentre(slider));
  } else if (step == QLatin1String("press handle")) {
    QTest::mousePress(&slider, Qt::LeftButton, {}, HandleCentre(slider));
  } else if (step == QLatin1String("release handle")) {
    // The centre is worked out anew from the slider's present state, not kept from the press.
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, HandleCentre(slider));
  } else {
    // Steps shared with other widgets end here, among them "hover 140 20", which is not the whole
    // step "hover handle". An unknown step fails with its own text.
    QVERIFY2(ApplyCommonStep(step, stage), qPrintable(step));
  }
}

}  // namespace

class PictureSliderTest : public QObject {
  Q_OBJECT

 private slots:
  void showsWhatQtDraws_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("at rest") << QStringList{};
    // Both ends of the range, then the middle, then one key press from 251.
    QTest::newRow("new values") << QStringList{"value 1", "value 500", "value 251", "key"};
    QTest::newRow("new range") << QStringList{"range 25 150", "value 100", "range 1 500"};
    QTest::newRow("tick marks") << QStringList{"ticks 3", "ticks 1", "interval 25", "ticks 0"};
    QTest::newRow("inverted") << QStringList{"inverted", "value 400"};
    // The value changes while the pointer is on the handle; the later hover at 140, 20 is on the
    // slider but far from the handle, which is near the left end at 60.
    QTest::newRow("hover and leave")
        << QStringList{"hover handle", "value 60", "leave", "hover 140 20", "leave"};
    QTest::newRow("press and release the handle")
        << QStringList{"press handle", "release handle", "leave"};
    QTest::newRow("keyboard focus") << QStringList{"focus", "key", "unfocus"};
    QTest::newRow("disabled and enabled") << QStringList{"disable", "value 70", "enable"};
    QTest::newRow("other palette") << QStringList{"palette", "value 300", "focus"};
    QTest::newRow("its own ground") << QStringList{"own ground", "value 90", "focus"};
    // The last step returns to the size SetUp gave, so a picture painted for 120 by 30 must not be
    // shown at 150 by 45.
    QTest::newRow("other size") << QStringList{"resize 120 30", "value 450", "resize 150 45"};
  }

  // After each step the screen and the grabs show exactly what Qt's own slider shows.
  void showsWhatQtDraws() {
    QFETCH(QStringList, steps);
    Stage<QSlider> pictured(new Panel(nullptr),
                            [](QWidget* panel) { return new PictureSlider(Qt::Horizontal, panel); },
                            {0, 0});
    Stage<QSlider> plain(
        new QFrame, [](QWidget* panel) { return new QSlider(Qt::Horizontal, panel); }, {300, 0});
    // Both sliders must start alike, or the comparison would report the setup and not the
    // painting.
    for (auto* stage : {&pictured, &plain}) SetUp(stage->Widget());
    const QString differences = DifferencesOverSteps(pictured, plain, steps, Apply);
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
  }

  // A repaint with nothing changed copies the stored picture; a new value paints the groove
  // and handle again over the tick marks kept from before; new tick marks paint both.
  void paintsOnlyWhatChanged() {
    Stage<QSlider> stage(new Panel(nullptr),
                         [](QWidget* panel) { return new PictureSlider(Qt::Horizontal, panel); },
                         {0, 0});
    if (!stage.ScreenAtWidgetScale()) QSKIP("the screen does not use pictures at this factor");
    // The cast holds because the stage's factory above creates a PictureSlider.
    auto& slider = static_cast<PictureSlider&>(stage.Widget());
    SetUp(slider);
    (void)stage.After([](Stage<QSlider>&) {}, false);
    // Taken after an empty step, so that the paints SetUp caused are already counted. The checks
    // below are differences from these two numbers.
    const int whole = slider.Renders(), ticks = slider.TickRenders();
    // With counters stuck at 0, the check after update() would pass without any picture having
    // been used.
    QVERIFY(whole > 0 && ticks > 0);
    (void)stage.After([](Stage<QSlider>& s) { s.Widget().update(); }, false);
    QCOMPARE(slider.Renders(), whole);
    (void)stage.After([](Stage<QSlider>& s) { s.Widget().setValue(60); }, false);
    // 60 differs from the 50 of SetUp, so there is something to paint; exactly one more render
    // also rules out painting twice.
    QCOMPARE(slider.Renders(), whole + 1);
    QCOMPARE(slider.TickRenders(), ticks);
    (void)stage.After([](Stage<QSlider>& s) { s.Widget().setTickInterval(5); }, false);
    // Counted from the start: one render for the value and one for the tick interval, so 3 at
    // first would be 5 here.
    QCOMPARE(slider.Renders(), whole + 2);
    QCOMPARE(slider.TickRenders(), ticks + 1);
  }
};

int main(int argc, char* argv[]) {
  return RunOffscreen<PictureSliderTest>(argc, argv, {800, 600}, TestDpr());
}

#include "tst_picture_slider.moc"
