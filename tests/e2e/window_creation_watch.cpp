// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "window_creation_watch.h"

#include <cstdlib>

#include "x_display.h"

namespace krivona::e2e {

namespace {

// The reply comes after every event that the server sent before it.
void Sync(xcb_connection_t* connection) {
  // Asking for the input focus changes nothing and always brings a reply, so it serves as a cheap
  // round trip.
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

}  // namespace

std::unique_ptr<WindowCreationWatch> WindowCreationWatch::Start(int displayNumber,
                                                                xcb_window_t windowManager) {
  const ScreenConnection link = ConnectToScreen(displayNumber);
  if (!link.connection) return nullptr;
  std::unique_ptr<WindowCreationWatch> watch(
      new WindowCreationWatch(link.connection, windowManager));
  const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(link.connection, link.screen->root, XCB_CW_EVENT_MASK, &events);
  // Once this returns, the server has the event mask, so a program started after Start() cannot
  // create a window unnoticed.
  Sync(link.connection);
  return watch;
}

WindowCreationWatch::WindowCreationWatch(xcb_connection_t* connection, xcb_window_t windowManager)
    : connection_(connection), idMask_(xcb_get_setup(connection)->resource_id_mask) {
  // All ids of one client share the bits outside the mask, so this base recognises each of its
  // windows. With a mask of 0x1FFFFF, window 0xA00007 gives the base 0xA00000.
  if (windowManager) windowManager_ = windowManager & ~idMask_;
}

WindowCreationWatch::~WindowCreationWatch() {
  xcb_disconnect(connection_);
}

int WindowCreationWatch::Created() {
  Sync(connection_);
  // The round trip above has brought the earlier events into xcb's queue, so an empty queue means
  // that all are counted. The total carries over from call to call.
  while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
    if ((event->response_type & 0x7F) == XCB_CREATE_NOTIFY) {
      const xcb_window_t window = reinterpret_cast<xcb_create_notify_event_t*>(event)->window;
      created_ += !windowManager_ || (window & ~idMask_) != windowManager_;
    }
    std::free(event);
  }
  return created_;
}

}  // namespace krivona::e2e
