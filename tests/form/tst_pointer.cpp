// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// What the pointer does on the drawing: construct, drag, hover guides, arm the motion.
// Expected pictures are earlier pictures with the expected strokes drawn on a copy by the canvas,
// at rows worked out here from the row formulas and checked by hand for X = 600 and 505, never
// by the plotting routines under test. The layers are seen as a user sees them: a hover paints
// the Snapshot back, a press in single-tangent mode the Background, and right after a rebuild
// both hold the picture shown.
#include <QCheckBox>
#include <QLabel>
#include <QList>
#include <QMouseEvent>
#include <QPoint>
#include <QSlider>
#include <QWindow>
#include <algorithm>

#include "form_fixture.h"
#include "model_scenes.h"
#include "offscreen_main.h"

using namespace krivona;
using namespace krivona::testing;

namespace {

constexpr int kK = 50;  // the scale at start-up

enum Kind { kParabola = 0, kHyperbola = 2, kLogarithm = 4, kSine = 5 };

// A tangent's rows: start (column -W), left end (column 1), right end (column W), marker.
struct Rows {
  int start, left, right, marker;
  friend constexpr bool operator==(const Rows&, const Rows&) = default;
};

// The parabola's tangent rows, all in 32-bit integers with C++'s truncating division (= div).
constexpr Rows ParabolaRows(int X) {
  const int x0 = X - kW / 2;
  const int axis = kH - 100;
  const auto row = [&](int u) { return axis - ((2 * x0 * (u - x0)) / kK + (x0 * x0) / kK); };
  return {axis - (2 * x0 * -kW) / kK, row(1 - kW / 2), row(kW / 2), axis - (x0 * x0) / kK};
}
// Rows worked out by hand.
static_assert(ParabolaRows(600) == Rows{4272, 2622, -978, 514});
static_assert(ParabolaRows(505) == Rows{382, 527, 813, 668});

// The parabola's guides: up from the x axis to the curve's point, across to the y axis.
QList<QPoint> ParabolaGuides(int X) {
  const int row = ParabolaRows(X).marker;
  return {{X, kH - 100}, {X, row}, {kW / 2, row}};
}

// A picture as it was, with strokes drawn on a copy of it.
class Expected {
 public:
  explicit Expected(const QImage& base) : image_(base.copy()) {}
  explicit Expected(const Bitmap& base) : Expected(base.Image()) {}
  Expected(const Expected& other) : Expected(other.image_) {}
  Expected& operator=(const Expected&) = delete;
  // Black polyline 2 pixels wide.
  Expected& Guides(const QList<QPoint>& corners) {
    if (corners.isEmpty()) return *this;
    Canvas& canvas = canvas_;
    canvas.SetPenColor(clBlack);
    canvas.SetPenWidth(2);
    canvas.MoveTo(corners.front().x(), corners.front().y());
    for (const QPoint corner : corners.mid(1)) canvas.LineTo(corner.x(), corner.y());
    return *this;
  }
  // Blue line 6 pixels wide, then the black dot of the marker.
  Expected& Tangent(int X, const Rows& rows) {
    Canvas& canvas = canvas_;
    canvas.SetPenColor(clBlue);
    canvas.SetPenWidth(6);
    canvas.MoveTo(-kW, rows.start);
    canvas.LineTo(1, rows.left);
    canvas.LineTo(kW, rows.right);
    canvas.SetPenColor(clBlack);
    canvas.SetBrushColor(clBlack);
    canvas.Ellipse(X - 5, rows.marker - 5, X + 5, rows.marker + 5);
    return *this;
  }
  Expected& ParabolaTangent(int X) { return Tangent(X, ParabolaRows(X)); }
  const QImage& Image() const { return image_; }

 private:
  QImage image_;
  RasterCanvas canvas_{image_};
};

int CountPixels(const QImage& image, QRgb color) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == color;
  return count;
}

