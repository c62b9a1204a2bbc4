// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "window/error_box.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace krivona {

void ShowErrorBox(const QString& message) {
  QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("ErrorBox", "Кривона"),
                  message, QMessageBox::Ok);
  // Runs a nested event loop, so timers and queued calls still fire before the caller gets control
  // back.
  box.exec();
}

}  // namespace krivona
