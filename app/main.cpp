// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include <QGuiApplication>
#include <QList>

#include "desktop_identity.h"
#include "error_reporting_application.h"
#include "fonts.h"
#include "form1.h"
#include "platform_choice.h"
#include "program_end.h"
#include "qt_translation.h"
#include "termination_signals.h"

int main(int argc, char* argv[]) {
  QList<QByteArray> arguments;
  for (int i = 0; i < argc; ++i) arguments << QByteArray(argv[i]);
  if (const auto platform =
          krivona::PlatformToRequest(qgetenv("QT_QPA_PLATFORM"), arguments, qgetenv("DISPLAY")))
    qputenv("QT_QPA_PLATFORM", *platform);
  // The drawing counts device pixels, so a fractional scale factor must stay what it is.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  krivona::ErrorReportingApplication application(argc, argv);
  krivona::InstallTranslations(application);
  krivona::ApplyDesktopIdentity(application);
  krivona::InstallFonts();
  // Before the window: a signal during its construction waits for the message loop.
  krivona::TerminationSignals terminationSignals;
  krivona::TForm1 Form1;
  const krivona::ProgramEnd end(Form1, terminationSignals);
  Form1.show();
  // Without a window manager nobody else would make the window active.
  Form1.activateWindow();
  return application.exec();
}
