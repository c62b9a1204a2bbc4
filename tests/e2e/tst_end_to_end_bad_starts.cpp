// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// Starts of the real program that cannot work, on Xvfb screens of their own with openbox and
// without: a platform without a screen, an X visual the screen lacks, too few descriptors or
// too small a stack, a screen too small for the window, arguments with control characters. Each
// must end by itself with status 1 and one line on standard error, never by a signal, and show
// no window. Where only the soft limit is small the program raises it, comes up, and ends on
// SIGTERM. -geometry cannot make the window larger than the screen, nor its memory grow with it.

#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <map>
#include <memory>

#include "desktop.h"
#include "ended_process.h"
#include "run_budget.h"
#include "window_steps.h"

using namespace krivona::e2e;

namespace {

// A limit set in the child before it runs the program, as the shell's ulimit does: `soft` and
// `hard` in the limit's unit; a resource of -1 sets none.
struct ChildLimit {
  int resource = -1;
  rlim_t soft = 0;
  rlim_t hard = 0;
};

// What the program's run is given.
struct Start {
  QStringList arguments;
  QString qpaPlatform;  // QT_QPA_PLATFORM, unset when empty
  ChildLimit limit;
};

Start WithArguments(const QStringList& arguments) {
  Start start;
  start.arguments = arguments;
  return start;
}
Start WithPlatform(const QString& qpaPlatform) {
  Start start;
  start.qpaPlatform = qpaPlatform;
  return start;
}
Start WithLimit(int resource, rlim_t soft, rlim_t hard) {
  Start start;
  start.limit = {resource, soft, hard};
  return start;
}

// What a run left, and whether its window came up before it ended.
struct Outcome : Ended {
  bool windowShown = false;
};

qint64 ResidentKiB(qint64 pid) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
  return -1;
}

}  // namespace

Q_DECLARE_METATYPE(Start)

class TestEndToEndBadStarts : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();

  void refused_data();
  void refused();
  void smallSoftLimitsAreRaised_data();
  void smallSoftLimitsAreRaised();
  void geometryStaysWithinTheScreen_data();
  void geometryStaysWithinTheScreen();

 private:
  QDeadlineTimer Within(qint64 ms) const;
  // The desktop of this screen size, with openbox or bare, brought up on first use; nothing
  // and the reason when it cannot start.
  Desktop* BringDesktop(QSize screen, bool openbox, QString& error);
  void Prepare(QProcess& process, Desktop& desktop, const Start& start) const;
  Outcome Run(Desktop& desktop, const Start& start);

  QDeadlineTimer run_;
  std::map<std::tuple<int, int, bool>, std::unique_ptr<Desktop>> desktops_;
};

void TestEndToEndBadStarts::initTestCase() {
  run_ = QDeadlineTimer(kRunBudgetMs);
  QVERIFY2(QFileInfo(QStringLiteral(KRIVONA_EXECUTABLE)).isExecutable(), KRIVONA_EXECUTABLE);
}

void TestEndToEndBadStarts::cleanupTestCase() {
  desktops_.clear();
}

QDeadlineTimer TestEndToEndBadStarts::Within(qint64 ms) const {
  return WithinRun(ms, run_);
}

Desktop* TestEndToEndBadStarts::BringDesktop(QSize screen, bool openbox, QString& error) {
  if (openbox) {
    error = Desktop::Unavailable("openbox");
    if (!error.isEmpty()) return nullptr;
  }
  if (run_.hasExpired()) {
    error = QStringLiteral("the run's time is up");
    return nullptr;
  }
  std::unique_ptr<Desktop>& slot = desktops_[{screen.width(), screen.height(), openbox}];
  if (!slot)
    slot = Desktop::Start({screen, openbox ? "openbox" : nullptr, 1}, Within(kConditionMs), error);
  return slot.get();
}

void TestEndToEndBadStarts::Prepare(QProcess& process, Desktop& desktop, const Start& start) const {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "QT_SCALE_FACTOR"})
    environment.remove(QString::fromLatin1(name));
  environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(desktop.DisplayNumber()));
  if (!start.qpaPlatform.isEmpty())
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), start.qpaPlatform);
  process.setProcessEnvironment(environment);
  const ChildLimit limit = start.limit;
  // In the child between fork and exec: only calls that are safe there.
  process.setChildProcessModifier([limit] {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (limit.resource < 0) return;
    const rlimit value{limit.soft, limit.hard};
    setrlimit(limit.resource, &value);
  });
}

