// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <QtGlobal>

namespace krivona {

// Qt places widgets in logical pixels, a screen's device pixels being devicePixelRatio of them
// each way; the drawing, W and H count device pixels. Qt maps a window's logical size to its
// native size by rounding to the nearest device pixel, and so does everything here.

int DeviceLength(int logical, qreal dpr);
QSize DeviceSize(QSize logical, qreal dpr);

// The device pixel under a pointer position given in logical pixels: the one whose area holds
// the position. A position that the platform made from a whole device pixel p reads p/dpr, whose
// rounding error may fall just short of p after scaling back, so a tolerance far below a pixel
// is added before the floor. Left of or above the widget the columns go on into negative ones.
int DeviceColumn(qreal logicalPosition, qreal dpr);

// A frame that does not enclose the client (negative extents) is not a frame but a reading taken
// while the window manager was still building it; it counts as no frame.
QMargins KnownFrame(QMargins reported);

// The outer size in device pixels of a window whose client area and frame are given in logical
// pixels, and the client size that gives a window the wanted outer size (at least one pixel each
// way, where the frame leaves nothing).
QSize OuterDeviceSize(QSize client, QMargins frame, qreal dpr);
QSize ClientSizeFor(QSize outerDevice, QMargins frame, qreal dpr);

// The client rectangle to ask for so that a window whose frame is `frame` and whose outer
// rectangle is now `outer` gets the outer rectangle `wanted`, all in device pixels: the client
// takes what the frame leaves of the wanted size (at least one pixel each way), and the place moves
// from `from` by as much as the outer rectangle stands off the wanted one. A window manager that
// puts a requested place off by some amount (its gravity, a border it does not announce) puts the
// moved place off by the same, so a request moved from the last one lands where it is wanted.
QRect ClientRequestFor(const QRect& wanted, const QRect& from, const QRect& outer,
                       const QMargins& frame);

// The smallest rectangle of logical pixels that covers the given device pixels, and the device
// pixels that a rectangle of logical pixels touches, each rounded outward.
QRect LogicalRectCovering(QRect device, qreal dpr);
QRect DeviceRectCovering(QRect logical, qreal dpr);

}  // namespace krivona
