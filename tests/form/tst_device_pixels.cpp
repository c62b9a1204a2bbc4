// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// The window on a high-density screen: the drawing, W and H, the pointer's columns and the
// readout count device pixels, and the surface reaches the screen pixel for pixel. The screen's
// scale factor comes from KRIVONA_TEST_DPR (2 unless set), so one executable covers whole and
// fractional factors.
#include <QFile>
#include <QMouseEvent>
#include <QWindow>

#include "device_pixels.h"
#include "form_fixture.h"
#include "model.h"
#include "offscreen_main.h"
#include "window_system.h"

using namespace krivona;
using namespace krivona::testing;

namespace {

qreal Dpr() {
  bool ok = false;
  const qreal dpr = qEnvironmentVariable("KRIVONA_TEST_DPR").toDouble(&ok);
  return ok ? dpr : 2;
}

// The screen in device pixels, and the window's outer size that the sizing gives it.
int ScreenWidth() {
  return qRound(kScreenWidth * Dpr());
}
int ScreenHeight() {
  return qRound(kScreenHeight * Dpr());
}

// Sends a press and a release of the left button at a position in logical pixels that need not
// be whole, as a platform with a finer pointer does.
void Click(ImageView* view, QPointF position) {
  const QPointF global = view->mapToGlobal(position);
  QMouseEvent press(QEvent::MouseButtonPress, position, global, Qt::LeftButton, Qt::LeftButton, {});
  QApplication::sendEvent(view, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, position, global, Qt::LeftButton, Qt::NoButton,
                      {});
  QApplication::sendEvent(view, &release);
}

}  // namespace

class DevicePixelsTest : public QObject {
  Q_OBJECT

 private slots:
  void pointerMapsToTheDevicePixelUnderIt_data() {
    QTest::addColumn<qreal>("position");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<int>("column");
    QTest::newRow("whole pixels at 2") << 300.0 << 2.0 << 600;
    QTest::newRow("three quarters into a pixel at 2") << 300.875 << 2.0 << 601;
    QTest::newRow("a pixel's own position at 1.5") << 601 / 1.5 << 1.5 << 601;
    QTest::newRow("a pixel's own position at 1.25") << 7 / 1.25 << 1.25 << 7;
    QTest::newRow("just short of the next pixel at 1.25") << 7.99 / 1.25 << 1.25 << 7;
    QTest::newRow("left of the widget at 2") << -0.3 << 2.0 << -1;
  }
  void pointerMapsToTheDevicePixelUnderIt() {
    QFETCH(qreal, position);
    QFETCH(qreal, dpr);
    QFETCH(int, column);
    QCOMPARE(DeviceColumn(position, dpr), column);
  }

  // A new, smaller screen: the user's window keeps what fits and moves no more than it must.
  void windowIsKeptWithinTheScreen_data() {
    QTest::addColumn<QRect>("outer");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("kept");
    QTest::newRow("fits") << QRect(100, 50, 600, 400) << QSize(800, 600)
                          << QRect(100, 50, 600, 400);
    QTest::newRow("fits at its place only when moved")
        << QRect(300, 250, 600, 400) << QSize(800, 600) << QRect(200, 200, 600, 400);
    QTest::newRow("wider and taller than the screen")
        << QRect(20, 10, 1502, 925) << QSize(1280, 720) << QRect(0, 0, 1280, 720);
    QTest::newRow("only taller") << QRect(400, 0, 500, 1050) << QSize(1280, 720)
                                 << QRect(400, 0, 500, 720);
    QTest::newRow("left of the screen")
        << QRect(-50, 30, 600, 400) << QSize(800, 600) << QRect(0, 30, 600, 400);
  }
  void windowIsKeptWithinTheScreen() {
    QFETCH(QRect, outer);
    QFETCH(QSize, screen);
    QFETCH(QRect, kept);
    QCOMPARE(KeptWithin(outer, screen), kept);
  }

  // The sizing finds the outer size for any factor; the frames here are whole logical pixels.
  void clientSizeGivesTheOuterSize_data() {
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<QSize>("client");
    QTest::newRow("window manager's frame at 1")
        << QSize(1280, 994) << QMargins(1, 20, 1, 5) << 1.0 << QSize(1278, 969);
    QTest::newRow("no frame at 2") << QSize(2560, 2018) << QMargins() << 2.0 << QSize(1280, 1009);
    QTest::newRow("frame of 2 at 2")
        << QSize(2048, 1566) << QMargins(1, 1, 1, 1) << 2.0 << QSize(1022, 781);
    QTest::newRow("no frame at 1.5") << QSize(1920, 1050) << QMargins() << 1.5 << QSize(1280, 700);
    QTest::newRow("frame at 1.25")
        << QSize(1280, 994) << QMargins(1, 16, 1, 4) << 1.25 << QSize(1022, 775);
  }
  void clientSizeGivesTheOuterSize() {
    QFETCH(QSize, outer);
    QFETCH(QMargins, frame);
    QFETCH(qreal, dpr);
    QFETCH(QSize, client);
    QCOMPARE(ClientSizeFor(outer, frame, dpr), client);
    QCOMPARE(OuterDeviceSize(client, frame, dpr), outer);
  }

