// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "x11_frame.h"

#include <xcb/sync.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace krivona {

namespace {

// Each read here is a blocking round trip to the X server, and a reply that fails to arrive ends
// as an empty optional, false, no atom or an early return. ReadPlacement prefers the extents that
// AnnouncedFrame finds and otherwise measures the frame window with RootRect. The functions that
// change something on the server flush the connection themselves, except AllowEverySize, whose
// request may wait in xcb's buffer until a later flush such as ConfigureClient's. xcb allocates
// replies with malloc, so Reply releases them with free on every return path.
struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

std::optional<QMargins> AnnouncedFrame(xcb_connection_t* connection, xcb_window_t window) {
  Reply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(connection,
                             xcb_get_property(connection, 0, window, FrameExtentsAtom(connection),
                                              XCB_ATOM_CARDINAL, 0, 4),
                             nullptr));
  // The length counts bytes, so four 32-bit extents need 16. A window without the property gives a
  // reply of format 0, which ends here too.
  if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 16)
    return std::nullopt;
  std::uint32_t extents[4];
  std::memcpy(extents, xcb_get_property_value(reply.get()), sizeof extents);
  // Left, right, top, bottom; a window manager never announces more than a screen's worth.
  for (const std::uint32_t extent : extents)
    if (extent > 0xffff) return std::nullopt;
  // QMargins takes left, top, right, bottom, so the middle two trade places: extents of 1, 2, 30,
  // 4 become QMargins(1, 30, 2, 4). The limit checked above keeps the casts from overflowing.
  return QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]),
                  static_cast<int>(extents[1]), static_cast<int>(extents[3]));
}

// The window's rectangle in root coordinates, grown by its X border when asked.
std::optional<QRect> RootRect(xcb_connection_t* connection, xcb_window_t window, xcb_window_t root,
                              bool withBorder) {
  Reply<xcb_get_geometry_reply_t> geometry(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
  // The geometry's own position is relative to the parent, which may be a frame window, so the
  // origin is translated to the root instead.
  Reply<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(
      connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr));
  if (!geometry || !origin) return std::nullopt;
  const QRect inside(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
  const int border = withBorder ? geometry->border_width : 0;
  // Width and height leave the X border out, and the translated origin lies inside it. With a
  // border of 2, a 100 x 50 window at (10, 10) becomes 104 x 54 at (8, 8).
  return inside.adjusted(-border, -border, border, border);
}

}  // namespace

xcb_atom_t FrameExtentsAtom(xcb_connection_t* connection) {
  static const char kName[] = "_NET_FRAME_EXTENTS";
  static xcb_atom_t atom = XCB_ATOM_NONE;
  // The atom is asked for once and then kept for all callers, which holds while they talk to the
  // same X server. A failed request leaves XCB_ATOM_NONE, so the next call tries again.
  if (atom == XCB_ATOM_NONE) {
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr));
    if (reply) atom = reply->atom;
  }
  return atom;
}

std::optional<X11Placement> ReadPlacement(xcb_connection_t* connection, xcb_window_t window,
                                          bool announcesFrames) {
  Reply<xcb_query_tree_reply_t> tree(
      xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
  Reply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
      connection, xcb_get_window_attributes(connection, window), nullptr));
  // Either reply is missing when the window is already gone, so the caller gets no placement
  // rather than a half-filled one.
  if (!tree || !attributes) return std::nullopt;
  const xcb_window_t root = tree->root;
  const std::optional<QRect> client = RootRect(connection, window, root, false);
  if (!client) return std::nullopt;
  X11Placement placement;
  placement.client = *client;
  // A window that is mapped inside an unmapped ancestor is "unviewable" to X and counts as mapped
  // here.
  placement.mapped = attributes->map_state != XCB_MAP_STATE_UNMAPPED;
  if (const std::optional<QMargins> announced = AnnouncedFrame(connection, window)) {
    placement.frame = *announced;
    placement.framed = true;
    return placement;
  }
  // Returned with framed still false and no margins, so that a caller can tell that the
  // announcement is yet to come.
  if (announcesFrames) return placement;
  // The frame window: the ancestor that is a child of the root.
  xcb_window_t top = window;
  // Climbs one parent per round trip. For a window inside 5, inside 3, inside the root, top ends
  // as 3. A window directly under the root never enters the loop, keeps top as itself and is
  // returned unframed below.
  for (xcb_window_t parent = tree->parent; parent != root && parent != XCB_WINDOW_NONE;) {
    top = parent;
    Reply<xcb_query_tree_reply_t> up(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, parent), nullptr));
    if (!up) return std::nullopt;
    parent = up->parent;
  }
  if (top == window) return placement;
  const std::optional<QRect> frame = RootRect(connection, top, root, true);
  if (!frame) return std::nullopt;
  // QRect's right() and bottom() name the last pixel inside, for both rectangles alike, so the
  // differences need no correction. A client 200 wide at x 104 ends at 303, a frame 208 wide at x
  // 100 ends at 307: 4 on each side.
  const QMargins margins(client->left() - frame->left(), client->top() - frame->top(),
                         frame->right() - client->right(), frame->bottom() - client->bottom());
  // A frame window that does not enclose the client yet is still being built.
  placement.framed =
      margins.left() >= 0 && margins.top() >= 0 && margins.right() >= 0 && margins.bottom() >= 0;
  if (placement.framed) placement.frame = margins;
  return placement;
}

