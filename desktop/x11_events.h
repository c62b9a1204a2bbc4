// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QSize>
#include <cstdint>

namespace krivona {

// What an event of the X connection (an xcb_generic_event_t, errors included) tells about one
// window, as far as the window system watches it. The top bit of the type marks events sent by
// another client (a window manager's synthetic configure events); they tell the same.
struct X11Event {
  enum Kind { kOther, kConfigure, kReparent, kMap, kProperty, kDestroyed, kClientMessage };
  Kind kind = kOther;
  // The window it is about: the one configured, reparented, mapped or destroyed, whose property
  // changed, or on which a request failed because it no longer exists.
  std::uint32_t window = 0;
  // The changed property, or the client message's type.
  std::uint32_t atom = 0;
  // The configured size.
  QSize size;
  // A client message's first word (the protocol of WM_PROTOCOLS) and the 64-bit value in its
  // third and fourth (low, high: a _NET_WM_SYNC_REQUEST's counter value).
  std::uint32_t protocol = 0;
  std::int64_t value = 0;
};
X11Event ReadX11Event(const void* xcbEvent);

// Whether the event tells that the X window `window` no longer exists: its DestroyNotify, or an
// error about a request on it.
bool TellsOfDestruction(const void* xcbEvent, std::uint32_t window);

}  // namespace krivona
