// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include <QtTest>
#include <numeric>
#include <utility>
#include <vector>

#include "axes.h"
#include "bitmap.h"
#include "curve_rows.h"
#include "curves.h"
#include "kinds/cosine.h"
#include "kinds/cubic_parabola.h"
#include "kinds/exponential.h"
#include "kinds/hyperbola.h"
#include "kinds/logarithm.h"
#include "kinds/parabola.h"
#include "kinds/sine.h"
#include "recording_canvas.h"

using namespace krivona;
using krivona::testing::RecordingCanvas;

using Routine = void (*)(Canvas&, const PlotParams&);

// One chain of a curve routine: its start point and the columns it passes through.
struct Pass {
  // The pen position before the first segment, which need not lie on the graph: the sine passes
  // start at (-100, 0), left of the drawing.
  Point start;
  // Both bounds are inclusive and one segment ends in each column, so a pass holds last - first +
  // 1 segments. With last below first it holds none, as for the logarithm in a 40-pixel window,
  // where the columns would run from 101 to 40.
  Coord first = 0;
  Coord last = 0;
};

// Qt Test keeps row values by metatype, so these types must be declared before addColumn and
// QFETCH can name them.
Q_DECLARE_METATYPE(Routine)
Q_DECLARE_METATYPE(krivona::TFunctionKind)
Q_DECLARE_METATYPE(QList<Pass>)

// The canvas operations of the axes and curve routines, recorded and compared in full.
class TestCurves : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test pairs a slot with the table of the same name plus _data and runs it once per row;
  // renaming one without the other breaks the pair.
  void axes_data();
  void axes();
  void axesOfEachKind_data();
  void axesOfEachKind();
  void tracing_data();
  void tracing();
  void wideTracing_data();
  void wideTracing();
  void segmentsAt_data();
  void segmentsAt();
  void logarithmAtBaseOneDrawsNothing();
  void curveOfEachKind_data();
  void curveOfEachKind();
  void bandOnlyAfterACurve();
};

namespace {

// Colours in the spelling that RecordingCanvas uses in its operations. The green is the
// half-bright #008000, matching clGreen.
const QString kBlack = QStringLiteral("#000000");
const QString kGreen = QStringLiteral("#008000");
const QString kBlue = QStringLiteral("#0000ff");
const QString kWhite = QStringLiteral("#ffffff");

// Operations are compared as text, so this format must match RecordingCanvas character for
// character. Line(0, 400, 1000, 400, kGreen, 3) gives "line (0,400)-(1000,400) pen=#008000/3".
QString Line(Coord x1, Coord y1, Coord x2, Coord y2, const QString& pen, int width) {
  return QStringLiteral("line (%1,%2)-(%3,%4) pen=%5/%6")
      .arg(x1)
      .arg(y1)
      .arg(x2)
      .arg(y2)
      .arg(pen)
      .arg(width);
}

// The clearing rectangle and two axis lines that an axes routine must leave.
QStringList AxesOps(int W, int H, int priorWidth, Point a1, Point a2, Point b1, Point b2) {
  // The rectangle reaches one pixel beyond the drawing on each side and carries the pen width
  // found on entry, because the routine sets width 3 only for the axis lines. The pen is already
  // green by then. For W = 1000, H = 800 and width 6 it reads "rect (-1,-1)-(1001,801)
  // pen=#008000/6 brush=#ffffff".
  return {QStringLiteral("rect (-1,-1)-(%1,%2) pen=%3/%4 brush=%5")
              .arg(W + 1)
              .arg(H + 1)
              .arg(kGreen)
              .arg(priorWidth)
              .arg(kWhite),
          Line(a1.x, a1.y, a2.x, a2.y, kGreen, 3), Line(b1.x, b1.y, b2.x, b2.y, kGreen, 3)};
}

// A canvas as some unrelated drawing left it.
void Dirty(Canvas& canvas, int width) {
  // None of these calls adds an operation, so Ops() still starts empty. The blue pen and the
  // position (-7, 13) occur in no expected line: a routine that forgets to set its colour, or to
  // move to its start point, shows up in the comparison.
  canvas.SetPenColor(clBlue);
  canvas.SetPenWidth(width);
  canvas.SetBrushColor(clBlack);
  canvas.MoveTo(-7, 13);
}

// Runs the routine on a fresh canvas. A result may be compared only with one from another fresh
// canvas, since the clearing rectangle records the pen width it inherits.
QStringList Record(Routine routine, const PlotParams& p) {
  RecordingCanvas canvas;
  routine(canvas, p);
  return canvas.Ops();
}

}  // namespace