Outcome TestEndToEndBadStarts::Run(Desktop& desktop, const Start& start) {
  QProcess process;
  Prepare(process, desktop, start);
  process.start(QStringLiteral(KRIVONA_EXECUTABLE), start.arguments);
  Outcome ended;
  const QDeadlineTimer deadline = Within(kConditionMs);
  process.waitForStarted(int(deadline.remainingTime()));
  const qint64 pid = process.processId();
  while (process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
    if (!ended.windowShown && desktop.Display().ClientWindowOf(pid)) ended.windowShown = true;
    process.waitForFinished(20);
  }
  static_cast<Ended&>(ended) =
      EndOf(process, process.state() == QProcess::NotRunning, kConditionMs);
  return ended;
}

void TestEndToEndBadStarts::refused_data() {
  QTest::addColumn<QSize>("screen");
  QTest::addColumn<bool>("openbox");
  QTest::addColumn<Start>("start");
  QTest::addColumn<QString>("error");  // a pattern of the one line, without its end

  const QSize usual(1280, 1024);
  const QString noScreen = QStringLiteral(
      "krivona: cannot start: Qt's platform \"linuxfb\" has no screen to show the window on\\. "
      "Choose another with -platform or QT_QPA_PLATFORM .*");
  const QString smallScreen = QStringLiteral(
      "krivona: cannot start: the screen is %1 x %2 pixels, and the window needs one more than "
      "30 pixels tall");
  const QString files = QStringLiteral(
      "krivona: cannot start: only %1 files may be open at once \\(ulimit -n %1\\), and the "
      "program needs 64; raise the limit with ulimit -n 64 or more");
  const rlim_t kib = 1024;
  for (const bool openbox : {true, false}) {
    const char* wm = openbox ? "openbox" : "bare";
    // A framebuffer that is not there, whatever the machine has.
    QTest::addRow("%s: -platform linuxfb", wm)
        << usual << openbox
        << WithArguments(
               {QStringLiteral("-platform"), QStringLiteral("linuxfb:fb=/nonexistent/fb0")})
        << noScreen;
    QTest::addRow("%s: QT_QPA_PLATFORM=linuxfb", wm)
        << usual << openbox << WithPlatform(QStringLiteral("linuxfb:fb=/nonexistent/fb0"))
        << noScreen;
    QTest::addRow("%s: -visual 0xffffff", wm)
        << usual << openbox
        << WithArguments({QStringLiteral("-visual"), QStringLiteral("0xffffff")})
        << QStringLiteral(
               "krivona: cannot start: the X screen has no visual 0xffffff \\(-visual "
               "0xffffff\\); xdpyinfo lists its visuals");
    QTest::addRow("%s: ulimit -n 10", wm)
        << usual << openbox << WithLimit(RLIMIT_NOFILE, 10, 10) << files.arg(10);
    QTest::addRow("%s: ulimit -n 11", wm)
        << usual << openbox << WithLimit(RLIMIT_NOFILE, 11, 11) << files.arg(11);
    QTest::addRow("%s: ulimit -s 64", wm)
        << usual << openbox << WithLimit(RLIMIT_STACK, 64 * kib, 64 * kib)
        << QStringLiteral(
               "krivona: cannot start: the stack may grow to 64 KiB only \\(ulimit -s 64\\), and "
               "the program needs 512 KiB; raise the limit with ulimit -s 512 or more");
    QTest::addRow("%s: an option with a new line", wm)
        << usual << openbox << WithArguments({QStringLiteral("--a\nb")})
        << QStringLiteral("krivona: Unknown option 'a\\\\nb'\\. Try 'krivona --help'\\.");
    QTest::addRow("%s: an argument with an escape sequence", wm)
        << usual << openbox << WithArguments({QStringLiteral("\x1b[2J\x1b[31mred")})
        << QStringLiteral(
               "krivona: Unexpected argument '\\\\x1b\\[2J\\\\x1b\\[31mred'\\. Try 'krivona "
               "--help'\\.");
    for (const QSize small : {QSize(64, 30), QSize(16, 16), QSize(1, 1)})
      QTest::addRow("%s: a %dx%d screen", wm, small.width(), small.height())
          << small << openbox << Start{} << smallScreen.arg(small.width()).arg(small.height());
  }
}

// Status 1, one line on standard error and nothing on standard output, never a signal, and no
// window shown at any time.
void TestEndToEndBadStarts::refused() {
  QFETCH(QSize, screen);
  QFETCH(bool, openbox);
  QFETCH(Start, start);
  QFETCH(QString, error);
  QString notUp;
  Desktop* desktop = BringDesktop(screen, openbox, notUp);
  if (!desktop) QSKIP(qPrintable(QStringLiteral("the desktop did not start: ") + notUp));

  const Outcome ended = Run(*desktop, start);
  QVERIFY2(ended.fault.isEmpty(), qPrintable(ended.fault + u' ' + ended.error));
  QCOMPARE(ended.status, 1);
  QVERIFY2(ended.output.isEmpty(), qPrintable(ended.output));
  QString line = ended.error;
  QVERIFY2(line.endsWith(u'\n'), qPrintable(line));
  line.chop(1);
  QVERIFY2(!line.contains(u'\n'), qPrintable(QStringLiteral("more than one line: ") + line));
  QVERIFY2(!line.contains(QChar(0x1b)), qPrintable(line));
  QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(error)).match(line).hasMatch(),
           qPrintable(line));
  QVERIFY(!ended.windowShown);
}

