// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// The real program on a screen whose size changes, as when a classroom projector is plugged in:
// Xorg's dummy driver, resized by xrandr, on the bare server and under openbox. While the window
// stands where its start put it, each new size places it again, as the screen's width by its
// height less 30 at the top-left corner, with the picture drawn for that size; once its user has
// resized it, a smaller screen leaves it no larger than the screen, with its picture, and does
// not place it again.

#include <QFileInfo>
#include <QTest>

#include "desktop.h"
#include "program.h"
#include "shown_picture.h"
#include "window_layout.h"
#include "window_steps.h"

using namespace krivona;
using namespace krivona::e2e;

namespace {

constexpr qint64 kConditionMs = 20'000;

QRect Placed(QSize screen) {
  return {0, 0, screen.width(), screen.height() - 30};
}

}  // namespace

class TestScreenSize : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY2(QFileInfo(QStringLiteral(KRIVONA_EXECUTABLE)).isExecutable(), KRIVONA_EXECUTABLE);
  }

  void followsTheScreen_data() {
    QTest::addColumn<QString>("windowManager");
    QTest::newRow("bare") << QString();
    QTest::newRow("openbox") << QStringLiteral("openbox");
  }
  void followsTheScreen() {
    QFETCH(QString, windowManager);
    const QByteArray wm = windowManager.toLatin1();
    const QList<QSize>& sizes = Desktop::kScreenSizes;
    DesktopSetup setup{sizes.first(), wm.isEmpty() ? nullptr : wm.constData()};
    setup.resizable = true;
    const ProgramOnDesktop started =
        StartProgramOnDesktop(setup, QStringLiteral(KRIVONA_EXECUTABLE), kConditionMs);
    if (!started.desktop) QSKIP(qPrintable(started.skip));
    QVERIFY2(started.window, "the program showed no window");
    Desktop& desktop = *started.desktop;
    XDisplay& display = desktop.Display();
    const xcb_window_t window = *started.window;
    const auto controls = [](QSize client) { return Controls(1, client, false); };

    // Placed again for each size, the larger one last.
    QList<QSize> steps = sizes;
    steps << sizes.first();
    for (const QSize screen : steps) {
      if (screen != display.ScreenSize()) QCOMPARE(desktop.ResizeScreen(screen), QString());
      QCOMPARE(display.ScreenSize(), screen);
      QRect client;
      QCOMPARE(SettleWindow(display, window, Placed(screen), QDeadlineTimer(kConditionMs), client),
               QString());
      const QString when = QStringLiteral("on %1 x %2").arg(screen.width()).arg(screen.height());
      QCOMPARE(ShownPictureFault(desktop, window, Placed(screen), controls, when,
                                 QString::fromLatin1(QTest::currentDataTag()) + u'-' + when,
                                 QDeadlineTimer(kConditionMs)),
               QString());
    }

    // The user's window: resized by a request, then the screen shrinks under it.
    display.ResizeWindow(window, {1500, 900});
    const std::optional<QRect> taken =
        StillOuterGeometry(display, window, 1000, QDeadlineTimer(kConditionMs));
    QVERIFY(taken);
    QCOMPARE(display.ClientGeometry(window)->size(), QSize(1500, 900));
    const QSize smaller = sizes.at(1);
    QCOMPARE(desktop.ResizeScreen(smaller), QString());
    const std::optional<QRect> kept =
        StillOuterGeometry(display, window, 1000, QDeadlineTimer(kConditionMs));
    QVERIFY(kept);
    QVERIFY2(QRect(QPoint(0, 0), smaller).contains(*kept), qPrintable(Describe(*kept)));
    QVERIFY2(*kept != Placed(smaller), "the user's window was placed again");
    QCOMPARE(
        ShownPictureFault(
            desktop, window, QRect(QPoint(0, 0), smaller), controls, QStringLiteral("kept within"),
            QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral("-kept-within"),
            QDeadlineTimer(kConditionMs)),
        QString());
  }
};

QTEST_GUILESS_MAIN(TestScreenSize)
#include "tst_end_to_end_screen_size.moc"
