// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// A canvas that repeats its last rectangle fill over only the tiles written since must leave
// every picture a full fill leaves, and report every pixel it changes.
#include <QImage>
#include <QList>
#include <QRandomGenerator>
#include <QRect>
#include <QSize>
#include <QTest>
#include <algorithm>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "bitmap.h"
#include "colors.h"
#include "damage_sink.h"
#include "image_diff.h"
#include "raster_canvas.h"

using krivona::Bitmap;
using krivona::Coord;
using krivona::RasterCanvas;
using krivona::testing::FirstDifference;

namespace {

constexpr Coord k1e15 = 1'000'000'000'000'000;
// Used for a box from -2^61 to 2^62. Its width, 3 * 2^61, still fits a signed 64-bit integer,
// though twice that width would not.
constexpr Coord k2p61 = Coord{1} << 61;
constexpr Coord k2p62 = Coord{1} << 62;

// Marks every pixel of every rectangle reported to it.
class Coverage final : public krivona::DamageSink {
 public:
  // Index() reads size_, so size_ has to be declared before covered_. Index(width, height) gives
  // one row more than the picture needs: 1110 flags for the 1073 pixels of a 37 by 29 image.
  explicit Coverage(QSize size) : size_(size), covered_(Index(size.width(), size.height())) {}

  void Damaged(const QRect& pixels) override {
    // A rectangle that is empty or reaches outside is noted and not marked, since marking it could
    // index past the flags. The note stays until Clear(), so later good rectangles do not hide it.
    if (pixels.isEmpty() || !QRect(QPoint(0, 0), size_).contains(pixels)) {
      outside_ = true;
      return;
    }
    // right() and bottom() of a QRect are the last column and row inside it, so both loops include
    // them.
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
      for (int x = pixels.left(); x <= pixels.right(); ++x) covered_[Index(x, y)] = true;
  }
  void Clear() {
    std::fill(covered_.begin(), covered_.end(), false);
    outside_ = false;
  }
  bool Covers(int x, int y) const { return covered_[Index(x, y)]; }
  bool ReportedOutside() const { return outside_; }

 private:
  // Rows follow one another, each as wide as the picture. Nothing checks the range, so x and y
  // must lie inside the picture.
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(size_.width()) +
           static_cast<std::size_t>(x);
  }

  QSize size_;
  std::vector<bool> covered_;
  bool outside_ = false;
};

// The seed moves only the red channel, modulo 256, so two seeds from 0 to 255 give pictures that
// differ in each pixel.
QImage Pattern(QSize size, int seed) {
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      image.setPixel(x, y, qRgb((seed + 7 * x) % 256, (20 + 11 * y) % 256, (x * 13 + y) % 200));
  return image;
}

// The first pixel that changed and lies in no reported rectangle, or empty.
QString Uncovered(const QImage& before, const QImage& after, const Coverage& coverage) {
  // Comes first, because a malformed report is an error even when the rest of the marks cover all
  // the changes.
  if (coverage.ReportedOutside()) return QStringLiteral("a rectangle is empty or beyond the image");
  // Pixels of pictures of different sizes cannot be paired, so this finds nothing to complain of;
  // the comparison with the fresh canvas has to catch such a case.
  if (before.size() != after.size()) return {};
  for (int y = 0; y < after.height(); ++y)
    for (int x = 0; x < after.width(); ++x)
      if (before.pixel(x, y) != after.pixel(x, y) && !coverage.Covers(x, y))
        return QStringLiteral("(%1,%2) changed unreported").arg(x).arg(y);
  return {};
}

// The picture a canvas draws on and the saved copy its copies come from.
struct Target {
  // The canvas is bound to this object and not to its pixels, so steps may replace or move the
  // contents while the canvas lives on.
  QImage image;
  QImage layer;
};

// One step of a drawing, applied to a target through a canvas, or beside the canvas (then
// `throughCanvas` is false and nothing is reported).
struct Step {
  QString name;
  bool throughCanvas = true;
  // Applied twice, once to each target, so all random choices are made before it is built and
  // copied into it. A choice made inside would give the two targets different steps.
  std::function<void(Target&, RasterCanvas&)> apply;
};

constexpr std::array<QRgb, 4> kColors{krivona::clWhite, krivona::clGreen, krivona::clBlack,
                                      qRgb(200, 30, 40)};

