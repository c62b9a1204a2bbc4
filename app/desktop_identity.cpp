// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "desktop_identity.h"

#include <QDirIterator>
#include <QGuiApplication>

#include "desktop_names.h"

namespace krivona {

namespace {

// The PNG sizes of the icon, compiled in under :/krivona/icons/<size>/.
QIcon EmbeddedIcon() {
  QIcon icon;
  QDirIterator files(QStringLiteral(":/krivona/icons"), {QStringLiteral("*.png")}, QDir::Files,
                     QDirIterator::Subdirectories);
  while (files.hasNext()) icon.addFile(files.next());
  return icon;
}

}  // namespace

QIcon ProgramIcon() {
  return QIcon::fromTheme(QString::fromLatin1(kIconName), EmbeddedIcon());
}

void ApplyDesktopIdentity(QGuiApplication& application) {
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
  application.setWindowIcon(ProgramIcon());
}

}  // namespace krivona
