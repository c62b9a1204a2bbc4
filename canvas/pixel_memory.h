// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QImage>

namespace krivona {

// A new 32-bit image (contents undefined) as QImage(width, height, Format_RGB32) makes it, but
// one of several MiB lies in memory that the system is asked to back with 2 MiB pages: a
// tangent or a guide line touches a row of pixels in every one of a thousand 4 KiB pages, and
// each of those pages costs an address translation that large pages mostly save.
QImage NewRgb32Image(int width, int height);

}  // namespace krivona
