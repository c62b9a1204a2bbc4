// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "x_display.h"

#include <xcb/sync.h>
#include <xcb/xtest.h>

#include <QTest>
#include <cstdlib>
#include <cstring>

namespace krivona::e2e {

namespace {

// Talks to an X server over one xcb connection to look at other programs' windows and to act on
// them as a user or a window manager would. Queries wait for their reply, and a failed one gives a
// null reply that the methods turn into an empty result or a fallback. Requests without a reply
// are followed by Sync(), so the server has processed them when the method returns, though other
// clients may not have reacted yet. Window lookups build on Property() and Atom(), and pointer and
// key input goes through FakeInput().
struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
// xcb hands out replies allocated with malloc that the caller has to free; this frees them on
// every return path. Pointers into a reply, such as its property data, die with it.
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

// The index counts 32-bit values, not bytes: index 2 reads bytes 8 to 11. Nothing is checked here,
// so callers test the size first. The memcpy avoids reading a misaligned integer.
std::uint32_t Cardinal(const std::vector<std::uint8_t>& bytes, std::size_t index) {
  std::uint32_t value = 0;
  std::memcpy(&value, bytes.data() + index * sizeof value, sizeof value);
  return value;
}

}  // namespace

// On success the caller owns the connection and must disconnect it. The screen points into the
// connection's setup data, so it is valid only as long as the connection.
ScreenConnection ConnectToScreen(int displayNumber) {
  const QByteArray name = ':' + QByteArray::number(displayNumber);
  int screenNumber = 0;
  xcb_connection_t* connection = xcb_connect(name.constData(), &screenNumber);
  if (xcb_connection_has_error(connection)) {
    // xcb_connect returns an object even when it fails, and that object has to be released too.
    xcb_disconnect(connection);
    return {};
  }
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
  // Steps to the screen that the display name selects; rem reaches 0 if the server has fewer
  // screens.
  for (int i = 0; i < screenNumber && it.rem > 0; ++i) xcb_screen_next(&it);
  if (it.rem == 0) {
    xcb_disconnect(connection);
    return {};
  }
  return {connection, it.data};
}

std::unique_ptr<XDisplay> XDisplay::Connect(int displayNumber) {
  const ScreenConnection link = ConnectToScreen(displayNumber);
  if (!link.connection) return nullptr;
  return std::unique_ptr<XDisplay>(new XDisplay(link.connection, link.screen));
}

XDisplay::XDisplay(xcb_connection_t* connection, xcb_screen_t* screen)
    : connection_(connection), screen_(screen) {}

XDisplay::~XDisplay() {
  xcb_disconnect(connection_);
}

QSize XDisplay::ScreenSize() const {
  // The root window's size now: the connection's setup keeps the size at connection time.
  Reply<xcb_get_geometry_reply_t> root(
      xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, screen_->root), nullptr));
  // Without a reply, the size from connection time is the best one left.
  if (!root) return {screen_->width_in_pixels, screen_->height_in_pixels};
  return {root->width, root->height};
}

// The 0 for only_if_exists makes the server create an unknown name, so XCB_ATOM_NONE comes back
// only when the request itself fails.
xcb_atom_t XDisplay::Atom(const char* name) {
  const auto length = static_cast<std::uint16_t>(std::strlen(name));
  Reply<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, length, name), nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::vector<std::uint8_t> XDisplay::Property(xcb_window_t window, const char* name) {
  return Property(window, Atom(name));
}

// A property that is missing, one that is empty and a failed request all give an empty vector, so
// callers check the size before they read. The size is in bytes whatever the property's format:
// two 32-bit values make 8.
std::vector<std::uint8_t> XDisplay::Property(xcb_window_t window, xcb_atom_t property) {
  // Up to 16 MiB, enough for an icon's every picture.
  constexpr std::uint32_t kLongs = 1u << 22;
  Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      connection_,
      xcb_get_property(connection_, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, kLongs),
      nullptr));
  if (!reply) return {};
  const auto* data = static_cast<const std::uint8_t*>(xcb_get_property_value(reply.get()));
  const int length = xcb_get_property_value_length(reply.get());
  return {data, data + length};
}

bool XDisplay::HasWindowManager() {
  return WindowManagerWindow() != 0;
}