  // A window manager puts the client of a requested rectangle where its way of reading a place
  // says, off by a fixed amount; the requests reach the wanted outer rectangle within two.
  void requestsReachTheWantedOuterRectangle_data() {
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QPoint>("offset");  // where the client lands, less the place asked for
    QTest::addColumn<QRect>("mapped");   // the client as first mapped
    const QMargins frame(1, 20, 1, 5);
    const QPoint frameCorner(frame.left(), frame.top());
    QTest::newRow("place of the client (static gravity)")
        << frame << QPoint() << QRect(frameCorner, QSize(960, 745));
    QTest::newRow("place of the frame (north-west gravity)")
        << frame << frameCorner << QRect(frameCorner, QSize(960, 745));
    QTest::newRow("a frame 5 rows low") << frame << QPoint(0, 5) << QRect(0, 0, 960, 745);
    QTest::newRow("a border not announced")
        << QMargins(1, 24, 1, 9) << QPoint(2, 25) << QRect(1, 24, 960, 745);
  }
  void requestsReachTheWantedOuterRectangle() {
    QFETCH(QMargins, frame);
    QFETCH(QPoint, offset);
    QFETCH(QRect, mapped);
    const QRect wanted(0, 0, 1280, 994);
    QRect client = mapped;
    QRect request = mapped;
    for (int step = 0; step < 2 && client.marginsAdded(frame) != wanted; ++step) {
      request =
          ClientRequestFor(wanted, step == 0 ? client : request, client.marginsAdded(frame), frame);
      client = request.translated(offset);
    }
    QCOMPARE(client.marginsAdded(frame), wanted);
  }

  void surfaceAndOuterSizeCountDevicePixels() {
    ShownForm shown;
    const QSize outer(ScreenWidth(), ScreenHeight() - 30);
    QCOMPARE(DeviceSize(shown.form->windowHandle()->frameGeometry().size(), Dpr()), outer);
    const QSize client = DeviceSize(shown.Image1()->size(), Dpr());
    QCOMPARE(shown.Surface().Image().size(), client);
    // The parabola's axis lies at H - 100 in device rows.
    QCOMPARE(shown.Pixel(client.width() - 40, outer.height() - 100), clGreen);
  }

  // A press's column counts device pixels, and so do the tangent's rows and the readout.
  void pressDrawsTheTangentAtTheDeviceColumn_data() {
    QTest::addColumn<qreal>("column");
    QTest::newRow("on a pixel's edge") << 601.0;
    QTest::newRow("a quarter into the pixel") << 601.25;
    QTest::newRow("three quarters into the pixel") << 601.75;
  }
  void pressDrawsTheTangentAtTheDeviceColumn() {
    QFETCH(qreal, column);
    ShownForm shown;
    const int X = 601;
    Click(shown.Image1(), QPointF(column / Dpr(), 300));
    QCOMPARE(shown.Label("Label1")->text(), QString::number(X - ScreenWidth() / 2));

    const Bitmap& background = shown.Background();
    Bitmap expected(background.Width(), background.Height());
    expected.GetCanvas().Draw(0, 0, &background);
    // The pen as every completed drawing leaves it.
    expected.GetCanvas().SetPenWidth(6);
    const oracle::Setting setting{oracle::kParabola, ScreenWidth(), ScreenHeight() - 30, 50, 100};
    oracle::DrawTangent(expected.GetCanvas(), setting, X);
    QCOMPARE(FirstDifference(shown.Surface().Image(), expected.Image()), QString());
  }

  // What reaches the screen is the surface, pixel for pixel: the parabola's stroke at its vertex
  // is 6 device pixels high there.
  void surfaceIsShownPixelForPixel() {
    ShownForm shown;
    const QImage screen = shown.form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage& surface = shown.Surface().Image();
    QCOMPARE(screen.size(), surface.size());
    // Away from the controls and the credit label.
    const QRect open(surface.width() / 4, surface.height() / 4, surface.width() / 2,
                     surface.height() * 3 / 4 - 40);
    QCOMPARE(FirstDifference(screen.copy(open), surface.copy(open)), QString());
    const int vertexColumn = ScreenWidth() / 2;
    int stroke = 0;
    for (int y = 0; y < screen.height(); ++y) stroke += screen.pixel(vertexColumn, y) == clBlack;
    QCOMPARE(stroke, 6);
  }
};

// One screen of kScreenWidth x kScreenHeight logical pixels (the offscreen platform counts them
// so) at the scale factor under test.
int main(int argc, char* argv[]) {
  return RunOffscreen<DevicePixelsTest>(argc, argv, {kScreenWidth, kScreenHeight}, Dpr());
}

#include "tst_device_pixels.moc"
