// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// The language of the window chosen from the user's languages and the catalogues there are, the
// program's catalogue and Qt's own strings (buttons of message boxes, context menus) installed in
// that language; Qt's strings stay English when their translation is missing.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <memory>

#include "qt_translation.h"

namespace {

// The texts of a line edit's standard context menu, the menu Qt gives every text control.
QStringList ContextMenuTexts() {
  // The texts are translated while the menu is being built, so each call shows the translators
  // installed at that moment. The edit need not be shown for this.
  QLineEdit edit;
  // The caller owns this menu. Being declared after the edit, it is also destroyed before it.
  const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
  QStringList texts;
  for (const QAction* action : menu->actions())
    if (!action->isSeparator()) texts << action->text();
  return texts;
}

// Whether one of the menu's items reads `text` (an item may add its shortcut after a tab).
bool HasItem(const QStringList& items, const QString& text) {
  // "&Copy\tCtrl+C" is cut to "&Copy", and an item without a tab is compared whole. The ampersand
  // of the mnemonic counts in the comparison.
  for (const QString& item : items)
    if (item.section(u'\t', 0, 0) == text) return true;
  return false;
}

}  // namespace

// Translators belong to the one application object that the tests share, so without init(), which
// QTest also runs before each data row, a Russian row would spoil the English check of the next.
// The cleanup finds them as children of the application, and deleting a QTranslator also takes it
// out of use.
class QtTranslationTest : public QObject {
  Q_OBJECT

 private slots:
  // Each test starts with Qt's English strings: the translators installed so far go away.
  void init() { qDeleteAll(qApp->findChildren<QTranslator*>()); }

  // The English text serves twice: as the key of the lookup, ampersand included, and as the result
  // expected when no translation is found.
  void stringsWithAndWithoutTheTranslation_data() {
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("english");
    QTest::addColumn<QString>("russian");
    QTest::newRow("button of a box")
        << QByteArray("QPlatformTheme") << QByteArray("Cancel") << QStringLiteral("Отмена");
    QTest::newRow("menu: copy") << QByteArray("QLineEdit") << QByteArray("&Copy")
                                << QStringLiteral("&Копировать");
    QTest::newRow("menu: select all")
        << QByteArray("QLineEdit") << QByteArray("Select All") << QStringLiteral("Выделить всё");
  }
  void stringsWithAndWithoutTheTranslation() {
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, english);
    QFETCH(QString, russian);
    // A function and not a stored string, because the same lookup has to be repeated after the
    // translator is installed.
    const auto shown = [&] { return QCoreApplication::translate(context, english); };

    // A folder that exists but holds no catalogue; the missing folder is tried in other tests.
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    QVERIFY(!krivona::InstallQtTranslation(*qApp, QStringLiteral("ru"), empty.path()));
    QCOMPARE(shown(), QString::fromLatin1(english));

