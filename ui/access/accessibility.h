// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

namespace krivona {

class TForm1;

// Gives the window's controls that have no text of their own an accessible name and a short
// description, and tells a screen reader what the drawing shows as it changes: the keyboard
// point's steps, the tangents, the motion and its speed, the function and the sliders. `window`
// has its components already created and their handlers connected.
void DescribeControls(TForm1& window);

// Gives the window and its controls the accessible faces of what they are (a frame, named
// groupings, readouts with values, push buttons, a spin button, the drawing). Before the window's
// components are created: Qt keeps the first face it makes for a widget.
void InstallAccessibleFaces();

}  // namespace krivona
