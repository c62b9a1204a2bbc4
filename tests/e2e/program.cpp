// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "program.h"

#include <QTest>

namespace krivona::e2e {

// Starts an executable as a child process on a test desktop and finds the window it maps there.
// The constructor settles the child's whole environment before launching it, and WaitForWindow
// then asks the X display for a window of that process id until one turns up, which Window()
// returns from then on. StartProgramOnDesktop chains the three steps of desktop, process and
// window. A Program holds only a reference to its Desktop, so the desktop must outlive it.
Program::Program(Desktop& desktop, const QString& executable, const QStringList& arguments,
                 bool displayVariable, const QStringList& settings,
                 QProcess::ProcessChannelMode channels)
    : desktop_(desktop) {
  QProcessEnvironment environment = desktop.Environment();
  // Inherited values must not choose the platform, scale, bus or language. LC_ALL and LC_MESSAGES
  // outrank LANG, so the LANG set below would not decide the language if they stayed.
  for (const char* name :
       {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
        "QT_ENABLE_HIGHDPI_SCALING", "DISPLAY", "LANGUAGE", "LC_ALL", "LC_MESSAGES",
        "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"})
    environment.remove(QString::fromLatin1(name));
  environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
  if (!desktop.SessionBusAddress().isEmpty())
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), desktop.SessionBusAddress());
  if (displayVariable)
    environment.insert(QStringLiteral("DISPLAY"),
                       QStringLiteral(":%1").arg(desktop.DisplayNumber()));
  if (desktop.Setup().scaleFactor != 1)
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"),
                       QString::number(desktop.Setup().scaleFactor));
  // Only the first '=' separates, so "A=b=c" sets A to "b=c".
  for (const QString& setting : settings)
    environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
  process_.setProcessEnvironment(environment);
  // Its messages (and a sanitizer's reports) go to the test's log unless the test reads them.
  process_.setProcessChannelMode(channels);
  Desktop::PrepareChild(process_);
  process_.start(executable, arguments);
}

Program::~Program() {
  Desktop::End(process_);
}

std::optional<xcb_window_t> Program::WaitForWindow(QDeadlineTimer deadline) {
  if (!process_.waitForStarted(static_cast<int>(deadline.remainingTime()))) return std::nullopt;
  // Ends early when the program exits; qWait runs the event loop, through which process_ learns of
  // that.
  while (!window_ && !deadline.hasExpired() && process_.state() == QProcess::Running) {
    window_ = desktop_.Display().ClientWindowOf(process_.processId());
    if (!window_) QTest::qWait(25);
  }
  return window_;
}

ProgramOnDesktop StartProgramOnDesktop(const DesktopSetup& setup, const QString& executable,
                                       qint64 withinMs) {
  ProgramOnDesktop started;
  started.desktop = Desktop::StartForTest(setup, QDeadlineTimer(withinMs), started.skip);
  if (!started.desktop) return started;
  started.program = std::make_unique<Program>(*started.desktop, executable);
  started.window = started.program->WaitForWindow(QDeadlineTimer(withinMs));
  return started;
}

}  // namespace krivona::e2e
