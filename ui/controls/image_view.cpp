// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "controls/image_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "device_pixels.h"
#include "raster_canvas.h"
#include "window/sliced_copy.h"

namespace krivona {

namespace {

// The letters that the keys of T and H give in the Russian layout, Е and Р.
constexpr int kRussianKeyT = 0x0415;
constexpr int kRussianKeyH = 0x0420;
// The letter keys act alone or with Shift; with these they are left to others.
constexpr Qt::KeyboardModifiers kCommandModifiers =
    Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

}  // namespace

ImageView::ImageView(QWidget* parent, LayerCopies copies)
    : QWidget(parent), drawing_(copies, this) {
  // Hovering shows guide lines, so moves without a button must arrive too.
  setMouseTracking(true);
  // A focus stop, and a press on the drawing gives it the focus too.
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

int ImageView::DeviceWidth() const {
  return DeviceLength(width(), devicePixelRatioF());
}
int ImageView::DeviceHeight() const {
  return DeviceLength(height(), devicePixelRatioF());
}

Bitmap& ImageView::Surface() {
  BeforeDrawing();
  const bool made = Picture() != nullptr;
  Bitmap& surface = drawing_.Surface(DeviceSize());
  if (!made) changed_.Reset(surface.Size());
  return surface;
}

void ImageView::Damaged(const QRect& pixels) {
  changed_.Add(pixels);
  changedBounds_ = changedBounds_.isEmpty() ? pixels : changedBounds_.united(pixels);
  if (requestIncomplete_) return;
  // The window's next repaint starts with an update request to it, and Qt paints what it has
  // been asked for by then. Qt ignores a request for what lies beyond the widget.
  const QRect shown = LogicalRectCovering(pixels, devicePixelRatioF()) & rect();
  if (shown.isEmpty()) return;
  if (watched_ != window()) {
    if (watched_) watched_->removeEventFilter(this);
    watched_ = window();
    watched_->installEventFilter(this);
  }
  update(shown);
  requestIncomplete_ = true;
}

void ImageView::RequestChanged() {
  const qreal dpr = devicePixelRatioF();
  changed_.ForEachBandRun(kRequestBandRows, [this, dpr](const QRect& run) {
    update(LogicalRectCovering(run & changedBounds_, dpr));
  });
  requestIncomplete_ = false;
}

bool ImageView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == watched_ && event->type() == QEvent::UpdateRequest && requestIncomplete_)
    RequestChanged();
  return false;
}

// Each exposed part gets the picture where the picture is and the window's colour beyond it;
// nothing is painted twice. The fills beyond the picture are rare and clip to their own
// rectangle, under which Qt fills the rows directly.
void ImageView::paintEvent(QPaintEvent* event) {
  // A paint that Qt started for some other reason (an expose) may come before the request is
  // complete: what it leaves out is asked for again.
  if (requestIncomplete_) RequestChanged();
  changed_.Clear();
  changedBounds_ = QRect();
  QPainter painter(this);
  // Undo the painter's scaling to device pixels so the picture is copied pixel for pixel, not
  // resampled; Qt treats the product of the two scales as no scale at all. Qt's painter does
  // not scale down: below a ratio of 1 it draws logical pixels as device pixels.
  const qreal dpr = devicePixelRatioF();
  const qreal scale = std::max(qreal(1), dpr);
  painter.setTransform(QTransform::fromScale(1 / scale, 1 / scale));
  const Bitmap* surface = Picture();
  const QRect picture = surface ? QRect(QPoint(0, 0), surface->Size()) : QRect();
  const QColor window = palette().color(QPalette::Window);
  const auto fill = [&painter, &window](const QRect& part) {
    if (part.isEmpty()) return;
    painter.setClipRect(part);
    painter.fillRect(part, window);
    painter.setClipping(false);
  };
  for (const QRect& logical : event->region()) {
    const QRect exposed = DeviceRectCovering(logical, dpr);
    const QRect shown = exposed & picture;
    if (!shown.isEmpty()) CopyInSlices(painter, shown.topLeft(), surface->Image(), shown);
    // Beyond the picture's right edge, then below it.
    fill(QRect(QPoint(std::max(exposed.left(), picture.right() + 1), exposed.top()),
               exposed.bottomRight()));
    fill(QRect(QPoint(exposed.left(), std::max(exposed.top(), picture.bottom() + 1)),
               QPoint(std::min(exposed.right(), picture.right()), exposed.bottom())));
  }
}

