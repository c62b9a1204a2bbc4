// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QString>

class QCoreApplication;

namespace krivona {

// Loads Qt's own Russian strings (message box buttons, context menus) from qtbase_ru.qm in
// `directory` and installs them in `application`. Returns false, leaving Qt's English strings,
// when the file is missing or unreadable.
bool InstallQtTranslation(QCoreApplication& application, const QString& directory);

// Where the distribution keeps Qt's translations.
QString QtTranslationsDirectory();

}  // namespace krivona