// A window manager that follows EWMH puts the id of a window of its own in this root property.
// Fewer than 4 bytes hold no id, and the 0 returned then is what HasWindowManager() takes for
// none.
xcb_window_t XDisplay::WindowManagerWindow() {
  const std::vector<std::uint8_t> check = Property(screen_->root, "_NET_SUPPORTING_WM_CHECK");
  return check.size() >= 4 ? Cardinal(check, 0) : 0;
}

// all_event_masks joins the selections of all clients, so another client's redirect shows here.
// The server grants this redirect to one client at a time, and a window manager needs it to manage
// windows, whether or not it has set its EWMH properties.
bool XDisplay::RootRedirected() {
  Reply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
      connection_, xcb_get_window_attributes(connection_, screen_->root), nullptr));
  return attributes && (attributes->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT);
}

void XDisplay::SetResources(const QByteArray& resources) {
  xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, screen_->root, XCB_ATOM_RESOURCE_MANAGER,
                      XCB_ATOM_STRING, 8, static_cast<std::uint32_t>(resources.size()),
                      resources.constData());
  Sync();
}

// Walks the whole tree, as a window manager may have put the client window inside a frame of its
// own. Children are listed from bottom to top and taken from the back, so upper windows and their
// descendants come first. An empty title accepts any window that has one.
std::optional<xcb_window_t> XDisplay::ClientWindowOf(std::int64_t pid, const QString& title) {
  const xcb_atom_t pidAtom = Atom("_NET_WM_PID");
  std::vector<xcb_window_t> pending{screen_->root};
  while (!pending.empty()) {
    const xcb_window_t window = pending.back();
    pending.pop_back();
    const std::vector<std::uint8_t> owner = Property(window, pidAtom);
    const QString shown = Title(window);
    if (owner.size() >= 4 && Cardinal(owner, 0) == pid && !shown.isEmpty() &&
        (title.isEmpty() || shown == title)) {
      Reply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
          connection_, xcb_get_window_attributes(connection_, window), nullptr));
      // Viewable means that the window and all its ancestors are mapped. Override-redirect
      // windows, such as menus and tooltips, are not the program's main window even if they carry
      // its pid.
      if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
          !attributes->override_redirect)
        return window;
    }
    Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr));
    // The window may have gone since its parent was listed; the search goes on with the others.
    if (!tree) continue;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    pending.insert(pending.end(), children, children + xcb_query_tree_children_length(tree.get()));
  }
  return std::nullopt;
}

QString XDisplay::Title(xcb_window_t window) {
  const std::vector<std::uint8_t> name = Property(window, Atom("_NET_WM_NAME"));
  return QString::fromUtf8(reinterpret_cast<const char*>(name.data()),
                           static_cast<qsizetype>(name.size()));
}

QList<QByteArray> XDisplay::WindowClass(xcb_window_t window) {
  const std::vector<std::uint8_t> value = Property(window, XCB_ATOM_WM_CLASS);
  QByteArray bytes(reinterpret_cast<const char*>(value.data()), qsizetype(value.size()));
  // The property ends each name with a zero byte, so "app\0App\0" would split into three parts,
  // the last one empty. Without the last zero it gives "app" and "App". An unset property gives
  // one empty name, not an empty list.
  if (bytes.endsWith('\0')) bytes.chop(1);
  return bytes.split('\0');
}

