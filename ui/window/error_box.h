// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QString>

namespace krivona {

// Shows an error's message in a modal box with an OK button and the error icon, captioned with
// the program's name in the window's language, and returns when the user has closed it.
void ShowErrorBox(const QString& message);

}  // namespace krivona
