// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "qt_translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <algorithm>

namespace krivona {

namespace {

// Picks the language of the interface and installs the translators for it. CatalogueLanguages
// lists what the folders hold, ChooseLanguage matches that against the languages the user wants,
// and Install loads the program's catalogue and then Qt's own. The application object must exist
// first: its folder is where the search starts, and it owns the translators.
const QString kCataloguePrefix = QStringLiteral("krivona_");

// "en_US" and "en-US" name the same language; catalogues use the underscore.
QString Normalized(QString language) {
  // Lower case serves the comparison only; CatalogueFor returns the catalogue's own spelling,
  // which the file name needs.
  return language.replace(u'-', u'_').toLower();
}

bool Install(QCoreApplication& application, const QString& file, const QString& folder) {
  // The application owns an installed translator; one that fails to load or install is deleted at
  // once.
  auto* translator = new QTranslator(&application);
  if (!translator->load(file, folder) || !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  return true;
}

// The catalogue among `catalogueLanguages` for `language` or one of its shorter forms, else an
// empty string.
QString CatalogueFor(const QString& language, const QStringList& catalogueLanguages) {
  // Cuts the last part off each time: "en-Latn-US" is tried as en_latn_us, en_latn and en. Without
  // an underscore lastIndexOf gives -1, raised to 0, which empties the form and ends the loop.
  for (QString form = Normalized(language); !form.isEmpty();
       form.truncate(std::max<qsizetype>(form.lastIndexOf(u'_'), 0)))
    for (const QString& catalogue : catalogueLanguages)
      if (Normalized(catalogue) == form) return catalogue;
  return {};
}

// Qt names the C and POSIX locales, and no locale at all, "C"; a language it cannot name "und".
bool NamesALanguage(const QString& language) {
  const QString form = Normalized(language);
  return !form.isEmpty() && form != QStringLiteral("c") && form != QStringLiteral("posix") &&
         form != QStringLiteral("und");
}

}  // namespace

QString ChooseLanguage(const QStringList& uiLanguages, const QStringList& catalogueLanguages) {
  const QString source = QString::fromLatin1(kSourceLanguage);
  // The source language has no need of a catalogue, so it is added by hand; a user who prefers it
  // would otherwise get a language further down the list.
  const QStringList withSource = QStringList(catalogueLanguages) << source;
  for (const QString& wanted : uiLanguages)
    if (const QString found = CatalogueFor(wanted, withSource); !found.isEmpty()) return found;
  // Also true for an empty list. The fallback below is for users who named real languages, none of
  // which is available.
  if (std::none_of(uiLanguages.begin(), uiLanguages.end(), NamesALanguage)) return source;
  const QString fallback = CatalogueFor(QString::fromLatin1(kFallbackLanguage), catalogueLanguages);
  return fallback.isEmpty() ? source : fallback;
}

QStringList CatalogueLanguages(const QStringList& folders) {
  QStringList languages;
  for (const QString& folder : folders)
    for (const QString& file :
         QDir(folder).entryList({kCataloguePrefix + QStringLiteral("*.qm")}, QDir::Files)) {
      // "krivona_en_US.qm" loses its prefix and the three characters of ".qm", which leaves
      // "en_US".
      const QString language = file.mid(kCataloguePrefix.size()).chopped(3);
      // A language found in both folders is listed once.
      if (!languages.contains(language)) languages << language;
    }
  return languages;
}

// The order matters: InstallTranslations stops at the first folder whose catalogue loads.
QStringList CatalogueFolders() {
  const QDir program(QCoreApplication::applicationDirPath());
  return {QDir::cleanPath(program.filePath(QStringLiteral(KRIVONA_INSTALLED_CATALOGUES))),
          QDir::cleanPath(program.filePath(QStringLiteral(KRIVONA_BUILT_CATALOGUES)))};
}

bool InstallQtTranslation(QCoreApplication& application, const QString& language,
                          const QString& folder) {
  return Install(application, QStringLiteral("qtbase_") + language, folder);
}

QString QtTranslationsDirectory() {
  return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

QString InstallTranslations(QCoreApplication& application, const QStringList& uiLanguages,
                            const QStringList& catalogueFolders, const QString& qtFolder) {
  const QString language = ChooseLanguage(uiLanguages, CatalogueLanguages(catalogueFolders));
  // The source language is what the strings in the code are written in, so no catalogue is loaded
  // for it.
  if (language != QString::fromLatin1(kSourceLanguage))
    for (const QString& folder : catalogueFolders)
      if (Install(application, kCataloguePrefix + language, folder)) break;
  // Qt's own strings are written in English.
  if (Normalized(language).section(u'_', 0, 0) != QStringLiteral("en"))
    InstallQtTranslation(application, language, qtFolder);
  // The chosen language is returned even if no translator could be loaded.
  return language;
}

QString InstallTranslations(QCoreApplication& application) {
  return InstallTranslations(application, QLocale::system().uiLanguages(), CatalogueFolders(),
                             QtTranslationsDirectory());
}

}  // namespace krivona