// Random steps in which rectangle fills repeat often, with the same arguments or with one of
// them changed, among lines, ellipses, copies and writes that bypass the canvas.
class Steps {
 public:
  // The same seed gives the same steps, so a failing row can be run again.
  Steps(QSize size, quint32 seed) : size_(size), random_(seed) {}

  Step Next() {
    const int w = size_.width(), h = size_.height();
    // Of 20 equally likely values 0 to 6 are fills, 7 to 9 lines and 13 to 15 copies; the other
    // kinds have one value each. Fills are frequent so that repeats meet few or no writes in
    // between.
    const int kind = Pick(20);
    if (kind < 7) return Fill();
    if (kind < 10) {
      // Ends may lie up to eight pixels outside on each side, so some lines are clipped and some
      // miss the picture.
      const Coord x1 = Range(-8, w + 8), y1 = Range(-8, h + 8);
      const Coord x2 = Range(-8, w + 8), y2 = Range(-8, h + 8);
      const int width = std::array{1, 2, 3, 6, 7}[static_cast<std::size_t>(Pick(5))];
      const QRgb color = Color();
      return {QStringLiteral("line %1,%2 %3,%4 w%5").arg(x1).arg(y1).arg(x2).arg(y2).arg(width),
              true, [=](Target&, RasterCanvas& canvas) {
                canvas.SetPenColor(color);
                canvas.SetPenWidth(width);
                canvas.MoveTo(x1, y1);
                canvas.LineTo(x2, y2);
              }};
    }
    if (kind == 10) {
      const Coord x1 = Range(-10, w), y1 = Range(-10, h);
      // Adding at least 1 keeps the corners in order and the box from being empty; the fills are
      // where swapped and empty boxes are tried.
      const Coord x2 = x1 + Range(1, 30), y2 = y1 + Range(1, 30);
      const int width = 1 + Pick(4);
      const QRgb pen = Color(), brush = Color();
      return {QStringLiteral("ellipse %1,%2 %3,%4").arg(x1).arg(y1).arg(x2).arg(y2), true,
              [=](Target&, RasterCanvas& canvas) {
                canvas.SetPenColor(pen);
                canvas.SetBrushColor(brush);
                canvas.SetPenWidth(width);
                canvas.Ellipse(x1, y1, x2, y2);
              }};
    }
    if (kind == 11) {
      const Coord x = Range(-10, w), y = Range(-10, h);
      const int seed = Pick(256);
      return {QStringLiteral("draw a pattern at %1,%2").arg(x).arg(y), true,
              [=](Target&, RasterCanvas& canvas) {
                const Bitmap pattern(Pattern({13, 9}, seed));
                canvas.Draw(x, y, &pattern);
              }};
    }
    if (kind == 12) {
      // With shifts of at most six pixels the source and the destination mostly overlap, so a copy
      // that read pixels it had already written would smear the picture.
      const Coord x = Range(-6, 6), y = Range(-6, 6);
      return {QStringLiteral("draw the picture onto itself at %1,%2").arg(x).arg(y), true,
              [=](Target& target, RasterCanvas& canvas) {
                // Shares the target's pixels, as a bitmap drawn with its own canvas does.
                const Bitmap itself(target.image);
                canvas.Draw(x, y, &itself);
              }};
    }
    if (kind <= 15) {
      // The part may start up to five pixels outside and, being as large as the whole picture at
      // most, may run well past the right and bottom edges.
      const QRect part(Range(-5, w), Range(-5, h), Range(1, w), Range(1, h));
      const bool itself = kind == 15;
      return {QStringLiteral("copy %1 %2,%3 %4x%5")
                  .arg(itself ? "of itself" : "all")
                  .arg(part.x())
                  .arg(part.y())
                  .arg(part.width())
                  .arg(part.height()),
              true, [=](Target& target, RasterCanvas& canvas) {
                // Values 13 and 14 copy from the saved layer and 15 from the picture being drawn
                // on, where source and destination are the same pixels.
                const Bitmap source(itself ? target.image : target.layer);
                canvas.CopyPart(source, part);
              }};
    }
    if (kind == 16) {
      // A deep copy, so later drawing on the picture leaves the layer as it was saved.
      return {QStringLiteral("save the layer"), false,
              [](Target& target, RasterCanvas&) { target.layer = target.image.copy(); }};
    }
    if (kind == 17) {
      const int x = Pick(w), y = Pick(h);
      const QRgb color = Color();
      // No call reaches the canvas here, so it can learn of the write only from the image itself.
      // If it missed that, the next repeated fill would leave this pixel standing.
      return {QStringLiteral("set pixel %1,%2 beside the canvas").arg(x).arg(y), false,
              [=](Target& target, RasterCanvas&) { target.image.setPixel(x, y, color); }};
    }
    if (kind == 18) {
      const int seed = Pick(256);
      const bool converted = Pick(2) == 0;
      return {QStringLiteral("replace the picture%1").arg(converted ? ", 24-bit" : ""), false,
              [=](Target& target, RasterCanvas&) {
                target.image = Pattern(target.image.size(), seed);
                // The size stays the same but the pixels now take three bytes each, so the canvas
                // also has to draw on a format other than the one it started with.
                if (converted) target.image = target.image.convertToFormat(QImage::Format_RGB888);
              }};
    }
    const int x = Pick(w), y = Pick(h);
    const bool written = Pick(2) == 0;
    return {QStringLiteral("take the pixels away, fill, %1give them back")
                .arg(written ? "write one, " : ""),
            false, [=](Target& target, RasterCanvas& canvas) {
              // Moving from a QImage leaves it null, so the fill that follows has no pixels to
              // write. If the canvas took that fill as done, an identical one after the pixels
              // return could skip tiles that were not filled.
              QImage taken = std::move(target.image);
              canvas.Rectangle(-1, -1, x + 1, y + 1);
              if (written) taken.setPixel(x, y, krivona::clBlack);
              target.image = std::move(taken);
            }};
  }

