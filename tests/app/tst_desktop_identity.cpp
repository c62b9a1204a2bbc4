// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// The running program, its desktop entry, its metainfo and its icon agree on their names, and
// the icon built into the program has every size the icon theme gets.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "desktop_identity.h"
#include "desktop_names.h"
#include "error_reporting_application.h"

namespace {

QString ReadFile(const char* path) {
  QFile file(QString::fromUtf8(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// The value of an untranslated key of the desktop entry's main group.
QString DesktopValue(const QString& entry, const QString& key) {
  const QRegularExpression line(QStringLiteral("^%1=(.*)$").arg(key),
                                QRegularExpression::MultilineOption);
  return line.match(entry).captured(1);
}

QSet<QSize> SizesOf(const QIcon& icon) {
  const QList<QSize> sizes = icon.availableSizes();
  return {sizes.begin(), sizes.end()};
}

}  // namespace

class DesktopIdentityTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { krivona::ApplyDesktopIdentity(*qApp); }

  void desktopEntryMatchesTheRunningProgram() {
    const QString entry = ReadFile(KRIVONA_DESKTOP_FILE);
    QVERIFY(!entry.isEmpty());
    // Qt names the window's WM_CLASS class after the application's name.
    QCOMPARE(DesktopValue(entry, QStringLiteral("StartupWMClass")),
             QCoreApplication::applicationName());
    QCOMPARE(QFileInfo(QString::fromUtf8(KRIVONA_DESKTOP_FILE)).completeBaseName(),
             QGuiApplication::desktopFileName());
    QCOMPARE(DesktopValue(entry, QStringLiteral("Exec")), QStringLiteral("krivona"));
    QCOMPARE(DesktopValue(entry, QStringLiteral("Icon")), QString::fromLatin1(krivona::kIconName));
  }

  void metainfoNamesTheDesktopEntry() {
    const QString metainfo = ReadFile(KRIVONA_METAINFO_FILE);
    const QString id = QGuiApplication::desktopFileName();
    QVERIFY(metainfo.contains(QStringLiteral("<id>%1</id>").arg(id)));
    QVERIFY(metainfo.contains(
        QStringLiteral("<launchable type=\"desktop-id\">%1.desktop</launchable>").arg(id)));
  }

  // Without the installed theme icon the built-in pictures serve, in every size of the theme.
  void builtInIconHasEveryThemeSize() {
    const QStringList searchPaths = QIcon::themeSearchPaths();
    QIcon::setThemeSearchPaths({});
    const QIcon icon = krivona::ProgramIcon();
    QIcon::setThemeSearchPaths(searchPaths);

    QSet<QSize> expected;
    for (const QString& name : QDir(QStringLiteral(KRIVONA_ICON_SIZES_DIR))
                                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      const QStringList sides = name.split(u'x');
      expected.insert(QSize(sides.value(0).toInt(), sides.value(1).toInt()));
    }
    QVERIFY(expected.contains(QSize(16, 16)) && expected.contains(QSize(256, 256)));
    QVERIFY(!icon.isNull());
    QCOMPARE(SizesOf(icon), expected);
    QCOMPARE(icon.pixmap(QSize(32, 32)).size(), QSize(32, 32));
  }

  void windowsGetTheProgramIcon() {
    QVERIFY(!QApplication::windowIcon().isNull());
    QWidget window;
    QVERIFY(!window.windowIcon().isNull());
    QCOMPARE(window.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
  }
};

int main(int argc, char* argv[]) {
  krivona::ErrorReportingApplication app(argc, argv);
  DesktopIdentityTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_desktop_identity.moc"
