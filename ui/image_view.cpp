#include "image_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "device_pixels.h"

namespace krivona {

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
  // Hovering shows guide lines, so moves without a button must arrive too.
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

int ImageView::DeviceWidth() const {
  return DeviceLength(width(), devicePixelRatioF());
}
int ImageView::DeviceHeight() const {
  return DeviceLength(height(), devicePixelRatioF());
}

Canvas& ImageView::GetCanvas() {
  if (!picture_) picture_ = std::make_unique<Bitmap>(DeviceWidth(), DeviceHeight());
  // Whoever asks for the canvas is about to draw; the result shows at the next paint.
  update();
  return picture_->GetCanvas();
}

void ImageView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), palette().color(QPalette::Window));
  if (!picture_) return;
  // Undo the painter's scaling to device pixels so the picture is copied pixel for pixel, not
  // resampled; Qt treats the product of the two scales as no scale at all.
  const qreal dpr = devicePixelRatioF();
  painter.setTransform(QTransform::fromScale(1 / dpr, 1 / dpr));
  painter.drawImage(QPoint(0, 0), picture_->Image());
}

QPoint ImageView::DevicePosition(const QMouseEvent& event) const {
  const qreal dpr = devicePixelRatioF();
  return {DeviceColumn(event.position().x(), dpr), DeviceColumn(event.position().y(), dpr)};
}

void ImageView::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = DevicePosition(*event);
  emit MouseDown(event->button(), pos.x(), pos.y());
}

void ImageView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pos = DevicePosition(*event);
  emit MouseMove(pos.x(), pos.y());
}

void ImageView::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint pos = DevicePosition(*event);
  emit MouseUp(event->button(), pos.x(), pos.y());
}

// Qt turns the second press of a double click into a double-click event; the drawing treats it
// as the press it is.
void ImageView::mouseDoubleClickEvent(QMouseEvent* event) {
  mousePressEvent(event);
}

}  // namespace krivona
