// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>

#include "desktop.h"

namespace krivona::e2e {

// Where the window and its controls stand, as the end-to-end tests look at them from outside.

// The window's outer rectangle after the one-time sizing: the screen's width by its height
// less 30 rows, at the top-left corner, all in device pixels.
QRect SizedWindow(const DesktopSetup& setup);

// The controls' places in the window's layout, in device pixels of the client area at scale
// factor f: the two panels and the period slider (shown for sine and cosine), which hide the
// drawing, and the transparent credit label at the bottom (a generous box: it sizes itself to
// its text).
QRect Scaled(QRect r, int f);
QRect Panel1(int f);
QRect Panel2(int f);
QRect TrackBar2(int f);
QRect PauseButton(int f);
QList<QRect> OpaqueControls(int f, bool periodSlider);
QList<QRect> Controls(int f, QSize client, bool periodSlider);

// The image with the covered rectangles painted over in one colour, for comparing what shows
// around them.
QImage Masked(QImage image, const QList<QRect>& covered);

}  // namespace krivona::e2e
