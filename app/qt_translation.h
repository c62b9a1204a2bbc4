// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace krivona {

// The window's texts are written in Russian; a catalogue krivona_<language>.qm gives them in
// another language. A user who names no language gets Russian, and a user whose languages have
// no catalogue gets English, which more of them read than Russian. Qt's own strings (message box
// buttons, the file dialog, context menus) follow the window's language.

// The language of the source texts.
inline constexpr char kSourceLanguage[] = "ru";
// The language for the users whose languages have neither a catalogue nor the source texts.
inline constexpr char kFallbackLanguage[] = "en";

// The first of the user's languages (most preferred first, as QLocale::uiLanguages() gives them,
// "en-US" or "en_US") that is the source language or has a catalogue among
// `catalogueLanguages` ("en", "pt_BR"), trying each language's shorter forms before the next
// language ("en-Latn-US", "en-Latn", "en"). When none is: the source language where the list
// names no language (empty, or only "C", which Qt gives for the C and POSIX locales and for no
// locale at all, or "und"), else the fallback language if it has a catalogue, else the source
// language.
QString ChooseLanguage(const QStringList& uiLanguages, const QStringList& catalogueLanguages);

// The languages of the program's catalogues in these folders.
QStringList CatalogueLanguages(const QStringList& folders);

// Where the program looks for its catalogues: under its share folder beside the installed
// program, and beside the program in the build tree.
QStringList CatalogueFolders();

// Loads Qt's own strings in `language` from qtbase_<language>.qm in `folder` and installs them
// in `application`. Returns false, leaving Qt's English strings, when the file is missing or
// unreadable.
bool InstallQtTranslation(QCoreApplication& application, const QString& language,
                          const QString& folder);

// Where the distribution keeps Qt's translations.
QString QtTranslationsDirectory();

// Chooses the language for `uiLanguages` among the catalogues in `catalogueFolders`, installs
// its catalogue and Qt's strings in that language (from `qtFolder`; none for English, Qt's own),
// and returns the language.
QString InstallTranslations(QCoreApplication& application, const QStringList& uiLanguages,
                            const QStringList& catalogueFolders, const QString& qtFolder);
// The same for the user's languages, the program's folders and the distribution's Qt.
QString InstallTranslations(QCoreApplication& application);

}  // namespace krivona
