// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// Start-up, the scene rebuild and its triggers, and the two picture layers of the window.
#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "controls/spin_button.h"
#include "form_fixture.h"
#include "model_scenes.h"
#include "offscreen_main.h"
#include "storm_support.h"

using namespace krivona;
using namespace krivona::testing;

namespace {

constexpr int kLogarithm = 4;
constexpr int kSine = 5;

// A pointer move over the image without a button.
void HoverAt(const ShownForm& shown, int X) {
  const QPointF local(X, 300);
  QMouseEvent move(QEvent::MouseMove, local, shown.Image1()->mapToGlobal(local), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(shown.Image1(), &move);
}

// With the logarithm picked, shows the Snapshot (by a hover at column 50, which has no guides)
// and then the Background (by a click there in single-tangent mode, which draws no tangent).
void ShowSnapshotAndBackground(const ShownForm& shown) {
  HoverAt(shown, 50);
  QTest::mouseClick(shown.Image1(), Qt::LeftButton, {}, QPoint(50, 300));
}

int CountPixels(const QImage& image, QRgb color) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == color;
  return count;
}

// The image as the window shows it: the picture, and the window's colour beyond it.
QImage OnScreen(const ShownForm& shown) {
  QImage image(shown.Image1()->size(), QImage::Format_RGB32);
  image.fill(shown.form->palette().color(QPalette::Window));
  QPainter(&image).drawImage(0, 0, shown.Surface().Image());
  return image;
}

// What the image shows after its first paint from now on, as an X server keeps it: what it
// showed before (kept in place, in a larger area around it, the rest unpainted), and what that
// paint copies in, the picture and the window's colour beyond it.
class FirstPaint : public QObject {
 public:
  FirstPaint(const ShownForm& shown) : shown_(shown), pixels_(OnScreen(shown)) {
    shown.Image1()->installEventFilter(this);
  }
  bool Painted() const { return painted_; }
  const QImage& Pixels() const { return pixels_; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Paint || painted_) return false;
    painted_ = true;
    QImage pixels(shown_.Image1()->size(), QImage::Format_RGB32);
    pixels.fill(Qt::magenta);
    QPainter painter(&pixels);
    painter.drawImage(0, 0, pixels_);
    const QImage now = OnScreen(shown_);
    for (const QRect& part : static_cast<QPaintEvent*>(event)->region())
      painter.drawImage(part.topLeft(), now, part);
    painter.end();
    pixels_ = pixels;
    return false;
  }

 private:
  const ShownForm& shown_;
  QImage pixels_;
  bool painted_ = false;
};

// Marks the part of the window that a resize from the window system newly exposes for
// repainting, as the X server's expose events for it do, which Qt paints with the resize.
class NewlyExposed : public QObject {
 public:
  explicit NewlyExposed(QWidget* window) : window_(window) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize && event->spontaneous()) {
      const auto* resize = static_cast<QResizeEvent*>(event);
      window_->update(QRegion(QRect(QPoint(), resize->size())) -
                      QRect(QPoint(), resize->oldSize()));
    }
    return false;
  }

 private:
  QWidget* window_;
};

}  // namespace

class FormTest : public QObject {
  Q_OBJECT

 private slots:
  void startsSizedToTheScreenWithItsStoredSettings() {
    ShownForm shown;
    TForm1& form = *shown.form;
    QCOMPARE(form.frameGeometry().topLeft(), QPoint(0, 0));
    QCOMPARE(shown.W(), kW);
    QCOMPARE(shown.H(), kH);
    QVERIFY2(form.width() < kW && form.height() < kH, "the frame must count in W and H");
    QCOMPARE(form.windowTitle(), QStringLiteral("Построение касательной"));
    QVERIFY(form.State().Sized);
    // The hidden box is one of the components, and no one reaches it.
    const auto* hidden = shown.Get<QCheckBox>("CheckBox1");
    QVERIFY(!hidden->isVisible());
    QCOMPARE(hidden->focusPolicy(), Qt::NoFocus);
    QVERIFY(shown.Get<QCheckBox>("CheckBox2")->isChecked());
    QCOMPARE(shown.ComboBox1()->currentText(), QStringLiteral("Парабола"));
    QCOMPARE(shown.TrackBar1()->value(), 50);
    QCOMPARE(shown.TrackBar2()->value(), 100);
    QVERIFY(!shown.TrackBar2()->isVisible());
    QVERIFY(shown.Button("SpeedButton2")->Down());
    QVERIFY(!shown.Button("SpeedButton1")->Down() && !shown.Button("SpeedButton3")->Down());
    QCOMPARE(shown.Label("Label1")->text(), QStringLiteral("0"));
    QCOMPARE(shown.Label("Label3")->text(), QStringLiteral("1"));
    QVERIFY(!shown.Timer1()->Enabled());
    QCOMPARE(shown.Timer1()->Interval(), 50);
    QVERIFY(!shown.Label("Label4")->text().isEmpty());
    QVERIFY(shown.TrackBar1()->hasFocus());
    // The activation set the speed to 1: one step up is speed 2.
    QTest::mouseClick(shown.Get<SpinButton>("SpinButton1")->UpButton(), Qt::LeftButton);
    QCOMPARE(shown.Label("Label3")->text(), QStringLiteral("2"));
    QCOMPARE(shown.Timer1()->Interval(), 45);
  }

