// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "platform_notes.h"

#include <QRegularExpression>

namespace krivona {

// Sorts Qt's messages by how they begin, gathering the name of each missing plugin and the last
// reason given for each display; other messages are skipped.
PlatformNotes ReadPlatformNotes(const QStringList& messages) {
  // Built once and kept; the group captures the name between the quotes.
  static const QRegularExpression missing(
      QStringLiteral("^Could not find the Qt platform plugin \"([^\"]+)\""));
  PlatformNotes notes;
  for (const QString& message : messages) {
    if (const QRegularExpressionMatch match = missing.match(message); match.hasMatch())
      notes.missingPlugins << match.captured(1).toLatin1();
    else if (message.startsWith(QLatin1String("Failed to create wl_display")))
      notes.waylandReason = message;
    else if (message.startsWith(QLatin1String("could not connect to display")))
      notes.xcbReason = message.trimmed();
  }
  return notes;
}

}  // namespace krivona
