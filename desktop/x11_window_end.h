// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <functional>

namespace krivona {

// Watches the X connection for the end of one window, which another client may destroy without
// Qt taking any notice, and then calls `destroyed` once.
class WindowDestructionFilter : public QAbstractNativeEventFilter {
 public:
  WindowDestructionFilter(std::uint32_t window, std::function<void()> destroyed);
  ~WindowDestructionFilter() override;
  WindowDestructionFilter(const WindowDestructionFilter&) = delete;
  WindowDestructionFilter& operator=(const WindowDestructionFilter&) = delete;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  std::uint32_t window_;
  std::function<void()> destroyed_;
  bool reported_ = false;
};

}  // namespace krivona
