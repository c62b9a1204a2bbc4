// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPalette>
#include <QTest>
#include <QWindow>

#include "bitmap.h"
#include "controls/image_view.h"
#include "image_diff.h"

using namespace krivona;

using krivona::testing::FirstDifference;

namespace {

// These three helpers write both the log entries and the expected values, so the two can't drift
// apart in format. A left press at (20, 30) reads "down 1 20,30". The tests filter the log by the
// leading words "down" and "up".
QString Press(Qt::MouseButton button, QPoint p) {
  return QStringLiteral("down %1 %2,%3").arg(int(button)).arg(p.x()).arg(p.y());
}
QString Move(QPoint p) {
  return QStringLiteral("move %1,%2").arg(p.x()).arg(p.y());
}
QString Release(Qt::MouseButton button, QPoint p) {
  return QStringLiteral("up %1 %2,%3").arg(int(button)).arg(p.x()).arg(p.y());
}

// Counts the paints a widget receives and keeps the region they covered.
class PaintCounter : public QObject {
 public:
  int Paints() const { return paints_; }
  const QRegion& Painted() const { return painted_; }
  void Reset() {
    paints_ = 0;
    painted_ = QRegion();
  }

 protected:
  // Paint regions are united until Reset, so a change painted in several events still adds up to
  // one region. Returning false lets the event go on to the widget, which paints as usual.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints_;
      painted_ += static_cast<QPaintEvent*>(event)->region();
    }
    return false;
  }

 private:
  int paints_ = 0;
  QRegion painted_;
};

}  // namespace

// The surface widget: its one picture, its painting and the pointer it forwards.
class ImageViewTest : public QObject {
  Q_OBJECT

 public:
  // The view takes 160 by 120 pixels at (60, 40) of a 300 by 240 host, which leaves window on
  // every side of it for the pointer to move out to. Each signal adds one line to the log, so the
  // log also keeps the order in which they came.
  ImageViewTest() {
    host_.resize(300, 240);
    view_ = new ImageView(&host_);
    view_->setGeometry(kViewOrigin.x(), kViewOrigin.y(), 160, 120);
    connect(view_, &ImageView::MouseDown, this, [this](Qt::MouseButton b, int x, int y) {
      log_ << Press(b, {x, y});
    });
    connect(view_, &ImageView::MouseMove, this, [this](int x, int y) { log_ << Move({x, y}); });
    connect(view_, &ImageView::MouseUp, this, [this](Qt::MouseButton b, int x, int y) {
      log_ << Release(b, {x, y});
    });
    connect(view_, &ImageView::TraceKey, this, [this] { log_ << QStringLiteral("trace"); });
    connect(view_, &ImageView::HearKey, this, [this] { log_ << QStringLiteral("hear"); });
  }

