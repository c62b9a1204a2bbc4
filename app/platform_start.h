// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <mutex>

namespace krivona {

struct CommandLine;

// What Qt is asked to start the window on, which is what a failure to start names.
struct PlatformRequest {
  QString program;
  // The platforms in Qt's order ("xcb;wayland"), from -platform, else QT_QPA_PLATFORM; empty
  // for Qt's own choice, which is X11 or Wayland.
  QByteArray platforms;
  QByteArray xDisplay;  // -display, else DISPLAY
  QByteArray waylandDisplay;
};

// Sets QT_QPA_PLATFORM as PlatformToRequest chooses, and gives what Qt is then asked for.
PlatformRequest RequestPlatform(const CommandLine& commandLine);

// The one line that tells why no platform started and what to try. `xDisplayOpens` tells whether
// the X display named in the request accepts a connection (XDisplayOpens), which separates a
// display that is not there from a platform plugin that does not start on it; `qtMessages`, what
// Qt said meanwhile, gives Qt's own reasons (a plugin not installed, a display not reached).
QString PlatformFailure(const PlatformRequest& request, bool xDisplayOpens,
                        const QStringList& qtMessages = {});

// The one line that tells why the platform that started cannot make the window, from Qt's fatal
// message.
QString WindowFailure(const PlatformRequest& request, const QString& platform,
                      const QString& qtMessage);

// Watches Qt's messages while the application object and the window are made. When no platform
// starts, or the one that started cannot make the window, Qt ends the process with a fatal
// message (and an abort); instead the watch writes PlatformFailure's or WindowFailure's one line
// to standard error and ends the process with status 1. Qt's notes, warnings and errors
// (each platform it tried and how that failed) are held back meanwhile and, once the window
// exists, passed on; its debug output (QT_DEBUG_PLUGINS) passes at once.
class PlatformStartWatch {
 public:
  explicit PlatformStartWatch(PlatformRequest request);
  ~PlatformStartWatch();
  PlatformStartWatch(const PlatformStartWatch&) = delete;
  PlatformStartWatch& operator=(const PlatformStartWatch&) = delete;

  // The window exists: the held messages go out and the watch ends.
  void Started();
  // The start is refused with a line of its own: the watch ends, and the held messages, which
  // would tell the same in more lines, are dropped.
  void Refused();

 private:
  struct Held {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString message;
  };
  static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

  PlatformRequest request_;
  QtMessageHandler previous_ = nullptr;
  std::mutex mutex_;
  QList<Held> held_;
  bool watching_ = false;
};

}  // namespace krivona
