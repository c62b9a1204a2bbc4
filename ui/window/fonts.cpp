// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "window/fonts.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace krivona {

namespace {

// Where Debian's fonts-wine puts its free metric look-alikes; fontconfig does not scan it.
constexpr char kWineFontsDir[] = "/usr/share/wine/fonts/";

// Registers one font file with the application; returns its first family name, or an empty
// string when the file is missing or cannot be read.
QString AddFontFile(const QString& path) {
  if (!QFile::exists(path)) return {};
  const int id = QFontDatabase::addApplicationFont(path);
  if (id < 0) return {};
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  return families.isEmpty() ? QString() : families.first();
}

}  // namespace

void InstallFonts() {
  const QString dir = QString::fromLatin1(kWineFontsDir);
  QString tahoma_family;
  for (const char* file : {"tahoma.ttf", "tahomabd.ttf"}) {
    const QString family = AddFontFile(dir + QLatin1String(file));
    if (tahoma_family.isEmpty()) tahoma_family = family;
  }
  const QString tahoma = QStringLiteral("Tahoma");
  // A repeated call inserts nothing twice: Qt ignores a substitute that is already listed.
  if (!tahoma_family.isEmpty() && tahoma_family.compare(tahoma, Qt::CaseInsensitive) != 0) {
    QFont::insertSubstitution(tahoma, tahoma_family);
  }
  QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
}

QFont CreditFont(int pixelHeight) {
  const QString comic = QStringLiteral("Comic Sans MS");
  QFont font;
  // Qt takes each letter from the first family that has it, and tries the substitutes of the
  // listed families only after all of them.
  font.setFamilies(QStringList{comic} << QFont::substitutes(comic)
                                      << QStringLiteral("Fantasque Sans Mono"));
  font.setPixelSize(pixelHeight);
  return font;
}

}  // namespace krivona
