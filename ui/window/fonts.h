// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

namespace krivona {

// Makes the families the window asks for ("Tahoma", "Comic Sans MS") resolve to the nearest
// free look-alikes installed on the machine. Call once after the application object exists.
void InstallFonts();

}  // namespace krivona
