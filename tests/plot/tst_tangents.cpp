// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include <QTest>

#include "colors.h"
#include "guide_lines.h"
#include "kinds/parabola.h"
#include "recording_canvas.h"
#include "tangents.h"

using namespace krivona;
using krivona::testing::RecordingCanvas;

// QTest::addColumn accepts only types known to Qt's meta-object system, so the two types used as
// table columns are declared here. The macro specializes a Qt template and has to stand outside
// every namespace, which is why the names are fully qualified.
Q_DECLARE_METATYPE(krivona::PlotParams)
Q_DECLARE_METATYPE(krivona::TFunctionKind)

namespace {

// The last argument defaults to 100, so the rows vary only the window size and k.
PlotParams Params(int W, int H, int k, int s = 100) {
  return PlotParams{W, H, k, s};
}

// The window of the rows worked out by hand.
const PlotParams kScreen = Params(1024, 768, 50);

// The text has to match character for character what RecordingCanvas writes for a pair of points,
// because the tests compare whole operation strings.
QString Box(Coord x1, Coord y1, Coord x2, Coord y2) {
  return QStringLiteral("(%1,%2)-(%3,%4)").arg(x1).arg(y1).arg(x2).arg(y2);
}

QString Line(Coord x1, Coord y1, Coord x2, Coord y2, const QString& pen) {
  return QStringLiteral("line %1 pen=%2").arg(Box(x1, y1, x2, y2), pen);
}

// A drawn tangent as the canvas sees it: the blue line from column -W through column 1 to
// column W, then the black dot, all with the pen width the canvas had.
QStringList TangentOps(int W, Coord X, Row start, Row left, Row right, Row marker, int width) {
  // The width is passed into all three operations, so a routine that chose its own pen width would
  // fail. For X = 600 and marker = 514 the dot's box is (595,509)-(605,519).
  const QString blue = QStringLiteral("#0000ff/%1").arg(width);
  return {
      Line(-W, start, 1, left, blue),
      Line(1, left, W, right, blue),
      QStringLiteral("ellipse %1 pen=#000000/%2 brush=#000000")
          .arg(Box(X - 5, marker - 5, X + 5, marker + 5))
          .arg(width),
  };
}

// The two guide segments in the pen the tests set, green and 2 wide.
QStringList GuideOps(Coord X, Row axisRow, Row curveRow, Coord endColumn) {
  // The segments share the corner (X, curveRow). Their order counts, since the recorded list is
  // compared in sequence: first the vertical from the axis to the curve, then the horizontal to
  // endColumn.
  const QString pen = QStringLiteral("#008000/2");
  return {Line(X, axisRow, X, curveRow, pen), Line(X, curveRow, endColumn, curveRow, pen)};
}

}  // namespace

// The tangent construction on a canvas, the choice of routine by kind, and the guide lines.
class TestTangents : public QObject {
  Q_OBJECT

 private slots:
  void commonProcedure_data() {
    QTest::addColumn<PlotParams>("p");
    QTest::addColumn<Coord>("X");
    QTest::addColumn<int>("width");
    QTest::addColumn<Coord>("x0");
    QTest::addColumn<Row>("right");
    QTest::addColumn<QStringList>("ops");
    QTest::newRow("pen width 6") << kScreen << Coord{600} << 6 << Coord{88} << Row{-978}
                                 << TangentOps(1024, 600, 4272, 2622, -978, 514, 6);
    QTest::newRow("pen width 1 kept") << kScreen << Coord{600} << 1 << Coord{88} << Row{-978}
                                      << TangentOps(1024, 600, 4272, 2622, -978, 514, 1);
    // Half of 1024 and half of 1025 are both 512 in integer division, so x0 stays 600 - 512 = 88
    // and the right row stays -978, although the line now ends at column 1025. The start row moves
    // from 4272 to 4276, because column -W lies one further left.
    QTest::newRow("odd W, right end drawn at column W")
        << Params(1025, 768, 50) << Coord{600} << 6 << Coord{88} << Row{-978}
        << TangentOps(1025, 600, 4276, 2622, -978, 514, 6);
  }
  void commonProcedure() {
    QFETCH(PlotParams, p);
    QFETCH(Coord, X);
    QFETCH(int, width);
    QFETCH(Coord, x0);
    QFETCH(Row, right);
    QFETCH(QStringList, ops);
    RecordingCanvas canvas;
    // Green and white differ from the black that must be left behind, and (3,4) differs from the
    // final pen position, so the checks below cannot pass on the starting state alone.
    canvas.SetPenColor(clGreen);
    canvas.SetPenWidth(width);
    canvas.SetBrushColor(clWhite);
    canvas.MoveTo(3, 4);

    // QCOMPARE needs the same type on both sides, hence the explicit optional. It also tells a
    // drawn tangent from the empty result of a refused one.
    QCOMPARE(DrawParabolaTangent(canvas, p, X), std::optional<Coord>(x0));
    QCOMPARE(canvas.Ops(), ops);
    // The dot comes last and its black stays in both pen and brush, so a caller that wants its own
    // colours afterwards has to set them again. The width stays the caller's.
    QCOMPARE(canvas.PenColor(), clBlack);
    QCOMPARE(canvas.BrushColor(), clBlack);
    QCOMPARE(canvas.PenWidth(), width);
    // The pen rests at the right end of the blue line, since the dot does not move it. The extra
    // parentheses keep the comma inside the braces from splitting the macro's argument.
    QVERIFY(canvas.PenPos() == (Point{p.W, right}));
  }

