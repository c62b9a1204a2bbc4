// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace krivona {

struct CommandLine;

// Once the application object exists, before the window: the one line that refuses a start on
// a display that cannot show the window (a screen too small for it, a -visual that the X screen
// does not have), or nothing.
std::optional<QString> DisplayRefusal(const CommandLine& commandLine, const QByteArray& xDisplay);

// Writes the refusal's line to standard error and gives the status of the refused start.
int Refuse(const QString& line);

}  // namespace krivona
