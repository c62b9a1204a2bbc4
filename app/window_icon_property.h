// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QImage>
#include <QList>
#include <cstdint>
#include <vector>

class QWidget;

namespace krivona {

// The value of _NET_WM_ICON: each picture as width, height and its ARGB pixels row by row.
std::vector<std::uint32_t> NetWmIconValue(const QList<QImage>& pictures);

// Gives the top-level window's X11 _NET_WM_ICON the icon's pictures (IconPictures) as they are.
// Qt's X11 platform asks the icon for device pixels, so at a scale factor other than 1 it would
// publish sizes the icon does not have, scaled from the nearest picture (44 x 44 from the 48 at
// 2), and leave out the small ones. Does nothing on other platforms.
void PublishIconPictures(QWidget& window);

}  // namespace krivona
