// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QFont>

namespace krivona {

// Makes the families the window asks for ("Tahoma", "Comic Sans MS") resolve to the nearest
// free look-alikes installed on the machine. Call once after the application object exists.
void InstallFonts();

// The credit line's informal font at this pixel height: "Comic Sans MS" (its look-alike has
// Latin letters only), its Cyrillic letters from an informal font that has them, and where
// neither is installed the default font's.
QFont CreditFont(int pixelHeight);

}  // namespace krivona
