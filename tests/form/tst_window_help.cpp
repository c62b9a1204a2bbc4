// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// What the window tells a user about itself: F1 opens the help window with the program's keys,
// version and licence, which Escape closes and a reader reads as text; the glyph-only controls
// and the sliders carry tooltips without changing their captions or places; Ctrl+Q closes the
// window as its close button does. In Russian and in English.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTranslator>

#include "controls/spin_button.h"
#include "form_fixture.h"
#include "offscreen_main.h"
#include "qt_translation.h"
#include "window/help_window.h"

using namespace krivona;
using namespace krivona::testing;

namespace {

HelpWindow* OpenHelp(ShownForm& shown) {
  QTest::keyClick(shown.form.get(), Qt::Key_F1);
  auto* help = shown.form->findChild<HelpWindow*>();
  if (help && !QTest::qWaitForWindowExposed(help)) return nullptr;
  return help;
}

QString PlainHelp(const HelpWindow& help) {
  return help.findChild<QTextBrowser*>()->toPlainText();
}

// The controls that carry tooltips.
QList<QWidget*> TippedControls(const ShownForm& shown) {
  QList<QWidget*> controls;
  for (const char* name :
       {"TrackBar1", "TrackBar2", "SpeedButton1", "SpeedButton2", "SpeedButton3", "CheckBox2"})
    controls << shown.Get<QWidget>(name);
  const auto* speed = shown.Get<SpinButton>("SpinButton1");
  controls << speed->UpButton() << speed->DownButton();
  return controls;
}

}  // namespace

class WindowHelpTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QCoreApplication::setApplicationVersion(QStringLiteral("7.8.9")); }
  void cleanup() { qDeleteAll(qApp->findChildren<QTranslator*>()); }

  void helpWindow_data() {
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("licence");
    // Each row of the tables of keys: the keys as Qt names them in the language.
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("Russian") << QStringList{"ru-RU"} << "Справка — Кривона"
                             << "GNU General Public License версии 3"
                             << QStringList{"F1",        "Ctrl+C",        "Ctrl+S",
                                            "Ctrl+P",    "Ctrl+Q",        "Tab, Shift+Tab",
                                            "Пробел",    "Влево, Вправо", "Ctrl+Влево, Ctrl+Вправо",
                                            "Home, End", "Return, Enter", "Shift+F10, Menu",
                                            "Esc",       "+, =, -",       "T",
                                            "H"};
    QTest::newRow("English") << QStringList{"en-US"} << "Help — Krivona"
                             << "GNU General Public License, version 3"
                             << QStringList{"F1",        "Ctrl+C",        "Ctrl+S",
                                            "Ctrl+P",    "Ctrl+Q",        "Tab, Shift+Tab",
                                            "Space",     "Left, Right",   "Ctrl+Left, Ctrl+Right",
                                            "Home, End", "Return, Enter", "Shift+F10, Menu",
                                            "Esc",       "+, =, -",       "T",
                                            "H"};
  }
  // F1 opens it with every key of the window and of the drawing, the version and the licence;
  // F1 again brings the same window back; Escape closes it and the main window goes on.
  void helpWindow() {
    QFETCH(QStringList, languages);
    QFETCH(QString, title);
    QFETCH(QString, licence);
    QFETCH(QStringList, keys);
    InstallTranslations(*qApp, languages, {QStringLiteral(KRIVONA_CATALOGUES_DIR)},
                        QtTranslationsDirectory());
    ShownForm shown;
    HelpWindow* help = OpenHelp(shown);
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QCOMPARE(help->windowTitle(), title);
    const QString text = PlainHelp(*help);
    // The table's cells stand on lines of their own, each key cell followed by what it does.
    const QStringList lines = text.split(u'\n');
    for (const QString& key : keys) {
      const auto row = lines.indexOf(key);
      QVERIFY2(row >= 0, qPrintable(key + QStringLiteral(" is not a row of:\n") + text));
      QVERIFY2(row + 1 < lines.size() && !lines[row + 1].isEmpty(), qPrintable(key));
    }
    QVERIFY2(text.contains(QStringLiteral("7.8.9")), qPrintable(text));
    QVERIFY2(text.contains(licence), qPrintable(text));
    if (languages.first().startsWith(QStringLiteral("en")))
      QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("\\p{Cyrillic}"))),
               qPrintable(text));

    QTest::keyClick(shown.form.get(), Qt::Key_F1);
    QCOMPARE(shown.form->findChildren<HelpWindow*>().size(), 1);
    QTest::keyClick(help->findChild<QTextBrowser*>(), Qt::Key_Escape);
    QTRY_VERIFY(!help->isVisible());
    QVERIFY(shown.form->isVisible());
  }

  // A reader finds the help as a named text whose characters are the help's.
  void helpIsReadAsText() {
    ShownForm shown;
    HelpWindow* help = OpenHelp(shown);
    QVERIFY(help);
    auto* browser = help->findChild<QTextBrowser*>();
    QTRY_VERIFY(browser->hasFocus());
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(browser);
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Справка"));
    QAccessibleTextInterface* text = face->textInterface();
    QVERIFY(text);
    const QString read = text->text(0, text->characterCount());
    QVERIFY2(read.contains(QStringLiteral("Ctrl+P")), qPrintable(read));
    QVERIFY2(read.contains(QStringLiteral("касательн")), qPrintable(read));
  }

  void toolTips_data() {
    QTest::addColumn<QStringList>("languages");
    QTest::newRow("Russian") << QStringList{"ru-RU"};
    QTest::newRow("English") << QStringList{"en-US"};
  }
  // Each glyph-only control, arrow, check box and slider has a tooltip of its own in the
  // window's language; captions and places are those of a window without tooltips.
  void toolTips() {
    QFETCH(QStringList, languages);
    InstallTranslations(*qApp, languages, {QStringLiteral(KRIVONA_CATALOGUES_DIR)},
                        QtTranslationsDirectory());
    ShownForm shown;
    QStringList tips;
    for (QWidget* control : TippedControls(shown)) {
      const QString tip = control->toolTip();
      QVERIFY2(!tip.isEmpty(), qPrintable(control->objectName()));
      QVERIFY2(!tips.contains(tip), qPrintable(tip));
      tips << tip;
      if (languages.first().startsWith(QStringLiteral("en")))
        QVERIFY2(!tip.contains(QRegularExpression(QStringLiteral("\\p{Cyrillic}"))),
                 qPrintable(tip));
    }
    QCOMPARE(shown.Get<QCheckBox>("CheckBox2")->text(),
             languages.first().startsWith(QStringLiteral("en")) ? QStringLiteral("One tangent")
                                                                : QStringLiteral("Един. касат."));
    // The stored places.
    QCOMPARE(shown.Get<QWidget>("SpeedButton1")->geometry(), QRect(5, 8, 30, 30));
    QCOMPARE(shown.Get<QWidget>("SpeedButton3")->geometry(), QRect(77, 8, 30, 30));
    QCOMPARE(shown.Get<QWidget>("CheckBox2")->geometry(), QRect(6, 75, 97, 17));
    QCOMPARE(shown.Get<QWidget>("TrackBar1")->geometry(), QRect(8, 8, 150, 45));
    // A reader's descriptions are the controls' own: the same without the tooltips.
    const auto descriptions = [&] {
      QStringList texts;
      for (QWidget* control : TippedControls(shown))
        texts << QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
      return texts;
    };
    const QStringList withTips = descriptions();
    for (QWidget* control : TippedControls(shown)) control->setToolTip({});
    QCOMPARE(withTips, descriptions());
  }

  // Ctrl+Q closes the window as its close button does, from the drawing, a control and the help
  // window alike.
  void ctrlQCloses_data() {
    QTest::addColumn<QString>("from");
    QTest::newRow("scale slider") << "TrackBar1";
    QTest::newRow("drawing") << "Image1";
    QTest::newRow("help window") << "HelpWindow";
  }
  void ctrlQCloses() {
    QFETCH(QString, from);
    ShownForm shown;
    QSignalSpy closed(shown.form.get(), &TForm1::Closed);
    QWidget* target = nullptr;
    if (from == QLatin1String("HelpWindow")) {
      HelpWindow* help = OpenHelp(shown);
      QVERIFY(help);
      QVERIFY(QTest::qWaitForWindowActive(help));
      target = help->findChild<QTextBrowser*>();
    } else {
      target = shown.form->findChild<QWidget*>(from);
      target->setFocus();
    }
    QTest::keyClick(target, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(closed.size(), 1);
    QVERIFY(!shown.form->isVisible());
  }
};

int main(int argc, char* argv[]) {
  return krivona::testing::RunOffscreen<WindowHelpTest>(argc, argv, {kScreenWidth, kScreenHeight});
}

#include "tst_window_help.moc"
