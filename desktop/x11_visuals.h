// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QByteArray>
#include <QList>

namespace krivona {

// The ids of the visuals of the X screen that the display's name picks (":0.1" the second),
// through the connection of Qt's X11 platform; empty without one.
QList<quint32> ScreenVisualIds(const QByteArray& displayName);

}  // namespace krivona
