// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// The real program started again and again on the bare server, under each window manager that
// runs on Xvfb here, under the XWayland of weston and of KWin on Wayland, and at fractional scale
// factors under openbox, while every core of the machine is kept busy (the busy_machine fixture).
// After every start the window's outer rectangle must be exactly the screen's width by its height
// less 30, with the caption on the screen, and the client area must show the start-up picture
// drawn for that size. Then the window is its user's: dragged down by its caption (XTest) and
// moved by another client's request (neither under Wayland), it stays where it went for two
// seconds with its picture; resized by a request that the window manager carries out, it keeps
// the new size and shows the picture drawn for it. On KWin as a native Wayland client, the frame
// KWin gives the window must lie on the screen and cover it (the window asks to be maximised). A
// desktop that cannot run here is skipped with the reason.
//
// Each row is a CTest test of its own (see CMakeLists.txt), so that the rows run side by side.

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryFile>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

#include "desktop.h"
#include "expected_picture.h"
#include "image_diff.h"
#include "program.h"
#include "shown_picture.h"
#include "window_layout.h"
#include "window_steps.h"

using namespace krivona;
using namespace krivona::e2e;

namespace {

// How long any one condition may take to come true on a loaded machine.
constexpr qint64 kConditionMs = 15'000;
// The window counts as sized once its outer rectangle has stayed the same this long.
constexpr qint64 kStillMs = 1000;
// How long a moved window must stay where it went.
constexpr qint64 kStaysMs = 2000;
// The caption's drag, and the change of the client area's size by a request.
constexpr QPoint kDrag(0, 20);
constexpr int kDragSteps = 2;
constexpr QSize kShrink(400, 300);

struct MatrixRow {
  const char* tag;
  DesktopSetup setup;
  int starts;
};

constexpr QSize kScreen(1280, 1024);
// Large enough that the window holds its controls at twice their size.
constexpr QSize kScaledScreen(2560, 2048);

const MatrixRow kRows[] = {
    {"bare", {kScreen, nullptr}, 20},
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
    {"kwin_wayland", {kScreen, "kwin_wayland"}, 10},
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

// Presses the first button at `from`, moves the pointer in steps to `to` and releases it there,
// as a hand drags.
void Drag(XDisplay& display, QPoint from, QPoint to) {
  display.MovePointer(from);
  QTest::qWait(50);
  display.PressButton(1);
  QTest::qWait(50);
  for (int step = 1; step <= kDragSteps; ++step) {
    display.MovePointer(from + (to - from) * step / kDragSteps);
    QTest::qWait(20);
  }
  QTest::qWait(50);
  display.ReleaseButton(1);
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
  void nativeWayland_data();
  void nativeWayland();

 private:
  // Empty when this start (the start-th) sizes and draws the window as it must, and the window
  // then follows its user, else what went wrong.
  static QString OneStart(Desktop& desktop, int start);
  // Empty when the client area shows, in time, where it stands on the screen, the start-up
  // picture drawn for the window's outer size now; else what differs (`when` names the step).
  static QString ShowsPicture(Desktop& desktop, xcb_window_t window, const QString& when,
                              int start);
  // Empty when the window, moved or resized by `step`, comes to rest and stays so for two
  // seconds with its outer rectangle as `rests` (given the rectangle before) accepts it and the
  // picture for it; else what went wrong.
  static QString Follows(Desktop& desktop, xcb_window_t window, const QString& when, int start,
                         const std::function<void(const QRect& outer, const QRect& client)>& step,
                         const std::function<QString(const QRect& before, const QRect& after,
                                                     const QRect& client)>& rests);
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
  QString skip;
  const std::unique_ptr<Desktop> desktop =
      Desktop::StartForTest(matrixRow.setup, QDeadlineTimer(kConditionMs), skip);
  if (!desktop) QSKIP(qPrintable(skip));

  // KRIVONA_DESKTOP_STARTS sets another count of starts on each desktop, for hunting a rare fault.
  bool countSet = false;
  const int setCount = qEnvironmentVariableIntValue("KRIVONA_DESKTOP_STARTS", &countSet);
  const int starts = countSet && setCount > 0 ? setCount : matrixRow.starts;
  // On a busy machine mutter 43 now and then never takes a window's first paint after a resize
  // when it comes some 30 to 50 ms after the configure event: the screen keeps mutter's copy from
  // before the resize while the window's own pixels are right, until the next resize. A plain
  // Xlib client that paints that late does the same, so such a start is mutter's: it is counted
  // and reported, not failed; every other fault fails, under mutter too.
  const bool staleCopiesCounted = qstrcmp(matrixRow.setup.windowManager, "mutter") == 0;
  QStringList faults;
  int staleCopies = 0;
  for (int start = 1; start <= starts; ++start) {
    const QString fault = OneStart(*desktop, start);
    if (fault.isEmpty()) continue;
    const QString said = QStringLiteral("start %1: %2").arg(start).arg(fault);
    qInfo("%s", qPrintable(said));
    if (staleCopiesCounted && fault.endsWith(kOwnPixelsRight))
      ++staleCopies;
    else
      faults << said;
  }
  qInfo("%s: %lld of %d starts exact", matrixRow.tag, starts - faults.size() - staleCopies, starts);
  if (staleCopies > 0)
    qWarning("%s: %d of %d starts showed the compositor's stale copy of a right picture",
             matrixRow.tag, staleCopies, starts);
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestDesktops::nativeWayland_data() {
  QTest::addColumn<int>("starts");
  QTest::newRow("kwin_wayland-native") << 5;
}

namespace {

// KWin tells a script's question of every window's frame in its log.
std::optional<QRect> KWinFrame(Desktop& desktop, qint64 pid, int query) {
  QTemporaryFile script(QDir::temp().filePath(QStringLiteral("krivona-kwin-XXXXXX.js")));
  const QByteArray tag = "KRIVONA-FRAME-" + QByteArray::number(query) + ' ';
  if (!script.open() ||
      script.write("var clients = workspace.clientList();\n"
                   "for (var i = 0; i < clients.length; i++) {\n"
                   "  var f = clients[i].frameGeometry;\n"
                   "  print('" +
                   tag +
                   "' + clients[i].pid + ' ' + f.x + ' ' + f.y + ' ' + f.width + ' ' +"
                   " f.height);\n}\n") < 0)
    return std::nullopt;
  script.close();
  QDBusConnection bus = QDBusConnection::connectToBus(desktop.SessionBusAddress(),
                                                      QStringLiteral("kwin-%1").arg(query));
  QDBusInterface scripting(QStringLiteral("org.kde.KWin"), QStringLiteral("/Scripting"),
                           QStringLiteral("org.kde.kwin.Scripting"), bus);
  const QString name = QStringLiteral("krivona-%1").arg(query);
  scripting.call(QStringLiteral("loadScript"), script.fileName(), name);
  scripting.call(QStringLiteral("start"));
  std::optional<QRect> frame;
  const QDeadlineTimer told(2000);
  while (!frame && !told.hasExpired()) {
    QTest::qWait(50);
    for (const QByteArray& line : desktop.CompositorLog().split('\n')) {
      const qsizetype at = line.indexOf(tag);
      if (at < 0) continue;
      const QList<QByteArray> fields = line.mid(at + tag.size()).trimmed().split(' ');
      if (fields.size() == 5 && fields[0].toLongLong() == pid)
        frame = QRect(fields[1].toInt(), fields[2].toInt(), fields[3].toInt(), fields[4].toInt());
    }
  }
  scripting.call(QStringLiteral("unloadScript"), name);
  QDBusConnection::disconnectFromBus(bus.name());
  return frame;
}

}  // namespace

void TestDesktops::nativeWayland() {
  QFETCH(int, starts);
  const DesktopSetup setup{kScreen, "kwin_wayland"};
  QString skip;
  const std::unique_ptr<Desktop> desktop =
      Desktop::StartForTest(setup, QDeadlineTimer(kConditionMs), skip);
  if (!desktop) QSKIP(qPrintable(skip));
  const QRect screen(QPoint(0, 0), kScreen);
  int query = 0;
  for (int start = 1; start <= starts; ++start) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "QT_SCALE_FACTOR", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
      environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), desktop->WaylandDisplay());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), desktop->RuntimeDir());
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    Desktop::PrepareChild(program);
    program.start(QStringLiteral(KRIVONA_EXECUTABLE));
    QVERIFY(program.waitForStarted(5000));
    // The frame once it has stayed the same for a second.
    std::optional<QRect> frame;
    std::optional<QRect> last;
    QElapsedTimer still;
    const QDeadlineTimer deadline(kConditionMs);
    while (!deadline.hasExpired() && program.state() == QProcess::Running) {
      const std::optional<QRect> now = KWinFrame(*desktop, program.processId(), ++query);
      if (!now || now != last) {
        last = now;
        still.start();
      } else if (still.elapsed() >= kStillMs) {
        frame = now;
        break;
      }
    }
    Desktop::End(program);
    QVERIFY2(frame, qPrintable(QStringLiteral("start %1: KWin shows no frame at rest").arg(start)));
    QVERIFY2(*frame == screen, qPrintable(QStringLiteral("start %1: frame %2 on the screen %3")
                                              .arg(start)
                                              .arg(Describe(*frame), Describe(screen))));
  }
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
  // something into (the title, its buttons). The bare server has none.
  const bool managed = desktop.Setup().windowManager != nullptr;
  const QRect caption(outer->left(), outer->top(), outer->width(), client->top() - outer->top());
  if (managed) {
    if (caption.isEmpty()) return QStringLiteral("no caption above the client area");
    const QImage captionPixels = desktop.RootShowsScreen()
                                     ? display.Grab(caption)
                                     : display.GrabWindow(display.TopLevelAncestor(*window),
                                                          QRect(QPoint(0, 0), caption.size()));
    if (desktop.CaptionInX() && ColourCount(captionPixels) < 2)
      return QStringLiteral("the caption shows nothing");
  }

  if (QString fault = ShowsPicture(desktop, *window, QStringLiteral("start-up"), start);
      !fault.isEmpty())
    return fault;

  // From here on the window is its user's. The moves keep the whole window on the screen, which
  // some window managers insist on: there are 30 rows free below it. A Wayland compositor moves
  // a frame by its own pointer, which XTest on its X server does not move.
  if (managed && !desktop.Wayland()) {
    const QString dragged = Follows(
        desktop, *window, QStringLiteral("dragged"), start,
        [&](const QRect& now, const QRect& inside) {
          const QPoint grip(now.left() + now.width() / 3, (now.top() + inside.top()) / 2);
          Drag(display, grip, grip + kDrag);
        },
        // Window managers snap a frame to the screen's edge near it, and some start the move at
        // the first motion, not at the press: the window goes down, by at most the free rows.
        [&](const QRect& before, const QRect& after, const QRect&) {
          const QPoint moved = after.topLeft() - before.topLeft();
          return after.size() == before.size() && moved.x() == 0 && moved.y() > 0 &&
                         after.bottom() < desktop.Setup().screen.height()
                     ? QString()
                     : QStringLiteral("outer %1 after a drag by %2 from %3")
                           .arg(Describe(after), Describe(kDrag), Describe(before));
        });
    // The pointer leaves the drawing: to the bottom-left corner, which neither the moved window
    // nor the next start's covers.
    display.MovePointer({0, desktop.Setup().screen.height() - 1});
    if (!dragged.isEmpty()) return dragged;
  }
  // Another client asks for the client area three rows below its start-up place. A window
  // manager takes that for the client area's place or the frame's, or puts the client area a
  // border's width off: the window must go somewhere else than both the start-up place and the
  // drag's, and stay there. Without one the client area goes exactly there. The Wayland
  // compositors leave a shown window where it is.
  QPoint place;
  if (QString fault =
          desktop.Wayland()
              ? QString()
              : Follows(
                    desktop, *window, QStringLiteral("moved by a request"), start,
                    [&](const QRect&, const QRect&) {
                      place = client->topLeft() + QPoint(0, 3);
                      display.MoveWindow(*window, place);
                    },
                    [&](const QRect& before, const QRect& after, const QRect& now) {
                      const bool moved =
                          managed ? after.topLeft() != before.topLeft() && after.top() > 0
                                  : now.topLeft() == place;
                      return after.size() == before.size() && moved
                                 ? QString()
                                 : QStringLiteral("outer %1, client at %2 after a request for %3")
                                       .arg(Describe(after), Describe(now.topLeft()),
                                            Describe(place));
                    });
      !fault.isEmpty())
    return fault;
  QSize asked;
  return Follows(
      desktop, *window, QStringLiteral("resized"), start,
      [&](const QRect&, const QRect& now) {
        asked = now.size() - kShrink;
        display.ResizeWindow(*window, asked);
      },
      [&](const QRect&, const QRect& after, const QRect& now) {
        return now.size() == asked
                   ? QString()
                   : QStringLiteral("client %1 (outer %2) after a request for %3 x %4")
                         .arg(Describe(now), Describe(after))
                         .arg(asked.width())
                         .arg(asked.height());
      });
}

