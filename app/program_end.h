// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QObject>

namespace krivona {

class TForm1;
class TerminationSignals;

// Ends the program when its window is gone: closed by the user or the window manager, destroyed
// by another client, or asked to go by a termination signal. Each of these closes the window
// (which then takes no more input and runs no more work) and leaves the message loop with status
// 0, so the window is destroyed and its layers released in the normal way.
class ProgramEnd : public QObject {
  Q_OBJECT

 public:
  ProgramEnd(TForm1& window, TerminationSignals& terminations);
};

}  // namespace krivona
