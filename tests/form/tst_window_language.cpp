// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// The window built in the language chosen for the user: every text it shows or gives a screen
// reader comes from the English catalogue for an English user and a user whose languages have no
// catalogue, and is the Russian of the code for a Russian user and one who names no language; the
// drawing is the same in both.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QRegularExpression>
#include <QTranslator>

#include "form_fixture.h"
#include "offscreen_main.h"
#include "qt_translation.h"

using namespace krivona;
using namespace krivona::testing;

namespace {

// Every text of the window: its title, the texts of its labels, buttons and list items, and the
// name and description of every object a screen reader finds in it, each with where it is.
QStringList WindowTexts(const TForm1& form) {
  QStringList texts{QStringLiteral("title: ") + form.windowTitle()};
  for (const QLabel* label : form.findChildren<QLabel*>())
    texts << label->objectName() + QStringLiteral(": ") + label->text();
  for (const QAbstractButton* button : form.findChildren<QAbstractButton*>())
    texts << button->objectName() + QStringLiteral(": ") + button->text();
  for (const QComboBox* list : form.findChildren<QComboBox*>())
    for (int i = 0; i < list->count(); ++i)
      texts << list->objectName() + QStringLiteral(" item: ") + list->itemText(i);
  QList<QAccessibleInterface*> pending{
      QAccessible::queryAccessibleInterface(const_cast<TForm1*>(&form))};
  while (!pending.isEmpty()) {
    QAccessibleInterface* face = pending.takeLast();
    if (!face) continue;
    const QString who = face->object() ? face->object()->objectName() : QStringLiteral("item");
    texts << who + QStringLiteral(" name: ") + face->text(QAccessible::Name)
          << who + QStringLiteral(" description: ") + face->text(QAccessible::Description);
    for (int i = 0; i < face->childCount(); ++i) pending << face->child(i);
  }
  return texts;
}

}  // namespace

class WindowLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { qDeleteAll(qApp->findChildren<QTranslator*>()); }

  void textsAndDrawing_data() {
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<bool>("english");
    QTest::newRow("English") << QStringList{"en-US", "en-Latn-US", "en"} << true;
    QTest::newRow("Russian") << QStringList{"ru-RU", "ru"} << false;
    QTest::newRow("C") << QStringList{"C"} << false;
    QTest::newRow("German, which has no catalogue") << QStringList{"de-DE", "de"} << true;
  }
  void textsAndDrawing() {
    QFETCH(QStringList, languages);
    QFETCH(bool, english);
    // A window built before any catalogue is installed, in the language of the code.
    std::unique_ptr<Bitmap> sourcePicture;
    QStringList sourceTexts;
    {
      ShownForm shown;
      sourcePicture = shown.CopyOfPicture();
      sourceTexts = WindowTexts(*shown.form);
    }
    InstallTranslations(*qApp, languages, {QStringLiteral(KRIVONA_CATALOGUES_DIR)},
                        QtTranslationsDirectory());
    ShownForm shown;
    const QStringList texts = WindowTexts(*shown.form);
    if (english) {
      const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
      for (const QString& text : texts) QVERIFY2(!text.contains(cyrillic), qPrintable(text));
      QCOMPARE(shown.form->windowTitle(), QStringLiteral("Constructing a tangent"));
      QCOMPARE(shown.ComboBox1()->currentText(), QStringLiteral("Parabola"));
    } else {
      QCOMPARE(texts, sourceTexts);
      QCOMPARE(shown.form->windowTitle(), QStringLiteral("Построение касательной"));
    }
    const QString difference = FirstDifference(shown.Picture(), sourcePicture->Image());
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
  }
};

int main(int argc, char* argv[]) {
  return krivona::testing::RunOffscreen<WindowLanguageTest>(argc, argv,
                                                            {kScreenWidth, kScreenHeight});
}

#include "tst_window_language.moc"
