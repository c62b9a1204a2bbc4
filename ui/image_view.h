#pragma once

#include <QWidget>
#include <memory>

#include "bitmap.h"

namespace krivona {

// The drawing surface's widget: shows the picture unscaled at its top-left corner (the window's
// colour elsewhere) and forwards the pointer in surface coordinates. The picture counts device
// pixels and each of its pixels lands on one pixel of the screen, whatever the scale factor. It
// is created by the first drawing, at the widget's size at that moment, and never resized.
class ImageView : public QWidget {
  Q_OBJECT

 public:
  explicit ImageView(QWidget* parent);

  // The widget's size in device pixels.
  int DeviceWidth() const;
  int DeviceHeight() const;

  // The picture's canvas; the first call creates the picture.
  Canvas& GetCanvas();
  // The picture, or nullptr before the first drawing.
  const Bitmap* Picture() const { return picture_.get(); }

 signals:
  void MouseDown(Qt::MouseButton button, int x, int y);
  void MouseMove(int x, int y);
  void MouseUp(Qt::MouseButton button, int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QPoint DevicePosition(const QMouseEvent& event) const;

  std::unique_ptr<Bitmap> picture_;
};

}  // namespace krivona