    // If this fails, the message shows the folder that was searched, which points to Qt's
    // translations not being installed there.
    QVERIFY2(krivona::InstallQtTranslation(*qApp, QStringLiteral("ru"),
                                           krivona::QtTranslationsDirectory()),
             qPrintable(krivona::QtTranslationsDirectory()));
    QCOMPARE(shown(), russian);
  }

  // The rows fix an order of rules. The first language in the user's list that is Russian or has a
  // catalogue wins; if none does, a list that names some language gets English, provided its
  // catalogue exists; what remains gets Russian, the language of the code, which needs no
  // catalogue.
  void languageChosen_data() {
    QTest::addColumn<QStringList>("ui");
    QTest::addColumn<QStringList>("catalogues");
    QTest::addColumn<QString>("language");
    const QStringList english{QStringLiteral("en")};
    // What Qt gives for the user's environment (LANGUAGE before LC_ALL, LC_MESSAGES and LANG).
    QTest::newRow("LANG=en_US.UTF-8")
        << QStringList{"en-US", "en-Latn-US", "en"} << english << "en";
    QTest::newRow("English, region only") << QStringList{"en_GB"} << english << "en";
    QTest::newRow("LANG=ru_RU.UTF-8")
        << QStringList{"ru-RU", "ru-Cyrl-RU", "ru"} << english << "ru";
    QTest::newRow("LANG=de_DE.UTF-8")
        << QStringList{"de-DE", "de-Latn-DE", "de"} << english << "en";
    QTest::newRow("LANG=fr_FR.UTF-8")
        << QStringList{"fr-FR", "fr-Latn-FR", "fr"} << english << "en";
    // Ukrainian alone falls back to English and not to Russian; Russian has to be in the list to
    // be chosen, as in LANGUAGE=uk:ru below.
    QTest::newRow("LANG=uk_UA.UTF-8")
        << QStringList{"uk-UA", "uk-Cyrl-UA", "uk"} << english << "en";
    // LANG=C, LANG=POSIX, LANG=C.UTF-8, LC_ALL=C over any LANG, and no variable set.
    QTest::newRow("C, POSIX or no locale") << QStringList{"C"} << english << "ru";
    QTest::newRow("no language at all") << QStringList{} << english << "ru";
    QTest::newRow("a language Qt cannot name") << QStringList{"und"} << english << "ru";
    QTest::newRow("POSIX spelt out") << QStringList{"POSIX"} << english << "ru";
    QTest::newRow("LANGUAGE=de:en")
        << QStringList{"de", "de-Latn-DE", "de-DE", "en", "en-Latn-US", "en-US"} << english << "en";
    QTest::newRow("LANGUAGE=uk:ru")
        << QStringList{"uk", "uk-Cyrl-UA", "uk-UA", "ru", "ru-Cyrl-RU", "ru-RU"} << english << "ru";
    // Both ru and en could be served, so their order decides. The next row has them the other way
    // round and gives en.
    QTest::newRow("LANGUAGE=de:ru:en")
        << QStringList{"de", "de-DE", "ru", "ru-RU", "en", "en-US"} << english << "ru";
    QTest::newRow("LANGUAGE=fr:en:ru")
        << QStringList{"fr", "fr-FR", "en", "en-US", "ru", "ru-RU"} << english << "en";
    QTest::newRow("LANGUAGE=ru:en") << QStringList{"ru-RU", "en-US"} << english << "ru";
    // "C" on its own leads to Russian, but de beside it is a real language, so the English
    // fallback applies.
    QTest::newRow("C among named languages") << QStringList{"C", "de"} << english << "en";
    QTest::newRow("German without the English catalogue")
        << QStringList{"de-DE", "de"} << QStringList{} << "ru";
    QTest::newRow("English without its catalogue") << QStringList{"en-US"} << QStringList{} << "ru";
    // The user's tag has a hyphen and the catalogue an underscore, and they still match. The exact
    // region wins although "pt" comes first among the catalogues.
    QTest::newRow("a region's own catalogue first")
        << QStringList{"pt-BR"} << QStringList{"pt", "pt_BR"} << "pt_BR";
    // pt-PT takes the general "pt" and not the catalogue of another region, even though that one
    // is listed first.
    QTest::newRow("the language's catalogue for another region")
        << QStringList{"pt-PT"} << QStringList{"pt_BR", "pt"} << "pt";
    QTest::newRow("a catalogue further down the list wins over the fallback")
        << QStringList{"de", "pt-PT"} << QStringList{"en", "pt"} << "pt";
  }
  void languageChosen() {
    QFETCH(QStringList, ui);
    QFETCH(QStringList, catalogues);
    QFETCH(QString, language);
    QCOMPARE(krivona::ChooseLanguage(ui, catalogues), language);
  }

  // The comparison is exact, so a further language found in the built folder has to be added here
  // as well.
  void builtCatalogues() {
    QCOMPARE(krivona::CatalogueLanguages({QStringLiteral(KRIVONA_CATALOGUES_DIR)}),
             QStringList{QStringLiteral("en")});
  }

  // The window's texts and Qt's in one language: English from the built catalogue, Russian,
  // the language of the code, with Qt's Russian strings, wherever there is no catalogue.
  void installedForTheUsersLanguages_data() {
    // The "catalogues" column tells whether the built folder is among those searched or an empty
    // one takes its place.
    QTest::addColumn<QStringList>("ui");
    QTest::addColumn<bool>("catalogues");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("windowText");
    QTest::addColumn<QString>("qtText");
    const QString english = QStringLiteral("Save the drawing");
    const QString russian = QStringLiteral("Сохранить чертёж");
    QTest::newRow("English") << QStringList{"en-US", "en-Latn-US", "en"} << true << "en" << english
                             << "Cancel";
    QTest::newRow("English as the second language")
        << QStringList{"de", "de-DE", "en", "en-US"} << true << "en" << english << "Cancel";
    QTest::newRow("Russian") << QStringList{"ru-RU", "ru-Cyrl-RU", "ru"} << true << "ru" << russian
                             << "Отмена";
    QTest::newRow("C") << QStringList{"C"} << true << "ru" << russian << "Отмена";
    QTest::newRow("no language") << QStringList{} << true << "ru" << russian << "Отмена";
    // Qt could show "Cancel" to this user, but the window can only be Russian, so Qt's strings
    // follow it and the two languages do not mix.
    QTest::newRow("English without its catalogue")
        << QStringList{"en-US", "en"} << false << "ru" << russian << "Отмена";
    QTest::newRow("German") << QStringList{"de-DE", "de-Latn-DE", "de"} << true << "en" << english
                            << "Cancel";
  }
  void installedForTheUsersLanguages() {
    QFETCH(QStringList, ui);
    QFETCH(bool, catalogues);
    QFETCH(QString, language);
    QFETCH(QString, windowText);
    QFETCH(QString, qtText);
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    const QString folder = catalogues ? QStringLiteral(KRIVONA_CATALOGUES_DIR) : empty.path();
    // The first folder is empty in all rows, so the English catalogue is found only if the search
    // goes on to the second.
    QCOMPARE(krivona::InstallTranslations(*qApp, ui, {empty.path(), folder},
                                          krivona::QtTranslationsDirectory()),
             language);
    // The key is the Russian source text, so Russian rows get it back untranslated and English
    // rows need the catalogue. For Qt's string below it is the reverse: the key is English and
    // Russian needs the translation.
    QCOMPARE(QCoreApplication::translate("krivona::DrawingExport", "Сохранить чертёж"), windowText);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), qtText);
  }

  // The failed installation comes first, while no translator is present, to show that the menu
  // then keeps its English items.
  void contextMenuOfAControl() {
    QVERIFY(!krivona::InstallQtTranslation(*qApp, QStringLiteral("ru"),
                                           QStringLiteral("/nonexistent")));
    QVERIFY(HasItem(ContextMenuTexts(), QStringLiteral("&Copy")));

    QVERIFY(krivona::InstallQtTranslation(*qApp, QStringLiteral("ru"),
                                          krivona::QtTranslationsDirectory()));
    // A new menu is built here, since the texts of one made earlier would not show the change.
    const QStringList texts = ContextMenuTexts();
    QVERIFY2(HasItem(texts, QStringLiteral("&Копировать")), qPrintable(texts.join(u'|')));
    QVERIFY(!HasItem(texts, QStringLiteral("&Copy")));
  }

  // A missing translation leaves nothing behind in the application.
  void missingTranslationInstallsNothing() {
    QVERIFY(!krivona::InstallQtTranslation(*qApp, QStringLiteral("ru"),
                                           QStringLiteral("/nonexistent")));
    // init() has emptied this list before the test, so a translator found here could only come
    // from the failed call.
    QVERIFY(qApp->findChildren<QTranslator*>().isEmpty());
  }
};

// QLineEdit and its menu are widgets, so this test needs a full QApplication and a platform to run
// on.
QTEST_MAIN(QtTranslationTest)

#include "tst_qt_translation.moc"
