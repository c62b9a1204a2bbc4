// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// The floor of Qt's own paint path (PaintFloorWindow), measured from outside beside krivona on
// the same desktop by scripts/measure-xvfb.sh. It takes no arguments and runs until it is ended.
#include <QApplication>

#include "paint_floor_window.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  krivona::bench::PaintFloorWindow window;
  window.show();
  return QApplication::exec();
}
