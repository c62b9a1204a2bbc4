// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <xcb/xcb.h>

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <cstdint>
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
  // The window by which the window manager announces itself, or 0 without one.
  xcb_window_t WindowManagerWindow();

  // The mapped top-level client window of the process with this id (the one carrying its
  // _NET_WM_PID and a title), or nothing while there is none.
  std::optional<xcb_window_t> ClientWindowOf(std::int64_t pid);
  QString Title(xcb_window_t window);
  // The whole value of a window's property, by name; empty when the window has none.
  std::vector<std::uint8_t> Property(xcb_window_t window, const char* name);
  // WM_CLASS: the instance name and the class, as the bytes the window carries.
  QList<QByteArray> WindowClass(xcb_window_t window);
  // The pictures of _NET_WM_ICON in their order.
  QList<QImage> IconPictures(xcb_window_t window);
  // The client area in root coordinates.
  std::optional<QRect> ClientGeometry(xcb_window_t window);
  // The client area grown by the frame that the window manager announces (none without one).
  std::optional<QRect> OuterGeometry(xcb_window_t window);

  void MovePointer(QPoint rootPosition);
  void PressButton(int button);
  void ReleaseButton(int button);
  // Presses and releases the key that produces this keysym.
  bool TypeKey(std::uint32_t keysym);
  void FocusWindow(xcb_window_t window);
  // Asks the window manager to close the window (_NET_CLOSE_WINDOW), or, without one, sends
  // WM_DELETE_WINDOW as a window manager would.
  void CloseWindow(xcb_window_t window);
  // Asks for a new size of the client area, as any client may (a window manager, when there is
  // one, gets the request and carries it out).
  void ResizeWindow(xcb_window_t window, QSize size);
  // Destroys the window, as any client may.
  void DestroyWindow(xcb_window_t window);

  // The pixels of a rectangle of the root window, as opaque RGB.
  QImage Grab(const QRect& rootRect);

 private:
  XDisplay(xcb_connection_t* connection, xcb_screen_t* screen);
  xcb_atom_t Atom(const char* name);
  std::vector<std::uint8_t> Property(xcb_window_t window, xcb_atom_t property);
  void FakeInput(std::uint8_t type, std::uint8_t detail, QPoint position = {});
  void Sync();

  xcb_connection_t* connection_ = nullptr;
  xcb_screen_t* screen_ = nullptr;
};

}  // namespace krivona::e2e