  void guardChangesNothing_data() {
    QTest::addColumn<TFunctionKind>("kind");
    QTest::addColumn<PlotParams>("p");
    QTest::addColumn<Coord>("X");
    QTest::newRow("hyperbola middle column") << TFunctionKind::fkHyperbola << kScreen << Coord{512};
    // Column 508 is 508 - 512 = -4 and column 516 is +4, so the hyperbola is refused on both sides
    // of its middle and not just at zero.
    QTest::newRow("hyperbola x0=-4") << TFunctionKind::fkHyperbola << kScreen << Coord{508};
    QTest::newRow("hyperbola x0=4") << TFunctionKind::fkHyperbola << kScreen << Coord{516};
    // The logarithm counts its abscissa from column 100, so X = 100 means 0 and X = -20 means
    // -120. Neither has a logarithm.
    QTest::newRow("logarithm X=100") << TFunctionKind::fkLogarithm << kScreen << Coord{100};
    QTest::newRow("logarithm X=-20") << TFunctionKind::fkLogarithm << kScreen << Coord{-20};
    // At k = 250 the base is 1, and no logarithm to base 1 exists. Column 300 is a usable point
    // for k = 300 in the dispatch rows, so here k alone causes the refusal.
    QTest::newRow("logarithm base 1")
        << TFunctionKind::fkLogarithm << Params(1024, 768, 250) << Coord{300};
  }
  void guardChangesNothing() {
    QFETCH(TFunctionKind, kind);
    QFETCH(PlotParams, p);
    QFETCH(Coord, X);
    RecordingCanvas canvas;
    canvas.SetPenColor(clGreen);
    canvas.SetPenWidth(3);
    canvas.SetBrushColor(clWhite);
    canvas.MoveTo(7, 9);

    // A refusal has to be decided before the canvas is touched: the result is empty, nothing is
    // drawn, and pen, brush and position are as the caller left them.
    QCOMPARE(DrawTangentFor(kind, canvas, p, X), std::nullopt);
    QVERIFY(canvas.Ops().isEmpty());
    QCOMPARE(canvas.PenColor(), clGreen);
    QCOMPARE(canvas.PenWidth(), 3);
    QCOMPARE(canvas.BrushColor(), clWhite);
    QVERIFY(canvas.PenPos() == (Point{7, 9}));
  }