 private slots:
  // The host is shown once for all the tests. The pointer tests send their events to its window
  // handle, which a widget has only after its native window is made.
  void initTestCase() {
    host_.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host_));
  }

  // Qt Test calls this before each test function and again before each data row, so a row sees
  // only its own events.
  void init() { log_.clear(); }

  // Picture() is null until GetCanvas is first called, which fixes the size at 120 by 80. After
  // the resize, a second call must return the same object at the old size.
  void pictureMadeOnceAtFirstSize() {
    ImageView view(nullptr);
    view.resize(120, 80);
    QVERIFY(!view.Picture());
    view.GetCanvas();
    const Bitmap* picture = view.Picture();
    QVERIFY(picture);
    QCOMPARE(QSize(picture->Width(), picture->Height()), QSize(120, 80));
    view.resize(200, 150);
    view.GetCanvas();
    QCOMPARE(view.Picture(), picture);
    QCOMPARE(QSize(picture->Width(), picture->Height()), QSize(120, 80));
  }

  void paintShowsPictureThenWindowColour() {
    ImageView view(nullptr);
    QPalette palette = view.palette();
    const QRgb window = qRgb(200, 100, 50);
    palette.setColor(QPalette::Window, window);
    view.setPalette(palette);
    view.resize(60, 40);
    Canvas& canvas = view.GetCanvas();
    canvas.SetPenColor(clBlue);
    canvas.SetBrushColor(clBlue);
    canvas.Rectangle(10, 10, 30, 20);
    const Bitmap* picture = view.Picture();
    // Makes sure that the picture holds the box; a blank one would leave the comparison below with
    // little to prove.
    QCOMPARE(picture->Pixel(15, 15), clBlue);

    // The view outgrows its 60 by 40 picture, so 40 columns at the right and 30 rows at the bottom
    // have no picture pixels and must show the palette's window colour.
    view.resize(100, 70);
    const QImage shown = view.grab().toImage();
    QCOMPARE(shown.size(), QSize(100, 70));
    QImage expected(shown.size(), QImage::Format_RGB32);
    expected.fill(window);
    for (int y = 0; y < picture->Height(); ++y)
      for (int x = 0; x < picture->Width(); ++x) expected.setPixel(x, y, picture->Pixel(x, y));
    QCOMPARE(FirstDifference(shown.convertToFormat(QImage::Format_RGB32), expected), QString());
  }

  void drawingGetsShown() {
    PaintCounter counter;
    view_->installEventFilter(&counter);
    view_->GetCanvas().Rectangle(10, 10, 20, 20);
    QTRY_VERIFY(counter.Paints() > 0);
    // Lets paints still pending from the first box arrive before the count is taken, so that they
    // aren't mistaken for the second box's. The second box shows that drawing asks for a repaint
    // each time, not just once.
    QCoreApplication::processEvents();
    const int before = counter.Paints();
    view_->GetCanvas().Rectangle(30, 10, 40, 20);
    QTRY_VERIFY(counter.Paints() > before);
    view_->removeEventFilter(&counter);
  }

  // A drawing has the view repaint what it changed and no more, and leaves a widget over the
  // view alone.
  void drawingRepaintsOnlyWhatChanged() {
    // The host is declared before its children so that they are destroyed first and leave its
    // child list; otherwise it would delete objects that live on the stack.
    QWidget host;
    host.resize(200, 150);
    ImageView view(&host);
    view.setGeometry(0, 0, 200, 150);
    QWidget cover(&host);
    cover.setGeometry(150, 0, 50, 40);
    // Filling its background makes the cover opaque, which lets Qt leave out the view's pixels
    // beneath it.
    cover.setAutoFillBackground(true);
    // The picture is made here, at the view's full size, so that making it doesn't count among the
    // repaints measured later.
    view.GetCanvas();
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    PaintCounter viewPaints, coverPaints;
    view.installEventFilter(&viewPaints);
    cover.installEventFilter(&coverPaints);
    // Gives the paints caused by showing the window time to arrive, so that the resets drop them.
    QTest::qWait(30);
    viewPaints.Reset();
    coverPaints.Reset();

    view.GetCanvas().Rectangle(10, 10, 30, 20);
    QTRY_VERIFY(viewPaints.Paints() > 0);
    QCOMPARE(viewPaints.Painted(), QRegion(10, 10, 20, 10));
    QCOMPARE(coverPaints.Paints(), 0);

    viewPaints.Reset();
    // The box spans columns 140 to 159 and rows 30 to 44, and the cover starts at column 150 and
    // ends at row 39. They share 10 by 10 pixels, so 200 of the box's 300 pixels are to be
    // painted.
    view.GetCanvas().Rectangle(140, 30, 160, 45);
    QTRY_VERIFY(viewPaints.Paints() > 0);
    // The opaque widget hides its part of the change, so neither it nor that part is painted.
    QCOMPARE(viewPaints.Painted(), QRegion(140, 30, 20, 15) - QRegion(cover.geometry()));
    QCOMPARE(coverPaints.Paints(), 0);
  }

  // A line across the drawing at a slant is asked for in a rectangle per band of 64 rows, not
  // one per row of tiles: Qt's X11 backing store sends each rectangle as a request of its own.
  void slantedLineRepaintsInFewRectangles() {
    QWidget host;
    host.resize(400, 640);
    ImageView view(&host);
    view.setGeometry(0, 0, 400, 640);
    view.GetCanvas();
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    PaintCounter paints;
    view.installEventFilter(&paints);
    QTest::qWait(30);
    paints.Reset();

    Canvas& canvas = view.GetCanvas();
    canvas.SetPenWidth(6);
    canvas.MoveTo(0, 0);
    canvas.LineTo(399, 639);
    QTRY_VERIFY(paints.Paints() > 0);
    QCOMPARE(paints.Paints(), 1);
    // Ten bands for 640 rows. The limit alone would also pass for a region that misses the line,
    // so both ends and the middle are checked next.
    QVERIFY2(paints.Painted().rectCount() <= 640 / 64,
             qPrintable(QString::number(paints.Painted().rectCount())));
    for (const QPoint p : {QPoint(0, 0), QPoint(200, 320), QPoint(399, 639)})
      QVERIFY(paints.Painted().contains(p));
  }

  // Press, move and release through the window, as the platform delivers them: the pressed
  // button keeps the pointer, wherever it goes.
  void heldButtonFollowsPointer_data() {
    // Points are in the view's coordinates. With the view at (60, 40), (-50, -30) is (10, 10) in
    // the window, outside the view, while (-100, -80) is (-40, -40), outside the window too.
    // Release differs from move in each row, so a stale position would show.
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("move");
    QTest::addColumn<QPoint>("release");
    QTest::newRow("left, within the view")
        << Qt::LeftButton << QPoint(20, 30) << QPoint(100, 90) << QPoint(101, 92);
    QTest::newRow("left, off to the top left")
        << Qt::LeftButton << QPoint(20, 30) << QPoint(-50, -30) << QPoint(-45, -35);
    QTest::newRow("middle, beyond the bottom right")
        << Qt::MiddleButton << QPoint(150, 110) << QPoint(200, 150) << QPoint(210, 160);
    QTest::newRow("right, out of the window")
        << Qt::RightButton << QPoint(5, 5) << QPoint(-100, -80) << QPoint(-90, -75);
  }

  void heldButtonFollowsPointer() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, press);
    QFETCH(QPoint, move);
    QFETCH(QPoint, release);
    QWindow* window = host_.windowHandle();
    QTest::mousePress(window, button, {}, kViewOrigin + press);
    QTest::mouseMove(window, kViewOrigin + move);
    QTest::mouseRelease(window, button, {}, kViewOrigin + release);

    QCOMPARE(log_.filter(QStringLiteral("down")), QStringList{Press(button, press)});
    QCOMPARE(log_.filter(QStringLiteral("up")), QStringList{Release(button, release)});
    // The move is searched for from the press onwards, so an earlier hover at that point doesn't
    // count. If none is found, the index is -1 and the check fails.
    const qsizetype down = log_.indexOf(Press(button, press));
    const qsizetype moved = log_.indexOf(Move(move), down);
    QVERIFY2(moved > down, qPrintable(log_.join(QStringLiteral("; "))));
    QCOMPARE(log_.last(), Release(button, release));
  }

  void hoverIsForwarded_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("forwarded");
    QTest::newRow("over the view") << QPoint(40, 50) << true;
    // In a view of 160 by 120, (159, 119) is the last pixel inside, and row 120 in the last data
    // row is the first one below.
    QTest::newRow("over the view's last pixel") << QPoint(159, 119) << true;
    QTest::newRow("beside the view") << QPoint(-20, 50) << false;
    QTest::newRow("below the view") << QPoint(40, 120) << false;
  }

  void hoverIsForwarded() {
    QFETCH(QPoint, point);
    QFETCH(bool, forwarded);
    // No button is held here, and Qt delivers such moves only to widgets with mouse tracking on.
    QTest::mouseMove(host_.windowHandle(), kViewOrigin + point);
    QCOMPARE(log_.contains(Move(point)), forwarded);
    QVERIFY(log_.filter(QStringLiteral("down")).isEmpty());
  }

  void doubleClickIsTwoPresses_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
  }

  void doubleClickIsTwoPresses() {
    QFETCH(Qt::MouseButton, button);
    const QPoint point(70, 40);
    // Qt delivers the second press of a double click as a double-click event of its own, which the
    // view has to report as an ordinary press.
    QTest::mouseDClick(host_.windowHandle(), button, {}, kViewOrigin + point);
    const QStringList clicks = log_.filter(QRegularExpression(QStringLiteral("^(down|up)")));
    const QStringList expected{Press(button, point), Release(button, point), Press(button, point),
                               Release(button, point)};
    QCOMPARE(clicks, expected);
  }

  // The audio trace's letters, alone or with Shift, in the Latin and the Russian layout; with
  // Ctrl or Alt, or repeated by a held key, they do nothing.
  void traceLetters_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("repeated");
    QTest::addColumn<QStringList>("said");
    const QStringList trace{QStringLiteral("trace")};
    const QStringList hear{QStringLiteral("hear")};
    QTest::newRow("T") << int(Qt::Key_T) << Qt::KeyboardModifiers() << false << trace;
    QTest::newRow("Shift+T") << int(Qt::Key_T) << Qt::KeyboardModifiers(Qt::ShiftModifier) << false
                             << trace;
    QTest::newRow("H") << int(Qt::Key_H) << Qt::KeyboardModifiers() << false << hear;
    QTest::newRow("Е, the Russian layout's T")
        << 0x0415 << Qt::KeyboardModifiers() << false << trace;
    QTest::newRow("Р, the Russian layout's H")
        << 0x0420 << Qt::KeyboardModifiers() << false << hear;
    QTest::newRow("Ctrl+T") << int(Qt::Key_T) << Qt::KeyboardModifiers(Qt::ControlModifier) << false
                            << QStringList();
    QTest::newRow("Alt+H") << int(Qt::Key_H) << Qt::KeyboardModifiers(Qt::AltModifier) << false
                           << QStringList();
    QTest::newRow("T held: its repeats")
        << int(Qt::Key_T) << Qt::KeyboardModifiers() << true << QStringList();
  }

  void traceLetters() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, repeated);
    QFETCH(QStringList, said);
    // The event carries no text, so the view can tell the letter only by its key code. It is sent
    // straight to the view, which therefore needs no keyboard focus.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), repeated);
    QCoreApplication::sendEvent(view_, &press);
    // The whole log is compared, so a second signal or one of the wrong kind fails as well.
    QCOMPARE(log_, said);
  }

 private:
  // Added to a point in the view to get the point in the host's window. It isn't zero, so mixing
  // up the two coordinate systems shows in the log.
  static constexpr QPoint kViewOrigin{60, 40};
  QWidget host_;
  // Owned by the host, its parent.
  ImageView* view_ = nullptr;
  QStringList log_;
};

// Creates the application object before the test object, as the host widget among its members
// requires.
QTEST_MAIN(ImageViewTest)

#include "tst_image_view.moc"
