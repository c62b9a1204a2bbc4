// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// The window on a desktop: a frame that the window manager delivers or changes after the window
// is shown, and controls that hide the drawing behind them.
#include <QWindow>

#include "form_fixture.h"
#include "offscreen_main.h"

using namespace krivona;
using namespace krivona::testing;

namespace {

// What the offscreen platform does when a window manager changes a window's frame: Qt learns the
// frame at the next geometry change of the window, here a one-pixel move.
void ChangeFrame(TForm1& form, bool framed) {
  QWindow* handle = form.windowHandle();
  handle->setFlag(Qt::FramelessWindowHint, !framed);
  handle->setPosition(handle->position() + QPoint(1, 0));
}

// The window's outer rectangle as the platform knows it now.
QRect Outer(const TForm1& form) {
  return form.windowHandle()->frameGeometry();
}

}  // namespace

class DesktopTest : public QObject {
  Q_OBJECT

 private slots:
  // Every row of the picture, of the first tangent and of the first guides comes from the outer
  // size that the sizing set, whatever frame the window manager puts around the window later.
  // Compared with a window that had its frame from the start.
  void frameChangedAfterShowKeepsTheOuterSize_data() {
    QTest::addColumn<bool>("framed");
    QTest::newRow("frame taken away") << false;
    QTest::newRow("frame delivered after the window was shown") << true;
  }
  void frameChangedAfterShowKeepsTheOuterSize() {
    QFETCH(bool, framed);
    ShownForm late;
    if (framed) {
      ChangeFrame(*late.form, false);
      QTRY_COMPARE(Outer(*late.form), QRect(0, 0, kW, kH));
      QCOMPARE(late.form->size(), QSize(kW, kH));
    }
    ChangeFrame(*late.form, framed);
    QTRY_COMPARE(Outer(*late.form), QRect(0, 0, kW, kH));
    QCOMPARE(late.form->size(), framed ? QSize(kW - 4, kH - 4) : QSize(kW, kH));

    ShownForm reference;
    QCOMPARE(Outer(*reference.form), QRect(0, 0, kW, kH));
    const auto same = [&] {
      return FirstDifference(late.Surface().Image(), reference.Surface().Image());
    };
    QCOMPARE(late.Pixel(700, kH - 100), clGreen);
    QCOMPARE(same(), QString());
    for (ShownForm* shown : {&late, &reference})
      QTest::mouseClick(shown->Image1(), Qt::LeftButton, {}, QPoint(600, 300));
    QCOMPARE(late.Label("Label1")->text(), QStringLiteral("88"));
    QCOMPARE(same(), QString());
    // Straight to each window: both stand at the same place on the screen.
    for (ShownForm* shown : {&late, &reference})
      QTest::mouseMove(shown->form->windowHandle(), QPoint(450, 200));
    QCOMPARE(same(), QString());
  }

  // Once the user has resized the window, a new frame leaves that size alone.
  void frameChangedAfterAUserResizeKeepsTheUsersSize() {
    ShownForm shown;
    shown.form->resize(700, 500);
    QTRY_COMPARE(shown.form->size(), QSize(700, 500));
    ChangeFrame(*shown.form, false);
    QTRY_COMPARE(Outer(*shown.form).size(), QSize(700, 500));
    QTest::qWait(20);
    QCOMPARE(shown.form->size(), QSize(700, 500));
  }

  // Sine at the largest scale runs through the rows of both panels and of the period slider.
  // Wherever a control rendered on its own shows the window's colour, it shows that colour in
  // the window too, also where the curve passes under it.
  void controlsHideTheDrawingBehindThem_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("Panel1") << "Panel1";
    QTest::newRow("Panel2") << "Panel2";
    QTest::newRow("TrackBar2") << "TrackBar2";
  }
  void controlsHideTheDrawingBehindThem() {
    QFETCH(QString, control);
    ShownForm shown;
    shown.PickKind(5);
    shown.TrackBar1()->setValue(500);
    shown.TrackBar2()->setValue(70);
    QWidget* widget = shown.Get<QWidget>(qPrintable(control));
    const QRect place = widget->geometry();
    const QRgb window = shown.form->palette().color(QPalette::Window).rgb();
    const QImage under = shown.Surface().Image().copy(place);
    const QImage onScreen = Rgb(shown.form->grab(place).toImage());
    const QImage alone = Rgb(widget->grab().toImage());
    int covered = 0;
    for (int y = 0; y < alone.height(); ++y) {
      for (int x = 0; x < alone.width(); ++x) {
        if (alone.pixel(x, y) != window) continue;
        covered += under.pixel(x, y) == clBlack;
        if (onScreen.pixel(x, y) != window)
          QFAIL(qPrintable(QStringLiteral("the drawing shows at (%1,%2)").arg(x).arg(y)));
      }
    }
    QVERIFY2(covered > 0, "the curve must pass under the control's background");
  }

 private:
  static QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }
};

int main(int argc, char* argv[]) {
  return RunOffscreen<DesktopTest>(argc, argv, {kScreenWidth, kScreenHeight});
}

#include "tst_desktop.moc"
