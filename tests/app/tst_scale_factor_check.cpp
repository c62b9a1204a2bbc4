// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include <QTest>

#include "scale_factor_check.h"

using namespace krivona;

// Feeds pairs of an environment variable and its value to ScaleFactorRefusal and checks which of
// them come back with a refusal. The table lists the pairs with the expected verdict, and the test
// body runs once per row. For a refused pair it also checks how the message begins.
class ScaleFactorCheckTest : public QObject {
  Q_OBJECT

 private slots:
  void refusesWhatCannotWork_data() {
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("refused");
    QTest::newRow("unset") << QByteArray("QT_SCALE_FACTOR") << QByteArray() << false;
    QTest::newRow("whole") << QByteArray("QT_SCALE_FACTOR") << QByteArray("2") << false;
    QTest::newRow("fractional") << QByteArray("QT_SCALE_FACTOR") << QByteArray("1.25") << false;
    QTest::newRow("below 1") << QByteArray("QT_SCALE_FACTOR") << QByteArray("0.1") << false;
    // With the rows on either side this pins both ends of the accepted range: 0.03125 is 1/32 and
    // passes while 0.03 is refused, and 32 passes while 32.5 is refused.
    QTest::newRow("smallest") << QByteArray("QT_SCALE_FACTOR") << QByteArray("0.03125") << false;
    QTest::newRow("largest") << QByteArray("QT_SCALE_FACTOR") << QByteArray("32") << false;
    QTest::newRow("zero") << QByteArray("QT_SCALE_FACTOR") << QByteArray("0") << true;
    QTest::newRow("negative") << QByteArray("QT_SCALE_FACTOR") << QByteArray("-1") << true;
    QTest::newRow("infinite") << QByteArray("QT_SCALE_FACTOR") << QByteArray("inf") << true;
    QTest::newRow("not a number") << QByteArray("QT_SCALE_FACTOR") << QByteArray("nan") << true;
    QTest::newRow("text") << QByteArray("QT_SCALE_FACTOR") << QByteArray("large") << true;
    QTest::newRow("absurdly large") << QByteArray("QT_SCALE_FACTOR") << QByteArray("1e9") << true;
    QTest::newRow("just too large") << QByteArray("QT_SCALE_FACTOR") << QByteArray("32.5") << true;
    QTest::newRow("too small") << QByteArray("QT_SCALE_FACTOR") << QByteArray("0.03") << true;
    QTest::newRow("font dpi, double") << QByteArray("QT_FONT_DPI") << QByteArray("192") << false;
    QTest::newRow("font dpi 10000") << QByteArray("QT_FONT_DPI") << QByteArray("10000") << true;
    QTest::newRow("font dpi 0") << QByteArray("QT_FONT_DPI") << QByteArray("0") << true;
  }
  void refusesWhatCannotWork() {
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, value);
    QFETCH(bool, refused);
    const std::optional<QString> refusal =
        ScaleFactorRefusal(QStringLiteral("krivona"), variable.constData(), value);
    QCOMPARE(refusal.has_value(), refused);
    // An accepted value has no message, so the checks below, which dereference the optional, must
    // not be reached.
    if (!refusal) return;
    // One line that names the program, the variable and its value.
    QVERIFY(!refusal->contains(QLatin1Char('\n')));
    // The space after the value belongs to the expected text, so a refusal of 0 has to begin with
    // "krivona: QT_SCALE_FACTOR=0 ", with the value quoted exactly as given.
    QVERIFY2(
        refusal->startsWith(QStringLiteral("krivona: %1=%2 ")
                                .arg(QString::fromLatin1(variable), QString::fromLatin1(value))),
        qPrintable(*refusal));
  }
};

QTEST_APPLESS_MAIN(ScaleFactorCheckTest)
#include "tst_scale_factor_check.moc"
