// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QObject>
#include <QPointer>

#include "window/help_window.h"

class QWidget;

namespace krivona {

// The window's own keys besides the drawing's: F1 opens the help window (or brings it forward),
// Ctrl+Q closes the window as its close button does, which ends the program, from the help
// window as well.
class WindowShortcuts : public QObject {
  Q_OBJECT

 public:
  explicit WindowShortcuts(QWidget& window);

  void ShowHelp();
  // The help window while it exists, else nullptr.
  HelpWindow* Help() const { return help_; }

 private:
  QWidget& window_;
  QPointer<HelpWindow> help_;
};

}  // namespace krivona
