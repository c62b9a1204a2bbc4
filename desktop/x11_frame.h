// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <xcb/xcb.h>

#include <QMargins>
#include <QRect>
#include <optional>
#include <vector>

namespace krivona {

// A top-level X window as the X server has it, all in device pixels: its client area in root
// coordinates and the frame that the window manager has put around it.
struct X11Placement {
  QRect client;
  QMargins frame;
  // Whether the window manager has framed the window yet: it has announced the frame's extents
  // (_NET_FRAME_EXTENTS), or put the window into a frame window of its own that encloses it.
  bool framed = false;
  bool mapped = false;
};

// The frame is the one the window manager announces, or where it announces none (weston's
// XWayland, twm) the rectangle of the frame window, its X border included, around the client.
// A window manager that announces frames (`announcesFrames`) has framed the window only once
// it has announced its frame: its frame window may be larger than the frame, with borders
// that are not drawn.
std::optional<X11Placement> ReadPlacement(xcb_connection_t* connection, xcb_window_t window,
                                          bool announcesFrames);

// Whether the window manager announces the frames it makes (_NET_FRAME_EXTENTS among the
// root window's _NET_SUPPORTED).
bool AnnouncesFrames(xcb_connection_t* connection, xcb_window_t window);

// The size of the root window that holds the window.
std::optional<QSize> RootSize(xcb_connection_t* connection, xcb_window_t window);

// Whether a window manager runs: some client redirects the root window's children.
bool WindowManagerRuns(xcb_connection_t* connection, xcb_window_t window);

// Takes the size steps out of the window's size hints (WM_NORMAL_HINTS): Qt asks for steps of
// the scale factor where it is a whole number, and the window manager would then round the
// client size to them, where the frame may need an odd one.
void AllowEverySize(xcb_connection_t* connection, xcb_window_t window);

// Asks for the client area's place and size (the window manager, if any, decides).
void ConfigureClient(xcb_connection_t* connection, xcb_window_t window, const QRect& client);

// Replaces the window's property of this name with 32-bit CARDINALs.
void PublishCardinals(xcb_connection_t* connection, xcb_window_t window, const char* name,
                      const std::vector<std::uint32_t>& value);

// The atom of this name.
xcb_atom_t AtomNamed(xcb_connection_t* connection, const char* name);

// Sets the window's frame-sync counter (_NET_WM_SYNC_REQUEST_COUNTER) to `value` where it stands
// below it: the compositing window manager then takes the window's next frame as drawn.
void AnswerSyncRequest(xcb_connection_t* connection, xcb_window_t window, std::int64_t value);

// The atom of _NET_FRAME_EXTENTS, whose changes the sizing watches.
xcb_atom_t FrameExtentsAtom(xcb_connection_t* connection);

}  // namespace krivona
