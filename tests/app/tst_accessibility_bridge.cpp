// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include <QTest>
#include <QVersionNumber>

#include "accessibility_bridge.h"

using namespace krivona;

// Which versions of Qt need their AT-SPI bridge kept on for a reader that starts later.
class AccessibilityBridgeTest : public QObject {
  Q_OBJECT

 private slots:
  void keptOn_data() {
    QTest::addColumn<QString>("qt");
    QTest::addColumn<bool>("alreadyAsked");
    QTest::addColumn<bool>("keptOn");
    QTest::newRow("Debian 12's Qt") << "6.4.2" << false << true;
    QTest::newRow("the last that does not follow") << "6.4.99" << false << true;
    QTest::newRow("the first that follows") << "6.5.0" << false << false;
    QTest::newRow("a later one") << "6.8.2" << false << false;
    QTest::newRow("asked for by the user") << "6.4.2" << true << false;
  }
  void keptOn() {
    QFETCH(QString, qt);
    QFETCH(bool, alreadyAsked);
    QFETCH(bool, keptOn);
    QCOMPARE(KeepsAccessibilityBridgeOn(QVersionNumber::fromString(qt), alreadyAsked), keptOn);
  }
};

QTEST_APPLESS_MAIN(AccessibilityBridgeTest)
#include "tst_accessibility_bridge.moc"
