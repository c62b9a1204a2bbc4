// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// Qt's own strings (buttons of message boxes, context menus) come in Russian when Qt's Russian
// translation is installed, and stay English when it is missing.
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
  QLineEdit edit;
  const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
  QStringList texts;
  for (const QAction* action : menu->actions())
    if (!action->isSeparator()) texts << action->text();
  return texts;
}

// Whether one of the menu's items reads `text` (an item may add its shortcut after a tab).
bool HasItem(const QStringList& items, const QString& text) {
  for (const QString& item : items)
    if (item.section(u'\t', 0, 0) == text) return true;
  return false;
}

}  // namespace

class QtTranslationTest : public QObject {
  Q_OBJECT

 private slots:
  // Each test starts with Qt's English strings: the translators installed so far go away.
  void init() { qDeleteAll(qApp->findChildren<QTranslator*>()); }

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
    const auto shown = [&] { return QCoreApplication::translate(context, english); };

    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    QVERIFY(!krivona::InstallQtTranslation(*qApp, empty.path()));
    QCOMPARE(shown(), QString::fromLatin1(english));

    QVERIFY2(krivona::InstallQtTranslation(*qApp, krivona::QtTranslationsDirectory()),
             qPrintable(krivona::QtTranslationsDirectory()));
    QCOMPARE(shown(), russian);
  }

  void contextMenuOfAControl() {
    QVERIFY(!krivona::InstallQtTranslation(*qApp, QStringLiteral("/nonexistent")));
    QVERIFY(HasItem(ContextMenuTexts(), QStringLiteral("&Copy")));

    QVERIFY(krivona::InstallQtTranslation(*qApp, krivona::QtTranslationsDirectory()));
    const QStringList texts = ContextMenuTexts();
    QVERIFY2(HasItem(texts, QStringLiteral("&Копировать")), qPrintable(texts.join(u'|')));
    QVERIFY(!HasItem(texts, QStringLiteral("&Copy")));
  }

  // A missing translation leaves nothing behind in the application.
  void missingTranslationInstallsNothing() {
    QVERIFY(!krivona::InstallQtTranslation(*qApp, QStringLiteral("/nonexistent")));
    QVERIFY(qApp->findChildren<QTranslator*>().isEmpty());
  }
};

QTEST_MAIN(QtTranslationTest)

#include "tst_qt_translation.moc"
