// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include <QImage>
#include <QPainter>
#include <QTest>

#include "image_diff.h"
#include "window/sliced_copy.h"

using krivona::CopyInSlices;
using krivona::testing::FirstDifference;

namespace {

// Pixels that differ from their neighbours, so that a copy one pixel off shows; with `alpha`,
// some of them translucent.
QImage Pattern(QSize size, QImage::Format format, int seed, bool alpha = false) {
  QImage image(size, QImage::Format_ARGB32);
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      const int a = alpha && (x + y) % 3 == 0 ? 96 : 255;
      image.setPixel(x, y,
                     qRgba((seed + 7 * x) % 256, (seed + 13 * y) % 256, (x * y + seed) % 256, a));
    }
  }
  return image.convertToFormat(format);
}

// How a picture is copied: the target's format and scale, where the painter's origin lies on
// the target, and the picture's format.
struct Copy {
  QImage::Format target = QImage::Format_RGB32;
  int scale = 1;
  QPoint origin;
  QImage::Format picture = QImage::Format_RGB32;
};

}  // namespace

Q_DECLARE_METATYPE(Copy)

// A picture copied into a painter's target gives the pixels that drawing it clipped gives.
class SlicedCopyTest : public QObject {
  Q_OBJECT

 private slots:
  void copiesAsDrawn_data();
  void copiesAsDrawn();
};

void SlicedCopyTest::copiesAsDrawn_data() {
  constexpr auto kRgb = QImage::Format_RGB32;
  constexpr auto kPremultiplied = QImage::Format_ARGB32_Premultiplied;
  QTest::addColumn<Copy>("copy");
  QTest::newRow("opaque image") << Copy{};
  QTest::newRow("scale 2") << Copy{kRgb, 2, {}, kRgb};
  QTest::newRow("painter moved") << Copy{kRgb, 1, {7, -3}, kRgb};
  QTest::newRow("scale 2, painter moved") << Copy{kRgb, 2, {-5, 4}, kRgb};
  QTest::newRow("translucent picture") << Copy{kPremultiplied, 1, {}, kPremultiplied};
  QTest::newRow("other format") << Copy{QImage::Format_RGB16, 1, {}, kRgb};
}

void SlicedCopyTest::copiesAsDrawn() {
  QFETCH(Copy, copy);
  const int k = copy.scale;
  const QImage before = Pattern(QSize(60, 40) * k, copy.target, 90);
  QImage picture = Pattern(QSize(50, 30) * k, copy.picture, 3,
                           copy.picture == QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(k);
  const QPoint at(9, 11);
  const QRect part(4, 2, 30, 20);
  const QRect devicePart(part.topLeft() * k, part.size() * k);

  const auto paint = [&](bool copied) {
    QImage image = before.copy();
    image.setDevicePixelRatio(k);
    QPainter painter(&image);
    painter.translate(QPointF(copy.origin) / k);
    if (copied) {
      CopyInSlices(painter, at, picture, devicePart);
    } else {
      painter.setClipRect(QRect(at, part.size()));
      painter.drawImage(QPointF(at), picture, devicePart);
    }
    painter.end();
    return image;
  };
  const QImage copied = paint(true);
  const QImage drawn = paint(false);
  QVERIFY(drawn != before);
  QCOMPARE(FirstDifference(copied, drawn), QString());
}

QTEST_MAIN(SlicedCopyTest)
#include "tst_sliced_copy.moc"
