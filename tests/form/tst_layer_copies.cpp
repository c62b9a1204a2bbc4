// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QPixmap>
#include <QRandomGenerator>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <QWindow>
#include <iterator>
#include <memory>
#include <utility>

#include "controls/image_view.h"
#include "controls/speed_button.h"
#include "controls/timer.h"
#include "form_fixture.h"
#include "image_diff.h"
#include "offscreen_main.h"
#include "window/form1.h"

using namespace krivona;
using krivona::testing::FirstDifference;

namespace {

qreal Dpr() {
  bool ok = false;
  const qreal dpr = qEnvironmentVariable("KRIVONA_TEST_DPR").toDouble(&ok);
  return ok ? dpr : 1;
}

// Keeps the window made while it is installed without a frame, as a window manager leaves a
// window until it has mapped it: the window's first child is added before its native window
// exists, and the frameless hint given then holds when the program sizes the window.
class UnframedAtFirst : public QObject {
 public:
  explicit UnframedAtFirst(bool active) {
    if (active) qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* form = qobject_cast<TForm1*>(watched);
    if (event->type() == QEvent::ChildAdded && form != nullptr &&
        !form->testAttribute(Qt::WA_WState_Created))
      form->setWindowFlag(Qt::FramelessWindowHint);
    return false;
  }
};

// How a window meets its window manager: framed from the start or only once it is shown (then
// the drawing, made when the program sized the window, is larger than the client area inside the
// frame), and resized by the user afterwards (to `client` logical pixels) or not.
struct Desktop {
  bool lateFrame = false;
  QSize client;
};

// One window as the user gets it, its layers copied in the given way; the ticks are sent by the
// test, at the same moment to both windows.
struct Window : private UnframedAtFirst, krivona::testing::TickedForm {
  explicit Window(LayerCopies copies, bool lateFrame = false)
      : UnframedAtFirst(lateFrame), TickedForm(copies) {
    qApp->removeEventFilter(static_cast<UnframedAtFirst*>(this));
  }
  const QImage& Surface() const { return Image1()->Picture()->Image(); }
  QSize DeviceClient() const { return {Image1()->DeviceWidth(), Image1()->DeviceHeight()}; }
  QImage OnScreen() const {
    return form->screen()
        ->grabWindow(form->winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }
  // The screen once every widget of the window has been repainted whole.
  QImage Repainted() const {
    form->update();
    for (QWidget* widget : form->findChildren<QWidget*>()) widget->update();
    SettlePaints();
    return OnScreen();
  }
  // Qt paints a window at the next update request of its platform window, a few milliseconds
  // after it was asked to.
  static void SettlePaints() { QTest::qWait(20); }

  // The window manager frames the window now; Qt learns of the frame at the window's next
  // geometry change, here a one-pixel move, and the window keeps its outer size.
  void DeliverFrame() {
    const QSize unframed = form->size();
    QWindow* handle = form->windowHandle();
    handle->setFlag(Qt::FramelessWindowHint, false);
    handle->setPosition(handle->position() + QPoint(1, 0));
    QTRY_VERIFY(form->size() != unframed);
  }
  void Resize(QSize client) {
    form->resize(client);
    QTRY_COMPARE(Image1()->size(), client);
  }
  // Brings the window onto `desktop` and waits for the rebuild that this asks for, which saves
  // the layers at the client area's size.
  void Meet(const Desktop& desktop) {
    if (desktop.lateFrame) DeliverFrame();
    if (!desktop.client.isEmpty()) Resize(desktop.client);
    QTRY_COMPARE(form->BackgroundSize(), DeviceClient());
  }
};

// One step of a session, applied the same way to a window.
enum class Step {
  kHover,
  kPress,
  kDrag,
  kRelease,
  kTicks,
  kScale,
  kPeriod,
  kKind,
  kSingleTangent,
  kDirection,
  kPause,
  kSpeed,
  kResize,
};

struct Event {
  Step step = Step::kHover;
  int a = 0;
  int b = 0;
  Qt::MouseButton button = Qt::LeftButton;
  QString Describe() const {
    static const char* const kNames[] = {"hover", "press",  "drag",     "release", "ticks",
                                         "scale", "period", "kind",     "single",  "direction",
                                         "pause", "speed",  "resize to"};
    return QStringLiteral("%1 %2 %3 button %4")
        .arg(QLatin1String(kNames[static_cast<int>(step)]))
        .arg(a)
        .arg(b)
        .arg(int(button));
  }
};

// A random session: mostly pointer and motion, now and then a rebuild, a change of kind or mode,
// or a window made larger or smaller than at start-up. Positions reach beyond the image.
class Session {
 public:
  Session(quint32 seed, QSize start) : random_(seed), start_(start) {}