std::optional<QSize> RootSize(xcb_connection_t* connection, xcb_window_t window) {
  Reply<xcb_query_tree_reply_t> tree(
      xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
  if (!tree) return std::nullopt;
  Reply<xcb_get_geometry_reply_t> geometry(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, tree->root), nullptr));
  if (!geometry) return std::nullopt;
  return QSize(geometry->width, geometry->height);
}

bool AnnouncesFrames(xcb_connection_t* connection, xcb_window_t window) {
  static const char kSupported[] = "_NET_SUPPORTED";
  Reply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, sizeof kSupported - 1, kSupported), nullptr));
  Reply<xcb_query_tree_reply_t> tree(
      xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
  if (!atom || !tree) return false;
  Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, tree->root, atom->atom, XCB_ATOM_ATOM, 0, 4096),
      nullptr));
  if (!reply || reply->format != 32) return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  // The value's length is in bytes, and each atom takes four.
  const int count = xcb_get_property_value_length(reply.get()) / 4;
  const xcb_atom_t extents = FrameExtentsAtom(connection);
  return std::find(atoms, atoms + count, extents) != atoms + count;
}

bool WindowManagerRuns(xcb_connection_t* connection, xcb_window_t window) {
  Reply<xcb_query_tree_reply_t> tree(
      xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
  if (!tree) return false;
  Reply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
      connection, xcb_get_window_attributes(connection, tree->root), nullptr));
  // all_event_masks joins the selections of all clients, so another client's redirect shows up in
  // it. X lets only one client at a time hold that redirect on a window.
  return attributes && (attributes->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT);
}

void AllowEverySize(xcb_connection_t* connection, xcb_window_t window) {
  Reply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(connection,
                             xcb_get_property(connection, 0, window, XCB_ATOM_WM_NORMAL_HINTS,
                                              XCB_ATOM_WM_SIZE_HINTS, 0, 18),
                             nullptr));
  if (!reply || reply->format != 32) return;
  const int length = xcb_get_property_value_length(reply.get());
  std::uint32_t hints[18] = {};
  // The property may be shorter than 18 words; its length is kept, so the write below puts back as
  // many words as were read. At least the flags word must be there.
  if (length < 4 || length > int(sizeof hints)) return;
  std::memcpy(hints, xcb_get_property_value(reply.get()), static_cast<std::size_t>(length));
  // The flags: PResizeInc and PBaseSize.
  constexpr std::uint32_t kSteps = (1u << 6) | (1u << 8);
  if ((hints[0] & kSteps) == 0) return;
  // Only the flags go; the step and base sizes stay in their words, where they no longer count.
  // Flags of 0x150 become 0x10.
  hints[0] &= ~kSteps;
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS,
                      XCB_ATOM_WM_SIZE_HINTS, 32, static_cast<std::uint32_t>(length / 4), hints);
}

void ConfigureClient(xcb_connection_t* connection, xcb_window_t window, const QRect& client) {
  // The values must stand in the order of the mask's bits, lowest first. A negative position keeps
  // its two's complement bits through the cast, so -5 arrives as -5.
  const std::uint32_t values[] = {
      static_cast<std::uint32_t>(client.x()), static_cast<std::uint32_t>(client.y()),
      static_cast<std::uint32_t>(client.width()), static_cast<std::uint32_t>(client.height())};
  xcb_configure_window(connection, window,
                       XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                           XCB_CONFIG_WINDOW_HEIGHT,
                       values);
  xcb_flush(connection);
}

xcb_atom_t AtomNamed(xcb_connection_t* connection, const char* name) {
  Reply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
      nullptr));
  return atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
}

void AnswerSyncRequest(xcb_connection_t* connection, xcb_window_t window, std::int64_t value) {
  Reply<xcb_get_property_reply_t> property(xcb_get_property_reply(
      connection,
      xcb_get_property(connection, 0, window, AtomNamed(connection, "_NET_WM_SYNC_REQUEST_COUNTER"),
                       XCB_ATOM_CARDINAL, 0, 1),
      nullptr));
  if (!property || property->format != 32 || xcb_get_property_value_length(property.get()) < 4)
    return;
  xcb_sync_counter_t counter;
  std::memcpy(&counter, xcb_get_property_value(property.get()), sizeof counter);
  Reply<xcb_sync_query_counter_reply_t> now(xcb_sync_query_counter_reply(
      connection, xcb_sync_query_counter(connection, counter), nullptr));
  if (!now) return;
  // The high half goes through an unsigned type, so that a negative one is not sign-extended
  // before the shift. High 1 and low 5 give 4294967301.
  const auto current = static_cast<std::int64_t>(
      (std::uint64_t(std::uint32_t(now->counter_value.hi)) << 32) | now->counter_value.lo);
  // A counter that already stands at the value or past it is left alone, since setting it would
  // turn it back.
  if (current >= value) return;
  const xcb_sync_int64_t wanted{static_cast<std::int32_t>(value >> 32),
                                static_cast<std::uint32_t>(value & 0xffffffff)};
  xcb_sync_set_counter(connection, counter, wanted);
  xcb_flush(connection);
}

void PublishCardinals(xcb_connection_t* connection, xcb_window_t window, const char* name,
                      const std::vector<std::uint32_t>& value) {
  Reply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
      nullptr));
  if (!atom) return;
  // With format 32 the length counts elements, not bytes. An empty vector leaves the property in
  // place with no values.
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atom->atom, XCB_ATOM_CARDINAL, 32,
                      static_cast<std::uint32_t>(value.size()), value.data());
  xcb_flush(connection);
}

}  // namespace krivona
