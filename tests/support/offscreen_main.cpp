// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "offscreen_main.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>

namespace krivona::testing {

int RunOnOffscreenScreen(int argc, char* argv[], QSize screen, qreal dpr,
                         const std::function<int()>& tests) {
  // The process id keeps test programs that run at the same time from overwriting each other's
  // file.
  const QString config = QDir::temp().filePath(
      QStringLiteral("krivona-screen-%1.json").arg(QCoreApplication::applicationPid()));
  {
    // The inner block closes the file, and so flushes it, before the platform plugin reads it.
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return 2;
    file.write(QStringLiteral("{\"windowFrameMargins\": true, \"screens\": [{\"name\": \"S\", "
                              "\"x\": 0, \"y\": 0, \"width\": %1, \"height\": %2, "
                              "\"logicalDpi\": 96, \"dpr\": %3}]}")
                   .arg(screen.width())
                   .arg(screen.height())
                   .arg(dpr)
                   .toUtf8());
  }
  // The platform is chosen while the QApplication is constructed, so this variable and the
  // rounding policy have to be set before it.
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
  // As the program does: fractional factors are used as they are, not rounded.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  int status = 0;
  {
    // The application lives only in this block, so it is gone before its configuration file is
    // removed.
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Кривона"));
    status = tests();
  }
  QFile::remove(config);
  return status;
}

}  // namespace krivona::testing
