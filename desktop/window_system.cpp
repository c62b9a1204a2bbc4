// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "window_system.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "device_pixels.h"
#include "qt_window_system.h"
#include "x11_window_system.h"

namespace krivona {

// Chooses the window system for the running platform, relays changes of the primary screen, and
// holds the placement and frame helpers. The constructor watches the current primary screen and
// each later one, so both a resize and a switch end in ScreenChanged.
WindowSystem::WindowSystem(QWidget* window) : QObject(window) {
  const auto watch = [this](QScreen* screen) {
    if (screen) connect(screen, &QScreen::geometryChanged, this, &WindowSystem::ScreenChanged);
  };
  watch(QGuiApplication::primaryScreen());
  connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, [this, watch](QScreen* screen) {
    watch(screen);
    emit ScreenChanged();
  });
}

QRect KeptWithin(const QRect& outer, QSize screen) {
  // Bounding the size first keeps the upper limits below from falling under 0, which std::clamp
  // needs. A window 300 wide at left 900 on a screen 1000 wide moves to 700.
  const QSize size = outer.size().boundedTo(screen);
  const int left = std::clamp(outer.left(), 0, screen.width() - size.width());
  const int top = std::clamp(outer.top(), 0, screen.height() - size.height());
  return {QPoint(left, top), size};
}

WindowSystem* WindowSystem::Create(QWidget* window) {
  // The offscreen platform answers for X11 too, without a connection.
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (QGuiApplication::platformName() == QLatin1String("xcb") && x11 && x11->connection())
    return new X11WindowSystem(window, x11->connection());
  return new QtWindowSystem(window);
}

QMargins CurrentFrame(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  return handle ? KnownFrame(handle->frameMargins()) : QMargins();
}

bool XDisplayOpens(const QByteArray& name) {
  xcb_connection_t* connection = xcb_connect(name.constData(), nullptr);
  // xcb_connect returns a connection object even when it fails, so failure shows only here, and
  // the object is released either way.
  const bool opens = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return opens;
}

}  // namespace krivona
