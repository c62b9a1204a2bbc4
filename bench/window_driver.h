// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <memory>
#include <vector>

class QComboBox;
class QSlider;
class QWidget;

namespace krivona {

class ImageView;
class TForm1;
class Timer;

namespace bench {

// The program's window shown and active on the current screen, driven the way a user drives it:
// mouse events on the drawing and the window's own handlers. Every action ends with the paint
// it causes: the posted update requests run until the window's backing store holds the new
// picture, and the driver counts the paints of the drawing that this took.
class WindowDriver : public QObject {
 public:
  WindowDriver();
  ~WindowDriver() override;
  WindowDriver(const WindowDriver&) = delete;
  WindowDriver& operator=(const WindowDriver&) = delete;

  // The window's outer width, W of every drawing.
  int OuterWidth() const;
  QSize SurfaceSize() const;
  // The drawing surface's pixels.
  const QImage& Surface() const;
  // The column that the n-th of a series of events visits: across the drawing, `stride` columns
  // on from the one before, clear of its outermost columns.
  int ColumnFor(long long n, int stride) const;
  // How many times the drawing's widget has been painted so far.
  long long Paints() const { return paints_; }

  // The pointer at surface column X, without a button (a hover) or with the left button held
  // (a drag, between BeginDrag and EndDrag).
  void Hover(int X);
  void BeginDrag(int X);
  void Drag(int X);
  void EndDrag(int X);
  // The left button down and up at column X: a new tangent.
  void Press(int X);
  // The motion at the fastest speed, forwards from the left edge; its ticks are run by Tick, not
  // by the event loop. MotionRunning turns false once the point has left the drawing.
  void StartFastMotion();
  bool MotionRunning() const;
  void Tick();
  void StopMotion();
  // One step of the scale slider, up and down in turn: a rebuild.
  void StepScale();
  // Picks the function of this item of the list, as the list's own choice does: a rebuild.
  void PickKind(int index);
  // The whole window painted again: the drawing and every control.
  void RepaintWindow();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SendMove(int X, Qt::MouseButtons held);
  void Click(Qt::MouseButton button, int X);
  void Flush();
  template <typename T>
  T* Child(const char* name) const;

  std::unique_ptr<TForm1> form_;
  ImageView* image_ = nullptr;
  std::vector<QWidget*> widgets_;  // the window's own children: the drawing, panels, controls
  Timer* timer_ = nullptr;
  QSlider* scale_ = nullptr;
  QComboBox* kinds_ = nullptr;
  bool scaleUp_ = true;
  long long paints_ = 0;
  int row_ = 0;  // the pointer's row: the middle of the drawing, below the panels
};

}  // namespace bench
}  // namespace krivona
