// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// Seeded storms of real input and direct handler calls on the window, with the window's
// invariants checked after every event. A failure names the seed and the event, and
// KRIVONA_STORM_SEED (with KRIVONA_STORM_EVENTS) replays one storm alone.
#include <unistd.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <memory>

#include "form1.h"
#include "image_view.h"
#include "offscreen_main.h"
#include "speed_button.h"
#include "spin_button.h"
#include "storm_support.h"
#include "timer.h"

using namespace krivona;
using krivona::testing::ErrorBoxWatch;
using krivona::testing::RunAsOnePass;

namespace {

constexpr qint64 kFar = qint64{1} << 40;

long ResidentKiB() {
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
QString ApplyRandomEvent(Storm& storm, Window& w, bool& held) {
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
        case 0:
          form.Image1MouseDown(storm.Roll(3) == 0 ? Qt::RightButton : Qt::LeftButton, x, y);
          return QStringLiteral("handler press at %1,%2").arg(x).arg(y);
        case 1:
          form.Image1MouseMove(x, y);
          return QStringLiteral("handler move to %1,%2").arg(x).arg(y);
        default:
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
      for (int i = 0; i < ticks && w.Timer1()->Enabled(); ++i) form.Timer1Timer();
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
      form.Image1MouseMove(storm.Roll(3000) - 1000, storm.Roll(3000) - 1000);
      return QStringLiteral("handler hover");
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
    ErrorBoxWatch boxes;
    Storm storm(seed);
    auto window = std::make_unique<Window>();
    bool held = false;
    const long startKiB = ResidentKiB();
    long peakKiB = startKiB;
    QString failure;
    int index = 0;
    while (index < events && failure.isEmpty()) {
      // A burst of events in one pass of the loop, as fast input arrives.
      const int burst = 1 + storm.Roll(8);
      RunAsOnePass([&] {
        for (int i = 0; i < burst && index < events && failure.isEmpty(); ++i, ++index) {
          const QString event = ApplyRandomEvent(storm, *window, held);
          if (const QString broken = BrokenInvariant(*window, boxes); !broken.isEmpty())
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
      peakKiB = std::max(peakKiB, ResidentKiB());
      // Now and then the window is closed in the middle of a drag or of the motion.
      if (failure.isEmpty() && (held || window->Timer1()->Enabled()) && storm.Roll(60) == 0) {
        failure = CloseAndCheck(*window, seed, index);
        window = std::make_unique<Window>();
        held = false;
      }
    }
    qInfo(
        "seed %u: %d events, resident memory %ld KiB at start, %ld KiB at the peak, %ld KiB at "
        "the end",
        seed, index, startKiB, peakKiB, ResidentKiB());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
  }

 private:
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
