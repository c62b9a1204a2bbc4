// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

class QWidget;

namespace krivona {

// Gives the window's glyph-only buttons, the speed's arrows, the check box and the sliders a
// tooltip that says what they do, in the window's language. Captions and places stay as they
// are; a screen reader keeps the descriptions it has.
void SetToolTips(QWidget& window);

}  // namespace krivona