  // The axes and the curve of every kind at other scales and periods are those of the tests' own
  // model, pixel for pixel: a fault in the rows of plot/ shows here as in the program.
  void rebuildDrawsTheModelsScene_data() { AddModelSettings(); }
  void rebuildDrawsTheModelsScene() {
    QFETCH(int, kind);
    QFETCH(int, k);
    QFETCH(int, s);
    ShownForm shown;
    const oracle::Setting setting = ShowSetting(shown, kind, k, s);
    const QString difference =
        FirstDifference(shown.Picture(), ModelScene(shown, setting)->Image());
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
  }

  // The credit is the same before the window is ever activated as after.
  void creditIsShownBeforeActivation() {
    const TForm1 neverActivated;
    ShownForm shown;
    QCOMPARE(neverActivated.findChild<QLabel*>(QStringLiteral("Label4"))->text(),
             shown.Label("Label4")->text());
  }

  // Right after start-up both layers hold the picture shown: a hover where the logarithm has
  // no guides paints the Snapshot back, a press where it has no tangent the Background.
  void surfaceAndLayersTakeTheClientSize() {
    ShownForm shown;
    const QSize client = shown.form->size();
    QCOMPARE(shown.Image1()->geometry(), QRect(QPoint(0, 0), client));
    QCOMPARE(shown.Surface().Image().size(), client);
    shown.PickKind(kLogarithm);
    const QImage picture = shown.Picture();
    ShowSnapshotAndBackground(shown);
    QCOMPARE(FirstDifference(shown.Picture(), picture), QString());
    QLabel* credit = shown.Label("Label4");
    QCOMPARE(credit->x(), 2);
    QCOMPARE(credit->y() + credit->height(), client.height());
  }

  // The first rebuild of a run clears with a one-pixel outline that lies off the drawing; the
  // picture first shown comes from a later rebuild and carries the two-pixel band.
  void onlyTheFirstRebuildHasNoBand() {
    TForm1 hidden;
    const ImageView* image = hidden.findChild<ImageView*>(QStringLiteral("Image1"));
    QCOMPARE(image->Picture()->Pixel(450, 0), clWhite);
    QCOMPARE(image->Picture()->Pixel(0, 720), clWhite);

    ShownForm shown;
    for (const QPoint edge : {QPoint(450, 0), QPoint(450, 1), QPoint(0, 720), QPoint(1, 720)})
      QCOMPARE(shown.Pixel(edge.x(), edge.y()), clGreen);
    QCOMPARE(shown.Pixel(450, 2), clWhite);
    QCOMPARE(shown.Pixel(2, 720), clWhite);
  }