void TestCurves::axes_data() {
  // Values are streamed in the order of these columns and must have exactly their types. Hence the
  // Routine(...) casts, which turn a function name into the pointer type of its column.
  QTest::addColumn<Routine>("routine");
  QTest::addColumn<int>("W");
  QTest::addColumn<int>("H");
  QTest::addColumn<int>("priorWidth");
  QTest::addColumn<QStringList>("expected");

  // Centre and bottom frames: horizontal axis first; left frame: vertical axis at 100 first.
  QTest::newRow("centre first rebuild")
      << Routine(DrawAxesCentre) << 1000 << 800 << 1
      << AxesOps(1000, 800, 1, {0, 400}, {1000, 400}, {500, 0}, {500, 800});
  // Width 6 is what the curve routines leave behind, so this row is the usual redraw, while width
  // 1 stands for a canvas not yet drawn on.
  QTest::newRow("centre after a curve")
      << Routine(DrawAxesCentre) << 1000 << 800 << 6
      << AxesOps(1000, 800, 6, {0, 400}, {1000, 400}, {500, 0}, {500, 800});
  // Halves round down: 1001 div 2 is column 500 and 701 div 2 is row 350, while the far ends of
  // the lines still use the full 1001 and 701.
  QTest::newRow("centre odd W and H")
      << Routine(DrawAxesCentre) << 1001 << 701 << 6
      << AxesOps(1001, 701, 6, {0, 350}, {1001, 350}, {500, 0}, {500, 701});
  QTest::newRow("bottom") << Routine(DrawAxesBottom) << 1000 << 800 << 6
                          << AxesOps(1000, 800, 6, {0, 700}, {1000, 700}, {500, 0}, {500, 800});
  QTest::newRow("bottom odd W and H")
      << Routine(DrawAxesBottom) << 1001 << 701 << 1
      << AxesOps(1001, 701, 1, {0, 601}, {1001, 601}, {500, 0}, {500, 701});
  QTest::newRow("left") << Routine(DrawAxesLeft) << 1000 << 800 << 6
                        << AxesOps(1000, 800, 6, {100, 0}, {100, 800}, {0, 400}, {1000, 400});
  QTest::newRow("left odd W and H")
      << Routine(DrawAxesLeft) << 1001 << 701 << 6
      << AxesOps(1001, 701, 6, {100, 0}, {100, 701}, {0, 350}, {1001, 350});
  // The vertical axis stays at column 100 however narrow the window is; half of 150 would be 75.
  QTest::newRow("left narrow window")
      << Routine(DrawAxesLeft) << 150 << 120 << 2
      << AxesOps(150, 120, 2, {100, 0}, {100, 120}, {0, 60}, {150, 60});
}

void TestCurves::axes() {
  QFETCH(Routine, routine);
  QFETCH(int, W);
  QFETCH(int, H);
  QFETCH(int, priorWidth);
  QFETCH(QStringList, expected);

  RecordingCanvas canvas;
  Dirty(canvas, priorWidth);
  routine(canvas, PlotParams{W, H, 50, 100});
  QCOMPARE(canvas.Ops(), expected);
  // The state left behind is checked too, because the next routine on the same canvas inherits
  // whatever it does not set itself.
  QCOMPARE(canvas.PenColor(), clGreen);
  QCOMPARE(canvas.PenWidth(), 3);
  QCOMPARE(canvas.BrushColor(), clWhite);
}

