#include "image_view.h"

#include <QMouseEvent>
#include <QPainter>

namespace krivona {

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
  // Hovering shows guide lines, so moves without a button must arrive too.
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

Canvas& ImageView::GetCanvas() {
  if (!picture_) picture_ = std::make_unique<Bitmap>(width(), height());
  // Whoever asks for the canvas is about to draw; the result shows at the next paint.
  update();
  return picture_->GetCanvas();
}

void ImageView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), palette().color(QPalette::Window));
  if (picture_) painter.drawImage(QPoint(0, 0), picture_->Image());
}

void ImageView::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  emit MouseDown(event->button(), pos.x(), pos.y());
}

void ImageView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  emit MouseMove(pos.x(), pos.y());
}

void ImageView::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  emit MouseUp(event->button(), pos.x(), pos.y());
}

// Qt turns the second press of a double click into a double-click event; the drawing treats it
// as the press it is.
void ImageView::mouseDoubleClickEvent(QMouseEvent* event) {
  mousePressEvent(event);
}

}  // namespace krivona
