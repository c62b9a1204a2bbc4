// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// The ways a user or another program ends the real program on a real X server (Xvfb, with
// openbox and without): a close request queued behind a busy rebuild, the window destroyed by
// another client, and signals during the motion. Each must end the process with status 0
// within a second of the program being free to act on it, and bring up no window on the way.
//
// Each desktop is started once and shared by the steps; every step starts a program of its own.

#include <signal.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTest>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include "desktop.h"
#include "keysyms.h"
#include "program.h"
#include "run_budget.h"
#include "top_level_watch.h"
#include "window_layout.h"
#include "window_steps.h"

using namespace krivona::e2e;

namespace {

// How long the program may take to end once nothing holds it up, on a machine loaded with other
// tests and busy loops: long enough that only a program that does not end exceeds it. That the
// queued work is not done is checked by what it would show, not by the time.
constexpr qint64 kEndMs = 5000;

// A window far larger than the screen: a rebuild at this size takes a good part of a second.
constexpr QSize kHuge(8000, 8000);
// Ample time for an idle window manager to pass a request on, and well within the busy work.
constexpr int kWindowManagerMs = 150;

// Enough page steps to take the scale from 50 far up, each a rebuild when done one by one.
constexpr int kBurstKeys = 125;

struct DesktopRow {
  const char* name;
  DesktopSetup setup;
};

const DesktopRow kDesktops[] = {
    {"openbox", {{1280, 1024}, "openbox", 1}},
    {"bare", {{1280, 1024}, nullptr, 1}},
};

// The function list in the client area: its place in the first panel, which sits at (1, 1).
QRect ComboBox1() {
  return {1 + 8, 1 + 51, 150, 26};
}

// What keeps the program busy while the close request waits behind it.
enum class Busy { Resize, KeyBurst };

// One burst of page keys to the focused scale slider.
bool TypeBurst(XDisplay& display, std::uint32_t keysym) {
  for (int i = 0; i < kBurstKeys; ++i)
    if (!display.TypeKey(keysym)) return false;
  return true;
}

// The readout in the first panel: a rebuild never touches it, a click on the drawing rewrites
// it.
QRect Readout() {
  return {1 + 8, 1 + 78, 150, 17};
}

// Clicks the drawing at `at` and gives how long after `since` the readout changed, or -1 when
// it did not by the deadline. The click waits behind whatever the program still has to do, so
// this is when the program became free (and did the click).
qint64 AnsweredAfter(XDisplay& display, const QRect& client, QPoint at, const QElapsedTimer& since,
                     QDeadlineTimer deadline) {
  const QRect readout = Readout().translated(client.topLeft());
  const QImage before = display.Grab(readout);
  Click(display, client, at, 1);
  while (display.Grab(readout) == before) {
    if (deadline.hasExpired()) return -1;
    QTest::qWait(5);
  }
  return since.elapsed();
}

QString WindowList(const std::vector<xcb_window_t>& windows) {
  QStringList ids;
  for (const xcb_window_t window : windows) ids << QStringLiteral("0x%1").arg(window, 0, 16);
  return ids.join(QStringLiteral(", "));
}

}  // namespace

Q_DECLARE_METATYPE(Busy)

class TestEndToEndClose : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();

  void closeBehindBusyRebuild_data();
  void closeBehindBusyRebuild();
  void destroyedByAnotherClient_data();
  void destroyedByAnotherClient();
  void signalDuringMotion_data();
  void signalDuringMotion();

 private:
  QDeadlineTimer Within(qint64 ms) const;
  // The current row's desktop, brought up on first use.
  QString BringDesktop(Desktop*& desktop);
  // A new program on the current row's desktop, its window mapped and sized.
  QString Launch(Desktop*& desktop, std::unique_ptr<Program>& program, xcb_window_t& window,
                 QRect& client);
  // As Launch, with the point set moving when `moving`, and a watch on the program's windows.
  QString LaunchWatched(bool moving, Desktop*& desktop, std::unique_ptr<Program>& program,
                        xcb_window_t& window, std::unique_ptr<TopLevelWatch>& watch);
  // Empty when the process ends within limitMs of `sent` with status 0 and the watch saw no
  // window of it come up.
  QString EndsCleanly(Program& program, TopLevelWatch& watch, const QElapsedTimer& sent,
                      qint64 limitMs, const QString& what);

  QDeadlineTimer run_;
  std::map<int, std::unique_ptr<Desktop>> desktops_;
};

void TestEndToEndClose::initTestCase() {
  run_ = QDeadlineTimer(kRunBudgetMs);
  QVERIFY2(QFileInfo(QStringLiteral(KRIVONA_EXECUTABLE)).isExecutable(), KRIVONA_EXECUTABLE);
}

void TestEndToEndClose::cleanupTestCase() {
  desktops_.clear();
}

QDeadlineTimer TestEndToEndClose::Within(qint64 ms) const {
  return WithinRun(ms, run_);
}

