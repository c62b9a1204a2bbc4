// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QImage>
#include <QList>
#include <cstdint>
#include <vector>

namespace krivona {

// The value of _NET_WM_ICON: each picture as width, height and its ARGB pixels row by row.
std::vector<std::uint32_t> NetWmIconValue(const QList<QImage>& pictures);

}  // namespace krivona
