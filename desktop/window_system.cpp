// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "window_system.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include "device_pixels.h"
#include "qt_window_system.h"
#include "x11_window_system.h"

namespace krivona {

WindowSystem::WindowSystem(QWidget* window) : QObject(window) {}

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
  const bool opens = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return opens;
}

}  // namespace krivona
