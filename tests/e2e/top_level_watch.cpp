// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "top_level_watch.h"

#include <algorithm>
#include <cstdlib>

#include "x_display.h"

namespace krivona::e2e {

std::unique_ptr<TopLevelWatch> TopLevelWatch::Start(int displayNumber, xcb_window_t clientWindow) {
  const ScreenConnection link = ConnectToScreen(displayNumber);
  if (!link.connection) return nullptr;
  xcb_connection_t* connection = link.connection;
  std::unique_ptr<TopLevelWatch> watch(
      new TopLevelWatch(connection, link.screen->root, clientWindow));
  const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection, watch->root_, XCB_CW_EVENT_MASK, &events);
  // Nothing counts until the server has taken the selection.
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
  return watch;
}

TopLevelWatch::TopLevelWatch(xcb_connection_t* connection, xcb_window_t root, std::uint32_t client)
    : connection_(connection), root_(root), mask_(xcb_get_setup(connection)->resource_id_mask) {
  client_ = client & ~mask_;
}

TopLevelWatch::~TopLevelWatch() {
  xcb_disconnect(connection_);
}

bool TopLevelWatch::OfClient(xcb_window_t window) const {
  return (window & ~mask_) == client_;
}

std::vector<xcb_window_t> TopLevelWatch::Appeared() {
  // The reply comes after every event that the server sent before it.
  std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
  while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
    xcb_window_t window = 0;
    switch (event->response_type & 0x7F) {
      case XCB_MAP_NOTIFY:
        window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
        break;
      case XCB_REPARENT_NOTIFY: {
        const auto* reparent = reinterpret_cast<xcb_reparent_notify_event_t*>(event);
        // Into a frame; a window handed back to the root at its end is not a new one.
        if (reparent->parent != root_) window = reparent->window;
        break;
      }
      default:
        break;
    }
    std::free(event);
    if (window && OfClient(window) &&
        std::find(appeared_.begin(), appeared_.end(), window) == appeared_.end())
      appeared_.push_back(window);
  }
  return appeared_;
}

}  // namespace krivona::e2e
