// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "window_icon_property.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>

#include "desktop_identity.h"

namespace krivona {

// Flattens the icon's pictures into one array of 32-bit words and stores it as a property of the
// window on the X server. The array is built only once the platform is known to be xcb and the
// property's atom has been obtained. Each picture adds two words plus one per pixel, so a 16 x 16
// one takes 258.
std::vector<std::uint32_t> NetWmIconValue(const QList<QImage>& pictures) {
  std::vector<std::uint32_t> value;
  for (const QImage& picture : pictures) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    value.push_back(static_cast<std::uint32_t>(image.width()));
    value.push_back(static_cast<std::uint32_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
      value.insert(value.end(), row, row + image.width());
    }
  }
  return value;
}

void PublishIconPictures(QWidget& window) {
  // The offscreen platform answers for X11 too, without a connection.
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (QGuiApplication::platformName() != QLatin1String("xcb") || !connection) return;
  static constexpr char kName[] = "_NET_WM_ICON";
  // The length leaves out the terminating null: 12 of the array's 13 bytes. The 0 lets the server
  // create the atom if it is new, and waiting for the reply blocks for a round trip.
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr);
  if (!atom) return;
  const std::vector<std::uint32_t> value = NetWmIconValue(IconPictures());
  // With format 32 the length counts words, not bytes.
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                      atom->atom, XCB_ATOM_CARDINAL, 32, static_cast<std::uint32_t>(value.size()),
                      value.data());
  std::free(atom);
  // Requests are buffered, so this sends the change now.
  xcb_flush(connection);
}

}  // namespace krivona
