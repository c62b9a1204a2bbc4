// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTextLayout>

#include "window/fonts.h"
#include "window/form1.h"

// Checks that the families the window asks for resolve to the installed look-alikes, and that
// the abscissa readout looks in them as shaped text does.
class TestFonts : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { krivona::InstallFonts(); }

  void tahomaResolvesToWineFont_data();
  void tahomaResolvesToWineFont();
  void comicSansMapsToComicNeue();
  void secondCallAddsNothing();
  void creditLettersInInformalFonts_data();
  void creditLettersInInformalFonts();
  void readoutLooksAsShaped();
};

namespace {

const char kTahomaFile[] = "/usr/share/wine/fonts/tahoma.ttf";
const char kTahomaBoldFile[] = "/usr/share/wine/fonts/tahomabd.ttf";

}  // namespace

void TestFonts::tahomaResolvesToWineFont_data() {
  QTest::addColumn<int>("pixelSize");
  QTest::addColumn<bool>("bold");
  QTest::newRow("window font, 11 px") << 11 << false;
  QTest::newRow("check box, 13 px") << 13 << false;
  QTest::newRow("function list, 15 px bold") << 15 << true;
  QTest::newRow("speed readout, 21 px bold") << 21 << true;
}

void TestFonts::tahomaResolvesToWineFont() {
  QFETCH(int, pixelSize);
  QFETCH(bool, bold);
  if (!QFile::exists(kTahomaFile)) QSKIP("fonts-wine is not installed");
  if (bold && !QFile::exists(kTahomaBoldFile)) QSKIP("fonts-wine has no bold Tahoma");

  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  const QFontInfo info(font);
  QCOMPARE(info.family(), QStringLiteral("Tahoma"));
  QCOMPARE(info.pixelSize(), pixelSize);
  QCOMPARE(info.bold(), bold);
  // The bold face comes from its own file, not from emboldening the regular one.
  QCOMPARE(info.styleName(), bold ? QStringLiteral("Bold") : QStringLiteral("Regular"));
}

void TestFonts::comicSansMapsToComicNeue() {
  QVERIFY(QFont::substitutes(QStringLiteral("Comic Sans MS"))
              .contains("Comic Neue", Qt::CaseInsensitive));
  if (!QFontDatabase::hasFamily(QStringLiteral("Comic Neue"))) {
    QSKIP("fonts-comic-neue is not installed");
  }
  QFont font(QStringLiteral("Comic Sans MS"));
  font.setPixelSize(11);
  QCOMPARE(QFontInfo(font).family(), QStringLiteral("Comic Neue"));
}

void TestFonts::secondCallAddsNothing() {
  const QStringList comic = QFont::substitutes(QStringLiteral("Comic Sans MS"));
  const QStringList tahoma = QFont::substitutes(QStringLiteral("Tahoma"));
  krivona::InstallFonts();
  QCOMPARE(QFont::substitutes(QStringLiteral("Comic Sans MS")), comic);
  QCOMPARE(QFont::substitutes(QStringLiteral("Tahoma")), tahoma);
}

void TestFonts::creditLettersInInformalFonts_data() {
  QTest::addColumn<QString>("credit");
  QTest::addColumn<QString>("family");
  QTest::newRow("Russian") << QStringLiteral("Кривона: касательная к графику")
                           << QStringLiteral("Fantasque Sans Mono");
  QTest::newRow("English") << QStringLiteral("Krivona: the tangent line to a graph")
                           << QStringLiteral("Comic Neue");
}

// Every letter of the credit line comes from the one informal font that has it: the Latin ones
// from the look-alike, the Cyrillic ones, which it lacks, from the second family.
void TestFonts::creditLettersInInformalFonts() {
  QFETCH(QString, credit);
  QFETCH(QString, family);
  if (!QFontDatabase::hasFamily(family)) QSKIP(qPrintable(family + " is not installed"));
  const QFont font = krivona::CreditFont(11);
  for (const QChar letter : credit) {
    if (!letter.isLetter()) continue;
    QTextLayout layout(letter, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    QCOMPARE(runs.size(), 1);
    const QString shownIn = runs.first().rawFont().familyName();
    QVERIFY2(shownIn.compare(family, Qt::CaseInsensitive) == 0,
             qPrintable(QStringLiteral("%1 in %2").arg(letter).arg(shownIn)));
  }
}

// The abscissa readout lays out its digits unshaped; every value it shows has the size and
// pixels that the same font shaped gives it.
void TestFonts::readoutLooksAsShaped() {
  krivona::TForm1 form;
  const auto* readout = form.findChild<QLabel*>(QStringLiteral("Label1"));
  QVERIFY(readout);
  QVERIFY(readout->font().styleStrategy() & QFont::PreferNoShaping);
  QFont shapedFont = readout->font();
  shapedFont.setStyleStrategy(QFont::PreferDefault);
  QLabel unshaped, shaped;
  unshaped.setFont(readout->font());
  shaped.setFont(shapedFont);
  const auto picture = [](QLabel& label) {
    QImage image(label.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    label.render(&image);
    return image;
  };
  for (int value = -4000; value <= 4000; ++value) {
    for (QLabel* label : {&unshaped, &shaped}) {
      label->setText(QString::number(value));
      label->adjustSize();
    }
    QVERIFY2(unshaped.size() == shaped.size(), qPrintable(QString::number(value)));
    QVERIFY2(picture(unshaped) == picture(shaped), qPrintable(QString::number(value)));
  }
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
