// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QIcon>
#include <QImage>
#include <QList>

class QGuiApplication;

namespace krivona {

// The icon's pictures built into the program, one of each size, the smallest first.
QList<QImage> IconPictures();

// The program's icon: the installed theme icon, or the same pictures built into the program
// when the theme has none (a run from the build tree or from another prefix).
QIcon ProgramIcon();

// Ties the running program to its desktop entry (the desktop file name) and gives every window
// the program's icon.
void ApplyDesktopIdentity(QGuiApplication& application);

}  // namespace krivona
