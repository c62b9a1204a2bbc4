// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "window_destruction.h"

#include <xcb/xproto.h>

#include <QCoreApplication>
#include <cstring>

namespace krivona {

// Picks the end of one X window out of the raw xcb events and reports it through a callback. The
// filter installs itself on the application when built, tests each event with this function, and
// latches at the first match. It only observes: every event still goes on to Qt.
bool TellsOfDestruction(const void* xcbEvent, std::uint32_t window) {
  // The top bit marks events sent by another client; they tell the same.
  const int type = *static_cast<const std::uint8_t*>(xcbEvent) & 0x7f;
  if (type == XCB_DESTROY_NOTIFY) {
    xcb_destroy_notify_event_t destroy;
    std::memcpy(&destroy, xcbEvent, sizeof destroy);
    return destroy.window == window;
  }
  // In the X protocol type 0 is an error, which names the failed resource rather than a window
  // event.
  if (type == 0) {
    xcb_generic_error_t error;
    std::memcpy(&error, xcbEvent, sizeof error);
    return (error.error_code == XCB_WINDOW || error.error_code == XCB_DRAWABLE) &&
           error.resource_id == window;
  }
  return false;
}

WindowDestructionFilter::WindowDestructionFilter(std::uint32_t window,
                                                 std::function<void()> destroyed)
    : window_(window), destroyed_(std::move(destroyed)) {
  QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowDestructionFilter::~WindowDestructionFilter() {
  if (QCoreApplication* application = QCoreApplication::instance())
    application->removeNativeEventFilter(this);
}

bool WindowDestructionFilter::nativeEventFilter(const QByteArray& eventType, void* message,
                                                qintptr*) {
  if (reported_ || eventType != "xcb_generic_event_t" || !TellsOfDestruction(message, window_))
    return false;
  // Set before the call, so an event filtered while the callback runs cannot report twice.
  reported_ = true;
  destroyed_();
  return false;
}

}  // namespace krivona
