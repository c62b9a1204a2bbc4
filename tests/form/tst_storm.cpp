// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// Seeded storms of real input and direct handler calls on the window, with the window's
// invariants and what the user sees checked after every event, and the storm run twice to see
// that the second pass keeps no more memory than the first. A failure names the seed and the
// event, and KRIVONA_STORM_SEED (with KRIVONA_STORM_EVENTS) replays one storm alone.
#include <malloc.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <cmath>
#include <memory>
#include <optional>

#include "bitmap.h"
#include "colors.h"
#include "controls/image_view.h"
#include "controls/speed_button.h"
#include "controls/spin_button.h"
#include "controls/timer.h"
#include "extended.h"
#include "kinds.h"
#include "model.h"
#include "offscreen_main.h"
#include "storm_support.h"
#include "window/form1.h"

using namespace krivona;
using krivona::testing::ErrorBoxWatch;
using krivona::testing::RunAsOnePass;

namespace {

constexpr qint64 kFar = qint64{1} << 40;

// AddressSanitizer keeps freed memory in quarantine, where it stays resident; its leak check
// stands in for the comparison of the passes there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kResidentMemoryIsTheProgram = false;
#else
constexpr bool kResidentMemoryIsTheProgram = true;
#endif

// After handing what the heap holds free back to the system, so that what is counted is what
// the program keeps.
long ResidentKiB() {
  malloc_trim(0);
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  return fields.size() > 1 ? fields[1].toLong() * (::sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// One window as the user gets it, and its components.
struct Window {
  std::unique_ptr<TForm1> form = std::make_unique<TForm1>();

  Window() {
    form->show();
    (void)QTest::qWaitForWindowActive(form.get());
  }
  template <typename T>
  T* Get(const char* name) const {
    return form->findChild<T*>(QString::fromLatin1(name));
  }
  ImageView* Image1() const { return Get<ImageView>("Image1"); }
  Timer* Timer1() const { return Get<Timer>("Timer1"); }
  SpeedButton* Button(int i) const {
    return Get<SpeedButton>(i == 1 ? "SpeedButton1" : i == 2 ? "SpeedButton2" : "SpeedButton3");
  }
};

// The drawing's parameters as the window's controls and frame show them.
PlotParams ShownParams(const Window& w) {
  return {w.form->frameGeometry().width(), w.form->frameGeometry().height(),
          w.Get<QSlider>("TrackBar1")->value(), w.Get<QSlider>("TrackBar2")->value()};
}
std::optional<TFunctionKind> ShownKind(const Window& w) {
  return KindFromIndex(w.Get<QComboBox>("ComboBox1")->currentIndex());
}
// The same, for the tests' own model of the drawing.
oracle::Setting ModelSetting(TFunctionKind kind, const PlotParams& p) {
  return {static_cast<int>(kind), p.W, p.H, p.k, p.s};
}

// What reached the drawing's handlers, seen from outside the window: the events delivered to the
// image, the timer's ticks and the handlers that the storm calls itself; and from them, what the
// last of them drew and the abscissa of the last tangent.
class Observer : public QObject {
 public:
  // The last drawing of the handlers: a tangent, the guide lines, or nothing to look at.
  struct Drawn {
    enum class What { kNothing, kTangent, kGuides } what = What::kNothing;
    Coord X = 0;
    std::optional<TFunctionKind> kind;
    PlotParams params;
    std::optional<oracle::TangentRows> rows;
  };
  struct Counts {
    int downs = 0;
    int moves = 0;
    int ups = 0;
    int ticks = 0;
  };

  // Counting on from what the window's handlers have run so far.
  explicit Observer(const Window& w) : w_(w) {
    const TForm1::HandlerRuns runs = w.form->Runs();
    counts_ = {runs.downs, runs.moves, runs.ups, runs.ticks};
    w.Image1()->installEventFilter(this);
    // Connected after the window's own handler: the tick has moved the point when this runs.
    connect(w.Timer1(), &Timer::OnTimer, this, &Observer::Ticked);
  }

  // Before a handler runs, as the image passes the event on.
  void Pressed(Qt::MouseButton button, Coord X) {
    ++counts_.downs;
    if (button == Qt::RightButton) return;
    dragging_ = true;
    // The single-tangent box may have painted the Background back first.
    drawn_ = {};
    Tangent(X);
  }
  void Moved(Coord X) {
    ++counts_.moves;
    if (!w_.Timer1()->Enabled())
      drawn_ = {Drawn::What::kGuides, BoundedColumn(X), ShownKind(w_), ShownParams(w_), {}};
    if (dragging_) Tangent(X);
  }
  void Released() {
    ++counts_.ups;
    dragging_ = false;
  }
  // After the tick's handler.
  void Ticked() {
    ++counts_.ticks;
    drawn_ = {};
    Tangent(w_.form->State().AnimX);
  }

  const Counts& Seen() const { return counts_; }
  // The readout the user must see.
  Coord LastX0() const { return lastX0_; }
  // What the handlers drew last, once: the next call says nothing until they draw again.
  Drawn TakeDrawn() { return std::exchange(drawn_, Drawn{}); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        Pressed(mouse->button(), Column(*mouse));
        break;
      }
      case QEvent::MouseMove:
        Moved(Column(*static_cast<QMouseEvent*>(event)));
        break;
      case QEvent::MouseButtonRelease:
        Released();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  static Coord Column(const QMouseEvent& event) {
    return static_cast<Coord>(std::floor(event.position().x()));
  }
  void Tangent(Coord X) {
    const auto kind = ShownKind(w_);
    const PlotParams params = ShownParams(w_);
    // A guarded tangent draws nothing and leaves the readout as it is.
    if (!kind) return;
    const oracle::Setting setting = ModelSetting(*kind, params);
    const Coord column = BoundedColumn(X);
    const auto rows = oracle::Tangent(setting, column);
    if (!rows) return;
    lastX0_ = column - oracle::FrameOrigin(setting).column;
    drawn_ = {Drawn::What::kTangent, column, kind, params, rows};
  }

  const Window& w_;
  Counts counts_;
  bool dragging_ = false;
  Coord lastX0_ = 0;
  Drawn drawn_;
};

// The handlers ran once for every event that reached the image and every tick.
QString BrokenCounts(const Window& w, const Observer& seen) {
  const TForm1::HandlerRuns runs = w.form->Runs();
  const Observer::Counts& sent = seen.Seen();
  if (runs.downs != sent.downs || runs.moves != sent.moves || runs.ups != sent.ups ||
      runs.ticks != sent.ticks)
    return QStringLiteral(
               "handlers ran for %1 presses, %2 moves, %3 releases, %4 ticks of %5, %6, %7, %8")
        .arg(runs.downs)
        .arg(runs.moves)
        .arg(runs.ups)
        .arg(runs.ticks)
        .arg(sent.downs)
        .arg(sent.moves)
        .arg(sent.ups)
        .arg(sent.ticks);
  return {};
}

// The readout shows the abscissa of the last tangent, and what the handlers drew last is on the
// surface where the row functions put it: the tangent's dot and its left end, or a point of each
// guide line where the Background alone is not black.
// `checked` counts the pixels looked at.
QString BrokenPicture(const Window& w, Observer& seen, int& checked) {
  const QString readout = w.Get<QLabel>("Label1")->text();
  if (readout != QString::number(seen.LastX0()))
    return QStringLiteral("Label1 shows \"%1\" after a tangent at x0 = %2")
        .arg(readout)
        .arg(seen.LastX0());
  const Observer::Drawn drawn = seen.TakeDrawn();
  const Bitmap* surface = w.Image1()->Picture();
  const Bitmap* background = w.form->BackgroundPicture();
  if (!surface || !background) return {};
  const QSize size = surface->Size().boundedTo(background->Size());
  const auto inside = [&size](Coord x, Coord y) {
    return x >= 0 && y >= 0 && x < size.width() && y < size.height();
  };
  const auto is = [](const Bitmap& b, Coord x, Coord y, QRgb colour) {
    return (b.Pixel(int(x), int(y)) & 0xffffff) == (colour & 0xffffff);
  };
  const auto colourAt = [&](Coord x, Coord y, QRgb colour, const char* what) -> QString {
    if (!inside(x, y)) return {};
    ++checked;
    if (is(*surface, x, y, colour)) return {};
    return QStringLiteral("%1 at %2,%3 is not there (kind %4, W %5, H %6, k %7, s %8)")
        .arg(what)
        .arg(x)
        .arg(y)
        .arg(drawn.kind ? int(*drawn.kind) : -1)
        .arg(drawn.params.W)
        .arg(drawn.params.H)
        .arg(drawn.params.k)
        .arg(drawn.params.s);
  };
  const auto blackIn = [&](const Bitmap& b, Coord x, Coord y) {
    return inside(x, y) && is(b, x, y, clBlack);
  };
  switch (drawn.what) {
    case Observer::Drawn::What::kNothing:
      return {};
    case Observer::Drawn::What::kTangent: {
      const oracle::TangentRows& rows = *drawn.rows;
      if (QString broken = colourAt(drawn.X, rows.marker, clBlack, "the tangent's dot");
          !broken.isEmpty())
        return broken;
      // The dot is drawn over the line where they meet.
      if (std::abs(drawn.X - 1) <= 10 && std::abs(rows.marker - rows.left) <= 10) return {};
      return colourAt(1, rows.left, clBlue, "the tangent's left end");
    }
    case Observer::Drawn::What::kGuides: {
      if (!drawn.kind) return {};
      const oracle::Setting setting = ModelSetting(*drawn.kind, drawn.params);
      const auto row = oracle::CurveRow(setting, drawn.X);
      if (!row) return {};
      const oracle::Origin o = oracle::FrameOrigin(setting);
      const Point origin{o.column, o.row};
      const Coord down = (origin.y + *row) / 2;
      if (std::abs(*row - origin.y) > 8 && !blackIn(*background, drawn.X, down)) {
        if (QString broken = colourAt(drawn.X, down, clBlack, "the vertical guide");
            !broken.isEmpty())
          return broken;
      }
      const Coord across = (origin.x + drawn.X) / 2;
      if (std::abs(drawn.X - origin.x) > 8 && !blackIn(*background, across, *row))
        return colourAt(across, *row, clBlack, "the horizontal guide");
      return {};
    }
  }
  return {};
}

// What must hold after every event; the reason when it does not.
QString BrokenInvariant(const Window& w, const ErrorBoxWatch& boxes) {
  if (!boxes.Seen().isEmpty()) return QStringLiteral("an error box: ") + boxes.Seen();
  const bool paused = w.Button(2)->Down();
  if (w.Timer1()->Enabled() == paused)
    return QStringLiteral("the timer runs %1 with the pause button %2")
        .arg(w.Timer1()->Enabled() ? "" : "not")
        .arg(paused ? "down" : "up");
  const int down = int(w.Button(1)->Down()) + int(paused) + int(w.Button(3)->Down());
  if (down != 1) return QStringLiteral("%1 direction buttons down").arg(down);
  bool ok = false;
  const int speed = w.Get<QLabel>("Label3")->text().toInt(&ok);
  if (!ok || speed < 1 || speed > 9)
    return QStringLiteral("Label3 shows \"%1\"").arg(w.Get<QLabel>("Label3")->text());
  if (w.Timer1()->Interval() != 55 - 5 * speed)
    return QStringLiteral("interval %1 at speed %2").arg(w.Timer1()->Interval()).arg(speed);
  static const QRegularExpression decimal(QStringLiteral("^(0|-?[1-9][0-9]*)$"));
  const QString readout = w.Get<QLabel>("Label1")->text();
  if (!decimal.match(readout).hasMatch()) return QStringLiteral("Label1 shows \"%1\"").arg(readout);
  // The controls show the state that the handlers keep.
  const WindowState& state = w.form->State();
  const Direction shown = w.Button(1)->Down()   ? Direction::kBackward
                          : w.Button(3)->Down() ? Direction::kForward
                                                : Direction::kNone;
  if (state.direction != shown) return QStringLiteral("the buttons show another direction");
  if (state.Speed != speed)
    return QStringLiteral("speed %1 shown as %2").arg(state.Speed).arg(speed);
  if (QString::number(state.LastX0) != readout)
    return QStringLiteral("abscissa %1 shown as %2").arg(state.LastX0).arg(readout);
  if (state.k != w.Get<QSlider>("TrackBar1")->value() ||
      state.s != w.Get<QSlider>("TrackBar2")->value() || state.kind != ShownKind(w))
    return QStringLiteral("the sliders or the list show other settings");
  return {};
}

// The layers hold the client size once the loop has run what the events asked for.
QString BrokenLayers(const Window& w) {
  const QSize client(w.Image1()->DeviceWidth(), w.Image1()->DeviceHeight());
  // A layer of an empty client area holds no pixels, whichever side is 0.
  const auto fits = [&client](QSize layer) {
    return layer == client || (layer.isValid() && layer.isEmpty() && client.isEmpty());
  };
  if (!fits(w.form->BackgroundSize()) || !fits(w.form->SnapshotSize()))
    return QStringLiteral("layers %1x%2 and %3x%4 for a client area of %5x%6")
        .arg(w.form->BackgroundSize().width())
        .arg(w.form->BackgroundSize().height())
        .arg(w.form->SnapshotSize().width())
        .arg(w.form->SnapshotSize().height())
        .arg(client.width())
        .arg(client.height());
  return {};
}

class Storm {
 public:
  explicit Storm(quint32 seed) : random_(seed) {}

  int Roll(int n) { return static_cast<int>(random_.bounded(n)); }
  qint64 Far() { return random_.bounded(2 * kFar + 1) - kFar; }
  // A point on the image, near it, or (rarely) out at the int range's end.
  QPoint Near(const QWidget& image) {
    const int w = std::max(image.width(), 1);
    const int h = std::max(image.height(), 1);
    return {Roll(w + 400) - 200, Roll(h + 400) - 200};
  }
  int Scale() {
    static constexpr int kEnds[] = {1, 250, 500};
    return Roll(2) == 0 ? kEnds[Roll(3)] : 1 + Roll(500);
  }
  int Period() { return Roll(2) == 0 ? (Roll(2) == 0 ? 25 : 150) : 25 + Roll(126); }
  // From nothing to far beyond the screen; the largest sizes are rare, each costing layers of
  // hundreds of megabytes.
  int Extent() {
    const int roll = Roll(16);
    return roll == 0 ? 0 : roll == 1 ? 8000 : Roll(1400);
  }

 private:
  QRandomGenerator random_;
};

// Applies one random event to the window and says what it was.
QString ApplyRandomEvent(Storm& storm, Window& w, Observer& seen, bool& held) {
  TForm1& form = *w.form;
  ImageView* image = w.Image1();
  switch (storm.Roll(20)) {
    case 0:
    case 1: {
      const QPoint at = storm.Near(*image);
      const Qt::MouseButton button = storm.Roll(5) == 0   ? Qt::RightButton
                                     : storm.Roll(4) == 0 ? Qt::MiddleButton
                                                          : Qt::LeftButton;
      QTest::mousePress(image, button, {}, at);
      held = button != Qt::RightButton;
      return QStringLiteral("press %1 at %2,%3").arg(int(button)).arg(at.x()).arg(at.y());
    }
    case 2:
    case 3:
    case 4: {
      const QPoint at = storm.Near(*image);
      QTest::mouseMove(image, at);
      return QStringLiteral("move to %1,%2").arg(at.x()).arg(at.y());
    }
    case 5: {
      const QPoint at = storm.Near(*image);
      QTest::mouseRelease(image, held ? Qt::LeftButton : Qt::RightButton, {}, at);
      held = false;
      return QStringLiteral("release at %1,%2").arg(at.x()).arg(at.y());
    }
    case 6: {
      const qint64 x = storm.Far();
      const qint64 y = storm.Far();
      switch (storm.Roll(3)) {
        case 0: {
          const Qt::MouseButton button = storm.Roll(3) == 0 ? Qt::RightButton : Qt::LeftButton;
          seen.Pressed(button, x);
          form.Image1MouseDown(button, x, y);
          return QStringLiteral("handler press at %1,%2").arg(x).arg(y);
        }
        case 1:
          seen.Moved(x);
          form.Image1MouseMove(x, y);
          return QStringLiteral("handler move to %1,%2").arg(x).arg(y);
        default:
          seen.Released();
          form.Image1MouseUp(Qt::LeftButton, x, y);
          held = false;
          return QStringLiteral("handler release at %1,%2").arg(x).arg(y);
      }
    }
    case 7: {
      const int k = storm.Scale();
      w.Get<QSlider>("TrackBar1")->setValue(k);
      return QStringLiteral("scale %1").arg(k);
    }
    case 8: {
      static constexpr Qt::Key kKeys[] = {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Left,
                                          Qt::Key_Right,  Qt::Key_Home,     Qt::Key_End};
      const Qt::Key key = kKeys[storm.Roll(6)];
      const int repeats = 1 + storm.Roll(30);
      auto* slider = w.Get<QSlider>(storm.Roll(3) == 0 ? "TrackBar2" : "TrackBar1");
      for (int i = 0; i < repeats; ++i)
        QTest::simulateEvent(slider, true, key, {}, QString(), i > 0);
      QTest::simulateEvent(slider, false, key, {}, QString(), false);
      return QStringLiteral("key %1 held for %2 on %3")
          .arg(key)
          .arg(repeats)
          .arg(slider->objectName());
    }
    case 9: {
      const int s = storm.Period();
      w.Get<QSlider>("TrackBar2")->setValue(s);
      return QStringLiteral("period %1").arg(s);
    }
    case 10: {
      auto* list = w.Get<QComboBox>("ComboBox1");
      const int steps = 1 + storm.Roll(4);
      const bool down = storm.Roll(2) == 0;
      for (int i = 0; i < steps; ++i) QTest::keyClick(list, down ? Qt::Key_Down : Qt::Key_Up);
      return QStringLiteral("list %1 %2").arg(down ? "down" : "up").arg(steps);
    }
    case 11: {
      const QSize size(storm.Extent(), storm.Extent());
      form.resize(size);
      return QStringLiteral("resize to %1x%2").arg(size.width()).arg(size.height());
    }
    case 12:
    case 13: {
      const int which = 1 + storm.Roll(3);
      QTest::mouseClick(w.Button(which), Qt::LeftButton);
      return QStringLiteral("direction button %1").arg(which);
    }
    case 14: {
      auto* spin = w.Get<SpinButton>("SpinButton1");
      const bool up = storm.Roll(2) == 0;
      const int clicks = 1 + storm.Roll(12);
      for (int i = 0; i < clicks; ++i)
        QTest::mouseClick(up ? spin->UpButton() : spin->DownButton(), Qt::LeftButton);
      return QStringLiteral("spin %1 %2 times").arg(up ? "up" : "down").arg(clicks);
    }
    case 15:
    case 16: {
      const int ticks = 1 + storm.Roll(8);
      for (int i = 0; i < ticks && w.Timer1()->Enabled(); ++i) {
        form.Timer1Timer();
        seen.Ticked();
      }
      return QStringLiteral("%1 ticks").arg(ticks);
    }
    case 17:
      QTest::mouseClick(w.Get<QCheckBox>("CheckBox2"), Qt::LeftButton);
      return QStringLiteral("single-tangent box");
    case 18: {
      // Real ticks of the timer, however many the loop can keep up with.
      QTest::qWait(storm.Roll(30));
      return QStringLiteral("wait");
    }
    default: {
      const Coord x = storm.Roll(3000) - 1000;
      const Coord y = storm.Roll(3000) - 1000;
      seen.Moved(x);
      form.Image1MouseMove(x, y);
      return QStringLiteral("handler hover at %1,%2").arg(x).arg(y);
    }
  }
}

}  // namespace

class StormTest : public QObject {
  Q_OBJECT

 private slots:
  void storm_data() {
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("events");
    bool ok = false;
    const quint32 seed = qEnvironmentVariable("KRIVONA_STORM_SEED").toUInt(&ok);
    const int events = qEnvironmentVariableIntValue("KRIVONA_STORM_EVENTS");
    if (ok) {
      QTest::addRow("seed %u", seed) << seed << (events > 0 ? events : 3000);
      return;
    }
    for (const quint32 fixed : {11u, 2024u, 40961u})
      QTest::addRow("seed %u", fixed) << fixed << 3000;
  }

  void storm() {
    QFETCH(quint32, seed);
    QFETCH(int, events);
    auto window = std::make_unique<Window>();
    auto seen = std::make_unique<Observer>(*window);
    QString failure = Pass(seed, events, window, seen);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    const long firstKiB = ResidentKiB();
    failure = Pass(seed, events, window, seen);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    const long secondKiB = ResidentKiB();
    qInfo("seed %u: resident memory %ld KiB after the first pass, %ld KiB after the second", seed,
          firstKiB, secondKiB);
    if (!kResidentMemoryIsTheProgram) return;
    QVERIFY2(secondKiB - firstKiB < kMarginKiB,
             qPrintable(QStringLiteral("the second pass kept %1 KiB more than the first")
                            .arg(secondKiB - firstKiB)));
  }

 private:
  // What a second identical pass may keep beyond the first. It keeps 4 to 40 KiB more, and now
  // and then a few MiB when a Qt cache grows for the first time; 64 KiB kept per pointer move
  // would keep about 40 MiB.
  static constexpr long kMarginKiB = 8192;

  // One storm of `events` events from `seed` on the window and what it sees, which a close may
  // replace; the first broken check, empty when none broke.
  static QString Pass(quint32 seed, int events, std::unique_ptr<Window>& window,
                      std::unique_ptr<Observer>& seen) {
    ErrorBoxWatch boxes;
    Storm storm(seed);
    bool held = false;
    const long startKiB = ResidentKiB();
    long peakKiB = startKiB;
    QString failure;
    int index = 0;
    int checked = 0;
    while (index < events && failure.isEmpty()) {
      // A burst of events in one pass of the loop, as fast input arrives.
      const int burst = 1 + storm.Roll(8);
      RunAsOnePass([&] {
        for (int i = 0; i < burst && index < events && failure.isEmpty(); ++i, ++index) {
          const QString event = ApplyRandomEvent(storm, *window, *seen, held);
          QString broken = BrokenInvariant(*window, boxes);
          if (broken.isEmpty()) broken = BrokenCounts(*window, *seen);
          if (broken.isEmpty()) broken = BrokenPicture(*window, *seen, checked);
          if (!broken.isEmpty())
            failure = QStringLiteral("seed %1, event %2 (%3): %4")
                          .arg(seed)
                          .arg(index)
                          .arg(event, broken);
        }
      });
      if (failure.isEmpty()) {
        if (const QString broken = BrokenLayers(*window); !broken.isEmpty())
          failure =
              QStringLiteral("seed %1, after event %2: %3").arg(seed).arg(index - 1).arg(broken);
      }
      if (failure.isEmpty()) {
        if (const QString broken = BrokenCounts(*window, *seen); !broken.isEmpty())
          failure =
              QStringLiteral("seed %1, after event %2: %3").arg(seed).arg(index - 1).arg(broken);
      }
      peakKiB = std::max(peakKiB, ResidentKiB());
      // Now and then the window is closed in the middle of a drag or of the motion.
      if (failure.isEmpty() && (held || window->Timer1()->Enabled()) && storm.Roll(60) == 0) {
        seen.reset();
        failure = CloseAndCheck(*window, seed, index);
        window = std::make_unique<Window>();
        seen = std::make_unique<Observer>(*window);
        held = false;
      }
    }
    qInfo(
        "seed %u: %d events, %d pixels of tangents and guides checked, resident memory %ld KiB at "
        "start, %ld KiB at the peak, %ld KiB at the end",
        seed, index, checked, startKiB, peakKiB, ResidentKiB());
    return failure;
  }

  // Closes the window with a click on the list queued behind the close: the window ends stopped
  // and takes nothing more.
  static QString CloseAndCheck(Window& w, quint32 seed, int index) {
    const QString where = QStringLiteral("seed %1, close after event %2: ").arg(seed).arg(index);
    QSignalSpy closed(w.form.get(), &TForm1::Closed);
    auto* list = w.Get<QComboBox>("ComboBox1");
    const int kind = list->currentIndex();
    RunAsOnePass([&] {
      QMetaObject::invokeMethod(w.form.get(), &QWidget::close, Qt::QueuedConnection);
      QMetaObject::invokeMethod(
          list, [list] { QTest::mouseClick(list, Qt::LeftButton); }, Qt::QueuedConnection);
      QMetaObject::invokeMethod(
          list, [list] { QTest::keyClick(list, Qt::Key_Down); }, Qt::QueuedConnection);
    });
    if (closed.count() != 1) return where + QStringLiteral("no Closed signal");
    if (w.form->isVisible()) return where + QStringLiteral("the window is still shown");
    if (list->view()->isVisible()) return where + QStringLiteral("the list's popup opened");
    if (list->currentIndex() != kind) return where + QStringLiteral("the list took a key");
    if (w.Timer1()->Enabled()) return where + QStringLiteral("the timer still runs");
    if (!w.Button(2)->Down()) return where + QStringLiteral("the pause button is up");
    return {};
  }
};

int main(int argc, char* argv[]) {
  return krivona::testing::RunOffscreen<StormTest>(argc, argv, {1024, 798});
}

#include "tst_storm.moc"
