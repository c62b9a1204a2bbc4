// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "x11_events.h"

#include <xcb/xproto.h>

#include <cstring>

namespace krivona {

namespace {

// Turns raw X events and errors into X11Event values. The response type picks the xcb structure,
// the bytes are copied into it, and the fields of interest go on; anything unhandled gives a
// default X11Event. The destruction test reads through the same path.
template <typename T>
T As(const void* xcbEvent) {
  T event;
  // Copying avoids alignment and aliasing trouble; the source must hold at least sizeof(T) bytes.
  std::memcpy(&event, xcbEvent, sizeof event);
  return event;
}

X11Event Told(X11Event::Kind kind, std::uint32_t window, std::uint32_t atom = 0, QSize size = {}) {
  return {kind, window, atom, size};
}

}  // namespace

X11Event ReadX11Event(const void* xcbEvent) {
  // The top bit marks events sent by another client through SendEvent; unmasked, these would match
  // no case.
  switch (*static_cast<const std::uint8_t*>(xcbEvent) & 0x7f) {
    case 0: {
      const auto error = As<xcb_generic_error_t>(xcbEvent);
      // The server rejected an id that no longer names a window or drawable, which counts as
      // destruction of that id.
      if (error.error_code == XCB_WINDOW || error.error_code == XCB_DRAWABLE)
        return Told(X11Event::kDestroyed, error.resource_id);
      return {};
    }
    case XCB_CONFIGURE_NOTIFY: {
      const auto configure = As<xcb_configure_notify_event_t>(xcbEvent);
      return Told(X11Event::kConfigure, configure.window, 0,
                  QSize(configure.width, configure.height));
    }
    case XCB_REPARENT_NOTIFY:
      return Told(X11Event::kReparent, As<xcb_reparent_notify_event_t>(xcbEvent).window);
    case XCB_MAP_NOTIFY:
      return Told(X11Event::kMap, As<xcb_map_notify_event_t>(xcbEvent).window);
    case XCB_PROPERTY_NOTIFY: {
      const auto property = As<xcb_property_notify_event_t>(xcbEvent);
      return Told(X11Event::kProperty, property.window, property.atom);
    }
    case XCB_CLIENT_MESSAGE: {
      const auto message = As<xcb_client_message_event_t>(xcbEvent);
      if (message.format != 32) return {};
      X11Event told = Told(X11Event::kClientMessage, message.window, message.type);
      told.protocol = message.data.data32[0];
      // Word 3 is the high half, widened before the shift: words 3 and 2 of 1 and 5 give
      // 4294967301.
      told.value = static_cast<std::int64_t>((std::uint64_t(message.data.data32[3]) << 32) |
                                             message.data.data32[2]);
      return told;
    }
    case XCB_DESTROY_NOTIFY:
      return Told(X11Event::kDestroyed, As<xcb_destroy_notify_event_t>(xcbEvent).window);
    default:
      return {};
  }
}

bool TellsOfDestruction(const void* xcbEvent, std::uint32_t window) {
  const X11Event event = ReadX11Event(xcbEvent);
  return event.kind == X11Event::kDestroyed && event.window == window;
}

}  // namespace krivona
