// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QString>

namespace krivona {

// The text with every control character written out as C writes it in a string (\n, \t, \r,
// \x1b ...) and a backslash doubled, and the line and paragraph separators as \u2028 and \u2029:
// an argument or a variable echoed in a message then stays on its one line, and no escape
// sequence reaches the terminal.
QString EscapedText(const QString& text);

}  // namespace krivona
