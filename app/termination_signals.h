// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QObject>
#include <array>
#include <csignal>

class QSocketNotifier;

namespace krivona {

// Turns SIGTERM, SIGINT and SIGHUP into a signal of the message loop: the handler only writes a
// byte into a pipe (all it may safely do), and a notifier on the pipe's other end reports it in
// the loop. Meant to exist once; the previous handlers are back when it is destroyed.
class TerminationSignals : public QObject {
  Q_OBJECT

 public:
  explicit TerminationSignals(QObject* parent = nullptr);
  ~TerminationSignals() override;
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

  // The signals that end the program.
  static constexpr std::array<int, 3> kSignals{SIGTERM, SIGINT, SIGHUP};

 signals:
  // One or more of the signals arrived since the last report.
  void Received();

 private:
  void Drain();

  std::array<int, 2> pipe_{-1, -1};
  std::array<struct sigaction, kSignals.size()> previous_{};
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace krivona
