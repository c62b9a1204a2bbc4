// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "error_reporting_application.h"

#include <exception>

#include "desktop_names.h"
#include "window/error_box.h"

namespace krivona {

// Gives the application object its name and version, and wraps the delivery of events so that an
// exception from a handler ends in an error box.
ErrorReportingApplication::ErrorReportingApplication(int& argc, char** argv)
    : QApplication(argc, argv) {
  setApplicationName(QString::fromLatin1(kApplicationName));
  setApplicationVersion(QString::fromLatin1(kVersion));
}

bool ErrorReportingApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowErrorBox(QString::fromLocal8Bit(error.what()));
  } catch (...) {
    ShowErrorBox(QCoreApplication::translate("ErrorBox", "Неизвестная ошибка"));
  }
  // Reached only after an exception was caught: the event then counts as not handled.
  return false;
}

}  // namespace krivona
