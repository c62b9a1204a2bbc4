// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "argument_text.h"

namespace krivona {

// Walks the text once and copies it, turning backslashes, control characters and the line and
// paragraph separators into visible escapes while the rest passes through unchanged.
QString EscapedText(const QString& text) {
  QString escaped;
  escaped.reserve(text.size());
  for (const QChar c : text) {
    switch (c.unicode()) {
      case u'\\':
        escaped += QStringLiteral("\\\\");
        continue;
      case u'\n':
        escaped += QStringLiteral("\\n");
        continue;
      case u'\r':
        escaped += QStringLiteral("\\r");
        continue;
      case u'\t':
        escaped += QStringLiteral("\\t");
        continue;
      default:
        break;
    }
    const QChar::Category category = c.category();
    if (category == QChar::Other_Control)
      escaped += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    else if (category == QChar::Separator_Line || category == QChar::Separator_Paragraph)
      escaped += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    else
      escaped += c;
  }
  return escaped;
}

}  // namespace krivona
