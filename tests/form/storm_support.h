// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <functional>

namespace krivona::testing {

// Runs `events` inside a running event loop, as input arrives in the program, and then lets the
// loop finish whatever they left queued.
inline void RunAsOnePass(const std::function<void()>& events) {
  QEventLoop loop;
  QTimer::singleShot(0, &loop, [&] {
    events();
    loop.quit();
  });
  loop.exec();
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

// Notes and closes every error box that comes up, so that none can block a test.
class ErrorBoxWatch : public QObject {
 public:
  ErrorBoxWatch() {
    connect(&poll_, &QTimer::timeout, this, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        seen_ = box->text();
        box->done(0);
      }
    });
    poll_.start(20);
  }
  // The message of the last box seen, empty when none was.
  const QString& Seen() const { return seen_; }

 private:
  QTimer poll_;
  QString seen_;
};

}  // namespace krivona::testing
