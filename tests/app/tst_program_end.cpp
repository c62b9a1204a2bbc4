// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// The program ends, with status 0 and its normal shutdown, whenever its window is gone.
#include <xcb/xproto.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMouseEvent>
#include <QProcess>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <array>
#include <csignal>
#include <cstring>

#include "controls/speed_button.h"
#include "controls/timer.h"
#include "program_end.h"
#include "termination_signals.h"
#include "window/form1.h"
#include "x11_events.h"
#include "x11_window_end.h"

using namespace krivona;

namespace {

// An event as the X connection hands it over: 32 bytes and the full sequence number.
using XcbEventBuffer = std::array<unsigned char, 36>;

template <typename T>
XcbEventBuffer Buffer(const T& event) {
  XcbEventBuffer buffer{};
  std::memcpy(buffer.data(), &event, sizeof event);
  return buffer;
}

XcbEventBuffer DestroyNotify(std::uint32_t window, bool sent) {
  xcb_destroy_notify_event_t event{};
  event.response_type = XCB_DESTROY_NOTIFY | (sent ? 0x80 : 0);
  event.event = window;
  event.window = window;
  return Buffer(event);
}

XcbEventBuffer Error(std::uint8_t code, std::uint32_t resource) {
  xcb_generic_error_t error{};
  error.response_type = 0;
  error.error_code = code;
  error.resource_id = resource;
  return Buffer(error);
}

XcbEventBuffer UnmapNotify(std::uint32_t window) {
  xcb_unmap_notify_event_t event{};
  event.response_type = XCB_UNMAP_NOTIFY;
  event.event = window;
  event.window = window;
  return Buffer(event);
}

// Whether the process has a handler of its own for `signal`, from the kernel's view of it.
bool Catches(qint64 pid, int signal) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return false;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (!line.startsWith("SigCgt:")) continue;
    bool ok = false;
    const qulonglong mask = line.mid(7).trimmed().toULongLong(&ok, 16);
    return ok && (mask >> (signal - 1) & 1) != 0;
  }
  return false;
}

void PostClick(QWidget* widget) {
  const QPointF at = QRectF(widget->rect()).center();
  const QPointF global = widget->mapToGlobal(at);
  QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonPress, at, global,
                                                      Qt::LeftButton, Qt::LeftButton, {}));
  QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonRelease, at, global,
                                                      Qt::LeftButton, Qt::NoButton, {}));
}

}  // namespace

class ProgramEndTest : public QObject {
  Q_OBJECT

 private slots:
  void destructionOfTheWindow_data() {
    constexpr std::uint32_t kWindow = 0x2a00007;
    QTest::addColumn<XcbEventBuffer>("event");
    QTest::addColumn<bool>("destroyed");
    QTest::newRow("its DestroyNotify") << DestroyNotify(kWindow, false) << true;
    QTest::newRow("its DestroyNotify, sent by a client") << DestroyNotify(kWindow, true) << true;
    QTest::newRow("another window's DestroyNotify") << DestroyNotify(kWindow + 1, false) << false;
    QTest::newRow("its UnmapNotify") << UnmapNotify(kWindow) << false;
    QTest::newRow("BadWindow on it") << Error(XCB_WINDOW, kWindow) << true;
    QTest::newRow("BadDrawable on it") << Error(XCB_DRAWABLE, kWindow) << true;
    QTest::newRow("BadWindow on another") << Error(XCB_WINDOW, kWindow - 1) << false;
    QTest::newRow("BadMatch on it") << Error(XCB_MATCH, kWindow) << false;
  }
  void destructionOfTheWindow() {
    QFETCH(XcbEventBuffer, event);
    QFETCH(bool, destroyed);
    QCOMPARE(TellsOfDestruction(event.data(), 0x2a00007), destroyed);
  }

