// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "window/screen_bound.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace krivona {

namespace {

// Lifts the bound once the show that applies -geometry is done.
class BoundUntilShown : public QObject {
 public:
  explicit BoundUntilShown(QWidget& window) : QObject(&window), window_(window) {
    if (const QScreen* primary = QGuiApplication::primaryScreen())
      window_.setMaximumSize(primary->virtualSize().expandedTo(QSize(1, 1)));
    window_.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Qt sends the show event before it makes the native window visible and sizes it.
    if (watched == &window_ && event->type() == QEvent::Show) {
      window_.removeEventFilter(this);
      QMetaObject::invokeMethod(
          this,
          [this] {
            window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            deleteLater();
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  QWidget& window_;
};

}  // namespace

void BoundFirstShowToVirtualScreen(QWidget& window) {
  new BoundUntilShown(window);
}

}  // namespace krivona
