/*
 * Checks a timer's state, its schedule and its ticks. Each test makes its own Timer, so none
 * depends on another. Schedules are compared by ScheduleId(): a changed id is taken to mean that
 * the timer was armed anew, an equal one that its schedule was left alone. The tick tests need an
 * event loop, which their waits run.
 */
#include "timer.h"

#include <QSignalSpy>
#include <QTest>

#include "widget_tests.h"

using namespace krivona;

// Enabling, re-arming and ticking of the motion timer.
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

  void reEnablingKeepsSchedule() {
    Timer timer(nullptr);
    timer.SetInterval(1000);
    timer.SetEnabled(true);
    const int schedule = timer.ScheduleId();
    timer.SetEnabled(true);
    QVERIFY(timer.Enabled());
    QCOMPARE(timer.ScheduleId(), schedule);
  }

  void newInterval_data() {
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("rearmed");
    QTest::newRow("running, shorter") << true << 50 << 45 << true;
    QTest::newRow("running, longer") << true << 10 << 15 << true;
    QTest::newRow("running, the same") << true << 30 << 30 << false;
    QTest::newRow("stopped, shorter") << false << 50 << 45 << false;
  }

  void newInterval() {
    QFETCH(bool, running);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, rearmed);
    Timer timer(nullptr);
    timer.SetInterval(from);
    timer.SetEnabled(running);
    // Taken after SetEnabled(), so that only the second SetInterval() can change the id.
    const int schedule = timer.ScheduleId();
    timer.SetInterval(to);
    QCOMPARE(timer.Interval(), to);
    QCOMPARE(timer.Enabled(), running);
    QCOMPARE(timer.ScheduleId() != schedule, rearmed);
  }

  // A long schedule replaced by a short one: the tick must come on the short one.
  void newIntervalTakesEffectAtOnce() {
    Timer timer(nullptr);
    timer.SetInterval(3600 * 1000);
    timer.SetEnabled(true);
    // The first schedule is an hour long, so a tick within the 20 second limit can only come from
    // the 10 ms one.
    QSignalSpy ticks(&timer, &Timer::OnTimer);
    timer.SetInterval(10);
    QVERIFY(ticks.wait(20000));
  }

  void ticksRepeatedly() {
    Timer timer(nullptr);
    timer.SetInterval(10);
    QSignalSpy ticks(&timer, &Timer::OnTimer);
    timer.SetEnabled(true);
    // Three ticks rule out a timer that fires once and stops. They are due after about 30 ms, and
    // the wait ends as soon as they are in.
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 3, 20000);
    QVERIFY(timer.Enabled());
  }
};

int RunTimerTest(int argc, char* argv[]) {
  TimerTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "timer_test.moc"
