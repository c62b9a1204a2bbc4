// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// Rebuild requests that come in a row run once, and the window then shows, holds and does
// exactly what running every request at once gives; late ticks do not pile up.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRandomGenerator>
#include <QSlider>
#include <QTest>
#include <QThread>
#include <memory>

#include "controls/image_view.h"
#include "controls/speed_button.h"
#include "controls/spin_button.h"
#include "controls/timer.h"
#include "form_fixture.h"
#include "image_diff.h"
#include "offscreen_main.h"
#include "storm_support.h"
#include "window/coalesced_call.h"
#include "window/form1.h"

using namespace krivona;
using krivona::testing::FirstDifference;
using krivona::testing::RunAsOnePass;

namespace {

// One window whose ticks only the test sends, its rebuilds run in the given way.
struct Window : krivona::testing::TickedForm {
  explicit Window(CoalescedCall::Mode rebuilds) : TickedForm(LayerCopies::kChanged, rebuilds) {}
  int Rebuilds() const { return Get<CoalescedCall>("Rebuild")->Runs(); }
  // The picture as far as it is shown: beyond a smaller client area the surface keeps what
  // earlier, superseded rebuilds left there.
  QImage Visible() const {
    return Image1()->Picture()->Image().copy(QRect(QPoint(0, 0), Image1()->size()));
  }
  QString State() const {
    const auto down = [this](const char* name) { return Get<SpeedButton>(name)->Down() ? 1 : 0; };
    const QLabel* credit = Get<QLabel>("Label4");
    return QStringLiteral(
               "Label1 %1, Label3 %2, Label4 at %3,%4, buttons %5%6%7, timer %8 %9, "
               "period slider %10, layers %11x%12 %13x%14, image %15x%16")
        .arg(Get<QLabel>("Label1")->text(), Get<QLabel>("Label3")->text())
        .arg(credit->x())
        .arg(credit->y())
        .arg(down("SpeedButton1"))
        .arg(down("SpeedButton2"))
        .arg(down("SpeedButton3"))
        .arg(Get<Timer>("Timer1")->Enabled())
        .arg(Get<Timer>("Timer1")->Interval())
        .arg(Get<QSlider>("TrackBar2")->isVisible())
        .arg(form->BackgroundSize().width())
        .arg(form->BackgroundSize().height())
        .arg(form->SnapshotSize().width())
        .arg(form->SnapshotSize().height())
        .arg(Image1()->width())
        .arg(Image1()->height());
  }
};

// A random event, applied the same way to any window.
struct Event {
  int what = 0;
  qint64 a = 0;
  qint64 b = 0;
  QString Describe() const { return QStringLiteral("event %1 (%2, %3)").arg(what).arg(a).arg(b); }
};

Event RandomEvent(QRandomGenerator& random, QSize start) {
  const auto roll = [&random](int n) { return static_cast<int>(random.bounded(n)); };
  Event e;
  e.what = roll(14);
  e.a = roll(20) == 0 ? qint64(random.bounded(1 << 30)) * 1024 - (qint64{1} << 39)
                      : roll(start.width() + 200) - 100;
  e.b = roll(start.height());
  if (e.what == 4) e.a = 1 + roll(500);
  if (e.what == 5) e.a = 25 + roll(126);
  if (e.what == 7) {
    e.a = start.width() + roll(300) - 200;
    e.b = start.height() + roll(200) - 150;
  }
  return e;
}

void Apply(const Event& e, Window& w) {
  TForm1& form = *w.form;
  switch (e.what) {
    case 0:
      form.Image1MouseMove(e.a, e.b);
      break;
    case 1:
      form.Image1MouseDown(e.b % 5 == 0 ? Qt::RightButton : Qt::LeftButton, e.a, e.b);
      break;
    case 2:
      form.Image1MouseUp(Qt::LeftButton, e.a, e.b);
      break;
    case 3:
      for (int i = 0; i < 1 + e.b % 4 && w.Get<Timer>("Timer1")->Enabled(); ++i) form.Timer1Timer();
      break;
    case 4:
      w.Get<QSlider>("TrackBar1")->setValue(int(e.a));
      break;
    case 5:
      w.Get<QSlider>("TrackBar2")->setValue(int(e.a));
      break;
    case 6:
      QTest::keyClick(w.Get<QComboBox>("ComboBox1"), e.b % 2 ? Qt::Key_Down : Qt::Key_Up);
      break;
    case 7:
      form.resize(int(e.a), int(e.b));
      break;
    case 8:
      for (int i = 0; i < 1 + e.b % 6; ++i)
        QTest::simulateEvent(w.Get<QSlider>("TrackBar1"), true,
                             e.b % 3 ? Qt::Key_PageUp : Qt::Key_PageDown, {}, QString(), i > 0);
      break;
    case 9:
      QTest::mouseClick(w.Get<SpeedButton>(e.b % 2 ? "SpeedButton1" : "SpeedButton3"),
                        Qt::LeftButton);
      break;
    case 10:
      QTest::mouseClick(w.Get<SpeedButton>("SpeedButton2"), Qt::LeftButton);
      break;
    case 11: {
      auto* spin = w.Get<SpinButton>("SpinButton1");
      QTest::mouseClick(e.b % 2 ? spin->UpButton() : spin->DownButton(), Qt::LeftButton);
      break;
    }
    case 12:
      QTest::mouseClick(w.Get<QCheckBox>("CheckBox2"), Qt::LeftButton);
      break;
    default:
      // A real press on the image; a real move would also reach the other window, which lies
      // on the same place of the screen.
      QTest::mousePress(w.Image1(), Qt::LeftButton, {}, QPoint(int(e.b), int(e.b) / 2));
      break;
  }
}

}  // namespace

