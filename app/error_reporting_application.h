// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QApplication>

namespace krivona {

// The application object: an exception that escapes any handler is shown in an error box and
// the message loop goes on, so no exception ever crosses Qt's event loop.
class ErrorReportingApplication : public QApplication {
 public:
  ErrorReportingApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace krivona