QPoint ImageView::DevicePosition(const QMouseEvent& event) const {
  const qreal dpr = devicePixelRatioF();
  return {DeviceColumn(event.position().x(), dpr), DeviceColumn(event.position().y(), dpr)};
}

void ImageView::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = DevicePosition(*event);
  pointerColumn_ = pos.x();
  emit MouseDown(event->button(), pos.x(), pos.y());
}

void ImageView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pos = DevicePosition(*event);
  pointerColumn_ = pos.x();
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

int ImageView::KeyboardColumn() const {
  if (pointerColumn_) return *pointerColumn_;
  const int last = std::max(0, DeviceWidth() - 1);
  return restingColumn_ ? static_cast<int>(std::clamp<Coord>(restingColumn_(), 0, last)) : last / 2;
}

void ImageView::MoveKeyboardPoint(int column) {
  const int kept = std::clamp(column, 0, std::max(0, DeviceWidth() - 1));
  pointerColumn_ = kept;
  emit MouseMove(kept, MiddleRow());
  emit KeyboardPointMoved();
}

void ImageView::ClickKeyboardPoint(Qt::MouseButton button) {
  const int column = KeyboardColumn();
  emit MouseDown(button, column, MiddleRow());
  emit MouseUp(button, column, MiddleRow());
}

void ImageView::ReleaseSpace() {
  spaceDown_ = false;
  emit MouseUp(Qt::LeftButton, KeyboardColumn(), MiddleRow());
}

void ImageView::keyPressEvent(QKeyEvent* event) {
  const int step = event->modifiers() & Qt::ControlModifier ? 10 : 1;
  switch (event->key()) {
    case Qt::Key_Left:
      MoveKeyboardPoint(KeyboardColumn() - step);
      return;
    case Qt::Key_Right:
      MoveKeyboardPoint(KeyboardColumn() + step);
      return;
    case Qt::Key_Home:
      MoveKeyboardPoint(0);
      return;
    case Qt::Key_End:
      MoveKeyboardPoint(DeviceWidth() - 1);
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!event->isAutoRepeat()) ClickKeyboardPoint(Qt::LeftButton);
      return;
    case Qt::Key_Space:
      if (!event->isAutoRepeat() && !spaceDown_) {
        spaceDown_ = true;
        emit MouseDown(Qt::LeftButton, KeyboardColumn(), MiddleRow());
      }
      return;
    case Qt::Key_F10:
      if (!(event->modifiers() & Qt::ShiftModifier)) break;
      [[fallthrough]];
    case Qt::Key_Menu:
      if (!event->isAutoRepeat()) ClickKeyboardPoint(Qt::RightButton);
      return;
    case Qt::Key_Escape:
      emit PauseKey();
      return;
    // "=" is the key of "+" on the main keyboard; Orca takes the keypad's plus and minus.
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      emit FasterKey();
      return;
    case Qt::Key_Minus:
      emit SlowerKey();
      return;
    case Qt::Key_T:
    case kRussianKeyT:
      if (!event->isAutoRepeat() && !(event->modifiers() & kCommandModifiers)) emit TraceKey();
      return;
    case Qt::Key_H:
    case kRussianKeyH:
      if (!event->isAutoRepeat() && !(event->modifiers() & kCommandModifiers)) emit HearKey();
      return;
    default:
      break;
  }
  QWidget::keyPressEvent(event);
}

void ImageView::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
    if (spaceDown_) ReleaseSpace();
    return;
  }
  QWidget::keyReleaseEvent(event);
}

// The drawing shows no mark of its own for the focus, so a change of the focus repaints
// nothing (Qt's default repaints the whole widget).
void ImageView::focusInEvent(QFocusEvent* /*event*/) {}

// The release of Space goes wherever the focus went; the press it started ends here instead,
// as a button's press ends when the pointer's grab is lost.
void ImageView::focusOutEvent(QFocusEvent* /*event*/) {
  if (spaceDown_) ReleaseSpace();
}

}  // namespace krivona
