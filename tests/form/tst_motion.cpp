// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// The timed motion of the point of tangency: the speed control, the ticks, the stop
// test, the direction buttons and the picture during and after the motion.
//
// Ticks are made by calling the tick handler. The fixture blocks the timer's signal, so the
// real timer keeps its running state and schedule but delivers nothing; the tests of the
// schedule and the last two let it tick on its own. Where the point is, is seen by the ticks:
// each draws the tangent there and writes its x0 into the readout.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPointer>
#include <cstdlib>

#include "controls/spin_button.h"
#include "form_fixture.h"
#include "kinds.h"
#include "model.h"
#include "offscreen_main.h"

using namespace krivona;
using namespace krivona::testing;

namespace {

// Where a direction button starts the motion: the readout plus this.
constexpr int kStartOffset = kImageWidth / 2 + 3;
constexpr int kLogStartOffset = 100;

constexpr int kParabola = 0;
constexpr int kHyperbola = 2;
constexpr int kLogarithm = 4;
constexpr int kSine = 5;

// Empty when the pictures are equal; the whole-image comparison is the fast path.
QString Differs(const QImage& actual, const QImage& expected) {
  if (actual == expected) return {};
  const QString where = FirstDifference(actual, expected);
  return where.isEmpty() ? QStringLiteral("formats differ") : where;
}

// The window with ticks in the test's hands.
struct MotionForm : krivona::testing::ShownForm {
  MotionForm() { Timer1()->blockSignals(true); }

  void Tick() const { form->Timer1Timer(); }
  void Click(const char* button) const { QTest::mouseClick(Button(button), Qt::LeftButton); }
  void SpinUp(int times = 1) const {
    for (int i = 0; i < times; ++i)
      QTest::mouseClick(Get<SpinButton>("SpinButton1")->UpButton(), Qt::LeftButton);
  }
  void SpinDown() const {
    QTest::mouseClick(Get<SpinButton>("SpinButton1")->DownButton(), Qt::LeftButton);
  }
  // A left click constructs the tangent at column X and stops the motion.
  void ClickAt(int X) const { QTest::mouseClick(Image1(), Qt::LeftButton, {}, QPoint(X, 300)); }
  void Hover(int X, int Y) const {
    const QPoint pos(X, Y);
    QMouseEvent move(QEvent::MouseMove, pos, Image1()->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(Image1(), &move);
  }

  QString Readout() const { return Label("Label1")->text(); }
  // Exactly one direction button down, and which.
  QString DownButton() const {
    QStringList down;
    for (const char* name : {"SpeedButton1", "SpeedButton2", "SpeedButton3"})
      if (Button(name)->Down()) down << QString::fromLatin1(name);
    return down.join(QLatin1Char('+'));
  }

  PlotParams Params() const { return {W(), H(), TrackBar1()->value(), TrackBar2()->value()}; }
  // The same for the tests' own model of the drawing, which the expected pictures come from.
  oracle::Setting Setting() const {
    return {ComboBox1()->currentIndex(), W(), H(), TrackBar1()->value(), TrackBar2()->value()};
  }
  TFunctionKind Kind() const { return *KindFromIndex(ComboBox1()->currentIndex()); }
  const QImage& Shown() const { return Surface().Image(); }

  // What a tick at column X must show: the Background with the kind's tangent at X, drawn with
  // the width 6 that the rebuild's curve leaves.
  QImage BackgroundWithTangentAt(Coord X) const {
    Bitmap expected(Background().Width(), Background().Height());
    expected.GetCanvas().Draw(0, 0, &Background());
    expected.GetCanvas().SetPenWidth(6);
    oracle::DrawTangent(expected.GetCanvas(), Setting(), X);
    return expected.Image();
  }
  // What a hover at column X must show once the motion has stopped: the Snapshot and the guides.
  QImage SnapshotWithGuidesAt(const Bitmap& snapshot, Coord X) const {
    Bitmap expected(snapshot.Width(), snapshot.Height());
    expected.GetCanvas().Draw(0, 0, &snapshot);
    oracle::DrawGuides(expected.GetCanvas(), Setting(), X);
    return expected.Image();
  }
};

// The arrival times of a timer's ticks, in milliseconds since the recorder was made.
class TickRecorder : public QObject {
 public:
  explicit TickRecorder(Timer* timer) {
    clock_.start();
    connect(timer, &Timer::OnTimer, this, [this] { ticks_ << clock_.elapsed(); });
  }
  qint64 Now() const { return clock_.elapsed(); }
  qsizetype Count() const { return ticks_.size(); }
  qint64 At(qsizetype index) const { return ticks_.at(index); }

