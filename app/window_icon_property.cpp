// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "window_icon_property.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

namespace krivona {

std::vector<std::uint32_t> NetWmIconValue(const QIcon& icon) {
  std::vector<std::uint32_t> value;
  QList<QSize> sizes = icon.availableSizes();
  std::sort(sizes.begin(), sizes.end(),
            [](QSize a, QSize b) { return a.width() * a.height() < b.width() * b.height(); });
  sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
  for (const QSize size : sizes) {
    // A ratio of 1 gives the picture of that size itself, whatever the screens' ratio.
    const QImage image = icon.pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) continue;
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
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return;
  xcb_connection_t* connection = x11->connection();
  static constexpr char kName[] = "_NET_WM_ICON";
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr);
  if (!atom) return;
  const std::vector<std::uint32_t> value = NetWmIconValue(window.windowIcon());
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                      atom->atom, XCB_ATOM_CARDINAL, 32, static_cast<std::uint32_t>(value.size()),
                      value.data());
  std::free(atom);
  xcb_flush(connection);
}

}  // namespace krivona
