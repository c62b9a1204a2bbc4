// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "window_steps.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <optional>

#include "image_diff.h"
#include "window_layout.h"

namespace krivona::e2e {

namespace {
// Polls an X display from outside the tested process until a window, its geometry or its picture
// reaches a wanted state, and drives it with faked pointer input. The waiting steps read the state
// through XDisplay, compare it, pause kPollMs milliseconds and give up at the caller's deadline.
// The client rectangle that SettleWindow hands out is in root coordinates, as the picture and
// click steps take it.
constexpr int kPollMs = 25;
}  // namespace

// The timer restarts at every change seen, so stillMs counts from the last one. A window without
// geometry is an empty optional, so gaining one is a change too.
std::optional<QRect> StillOuterGeometry(XDisplay& display, xcb_window_t window, qint64 stillMs,
                                        QDeadlineTimer deadline) {
  std::optional<QRect> last = display.OuterGeometry(window);
  QElapsedTimer unchanged;
  unchanged.start();
  while (!deadline.hasExpired()) {
    QTest::qWait(kPollMs);
    const std::optional<QRect> now = display.OuterGeometry(window);
    if (now != last) {
      last = now;
      unchanged.start();
    } else if (unchanged.elapsed() >= stillMs) {
      return last;
    }
  }
  return std::nullopt;
}

QString SettleWindow(XDisplay& display, xcb_window_t window, const QRect& wanted,
                     QDeadlineTimer deadline, QRect& client) {
  QElapsedTimer sized;
  std::optional<QRect> outer;
  while (!deadline.hasExpired()) {
    outer = display.OuterGeometry(window);
    if (outer != wanted) {
      // Any other rectangle, or none at all, voids the time so far: the half second has to be one
      // unbroken stretch.
      sized.invalidate();
    } else if (!sized.isValid()) {
      sized.start();
    } else if (sized.elapsed() >= 500) {
      // When the client area cannot be read, the loop tries again until the deadline.
      if (const std::optional<QRect> inner = display.ClientGeometry(window)) {
        client = *inner;
        return {};
      }
    }
    QTest::qWait(kPollMs);
  }
  if (!outer) return QStringLiteral("the window has no geometry");
  return QStringLiteral("outer geometry (%1, %2, %3 x %4), expected (%5, %6, %7 x %8)")
      .arg(outer->x())
      .arg(outer->y())
      .arg(outer->width())
      .arg(outer->height())
      .arg(wanted.x())
      .arg(wanted.y())
      .arg(wanted.width())
      .arg(wanted.height());
}

QImage StillPicture(XDisplay& display, const QRect& client, qint64 stillMs,
                    QDeadlineTimer deadline) {
  QImage last = display.Grab(client);
  QElapsedTimer unchanged;
  unchanged.start();
  while (!deadline.hasExpired()) {
    QTest::qWait(kPollMs);
    const QImage now = display.Grab(client);
    if (now != last) {
      last = now;
      unchanged.start();
    } else if (unchanged.elapsed() >= stillMs) {
      return last;
    }
  }
  return {};
}

// The deadline is tested after the grab, so even an expired one yields one picture and a real
// difference to report.
QString WaitForPicture(XDisplay& display, const QRect& client, const QImage& expected,
                       const QList<QRect>& covered, QDeadlineTimer deadline, QImage* grabbed) {
  const QImage want = Masked(expected, covered);
  QImage shown;
  QString difference;
  do {
    shown = display.Grab(client);
    difference = testing::FirstDifference(Masked(shown, covered), want);
    if (difference.isEmpty()) break;
    QTest::qWait(kPollMs);
  } while (!deadline.hasExpired());
  if (grabbed) *grabbed = shown;
  return difference;
}

std::optional<xcb_window_t> WaitForClientWindow(XDisplay& display, QProcess& process,
                                                QDeadlineTimer deadline) {
  std::optional<xcb_window_t> window;
  while (!window && !deadline.hasExpired() && process.state() == QProcess::Running) {
    window = display.ClientWindowOf(process.processId());
    // The pause between polls: it returns early when the process ends and lets QProcess notice
    // that end, which the loop's state() test relies on.
    if (!window) process.waitForFinished(int(kPollMs));
  }
  return window;
}

// With the client area at (100, 50), at = (10, 5) clicks the root position (110, 55).
void Click(XDisplay& display, const QRect& client, QPoint at, int button) {
  display.MovePointer(client.topLeft() + at);
  display.PressButton(button);
  display.ReleaseButton(button);
}

QString DesktopEntryValue(const QString& path, const QString& key) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  // The equals sign has to follow the key at once, so Name does not match a line Name[de]=. The
  // key goes into the pattern unescaped, and the first matching line wins.
  const QRegularExpression line(QStringLiteral("^%1=(.*)$").arg(key),
                                QRegularExpression::MultilineOption);
  return line.match(QString::fromUtf8(file.readAll())).captured(1);
}

QString CheckWindowClass(XDisplay& display, xcb_window_t window, const QByteArray& instance,
                         const QString& desktopEntry) {
  const QString startupClass = DesktopEntryValue(desktopEntry, QStringLiteral("StartupWMClass"));
  if (startupClass.isEmpty()) return QStringLiteral("%1 names no StartupWMClass").arg(desktopEntry);
  const QList<QByteArray> names = display.WindowClass(window);
  const QList<QByteArray> wanted{instance, startupClass.toLatin1()};
  // UTF-8 spells every character outside ASCII with bytes of 0x80 or more, é as 0xC3 0xA9.
  for (const char byte : startupClass.toUtf8())
    if (static_cast<unsigned char>(byte) >= 0x80)
      return QStringLiteral("the class %1 is not ASCII").arg(startupClass);
  if (names != wanted)
    return QStringLiteral("WM_CLASS is \"%1\" instead of \"%2\"")
        .arg(QString::fromLatin1(names.join("\", \"")), QString::fromLatin1(wanted.join("\", \"")));
  return {};
}

QString StartMotion(XDisplay& display, const QRect& client, QDeadlineTimer deadline) {
  display.MovePointer(client.topLeft() + QPoint(client.width() / 2, client.height() / 2));
  // Without this rest, a change caused by moving the pointer could pass for motion.
  QImage shown = StillPicture(display, client, 300, deadline);
  if (shown.isNull())
    return QStringLiteral("the picture does not come to rest before the right click");
  display.PressButton(3);
  display.ReleaseButton(3);
  // Each grab is compared with the one before it, not with the resting picture. A single change
  // could be just one repaint after the click, so it takes two.
  for (int change = 0; change < 2; QTest::qWait(kPollMs)) {
    if (deadline.hasExpired())
      return QStringLiteral("the picture does not move after the right click");
    const QImage now = display.Grab(client);
    if (now != shown) ++change;
    shown = now;
  }
  return {};
}

}  // namespace krivona::e2e