void TestCurves::axesOfEachKind_data() {
  QTest::addColumn<TFunctionKind>("kind");
  QTest::addColumn<Routine>("routine");
  using K = TFunctionKind;
  QTest::newRow("parabola") << K::fkParabola << Routine(DrawAxesBottom);
  QTest::newRow("cubic parabola") << K::fkCubicParabola << Routine(DrawAxesCentre);
  QTest::newRow("hyperbola") << K::fkHyperbola << Routine(DrawAxesCentre);
  QTest::newRow("exponential") << K::fkExponential << Routine(DrawAxesBottom);
  QTest::newRow("logarithm") << K::fkLogarithm << Routine(DrawAxesLeft);
  QTest::newRow("sine") << K::fkSine << Routine(DrawAxesCentre);
  QTest::newRow("cosine") << K::fkCosine << Routine(DrawAxesCentre);
}

void TestCurves::axesOfEachKind() {
  QFETCH(TFunctionKind, kind);
  QFETCH(Routine, routine);
  // H div 2, H - 100 and the column 100 all differ here, so the three frames do too.
  const PlotParams p{1001, 701, 50, 100};
  RecordingCanvas canvas;
  DrawAxesFor(kind, canvas, p);
  // Both canvases start fresh, so the inherited width in the clearing rectangle is the same on
  // each side and only the choice of routine can make a difference.
  QCOMPARE(canvas.Ops(), Record(routine, p));
}

void TestCurves::tracing_data() {
  QTest::addColumn<Routine>("routine");
  QTest::addColumn<TFunctionKind>("kind");
  QTest::addColumn<int>("W");
  QTest::addColumn<int>("H");
  QTest::addColumn<int>("k");
  QTest::addColumn<int>("s");
  QTest::addColumn<QList<Pass>>("passes");
  QTest::addColumn<QList<int>>("counts");

  using K = TFunctionKind;
  // The second window is narrower than column 100 and lower than 100 pixels, so the logarithm has
  // nothing to trace and the bottom axis row, 31 - 100 = -69, lies above the drawing.
  for (const QSize window : {QSize(1001, 701), QSize(40, 31)}) {
    const int W = window.width();
    const int H = window.height();
    const int m = W / 2;
    const QByteArray size = QByteArray::number(W) + "x" + QByteArray::number(H);
    auto row = [&](const char* name, Routine r, K kind, int k, int s, QList<Pass> passes,
                   QList<int> counts) {
      QTest::newRow((QByteArray(name) + " " + size).constData())
          << r << kind << W << H << k << s << passes << counts;
    };
    // The right half is drawn first, starting with a zero-length segment at the vertex. The left
    // half then starts on the axis row at column 0, so its first segment is a vertical stroke up
    // to the graph. Column m ends the left half too, hence W - m + 1 and m + 1 segments: 502 and
    // 501 for W = 1001.
    row("parabola", DrawParabola, K::fkParabola, 50, 100,
        {{{m, H - 100}, m, W}, {{0, H - 100}, 0, m}}, {W - m + 1, m + 1});
    // A single chain from the middle of the bottom edge to column 1; column 0 is not visited,
    // which leaves W segments.
    row("cubic parabola", DrawCubicParabola, K::fkCubicParabola, 500, 100, {{{m, H}, 1, W}}, {W});
    // Column m has no graph point, so the branches stop on either side of it and no segment joins
    // them.
    row("hyperbola", DrawHyperbola, K::fkHyperbola, 50, 100,
        {{{m, 0}, m + 1, W}, {{0, H / 2}, 0, m - 1}}, {W - m, m});
    // The start row H - 200 is the graph's own height at x = 0, 100 pixels above the axis at H -
    // 100, for any k.
    row("exponential", DrawExponential, K::fkExponential, 400, 100,
        {{{m, H - 200}, m, W}, {{0, H - 200}, 0, m}}, {W - m + 1, m + 1});
    // Column 100 has no logarithm, so the start point borrows the row of column 101 and the first
    // segment is level. The count is clamped because W - 100 is negative in the narrow window.
    row("logarithm", DrawLogarithm, K::fkLogarithm, 1, 100,
        {{{100, *CurveRow(K::fkLogarithm, 101, {W, H, 1, 100})}, 101, W}}, {std::max(W - 100, 0)});
    row("sine", DrawSine, K::fkSine, 100, 25, {{{-100, 0}, 1, W}}, {W});
    row("cosine", DrawCosine, K::fkCosine, 100, 150, {{{-100, 0}, 1, W}}, {W});
    // Short periods put large arguments on both sides of the origin.
    row("sine, period 1", DrawSine, K::fkSine, 333, 1, {{{-100, 0}, 1, W}}, {W});
    row("cosine, period 7", DrawCosine, K::fkCosine, 499, 7, {{{-100, 0}, 1, W}}, {W});
  }
}