  Event Next() {
    Event e;
    e.a = Column();
    e.b = Row();
    if (held_) {
      const int roll = Roll(10);
      e.step = roll < 6 ? Step::kDrag : roll < 8 ? Step::kTicks : Step::kRelease;
      if (e.step == Step::kTicks) e.a = 1 + Roll(4);
      if (e.step == Step::kRelease) {
        held_ = false;
        e.button = button_;
      }
      return e;
    }
    const int roll = Roll(100);
    if (roll < 30) {
      e.step = Step::kHover;
    } else if (roll < 45) {
      e.step = Step::kPress;
      const int which = Roll(6);
      e.button = which < 4 ? Qt::LeftButton : which < 5 ? Qt::MiddleButton : Qt::RightButton;
      held_ = true;
      button_ = e.button;
    } else if (roll < 65) {
      e.step = Step::kTicks;
      e.a = 1 + Roll(6);
    } else if (roll < 70) {
      e.step = Step::kScale;
      e.a = 1 + Roll(500);
    } else if (roll < 73) {
      e.step = Step::kPeriod;
      e.a = 25 + Roll(126);
    } else if (roll < 79) {
      e.step = Step::kKind;
      e.a = Roll(7);
    } else if (roll < 84) {
      e.step = Step::kSingleTangent;
    } else if (roll < 89) {
      e.step = Step::kDirection;
      e.a = Roll(2);
    } else if (roll < 91) {
      e.step = Step::kPause;
    } else if (roll < 96) {
      e.step = Step::kSpeed;
      e.a = Roll(2);
    } else {
      e.step = Step::kResize;
      // Larger or smaller than at start-up, each way.
      e.a = start_.width() + Roll(161) - 100;
      e.b = start_.height() + Roll(121) - 80;
    }
    return e;
  }

 private:
  int Roll(int n) { return static_cast<int>(random_.bounded(n)); }
  int Column() { return Roll(20) == 0 ? Roll(4000) - 1500 : Roll(start_.width()); }
  int Row() { return Roll(start_.height()); }

  QRandomGenerator random_;
  QSize start_;
  bool held_ = false;
  Qt::MouseButton button_ = Qt::LeftButton;
};

void Apply(const Event& e, Window& w) {
  TForm1& form = *w.form;
  switch (e.step) {
    case Step::kHover:
    case Step::kDrag:
      form.Image1MouseMove(e.a, e.b);
      break;
    case Step::kPress:
      form.Image1MouseDown(e.button, e.a, e.b);
      break;
    case Step::kRelease:
      form.Image1MouseUp(e.button, e.a, e.b);
      break;
    case Step::kTicks:
      for (int i = 0; i < e.a && w.Get<Timer>("Timer1")->Enabled(); ++i) form.Timer1Timer();
      break;
    case Step::kScale:
      w.Get<QSlider>("TrackBar1")->setValue(e.a);
      break;
    case Step::kPeriod:
      w.Get<QSlider>("TrackBar2")->setValue(e.a);
      break;
    case Step::kKind:
      w.Get<QComboBox>("ComboBox1")->setCurrentIndex(e.a);
      form.ComboBox1Change();
      break;
    case Step::kSingleTangent: {
      auto* box = w.Get<QCheckBox>("CheckBox2");
      box->setChecked(!box->isChecked());
      break;
    }
    case Step::kDirection:
      w.Get<SpeedButton>(e.a == 0 ? "SpeedButton1" : "SpeedButton3")->click();
      break;
    case Step::kPause:
      w.Get<SpeedButton>("SpeedButton2")->click();
      break;
    case Step::kSpeed:
      if (e.a == 0) {
        form.SpinButton1UpClick();
      } else {
        form.SpinButton1DownClick();
      }
      break;
    case Step::kResize:
      form.resize(e.a, e.b);
      QTRY_COMPARE(w.Image1()->size(), QSize(e.a, e.b));
      break;
  }
}

// The area of every region that Qt paints on a widget, added up.
class PaintedArea : public QObject {
 public:
  explicit PaintedArea(QWidget* widget) { widget->installEventFilter(this); }
  qint64 Take() { return std::exchange(area_, 0); }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      for (const QRect& part : static_cast<QPaintEvent*>(event)->region())
        area_ += qint64{part.width()} * part.height();
    }
    return false;
  }