  // The filter reports the window's end once, however many errors follow it.
  void destructionIsReportedOnce() {
    int reports = 0;
    WindowDestructionFilter filter(7, [&reports] { ++reports; });
    XcbEventBuffer destroy = DestroyNotify(7, false);
    XcbEventBuffer error = Error(XCB_WINDOW, 7);
    XcbEventBuffer other = DestroyNotify(8, false);
    const QByteArray type("xcb_generic_event_t");
    QVERIFY(!filter.nativeEventFilter(type, other.data(), nullptr));
    QCOMPARE(reports, 0);
    QVERIFY(!filter.nativeEventFilter("windows_generic_MSG", destroy.data(), nullptr));
    QCOMPARE(reports, 0);
    QVERIFY(!filter.nativeEventFilter(type, destroy.data(), nullptr));
    QVERIFY(!filter.nativeEventFilter(type, error.data(), nullptr));
    QCOMPARE(reports, 1);
  }

  void signalsReachTheLoop_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
  }
  // In this very process: the handler only wakes the loop, which then reports the signal once.
  void signalsReachTheLoop() {
    QFETCH(int, signal);
    struct sigaction before {};
    QCOMPARE(::sigaction(signal, nullptr, &before), 0);
    {
      TerminationSignals terminations;
      QSignalSpy received(&terminations, &TerminationSignals::Received);
      QCOMPARE(std::raise(signal), 0);
      QCOMPARE(std::raise(signal), 0);
      QTRY_VERIFY(received.count() >= 1);
      QTest::qWait(20);
      QCOMPARE(received.count(), 1);
    }
    // The previous handler is back.
    struct sigaction now {};
    QCOMPARE(::sigaction(signal, nullptr, &now), 0);
    QVERIFY(now.sa_handler == before.sa_handler);
  }

  void programEndsOnASignal_data() { signalsReachTheLoop_data(); }
  // The program itself, started on the offscreen platform: once it handles the signal, the signal
  // ends it with status 0 (in the sanitizer build also only without a leak report).
  void programEndsOnASignal() {
    QFETCH(int, signal);
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(KRIVONA_PROGRAM), {});
    QVERIFY(program.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(Catches(program.processId(), signal), 30000);
    // Let the window come up and the message loop run.
    QTest::qWait(300);
    QCOMPARE(::kill(static_cast<pid_t>(program.processId()), signal), 0);
    QVERIFY2(program.waitForFinished(30000), "the program is still running after the signal");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
  }

  // A close queued behind work, then a click on the function list, a press on the slider's keys
  // and the motion's ticks: the loop ends, no popup opens and nothing of it runs.
  void queuedCloseEndsTheLoopWhateverFollows() {
    TerminationSignals terminations;
    TForm1 form;
    const ProgramEnd end(form, terminations);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* list = form.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    auto* scale = form.findChild<QSlider*>(QStringLiteral("TrackBar1"));
    auto* timer = form.findChild<Timer*>(QStringLiteral("Timer1"));
    auto* forward = form.findChild<SpeedButton*>(QStringLiteral("SpeedButton3"));
    QTest::mouseClick(forward, Qt::LeftButton);
    QVERIFY(timer->Enabled());
    int ticks = 0;
    connect(timer, &Timer::OnTimer, &form, [&ticks] { ++ticks; });

    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(20000);
    QMetaObject::invokeMethod(&form, &QWidget::close, Qt::QueuedConnection);
    PostClick(list);
    QCoreApplication::postEvent(scale,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier));
    QCOMPARE(QCoreApplication::exec(), 0);
    watchdog.stop();

    QVERIFY(!list->view()->isVisible());
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QCOMPARE(scale->value(), 50);
    QVERIFY(!timer->Enabled());
    const int seen = ticks;
    QTest::qWait(150);
    QCOMPARE(ticks, seen);
    QVERIFY(!form.isVisible());
  }

  // A signal goes through the same close.
  void signalClosesTheWindow() {
    TerminationSignals terminations;
    TForm1 form;
    const ProgramEnd end(form, terminations);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QSignalSpy closed(&form, &TForm1::Closed);
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    QTimer watchdog;
    connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(20000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!form.isVisible());
  }
};

QTEST_MAIN(ProgramEndTest)
#include "tst_program_end.moc"
