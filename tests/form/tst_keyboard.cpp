// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// The keyboard on the real window: the drawing driven by keys gives the pictures that the
// pointer gives at the keyboard point's columns, and the Tab cycle with its new stops. Two
// windows take the same session, one by the pointer and one by keys, and their surfaces, their
// readouts and their motion are compared after it.
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStringList>

#include "controls/spin_button.h"
#include "form_fixture.h"
#include "offscreen_main.h"

using namespace krivona;
using namespace krivona::testing;

namespace {

// One window of a session; ticks are sent by the test.
struct Driven : TickedForm {
  Driven() : TickedForm(LayerCopies::kChanged) {}

  int Row() const { return Image1()->DeviceHeight() / 2; }
  SpinButton* Spin() const { return Get<SpinButton>("SpinButton1"); }

  void Tick() const {
    Timer* timer = Get<Timer>("Timer1");
    timer->blockSignals(false);
    emit timer->OnTimer();
    timer->blockSignals(true);
  }

  // Pointer steps: mX a move, pX and rX the left button's press and release, cX its click,
  // RX a right click, all at column X of the middle row; "pause", "up" and "down" click those
  // buttons; "tick" is a tick of the motion.
  void Pointer(const QString& steps) const {
    for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      const QPoint at(step.mid(1).toInt(), Row());
      if (step == QLatin1String("tick")) {
        Tick();
      } else if (step == QLatin1String("pause")) {
        QTest::mouseClick(Get<QAbstractButton>("SpeedButton2"), Qt::LeftButton);
      } else if (step == QLatin1String("up")) {
        QTest::mouseClick(Spin()->UpButton(), Qt::LeftButton);
      } else if (step == QLatin1String("down")) {
        QTest::mouseClick(Spin()->DownButton(), Qt::LeftButton);
      } else if (step.startsWith(QLatin1Char('m'))) {
        QMouseEvent move(QEvent::MouseMove, at, Image1()->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Image1(), &move);
      } else if (step.startsWith(QLatin1Char('p'))) {
        QTest::mousePress(Image1(), Qt::LeftButton, {}, at);
      } else if (step.startsWith(QLatin1Char('r'))) {
        QTest::mouseRelease(Image1(), Qt::LeftButton, {}, at);
      } else if (step.startsWith(QLatin1Char('c'))) {
        QTest::mouseClick(Image1(), Qt::LeftButton, {}, at);
      } else if (step.startsWith(QLatin1Char('R'))) {
        QTest::mouseClick(Image1(), Qt::RightButton, {}, at);
      } else {
        qFatal("unknown pointer step %s", qPrintable(step));
      }
    }
  }

  // Key steps on the drawing: key names, C- with Ctrl, S- with Shift; "Space+" and "Space-"
  // press and release Space, "Space~" is an auto-repeat of it (a release and a press); "tick"
  // as above.
  void Keys(const QString& steps) const {
    static const QMap<QString, int> keys{
        {QStringLiteral("Left"), Qt::Key_Left},     {QStringLiteral("Right"), Qt::Key_Right},
        {QStringLiteral("Home"), Qt::Key_Home},     {QStringLiteral("End"), Qt::Key_End},
        {QStringLiteral("Return"), Qt::Key_Return}, {QStringLiteral("Enter"), Qt::Key_Enter},
        {QStringLiteral("F10"), Qt::Key_F10},       {QStringLiteral("Menu"), Qt::Key_Menu},
        {QStringLiteral("Escape"), Qt::Key_Escape}, {QStringLiteral("Plus"), Qt::Key_Plus},
        {QStringLiteral("Minus"), Qt::Key_Minus}};
    for (QString step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      if (step == QLatin1String("tick")) {
        Tick();
      } else if (step.startsWith(QLatin1String("Space"))) {
        const auto send = [this](QEvent::Type type, bool repeat) {
          QKeyEvent key(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), repeat);
          QCoreApplication::sendEvent(Image1(), &key);
        };
        const QChar how = step.back();
        if (how == QLatin1Char('+')) send(QEvent::KeyPress, false);
        if (how == QLatin1Char('-')) send(QEvent::KeyRelease, false);
        if (how == QLatin1Char('~')) {
          send(QEvent::KeyRelease, true);
          send(QEvent::KeyPress, true);
        }
      } else {
        Qt::KeyboardModifiers modifiers;
        if (step.startsWith(QLatin1String("C-"))) modifiers = Qt::ControlModifier;
        if (step.startsWith(QLatin1String("S-"))) modifiers = Qt::ShiftModifier;
        if (modifiers) step = step.mid(2);
        if (!keys.contains(step)) qFatal("unknown key step %s", qPrintable(step));
        QTest::keyClick(Image1(), Qt::Key(keys[step]), modifiers);
      }
    }
  }

  // What a user sees: the readouts, which direction button is down and whether the motion runs.
  QString Seen() const {
    QString down;
    for (const char* name : {"SpeedButton1", "SpeedButton2", "SpeedButton3"})
      if (Get<SpeedButton>(name)->Down()) down = QString::fromLatin1(name);
    return QStringLiteral("abscissa %1, speed %2, %3 down, motion %4")
        .arg(Get<QLabel>("Label1")->text(), Get<QLabel>("Label3")->text(), down,
             Get<Timer>("Timer1")->Enabled() ? QStringLiteral("on") : QStringLiteral("off"));
  }
};

