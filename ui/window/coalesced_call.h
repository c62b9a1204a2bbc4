// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QObject>
#include <functional>

namespace krivona {

// Work that any number of requests made in a row need only once: inside a running event loop a
// request marks it pending and posts one run, so requests that come before that run add nothing.
// Whatever is about to read or show the work's result runs it first with Flush(). Outside an
// event loop, and always when eager, a request runs the work at once.
class CoalescedCall : public QObject {
  Q_OBJECT

 public:
  enum class Mode { kCoalesced, kEager };

  CoalescedCall(std::function<void()> work, Mode mode, QObject* parent);

  void Request();
  // Runs the work now if a request is pending.
  void Flush();
  // Drops a pending request.
  void Cancel() { pending_ = false; }
  bool Pending() const { return pending_; }
  // How often the work has run.
  int Runs() const { return runs_; }

 private:
  void Run();

  std::function<void()> work_;
  Mode mode_;
  bool pending_ = false;
  bool posted_ = false;
  int runs_ = 0;
};

}  // namespace krivona