// Every segment runs from the previous point of its chain to the graph's point in the next
// column, and the chain begins at the pass's start point.
void TestCurves::tracing() {
  QFETCH(Routine, routine);
  QFETCH(TFunctionKind, kind);
  QFETCH(int, W);
  QFETCH(int, H);
  QFETCH(int, k);
  QFETCH(int, s);
  QFETCH(QList<Pass>, passes);
  QFETCH(QList<int>, counts);
  const PlotParams p{W, H, k, s};

  QStringList expected;
  for (const Pass& pass : passes) {
    // Restarting from the pass's own start point keeps the end of one pass from being joined to
    // the next.
    Point prev = pass.start;
    for (Coord c = pass.first; c <= pass.last; ++c) {
      const std::optional<Row> row = CurveRow(kind, c, p);
      // The check must precede the dereference below: a pass that strayed onto a column without a
      // point, such as the hyperbola's origin, ends the test here with its column named.
      QVERIFY2(row, qPrintable(QStringLiteral("no graph point at column %1").arg(c)));
      expected << Line(prev.x, prev.y, c, *row, kBlack, 6);
      prev = {c, *row};
    }
  }

  RecordingCanvas canvas;
  Dirty(canvas, 3);
  routine(canvas, p);
  // The counts are written out separately from the pass bounds, so a wrong bound in the table
  // cannot go unnoticed. The sum starts from a qsizetype because QCOMPARE wants both sides of one
  // type.
  QCOMPARE(canvas.Ops().size(), std::accumulate(counts.begin(), counts.end(), qsizetype{0}));
  QCOMPARE(canvas.Ops(), expected);
  QCOMPARE(canvas.PenColor(), clBlack);
  QCOMPARE(canvas.PenWidth(), 6);
  QCOMPARE(canvas.BrushColor(), clBlack);  // untouched
}

namespace {

// Keeps only the ends of the segments drawn, for drawings too wide to write down.
class SegmentEnds final : public Canvas {
 public:
  // The reference is into the canvas and must not outlive it.
  const std::vector<std::pair<Point, Point>>& Segments() const { return segments_; }
  void Rectangle(Coord, Coord, Coord, Coord) override {}
  void Ellipse(Coord, Coord, Coord, Coord) override {}
  void Draw(Coord, Coord, const Bitmap*) override {}

 protected:
  // Colour and width are not kept: only the geometry is compared for these drawings.
  void StrokeLine(Point from, Point to) override { segments_.emplace_back(from, to); }

 private:
  std::vector<std::pair<Point, Point>> segments_;
};

}  // namespace

