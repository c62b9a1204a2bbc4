// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// Which Qt platform the program asks for before it starts.
#include <QTest>

#include "platform_choice.h"

using krivona::PlatformToRequest;

using Arguments = QList<QByteArray>;
using Choice = std::optional<QByteArray>;
Q_DECLARE_METATYPE(Choice)

class PlatformChoiceTest : public QObject {
  Q_OBJECT

 private slots:
  void choice_data() {
    QTest::addColumn<QByteArray>("qpaPlatform");
    QTest::addColumn<Arguments>("arguments");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<Choice>("choice");
    const Arguments plain{"krivona"};
    const Choice x11First = QByteArray("xcb;wayland");
    QTest::newRow("X display, nothing chosen")
        << QByteArray() << plain << QByteArray(":0") << x11First;
    QTest::newRow("platform chosen in the environment")
        << QByteArray("wayland") << plain << QByteArray(":0") << Choice();
    QTest::newRow("platform chosen with -platform")
        << QByteArray() << Arguments{"krivona", "-platform", "wayland"} << QByteArray(":0")
        << Choice();
    QTest::newRow("platform chosen with --platform")
        << QByteArray() << Arguments{"krivona", "--platform", "offscreen"} << QByteArray(":0")
        << Choice();
    QTest::newRow("-platform without a value is no choice")
        << QByteArray() << Arguments{"krivona", "-platform"} << QByteArray(":0") << x11First;
    QTest::newRow("program named -platform")
        << QByteArray() << Arguments{"-platform", "x"} << QByteArray(":1") << x11First;
    QTest::newRow("only Wayland: Qt's own choice")
        << QByteArray() << plain << QByteArray("") << Choice();
  }
  void choice() {
    QFETCH(QByteArray, qpaPlatform);
    QFETCH(Arguments, arguments);
    QFETCH(QByteArray, display);
    QFETCH(Choice, choice);
    QCOMPARE(PlatformToRequest(qpaPlatform, arguments, display), choice);
  }
};

QTEST_GUILESS_MAIN(PlatformChoiceTest)

#include "tst_platform_choice.moc"
