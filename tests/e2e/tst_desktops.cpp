// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// The real program started again and again under each window manager that runs on Xvfb here,
// under weston's XWayland, and at fractional scale factors under openbox, while every core of
// the machine is kept busy (the busy_machine fixture). After every start the window's outer
// rectangle must be exactly the screen's width by its height less 30, with the caption on the
// screen, and the client area must show the start-up picture drawn for that size. A desktop
// that cannot run here is skipped with the reason.
//
// Each row is a CTest test of its own (see CMakeLists.txt), so that the rows run side by side.

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "desktop.h"
#include "expected_picture.h"
#include "image_diff.h"
#include "program.h"
#include "window_layout.h"
#include "window_steps.h"

using namespace krivona;
using namespace krivona::e2e;

namespace {

// How long any one condition may take to come true on a loaded machine.
constexpr qint64 kConditionMs = 15'000;
// The window counts as sized once its outer rectangle has stayed the same this long.
constexpr qint64 kStillMs = 1000;

struct MatrixRow {
  const char* tag;
  DesktopSetup setup;
  int starts;
};

constexpr QSize kScreen(1280, 1024);
// Large enough that the window holds its controls at twice their size.
constexpr QSize kScaledScreen(2560, 2048);

const MatrixRow kRows[] = {
    {"openbox", {kScreen, "openbox"}, 20},
    {"xfwm4", {kScreen, "xfwm4"}, 20},
    {"metacity", {kScreen, "metacity"}, 20},
    {"mutter", {kScreen, "mutter"}, 20},
    {"icewm", {kScreen, "icewm"}, 20},
    {"fluxbox", {kScreen, "fluxbox"}, 20},
    {"jwm", {kScreen, "jwm"}, 20},
    {"wmaker", {kScreen, "wmaker"}, 20},
    {"fvwm", {kScreen, "fvwm"}, 20},
    {"twm", {kScreen, "twm"}, 20},
    {"kwin_x11", {kScreen, "kwin_x11"}, 20},
    {"weston", {kScreen, "weston"}, 20},
    {"openbox-QT_SCALE_FACTOR-0.75", {kScaledScreen, "openbox", 0.75}, 5},
    {"openbox-QT_SCALE_FACTOR-1.25", {kScaledScreen, "openbox", 1.25}, 5},
    {"openbox-QT_SCALE_FACTOR-1.5", {kScaledScreen, "openbox", 1.5}, 5},
    {"openbox-QT_SCALE_FACTOR-2", {kScaledScreen, "openbox", 2}, 5},
    {"openbox-Xft.dpi-72", {kScaledScreen, "openbox", 1, 72}, 5},
    {"openbox-Xft.dpi-120", {kScaledScreen, "openbox", 1, 120}, 5},
    {"openbox-Xft.dpi-144", {kScaledScreen, "openbox", 1, 144}, 5},
    {"openbox-Xft.dpi-192", {kScaledScreen, "openbox", 1, 192}, 5},
};

// Qt scales by the screen's DPI over 96, but never below 1.
qreal ScaleOf(const DesktopSetup& setup) {
  return setup.xftDpi > 0 ? std::max(1.0, setup.xftDpi / 96.0) : setup.scaleFactor;
}

// A control's rectangle of the window's layout in device pixels, rounded outward and one pixel
// more. Below a factor of 1 Qt's painter does not scale: the controls and the window's ground
// behind them are painted at their logical places and sizes (and cut to the scaled ones), so
// they cover that much.
QRect DeviceBox(QRect logical, qreal f) {
  const qreal paint = std::max(qreal(1), f);
  const auto left = static_cast<int>(std::floor(logical.left() * paint)) - 1;
  const auto top = static_cast<int>(std::floor(logical.top() * paint)) - 1;
  const auto right = static_cast<int>(std::ceil((logical.right() + 1) * paint)) + 1;
  const auto bottom = static_cast<int>(std::ceil((logical.bottom() + 1) * paint)) + 1;
  return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// The panels, and a generous box for the transparent credit label at the bottom (it sizes
// itself to its text).
QList<QRect> Controls(qreal f, QSize client) {
  const auto labelHeight = static_cast<int>(std::ceil(24 * std::max(qreal(1), f)));
  return {DeviceBox({1, 1, 168, 96}, f), DeviceBox({169, 0, 111, 97}, f),
          QRect(0, client.height() - labelHeight,
                static_cast<int>(std::ceil(400 * std::max(qreal(1), f))), labelHeight)};
}

QString Describe(const QRect& r) {
  return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

int ColourCount(const QImage& image) {
  QSet<QRgb> colours;
  for (int y = 0; y < image.height() && colours.size() < 2; ++y)
    for (int x = 0; x < image.width() && colours.size() < 2; ++x) colours.insert(image.pixel(x, y));
  return int(colours.size());
}

}  // namespace

class TestDesktops : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void starts_data();
  void starts();

 private:
  // Empty when this start (the start-th) sizes and draws the window as it must, else what went
  // wrong.
  static QString OneStart(Desktop& desktop, int start);
};

void TestDesktops::initTestCase() {
  QVERIFY2(QFileInfo(QStringLiteral(KRIVONA_EXECUTABLE)).isExecutable(), KRIVONA_EXECUTABLE);
}

void TestDesktops::starts_data() {
  QTest::addColumn<int>("row");
  for (int i = 0; i < int(std::size(kRows)); ++i) QTest::newRow(kRows[i].tag) << i;
}

void TestDesktops::starts() {
  QFETCH(int, row);
  const MatrixRow& matrixRow = kRows[row];
  const QString unavailable = Desktop::Unavailable(matrixRow.setup.windowManager);
  if (!unavailable.isEmpty()) QSKIP(qPrintable(unavailable));
  QString error;
  const std::unique_ptr<Desktop> desktop =
      Desktop::Start(matrixRow.setup, QDeadlineTimer(kConditionMs), error);
  if (!desktop) QSKIP(qPrintable(QStringLiteral("the desktop cannot start here: ") + error));

  // KRIVONA_DESKTOP_STARTS sets another count of starts on each desktop, for hunting a rare fault.
  bool countSet = false;
  const int setCount = qEnvironmentVariableIntValue("KRIVONA_DESKTOP_STARTS", &countSet);
  const int starts = countSet && setCount > 0 ? setCount : matrixRow.starts;
  QStringList faults;
  for (int start = 1; start <= starts; ++start) {
    const QString fault = OneStart(*desktop, start);
    if (fault.isEmpty()) continue;
    faults << QStringLiteral("start %1: %2").arg(start).arg(fault);
    qInfo("%s", qPrintable(faults.constLast()));
  }
  qInfo("%s: %lld of %d starts exact", matrixRow.tag, starts - faults.size(), starts);
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QString TestDesktops::OneStart(Desktop& desktop, int start) {
  XDisplay& display = desktop.Display();
  Program program(desktop, QStringLiteral(KRIVONA_EXECUTABLE));
  const auto window = program.WaitForWindow(QDeadlineTimer(kConditionMs));
  if (!window) return QStringLiteral("the program showed no window");

  const QRect wanted = SizedWindow(desktop.Setup());
  const std::optional<QRect> outer =
      StillOuterGeometry(display, *window, kStillMs, QDeadlineTimer(kConditionMs));
  if (!outer) return QStringLiteral("the window's geometry does not come to rest");
  if (*outer != wanted)
    return QStringLiteral("outer %1, expected %2").arg(Describe(*outer), Describe(wanted));
  const std::optional<QRect> client = display.ClientGeometry(*window);
  if (!client) return QStringLiteral("the window has no geometry");
  if (display.Title(*window) != QStringLiteral("Построение касательной"))
    return QStringLiteral("title \"%1\"").arg(display.Title(*window));

  // The caption: the frame's rows above the client area, which the window manager has drawn
  // something into (the title, its buttons).
  const QRect caption(outer->left(), outer->top(), outer->width(), client->top() - outer->top());
  if (caption.isEmpty()) return QStringLiteral("no caption above the client area");
  const QImage captionPixels = desktop.RootShowsScreen()
                                   ? display.Grab(caption)
                                   : display.GrabWindow(display.TopLevelAncestor(*window),
                                                        QRect(QPoint(0, 0), caption.size()));
  if (ColourCount(captionPixels) < 2) return QStringLiteral("the caption shows nothing");

  const PlotParams params{outer->width(), outer->height(), 50, 100};
  const ExpectedPicture expected(TFunctionKind::fkParabola, params, client->size());
  const QList<QRect> controls = Controls(ScaleOf(desktop.Setup()), client->size());
  const QImage want = Masked(expected.Image(), controls);
  const QDeadlineTimer deadline(kConditionMs);
  QString difference;
  QImage shown;
  do {
    shown = desktop.RootShowsScreen()
                ? display.Grab(*client)
                : display.GrabWindow(*window, QRect(QPoint(0, 0), client->size()));
    difference = testing::FirstDifference(Masked(shown, controls), want);
    if (difference.isEmpty()) return {};
    QTest::qWait(25);
  } while (!deadline.hasExpired());
  const QString kept =
      QDir::current().filePath(QStringLiteral("%1-start-%2.png")
                                   .arg(QString::fromLatin1(QTest::currentDataTag()))
                                   .arg(start));
  shown.save(kept);
  // The window's own pixels tell a compositing window manager's stale copy of the window from a
  // wrong picture drawn by the program.
  QString own;
  if (desktop.RootShowsScreen()) {
    const QString ownDifference = testing::FirstDifference(
        Masked(display.GrabWindow(*window, QRect(QPoint(0, 0), client->size())), controls), want);
    own = ownDifference.isEmpty()
              ? QStringLiteral("; the window's own pixels are right")
              : QStringLiteral("; in the window's own pixels too: ") + ownDifference;
  }
  return QStringLiteral("start-up picture in the client area %1: %2 (the picture is kept in %3)%4")
      .arg(Describe(*client), difference, kept, own);
}

QTEST_GUILESS_MAIN(TestDesktops)
#include "tst_desktops.moc"
