// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QImage>
#include <QString>

namespace krivona::testing {

// Empty when the two images hold the same pixels; otherwise names the first pixel (in reading
// order) that differs, with both colours.
inline QString FirstDifference(const QImage& actual, const QImage& expected) {
  if (actual.size() != expected.size()) {
    return QStringLiteral("size %1x%2, expected %3x%4")
        .arg(actual.width())
        .arg(actual.height())
        .arg(expected.width())
        .arg(expected.height());
  }
  for (int y = 0; y < actual.height(); ++y) {
    for (int x = 0; x < actual.width(); ++x) {
      const QRgb got = actual.pixel(x, y), want = expected.pixel(x, y);
      if (got != want) {
        return QStringLiteral("first difference at (%1,%2): #%3, expected #%4")
            .arg(x)
            .arg(y)
            .arg(got & 0xFFFFFFu, 6, 16, QLatin1Char('0'))
            .arg(want & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
      }
    }
  }
  return {};
}

}  // namespace krivona::testing
