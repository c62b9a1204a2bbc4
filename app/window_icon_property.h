// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

namespace krivona {

class TForm1;

// Gives the window the icon's pictures (IconPictures) as they are, through its window system
// (on X11 its _NET_WM_ICON; Qt publishes the icon itself elsewhere).
void PublishIconPictures(TForm1& window);

}  // namespace krivona
