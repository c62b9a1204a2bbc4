// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QTest>
#include <iterator>

#include "desktop.h"

namespace krivona::e2e {

// A desktop that a test's rows run on, with the name of its rows.
struct DesktopRow {
  const char* name;
  DesktopSetup setup;
};

// The usual screen of 1024 x 768 under openbox, as users have it, and bare.
inline const DesktopRow kOpenboxAndBare[] = {
    {"openbox", {{1024, 768}, "openbox", 1}},
    {"bare", {{1024, 768}, nullptr, 1}},
};

// One row for each of kOpenboxAndBare, with its index in the int column `column`.
inline void AddOpenboxAndBareRows(const char* column) {
  QTest::addColumn<int>(column);
  for (int i = 0; i < int(std::size(kOpenboxAndBare)); ++i)
    QTest::newRow(kOpenboxAndBare[i].name) << i;
}

}  // namespace krivona::e2e