 private:
  qint64 area_ = 0;
};

}  // namespace

// The layers copy only what changed since they were painted back, and the surface widget
// repaints only what changed; both must give the very pictures of copying and repainting the
// whole surface every time.
class LayerCopiesTest : public QObject {
  Q_OBJECT

 private slots:
  void changedCopiesMatchWholeCopies_data() {
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("events");
    QTest::addColumn<bool>("lateFrame");
    QTest::addColumn<QSize>("client");
    QTest::newRow("seed 1") << 1u << 300 << false << QSize();
    QTest::newRow("seed 2") << 2u << 300 << false << QSize();
    QTest::newRow("seed 20251") << 20251u << 300 << false << QSize();
    QTest::newRow("seed 77, long") << 77u << 900 << false << QSize();
    QTest::newRow("framed, then smaller") << 12u << 300 << false << QSize(800, 600);
    QTest::newRow("framed, then larger") << 13u << 300 << false << QSize(1100, 790);
    QTest::newRow("late frame") << 3u << 300 << true << QSize();
    QTest::newRow("late frame, long") << 31u << 900 << true << QSize();
    QTest::newRow("late frame, then smaller") << 4u << 300 << true << QSize(800, 600);
    QTest::newRow("late frame, then larger") << 8u << 300 << true << QSize(1100, 790);
    QTest::newRow("late frame, then wider and lower") << 9u << 300 << true << QSize(1080, 600);
    QTest::newRow("late frame, then narrower and taller") << 10u << 300 << true << QSize(900, 790);
  }

  void changedCopiesMatchWholeCopies() {
    QFETCH(quint32, seed);
    QFETCH(int, events);
    QFETCH(bool, lateFrame);
    QFETCH(QSize, client);
    Window whole(LayerCopies::kWhole, lateFrame);
    Window changed(LayerCopies::kChanged, lateFrame);
    for (Window* window : {&whole, &changed}) {
      window->Meet({lateFrame, client});
      if (QTest::currentTestFailed()) return;
    }
    // The layers follow the client area; the surface keeps the size it was made with.
    QCOMPARE(changed.Surface().size() != changed.DeviceClient(), lateFrame || !client.isEmpty());
    QCOMPARE(FirstDifference(changed.Surface(), whole.Surface()), QString());
    Session session(seed, changed.Image1()->size());
    for (int index = 0; index < events; ++index) {
      const Event event = session.Next();
      Apply(event, whole);
      Apply(event, changed);
      if (changed.Surface() != whole.Surface()) {
        QFAIL(qPrintable(
            QStringLiteral("seed %1, event %2 (%3): %4")
                .arg(seed)
                .arg(index)
                .arg(event.Describe(), FirstDifference(changed.Surface(), whole.Surface()))));
      }
    }
  }

  // Each pointer event and tick repaints a small part of the drawing, whatever sizes the desktop
  // gave the surface, the layers and the client area.
  void eventsRepaintLittle_data() {
    QTest::addColumn<bool>("lateFrame");
    QTest::addColumn<QSize>("client");
    QTest::newRow("framed") << false << QSize();
    QTest::newRow("late frame") << true << QSize();
    QTest::newRow("late frame, then smaller") << true << QSize(800, 600);
    QTest::newRow("late frame, then larger") << true << QSize(1100, 790);
  }

