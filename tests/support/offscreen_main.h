// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QObject>
#include <QSize>
#include <QTest>
#include <functional>

namespace krivona::testing {

// Runs `tests` inside a QApplication named "Кривона" on Qt's offscreen platform with one screen of
// `screen` logical pixels at the scale factor `dpr`, and window frames of 2 pixels on each side, so
// that a window's outer size and its client size differ as they do on a desktop. Returns what
// `tests` returns, or 2 when the screen cannot be set up.
int RunOnOffscreenScreen(int argc, char* argv[], QSize screen, qreal dpr,
                         const std::function<int()>& tests);

// Runs the test functions of a Test made once the application exists (its widgets need one).
template <typename Test>
int RunOffscreen(int argc, char* argv[], QSize screen, qreal dpr = 1) {
  return RunOnOffscreenScreen(argc, argv, screen, dpr, [argc, argv] {
    Test test;
    return QTest::qExec(&test, argc, argv);
  });
}

}  // namespace krivona::testing