void TestEndToEndBadStarts::smallSoftLimitsAreRaised_data() {
  QTest::addColumn<bool>("openbox");
  QTest::addColumn<Start>("start");
  for (const bool openbox : {true, false}) {
    const char* wm = openbox ? "openbox" : "bare";
    QTest::addRow("%s: 11 files, hard limit unlimited", wm)
        << openbox << WithLimit(RLIMIT_NOFILE, 11, RLIM_INFINITY);
    QTest::addRow("%s: 64 KiB of stack, hard limit unlimited", wm)
        << openbox << WithLimit(RLIMIT_STACK, 64 * 1024, RLIM_INFINITY);
  }
}

// The window comes up, and SIGTERM ends the program with status 0.
void TestEndToEndBadStarts::smallSoftLimitsAreRaised() {
  QFETCH(bool, openbox);
  QFETCH(Start, start);
  QString notUp;
  Desktop* desktop = BringDesktop({1280, 1024}, openbox, notUp);
  if (!desktop) QSKIP(qPrintable(QStringLiteral("the desktop did not start: ") + notUp));
  QProcess process;
  Prepare(process, *desktop, start);
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  process.start(QStringLiteral(KRIVONA_EXECUTABLE), start.arguments);
  QVERIFY(process.waitForStarted(int(Within(kConditionMs).remainingTime())));
  const std::optional<xcb_window_t> window =
      WaitForClientWindow(desktop->Display(), process, Within(kConditionMs));
  QVERIFY2(window, "the program showed no window");
  ::kill(pid_t(process.processId()), SIGTERM);
  QVERIFY2(process.waitForFinished(int(Within(kConditionMs).remainingTime())),
           "SIGTERM did not end the program");
  QCOMPARE(process.exitStatus(), QProcess::NormalExit);
  QCOMPARE(process.exitCode(), 0);
}

void TestEndToEndBadStarts::geometryStaysWithinTheScreen_data() {
  QTest::addColumn<bool>("openbox");
  QTest::newRow("openbox") << true;
  QTest::newRow("bare") << false;
}

// -geometry 99999x99999 gives the window the size of any other start, within the screen, and
// the same resident memory as a start without it.
void TestEndToEndBadStarts::geometryStaysWithinTheScreen() {
  QFETCH(bool, openbox);
  const QSize screen(1280, 1024);
  QString notUp;
  Desktop* desktop = BringDesktop(screen, openbox, notUp);
  if (!desktop) QSKIP(qPrintable(QStringLiteral("the desktop did not start: ") + notUp));
  std::optional<QRect> outer[2];
  qint64 resident[2] = {-1, -1};
  for (int run = 0; run < 2; ++run) {
    QProcess process;
    Prepare(process, *desktop, {});
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QStringLiteral(KRIVONA_EXECUTABLE),
                  run == 0
                      ? QStringList()
                      : QStringList{QStringLiteral("-geometry"), QStringLiteral("99999x99999")});
    QVERIFY(process.waitForStarted(int(Within(kConditionMs).remainingTime())));
    const std::optional<xcb_window_t> window =
        WaitForClientWindow(desktop->Display(), process, Within(kConditionMs));
    QVERIFY2(window, "the program showed no window");
    // The start's drawing is made and shown by then.
    QTest::qWait(1000);
    outer[run] = desktop->Display().OuterGeometry(*window);
    resident[run] = ResidentKiB(process.processId());
    Desktop::End(process);
    QVERIFY(outer[run]);
    QVERIFY2(QRect(QPoint(), screen).contains(*outer[run]),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(outer[run]->x())
                            .arg(outer[run]->y())
                            .arg(outer[run]->width())
                            .arg(outer[run]->height())));
  }
  QCOMPARE(outer[1]->size(), outer[0]->size());
  QVERIFY(resident[0] > 0 && resident[1] > 0);
  // Memory that grew with the asked size would be thousands of times as much.
  QVERIFY2(resident[1] < resident[0] * 3 / 2,
           qPrintable(QStringLiteral("%1 KiB against %2 KiB").arg(resident[1]).arg(resident[0])));
}

QTEST_GUILESS_MAIN(TestEndToEndBadStarts)
#include "tst_end_to_end_bad_starts.moc"
