// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "desktop_identity.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <algorithm>

#include "desktop_names.h"

namespace krivona {

namespace {

// The PNG sizes of the icon, compiled in under :/krivona/icons/<size>/.
QStringList EmbeddedFiles() {
  QStringList files;
  // Each size lies in a folder of its own, so the search has to go into subfolders.
  QDirIterator found(QStringLiteral(":/krivona/icons"), {QStringLiteral("*.png")}, QDir::Files,
                     QDirIterator::Subdirectories);
  while (found.hasNext()) files << found.next();
  return files;
}

QIcon EmbeddedIcon() {
  QIcon icon;
  for (const QString& file : EmbeddedFiles()) icon.addFile(file);
  return icon;
}

}  // namespace

QList<QImage> IconPictures() {
  QList<QImage> pictures;
  for (const QString& file : EmbeddedFiles()) pictures.append(QImage(file));
  // The order of the files says nothing of their size: as text, "128" comes before "16". The width
  // of the decoded picture decides.
  std::sort(pictures.begin(), pictures.end(),
            [](const QImage& a, const QImage& b) { return a.width() < b.width(); });
  return pictures;
}

QIcon ProgramIcon() {
  // The embedded icon is an argument, so it is built on each call, also when the theme has the
  // icon.
  return QIcon::fromTheme(QString::fromLatin1(kIconName), EmbeddedIcon());
}

void ApplyDesktopIdentity(QGuiApplication& application) {
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
  application.setWindowIcon(ProgramIcon());
}

}  // namespace krivona
