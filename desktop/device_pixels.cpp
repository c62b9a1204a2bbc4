// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "device_pixels.h"

#include <cmath>

namespace krivona {

// Converts between logical and device pixels, rounding to suit each use: lengths go to the nearest
// pixel, pointer positions down, covering rectangles outward. Outer window sizes add the frame
// before scaling, and client sizes take it off after dividing. Nothing here keeps state, and every
// ratio must be positive.
int DeviceLength(int logical, qreal dpr) {
  return qRound(logical * dpr);
}

QSize DeviceSize(QSize logical, qreal dpr) {
  return {DeviceLength(logical.width(), dpr), DeviceLength(logical.height(), dpr)};
}

int DeviceColumn(qreal logicalPosition, qreal dpr) {
  // A product of 2.9999 passes 3 with this added and gives column 3, while 2.99 stays in column 2.
  constexpr qreal kTolerance = 1.0 / 1024;
  return static_cast<int>(std::floor(logicalPosition * dpr + kTolerance));
}

QMargins KnownFrame(QMargins reported) {
  const bool encloses = reported.left() >= 0 && reported.top() >= 0 && reported.right() >= 0 &&
                        reported.bottom() >= 0;
  return encloses ? reported : QMargins();
}

QSize OuterDeviceSize(QSize client, QMargins frame, qreal dpr) {
  // Client and frame are rounded as one sum: at 1.5, 101 + 1 gives 153, where rounding each alone
  // would give 154.
  return DeviceSize(client.grownBy(frame), dpr);
}

QSize ClientSizeFor(QSize outerDevice, QMargins frame, qreal dpr) {
  const QSize outer(qRound(outerDevice.width() / dpr), qRound(outerDevice.height() / dpr));
  // A client area is never empty, even where a frame is larger than the window was to be.
  return outer.shrunkBy(frame).expandedTo(QSize(1, 1));
}

QRect ClientRequestFor(const QRect& wanted, const QRect& from, const QRect& outer,
                       const QMargins& frame) {
  return {from.topLeft() + (wanted.topLeft() - outer.topLeft()),
          wanted.size().shrunkBy(frame).expandedTo(QSize(1, 1))};
}

namespace {

// Rounded outward, so that every pixel the rectangle touches is included.
QRect ScaledOutward(QRect r, qreal factor) {
  const auto left = static_cast<int>(std::floor(r.left() * factor));
  const auto top = static_cast<int>(std::floor(r.top() * factor));
  // QRect's right() is the last column inside, hence + 1 here and - 1 below: columns 1 to 3 at
  // factor 0.5 become 0 to 1.
  const auto right = static_cast<int>(std::ceil((r.right() + 1) * factor));
  const auto bottom = static_cast<int>(std::ceil((r.bottom() + 1) * factor));
  return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

}  // namespace

QRect LogicalRectCovering(QRect device, qreal dpr) {
  return device.isEmpty() ? QRect() : ScaledOutward(device, 1 / dpr);
}

QRect DeviceRectCovering(QRect logical, qreal dpr) {
  return logical.isEmpty() ? QRect() : ScaledOutward(logical, dpr);
}

}  // namespace krivona