// The property is a run of pictures, each a width, a height and then width times height ARGB
// values, all 32 bits wide. With pictures of 16 x 16 and 32 x 32, the second starts at index 2 +
// 256 = 258 and ends before 258 + 2 + 1024 = 1284.
QList<QImage> XDisplay::IconPictures(xcb_window_t window) {
  const std::vector<std::uint8_t> value = Property(window, "_NET_WM_ICON");
  const std::size_t count = value.size() / 4;
  QList<QImage> pictures;
  for (std::size_t at = 0; at + 2 <= count;) {
    const std::uint32_t width = Cardinal(value, at);
    const std::uint32_t height = Cardinal(value, at + 1);
    at += 2;
    // Keeps the copy below inside the property and the images at a bounded size. After a bad
    // header the next picture's start is unknown, so reading stops and the pictures found so far
    // are kept.
    if (width == 0 || height == 0 || width > 4096 || height > 4096 ||
        at + std::size_t{width} * height > count)
      break;
    QImage picture(int(width), int(height), QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
      std::memcpy(picture.scanLine(y), value.data() + (at + std::size_t(y) * width) * 4, width * 4);
    at += std::size_t{width} * height;
    pictures.append(picture);
  }
  return pictures;
}

std::optional<QRect> XDisplay::ClientGeometry(xcb_window_t window) {
  Reply<xcb_get_geometry_reply_t> geometry(
      xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
  // The geometry's own x and y are relative to the parent, which may be a frame, so the window's
  // corner is translated to the root. That corner lies inside the border.
  Reply<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(
      connection_, xcb_translate_coordinates(connection_, window, screen_->root, 0, 0), nullptr));
  if (!geometry || !origin) return std::nullopt;
  return QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
}

std::optional<QRect> XDisplay::BorderGeometry(xcb_window_t window) {
  Reply<xcb_get_geometry_reply_t> geometry(
      xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
  const std::optional<QRect> inside = ClientGeometry(window);
  if (!geometry || !inside) return std::nullopt;
  const int border = geometry->border_width;
  // A window of 100 x 50 at (10, 20) with a border of 2 becomes 104 x 54 at (8, 18).
  return inside->adjusted(-border, -border, border, border);
}

std::optional<QRect> XDisplay::OuterGeometry(xcb_window_t window) {
  const std::optional<QRect> client = ClientGeometry(window);
  if (!client) return std::nullopt;
  const std::vector<std::uint8_t> extents = Property(window, Atom("_NET_FRAME_EXTENTS"));
  // Without four values from a window manager, the window's outermost ancestor below the root
  // stands for the frame, its border included.
  if (extents.size() < 16) return BorderGeometry(TopLevelAncestor(window));
  const auto left = static_cast<int>(Cardinal(extents, 0));
  const auto right = static_cast<int>(Cardinal(extents, 1));
  const auto top = static_cast<int>(Cardinal(extents, 2));
  const auto bottom = static_cast<int>(Cardinal(extents, 3));
  // The property's order is left, right, top, bottom, unlike that of adjusted(). Extents of 5, 5,
  // 24, 5 around a client of 400 x 300 at (105, 124) give 410 x 329 at (100, 100).
  return client->adjusted(-left, -top, right, bottom);
}

// Climbs until the parent is the root. If a query fails on the way, the window reached so far is
// the answer; the root itself has no parent and is returned as it is.
xcb_window_t XDisplay::TopLevelAncestor(xcb_window_t window) {
  for (;;) {
    Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr));
    if (!tree || tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE) return window;
    window = tree->parent;
  }
}

// The position counts for motion only; the server presses buttons and keys wherever the pointer
// and the focus are. That is why the pointer is moved before a click.
void XDisplay::FakeInput(std::uint8_t type, std::uint8_t detail, QPoint position) {
  xcb_test_fake_input(connection_, type, detail, XCB_CURRENT_TIME, screen_->root,
                      static_cast<std::int16_t>(position.x()),
                      static_cast<std::int16_t>(position.y()), 0);
  Sync();
}