 private:
  int Pick(int n) { return static_cast<int>(random_.bounded(static_cast<quint32>(n))); }
  // Both ends are included: Range(-1, 1) adds 0, 1 or 2 to -1.
  int Range(int low, int high) { return low + Pick(high - low + 1); }
  // The 4 has to match the number of colours in the table.
  QRgb Color() { return kColors[static_cast<std::size_t>(Pick(4))]; }

  // Half the fills repeat the last one; the others change one thing of it or start anew.
  Step Fill() {
    const int w = size_.width(), h = size_.height();
    // Six of the twelve values repeat the fill as it stands, five change one thing, and the last
    // takes another box while keeping pen, brush and width.
    switch (Pick(12)) {
      case 0:
      case 1:
      case 2:
      case 3:
      case 4:
      case 5:
        break;
      case 6:
        fill_.width = std::array{0, 1, 2, 3, 4, 6}[static_cast<std::size_t>(Pick(6))];
        break;
      case 7:
        fill_.pen = Color();
        break;
      case 8:
        fill_.brush = Color();
        break;
      case 9:
        // Exchanges the left and right coordinates, which gives the same area with its corners
        // named the other way round.
        std::swap(fill_.box[0], fill_.box[2]);
        break;
      case 10:
        // The change may be 0, which makes one more plain repeat; otherwise one edge moves by a
        // single pixel, the smallest difference a canvas has to notice.
        fill_.box[static_cast<std::size_t>(Pick(4))] += Range(-1, 1);
        break;
      default: {
        // Besides boxes around and inside the picture these hold one with its corners swapped, two
        // that reach far outside and one with no area.
        const std::array<std::array<Coord, 4>, 7> boxes{{{-1, -1, w + 1, h + 1},
                                                         {3, 2, w - 5, h - 4},
                                                         {5, 6, 19, 15},
                                                         {w - 3, h - 2, 4, 3},
                                                         {-k1e15, 2, k1e15, h - 3},
                                                         {-k2p61, -1, k2p62, h + 1},
                                                         {8, 8, 8, 8}}};
        fill_.box = boxes[static_cast<std::size_t>(Pick(7))];
      }
    }
    // The step keeps its own copy, since fill_ changes with later calls while the step must go on
    // meaning this fill.
    const FillArguments f = fill_;
    return {QStringLiteral("fill %1,%2 %3,%4 w%5 pen %6 brush %7")
                .arg(f.box[0])
                .arg(f.box[1])
                .arg(f.box[2])
                .arg(f.box[3])
                .arg(f.width)
                .arg(f.pen, 0, 16)
                .arg(f.brush, 0, 16),
            true, [f](Target&, RasterCanvas& canvas) {
              // Sets all three each time, because lines and ellipses in between change them and
              // the fresh canvas starts without them.
              canvas.SetPenColor(f.pen);
              canvas.SetBrushColor(f.brush);
              canvas.SetPenWidth(f.width);
              canvas.Rectangle(f.box[0], f.box[1], f.box[2], f.box[3]);
            }};
  }

