#pragma once

class QWidget;

namespace krivona {

// Gives the window's controls that have no text of their own a Russian accessible name and a
// short description, and keeps the drawing's description, which names the function and the
// abscissa of the last point of tangency, up to date. `window` is the program's window with its
// components already created and their handlers connected.
void DescribeControls(QWidget& window);

}  // namespace krivona
