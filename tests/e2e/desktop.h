// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QDeadlineTimer>
#include <QProcess>
#include <QSize>
#include <QString>
#include <memory>

#include "x_display.h"

namespace krivona::e2e {

// What a desktop is made of: the screen's size, whether a window manager frames the windows,
// and the scale factor the program is started with.
struct DesktopSetup {
  QSize screen;
  bool windowManager = false;
  int scaleFactor = 1;
};

// A virtual X screen of its own (Xvfb on a display number that the server picks itself),
// optionally managed by openbox, with a connection for looking at it from outside. Every
// process it starts is ended by its own id when the desktop goes away, and dies with the test
// process if that is killed first.
class Desktop {
 public:
  // Nothing, with the reason in error, when the desktop cannot be brought up in time.
  static std::unique_ptr<Desktop> Start(const DesktopSetup& setup, QDeadlineTimer deadline,
                                        QString& error);
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  const DesktopSetup& Setup() const { return setup_; }
  int DisplayNumber() const { return displayNumber_; }
  XDisplay& Display() { return *display_; }

  // A process whose children die with the test process.
  static void PrepareChild(QProcess& process);
  // Ends the process by its id: a polite request first, then a kill.
  static void End(QProcess& process);

 private:
  explicit Desktop(const DesktopSetup& setup) : setup_(setup) {}

  DesktopSetup setup_;
  QProcess server_;
  QProcess windowManager_;
  int displayNumber_ = -1;
  std::unique_ptr<XDisplay> display_;
};

}  // namespace krivona::e2e
