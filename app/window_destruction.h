// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <functional>

namespace krivona {

// Whether an event of the X connection (an xcb_generic_event_t, errors included) tells that the
// X window `window` no longer exists: its DestroyNotify, or an error about a request on it.
bool TellsOfDestruction(const void* xcbEvent, std::uint32_t window);

// Watches the X connection for the end of one window, which another client may destroy without
// Qt taking any notice, and then calls `destroyed` once. Does nothing on other platforms.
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
