// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <xcb/xcb.h>

#include <memory>

namespace krivona::e2e {

// Counts, through a connection of its own, the windows that clients other than the window
// manager create on the root window. A Qt program makes some of its own there as soon as it has
// connected, before it shows anything, so a count of 0 means that no program connected at all.
class WindowCreationWatch {
 public:
  // Leaves out the windows of the client that owns windowManager (0 for none). Nothing when the
  // server cannot be reached.
  static std::unique_ptr<WindowCreationWatch> Start(int displayNumber, xcb_window_t windowManager);
  ~WindowCreationWatch();
  WindowCreationWatch(const WindowCreationWatch&) = delete;
  WindowCreationWatch& operator=(const WindowCreationWatch&) = delete;

  // The windows created since the watch started.
  int Created();

 private:
  WindowCreationWatch(xcb_connection_t* connection, xcb_window_t windowManager);

  xcb_connection_t* connection_ = nullptr;
  std::uint32_t idMask_ = 0;         // the bits of an id that a client picks itself
  std::uint32_t windowManager_ = 0;  // the window manager's resource id base, if any
  int created_ = 0;
};

}  // namespace krivona::e2e
