// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "window/coalesced_call.h"

#include <QThread>

namespace krivona {

CoalescedCall::CoalescedCall(std::function<void()> work, Mode mode, QObject* parent)
    : QObject(parent), work_(std::move(work)), mode_(mode) {}

void CoalescedCall::Request() {
  // Outside a running event loop the caller goes on to read the result itself, and nothing can
  // come in between that would supersede it.
  if (mode_ == Mode::kEager || QThread::currentThread()->loopLevel() == 0) {
    pending_ = false;
    Run();
    return;
  }
  pending_ = true;
  if (posted_) return;
  posted_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        posted_ = false;
        Flush();
      },
      Qt::QueuedConnection);
}

void CoalescedCall::Flush() {
  if (!pending_) return;
  // Cleared first: the work may request itself again, and a failing run is not retried.
  pending_ = false;
  Run();
}

void CoalescedCall::Run() {
  ++runs_;
  work_();
}

}  // namespace krivona
