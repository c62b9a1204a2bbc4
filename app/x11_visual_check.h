// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace krivona {

// The visual id that -visual asks Qt's X11 platform for: a number as C writes it (33, 0x21,
// 041). Qt ignores a value that is not a number, and so does this.
std::optional<quint32> RequestedVisual(const QByteArray& value);

// The one line that refuses -visual when the X screen has no visual of that id (Qt would make
// the window with none, and crash), or nothing when it has one or the value is not a number.
std::optional<QString> VisualRefusal(const QString& program, const QByteArray& value,
                                     const QList<quint32>& screenVisuals);

}  // namespace krivona
