#pragma once

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTest>

// A test main that runs the tests on Qt's offscreen platform with one screen of a known size
// and window frames of 2 pixels on each side, so that the window's outer size and its client
// size differ as they do on a desktop.
#define KRIVONA_OFFSCREEN_TEST_MAIN(TestClass, screenWidth, screenHeight)                    \
  int main(int argc, char* argv[]) {                                                         \
    const QString config = QDir::temp().filePath(                                            \
        QStringLiteral("krivona-screen-%1.json").arg(QCoreApplication::applicationPid()));   \
    {                                                                                        \
      QFile file(config);                                                                    \
      if (!file.open(QIODevice::WriteOnly)) return 2;                                        \
      file.write(QStringLiteral("{\"windowFrameMargins\": true, \"screens\": [{\"name\": "   \
                                "\"S\", \"x\": 0, \"y\": 0, \"width\": %1, \"height\": %2, " \
                                "\"logicalDpi\": 96, \"dpr\": 1}]}")                         \
                     .arg(screenWidth)                                                       \
                     .arg(screenHeight)                                                      \
                     .toUtf8());                                                             \
    }                                                                                        \
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());                 \
    int status = 0;                                                                          \
    {                                                                                        \
      QApplication app(argc, argv);                                                          \
      app.setApplicationName(QStringLiteral("Кривона"));                                     \
      TestClass test;                                                                        \
      status = QTest::qExec(&test, argc, argv);                                              \
    }                                                                                        \
    QFile::remove(config);                                                                   \
    return status;                                                                           \
  }