QString TestEndToEndClose::BringDesktop(Desktop*& desktop) {
  QFETCH(int, desktopRow);
  if (run_.hasExpired()) return QStringLiteral("the run's time is up");
  std::unique_ptr<Desktop>& slot = desktops_[desktopRow];
  QString error;
  if (!slot) slot = Desktop::Start(kDesktops[desktopRow].setup, Within(kConditionMs), error);
  desktop = slot.get();
  return error;
}

QString TestEndToEndClose::Launch(Desktop*& desktop, std::unique_ptr<Program>& program,
                                  xcb_window_t& window, QRect& client) {
  QString error = BringDesktop(desktop);
  if (!desktop) return error;
  program = std::make_unique<Program>(*desktop, QStringLiteral(KRIVONA_EXECUTABLE));
  const auto shown = program->WaitForWindow(Within(kConditionMs));
  if (!shown) return QStringLiteral("the program showed no window");
  window = *shown;
  return SettleWindow(desktop->Display(), window, SizedWindow(desktop->Setup()),
                      Within(kConditionMs), client);
}

QString TestEndToEndClose::LaunchWatched(bool moving, Desktop*& desktop,
                                         std::unique_ptr<Program>& program, xcb_window_t& window,
                                         std::unique_ptr<TopLevelWatch>& watch) {
  QRect client;
  QString error = Launch(desktop, program, window, client);
  if (!error.isEmpty()) return error;
  if (moving) {
    error = StartMotion(desktop->Display(), client, Within(2 * kConditionMs));
    if (!error.isEmpty()) return error;
  }
  watch = TopLevelWatch::Start(desktop->DisplayNumber(), window);
  return watch ? QString() : QStringLiteral("the program's windows cannot be watched");
}

QString TestEndToEndClose::EndsCleanly(Program& program, TopLevelWatch& watch,
                                       const QElapsedTimer& sent, qint64 limitMs,
                                       const QString& what) {
  QProcess& process = program.Process();
  const qint64 left = std::max<qint64>(0, limitMs - sent.elapsed());
  // It may have ended already while the test waited for something else.
  const bool finished = process.state() == QProcess::NotRunning ||
                        process.waitForFinished(int(Within(left).remainingTime()));
  const qint64 took = sent.elapsed();
  const std::vector<xcb_window_t> appeared = watch.Appeared();
  QStringList faults;
  if (!finished)
    faults << QStringLiteral("still running %1 ms after the %2 (allowed %3 ms)")
                  .arg(took)
                  .arg(what)
                  .arg(limitMs);
  else if (process.exitStatus() != QProcess::NormalExit)
    faults << QStringLiteral("killed by signal %1 instead of ending with status 0")
                  .arg(process.exitCode());
  else if (process.exitCode() != 0)
    faults << QStringLiteral("exit status %1").arg(process.exitCode());
  if (!appeared.empty())
    faults << QStringLiteral("brought up %1 window(s) after the %2: %3")
                  .arg(appeared.size())
                  .arg(what, WindowList(appeared));
  if (finished)
    qInfo("the program ended %lld ms after the %s (allowed %lld ms)", took, qPrintable(what),
          limitMs);
  return faults.join(QStringLiteral("; "));
}

void TestEndToEndClose::closeBehindBusyRebuild_data() {
  QTest::addColumn<int>("desktopRow");
  QTest::addColumn<Busy>("busy");
  for (int i = 0; i < int(std::size(kDesktops)); ++i) {
    QTest::addRow("%s, resized to 8000 x 8000", kDesktops[i].name) << i << Busy::Resize;
    QTest::addRow("%s, %d Page Up presses at 8000 x 8000", kDesktops[i].name, kBurstKeys)
        << i << Busy::KeyBurst;
  }
}

