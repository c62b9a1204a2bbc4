// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <xcb/xcb.h>

#include <QDeadlineTimer>
#include <QList>
#include <QRect>
#include <QString>
#include <functional>

#include "desktop.h"

namespace krivona::e2e {

// Empty when, before the deadline, the client area shows the start-up picture (the parabola at
// the default scale) drawn for the window's outer size now, around the controls that `controls`
// gives for the client area's size. Only what lies within `looked` (root coordinates) is looked
// at: the screen holds the rest, or covers it with a panel. The screen is read where the root
// window shows it, else the window's own pixels. Otherwise what differs (`when` names the step),
// with the picture seen kept in a file named by `keptAs` in the working directory.
// The end of a fault where the screen shows a compositor's stale copy of the window while the
// window's own pixels are right.
inline constexpr char kOwnPixelsRight[] = "; the window's own pixels are right";

QString ShownPictureFault(Desktop& desktop, xcb_window_t window, const QRect& looked,
                          const std::function<QList<QRect>(QSize client)>& controls,
                          const QString& when, const QString& keptAs, QDeadlineTimer deadline);

QString Describe(const QRect& r);
QString Describe(QPoint p);

}  // namespace krivona::e2e