// The server handles one connection's requests in order, so the reply to this cheap query shows
// that all earlier ones have been processed. The reply itself is not used.
void XDisplay::Sync() {
  Reply<xcb_get_input_focus_reply_t> reply(
      xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

void XDisplay::MovePointer(QPoint rootPosition) {
  // Detail 0 makes the position absolute rather than a step from the present one.
  FakeInput(XCB_MOTION_NOTIFY, 0, rootPosition);
}
void XDisplay::PressButton(int button) {
  FakeInput(XCB_BUTTON_PRESS, static_cast<std::uint8_t>(button));
}
void XDisplay::ReleaseButton(int button) {
  FakeInput(XCB_BUTTON_RELEASE, static_cast<std::uint8_t>(button));
}

// The table has one row of perKeycode keysyms for each keycode from min_keycode on: with a minimum
// of 8, row 30 is keycode 38. Only a row's first entry, the one without modifiers, is compared, so
// a capital letter usually has to be typed as a chord of Shift and the small letter.
std::optional<std::uint8_t> XDisplay::Keycode(std::uint32_t keysym) {
  const xcb_setup_t* setup = xcb_get_setup(connection_);
  const int count = setup->max_keycode - setup->min_keycode + 1;
  Reply<xcb_get_keyboard_mapping_reply_t> mapping(xcb_get_keyboard_mapping_reply(
      connection_,
      xcb_get_keyboard_mapping(connection_, setup->min_keycode, static_cast<std::uint8_t>(count)),
      nullptr));
  if (!mapping) return std::nullopt;
  const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
  const int perKeycode = mapping->keysyms_per_keycode;
  for (int code = 0; code < count; ++code)
    if (keysyms[code * perKeycode] == keysym)
      return static_cast<std::uint8_t>(setup->min_keycode + code);
  return std::nullopt;
}

bool XDisplay::TypeKey(std::uint32_t keysym) {
  return TypeChord({keysym});
}

bool XDisplay::TypeChord(std::initializer_list<std::uint32_t> keysyms) {
  std::vector<std::uint8_t> keycodes;
  // All keycodes are looked up before any key goes down, so a keysym that the layout lacks leaves
  // no key pressed.
  for (const std::uint32_t keysym : keysyms) {
    const std::optional<std::uint8_t> keycode = Keycode(keysym);
    if (!keycode) return false;
    keycodes.push_back(*keycode);
  }
  for (const std::uint8_t keycode : keycodes) FakeInput(XCB_KEY_PRESS, keycode);
  // Released in reverse, as a hand does it: Control, then C goes down, C comes up, then Control,
  // so the modifier is held throughout.
  for (auto keycode = keycodes.rbegin(); keycode != keycodes.rend(); ++keycode)
    FakeInput(XCB_KEY_RELEASE, *keycode);
  return true;
}

// Sets the focus directly at the server, without asking the window manager. The server refuses a
// window that is not viewable, and that refusal is not reported here.
void XDisplay::FocusWindow(xcb_window_t window) {
  xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
  Sync();
}

void XDisplay::CloseWindow(xcb_window_t window) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  // With a window manager the request goes to the root, where the manager's event selection picks
  // it up. Without one, the message that the manager would have sent goes straight to the client,
  // which the empty event mask selects as the window's creator.
  if (HasWindowManager()) {
    message.type = Atom("_NET_CLOSE_WINDOW");
    message.data.data32[0] = XCB_CURRENT_TIME;
    message.data.data32[1] = 2;  // the request comes from a pager or a task bar
    xcb_send_event(connection_, 0, screen_->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
  } else {
    message.type = Atom("WM_PROTOCOLS");
    message.data.data32[0] = Atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
  }
  Sync();
}

// The values must stand in the order of the mask's bits, width before height. A window manager
// that redirects the window gets this as a request it may change, so read the geometry afterwards
// instead of assuming the size.
void XDisplay::ResizeWindow(xcb_window_t window, QSize size) {
  const std::uint32_t values[] = {static_cast<std::uint32_t>(size.width()),
                                  static_cast<std::uint32_t>(size.height())};
  xcb_configure_window(connection_, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                       values);
  Sync();
}

void XDisplay::MoveWindow(xcb_window_t window, QPoint place) {
  // A negative coordinate keeps its bit pattern, -10 as 0xFFFFFFF6, and the server reads it as
  // signed again.
  const std::uint32_t values[] = {static_cast<std::uint32_t>(place.x()),
                                  static_cast<std::uint32_t>(place.y())};
  xcb_configure_window(connection_, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
  Sync();
}

void XDisplay::SendSyncRequest(xcb_window_t window, std::int64_t value) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = Atom("WM_PROTOCOLS");
  message.data.data32[0] = Atom("_NET_WM_SYNC_REQUEST");
  message.data.data32[1] = XCB_CURRENT_TIME;
  // Low half first: 0x100000002 goes out as 2, then 1. The client's answer is to set its counter
  // to this value, which SyncCounter() can read later.
  message.data.data32[2] = static_cast<std::uint32_t>(value & 0xffffffff);
  message.data.data32[3] = static_cast<std::uint32_t>(std::uint64_t(value) >> 32);
  xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                 reinterpret_cast<const char*>(&message));
  Sync();
}

std::optional<std::int64_t> XDisplay::SyncCounter(xcb_window_t window) {
  const std::vector<std::uint8_t> counter = Property(window, "_NET_WM_SYNC_REQUEST_COUNTER");
  // The property may list a second counter; only the first id is read.
  if (counter.size() < 4) return std::nullopt;
  xcb_sync_counter_t id;
  std::memcpy(&id, counter.data(), sizeof id);
  Reply<xcb_sync_query_counter_reply_t> reply(
      xcb_sync_query_counter_reply(connection_, xcb_sync_query_counter(connection_, id), nullptr));
  if (!reply) return std::nullopt;
  // The high half is signed, so it is made unsigned before the shift: -1 and 0xFFFFFFFF join to
  // -1.
  return static_cast<std::int64_t>((std::uint64_t(std::uint32_t(reply->counter_value.hi)) << 32) |
                                   reply->counter_value.lo);
}

// Removes the window at the server without asking its program, unlike CloseWindow().
void XDisplay::DestroyWindow(xcb_window_t window) {
  xcb_destroy_window(connection_, window);
  Sync();
}

// A grab of the root holds what the screen shows, including other windows that overlap the
// rectangle.
QImage XDisplay::Grab(const QRect& rootRect) {
  return GrabWindow(screen_->root, rootRect);
}

QImage XDisplay::GrabWindow(xcb_window_t window, const QRect& rect) {
  Reply<xcb_get_image_reply_t> reply(xcb_get_image_reply(
      connection_,
      xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window,
                    static_cast<std::int16_t>(rect.x()), static_cast<std::int16_t>(rect.y()),
                    static_cast<std::uint16_t>(rect.width()),
                    static_cast<std::uint16_t>(rect.height()), ~0u),
      nullptr));
  // The servers started here have depth 24, stored as 32 bits per pixel.
  const qsizetype rowBytes = qsizetype{rect.width()} * 4;
  // The copy below reads height rows of rowBytes, so a shorter reply gives a null image, as does a
  // failed request.
  if (!reply || xcb_get_image_data_length(reply.get()) < rowBytes * rect.height()) return {};
  QImage image(rect.size(), QImage::Format_RGB32);
  const std::uint8_t* data = xcb_get_image_data(reply.get());
  for (int y = 0; y < rect.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    std::memcpy(line, data + y * rowBytes, static_cast<std::size_t>(rowBytes));
    // The fourth byte carries no colour at this depth, while Format_RGB32 expects it to be 0xFF.
    for (int x = 0; x < rect.width(); ++x) line[x] |= 0xFF000000u;
  }
  return image;
}

