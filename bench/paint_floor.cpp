// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// The floor of Qt's own paint path: a window as large as krivona's, placed and sized the same
// way (its frame at the screen's top-left corner, outer size screen width x screen height - 30),
// whose whole client area shows one picture, and which does the least an event can do that
// changes pixels: a 200 x 200 square of the picture around the place of the event is filled
// with the next of two colours and repainted through Qt's backing store.
//
// Pointer mode (at start): every pointer move, with or without a button, every button press and
// every key press repaints the square around the pointer. A press of the right button switches
// to timer mode: a 10 ms timer moves a column 4 pixels on per tick from the pointer's, wrapping
// at the right edge, and repaints the square around it, as the fastest motion does. A press of
// any other button stops the timer again.
//
// It takes no arguments and is measured from outside (scripts/measure-xvfb.sh).
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

constexpr int kSquare = 200;
constexpr int kTickMilliseconds = 10;
constexpr int kTickStep = 4;
constexpr int kScreenHeightLeft = 30;
// After showing, the window manager's frame may arrive late; the size is checked this often,
// this many times, besides at every move and resize.
constexpr int kFitMilliseconds = 100;
constexpr int kFitChecks = 30;

class FloorWindow : public QWidget {
 public:
  FloorWindow() {
    setWindowTitle(QStringLiteral("paint floor"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    outer_ = QRect(screen.topLeft(), QSize(screen.width(), screen.height() - kScreenHeightLeft));
    picture_ = QImage(outer_.size(), QImage::Format_RGB32);
    picture_.fill(Qt::white);
    setGeometry(outer_);
    ticks_.setTimerType(Qt::PreciseTimer);
    ticks_.setInterval(kTickMilliseconds);
    connect(&ticks_, &QTimer::timeout, this, &FloorWindow::Tick);
    fitChecks_.setInterval(kFitMilliseconds);
    connect(&fitChecks_, &QTimer::timeout, this, [this] {
      Fit();
      if (++fitsDone_ >= kFitChecks) fitChecks_.stop();
    });
    fitChecks_.start();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    for (const QRect& part : event->region()) painter.drawImage(part, picture_, part);
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    pointer_ = event->position().toPoint();
    RepaintAt(pointer_);
  }
  void mousePressEvent(QMouseEvent* event) override {
    pointer_ = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
      column_ = pointer_.x();
      ticks_.start();
    } else {
      ticks_.stop();
    }
    RepaintAt(pointer_);
  }
  void keyPressEvent(QKeyEvent*) override { RepaintAt(pointer_); }
  void moveEvent(QMoveEvent*) override { Fit(); }
  void resizeEvent(QResizeEvent*) override { Fit(); }

 private:
  void Tick() {
    column_ += kTickStep;
    if (column_ > width()) column_ = 0;
    RepaintAt({column_, height() / 2});
  }

  void RepaintAt(QPoint at) {
    const QRect square =
        QRect(at - QPoint(kSquare / 2, kSquare / 2), QSize(kSquare, kSquare)) & rect();
    if (square.isEmpty()) return;
    shade_ = !shade_;
    QPainter(&picture_).fillRect(square, shade_ ? QColor(40, 90, 200) : QColor(250, 200, 40));
    update(square);
  }

  // The outer rectangle made the one asked for, for the frame known now: a window manager adds
  // its frame after the window is mapped.
  void Fit() {
    QWindow* handle = windowHandle();
    if (handle == nullptr || !isVisible()) return;
    const QSize client = outer_.size().shrunkBy(handle->frameMargins());
    if (size() != client) resize(client);
    if (handle->framePosition() != outer_.topLeft()) handle->setFramePosition(outer_.topLeft());
  }

  QRect outer_;
  QImage picture_;
  QTimer ticks_;
  QTimer fitChecks_;
  int fitsDone_ = 0;
  QPoint pointer_;  // where the pointer was at the last pointer event
  int column_ = 0;
  bool shade_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  FloorWindow window;
  window.show();
  return QApplication::exec();
}