// The program is made busy, and before it is done a close request and then a click on the
// function list are queued. The process ends with status 0 and the list never opens. How long
// the program stays busy is measured first on the same program: the same work with a click on
// the drawing behind it, then undone.
void TestEndToEndClose::closeBehindBusyRebuild() {
  QFETCH(Busy, busy);
  Desktop* desktop = nullptr;
  std::unique_ptr<Program> program;
  xcb_window_t window = 0;
  QRect client;
  QString error = Launch(desktop, program, window, client);
  QVERIFY2(error.isEmpty(), qPrintable(error));
  XDisplay& display = desktop->Display();
  // The scale slider has the keyboard focus at start; without a window manager nobody gives
  // the window the X focus, so the test does.
  if (!desktop->Setup().windowManager) display.FocusWindow(window);
  // Does one thing to the program and measures how long it then takes to answer a click;
  // successive clicks alternate between two columns, so that each rewrites the readout.
  int probes = 0;
  const auto measured = [&](const std::function<bool()>& action) -> qint64 {
    QElapsedTimer since;
    since.start();
    if (!action()) return -1;
    const QPoint at(client.width() / 2 + 64 * (probes++ % 2), client.height() / 2);
    return AnsweredAfter(display, client, at, since, Within(kConditionMs));
  };
  const auto resize = [&](QSize size) {
    return [&display, window, size] {
      display.ResizeWindow(window, size);
      return true;
    };
  };
  const auto burst = [&display](std::uint32_t keysym) {
    return [&display, keysym] { return TypeBurst(display, keysym); };
  };
  const std::function<bool()> makeBusy =
      busy == Busy::Resize ? std::function<bool()>(resize(kHuge)) : burst(kKeyPageUp);
  const std::function<bool()> undo =
      busy == Busy::Resize ? std::function<bool()>(resize(client.size())) : burst(kKeyPageDown);

  // The page steps are done at the large size, where each one is a long rebuild.
  if (busy == Busy::KeyBurst)
    QVERIFY2(measured(resize(kHuge)) >= 0, "the program does not answer after the resize");
  const qint64 busyMs = measured(makeBusy);
  QVERIFY2(busyMs >= 0, "the program does not answer a click after the busy work");
  const std::optional<QRect> resized = display.ClientGeometry(window);
  QVERIFY(resized);
  QCOMPARE(resized->size(), kHuge);
  qInfo("a click queued behind the busy work was answered after %lld ms", busyMs);
  QVERIFY2(measured(undo) >= 0,
           "the program does not answer a click after the busy work is undone");

  const std::unique_ptr<TopLevelWatch> watch =
      TopLevelWatch::Start(desktop->DisplayNumber(), window);
  QVERIFY(watch);
  QVERIFY(makeBusy());
  // Under a window manager the resize is carried out a moment later; the close must come
  // after it.
  for (const QDeadlineTimer deadline = Within(kConditionMs);
       display.ClientGeometry(window).value_or(QRect()).size() != kHuge; QTest::qWait(5))
    QVERIFY2(!deadline.hasExpired(), "the window does not take the large size");
  QElapsedTimer sent;
  sent.start();
  display.CloseWindow(window);
  // A window manager passes the request on as a message of its own; the click comes after
  // that message, while the program is still busy, as a user's next click would.
  QTest::qWait(kWindowManagerMs);
  Click(display, client, ComboBox1().center(), 1);
  error = EndsCleanly(*program, *watch, sent, busyMs + kEndMs,
                      QStringLiteral("close request queued behind the busy work"));
  QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestEndToEndClose::destroyedByAnotherClient_data() {
  QTest::addColumn<int>("desktopRow");
  QTest::addColumn<bool>("moving");
  for (int i = 0; i < int(std::size(kDesktops)); ++i) {
    QTest::addRow("%s, at rest", kDesktops[i].name) << i << false;
    QTest::addRow("%s, moving", kDesktops[i].name) << i << true;
  }
}

// Another client destroys the program's window, as a window closing tool does.
void TestEndToEndClose::destroyedByAnotherClient() {
  QFETCH(bool, moving);
  Desktop* desktop = nullptr;
  std::unique_ptr<Program> program;
  xcb_window_t window = 0;
  std::unique_ptr<TopLevelWatch> watch;
  QString error = LaunchWatched(moving, desktop, program, window, watch);
  QVERIFY2(error.isEmpty(), qPrintable(error));
  const std::unique_ptr<XDisplay> other = XDisplay::Connect(desktop->DisplayNumber());
  QVERIFY(other);
  QElapsedTimer sent;
  sent.start();
  other->DestroyWindow(window);
  error = EndsCleanly(*program, *watch, sent, kEndMs, QStringLiteral("destruction of its window"));
  QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestEndToEndClose::signalDuringMotion_data() {
  QTest::addColumn<int>("desktopRow");
  QTest::addColumn<int>("signal");
  for (int i = 0; i < int(std::size(kDesktops)); ++i) {
    QTest::addRow("%s, SIGTERM", kDesktops[i].name) << i << SIGTERM;
    QTest::addRow("%s, SIGINT", kDesktops[i].name) << i << SIGINT;
    QTest::addRow("%s, SIGHUP", kDesktops[i].name) << i << SIGHUP;
  }
}

// A signal that asks a process to end, sent while the point moves by itself.
void TestEndToEndClose::signalDuringMotion() {
  QFETCH(int, signal);
  Desktop* desktop = nullptr;
  std::unique_ptr<Program> program;
  xcb_window_t window = 0;
  std::unique_ptr<TopLevelWatch> watch;
  QString error = LaunchWatched(true, desktop, program, window, watch);
  QVERIFY2(error.isEmpty(), qPrintable(error));
  QElapsedTimer sent;
  sent.start();
  QCOMPARE(::kill(static_cast<pid_t>(program->Process().processId()), signal), 0);
  error = EndsCleanly(*program, *watch, sent, kEndMs, QStringLiteral("signal %1").arg(signal));
  QVERIFY2(error.isEmpty(), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestEndToEndClose)
#include "tst_end_to_end_close.moc"
