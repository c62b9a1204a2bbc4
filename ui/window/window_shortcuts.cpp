// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "window/window_shortcuts.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include "window/help_window.h"

namespace krivona {

WindowShortcuts::WindowShortcuts(QWidget& window) : QObject(&window), window_(window) {
  setObjectName(QStringLiteral("WindowShortcuts"));
  auto* help = new QShortcut(QKeySequence::HelpContents, &window);
  connect(help, &QShortcut::activated, this, &WindowShortcuts::ShowHelp);
  // Ctrl+Q on every desktop, whatever key Qt's platform theme gives Quit.
  auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), &window);
  quit->setContext(Qt::ApplicationShortcut);
  connect(quit, &QShortcut::activated, &window, &QWidget::close);
}

void WindowShortcuts::ShowHelp() {
  if (!help_) help_ = new HelpWindow(&window_);
  help_->show();
  help_->raise();
  help_->activateWindow();
}

}  // namespace krivona