// The error is empty exactly when an image is returned.
QImage XDisplay::ClipboardImage(QDeadlineTimer deadline, QString& error) {
  // A window of our own receives the selection's data in one of its properties.
  const xcb_window_t requestor = xcb_generate_id(connection_);
  xcb_create_window(connection_, XCB_COPY_FROM_PARENT, requestor, screen_->root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, screen_->root_visual, 0, nullptr);
  const xcb_atom_t property = Atom("KRIVONA_PASTED");
  const xcb_atom_t png = Atom("image/png");
  xcb_convert_selection(connection_, requestor, Atom("CLIPBOARD"), png, property, XCB_CURRENT_TIME);
  // xcb_poll_for_event does not send buffered requests, so the conversion has to be flushed or the
  // owner would never hear of it.
  xcb_flush(connection_);
  QImage image;
  error = QStringLiteral("no answer from the clipboard's owner");
  while (!deadline.hasExpired()) {
    std::unique_ptr<xcb_generic_event_t, FreeReply> event(xcb_poll_for_event(connection_));
    if (!event) {
      QTest::qWait(10);
      continue;
    }
    // The answer comes through SendEvent, which sets the top bit: 31 arrives as 159, and the mask
    // restores 31.
    if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY) continue;
    const auto* notify = reinterpret_cast<xcb_selection_notify_event_t*>(event.get());
    if (notify->requestor != requestor) continue;
    if (notify->property == XCB_ATOM_NONE) {
      error = QStringLiteral("the clipboard holds no image/png");
      break;
    }
    // All of the property in one reply: the servers here take big requests.
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 1, requestor, property, XCB_GET_PROPERTY_TYPE_ANY, 0,
                         xcb_get_maximum_request_length(connection_)),
        nullptr));
    // An owner that sends the data in pieces sets the type INCR first, which fails the comparison
    // with png.
    if (!reply || reply->type != png || reply->bytes_after != 0) {
      error = QStringLiteral("the clipboard's image came in pieces or as another type");
      break;
    }
    const auto* data = static_cast<const uchar*>(xcb_get_property_value(reply.get()));
    image.loadFromData(data, xcb_get_property_value_length(reply.get()), "PNG");
    error =
        image.isNull() ? QStringLiteral("the clipboard's image/png does not decode") : QString();
    break;
  }
  // Every way out of the loop passes here, so the helper window does not outlive the call.
  xcb_destroy_window(connection_, requestor);
  Sync();
  return image;
}

}  // namespace krivona::e2e
