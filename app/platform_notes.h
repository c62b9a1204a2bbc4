// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace krivona {

// What Qt said of the platforms it tried while the application object was made, read from its
// messages: the platform plugins it did not find, and its own reason for each display that it
// could not reach.
struct PlatformNotes {
  QList<QByteArray> missingPlugins;  // "wayland", "xcb"
  QString waylandReason;             // "Failed to create wl_display (No such file or directory)"
  QString xcbReason;                 // "could not connect to display :987"
};
PlatformNotes ReadPlatformNotes(const QStringList& messages);

}  // namespace krivona