  // One row worked out by hand for each kind, through the dispatch: a wrong pick shows.
  void dispatch_data() {
    QTest::addColumn<TFunctionKind>("kind");
    QTest::addColumn<PlotParams>("p");
    QTest::addColumn<Coord>("X");
    QTest::addColumn<Coord>("x0");
    QTest::addColumn<QStringList>("ops");
    // This row and the cubic one share X, x0 and even the start row 4272. The rows at column 1 and
    // column W and the dot tell the two routines apart.
    QTest::newRow("parabola") << TFunctionKind::fkParabola << kScreen << Coord{600} << Coord{88}
                              << TangentOps(1024, 600, 4272, 2622, -978, 514, 6);
    QTest::newRow("cubic parabola") << TFunctionKind::fkCubicParabola << kScreen << Coord{600}
                                    << Coord{88} << TangentOps(1024, 600, 4272, 913, -37, 357, 6);
    QTest::newRow("hyperbola") << TFunctionKind::fkHyperbola << kScreen << Coord{600} << Coord{88}
                               << TangentOps(1024, 600, 327, -60, 601, 327, 6);
    QTest::newRow("exponential") << TFunctionKind::fkExponential << Params(1024, 768, 500)
                                 << Coord{612} << Coord{100}
                                 << TangentOps(1024, 612, -1, 2042, -711, 398, 6);
    QTest::newRow("logarithm") << TFunctionKind::fkLogarithm << Params(1024, 768, 300) << Coord{300}
                               << Coord{200} << TangentOps(1024, 300, -1, 785, -1775, 37, 6);
    // With x0 = 100 and a scale of 100 the angle is 1 radian, so the dot is at 384 - 50 * sin(1),
    // about 342. The cosine row below gives 384 - 50 * cos(1), about 357.
    QTest::newRow("sine") << TFunctionKind::fkSine << kScreen << Coord{612} << Coord{100}
                          << TangentOps(1024, 612, -1, 507, 231, 342, 6);
    QTest::newRow("cosine") << TFunctionKind::fkCosine << kScreen << Coord{612} << Coord{100}
                            << TangentOps(1024, 612, -1, 100, 530, 357, 6);
  }
  void dispatch() {
    QFETCH(TFunctionKind, kind);
    QFETCH(PlotParams, p);
    QFETCH(Coord, X);
    QFETCH(Coord, x0);
    QFETCH(QStringList, ops);
    RecordingCanvas canvas;
    canvas.SetPenWidth(6);
    QCOMPARE(DrawTangentFor(kind, canvas, p, X), std::optional<Coord>(x0));
    QCOMPARE(canvas.Ops(), ops);
  }

  void guideLines_data() {
    QTest::addColumn<TFunctionKind>("kind");
    QTest::addColumn<PlotParams>("p");
    QTest::addColumn<Coord>("X");
    QTest::addColumn<QStringList>("ops");
    // The parabola and the exponential measure from row 768 - 100 = 668, the other kinds from the
    // middle row 384. The horizontal segment runs to the middle column 512, except for the
    // logarithm, whose segment ends at column 100.
    QTest::newRow("parabola") << TFunctionKind::fkParabola << kScreen << Coord{600}
                              << GuideOps(600, 668, 514, 512);
    QTest::newRow("cubic parabola")
        << TFunctionKind::fkCubicParabola << kScreen << Coord{600} << GuideOps(600, 384, 357, 512);
    // The corner is the curve's pixel (327), not the tangent's dot (326).
    QTest::newRow("hyperbola X=599")
        << TFunctionKind::fkHyperbola << kScreen << Coord{599} << GuideOps(599, 384, 327, 512);
    QTest::newRow("exponential base 1") << TFunctionKind::fkExponential << Params(1024, 768, 250)
                                        << Coord{100} << GuideOps(100, 668, 568, 512);
    QTest::newRow("logarithm k=320") << TFunctionKind::fkLogarithm << Params(1024, 768, 320)
                                     << Coord{227} << GuideOps(227, 384, 299, 100);
    QTest::newRow("sine") << TFunctionKind::fkSine << kScreen << Coord{612}
                          << GuideOps(612, 384, 342, 512);
    QTest::newRow("cosine") << TFunctionKind::fkCosine << kScreen << Coord{612}
                            << GuideOps(612, 384, 357, 512);
    // An empty list stands for a column where the curve has no point, so neither segment may
    // appear.
    QTest::newRow("hyperbola middle column")
        << TFunctionKind::fkHyperbola << kScreen << Coord{512} << QStringList();
    QTest::newRow("logarithm X=100")
        << TFunctionKind::fkLogarithm << kScreen << Coord{100} << QStringList();
    QTest::newRow("logarithm X=-7")
        << TFunctionKind::fkLogarithm << kScreen << Coord{-7} << QStringList();
    QTest::newRow("logarithm base 1")
        << TFunctionKind::fkLogarithm << Params(1024, 768, 250) << Coord{300} << QStringList();
  }
  void guideLines() {
    QFETCH(TFunctionKind, kind);
    QFETCH(PlotParams, p);
    QFETCH(Coord, X);
    QFETCH(QStringList, ops);
    RecordingCanvas canvas;
    canvas.SetPenColor(clGreen);
    canvas.SetPenWidth(2);
    canvas.MoveTo(7, 9);

    DrawGuideLines(kind, canvas, p, X);
    QCOMPARE(canvas.Ops(), ops);
    QCOMPARE(canvas.PenColor(), clGreen);
    // The position is checked just for refused points, where it must not move. After a drawn pair
    // the test leaves it open.
    if (ops.isEmpty()) QVERIFY(canvas.PenPos() == (Point{7, 9}));
  }
};

// No application object is created; the recording canvas needs neither a screen nor an event loop.
QTEST_APPLESS_MAIN(TestTangents)
#include "tst_tangents.moc"
