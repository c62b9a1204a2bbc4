// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include <QGuiApplication>

#include "accessibility_bridge.h"
#include "command_line.h"
#include "desktop_identity.h"
#include "error_reporting_application.h"
#include "platform_start.h"
#include "program_end.h"
#include "qt_translation.h"
#include "resource_limits.h"
#include "scale_factor_check.h"
#include "start_refusal.h"
#include "termination_signals.h"
#include "window/fonts.h"
#include "window/form1.h"
#include "window_icon_property.h"

int main(int argc, char* argv[]) {
  // Before anything opens a file or starts a thread.
  if (const auto refused = krivona::EnsureResourceLimits(
          krivona::ProgramName(QString::fromLocal8Bit(argc > 0 ? argv[0] : "")), argv))
    return *refused;
  // Before the application object: --help and --version need no display.
  const krivona::CommandLine commandLine = krivona::ReadCommandLine(argc, argv);
  if (commandLine.exitStatus) return krivona::Answer(commandLine);
  krivona::RefuseUnusableScaleFactors(commandLine.program);
  krivona::KeepAccessibilityBridgeOnIfNeeded();
  const krivona::PlatformRequest request = krivona::RequestPlatform(commandLine);
  krivona::PlatformStartWatch platformStart(request);
  // The drawing counts device pixels, so a fractional scale factor must stay what it is.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  krivona::ErrorReportingApplication application(argc, argv);
  if (const auto refusal = krivona::DisplayRefusal(commandLine, request.xDisplay)) {
    platformStart.Refused();
    return krivona::Refuse(*refusal);
  }
  krivona::InstallTranslations(application);
  krivona::ApplyDesktopIdentity(application);
  krivona::InstallFonts();
  // Before the window: a signal during its construction waits for the message loop.
  krivona::TerminationSignals terminationSignals;
  krivona::TForm1 Form1;
  // The platform has made the window.
  platformStart.Started();
  const krivona::ProgramEnd end(Form1, terminationSignals);
  krivona::PublishIconPictures(Form1);
  Form1.show();
  // Without a window manager nobody else would make the window active.
  Form1.activateWindow();
  return application.exec();
}
