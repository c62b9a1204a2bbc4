// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// The running program, its desktop entry, its metainfo and its icon agree on their names, the
// icon built into the program has every size the icon theme gets, and the window's icon
// property carries each of those pictures as it is.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QUrl>

#include "desktop_identity.h"
#include "desktop_names.h"
#include "error_reporting_application.h"
#include "net_wm_icon.h"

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

// The icon's PNG of each size in data/icons.
QMap<int, QImage> IconFiles() {
  QMap<int, QImage> files;
  const QDir sizes(QStringLiteral(KRIVONA_ICON_SIZES_DIR));
  for (const QString& name : sizes.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    const QImage image(sizes.filePath(name + QStringLiteral("/krivona.png")));
    files.insert(image.width(), image.convertToFormat(QImage::Format_ARGB32));
  }
  return files;
}

// The built-in pictures alone, as where no theme has the program's icon.
QIcon BuiltInIcon() {
  const QStringList searchPaths = QIcon::themeSearchPaths();
  QIcon::setThemeSearchPaths({});
  const QIcon icon = krivona::ProgramIcon();
  QIcon::setThemeSearchPaths(searchPaths);
  return icon;
}

// The text of the first element `<tag ...>text</tag>` of the metainfo whose opening tag holds
// `attributes`.
QString Element(const QString& xml, const QString& tag, const QString& attributes) {
  const QRegularExpression element(
      QStringLiteral("<%1%2>([^<]*)</%1>")
          .arg(tag, attributes.isEmpty() ? QString() : u' ' + attributes));
  return element.match(xml).captured(1).trimmed();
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
    // which ICCCM defines as Latin-1; in ASCII it reads the same in every encoding.
    const QString windowClass = DesktopValue(entry, QStringLiteral("StartupWMClass"));
    QCOMPARE(windowClass, QCoreApplication::applicationName());
    QVERIFY(!windowClass.isEmpty());
    for (const QChar c : windowClass) QVERIFY2(c.unicode() < 0x80, qPrintable(windowClass));
    QCOMPARE(QFileInfo(QString::fromUtf8(KRIVONA_DESKTOP_FILE)).completeBaseName(),
             QGuiApplication::desktopFileName());
    QCOMPARE(DesktopValue(entry, QStringLiteral("Exec")), QStringLiteral("krivona"));
    QCOMPARE(DesktopValue(entry, QStringLiteral("Icon")), QString::fromLatin1(krivona::kIconName));
    // Qt ends a launcher's startup notification when the window shows.
    QCOMPARE(DesktopValue(entry, QStringLiteral("StartupNotify")), QStringLiteral("true"));
  }

  void metainfoNamesTheDesktopEntry() {
    const QString metainfo = ReadFile(KRIVONA_METAINFO_FILE);
    const QString id = QGuiApplication::desktopFileName();
    QCOMPARE(Element(metainfo, QStringLiteral("id"), {}), id);
    QCOMPARE(Element(metainfo, QStringLiteral("launchable"), QStringLiteral("type=\"desktop-id\"")),
             id + QStringLiteral(".desktop"));
  }

  // The program has no web site: software centres get no address that would lead nowhere
  // (a homepage, a bug tracker, a screenshot on the web), and both languages with how much of
  // the window each covers: Russian is the texts' own, English a complete catalogue.
  void metainfoNamesNoAddressAndBothLanguages() {
    const QString metainfo = ReadFile(KRIVONA_METAINFO_FILE);
    QVERIFY(!metainfo.isEmpty());
    for (const char* tag : {"<url", "<image", "<screenshot", "http"})
      QVERIFY2(!metainfo.contains(QLatin1String(tag)), tag);
    for (const char* language : {"ru", "en"})
      QVERIFY2(
          metainfo.contains(
              QStringLiteral("<lang percentage=\"100\">%1</lang>").arg(QLatin1String(language))),
          language);
  }

  // Without the installed theme icon the built-in pictures serve, in every size of the theme.
  void builtInIconHasEveryThemeSize() {
    const QIcon icon = BuiltInIcon();

    QSet<QSize> expected;
    for (const QString& name : QDir(QStringLiteral(KRIVONA_ICON_SIZES_DIR))
                                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      const QStringList sides = name.split(u'x');
      expected.insert(QSize(sides.value(0).toInt(), sides.value(1).toInt()));
    }
    QVERIFY(expected.contains(QSize(16, 16)) && expected.contains(QSize(256, 256)));
    QVERIFY(!icon.isNull());
    QCOMPARE(SizesOf(icon), expected);
    QCOMPARE(icon.pixmap(QSize(32, 32), 1.0).size(), QSize(32, 32));
  }

  // Width and height, then the pixels of each picture, in the order of size.
  void iconPropertyHasThePicturesAsTheyAre() {
    const QMap<int, QImage> files = IconFiles();
    const std::vector<std::uint32_t> value = krivona::NetWmIconValue(krivona::IconPictures());
    std::size_t at = 0;
    for (const QImage& file : files) {
      QVERIFY2(at + 2 <= value.size(), "the property ends early");
      QCOMPARE(value[at], std::uint32_t(file.width()));
      QCOMPARE(value[at + 1], std::uint32_t(file.height()));
      at += 2;
      const std::size_t pixels = std::size_t(file.width()) * std::size_t(file.height());
      QVERIFY(at + pixels <= value.size());
      for (int y = 0; y < file.height(); ++y)
        for (int x = 0; x < file.width(); ++x)
          QVERIFY2(
              value[at + std::size_t(y * file.width() + x)] == file.pixel(x, y),
              qPrintable(QStringLiteral("%1 x %1 at (%2, %3)").arg(file.width()).arg(x).arg(y)));
      at += pixels;
    }
    QCOMPARE(at, value.size());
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