QString TestDesktops::Follows(
    Desktop& desktop, xcb_window_t window, const QString& when, int start,
    const std::function<void(const QRect& outer, const QRect& client)>& step,
    const std::function<QString(const QRect& before, const QRect& after, const QRect& client)>&
        rests) {
  XDisplay& display = desktop.Display();
  const std::optional<QRect> before = display.OuterGeometry(window);
  const std::optional<QRect> clientBefore = display.ClientGeometry(window);
  if (!before || !clientBefore) return QStringLiteral("the window has no geometry");
  step(*before, *clientBefore);
  const std::optional<QRect> after =
      StillOuterGeometry(display, window, kStaysMs, QDeadlineTimer(kConditionMs));
  if (!after) return QStringLiteral("%1: the window's geometry does not come to rest").arg(when);
  const std::optional<QRect> client = display.ClientGeometry(window);
  if (!client) return QStringLiteral("the window has no geometry");
  if (QString fault = rests(*before, *after, *client); !fault.isEmpty())
    return QStringLiteral("%1: %2").arg(when, fault);
  return ShowsPicture(desktop, window, when, start);
}

QString TestDesktops::ShowsPicture(Desktop& desktop, xcb_window_t window, const QString& when,
                                   int start) {
  const qreal f = ScaleOf(desktop.Setup());
  return ShownPictureFault(
      desktop, window, SizedWindow(desktop.Setup()),
      [f](QSize client) { return Controls(f, client); }, when,
      QStringLiteral("%1-%2-start-%3")
          .arg(QString::fromLatin1(QTest::currentDataTag()), when)
          .arg(start),
      QDeadlineTimer(kConditionMs));
}

QTEST_GUILESS_MAIN(TestDesktops)
#include "tst_desktops.moc"
