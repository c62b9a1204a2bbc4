// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "x11_window_end.h"

#include <QCoreApplication>

#include "x11_events.h"

namespace krivona {

// The filter hooks itself into the application's native events for as long as it lives, so the
// application must exist first.
WindowDestructionFilter::WindowDestructionFilter(std::uint32_t window,
                                                 std::function<void()> destroyed)
    : window_(window), destroyed_(std::move(destroyed)) {
  QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowDestructionFilter::~WindowDestructionFilter() {
  // The application may already be gone at shutdown.
  if (QCoreApplication* application = QCoreApplication::instance())
    application->removeNativeEventFilter(this);
}

bool WindowDestructionFilter::nativeEventFilter(const QByteArray& eventType, void* message,
                                                qintptr*) {
  if (reported_ || eventType != "xcb_generic_event_t" || !TellsOfDestruction(message, window_))
    return false;
  // Set before the call, so that events handled within the callback cannot report twice.
  reported_ = true;
  destroyed_();
  // False leaves the event to Qt as well.
  return false;
}

}  // namespace krivona