 private:
  QElapsedTimer clock_;
  QList<qint64> ticks_;
};

// A long interval stands in for the speed's own, so that the schedule shows in the ticks'
// arrival times even on a loaded machine; a tick never comes early.
constexpr int kLongInterval = 1000;

// The readout of a tangent at column X: x0 in the kind's frame, measured from the outer width.
QString X0Text(int kind, Coord X) {
  return QString::number(kind == kLogarithm ? X - 100 : X - kW / 2);
}

}  // namespace

class MotionTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    MotionForm shown;
    QCOMPARE(shown.Image1()->width(), kImageWidth);
    QCOMPARE(shown.W(), kW);
  }

  // The speed table, reached through the spin button's upper half, and the step seen by ticks.
  void speedTable_data() {
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("step");
    QTest::newRow("speed 1") << 1 << 50 << 1;
    QTest::newRow("speed 2") << 2 << 45 << 1;
    QTest::newRow("speed 3") << 3 << 40 << 2;
    QTest::newRow("speed 4") << 4 << 35 << 2;
    QTest::newRow("speed 5") << 5 << 30 << 2;
    QTest::newRow("speed 6") << 6 << 25 << 3;
    QTest::newRow("speed 7") << 7 << 20 << 3;
    QTest::newRow("speed 8") << 8 << 15 << 3;
    QTest::newRow("speed 9") << 9 << 10 << 4;
  }
  void speedTable() {
    QFETCH(int, speed);
    QFETCH(int, interval);
    QFETCH(int, step);
    MotionForm shown;
    shown.SpinUp(speed - 1);
    QCOMPARE(shown.Timer1()->Interval(), interval);
    QCOMPARE(shown.Label("Label3")->text(), QString::number(speed));
    // The same row reached from 9 through the lower half.
    shown.SpinUp(9 - speed);
    for (int i = speed; i < 9; ++i) shown.SpinDown();
    QCOMPARE(shown.Timer1()->Interval(), interval);
    QCOMPARE(shown.Label("Label3")->text(), QString::number(speed));

    shown.Click("SpeedButton3");
    shown.Tick();
    QCOMPARE(shown.Readout(), X0Text(kParabola, kStartOffset + step));
    QCOMPARE(Differs(shown.Shown(), shown.BackgroundWithTangentAt(kStartOffset + step)), QString());
    shown.Click("SpeedButton1");
    const Coord restart = shown.Readout().toInt() + kStartOffset;
    shown.Tick();
    QCOMPARE(shown.Readout(), X0Text(kParabola, restart - step));
  }

  // At the limits the spin button changes nothing.
  void spinLimits_data() {
    QTest::addColumn<int>("ups");
    QTest::addColumn<bool>("upperHalf");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("interval");
    QTest::newRow("down at 1") << 0 << false << 1 << 50;
    QTest::newRow("up at 9") << 8 << true << 9 << 10;
  }
  void spinLimits() {
    QFETCH(int, ups);
    QFETCH(bool, upperHalf);
    QFETCH(int, speed);
    QFETCH(int, interval);
    MotionForm shown;
    shown.SpinUp(ups);
    shown.Click("SpeedButton3");
    for (int i = 0; i < 2; ++i) upperHalf ? shown.SpinUp() : shown.SpinDown();
    QCOMPARE(shown.Timer1()->Interval(), interval);
    QCOMPARE(shown.Label("Label3")->text(), QString::number(speed));
    QVERIFY(shown.Timer1()->Enabled());
    // The speed is still the limit: its step shows in the next tick.
    shown.Tick();
    QCOMPARE(shown.Readout(), X0Text(kParabola, kStartOffset + (speed == 9 ? 4 : 1)));
  }

  // AnimX on an edge keeps the motion going; one column beyond it the tick still draws the
  // tangent there and then stops with the pause button down. The sine's tangents show at both.
  void stopTest_data() {
    QTest::addColumn<QString>("direction");
    QTest::addColumn<int>("clickColumn");
    QTest::addColumn<int>("edge");
    QTest::addColumn<int>("beyond");
    // The click's readout plus the start offset lies one column inside the edge.
    QTest::newRow("forward") << "SpeedButton3" << kImageWidth - 2 << kImageWidth << kImageWidth + 1;
    QTest::newRow("backward") << "SpeedButton1" << 0 << 0 << -1;
  }
  void stopTest() {
    QFETCH(QString, direction);
    QFETCH(int, clickColumn);
    QFETCH(int, edge);
    QFETCH(int, beyond);
    MotionForm shown;
    shown.PickKind(kSine);
    shown.ClickAt(clickColumn);
    shown.Click(direction.toLatin1().constData());

    shown.Tick();
    QCOMPARE(Differs(shown.Shown(), shown.BackgroundWithTangentAt(edge)), QString());
    QCOMPARE(shown.Readout(), X0Text(kSine, edge));
    QVERIFY(shown.Timer1()->Enabled());
    QCOMPARE(shown.DownButton(), direction);

    shown.Tick();
    const QImage expected = shown.BackgroundWithTangentAt(beyond);
    QVERIFY(!Differs(expected, shown.BackgroundImage()).isEmpty());
    QCOMPARE(Differs(shown.Shown(), expected), QString());
    QCOMPARE(shown.Readout(), X0Text(kSine, beyond));
    QVERIFY(!shown.Timer1()->Enabled());
    QCOMPARE(shown.DownButton(), QStringLiteral("SpeedButton2"));
  }

  // From the start-up readout "0": c = Image1.Width div 2 + 3, then c + 4, c + 8, ... until the
  // first column greater than Image1.Width.
  void forwardAtSpeed9() {
    MotionForm shown;
    shown.SpinUp(8);
    shown.Click("SpeedButton3");
    const int c = kStartOffset;
    int ticks = 0;
    for (Coord expected = c + 4; ticks < 1000; expected += 4) {
      shown.Tick();
      ++ticks;
      QCOMPARE(shown.Readout(), X0Text(kParabola, expected));
      QCOMPARE(Differs(shown.Shown(), shown.BackgroundWithTangentAt(expected)), QString());
      if (expected > kImageWidth) break;
      QVERIFY(shown.Timer1()->Enabled());
      QCOMPARE(shown.DownButton(), QStringLiteral("SpeedButton3"));
    }
    // (1020 - 513) div 4 + 1 ticks; the last one lands on 1021.
    QCOMPARE(ticks, (kImageWidth - c) / 4 + 1);
    QCOMPARE(shown.Readout(), X0Text(kParabola, kImageWidth + 1));
    QVERIFY(!shown.Timer1()->Enabled());
    QCOMPARE(shown.DownButton(), QStringLiteral("SpeedButton2"));
  }

  // A direction click while running restarts from Label1.
  void directionClickRestartsFromTheReadout_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("clickColumn");
    QTest::addColumn<int>("offset");
    QTest::newRow("parabola") << kParabola << 600 << kStartOffset;
    QTest::newRow("logarithm") << kLogarithm << 300 << kLogStartOffset;
  }
  void directionClickRestartsFromTheReadout() {
    QFETCH(int, kind);
    QFETCH(int, clickColumn);
    QFETCH(int, offset);
    MotionForm shown;
    shown.PickKind(kind);
    shown.ClickAt(clickColumn);
    const QString clicked = X0Text(kind, clickColumn);
    QCOMPARE(shown.Readout(), clicked);

    shown.Click("SpeedButton3");
    for (int i = 0; i < 3; ++i) shown.Tick();
    QCOMPARE(shown.Readout(), X0Text(kind, clicked.toInt() + offset + 3));

    for (const char* button : {"SpeedButton1", "SpeedButton3"}) {
      const QString last = shown.Readout();
      const QImage before = shown.Shown().copy();
      shown.Click(button);
      QVERIFY(shown.Timer1()->Enabled());
      QCOMPARE(shown.DownButton(), QString::fromLatin1(button));
      QCOMPARE(Differs(shown.Shown(), before), QString());  // the click draws nothing
      const int move = QByteArray(button) == "SpeedButton1" ? -1 : 1;
      shown.Tick();
      QCOMPARE(shown.Readout(), X0Text(kind, last.toInt() + offset + move));
    }
  }

  // Exactly one direction button is down at any time.
  void directionButtonsFormOneExclusiveGroup() {
    MotionForm shown;
    QCOMPARE(shown.DownButton(), QStringLiteral("SpeedButton2"));

    shown.Click("SpeedButton3");
    QCOMPARE(shown.DownButton(), QStringLiteral("SpeedButton3"));
    for (int i = 0; i < 3; ++i) shown.Tick();
    QCOMPARE(shown.Readout(), X0Text(kParabola, kStartOffset + 3));
    // Clicking the down one keeps it down and still runs its handler.
    const Coord restart = shown.Readout().toInt() + kStartOffset;
    shown.Click("SpeedButton3");
    QCOMPARE(shown.DownButton(), QStringLiteral("SpeedButton3"));
    shown.Tick();
    const Coord animX = restart + 1;
    QCOMPARE(shown.Readout(), X0Text(kParabola, animX));

    // The pause button goes down and its handler stops the timer; clicked again while down it
    // stays down. The motion keeps its last tangent on the picture and in the readout.
    const QImage paused = shown.Shown().copy();
    for (int click = 0; click < 2; ++click) {
      shown.Click("SpeedButton2");
      QCOMPARE(shown.DownButton(), QStringLiteral("SpeedButton2"));
      QVERIFY(!shown.Timer1()->Enabled());
      QCOMPARE(Differs(shown.Shown(), paused), QString());
      QCOMPARE(shown.Readout(), X0Text(kParabola, animX));
    }

    shown.Click("SpeedButton1");
    QCOMPARE(shown.DownButton(), QStringLiteral("SpeedButton1"));
    QVERIFY(shown.Timer1()->Enabled());
  }

  // Backward through the columns 100 to 0: the bare graph, Label1 keeping its last value.
  void logarithmRunsBackwardOverItsBareColumns() {
    MotionForm shown;
    shown.PickKind(kLogarithm);
    shown.ClickAt(130);
    QCOMPARE(shown.Readout(), QStringLiteral("30"));
    shown.Click("SpeedButton1");  // from exactly the last tangent's column, 130

    int bareTicks = 0;
    for (Coord X = 129; X >= -1; --X) {
      shown.Tick();
      if (X > 100) {
        QCOMPARE(shown.Readout(), X0Text(kLogarithm, X));
        QCOMPARE(Differs(shown.Shown(), shown.BackgroundWithTangentAt(X)), QString());
      } else {
        ++bareTicks;
        QCOMPARE(shown.Readout(), QStringLiteral("1"));
        QCOMPARE(Differs(shown.Shown(), shown.BackgroundImage()), QString());
      }
      QCOMPARE(shown.Timer1()->Enabled(), X >= 0);
    }
    QCOMPARE(bareTicks, 102);
    QCOMPARE(shown.DownButton(), QStringLiteral("SpeedButton2"));

    // The last tangent was at column 101: the button starts there, the right press at 104.
    shown.Click("SpeedButton3");
    shown.Tick();
    QCOMPARE(shown.Readout(), X0Text(kLogarithm, 102));
    QTest::mouseClick(shown.Image1(), Qt::RightButton, {}, QPoint(500, 300));
    QCOMPARE(shown.DownButton(), QStringLiteral("SpeedButton3"));
    QVERIFY(shown.Timer1()->Enabled());
    shown.Tick();
    QCOMPARE(shown.Readout(), X0Text(kLogarithm, 106));
  }

  // The hyperbola draws nothing while |AnimX - W div 2| < 5, W the outer width.
  void hyperbolaPassesItsMiddleWithoutATangent() {
    MotionForm shown;
    shown.PickKind(kHyperbola);
    shown.ClickAt(480);
    QCOMPARE(shown.Readout(), QStringLiteral("-32"));
    // Starts at 481, a jump of (Image1.Width div 2 + 3) - W div 2 = 1.
    shown.Click("SpeedButton3");

    int bareTicks = 0;
    for (Coord X = 482; X <= 540; ++X) {
      shown.Tick();
      if (std::abs(X - kW / 2) < 5) {
        ++bareTicks;
        QCOMPARE(shown.Readout(), QStringLiteral("-5"));
        QCOMPARE(Differs(shown.Shown(), shown.BackgroundImage()), QString());
      } else {
        QCOMPARE(shown.Readout(), X0Text(kHyperbola, X));
        QCOMPARE(Differs(shown.Shown(), shown.BackgroundWithTangentAt(X)), QString());
      }
      QVERIFY(shown.Timer1()->Enabled());
    }
    QCOMPARE(bareTicks, 9);
  }

  // At k = 250 the logarithm's tangent draws nothing, so each tick shows the bare Background,
  // the motion runs to the edge and stops, and no error is reported.
  void logarithmAtBaseOneRunsToTheEdgeDrawingNothing() {
    MotionForm shown;
    shown.PickKind(kLogarithm);
    shown.SetScale(250);
    shown.SpinUp(8);
    shown.Click("SpeedButton3");

    int ticks = 0;
    while (shown.Timer1()->Enabled() && ticks < 1000) {
      // Spoil the picture so that the tick must paint the Background back.
      Canvas& canvas = shown.Image1()->GetCanvas();
      canvas.Rectangle(400, 300, 420, 320);
      shown.Tick();
      ++ticks;
      QCOMPARE(Differs(shown.Shown(), shown.BackgroundImage()), QString());
      QCOMPARE(shown.Readout(), QStringLiteral("0"));
      QVERIFY(!QApplication::activeModalWidget());
    }
    // From 100 in steps of 4: 1020 goes on, 1024 stops.
    QCOMPARE(Coord{ticks}, (kImageWidth + 4 - kLogStartOffset) / 4);
    QCOMPARE(shown.DownButton(), QStringLiteral("SpeedButton2"));
  }

  // A rebuild replaces the layers; the motion goes on at the same AnimX on the new Background.
  void rebuildDuringTheMotion() {
    MotionForm shown;
    shown.Click("SpeedButton3");
    shown.Tick();
    shown.Tick();
    QCOMPARE(shown.Readout(), X0Text(kParabola, kStartOffset + 2));
    const QImage oldBackground = shown.BackgroundImage().copy();

    shown.SetScale(51);
    QVERIFY(!Differs(shown.BackgroundImage(), oldBackground).isEmpty());
    QVERIFY(shown.Timer1()->Enabled());
    QCOMPARE(shown.DownButton(), QStringLiteral("SpeedButton3"));

    shown.Tick();
    QCOMPARE(shown.Readout(), X0Text(kParabola, kStartOffset + 3));
    QCOMPARE(Differs(shown.Shown(), shown.BackgroundWithTangentAt(kStartOffset + 3)), QString());
  }

  // Ticks never save the Snapshot: the first hover after a stop shows it again.
  void firstHoverAfterAStopShowsTheSnapshot_data() {
    QTest::addColumn<int>("clickColumn");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<bool>("pause");
    QTest::newRow("stopped by the pause button") << 600 << 3 << true;
    // 1015 reads 503 and starts at 1016: 1017 to 1021, the last beyond the edge.
    QTest::newRow("stopped by the stop test") << 1015 << 5 << false;
  }
  void firstHoverAfterAStopShowsTheSnapshot() {
    QFETCH(int, clickColumn);
    QFETCH(int, ticks);
    QFETCH(bool, pause);
    MotionForm shown;
    shown.ClickAt(clickColumn);
    const auto snapshot = shown.CopyOfPicture();
    shown.Click("SpeedButton3");
    for (int i = 0; i < ticks; ++i) shown.Tick();
    if (pause) shown.Click("SpeedButton2");
    QVERIFY(!shown.Timer1()->Enabled());
    const Coord last = clickColumn + 1 + ticks;
    QCOMPARE(Differs(shown.Shown(), shown.BackgroundWithTangentAt(last)), QString());

    shown.Hover(300, 400);
    QCOMPARE(Differs(shown.Shown(), shown.SnapshotWithGuidesAt(*snapshot, 300)), QString());
    QCOMPARE(shown.Readout(), X0Text(kParabola, last));
  }

  // A running motion keeps its schedule through a direction click, a right press and a spin click
  // at the limit: the next tick comes one interval after the last, not one after the action.
  void runningMotionKeepsItsSchedule_data() {
    QTest::addColumn<QString>("action");
    QTest::newRow("direction button") << "button";
    QTest::newRow("right press") << "right press";
    QTest::newRow("spin up at the fastest") << "spin";
  }
  void runningMotionKeepsItsSchedule() {
    QFETCH(QString, action);
    ShownForm shown;
    auto* spin = shown.Get<SpinButton>("SpinButton1");
    if (action == "spin")
      for (int i = 0; i < 8; ++i) QTest::mouseClick(spin->UpButton(), Qt::LeftButton);
    shown.Timer1()->SetInterval(kLongInterval);
    TickRecorder ticks(shown.Timer1());
    QTest::mouseClick(shown.Button("SpeedButton3"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(ticks.Count(), qsizetype{1}, 3 * kLongInterval);
    QTest::qWait(kLongInterval / 2);
    QCOMPARE(ticks.Count(), qsizetype{1});

    const qint64 actionAt = ticks.Now();
    if (action == "button") QTest::mouseClick(shown.Button("SpeedButton3"), Qt::LeftButton);
    if (action == "right press")
      QTest::mouseClick(shown.Image1(), Qt::RightButton, {}, QPoint(600, 300));
    if (action == "spin") QTest::mouseClick(spin->UpButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(ticks.Count(), qsizetype{2}, 3 * kLongInterval);
    const qint64 sinceTick = ticks.At(1) - ticks.At(0);
    const qint64 sinceAction = ticks.At(1) - actionAt;
    QVERIFY2(sinceTick >= kLongInterval * 9 / 10 && sinceAction < kLongInterval * 8 / 10,
             qPrintable(QStringLiteral("%1 ms after the last tick, %2 ms after the action")
                            .arg(sinceTick)
                            .arg(sinceAction)));
  }

  // A new speed re-arms a running timer at once: the next tick comes one new interval after the
  // click, not when the old interval would have run out.
  void newSpeedTakesEffectAtOnce() {
    ShownForm shown;
    shown.Timer1()->SetInterval(kLongInterval);
    TickRecorder ticks(shown.Timer1());
    QTest::mouseClick(shown.Button("SpeedButton3"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(ticks.Count(), qsizetype{1}, 3 * kLongInterval);
    QTest::qWait(kLongInterval / 5);

    const qint64 clickAt = ticks.Now();
    QTest::mouseClick(shown.Get<SpinButton>("SpinButton1")->UpButton(), Qt::LeftButton);
    QCOMPARE(shown.Timer1()->Interval(), 45);
    QTRY_VERIFY_WITH_TIMEOUT(ticks.Count() >= 2, 3 * kLongInterval);
    const qint64 sinceClick = ticks.At(1) - clickAt;
    QVERIFY2(sinceClick < kLongInterval / 2,
             qPrintable(QStringLiteral("%1 ms after the click").arg(sinceClick)));
  }

  // The timer itself delivers ticks to the handler.
  void theTimerDeliversTicks() {
    krivona::testing::ShownForm shown;
    QTest::mouseClick(shown.Button("SpeedButton3"), Qt::LeftButton);
    QCOMPARE(shown.Label("Label1")->text(), QStringLiteral("0"));
    QTRY_VERIFY(shown.Label("Label1")->text() != QStringLiteral("0"));
  }

  // Closing and deleting the window while the motion runs leaves no tick behind.
  void closingWhileRunningEndsCleanly() {
    auto* form = new TForm1;
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QPointer<Timer> timer = form->findChild<Timer*>(QStringLiteral("Timer1"));
    int ticks = 0;
    QObject counter;
    connect(timer, &Timer::OnTimer, &counter, [&ticks] { ++ticks; });
    QTest::mouseClick(form->findChild<SpeedButton*>(QStringLiteral("SpeedButton3")),
                      Qt::LeftButton);
    QTRY_VERIFY(ticks > 0);
    QVERIFY(timer->Enabled());

    form->close();
    delete form;
    QVERIFY(timer.isNull());
    const int seen = ticks;
    // Several intervals' worth of events, and any deferred deletions.
    QTest::qWait(200);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCOMPARE(ticks, seen);
  }
};

int main(int argc, char* argv[]) {
  return krivona::testing::RunOffscreen<MotionTest>(argc, argv, {kScreenWidth, kScreenHeight});
}

#include "tst_motion.moc"
