// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

class QWidget;

namespace krivona {

// Keeps a top-level window's client area within the virtual screen (all screens together) until
// it has been shown, whatever size is asked for meanwhile: Qt gives the first window the size of
// -geometry as it shows it, within the window's maximum size. The drawing's surface, made at the
// window's size at start-up, is then bounded too. Once the window is up the bound is lifted: a
// window may be made larger than the screen it started on, and the surface keeps its size.
void BoundFirstShowToVirtualScreen(QWidget& window);

}  // namespace krivona
