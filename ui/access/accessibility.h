// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

class QWidget;

namespace krivona {

// Gives the window's controls that have no text of their own an accessible name and a
// short description; the drawing's description names the function and the abscissa of the last
// point of tangency as they are when it is read. `window` is the program's window with its
// components already created and their handlers connected.
void DescribeControls(QWidget& window);

// Gives the window and its controls the accessible faces of what they are (a frame, named
// groupings, readouts with values, push buttons, a spin button, the drawing). Before the window's
// components are created: Qt keeps the first face it makes for a widget.
void InstallAccessibleFaces();

}  // namespace krivona