// The sine and cosine keep one height for both sides of the origin while half the width is
// below 65536 columns; wider drawings are traced column by column, through the same rows.
void TestCurves::wideTracing_data() {
  QTest::addColumn<Routine>("routine");
  QTest::addColumn<TFunctionKind>("kind");
  QTest::addColumn<int>("W");
  QTest::addColumn<int>("k");
  QTest::addColumn<int>("s");
  // 131072 div 2 is exactly 65536, the first half width past the limit. 131073 halves to the same
  // value and covers an odd width.
  QTest::newRow("sine 131072") << Routine(DrawSine) << TFunctionKind::fkSine << 131072 << 100 << 25;
  QTest::newRow("cosine 131073") << Routine(DrawCosine) << TFunctionKind::fkCosine << 131073 << 499
                                 << 7;
}

void TestCurves::wideTracing() {
  QFETCH(Routine, routine);
  QFETCH(TFunctionKind, kind);
  QFETCH(int, W);
  QFETCH(int, k);
  QFETCH(int, s);
  const PlotParams p{W, 900, k, s};
  SegmentEnds canvas;
  routine(canvas, p);
  // One segment ends in each of the columns 1 to W. Checking the size first keeps the indexing
  // below within the vector.
  QCOMPARE(canvas.Segments().size(), std::size_t(W));
  Point prev{-100, 0};
  for (Coord c = 1; c <= W; ++c) {
    // The sine and cosine have a point in every column, so the row is taken without a check.
    const Point next{c, *CurveRow(kind, c, p)};
    const auto& [from, to] = canvas.Segments()[static_cast<std::size_t>(c - 1)];
    // A plain comparison, so that the message is formatted only for a mismatch and not for each of
    // some 131000 segments.
    if (!(from == prev && to == next))
      QFAIL(qPrintable(QStringLiteral("segment %1 is (%2,%3)-(%4,%5), expected (%6,%7)-(%8,%9)")
                           .arg(c - 1)
                           .arg(from.x)
                           .arg(from.y)
                           .arg(to.x)
                           .arg(to.y)
                           .arg(prev.x)
                           .arg(prev.y)
                           .arg(next.x)
                           .arg(next.y)));
    prev = next;
  }
}

