// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "start_refusal.h"

#include <QGuiApplication>
#include <cstdio>

#include "command_line.h"
#include "screen_check.h"
#include "x11_visual_check.h"
#include "x11_visuals.h"

namespace krivona {

std::optional<QString> DisplayRefusal(const CommandLine& commandLine, const QByteArray& xDisplay) {
  // The visual is checked first, so its refusal wins when the screen is also too small. On
  // platforms other than xcb the option is passed over and only the screen decides.
  if (!commandLine.visual.isEmpty() && QGuiApplication::platformName() == u"xcb")
    if (auto refusal =
            VisualRefusal(commandLine.program, commandLine.visual, ScreenVisualIds(xDisplay)))
      return refusal;
  return ScreenRefusal(commandLine.program, QGuiApplication::platformName(),
                       PrimaryScreenDeviceSize());
}

int Refuse(const QString& line) {
  std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
  std::fflush(stderr);
  // The same status as a start refused by EnsureResourceLimits.
  return 1;
}

}  // namespace krivona
