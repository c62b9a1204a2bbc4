// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "program_end.h"

#include <QCoreApplication>

#include "termination_signals.h"
#include "window/form1.h"
#include "window_system.h"

namespace krivona {

ProgramEnd::ProgramEnd(TForm1& window, TerminationSignals& terminations) {
  // Every loop is left, also the one of an error box, and the events still queued find the
  // window closed.
  connect(&window, &TForm1::Closed, this, [] { QCoreApplication::exit(0); });
  connect(&terminations, &TerminationSignals::Received, &window, &QWidget::close);
  connect(&window.System(), &WindowSystem::WindowDestroyed, &window, &QWidget::close);
}

}  // namespace krivona