// The expected ends here are literal numbers, whereas the tracing tests take theirs from CurveRow
// and would follow an error in it.
void TestCurves::segmentsAt_data() {
  QTest::addColumn<Routine>("routine");
  QTest::addColumn<int>("k");
  QTest::addColumn<int>("s");
  QTest::addColumn<int>("index");
  QTest::addColumn<QString>("expected");

  // W = 1001, H = 701: origin column 500, rows 350 (centre) and 601 (bottom). Rows off the
  // axes were worked out by hand or in double precision, well away from any rounding tie.
  auto row = [](const char* name, Routine r, int k, int s, int index, Point from, Point to) {
    // The index counts segments over the whole routine, across its passes.
    QTest::newRow(name) << r << k << s << index << Line(from.x, from.y, to.x, to.y, kBlack, 6);
  };
  row("parabola vertex", DrawParabola, 50, 100, 0, {500, 601}, {500, 601});
  // At x = 500 the height is 250000 div 50 = 5000, giving row 601 - 5000 = -4399; at x = 501 it is
  // 251001 div 50 = 5020, giving -4419.
  row("parabola right end", DrawParabola, 50, 100, 501, {1000, -4399}, {1001, -4419});
  // The right half takes indices 0 to 501, one for each column from 500 to 1001, so 502 opens the
  // left half.
  row("parabola left edge stroke", DrawParabola, 50, 100, 502, {0, 601}, {0, -4399});
  row("parabola ends at the vertex", DrawParabola, 50, 100, 1002, {499, 601}, {500, 601});
  // Column 1 is x = -499, whose cube over 500 * 500 is about -497.006, so the row is 350 + 497 =
  // 847.
  row("cubic from below the drawing", DrawCubicParabola, 500, 100, 0, {500, 701}, {1, 847});
  row("cubic right end", DrawCubicParabola, 500, 100, 1000, {1000, -150}, {1001, -153});
  row("hyperbola from the axis top", DrawHyperbola, 50, 100, 0, {500, 0}, {501, -4650});
  row("hyperbola right end", DrawHyperbola, 50, 100, 500, {1000, 340}, {1001, 340});
  // The right branch skips column 500 and has one segment fewer than the parabola's right half, so
  // the left one opens at 501.
  row("hyperbola left edge stroke", DrawHyperbola, 50, 100, 501, {0, 350}, {0, 360});
  row("hyperbola left branch end", DrawHyperbola, 50, 100, 1000, {498, 2850}, {499, 5350});
  row("exponential zero-length start", DrawExponential, 50, 100, 0, {500, 501}, {500, 501});
  row("exponential right end", DrawExponential, 50, 100, 501, {1000, 599}, {1001, 599});
  row("exponential left edge stroke", DrawExponential, 50, 100, 502, {0, 501}, {0, -4947});
  row("exponential ends at x=0", DrawExponential, 50, 100, 1002, {499, 500}, {500, 501});
  row("logarithm step off its axis", DrawLogarithm, 1, 100, 0, {100, -110}, {101, -110});
  // Segment i ends in column 101 + i, so index 99 reaches column 200, where the argument is 1 and
  // the logarithm is zero for any base.
  row("logarithm crossing", DrawLogarithm, 1, 100, 99, {199, 349}, {200, 350});
  row("logarithm right end", DrawLogarithm, 1, 100, 900, {1000, 570}, {1001, 570});
  row("sine from off the drawing", DrawSine, 100, 100, 0, {-100, 0}, {1, 254});
  // Segment i ends in column i + 1, so index 499 ends at the origin column 500.
  row("sine through the origin", DrawSine, 100, 100, 499, {499, 351}, {500, 350});
  row("sine right end", DrawSine, 100, 100, 1000, {1000, 446}, {1001, 446});
  row("cosine from off the drawing", DrawCosine, 100, 100, 0, {-100, 0}, {1, 323});
  row("cosine crest", DrawCosine, 100, 100, 499, {499, 250}, {500, 250});
}

void TestCurves::segmentsAt() {
  QFETCH(Routine, routine);
  QFETCH(int, k);
  QFETCH(int, s);
  QFETCH(int, index);
  QFETCH(QString, expected);
  const QStringList ops = Record(routine, PlotParams{1001, 701, k, s});
  // Must come before the indexing: a routine that drew too few segments then fails the row instead
  // of reading past the list.
  QVERIFY(index < ops.size());
  QCOMPARE(ops[index], expected);
}

// At k = 250 the base is exactly 1 and the logarithm has no point in any column. The pen is still
// set to black and width 6, so the next clearing rectangle inherits the same width as after a
// visible curve.
void TestCurves::logarithmAtBaseOneDrawsNothing() {
  RecordingCanvas canvas;
  Dirty(canvas, 3);
  DrawLogarithm(canvas, PlotParams{1001, 701, 250, 100});
  QVERIFY(canvas.Ops().isEmpty());
  QCOMPARE(canvas.PenColor(), clBlack);
  QCOMPARE(canvas.PenWidth(), 6);
  QCOMPARE(canvas.BrushColor(), clBlack);
}

void TestCurves::curveOfEachKind_data() {
  QTest::addColumn<TFunctionKind>("kind");
  QTest::addColumn<Routine>("routine");
  using K = TFunctionKind;
  QTest::newRow("parabola") << K::fkParabola << Routine(DrawParabola);
  QTest::newRow("cubic parabola") << K::fkCubicParabola << Routine(DrawCubicParabola);
  QTest::newRow("hyperbola") << K::fkHyperbola << Routine(DrawHyperbola);
  QTest::newRow("exponential") << K::fkExponential << Routine(DrawExponential);
  QTest::newRow("logarithm") << K::fkLogarithm << Routine(DrawLogarithm);
  QTest::newRow("sine") << K::fkSine << Routine(DrawSine);
  QTest::newRow("cosine") << K::fkCosine << Routine(DrawCosine);
}

