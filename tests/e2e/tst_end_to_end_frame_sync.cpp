// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// The real program on a bare Xvfb screen, with the test playing a compositing window manager
// that syncs frames (_NET_WM_SYNC_REQUEST): it asks for a synced frame and waits for the
// window's sync counter to reach the value it asked for, which tells it that the window has drawn
// and that the screen may show its new picture. A request that no configure event follows (the
// size given is the one the window has) must be answered too, or the screen keeps the window's
// old picture until the window manager gives up.

#include <QFileInfo>
#include <QTest>

#include "desktop.h"
#include "program.h"
#include "window_layout.h"
#include "window_steps.h"

using namespace krivona::e2e;

namespace {

constexpr qint64 kConditionMs = 10'000;
// A compositor gives up waiting for a frame after about a second; the answer must come sooner.
constexpr int kAnswerMs = 1000;

// Whether the window's counter reaches `value` within the answer's time.
bool Answered(XDisplay& display, xcb_window_t window, std::int64_t value) {
  const QDeadlineTimer deadline(kAnswerMs);
  do {
    if (display.SyncCounter(window) == value) return true;
    QTest::qWait(10);
  } while (!deadline.hasExpired());
  return false;
}

}  // namespace

class TestFrameSync : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY2(QFileInfo(QStringLiteral(KRIVONA_EXECUTABLE)).isExecutable(), KRIVONA_EXECUTABLE);
  }

  void everySyncRequestIsAnswered() {
    const DesktopSetup setup{{1280, 1024}, nullptr};
    const ProgramOnDesktop started =
        StartProgramOnDesktop(setup, QStringLiteral(KRIVONA_EXECUTABLE), kConditionMs);
    if (!started.desktop) QSKIP(qPrintable(started.skip));
    QVERIFY2(started.window, "the program showed no window");
    XDisplay& display = started.desktop->Display();
    const xcb_window_t window = *started.window;
    QRect client;
    QCOMPARE(
        SettleWindow(display, window, SizedWindow(setup), QDeadlineTimer(kConditionMs), client),
        QString());
    const std::optional<std::int64_t> start = display.SyncCounter(window);
    QVERIFY2(start, "the window has no sync counter");

    // A request and the resize it announces, as every window manager that syncs sends them.
    display.SendSyncRequest(window, *start + 10);
    display.ResizeWindow(window, client.size() - QSize(100, 80));
    QVERIFY2(Answered(display, window, *start + 10), "a request before a resize");

    // A request that no configure event follows.
    display.SendSyncRequest(window, *start + 20);
    QVERIFY2(Answered(display, window, *start + 20), "a request that no resize follows");

    // The same twice in a row, with a value beyond 32 bits.
    const std::int64_t large = *start + (std::int64_t(1) << 33);
    display.SendSyncRequest(window, large);
    display.SendSyncRequest(window, large + 1);
    QVERIFY2(Answered(display, window, large + 1), "two requests that no resize follows");
  }
};

QTEST_GUILESS_MAIN(TestFrameSync)
#include "tst_end_to_end_frame_sync.moc"