class CoalescingTest : public QObject {
  Q_OBJECT

 private slots:
  void requestsInARowRunOnce() {
    int runs = 0;
    CoalescedCall call([&runs] { ++runs; }, CoalescedCall::Mode::kCoalesced, nullptr);
    // Outside a running loop nothing can come in between: at once.
    call.Request();
    QCOMPARE(runs, 1);
    RunAsOnePass([&] {
      for (int i = 0; i < 50; ++i) call.Request();
      QCOMPARE(runs, 1);
      QVERIFY(call.Pending());
    });
    QCOMPARE(runs, 2);
    RunAsOnePass([&] {
      call.Request();
      call.Flush();
      QCOMPARE(runs, 3);
      call.Flush();
      call.Request();
      call.Cancel();
    });
    QCOMPARE(runs, 3);
    QCOMPARE(call.Runs(), 3);
  }

  void eagerRequestsRunEachAtOnce() {
    int runs = 0;
    CoalescedCall call([&runs] { ++runs; }, CoalescedCall::Mode::kEager, nullptr);
    RunAsOnePass([&] {
      for (int i = 0; i < 5; ++i) call.Request();
      QCOMPARE(runs, 5);
    });
    QCOMPARE(runs, 5);
  }

  void coalescedWindowMatchesEagerWindow_data() {
    QTest::addColumn<quint32>("seed");
    QTest::newRow("seed 3") << 3u;
    QTest::newRow("seed 17") << 17u;
    QTest::newRow("seed 4099") << 4099u;
  }

  // The same events in bursts on a window that coalesces its rebuilds and on one that runs each
  // at once; after every pass of the loop both show and hold the same.
  void coalescedWindowMatchesEagerWindow() {
    QFETCH(quint32, seed);
    Window coalesced(CoalescedCall::Mode::kCoalesced);
    Window eager(CoalescedCall::Mode::kEager);
    QRandomGenerator random(seed);
    const QSize start = coalesced.Image1()->size();
    const int rebuildsBefore = eager.Rebuilds();
    const int coalescedBefore = coalesced.Rebuilds();
    for (int pass = 0; pass < 150; ++pass) {
      QList<Event> burst;
      for (int i = 0, n = 1 + int(random.bounded(6)); i < n; ++i)
        burst << RandomEvent(random, start);
      RunAsOnePass([&] {
        for (const Event& e : burst) {
          Apply(e, eager);
          Apply(e, coalesced);
        }
      });
      QTRY_COMPARE(coalesced.Image1()->size(), eager.Image1()->size());
      QString events;
      for (const Event& e : burst) events += e.Describe() + QLatin1Char(' ');
      const QString where =
          QStringLiteral("seed %1, pass %2, %3: ").arg(seed).arg(pass).arg(events);
      QCOMPARE(coalesced.State(), eager.State());
      const QString differs = FirstDifference(coalesced.Visible(), eager.Visible());
      QVERIFY2(differs.isEmpty(), qPrintable(where + differs));
    }
    // Some rebuilds were superseded before anything could show them.
    QVERIFY2(coalesced.Rebuilds() - coalescedBefore < eager.Rebuilds() - rebuildsBefore,
             qPrintable(QStringLiteral("%1 coalesced against %2 eager rebuilds")
                            .arg(coalesced.Rebuilds() - coalescedBefore)
                            .arg(eager.Rebuilds() - rebuildsBefore)));
  }

  // A loop that was blocked for many intervals gets one tick, not one for each interval.
  void lateTicksAreOneTick() {
    Window window(CoalescedCall::Mode::kCoalesced);
    auto* timer = window.Get<Timer>("Timer1");
    timer->blockSignals(false);
    auto* spin = window.Get<SpinButton>("SpinButton1");
    for (int i = 0; i < 8; ++i) QTest::mouseClick(spin->UpButton(), Qt::LeftButton);
    QCOMPARE(timer->Interval(), 10);
    QTest::mouseClick(window.Get<SpeedButton>("SpeedButton3"), Qt::LeftButton);
    int ticks = 0;
    connect(timer, &Timer::OnTimer, this, [&ticks] { ++ticks; });
    for (int round = 0; round < 3; ++round) {
      QThread::msleep(120);
      const int before = ticks;
      QCoreApplication::processEvents();
      QCOMPARE(ticks - before, 1);
    }
  }
};

int main(int argc, char* argv[]) {
  return krivona::testing::RunOffscreen<CoalescingTest>(
      argc, argv, {krivona::testing::kScreenWidth, krivona::testing::kScreenHeight});
}

#include "tst_coalescing.moc"