  struct FillArguments {
    // In the order x1, y1, x2, y2, as Rectangle takes them; the swap above relies on 0 and 2 being
    // the two x coordinates.
    std::array<Coord, 4> box{-1, -1, 1, 1};
    int width = 3;
    QRgb pen = krivona::clGreen;
    QRgb brush = krivona::clWhite;
  };

  QSize size_;
  QRandomGenerator random_;
  // Lives on across steps of other kinds, so a fill can be repeated after lines, copies or writes
  // beside the canvas.
  FillArguments fill_;
};

using BetweenFills = std::function<void(QImage&, RasterCanvas&)>;

}  // namespace

Q_DECLARE_METATYPE(BetweenFills)

class TestFillMemory : public QObject {
  Q_OBJECT

 private slots:
  // One canvas drawing all along and a fresh canvas for every step, which never skips, get
  // the same random steps; after each step the pictures are equal and the first canvas has
  // reported every pixel it changed.
  void repeatedFillsMatchFullFills_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<quint32>("seed");
    for (const QSize size : {QSize(37, 29), QSize(64, 48), QSize(90, 33), QSize(17, 70)}) {
      for (quint32 seed = 1; seed <= 6; ++seed) {
        // Adding the width gives each size its own sequences: seed 1 at width 37 becomes 7956 and
        // at width 64 becomes 7983.
        QTest::newRow(qPrintable(
            QStringLiteral("%1x%2 seed %3").arg(size.width()).arg(size.height()).arg(seed)))
            << size << seed * 7919u + static_cast<quint32>(size.width());
      }
    }
  }

  void repeatedFillsMatchFullFills() {
    QFETCH(QSize, size);
    QFETCH(quint32, seed);
    Target kept{Pattern(size, 3), Pattern(size, 90)};
    Target fresh = kept;
    RasterCanvas canvas(kept.image);
    Coverage coverage(size);
    canvas.SetDamageSink(&coverage);
    Steps steps(size, seed);
    for (int i = 0; i < 400; ++i) {
      const Step step = steps.Next();
      // A deep copy, not a shared one. While pixels are shared, the next write makes QImage detach
      // to a new buffer, and the canvas would then seldom see the same image twice.
      const QImage before = kept.image.copy();
      coverage.Clear();
      step.apply(kept, canvas);
      // Built for one step and then dropped, so it has no earlier fill to compare with and none of
      // the pen settings of earlier steps.
      RasterCanvas once(fresh.image);
      step.apply(fresh, once);
      const QString where = QStringLiteral("step %1, %2: ").arg(i).arg(step.name);
      const QString difference = FirstDifference(kept.image, fresh.image);
      QVERIFY2(difference.isEmpty(), qPrintable(where + difference));
      // The other steps change pixels without telling the canvas, so there is no report to hold
      // them against; only the pictures are compared.
      if (step.throughCanvas) {
        const QString missed = Uncovered(before, kept.image, coverage);
        QVERIFY2(missed.isEmpty(), qPrintable(where + missed));
      }
    }
  }

  // A pixel changed behind the canvas's back, in a way the image does not notice, shows
  // whether a fill visited it: an identical repeat leaves the tiles nobody wrote alone, and
  // every other case fills the whole box again.
  void onlyAnIdenticalRepeatSkips_data() {
    QTest::addColumn<BetweenFills>("between");
    QTest::addColumn<bool>("skips");
    const auto none = [](QImage&, RasterCanvas&) {};
    QTest::newRow("nothing between") << BetweenFills(none) << true;
    // The stroke stays right of column 30, while the probe is in column 5. The width goes back to
    // 3 at the end, because the next fill must have the same arguments to count as a repeat.
    QTest::newRow("a line far from the probe") << BetweenFills([](QImage&, RasterCanvas& canvas) {
      canvas.SetPenWidth(6);
      canvas.MoveTo(40, 30);
      canvas.LineTo(60, 44);
      canvas.SetPenWidth(3);
    }) << true;
    QTest::newRow("a line through the probe's tile")
        << BetweenFills([](QImage&, RasterCanvas& canvas) {
             canvas.MoveTo(0, 40);
             canvas.LineTo(20, 40);
           })
        << false;
    QTest::newRow("a copy over the probe's tile")
        << BetweenFills([](QImage& image, RasterCanvas& canvas) {
             const Bitmap white(image.width(), image.height());
             canvas.CopyPart(white, QRect(2, 38, 8, 8));
           })
        << false;
    // Each pixel is written with the colour it already has. The fill is expected to visit the
    // probe all the same: what counts is that the tiles were written, not that they look
    // different.
    QTest::newRow("the picture drawn onto itself")
        << BetweenFills([](QImage& image, RasterCanvas& canvas) {
             const Bitmap itself(image);
             canvas.Draw(0, 0, &itself);
           })
        << false;
    QTest::newRow("pen width 3 to 4")
        << BetweenFills([](QImage&, RasterCanvas& canvas) { canvas.SetPenWidth(4); }) << false;
    // Settings count only at the moment of a fill, so a change that is undone before the next one
    // does not matter.
    QTest::newRow("pen width 3 to 4 and back") << BetweenFills([](QImage&, RasterCanvas& canvas) {
      canvas.SetPenWidth(4);
      canvas.SetPenWidth(3);
    }) << true;
    QTest::newRow("another pen colour")
        << BetweenFills([](QImage&, RasterCanvas& canvas) { canvas.SetPenColor(krivona::clBlack); })
        << false;
    QTest::newRow("another brush colour") << BetweenFills([](QImage&, RasterCanvas& canvas) {
      canvas.SetBrushColor(krivona::clGreen);
    }) << false;
    // This fill stays clear of the probe, but it becomes the last fill, and the one before it can
    // no longer be repeated.
    QTest::newRow("another fill between")
        << BetweenFills([](QImage&, RasterCanvas& canvas) { canvas.Rectangle(30, 20, 40, 30); })
        << false;
    // The pixel is far from the probe. The image tells that it was written but not where, so the
    // fill has to visit the whole box.
    QTest::newRow("a pixel set beside the canvas")
        << BetweenFills(
               [](QImage& image, RasterCanvas&) { image.setPixel(50, 10, krivona::clBlack); })
        << false;
    // The colours are equal but the pixels are in another buffer, so the canvas cannot take them
    // for the ones it filled.
    QTest::newRow("an equal picture in its place")
        << BetweenFills([](QImage& image, RasterCanvas&) { image = image.copy(); }) << false;
    // Moving hands over the same pixels without copying or writing them, so the image that comes
    // back is the one the canvas knew.
    QTest::newRow("pixels taken away and given back")
        << BetweenFills([](QImage& image, RasterCanvas&) {
             QImage taken = std::move(image);
             image = std::move(taken);
           })
        << true;
    QTest::newRow("pixels taken away, written and given back")
        << BetweenFills([](QImage& image, RasterCanvas&) {
             QImage taken = std::move(image);
             taken.setPixel(50, 10, krivona::clBlack);
             image = std::move(taken);
           })
        << false;
  }

  void onlyAnIdenticalRepeatSkips() {
    QFETCH(BetweenFills, between);
    QFETCH(bool, skips);
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(krivona::clBlack);
    RasterCanvas canvas(image);
    canvas.SetPenColor(krivona::clGreen);
    canvas.SetBrushColor(krivona::clWhite);
    canvas.SetPenWidth(3);
    canvas.Rectangle(-1, -1, 65, 49);
    between(image, canvas);
    // What a fill that visits every pixel leaves.
    QImage full = image.copy();
    RasterCanvas plain(full);
    // Read back from the canvas, because the row may have changed them and the fill under test
    // uses them as they now stand.
    plain.SetPenColor(canvas.PenColor());
    plain.SetBrushColor(canvas.BrushColor());
    plain.SetPenWidth(canvas.PenWidth());
    plain.Rectangle(-1, -1, 65, 49);
    // Writing through the read-only view leaves the image's cache key as it is.
    const QRgb scribble = qRgb(1, 2, 3);
    // Row 40 and column 5, counted in four-byte RGB32 pixels. This is the place that the lines and
    // copies named after the probe's tile pass over.
    auto* probe = reinterpret_cast<QRgb*>(const_cast<uchar*>(image.constScanLine(40))) + 5;
    *probe = scribble;
    canvas.Rectangle(-1, -1, 65, 49);
    // If the scribble is still there, the fill did not visit its tile; if the tile was visited,
    // the pixel has the colour of a full fill.
    QCOMPARE(image.pixel(5, 40), skips ? scribble : full.pixel(5, 40));
    // Mends the probe where the fill skipped it, so that the comparison of the whole picture is
    // not upset by the one pixel spoilt on purpose.
    image.setPixel(5, 40, full.pixel(5, 40));
    QCOMPARE(FirstDifference(image, full), QString());
  }
};

QTEST_GUILESS_MAIN(TestFillMemory)

#include "tst_fill_memory.moc"
