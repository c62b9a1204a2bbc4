// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <xcb/xcb.h>

#include <QDeadlineTimer>
#include <QMap>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "desktop.h"

namespace krivona::e2e {

// The real program, started as a separate process on a desktop, with the environment a user
// would give it (the display and the scale factor; no platform chosen) in the C locale, which
// shows the window's own Russian texts. With `displayVariable` false DISPLAY is left unset, for a
// command line that names the display itself; `settings` ("NAME=value", "LANG=en_US.UTF-8") are
// set over the rest.
class Program {
 public:
  // extra: more environment variables, set after the others; channels: where its output goes
  // (the test's log, normally).
  Program(Desktop& desktop, const QString& executable, const QStringList& arguments = {},
          bool displayVariable = true, const QStringList& settings = {},
          QProcess::ProcessChannelMode channels = QProcess::ForwardedChannels);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  QProcess& Process() { return process_; }
  // Its top-level window once it is mapped, or nothing when the deadline passes first.
  std::optional<xcb_window_t> WaitForWindow(QDeadlineTimer deadline);
  std::optional<xcb_window_t> Window() const { return window_; }

 private:
  Desktop& desktop_;
  QProcess process_;
  std::optional<xcb_window_t> window_;
};

// The real program started on a desktop of its own with its window shown, as a test begins.
struct ProgramOnDesktop {
  // Nothing when the desktop cannot start here, and then the reason to skip.
  std::unique_ptr<Desktop> desktop;
  QString skip;
  std::unique_ptr<Program> program;
  // Nothing when the program showed no window in time.
  std::optional<xcb_window_t> window;
};

// Starts the desktop (Desktop::StartForTest), then `executable` on it as Program does, and waits
// for its window; each step has withinMs.
ProgramOnDesktop StartProgramOnDesktop(const DesktopSetup& setup, const QString& executable,
                                       qint64 withinMs);

}  // namespace krivona::e2e
