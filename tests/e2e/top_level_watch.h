// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace krivona::e2e {

// Watches, through a connection of its own, for windows that one client brings up at the top
// level: mapped straight on the root window (popups, menus, windows on a bare server) or taken
// into a window manager's frame. A client's windows all carry its resource id base, so even a
// window that is gone again by the time the test looks is still told apart.
class TopLevelWatch {
 public:
  // Watches for windows of the client that owns clientWindow; nothing when the server cannot
  // be reached.
  static std::unique_ptr<TopLevelWatch> Start(int displayNumber, xcb_window_t clientWindow);
  ~TopLevelWatch();
  TopLevelWatch(const TopLevelWatch&) = delete;
  TopLevelWatch& operator=(const TopLevelWatch&) = delete;

  // Every such window brought up since the watch started, in order, each once.
  std::vector<xcb_window_t> Appeared();

 private:
  TopLevelWatch(xcb_connection_t* connection, xcb_window_t root, std::uint32_t client);
  bool OfClient(xcb_window_t window) const;

  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = 0;
  std::uint32_t client_ = 0;  // the client's resource id base
  std::uint32_t mask_ = 0;    // the bits of an id that a client picks itself
  std::vector<xcb_window_t> appeared_;
};

}  // namespace krivona::e2e