  // The frames are measured from the outer size, not from the drawing's.
  void axesFollowTheOuterSize_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("axisRow");
    QTest::addColumn<int>("axisColumn");
    QTest::newRow("parabola, bottom frame") << 0 << kH - 100 << kW / 2;
    QTest::newRow("cubic parabola, centre frame") << 1 << kH / 2 << kW / 2;
    QTest::newRow("logarithm, left frame") << 4 << kH / 2 << 100;
  }
  void axesFollowTheOuterSize() {
    QFETCH(int, kind);
    QFETCH(int, axisRow);
    QFETCH(int, axisColumn);
    ShownForm shown;
    shown.PickKind(kind);
    // A three-pixel line centred on the axis, far from the curves of these kinds.
    const int farColumn = 940;
    QCOMPARE(shown.Pixel(farColumn, axisRow - 2), clWhite);
    QCOMPARE(shown.Pixel(farColumn, axisRow - 1), clGreen);
    QCOMPARE(shown.Pixel(farColumn, axisRow + 1), clGreen);
    const int farRow = kind == 0 ? 100 : 40;
    QCOMPARE(shown.Pixel(axisColumn - 2, farRow), clWhite);
    QCOMPARE(shown.Pixel(axisColumn - 1, farRow), clGreen);
    QCOMPARE(shown.Pixel(axisColumn + 1, farRow), clGreen);
    QCOMPARE(shown.Pixel(axisColumn + 2, farRow), clWhite);
  }

  void everyTriggerRebuildsAndKeepsTheReadout_data() {
    QTest::addColumn<QString>("trigger");
    QTest::newRow("scale slider") << "scale";
    QTest::newRow("period slider") << "period";
    QTest::newRow("function list") << "kind";
    QTest::newRow("window resize") << "resize";
  }
  // Seen with the logarithm, whose columns left of 101 have neither guides nor a tangent.
  void everyTriggerRebuildsAndKeepsTheReadout() {
    QFETCH(QString, trigger);
    ShownForm shown;
    shown.PickKind(kLogarithm);
    const QImage bare = shown.Picture();
    QTest::mouseClick(shown.Image1(), Qt::LeftButton, {}, QPoint(300, 300));
    QCOMPARE(shown.Label("Label1")->text(), QStringLiteral("200"));
    QCOMPARE(CountPixels(shown.Surface().Image(), clBlue) > 0, true);

    if (trigger == "scale") QTest::keyClick(shown.TrackBar1(), Qt::Key_Right);
    if (trigger == "period") shown.TrackBar2()->setValue(60);
    if (trigger == "kind") shown.PickKind(kSine);
    // What is visible: beyond a smaller client area the surface keeps what it had.
    const auto visible = [&] {
      return shown.Surface().Image().copy(QRect(QPoint(0, 0), shown.Image1()->size()));
    };
    if (trigger == "resize") {
      shown.form->resize(shown.form->width() - 40, shown.form->height() - 30);
      QTRY_COMPARE(CountPixels(visible(), clBlue), 0);
    }

    // The tangent is gone, and both layers hold the new picture.
    QCOMPARE(CountPixels(visible(), clBlue), 0);
    if (trigger == "kind") shown.PickKind(kLogarithm);
    const QImage rebuilt = shown.Picture();
    ShowSnapshotAndBackground(shown);
    QCOMPARE(FirstDifference(shown.Picture(), rebuilt), QString());
    QCOMPARE(shown.Label("Label1")->text(), QStringLiteral("200"));
    QVERIFY(shown.form->State().Sized);
    // The logarithm ignores the period; a new scale draws another picture.
    if (trigger == "scale") QVERIFY(!FirstDifference(rebuilt, bare).isEmpty());
    if (trigger == "period") QCOMPARE(FirstDifference(rebuilt, bare), QString());
  }

  void firstPaintAfterAResizeShowsTheNewPicture_data() {
    QTest::addColumn<QSize>("change");
    QTest::newRow("wider and taller") << QSize(60, 40);
    QTest::newRow("taller") << QSize(0, 40);
    QTest::newRow("wider") << QSize(30, 0);
  }
  // When the window system resizes an exposed window, Qt sends it the resize event and at once
  // paints what is then marked for repainting, the newly exposed part among it, before any
  // queued call runs; a compositing window manager may keep that first picture. It must be the
  // picture for the new size, all of it.
  void firstPaintAfterAResizeShowsTheNewPicture() {
    QFETCH(QSize, change);
    ShownForm shown;
    QVERIFY(QTest::qWaitForWindowExposed(shown.form.get()));
    const QImage before = OnScreen(shown);
    const NewlyExposed exposes(shown.form.get());
    const FirstPaint first(shown);
    // The native window first, and the widget from it, as a window manager resizes it.
    RunAsOnePass([&] {
      shown.form->windowHandle()->resize(shown.form->size() + change);
      QCoreApplication::processEvents();
    });
    QCOMPARE(shown.form->size(), before.size() + change);
    QVERIFY(first.Painted());
    QVERIFY(!FirstDifference(OnScreen(shown), before).isEmpty());
    QCOMPARE(FirstDifference(first.Pixels(), OnScreen(shown)), QString());
  }

  void resizeNeverResizesAgainFromCode() {
    ShownForm shown;
    shown.form->resize(700, 500);
    QTRY_COMPARE(shown.form->size(), QSize(700, 500));
    QCOMPARE(shown.Image1()->size(), QSize(700, 500));
    QLabel* credit = shown.Label("Label4");
    QCOMPARE(credit->y() + credit->height(), 500);
    // The surface keeps the size it was created with.
    QCOMPARE(shown.Surface().Image().size(), QSize(kW - 4, kH - 4));
  }

  void periodSliderShowsForSineAndCosineOnly_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("visible");
    QTest::newRow("parabola") << 0 << false;
    QTest::newRow("cubic parabola") << 1 << false;
    QTest::newRow("hyperbola") << 2 << false;
    QTest::newRow("exponential") << 3 << false;
    QTest::newRow("logarithm") << 4 << false;
    QTest::newRow("sine") << 5 << true;
    QTest::newRow("cosine") << 6 << true;
  }
  void periodSliderShowsForSineAndCosineOnly() {
    QFETCH(int, kind);
    QFETCH(bool, visible);
    ShownForm shown;
    shown.PickKind(6);
    shown.TrackBar2()->setValue(60);
    shown.PickKind(kind);
    QCOMPARE(shown.TrackBar2()->isVisible(), visible);
    QCOMPARE(shown.TrackBar2()->value(), 60);
  }

  // At k = 250 the logarithm's base is 1 and it has no graph: the rebuild still completes.
  // The layers are saved: painting them back shows the bare axes, not the earlier curve.
  void logarithmAtBaseOneDrawsAxesOnly() {
    ShownForm shown;
    shown.PickKind(kLogarithm);
    shown.TrackBar1()->setValue(250);
    QCOMPARE(CountPixels(shown.Surface().Image(), clBlack), 0);
    QCOMPARE(shown.Pixel(100, 40), clGreen);
    const QImage axes = shown.Picture();
    ShowSnapshotAndBackground(shown);
    QCOMPARE(FirstDifference(shown.Picture(), axes), QString());
    QVERIFY(!QApplication::activeModalWidget());
    shown.TrackBar1()->setValue(251);
    QVERIFY(CountPixels(shown.Surface().Image(), clBlack) > 0);
  }

  // A client area larger than at start-up: the surface keeps its size, and the image shows the
  // window's colour beyond it.
  void aLargerClientAreaShowsTheWindowBeyondTheSurface() {
    ShownForm shown;
    const QSize surface = shown.Surface().Image().size();
    shown.form->resize(surface.width() + 60, surface.height() + 40);
    QTRY_COMPARE(shown.Image1()->size(), QSize(surface.width() + 60, surface.height() + 40));
    QCOMPARE(shown.Surface().Image().size(), surface);
    const QImage onScreen = shown.Image1()->grab().toImage();
    const QRgb windowColour = shown.form->palette().color(QPalette::Window).rgb();
    QCOMPARE(onScreen.pixel(surface.width() + 10, 300), windowColour);
    QCOMPARE(onScreen.pixel(450, 1), shown.Pixel(450, 1));
  }

  // A smaller one: painting a layer back renews only the area it covers. The press at column 50
  // paints the Background back and draws no tangent of the logarithm.
  void layersOfASmallerClientAreaRenewOnlyTheirPart() {
    ShownForm shown;
    shown.PickKind(kLogarithm);
    shown.form->resize(600, 400);
    QTRY_COMPARE(shown.Image1()->size(), QSize(600, 400));
    // The rebuild at the new size is the one whose layers are 600 by 400.
    QTest::keyClick(shown.TrackBar1(), Qt::Key_Right);
    const QImage rebuilt = shown.Picture();
    QTest::mouseClick(shown.Image1(), Qt::LeftButton, {}, QPoint(300, 200));
    const QImage withTangent = shown.Picture();
    QTest::mouseClick(shown.Image1(), Qt::LeftButton, {}, QPoint(50, 200));
    const QImage restored = shown.Picture();
    QCOMPARE(FirstDifference(restored.copy(0, 0, 600, 400), rebuilt.copy(0, 0, 600, 400)),
             QString());
    QCOMPARE(
        FirstDifference(restored.copy(600, 0, restored.width() - 600, restored.height()),
                        withTangent.copy(600, 0, withTangent.width() - 600, withTangent.height())),
        QString());
  }

  // With the logarithm, a hover at column 50 paints the Snapshot back and draws nothing more;
  // a press there paints the Background back.
  void layersRoundTrip() {
    ShownForm shown;
    shown.PickKind(kLogarithm);
    const QImage bare = shown.Picture();
    HoverAt(shown, 50);
    QCOMPARE(FirstDifference(shown.Picture(), bare), QString());
    QTest::mouseClick(shown.Image1(), Qt::LeftButton, {}, QPoint(300, 300));
    const QImage withTangent = shown.Picture();
    QVERIFY(!FirstDifference(withTangent, bare).isEmpty());
    HoverAt(shown, 50);
    QCOMPARE(FirstDifference(shown.Picture(), withTangent), QString());
    QTest::mousePress(shown.Image1(), Qt::LeftButton, {}, QPoint(50, 300));
    QCOMPARE(FirstDifference(shown.Picture(), bare), QString());
    QTest::mouseRelease(shown.Image1(), Qt::LeftButton, {}, QPoint(50, 300));
  }
};

int main(int argc, char* argv[]) {
  return krivona::testing::RunOffscreen<FormTest>(argc, argv, {kScreenWidth, kScreenHeight});
}

#include "tst_form.moc"
