// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include <QPaintEvent>
#include <QTest>
#include <algorithm>
#include <vector>

#include "offscreen_main.h"
#include "paint_floor_window.h"

using krivona::bench::PaintFloorWindow;

namespace {

constexpr QSize kScreen(1280, 800);

// The regions of the paint events a widget gets.
class PaintLog : public QObject {
 public:
  explicit PaintLog(QWidget& widget) { widget.installEventFilter(this); }
  std::vector<QRegion> paints;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      paints.push_back(static_cast<QPaintEvent*>(event)->region());
    return false;
  }
};

enum Action { kMove, kDragMove, kLeftPress, kKey, kHeldKey };

}  // namespace

// Where the floor sits and what each of its events repaints: the figures of the program are
// divided by these.
class PaintFloorTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = std::make_unique<PaintFloorWindow>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    log_ = std::make_unique<PaintLog>(*window_);
  }
  void cleanup() {
    // A row that fails with the button held must not leave it held for the next.
    if (held_) QTest::mouseRelease(window_.get(), Qt::LeftButton);
    held_ = false;
    log_.reset();
    window_.reset();
  }

  // As the program's window: the frame at the top-left corner, 30 pixels of the screen left
  // below it, the client area inside the frame.
  void outerRectangle() {
    QTRY_COMPARE(window_->frameGeometry(), QRect(0, 0, kScreen.width(), kScreen.height() - 30));
    QCOMPARE(window_->size(), QSize(kScreen.width() - 4, kScreen.height() - 30 - 4));
  }

  void repaintsTheSquare_data() {
    QTest::addColumn<int>("action");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QRect>("square");
    QTest::newRow("move") << int(kMove) << QPoint(400, 300) << QRect(300, 200, 200, 200);
    QTest::newRow("move near the corner") << int(kMove) << QPoint(30, 20) << QRect(0, 0, 130, 120);
    QTest::newRow("move with the left button held")
        << int(kDragMove) << QPoint(16, 27) << QRect(0, 0, 116, 127);
    QTest::newRow("left press") << int(kLeftPress) << QPoint(640, 500) << QRect(540, 400, 200, 200);
    QTest::newRow("key, at the pointer")
        << int(kKey) << QPoint(900, 100) << QRect(800, 0, 200, 200);
    QTest::newRow("held key, repeating")
        << int(kHeldKey) << QPoint(700, 150) << QRect(600, 50, 200, 200);
  }

  // Each event repaints its square and nothing else, and the square shows another colour.
  void repaintsTheSquare() {
    QFETCH(int, action);
    QFETCH(QPoint, at);
    QFETCH(QRect, square);
    // The pointer comes from elsewhere, so that the event itself is what changes the square.
    // Qt delivers the move later, the key at once: the move's paint comes first.
    const bool moves = action == kMove || action == kDragMove;
    const QPoint from = moves ? at + QPoint(300, 200) : at;
    QTest::mouseMove(window_.get(), from);
    QTRY_VERIFY(std::count(log_->paints.begin(), log_->paints.end(),
                           QRegion(window_->SquareAt(from))) == 1);
    if (action == kDragMove) {
      QTest::mousePress(window_.get(), Qt::LeftButton, {}, from);
      held_ = true;
      QTRY_VERIFY(std::count(log_->paints.begin(), log_->paints.end(),
                             QRegion(window_->SquareAt(from))) == 2);
    }
    const QImage before = window_->grab(square).toImage();
    log_->paints.clear();
    switch (action) {
      case kMove:
      case kDragMove:
        QTest::mouseMove(window_.get(), at);
        break;
      case kLeftPress:
        QTest::mouseClick(window_.get(), Qt::LeftButton, {}, at);
        break;
      case kKey:
        QTest::keyClick(window_.get(), Qt::Key_Right);
        break;
      default:
        QTest::simulateEvent(window_.get(), true, Qt::Key_Right, {}, QString(), true);
    }
    QTRY_VERIFY(!log_->paints.empty());
    QCOMPARE(log_->paints.front(), QRegion(square));
    const QImage after = window_->grab(square).toImage();
    for (const QPoint corner : {QPoint(0, 0), QPoint(square.width() - 1, square.height() - 1)})
      QVERIFY(after.pixel(corner) != before.pixel(corner));
    QVERIFY(!window_->Ticking());
  }

  // A right press starts the ticks, each moving the square 4 columns on in the middle row; a
  // left press stops them.
  void timerMode() {
    QTest::mouseClick(window_.get(), Qt::RightButton, {}, QPoint(300, 100));
    QVERIFY(window_->Ticking());
    QTRY_VERIFY(std::count(log_->paints.begin(), log_->paints.end(),
                           QRegion(window_->SquareAt({300, 100}))) == 1);
    log_->paints.clear();
    QTRY_VERIFY(log_->paints.size() >= 3);
    const int middle = window_->height() / 2;
    for (const QRegion& paint : log_->paints) {
      const QRect painted = paint.boundingRect();
      QCOMPARE(painted.center().y(), window_->SquareAt({0, middle}).center().y());
      QCOMPARE(painted.height(), PaintFloorWindow::kSquare);
      // Ticks that fall between two paints are painted together: the last one's column.
      const int column = painted.right() + 1 - PaintFloorWindow::kSquare / 2;
      QVERIFY(column > 300);
      QCOMPARE((column - 300) % PaintFloorWindow::kTickStep, 0);
    }
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, QPoint(300, 100));
    QVERIFY(!window_->Ticking());
  }

 private:
  std::unique_ptr<PaintFloorWindow> window_;
  std::unique_ptr<PaintLog> log_;
  bool held_ = false;
};

int main(int argc, char* argv[]) {
  return krivona::testing::RunOffscreen<PaintFloorTest>(argc, argv, kScreen);
}

#include "tst_paint_floor.moc"
