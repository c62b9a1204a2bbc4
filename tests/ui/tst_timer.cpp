// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "controls/timer.h"

using namespace krivona;

namespace {

// How early a tick may come: timers are not early by more than this. Late ticks are allowed for
// without a bound wherever a loaded machine may delay them.
constexpr qint64 kEarlyMs = 20;

enum Change { kEnableAgain, kDisableAndEnable, kNewInterval };

// Ticks of a timer, in milliseconds after the clock started.
class TickLog : public QObject {
 public:
  explicit TickLog(const Timer& timer) {
    clock_.start();
    connect(&timer, &Timer::OnTimer, this, [this] { ticks_ << clock_.elapsed(); });
  }
  qint64 Now() const { return clock_.elapsed(); }
  const QList<qint64>& Ticks() const { return ticks_; }

 private:
  QElapsedTimer clock_;
  QList<qint64> ticks_;
};

}  // namespace

// Enabling, re-arming and ticking of the motion timer, timed by the ticks' arrival.
class TimerTest : public QObject {
  Q_OBJECT

 private slots:
  void enablingTogglesRunning() {
    Timer timer(nullptr);
    timer.SetInterval(50);
    QVERIFY(!timer.Enabled());
    timer.SetEnabled(true);
    QVERIFY(timer.Enabled());
    timer.SetEnabled(false);
    QVERIFY(!timer.Enabled());
    QCOMPARE(timer.Interval(), 50);
  }

  // A running timer gets a change part-way through its first interval. The first tick then comes
  // either on the schedule it had or one (new) interval after the change; the two differ by
  // hundreds of milliseconds, so a late tick cannot pass for the wrong one.
  void scheduleAfterChange_data() {
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("changeAfter");
    QTest::addColumn<int>("newInterval");
    QTest::addColumn<bool>("rearmed");
    QTest::newRow("enabled again: keeps its schedule")
        << int(kEnableAgain) << 1000 << 500 << 1000 << false;
    QTest::newRow("disabled and enabled: starts afresh")
        << int(kDisableAndEnable) << 1000 << 500 << 1000 << true;
    QTest::newRow("the same interval: keeps its schedule")
        << int(kNewInterval) << 1000 << 500 << 1000 << false;
    QTest::newRow("a shorter interval: re-armed at once")
        << int(kNewInterval) << 1500 << 300 << 200 << true;
    QTest::newRow("a longer interval: re-armed at once")
        << int(kNewInterval) << 800 << 200 << 1200 << true;
  }

  void scheduleAfterChange() {
    QFETCH(int, change);
    QFETCH(int, interval);
    QFETCH(int, changeAfter);
    QFETCH(int, newInterval);
    QFETCH(bool, rearmed);
    Timer timer(nullptr);
    timer.SetInterval(interval);
    const TickLog log(timer);
    timer.SetEnabled(true);

    qint64 changedAt = -1;
    const QObject scope;  // drops the change if the test function returns before it
    QTimer::singleShot(changeAfter, Qt::PreciseTimer, &scope, [&] {
      changedAt = log.Now();
      switch (Change(change)) {
        case kEnableAgain:
          timer.SetEnabled(true);
          break;
        case kDisableAndEnable:
          timer.SetEnabled(false);
          timer.SetEnabled(true);
          break;
        case kNewInterval:
          timer.SetInterval(newInterval);
          break;
      }
    });
    QTRY_VERIFY_WITH_TIMEOUT(!log.Ticks().isEmpty(), 20000);
    const qint64 tick = log.Ticks().first();
    QVERIFY2(changedAt >= 0 && changedAt < tick,
             "the machine was too slow: the first tick came before the change");

    const qint64 kept = interval;
    const qint64 fresh = changedAt + newInterval;
    const qint64 expected = rearmed ? fresh : kept;
    const qint64 wrong = rearmed ? kept : fresh;
    const QByteArray times = QStringLiteral("tick at %1 ms, changed at %2 ms, expected %3 ms")
                                 .arg(tick)
                                 .arg(changedAt)
                                 .arg(expected)
                                 .toUtf8();
    QVERIFY2(tick >= expected - kEarlyMs, times.constData());
    if (wrong > expected) QVERIFY2(tick < wrong - kEarlyMs, times.constData());
    QVERIFY(timer.Enabled());
    QCOMPARE(timer.Interval(), newInterval);
  }

  // A new interval given to a stopped timer starts nothing; the first tick comes one new
  // interval after enabling.
  void newIntervalWhileStopped() {
    Timer timer(nullptr);
    timer.SetInterval(1000);
    const TickLog log(timer);
    timer.SetInterval(300);
    QVERIFY(!timer.Enabled());
    QTest::qWait(400);
    QVERIFY(log.Ticks().isEmpty());

    const qint64 enabledAt = log.Now();
    timer.SetEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(!log.Ticks().isEmpty(), 20000);
    QVERIFY2(log.Ticks().first() >= enabledAt + 300 - kEarlyMs, "the first tick came early");
  }

  void ticksRepeatedly() {
    Timer timer(nullptr);
    timer.SetInterval(10);
    QSignalSpy ticks(&timer, &Timer::OnTimer);
    timer.SetEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 3, 20000);
    QVERIFY(timer.Enabled());
  }
};

QTEST_MAIN(TimerTest)

#include "tst_timer.moc"
