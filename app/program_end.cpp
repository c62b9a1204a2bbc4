// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "program_end.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include "termination_signals.h"
#include "window/form1.h"
#include "window_destruction.h"

namespace krivona {

ProgramEnd::ProgramEnd(TForm1& window, TerminationSignals& terminations) {
  // Every loop is left, also the one of an error box, and the events still queued find the
  // window closed.
  connect(&window, &TForm1::Closed, this, [] { QCoreApplication::exit(0); });
  connect(&terminations, &TerminationSignals::Received, &window, &QWidget::close);
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    destruction_ = std::make_unique<WindowDestructionFilter>(
        static_cast<std::uint32_t>(window.winId()), [&window] { window.close(); });
  }
}

ProgramEnd::~ProgramEnd() = default;

}  // namespace krivona
