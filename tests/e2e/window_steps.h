// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <xcb/xcb.h>

#include <QDeadlineTimer>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <optional>

#include "x_display.h"

namespace krivona::e2e {

// Waiting for what a window shows and driving it, all from outside its process: the steps that
// the end-to-end tests share.

// The window's outer rectangle once it has not changed for stillMs, or nothing when the
// deadline passes first.
std::optional<QRect> StillOuterGeometry(XDisplay& display, xcb_window_t window, qint64 stillMs,
                                        QDeadlineTimer deadline);

// Waits until the window's outer rectangle has been `wanted` for half a second, then gives its
// client area; an error instead when the deadline passes first.
QString SettleWindow(XDisplay& display, xcb_window_t window, const QRect& wanted,
                     QDeadlineTimer deadline, QRect& client);

// The client area once it has not changed for stillMs, or a null image when the deadline
// passes first.
QImage StillPicture(XDisplay& display, const QRect& client, qint64 stillMs,
                    QDeadlineTimer deadline);

// Waits until the client area shows `expected` outside the `covered` rectangles; otherwise the
// first difference once the deadline passes. `grabbed`, when given, gets the last picture seen.
QString WaitForPicture(XDisplay& display, const QRect& client, const QImage& expected,
                       const QList<QRect>& covered, QDeadlineTimer deadline,
                       QImage* grabbed = nullptr);

// The client window of the started process once it is mapped, or nothing when the process ends
// or the deadline passes first.
std::optional<xcb_window_t> WaitForClientWindow(XDisplay& display, QProcess& process,
                                                QDeadlineTimer deadline);

void Click(XDisplay& display, const QRect& client, QPoint at, int button);

// The value of an untranslated key of a desktop entry's main group; empty when it has none.
QString DesktopEntryValue(const QString& path, const QString& key);

// Empty when the window's WM_CLASS is this instance name and the class that the desktop entry
// names as its StartupWMClass, in ASCII as ICCCM's Latin-1 property wants it.
QString CheckWindowClass(XDisplay& display, xcb_window_t window, const QByteArray& instance,
                         const QString& desktopEntry);

// A right click in the middle of the drawing, and the picture seen changing twice after it.
QString StartMotion(XDisplay& display, const QRect& client, QDeadlineTimer deadline);

}  // namespace krivona::e2e
