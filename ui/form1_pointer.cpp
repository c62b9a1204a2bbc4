// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// What the pointer does on the drawing: construct, drag, hover guides, and arm the motion.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "form1.h"
#include "guide_lines.h"
#include "image_view.h"
#include "kinds.h"
#include "motion.h"
#include "speed_button.h"
#include "tangents.h"
#include "timer.h"

namespace krivona {

void TForm1::Image1MouseDown(Qt::MouseButton button, Coord X, Coord /*Y*/) {
  RunPendingRebuild();
  if (button == Qt::RightButton) {
    if (const auto kind = Kind())
      AnimX_ = RightPressStartColumn(*kind, ReadoutValue(), Image1->DeviceWidth());
    Timer1->SetEnabled(true);
    SpeedButton3->SetDown(true);
    return;
  }
  Timer1->SetEnabled(false);
  SpeedButton2->SetDown(true);
  Dragging_ = true;
  if (CheckBox2->isChecked()) RestoreBackground();
  DrawKindTangent(X);
  SaveSnapshot();
}

void TForm1::Image1MouseMove(Coord X, Coord /*Y*/) {
  RunPendingRebuild();
  if (!Timer1->Enabled()) {
    // A drag paints the Background over the Snapshot at once; where the Background covers all
    // of it, the Snapshot's copy would only be overwritten.
    if (!Dragging_ || !Background_.Covers(Snapshot_)) RestoreSnapshot();
    if (Dragging_) RestoreBackground();
    Canvas& canvas = Image1->GetCanvas();
    canvas.SetPenWidth(2);
    if (const auto kind = Kind()) DrawGuideLines(*kind, canvas, Params(), X);
    canvas.SetPenWidth(6);
  }
  if (Dragging_) DrawKindTangent(X);
}

void TForm1::Image1MouseUp(Qt::MouseButton /*button*/, Coord /*X*/, Coord /*Y*/) {
  RunPendingRebuild();
  SaveSnapshot();
  Dragging_ = false;
}

void TForm1::DrawKindTangent(Coord X) {
  const auto kind = Kind();
  if (!kind) return;
  const auto x0 = DrawTangentFor(*kind, Image1->GetCanvas(), Params(), X);
  // The same abscissa again leaves the label, its text and its size as they are.
  if (x0 && *x0 != ReadoutValue()) {
    Label1->setText(QString::number(*x0));
    Label1->adjustSize();
  }
}

// Without a tangent yet the readout's 0 is the origin's column.
Coord TForm1::LastTangentColumn() const {
  const auto kind = Kind();
  return ReadoutValue() + (kind ? FrameOrigin(*kind, Params()).x : W() / 2);
}

// The readout only ever holds "0" or an abscissa that a tangent wrote.
Coord TForm1::ReadoutValue() const {
  return Label1->text().toLongLong();
}

}  // namespace krivona
