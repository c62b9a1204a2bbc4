// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "screen_check.h"

#include <QGuiApplication>
#include <QScreen>

#include "argument_text.h"
#include "device_pixels.h"
#include "window/form1.h"

namespace krivona {

std::optional<QString> ScreenRefusal(const QString& program, const QString& platform,
                                     QSize deviceScreen) {
  // This comes before the height test because the QSize() of a missing screen is -1 x -1, and
  // would otherwise be reported as a screen that is too small.
  if (deviceScreen.isEmpty())
    return QStringLiteral(
               "%1: cannot start: Qt's platform \"%2\" has no screen to show the window on. "
               "Choose another with -platform or QT_QPA_PLATFORM (xcb for an X display).")
        .arg(program, EscapedText(platform));
  // A screen exactly kFreeRowsBelow tall is refused too, since it leaves the window no row.
  if (deviceScreen.height() > TForm1::kFreeRowsBelow) return std::nullopt;
  return QStringLiteral(
             "%1: cannot start: the screen is %2 x %3 pixels, and the window needs one more than "
             "%4 pixels tall")
      .arg(program)
      .arg(deviceScreen.width())
      .arg(deviceScreen.height())
      .arg(TForm1::kFreeRowsBelow);
}

QSize PrimaryScreenDeviceSize() {
  const QScreen* primary = QGuiApplication::primaryScreen();
  // QScreen::size() is in logical pixels, so the ratio goes along with it. The application object
  // must exist by now, or there is no primary screen to find.
  return primary ? DeviceSize(primary->size(), primary->devicePixelRatio()) : QSize();
}

}  // namespace krivona
