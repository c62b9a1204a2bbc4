// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "error_box.h"

#include <QMessageBox>

namespace krivona {

void ShowErrorBox(const QString& message) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Кривона"), message, QMessageBox::Ok);
  box.exec();
}

}  // namespace krivona
