// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <xcb/xcb.h>

#include <QByteArray>
#include <QDeadlineTimer>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

namespace krivona::e2e {

// A client connection to an X server, seen from outside the program under test: window
// properties and geometry, synthetic input through XTest, and the screen's pixels.
// A connection to display :displayNumber and the screen it names, or a null connection (and
// no screen) when it cannot be made. The caller owns the connection.
struct ScreenConnection {
  xcb_connection_t* connection = nullptr;
  xcb_screen_t* screen = nullptr;
};
ScreenConnection ConnectToScreen(int displayNumber);

class XDisplay {
 public:
  // Nothing when the server cannot be reached.
  static std::unique_ptr<XDisplay> Connect(int displayNumber);
  ~XDisplay();
  XDisplay(const XDisplay&) = delete;
  XDisplay& operator=(const XDisplay&) = delete;

  QSize ScreenSize() const;
  // True once a window manager has announced itself on the root window.
  bool HasWindowManager();
  // True once some client redirects the root window's children, as a window manager does.
  bool RootRedirected();
  // Replaces the X resources on the root window (RESOURCE_MANAGER), which Qt reads.
  void SetResources(const QByteArray& resources);
  // The window by which the window manager announces itself, or 0 without one.
  xcb_window_t WindowManagerWindow();

  // The mapped top-level client window of the process with this id (the one carrying its
  // _NET_WM_PID and a title, or this title), or nothing while there is none.
  std::optional<xcb_window_t> ClientWindowOf(std::int64_t pid, const QString& title = {});
  QString Title(xcb_window_t window);
  // The whole value of a window's property, by name; empty when the window has none.
  std::vector<std::uint8_t> Property(xcb_window_t window, const char* name);
  // WM_CLASS: the instance name and the class, as the bytes the window carries.
  QList<QByteArray> WindowClass(xcb_window_t window);
  // The pictures of _NET_WM_ICON in their order.
  QList<QImage> IconPictures(xcb_window_t window);
  // The client area in root coordinates.
  std::optional<QRect> ClientGeometry(xcb_window_t window);
  // The client area grown by the frame that the window manager announces; where it announces
  // none, the rectangle, border included, of the window's ancestor that is a child of the root
  // (its frame window, or the client itself on a bare server).
  std::optional<QRect> OuterGeometry(xcb_window_t window);
  // A window's rectangle with its X border, in root coordinates.
  std::optional<QRect> BorderGeometry(xcb_window_t window);
  // The window's ancestor that is a child of the root.
  xcb_window_t TopLevelAncestor(xcb_window_t window);

  void MovePointer(QPoint rootPosition);
  void PressButton(int button);
  void ReleaseButton(int button);
  // Presses and releases the key that produces this keysym.
  bool TypeKey(std::uint32_t keysym);
  // Presses the keys of these keysyms in their order and releases them in the opposite one, as
  // a chord like Ctrl+C is typed.
  bool TypeChord(std::initializer_list<std::uint32_t> keysyms);
  void FocusWindow(xcb_window_t window);
  // Asks the window manager to close the window (_NET_CLOSE_WINDOW), or, without one, sends
  // WM_DELETE_WINDOW as a window manager would.
  void CloseWindow(xcb_window_t window);
  // Asks for a new size of the client area, as any client may (a window manager, when there is
  // one, gets the request and carries it out).
  void ResizeWindow(xcb_window_t window, QSize size);
  // Asks for a new place of the client area's top-left corner in root coordinates, as any
  // client may (a window manager, when there is one, decides where the frame goes).
  void MoveWindow(xcb_window_t window, QPoint place);
  // Asks the window for a frame-synced redraw (_NET_WM_SYNC_REQUEST with this counter value), as
  // a compositing window manager does before it resizes the window; and the value of the
  // window's sync counter (_NET_WM_SYNC_REQUEST_COUNTER), which the window sets once drawn.
  void SendSyncRequest(xcb_window_t window, std::int64_t value);
  std::optional<std::int64_t> SyncCounter(xcb_window_t window);
  // Destroys the window, as any client may.
  void DestroyWindow(xcb_window_t window);

  // The pixels of a rectangle of the root window, as opaque RGB.
  QImage Grab(const QRect& rootRect);
  // The pixels of a rectangle of a window in its own coordinates, as opaque RGB.
  QImage GrabWindow(xcb_window_t window, const QRect& rect);

  // The image that the owner of the CLIPBOARD selection gives as image/png, asked for as any
  // program that pastes does; a null image, with the reason in `error`, when there is none in
  // time.
  QImage ClipboardImage(QDeadlineTimer deadline, QString& error);

 private:
  XDisplay(xcb_connection_t* connection, xcb_screen_t* screen);
  xcb_atom_t Atom(const char* name);
  std::vector<std::uint8_t> Property(xcb_window_t window, xcb_atom_t property);
  void FakeInput(std::uint8_t type, std::uint8_t detail, QPoint position = {});
  // The key that produces this keysym unshifted.
  std::optional<std::uint8_t> Keycode(std::uint32_t keysym);
  void Sync();

  xcb_connection_t* connection_ = nullptr;
  xcb_screen_t* screen_ = nullptr;
};

}  // namespace krivona::e2e
