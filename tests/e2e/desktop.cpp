// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "desktop.h"

#include <signal.h>
#include <sys/prctl.h>

#include <QTest>

namespace krivona::e2e {

void Desktop::PrepareChild(QProcess& process) {
  process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

void Desktop::End(QProcess& process) {
  if (process.state() == QProcess::NotRunning) return;
  process.terminate();
  if (!process.waitForFinished(3000)) {
    process.kill();
    process.waitForFinished(3000);
  }
}

std::unique_ptr<Desktop> Desktop::Start(const DesktopSetup& setup, QDeadlineTimer deadline,
                                        QString& error) {
  std::unique_ptr<Desktop> desktop(new Desktop(setup));
  QProcess& server = desktop->server_;
  PrepareChild(server);
  server.setStandardErrorFile(QProcess::nullDevice());
  // -displayfd makes the server take the first free display number and print it.
  server.start(QStringLiteral("Xvfb"),
               {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                QStringLiteral("0"),
                QStringLiteral("%1x%2x24").arg(setup.screen.width()).arg(setup.screen.height()),
                QStringLiteral("-nolisten"), QStringLiteral("tcp")});
  if (!server.waitForStarted(5000)) {
    error = QStringLiteral("Xvfb did not start: ") + server.errorString();
    return nullptr;
  }
  QByteArray printed;
  while (!printed.contains('\n')) {
    if (deadline.hasExpired() || server.state() == QProcess::NotRunning) {
      error = QStringLiteral("Xvfb printed no display number");
      return nullptr;
    }
    server.waitForReadyRead(100);
    printed += server.readAllStandardOutput();
  }
  bool ok = false;
  desktop->displayNumber_ = printed.trimmed().toInt(&ok);
  if (!ok) {
    error = QStringLiteral("Xvfb printed %1 instead of a display number")
                .arg(QString::fromUtf8(printed));
    return nullptr;
  }
  desktop->display_ = XDisplay::Connect(desktop->displayNumber_);
  if (!desktop->display_) {
    error = QStringLiteral("cannot connect to display :%1").arg(desktop->displayNumber_);
    return nullptr;
  }
  if (desktop->display_->ScreenSize() != setup.screen) {
    error = QStringLiteral("the virtual screen has the wrong size");
    return nullptr;
  }
  // The pointer waits below the window, in the rows that the program leaves free, so that no
  // pointer event reaches the drawing before the test makes one.
  desktop->display_->MovePointer({setup.screen.width() - 1, setup.screen.height() - 1});

  if (setup.windowManager) {
    QProcess& wm = desktop->windowManager_;
    PrepareChild(wm);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"),
                       QStringLiteral(":%1").arg(desktop->displayNumber_));
    wm.setProcessEnvironment(environment);
    wm.setStandardOutputFile(QProcess::nullDevice());
    wm.setStandardErrorFile(QProcess::nullDevice());
    wm.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    while (!desktop->display_->HasWindowManager()) {
      if (deadline.hasExpired() || wm.state() == QProcess::NotRunning) {
        error = QStringLiteral("openbox did not take the screen");
        return nullptr;
      }
      QTest::qWait(50);
    }
  }
  return desktop;
}

Desktop::~Desktop() {
  display_.reset();
  End(windowManager_);
  End(server_);
}

}  // namespace krivona::e2e