void TestCurves::curveOfEachKind() {
  QFETCH(TFunctionKind, kind);
  QFETCH(Routine, routine);
  // k stays away from 250, where the logarithm draws nothing.
  const PlotParams p{1001, 701, 50, 100};
  RecordingCanvas canvas;
  DrawCurveFor(kind, canvas, p);
  // Without this, two empty recordings would compare equal and prove nothing about the choice of
  // routine.
  QVERIFY(!canvas.Ops().isEmpty());
  QCOMPARE(canvas.Ops(), Record(routine, p));
}

namespace {

// Empty when every pixel of the box (inclusive) has the colour, else the first one that has not.
QString OffColour(const Bitmap& bitmap, int x1, int y1, int x2, int y2, QRgb colour) {
  // Rows are scanned from the top and each from the left, so the pixel reported is the topmost
  // one, and the leftmost in its row.
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      if (bitmap.Pixel(x, y) != colour) {
        // The whole pixel value is compared, but the message masks off the alpha byte and pads the
        // rest to six hex digits.
        return QStringLiteral("(%1,%2) is #%3, expected #%4")
            .arg(x)
            .arg(y)
            .arg(bitmap.Pixel(x, y) & 0xFFFFFFu, 6, 16, QLatin1Char('0'))
            .arg(colour & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
      }
    }
  }
  return {};
}

}  // namespace

// The clearing rectangle draws its outline with the width the curve left (6), centred on the box
// one pixel outside the drawing: its inner two pixels show along the top and left edges. On a
// fresh canvas the 1-pixel outline lies wholly outside. The drawing is smaller than the outer
// window size, as the client area is; the sine at k = 1 stays near the horizontal axis, and the
// checked boxes avoid both axes and the curve.
void TestCurves::bandOnlyAfterACurve() {
  // The rectangle's right and bottom sides, at 211 and 181, fall well outside 200 by 150, so its
  // outline can show only along the top and left.
  Bitmap bitmap(200, 150);
  const PlotParams p{210, 180, 1, 100};  // origin (105, 90)
  // Both rebuilds must use this one canvas: the width left by the first curve is what thickens the
  // outline in the second.
  Canvas& canvas = bitmap.GetCanvas();
  // The axes come first because their routine clears the drawing; the other order would wipe the
  // curve.
  const auto rebuild = [&] {
    DrawAxesFor(TFunctionKind::fkSine, canvas, p);
    DrawCurveFor(TFunctionKind::fkSine, canvas, p);
  };

  // The boxes end at row 79, clear of the axis at row 90 and the sine within one row of it. The
  // curve's opening segment from (-100, 0) enters the drawing at about row 90, also below them.
  rebuild();
  for (const QString& off :
       {OffColour(bitmap, 0, 0, 100, 79, clWhite), OffColour(bitmap, 110, 0, 199, 79, clWhite)})
    QVERIFY2(off.isEmpty(), qPrintable(QStringLiteral("first rebuild: ") + off));

  rebuild();
  // A 6-pixel line centred on -1 covers about -4 to 1, so rows 0 and 1 and columns 0 and 1 are
  // green and white begins at 2. The white boxes also show that the fill still reaches right up to
  // the band.
  for (const QString& off :
       {OffColour(bitmap, 0, 0, 100, 1, clGreen), OffColour(bitmap, 110, 0, 199, 1, clGreen),
        OffColour(bitmap, 0, 0, 1, 79, clGreen), OffColour(bitmap, 2, 2, 100, 79, clWhite),
        OffColour(bitmap, 110, 2, 199, 79, clWhite)})
    QVERIFY2(off.isEmpty(), qPrintable(QStringLiteral("second rebuild: ") + off));
}

// No application object is created, so the tests here must not come to need windows or an event
// loop.
QTEST_APPLESS_MAIN(TestCurves)
#include "tst_curves.moc"