// The longest run of `color` in one row of the picture.
int LongestRun(const QImage& image, int row, QRgb color) {
  int longest = 0;
  for (int x = 0, run = 0; x < image.width(); ++x) {
    run = image.pixel(x, row) == color ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

// The window shown with a kind picked, and the pointer on its image in surface coordinates.
// Presses and releases go to the image as QTest sends them; moves are sent as mouse events so
// that no event loop runs (a running timer would tick in between).
struct Scene : ShownForm {
  explicit Scene(int kind = kParabola) { PickKind(kind); }

  TForm1& Form() const { return *form; }
  QString Readout() const { return Label("Label1")->text(); }
  Expected FromBackground() const { return Expected(Background()); }
  Expected FromSurface() const { return Expected(Surface()); }
  // The column of the last tangent, from the parabola's readout.
  int ReadoutColumn() const { return Readout().toInt() + kW / 2; }

  void Press(Qt::MouseButton button, int x, int y = 300) const {
    QTest::mousePress(Image1(), button, {}, QPoint(x, y));
  }
  void Release(Qt::MouseButton button, int x, int y = 300) const {
    QTest::mouseRelease(Image1(), button, {}, QPoint(x, y));
  }
  void Click(Qt::MouseButton button, int x, int y = 300) const {
    Press(button, x, y);
    Release(button, x, y);
  }
  void Move(int x, int y = 300, Qt::MouseButtons held = Qt::NoButton) const {
    const QPointF local(x, y);
    QMouseEvent move(QEvent::MouseMove, local, Image1()->mapToGlobal(local), Qt::NoButton, held,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(Image1(), &move);
  }
  // What a hover at column X shows once the motion is stopped: the Snapshot, here `snapshot`,
  // with the parabola's guides. Empty when the picture is that.
  QString HoverShows(const QImage& snapshot, int X) const {
    Move(X);
    return FirstDifference(Picture(), Expected(snapshot).Guides(ParabolaGuides(X)).Image());
  }
  void Pause() const { QTest::mouseClick(Button("SpeedButton2"), Qt::LeftButton); }
  // Single-tangent mode, switched with the check box itself.
  void SetSingleTangent(bool on) const {
    QCheckBox* box = Get<QCheckBox>("CheckBox2");
    if (box->isChecked() != on) QTest::mouseClick(box, Qt::LeftButton);
  }
};

}  // namespace

class PointerTest : public QObject {
  Q_OBJECT

 private slots:
  // Single-tangent mode on: Background + the new tangent, saved as the Snapshot; the earlier
  // tangent and the hover's guides are gone. The middle button does what the left one does.
  void clickInSingleTangentModeShowsOneTangent_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("X");
    QTest::addColumn<QString>("readout");
    QTest::newRow("left at 600") << Qt::LeftButton << 600 << "88";
    QTest::newRow("left at 505") << Qt::LeftButton << 505 << "-7";
    QTest::newRow("left at W div 2") << Qt::LeftButton << kW / 2 << "0";
    QTest::newRow("middle at 600") << Qt::MiddleButton << 600 << "88";
  }
  void clickInSingleTangentModeShowsOneTangent() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, X);
    QFETCH(QString, readout);
    Scene scene;
    QVERIFY(scene.Get<QCheckBox>("CheckBox2")->isChecked());
    scene.Click(Qt::LeftButton, 400);
    scene.Move(X);

    scene.Press(button, X);
    QCOMPARE(scene.Readout(), readout);
    const QImage expected = scene.FromBackground().ParabolaTangent(X).Image();
    QCOMPARE(FirstDifference(scene.Picture(), expected), QString());
    // The dot is centred on the graph point (for X = 600 the box (595, 509, 605, 519)).
    QCOMPARE(scene.Pixel(X, ParabolaRows(X).marker), clBlack);

    // The release ends the drag: a move afterwards only hovers over what was saved.
    scene.Release(button, X);
    QCOMPARE(scene.HoverShows(expected, 700), QString());
    QCOMPARE(scene.Readout(), readout);
  }

  // A click and a hover with every kind at other scales and periods draw the tangent and the
  // guides of the tests' own model on its scene.
  void tangentAndGuidesAreTheModels_data() { AddModelSettings(); }
  void tangentAndGuidesAreTheModels() {
    QFETCH(int, kind);
    QFETCH(int, k);
    QFETCH(int, s);
    QFETCH(int, X);
    QFETCH(int, hoverX);
    Scene scene;
    const oracle::Setting setting = ShowSetting(scene, kind, k, s);
    const std::unique_ptr<Bitmap> expected = ModelScene(scene, setting);

    scene.Click(Qt::LeftButton, X);
    oracle::DrawTangent(expected->GetCanvas(), setting, X);
    QString difference = FirstDifference(scene.Picture(), expected->Image());
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    scene.Move(hoverX);
    oracle::DrawGuides(expected->GetCanvas(), setting, hoverX);
    difference = FirstDifference(scene.Picture(), expected->Image());
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
  }

  // Single-tangent mode off: each click adds its tangent and keeps the guides shown at its
  // column.
  void clicksWithoutSingleTangentModeAccumulate() {
    Scene scene;
    scene.SetSingleTangent(false);
    QVERIFY(!scene.Get<QCheckBox>("CheckBox2")->isChecked());
    Expected expected = scene.FromBackground();
    for (const int X : {505, 600}) {
      // The hover shows what the previous click saved.
      QCOMPARE(scene.HoverShows(expected.Image(), X), QString());
      scene.Click(Qt::LeftButton, X);
      expected.Guides(ParabolaGuides(X)).ParabolaTangent(X);
      QCOMPARE(FirstDifference(scene.Picture(), expected.Image()), QString());
    }
    QCOMPARE(scene.HoverShows(expected.Image(), 700), QString());
    QCOMPARE(scene.Readout(), QStringLiteral("88"));
  }

  // A press stops a running motion, shows the pause button down and starts a drag; the picture
  // it draws on is the Background (single-tangent mode) or the one the tick left.
  void pressStopsTheMotion_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("single");
    QTest::newRow("left, single tangent") << Qt::LeftButton << true;
    QTest::newRow("middle, single tangent") << Qt::MiddleButton << true;
    QTest::newRow("left, accumulating") << Qt::LeftButton << false;
    QTest::newRow("middle, accumulating") << Qt::MiddleButton << false;
  }
  void pressStopsTheMotion() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, single);
    Scene scene;
    scene.SetSingleTangent(single);
    scene.Press(Qt::RightButton, 600);
    scene.Form().Timer1Timer();  // one tick: the Background and the tangent at AnimX
    const int animated = scene.ReadoutColumn();
    QCOMPARE(
        FirstDifference(scene.Picture(), scene.FromBackground().ParabolaTangent(animated).Image()),
        QString());
    QVERIFY(scene.Timer1()->Enabled());
    QVERIFY(scene.Button("SpeedButton3")->Down());

    scene.Press(button, 600);
    QVERIFY(!scene.Timer1()->Enabled());
    QVERIFY(scene.Button("SpeedButton2")->Down());
    QVERIFY(!scene.Button("SpeedButton3")->Down());
    Expected expected = scene.FromBackground();
    if (!single) expected.ParabolaTangent(animated);
    expected.ParabolaTangent(600);
    QCOMPARE(FirstDifference(scene.Picture(), expected.Image()), QString());
    // The drag the press began: a move draws the Background, the guides and the tangent there.
    scene.Move(610, 300, button);
    QCOMPARE(FirstDifference(
                 scene.Picture(),
                 scene.FromBackground().Guides(ParabolaGuides(610)).ParabolaTangent(610).Image()),
             QString());
    scene.Release(button, 610);
  }

  // A drag with moves shows the bare graph, the last move's guides and one tangent there, in
  // either mode; the release saves exactly that, and later hovers show those guides again.
  void dragLeavesOneTangent_data() {
    QTest::addColumn<bool>("single");
    QTest::newRow("single tangent") << true;
    QTest::newRow("accumulating") << false;
  }
  void dragLeavesOneTangent() {
    QFETCH(bool, single);
    Scene scene;
    scene.SetSingleTangent(single);
    scene.Click(Qt::LeftButton, 400);
    scene.Press(Qt::LeftButton, 505);
    scene.Move(560, 300, Qt::LeftButton);
    scene.Move(600, 300, Qt::LeftButton);
    const QImage dragged =
        scene.FromBackground().Guides(ParabolaGuides(600)).ParabolaTangent(600).Image();
    QCOMPARE(FirstDifference(scene.Picture(), dragged), QString());
    QCOMPARE(scene.Readout(), QStringLiteral("88"));

    scene.Release(Qt::LeftButton, 600);
    QCOMPARE(FirstDifference(scene.Picture(), dragged), QString());
    QCOMPARE(scene.HoverShows(dragged, 505), QString());
    QCOMPARE(scene.Readout(), QStringLiteral("88"));
  }

  // Hovering: the Snapshot plus the current column's guides, black and 2 pixels wide; the
  // previous guides go; the readout stays; a tangent drawn afterwards is 6 pixels wide again.
  void hoverShowsTheSnapshotAndTheCurrentGuides() {
    Scene scene;
    scene.Click(Qt::LeftButton, 400);
    const QImage snapshot = scene.Picture();

    QCOMPARE(scene.HoverShows(snapshot, 600), QString());
    // The vertical guide covers columns 599 and 600 from the x axis (668) up to the point (514).
    QCOMPARE(scene.Pixel(598, 600), clWhite);
    QCOMPARE(scene.Pixel(599, 600), clBlack);
    QCOMPARE(scene.Pixel(600, 600), clBlack);
    QCOMPARE(scene.Pixel(601, 600), clWhite);
    QCOMPARE(scene.Pixel(550, 512), clWhite);
    QCOMPARE(scene.Pixel(550, 513), clBlack);
    QCOMPARE(scene.Pixel(550, 514), clBlack);
    QCOMPARE(scene.Pixel(550, 515), clWhite);

    QCOMPARE(scene.HoverShows(snapshot, 505), QString());
    QCOMPARE(scene.Pixel(600, 600), clWhite);
    QCOMPARE(scene.Readout(), QStringLiteral("-112"));

    scene.Click(Qt::LeftButton, 600);
    QCOMPARE(FirstDifference(scene.Picture(), scene.FromBackground().ParabolaTangent(600).Image()),
             QString());
    // Row 100 crosses the steep line near column 718, far from the curve.
    QVERIFY(LongestRun(scene.Surface().Image(), 100, clBlue) >= 6);
  }

  // The kinds' guides where they differ from the rest, and the pen width step, which runs whether
  // or not guides are drawn (also at the logarithm's base 1, where none can be computed).
  void guidesOfTheKind_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("X");
    QTest::addColumn<QList<QPoint>>("guides");
    QTest::addColumn<QPoint>("probe");  // a pixel that the guides turn black (the curve
    // starts its right branch at (512, 0), so the top rows of column 513 are black already)
    QTest::newRow("parabola at 600")
        << int(kParabola) << kK << 600 << ParabolaGuides(600) << QPoint(600, 600);
    // H div 2 - Round((1 / x0) * 100 * k): 384 - 57 at x0 = 88, 384 -+ 5000 at x0 = +-1.
    QTest::newRow("hyperbola at 600")
        << int(kHyperbola) << kK << 600 << QList<QPoint>{{600, 384}, {600, 327}, {512, 327}}
        << QPoint(550, 327);
    QTest::newRow("hyperbola at W div 2")
        << int(kHyperbola) << kK << kW / 2 << QList<QPoint>{} << QPoint();
    QTest::newRow("hyperbola at W div 2 + 1, off the top")
        << int(kHyperbola) << kK << kW / 2 + 1
        << QList<QPoint>{{513, 384}, {513, -4616}, {512, -4616}} << QPoint(513, 5);
    QTest::newRow("hyperbola at W div 2 - 1, off the bottom")
        << int(kHyperbola) << kK << kW / 2 - 1
        << QList<QPoint>{{511, 384}, {511, 5384}, {512, 5384}} << QPoint(511, 763);
    // With k = 300 the curve's row at X = 300 is 37.
    QTest::newRow("logarithm at 300")
        << int(kLogarithm) << 300 << 300 << QList<QPoint>{{300, 384}, {300, 37}, {100, 37}}
        << QPoint(200, 37);
    QTest::newRow("logarithm at 100")
        << int(kLogarithm) << kK << 100 << QList<QPoint>{} << QPoint();
    QTest::newRow("logarithm at 40") << int(kLogarithm) << kK << 40 << QList<QPoint>{} << QPoint();
    QTest::newRow("logarithm at base 1")
        << int(kLogarithm) << 250 << 300 << QList<QPoint>{} << QPoint();
    QTest::newRow("logarithm at base 1, X = 200")
        << int(kLogarithm) << 250 << 200 << QList<QPoint>{} << QPoint();
  }
  void guidesOfTheKind() {
    QFETCH(int, kind);
    QFETCH(int, k);
    QFETCH(int, X);
    QFETCH(QList<QPoint>, guides);
    QFETCH(QPoint, probe);
    Scene scene(kind);
    scene.SetScale(k);
    const QImage snapshot = scene.Picture();
    // A width that neither the guides nor the step after them use.
    scene.Image1()->GetCanvas().SetPenWidth(1);

    const QImage expected = Expected(snapshot).Guides(guides).Image();
    scene.Move(X);
    QCOMPARE(FirstDifference(scene.Picture(), expected), QString());
    if (!probe.isNull()) {
      QVERIFY(snapshot.pixel(probe) != clBlack);
      QCOMPARE(scene.Pixel(probe.x(), probe.y()), clBlack);
    }
    QCOMPARE(scene.Image1()->GetCanvas().PenWidth(), 6);
    QCOMPARE(scene.Readout(), QStringLiteral("0"));
    // The hover saved nothing: the same hover again shows the same.
    scene.Move(X);
    QCOMPARE(FirstDifference(scene.Picture(), expected), QString());
  }

  // Where the kind has neither guides nor a tangent, a drag shows the bare graph and the
  // readout keeps the last tangent's value.
  void dragWhereTheKindDrawsNothingShowsTheBareGraph_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("readout");  // of the click at 300 before the drag
    QTest::newRow("logarithm, left of its domain") << int(kLogarithm) << kK << 40 << 60 << "200";
    QTest::newRow("logarithm, at column 100") << int(kLogarithm) << kK << 100 << 100 << "200";
    QTest::newRow("logarithm at base 1") << int(kLogarithm) << 250 << 300 << 310 << "200";
    QTest::newRow("hyperbola, to W div 2") << int(kHyperbola) << kK << 510 << kW / 2 << "-212";
  }
  void dragWhereTheKindDrawsNothingShowsTheBareGraph() {
    QFETCH(int, kind);
    QFETCH(int, k);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, readout);
    Scene scene(kind);
    scene.Click(Qt::LeftButton, 300);
    QCOMPARE(scene.Readout(), readout);
    scene.SetScale(k);

    scene.Press(Qt::LeftButton, from);
    scene.Move(to, 300, Qt::LeftButton);
    QCOMPARE(FirstDifference(scene.Picture(), scene.BackgroundImage()), QString());
    scene.Release(Qt::LeftButton, to);
    // The kind has no guides there either: the hover shows the Snapshot as it is.
    scene.Move(to);
    QCOMPARE(FirstDifference(scene.Picture(), scene.BackgroundImage()), QString());
    QCOMPARE(scene.Readout(), readout);
    QCOMPARE(scene.Image1()->GetCanvas().PenWidth(), 6);
  }

  // While the motion runs and no drag is in progress, moves change nothing at all.
  void movesWhileTheMotionRunsChangeNothing() {
    Scene scene;
    scene.Click(Qt::LeftButton, 505);
    const QImage snapshot = scene.Picture();
    scene.Press(Qt::RightButton, 505);
    scene.Form().Timer1Timer();
    QVERIFY(scene.Timer1()->Enabled());
    const QImage shown = scene.Picture();
    const QString readout = scene.Readout();
    for (const int X : {600, 700, 505}) scene.Move(X);
    QCOMPARE(FirstDifference(scene.Picture(), shown), QString());
    QCOMPARE(scene.Readout(), readout);
    // Stopped, the first hover shows the Snapshot of the click, untouched by the moves.
    scene.Pause();
    QCOMPARE(scene.HoverShows(snapshot, 600), QString());
    QCOMPARE(scene.Readout(), readout);
  }

  // Before any tangent the readout is "0": the motion starts just right of the image's middle
  // (the logarithm at 103), which the first tick moves on by one; nothing is drawn or saved, the
  // drag state stays.
  void rightPressBeforeAnyTangentStartsTheMotion_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("animX");
    QTest::addColumn<int>("hover");
    QTest::addColumn<QList<QPoint>>("guides");
    QTest::newRow("parabola") << int(kParabola) << kImageWidth / 2 + 3 << 600
                              << ParabolaGuides(600);
    QTest::newRow("logarithm") << int(kLogarithm) << 103 << 50 << QList<QPoint>{};
  }
  void rightPressBeforeAnyTangentStartsTheMotion() {
    QFETCH(int, kind);
    QFETCH(int, animX);
    QFETCH(int, hover);
    QFETCH(QList<QPoint>, guides);
    Scene scene(kind);
    QCOMPARE(scene.Image1()->width(), kImageWidth);
    scene.Move(600);  // guides on the picture, not in the Snapshot
    const QImage shown = scene.Picture();

    scene.Press(Qt::RightButton, 600);
    QVERIFY(scene.Timer1()->Enabled());
    QVERIFY(scene.Button("SpeedButton3")->Down());
    QVERIFY(!scene.Button("SpeedButton1")->Down() && !scene.Button("SpeedButton2")->Down());
    QCOMPARE(FirstDifference(scene.Picture(), shown), QString());
    QCOMPARE(scene.Readout(), QStringLiteral("0"));

    scene.Form().Timer1Timer();
    const int originColumn = kind == kLogarithm ? 100 : kW / 2;
    QCOMPARE(scene.Readout(), QString::number(animX + 1 - originColumn));
    // Not dragging, and nothing saved: stopped, a hover shows the bare graph and its guides.
    scene.Pause();
    scene.Move(hover);
    QCOMPARE(FirstDifference(scene.Picture(), scene.FromBackground().Guides(guides).Image()),
             QString());
  }

  // A right press with the left button held starts the motion and keeps the drag: moves then
  // draw the tangent straight over the picture, and the release ends the drag.
  void rightPressDuringALeftDragKeepsTheDrag() {
    Scene scene;
    scene.Press(Qt::LeftButton, 505);
    scene.Press(Qt::RightButton, 505);
    QVERIFY(scene.Timer1()->Enabled());

    Expected expected = scene.FromSurface();
    scene.Move(600, 300, Qt::LeftButton | Qt::RightButton);
    QCOMPARE(FirstDifference(scene.Picture(), expected.ParabolaTangent(600).Image()), QString());
    QCOMPARE(scene.Readout(), QStringLiteral("88"));
    scene.Release(Qt::RightButton, 600);
    // The motion started from the readout -7 of the press: the tick goes on from there.
    scene.Form().Timer1Timer();
    QCOMPARE(scene.ReadoutColumn(), -7 + kImageWidth / 2 + 3 + 1);
    // The right release ended the drag and saved what was shown then.
    scene.Pause();
    QCOMPARE(scene.HoverShows(expected.Image(), 700), QString());
    scene.Release(Qt::LeftButton, 700);
  }

  // A right press while the motion runs restarts it from the readout, forward, on the old
  // schedule.
  void rightPressWhileRunningRestartsFromTheReadout() {
    Scene scene;
    scene.Click(Qt::LeftButton, 600);
    QTest::mouseClick(scene.Button("SpeedButton1"), Qt::LeftButton);  // backward
    QVERIFY(scene.Timer1()->Enabled());
    QVERIFY(scene.Button("SpeedButton1")->Down());
    scene.Form().Timer1Timer();
    scene.Form().Timer1Timer();
    const QString readout = scene.Readout();
    QVERIFY(readout != QStringLiteral("88"));
    const QImage shown = scene.Picture();

    scene.Press(Qt::RightButton, 300);
    QVERIFY(scene.Timer1()->Enabled());
    QVERIFY(scene.Button("SpeedButton3")->Down());
    QVERIFY(!scene.Button("SpeedButton1")->Down());
    QCOMPARE(FirstDifference(scene.Picture(), shown), QString());
    QCOMPARE(scene.Readout(), readout);
    // Forward from the readout: the next tick is one column right of the start.
    scene.Form().Timer1Timer();
    QCOMPARE(scene.ReadoutColumn(), readout.toInt() + kImageWidth / 2 + 3 + 1);
  }

  // Every release saves what is shown and ends the drag: without a press, after a right press
  // (with or without a tick in between), and a right release during a left drag.
  void releaseSavesTheSnapshotAndEndsTheDrag_data() {
    QTest::addColumn<bool>("leftDrag");
    QTest::addColumn<bool>("rightPress");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<Qt::MouseButton>("released");
    QTest::newRow("no press") << false << false << false << Qt::LeftButton;
    QTest::newRow("right press") << false << true << false << Qt::RightButton;
    QTest::newRow("right press and a tick") << false << true << true << Qt::RightButton;
    QTest::newRow("right release in a left drag") << true << false << false << Qt::RightButton;
  }
  void releaseSavesTheSnapshotAndEndsTheDrag() {
    QFETCH(bool, leftDrag);
    QFETCH(bool, rightPress);
    QFETCH(bool, tick);
    QFETCH(Qt::MouseButton, released);
    Scene scene;
    if (leftDrag) scene.Press(Qt::LeftButton, 505);
    scene.Move(600, 300, leftDrag ? Qt::LeftButton : Qt::NoButton);
    if (rightPress) scene.Press(Qt::RightButton, 600);
    if (tick) scene.Form().Timer1Timer();
    const QImage shown = scene.Picture();
    QVERIFY(!FirstDifference(shown, scene.BackgroundImage()).isEmpty());

    scene.Release(released, 600);
    QCOMPARE(FirstDifference(scene.Picture(), shown), QString());
    // Stopped, a hover shows what the release saved, and only guides: the drag has ended.
    scene.Pause();
    QCOMPARE(scene.HoverShows(shown, 700), QString());
    if (leftDrag) QTest::mouseRelease(scene.Image1(), Qt::LeftButton, {}, QPoint(700, 300));
  }

  // Through the window as the platform delivers it: the button's grab keeps the image getting
  // the moves and the release outside it, for the middle button as for the left (Qt grabs for
  // every button). Back over the image the pointer only hovers.
  void dragReleasedOutsideTheImageEnds_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("middle") << Qt::MiddleButton;
  }
  void dragReleasedOutsideTheImageEnds() {
    QFETCH(Qt::MouseButton, button);
    Scene scene;
    QWindow* window = scene.form->windowHandle();
    QTest::mousePress(window, button, {}, QPoint(600, 300));
    QTest::mouseMove(window, QPoint(-30, 300));
    QCOMPARE(scene.Readout(), QStringLiteral("-542"));
    const QImage outside =
        scene.FromBackground().Guides(ParabolaGuides(-30)).ParabolaTangent(-30).Image();
    QCOMPARE(FirstDifference(scene.Picture(), outside), QString());

    QTest::mouseRelease(window, button, {}, QPoint(-30, 300));

    QTest::mouseMove(window, QPoint(600, 300));
    QCOMPARE(
        FirstDifference(scene.Picture(), Expected(outside).Guides(ParabolaGuides(600)).Image()),
        QString());
    QCOMPARE(scene.Readout(), QStringLiteral("-542"));
  }

  // Presses on the controls over the drawing stay there: clicked through the window at those
  // places, no tangent is drawn and the readout keeps "0".
  void pressesOnTheControlsDoNotReachTheDrawing_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("offset");  // inside the control
    QTest::newRow("panel 1, between its controls") << "Panel1" << QPoint(162, 40);
    QTest::newRow("panel 2, between the buttons") << "Panel2" << QPoint(38, 42);
    QTest::newRow("period slider") << "TrackBar2" << QPoint(75, 17);
    QTest::newRow("credit label") << "Label4" << QPoint(5, 5);
  }
  void pressesOnTheControlsDoNotReachTheDrawing() {
    QFETCH(QString, control);
    QFETCH(QPoint, offset);
    Scene scene(kSine);  // the period slider shows
    QWidget* widget = scene.form->findChild<QWidget*>(control);
    QVERIFY(widget && widget->isVisible());
    const QPoint place = widget->mapTo(scene.form.get(), offset);
    QWidget* hit = scene.form->childAt(place);
    QVERIFY(hit == widget || widget->isAncestorOf(hit));
    QCOMPARE(CountPixels(scene.Surface().Image(), clBlue), 0);

    QTest::mouseClick(scene.form->windowHandle(), Qt::LeftButton, {}, place);
    QCOMPARE(scene.Readout(), QStringLiteral("0"));
    QCOMPARE(CountPixels(scene.Surface().Image(), clBlue), 0);
    QCOMPARE(FirstDifference(scene.Picture(), scene.BackgroundImage()), QString());
    // The same click on the image would have drawn there.
    QTest::mouseClick(scene.form->windowHandle(), Qt::LeftButton, {}, QPoint(300, 400));
    QVERIFY(CountPixels(scene.Surface().Image(), clBlue) > 0);
  }
};

int main(int argc, char* argv[]) {
  return krivona::testing::RunOffscreen<PointerTest>(argc, argv, {kScreenWidth, kScreenHeight});
}

#include "tst_pointer.moc"
