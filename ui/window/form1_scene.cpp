// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// The scene rebuild and the two picture layers of the window.
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSlider>

#include "axes.h"
#include "controls/image_view.h"
#include "curves.h"
#include "device_pixels.h"
#include "kinds.h"
#include "window/form1.h"
#include "window_system.h"

namespace krivona {

void TForm1::FormCreate() {
  if (!state_.Sized) {
    PlaceOnScreen();
    state_.Sized = true;
  }
  if (const auto kind = Kind()) {
    Canvas& canvas = Image1->GetCanvas();
    DrawAxesFor(*kind, canvas, Params());
    DrawCurveFor(*kind, canvas, Params());
  }
  SaveLayers();
  Label4->move(Label4->x(), Image1->height() - Label4->height());
}

// The window takes the screen's width and its height less kFreeRowsBelow (a panel's), at its
// place.
void TForm1::PlaceOnScreen() {
  const QSize screen = system_->ScreenSize();
  SetOuterWidth(screen.width());
  SetOuterHeight(screen.height() - kFreeRowsBelow);
  const qreal dpr = QGuiApplication::primaryScreen()->devicePixelRatio();
  const QPoint place(DeviceLength(kPlace.x(), dpr), DeviceLength(kPlace.y(), dpr));
  system_->TrackStartupPlacement(
      QRect(place, QSize(screen.width(), screen.height() - kFreeRowsBelow)));
}

// A new screen size: the window that still stands where the start-up put it is placed again for
// it; the user's window only stays within it.
void TForm1::FollowScreen() {
  if (system_->StillPlaced())
    PlaceOnScreen();
  else
    system_->KeepWithin(system_->ScreenSize());
}

// The four run the creation event's handler; a rebuild that a later one supersedes before
// anything reads or shows the picture is not done.
void TForm1::FormResize() {
  rebuild_->Request();
}
void TForm1::TrackBar1Change() {
  state_.k = TrackBar1->value();
  rebuild_->Request();
}
void TForm1::TrackBar2Change() {
  state_.s = TrackBar2->value();
  rebuild_->Request();
}

void TForm1::ComboBox1Change() {
  state_.kind = KindFromIndex(ComboBox1->currentIndex());
  const auto kind = Kind();
  TrackBar2->setVisible(kind && TraitsOf(*kind).showsPeriod);
  rebuild_->Request();
}

// The layers are as large as the client area at the time of the save.
void TForm1::SaveLayers() {
  Image1->Drawing().SaveLayers(Image1->DeviceSize());
}
void TForm1::SaveSnapshot() {
  Image1->Drawing().SaveSnapshot(Image1->DeviceSize());
}

void TForm1::RestoreBackground() {
  Image1->Drawing().RestoreBackground();
}
void TForm1::RestoreSnapshot() {
  Image1->Drawing().RestoreSnapshot();
}

}  // namespace krivona