  void eventsRepaintLittle() {
    QFETCH(bool, lateFrame);
    QFETCH(QSize, client);
    Window window(LayerCopies::kChanged, lateFrame);
    window.Meet({lateFrame, client});
    if (QTest::currentTestFailed()) return;
    const int row = window.Image1()->height() / 2;
    const Event session[] = {
        {Step::kHover, 300, row}, {Step::kHover, 310, row},   {Step::kPress, 320, row},
        {Step::kDrag, 330, row},  {Step::kDrag, 340, row},    {Step::kRelease, 340, row},
        {Step::kHover, 350, row}, {Step::kDirection, 1, 0},   {Step::kTicks, 1, 0},
        {Step::kTicks, 1, 0},     {Step::kPause, 0, 0},       {Step::kHover, 360, row},
        {Step::kHover, 370, row}, {Step::kPress, 380, row},   {Step::kDrag, 390, row},
        {Step::kDrag, 400, row},  {Step::kRelease, 400, row}, {Step::kHover, 410, row},
        {Step::kDirection, 1, 0}, {Step::kTicks, 1, 0},       {Step::kTicks, 1, 0},
    };
    PaintedArea painted(window.Image1());
    Window::SettlePaints();
    const qint64 whole = qint64{window.Image1()->width()} * window.Image1()->height();
    for (std::size_t index = 0; index < std::size(session); ++index) {
      (void)painted.Take();
      Apply(session[index], window);
      Window::SettlePaints();
      const qint64 area = painted.Take();
      // A tangent across the window, its dot and the guides, each in the tiles they touch.
      QVERIFY2(area * 4 < whole, qPrintable(QStringLiteral("%1 repainted %2 of %3 pixels")
                                                .arg(session[index].Describe())
                                                .arg(area)
                                                .arg(whole)));
    }
  }

  // What reaches the screen after each event's partial repaint is what a full repaint shows.
  void partialRepaintsShowTheWholePicture_data() {
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("lateFrame");
    QTest::addColumn<QSize>("client");
    QTest::newRow("seed 5") << 5u << false << QSize();
    QTest::newRow("seed 6") << 6u << false << QSize();
    QTest::newRow("late frame") << 7u << true << QSize();
    QTest::newRow("late frame, then smaller") << 14u << true << QSize(800, 600);
    QTest::newRow("late frame, then larger") << 15u << true << QSize(1100, 790);
  }

  void partialRepaintsShowTheWholePicture() {
    QFETCH(quint32, seed);
    QFETCH(bool, lateFrame);
    QFETCH(QSize, client);
    // A plain style: the default one draws a newly shown slider differently at its first paint
    // than at later ones, which has nothing to do with the picture.
    QApplication::setStyle(QStringLiteral("Windows"));
    Window window(LayerCopies::kChanged, lateFrame);
    window.Meet({lateFrame, client});
    if (QTest::currentTestFailed()) return;
    // The screen starts as a full repaint leaves it.
    (void)window.Repainted();
    Session session(seed, window.Image1()->size());
    for (int index = 0; index < 120; ++index) {
      const Event event = session.Next();
      Apply(event, window);
      Window::SettlePaints();
      const QImage shown = window.OnScreen();
      const QImage full = window.Repainted();
      if (shown != full) {
        QFAIL(qPrintable(QStringLiteral("seed %1, event %2 (%3): %4")
                             .arg(seed)
                             .arg(index)
                             .arg(event.Describe(), FirstDifference(shown, full))));
      }
    }
  }
};

int main(int argc, char* argv[]) {
  return krivona::testing::RunOffscreen<LayerCopiesTest>(
      argc, argv, {krivona::testing::kScreenWidth, krivona::testing::kScreenHeight}, Dpr());
}

#include "tst_layer_copies.moc"
