/*
 * Converts between Qt's logical pixels and device pixels at the scale factor dpr, rounding lengths
 * to the nearest pixel but flooring positions to the pixel that contains them.
 */
#include "device_pixels.h"

#include <cmath>

namespace krivona {

int DeviceLength(int logical, qreal dpr) {
  return qRound(logical * dpr);
}

QSize DeviceSize(QSize logical, qreal dpr) {
  return {DeviceLength(logical.width(), dpr), DeviceLength(logical.height(), dpr)};
}

int DeviceColumn(qreal logicalPosition, qreal dpr) {
  // Keeps a product just under a whole number in its column: 2.9999 floors to 3, not 2.
  constexpr qreal kTolerance = 1.0 / 1024;
  return static_cast<int>(std::floor(logicalPosition * dpr + kTolerance));
}

QMargins KnownFrame(QMargins reported) {
  const bool encloses = reported.left() >= 0 && reported.top() >= 0 && reported.right() >= 0 &&
                        reported.bottom() >= 0;
  return encloses ? reported : QMargins();
}

QSize OuterDeviceSize(QSize client, QMargins frame, qreal dpr) {
  return DeviceSize(client.grownBy(frame), dpr);
}

// The frame is logical, so division comes first: 1500 at 1.5 gives 1000, less 10 per side 980.
QSize ClientSizeFor(QSize outerDevice, QMargins frame, qreal dpr) {
  const QSize outer(qRound(outerDevice.width() / dpr), qRound(outerDevice.height() / dpr));
  return outer.shrunkBy(frame);
}

}  // namespace krivona