QString Name(const QWidget* widget, const SpinButton* spin) {
  if (!widget) return QStringLiteral("<none>");
  if (widget == spin->UpButton()) return QStringLiteral("up");
  if (widget == spin->DownButton()) return QStringLiteral("down");
  return widget->objectName();
}

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void keysActAsThePointer_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("pointer");
    // The keyboard point starts at the origin's column, where no tangent has been drawn yet.
    QTest::newRow("arrows hover") << "Right Right C-Right Left"
                                  << "m513 m514 m524 m523";
    QTest::newRow("Home and End") << "End Home Right"
                                  << "m1019 m0 m1";
    QTest::newRow("Return and Enter click") << "Right Return Left Left C-Left Enter"
                                            << "m513 c513 m512 m511 m501 c501";
    QTest::newRow("Space drags") << "Space+ Right Right C-Right Space- Right"
                                 << "p512 m513 m514 m524 r524 m525";
    QTest::newRow("auto-repeated Space goes on dragging")
        << "Space+ Right Space~ Space~ Right Space- Left"
        << "p512 m513 m514 r514 m513";
    QTest::newRow("no move past the edges") << "End Right C-Right Home Left C-Left Return"
                                            << "m1019 m1019 m1019 m0 m0 m0 c0";
    QTest::newRow("Shift+F10 runs the motion, Escape stops it")
        << "Right Return S-F10 tick tick Escape"
        << "m513 c513 R513 tick tick pause";
    QTest::newRow("the Menu key runs the motion") << "Menu tick tick"
                                                  << "R512 tick tick";
    // A right press with the readout at 0 starts at 0 + 1020 div 2 + 3 = 513; three ticks at
    // speed 1 draw the last tangent at 516, and the point rests there.
    QTest::newRow("the point rests on the motion's last tangent")
        << "Right Right S-F10 tick tick tick Escape Left Return"
        << "m513 m514 R514 tick tick tick pause m515 c515";
    QTest::newRow("Plus and Minus are the speed's arrows") << "Plus Plus Minus Plus"
                                                           << "up up down up";
  }
  void keysActAsThePointer() {
    QFETCH(QString, keys);
    QFETCH(QString, pointer);
    const Driven byPointer;
    const Driven byKeys;
    byPointer.Pointer(pointer);
    byKeys.Keys(keys);
    QCOMPARE(byKeys.Seen(), byPointer.Seen());
    QCOMPARE(FirstDifference(byKeys.Image1()->Picture()->Image(),
                             byPointer.Image1()->Picture()->Image()),
             QString());
  }

  // The existing stops keep their order and the focus at start; the direction buttons, the
  // speed's spin button and last the drawing join them.
  void tabCycle_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("stops");
    const QStringList panels{QStringLiteral("ComboBox1"),    QStringLiteral("SpeedButton1"),
                             QStringLiteral("SpeedButton2"), QStringLiteral("SpeedButton3"),
                             QStringLiteral("SpinButton1"),  QStringLiteral("CheckBox2")};
    QTest::newRow("parabola") << 0
                              << panels + QStringList{QStringLiteral("Image1"),
                                                      QStringLiteral("TrackBar1")};
    QTest::newRow("sine, with the period slider")
        << 5
        << panels + QStringList{QStringLiteral("TrackBar2"), QStringLiteral("Image1"),
                                QStringLiteral("TrackBar1")};
  }
  void tabCycle() {
    QFETCH(int, kind);
    QFETCH(QStringList, stops);
    ShownForm shown;
    const auto* spin = shown.Get<SpinButton>("SpinButton1");
    QCOMPARE(Name(QApplication::focusWidget(), spin), QStringLiteral("TrackBar1"));
    shown.PickKind(kind);
    shown.TrackBar1()->setFocus();
    QStringList seen;
    for (int i = 0; i < stops.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      seen << Name(QApplication::focusWidget(), spin);
    }
    QCOMPARE(seen, stops);
  }

  // A press on the drawing gives it the focus; a click on a direction button or an arrow
  // leaves the focus where it was, and Space on a focused button presses it.
  void focusByPointerAndSpace() {
    ShownForm shown;
    auto* forward = shown.Button("SpeedButton3");
    QTest::mouseClick(forward, Qt::LeftButton);
    QCOMPARE(Name(QApplication::focusWidget(), shown.Get<SpinButton>("SpinButton1")),
             QStringLiteral("TrackBar1"));
    QTest::mouseClick(shown.Image1(), Qt::LeftButton, {}, QPoint(600, 300));
    QCOMPARE(QApplication::focusWidget(), shown.Image1());
    QVERIFY(!shown.Timer1()->Enabled());

    // A focused button shows its focus ring.
    const QImage unfocused = forward->grab().toImage();
    forward->setFocus(Qt::TabFocusReason);
    QVERIFY(forward->grab().toImage() != unfocused);
    QTest::keyClick(forward, Qt::Key_Space);
    QVERIFY(forward->Down());
    QVERIFY(shown.Timer1()->Enabled());
    // The arrows are not a radio group's: they leave the buttons as they are.
    QTest::keyClick(forward, Qt::Key_Left);
    QVERIFY(forward->Down());
    QCOMPARE(QApplication::focusWidget(), forward);
  }

  // The scale slider has the focus at start and shows its focus ring from the start, as after
  // a Tab.
  void focusRingFromTheStart() {
    ShownForm shown;
    QSlider* slider = shown.TrackBar1();
    QVERIFY(slider->hasFocus());
    const QImage focused = slider->grab().toImage();
    shown.ComboBox1()->setFocus();
    QVERIFY(focused != slider->grab().toImage());
  }
};

int main(int argc, char* argv[]) {
  return krivona::testing::RunOffscreen<KeyboardTest>(argc, argv, {kScreenWidth, kScreenHeight});
}

#include "tst_keyboard.moc"
