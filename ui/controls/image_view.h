// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "bitmap.h"
#include "damage_sink.h"
#include "dirty_tiles.h"
#include "drawing_surface.h"

namespace krivona {

// The drawing surface's widget: holds the surface with its picture layers, shows the picture
// unscaled at its top-left corner (the window's colour elsewhere) and forwards the pointer in
// surface coordinates. The picture counts device pixels and each of its pixels lands on one pixel
// of the screen, whatever the scale factor. It is created by the first drawing, at the widget's
// size at that moment, and never resized.
// Only the pixels a drawing changed are repainted: the first change after a paint asks Qt for a
// repaint, and the rest are added to that request when the window is about to repaint, so that
// an event's many small changes cost Qt a few rectangles once.
//
// The keyboard drives the drawing as the pointer does, at the keyboard point: a column of the
// picture, on the middle row. It is the pointer's column after a press or a move of the pointer,
// otherwise the resting column (the last tangent's, which the window gives). Left and Right move
// it one column, with Ctrl ten, Home and End to the first and the last column, each as a pointer
// move there; Return and Enter click the left button there, Space presses it while the key is
// down (so Space with the arrows drags); Shift+F10 and the Menu key click the right button.
// Escape, Plus (or "=", its key on the main keyboard) and Minus only say that they were pressed,
// and so do T (the audio trace on and off) and H (hear the whole graph), also on the same keys
// of the Russian layout.
class ImageView : public QWidget, private DamageSink {
  Q_OBJECT

 public:
  // `copies` is how the picture layers are saved and painted back.
  explicit ImageView(QWidget* parent, LayerCopies copies = LayerCopies::kChanged);

  // The widget's size in device pixels.
  int DeviceWidth() const;
  int DeviceHeight() const;
  QSize DeviceSize() const { return {DeviceWidth(), DeviceHeight()}; }

  // The picture to draw on and its canvas; the first call of either creates the picture. Each
  // of the three that give the picture to draw on first runs the work set here (the window's
  // pending rebuild), so that nothing draws on a picture that a rebuild is about to replace.
  void SetBeforeDrawing(std::function<void()> work) { beforeDrawing_ = std::move(work); }
  Bitmap& Surface();
  RasterCanvas& GetCanvas() { return Surface().GetCanvas(); }
  // The picture, or nullptr before the first drawing.
  const Bitmap* Picture() const { return drawing_.Picture(); }
  // The picture with its layers, which are saved and painted back through it.
  DrawingSurface& Drawing() {
    BeforeDrawing();
    return drawing_;
  }
  const DrawingSurface& Drawing() const { return drawing_; }

  // Asks Qt now for every change not yet asked for, for a repaint that Qt starts without an
  // update request: it paints a resized window at once.
  void RequestPendingChanges() {
    if (requestIncomplete_) RequestChanged();
  }

  // The keyboard point's column, and where it rests while the pointer has not been on the
  // drawing since the last Rest().
  int KeyboardColumn() const;
  void SetRestingColumn(std::function<Coord()> column) { restingColumn_ = std::move(column); }
  void Rest() { pointerColumn_.reset(); }
  // The pointer's move to the column (kept within the picture), as a key makes it.
  void MoveKeyboardPoint(int column);
  // A click of the button at the keyboard point: its press and its release.
  void ClickKeyboardPoint(Qt::MouseButton button);

 signals:
  void MouseDown(Qt::MouseButton button, int x, int y);
  void MouseMove(int x, int y);
  void MouseUp(Qt::MouseButton button, int x, int y);
  // A key moved the keyboard point, after its move was sent.
  void KeyboardPointMoved();
  void PauseKey();
  void FasterKey();
  void SlowerKey();
  void TraceKey();
  void HearKey();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void BeforeDrawing() {
    if (beforeDrawing_) beforeDrawing_();
  }
  QPoint DevicePosition(const QMouseEvent& event) const;
  int MiddleRow() const { return DeviceHeight() / 2; }
  // Ends a press that Space started: its release at the keyboard point.
  void ReleaseSpace();
  void Damaged(const QRect& pixels) override;
  // Asks Qt to repaint all of changed_.
  void RequestChanged();

  DrawingSurface drawing_;
  // What changed since the last paint, and whether Qt has been asked for a repaint but not yet
  // told of all of it. Tiles of 16 pixels, as the layers keep theirs: a line at a slant marks
  // little more than its own pixels.
  DirtyTiles changed_{4};
  // The repaint asks for the runs of bands four rows of tiles (64 pixels) high, so that Qt's
  // region of the repaint stays a few dozen rectangles. Qt's X11 backing store sends each
  // rectangle of the region to the X server as a request of its own, and a line across the
  // drawing at a slant makes a rectangle of every row of tiles: bands cut their number for a few
  // more pixels.
  static constexpr int kRequestBandRows = 4;
  // The box of those changes, which trims the tiles at the edges.
  QRect changedBounds_;
  bool requestIncomplete_ = false;
  // The window whose repaints this widget watches.
  QPointer<QWidget> watched_;

  std::optional<int> pointerColumn_;
  std::function<Coord()> restingColumn_;
  std::function<void()> beforeDrawing_;
  bool spaceDown_ = false;
};

}  // namespace krivona
