// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "x11_visuals.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>

namespace krivona {

// Takes the screen number from the display name, then walks that screen's depths and gathers the
// visuals of each into one list. A number beyond the server's last screen matches nothing and
// gives an empty list.
QList<quint32> ScreenVisualIds(const QByteArray& displayName) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return {};
  int screenNumber = 0;
  char* host = nullptr;
  int display = 0;
  // A name that does not parse falls back to the first screen.
  if (xcb_parse_display(displayName.constData(), &host, &display, &screenNumber) == 0)
    screenNumber = 0;
  // xcb_parse_display allocates the host name for its caller to free.
  std::free(host);
  QList<quint32> ids;
  xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(x11->connection()));
  for (int index = 0; screen.rem > 0; ++index, xcb_screen_next(&screen)) {
    if (index != screenNumber) continue;
    for (xcb_depth_iterator_t depth = xcb_screen_allowed_depths_iterator(screen.data);
         depth.rem > 0; xcb_depth_next(&depth))
      for (xcb_visualtype_iterator_t visual = xcb_depth_visuals_iterator(depth.data);
           visual.rem > 0; xcb_visualtype_next(&visual))
        ids << visual.data->visual_id;
  }
  return ids;
}

}  // namespace krivona
