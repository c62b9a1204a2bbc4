// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// What the pointer does on the drawing: construct, drag, hover guides, and arm the motion.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "controls/image_view.h"
#include "controls/speed_button.h"
#include "controls/timer.h"
#include "guide_lines.h"
#include "kinds.h"
#include "tangents.h"
#include "window/form1.h"

namespace krivona {

void TForm1::Image1MouseDown(Qt::MouseButton button, Coord X, Coord /*Y*/) {
  ++runs_.downs;
  if (button == Qt::RightButton) {
    PressRight(state_, Image1->DeviceWidth());
    Timer1->SetEnabled(true);
    ShowDirection();
    return;
  }
  Timer1->SetEnabled(false);
  PressOther(state_);
  ShowDirection();
  if (CheckBox2->isChecked()) RestoreBackground();
  DrawKindTangent(X);
  SaveSnapshot();
}

void TForm1::Image1MouseMove(Coord X, Coord /*Y*/) {
  ++runs_.moves;
  if (!Timer1->Enabled()) {
    // A drag paints the Background over the Snapshot at once; where the Background covers all
    // of it, the Snapshot's copy would only be overwritten.
    if (!state_.Dragging || !Image1->Drawing().BackgroundCoversSnapshot()) RestoreSnapshot();
    if (state_.Dragging) RestoreBackground();
    Canvas& canvas = Image1->GetCanvas();
    canvas.SetPenWidth(2);
    if (const auto kind = Kind()) DrawGuideLines(*kind, canvas, Params(), X);
    canvas.SetPenWidth(6);
  }
  if (state_.Dragging) DrawKindTangent(X);
}

void TForm1::Image1MouseUp(Qt::MouseButton /*button*/, Coord /*X*/, Coord /*Y*/) {
  ++runs_.ups;
  SaveSnapshot();
  Release(state_);
}

void TForm1::DrawKindTangent(Coord X) {
  const auto kind = Kind();
  if (!kind) return;
  const auto x0 = DrawTangentFor(*kind, Image1->GetCanvas(), Params(), X);
  // The same abscissa again leaves the label, its text and its size as they are.
  if (x0 && TangentDrawn(state_, *x0)) ShowReadout();
}

// Without a tangent yet the abscissa 0 is the origin's column.
Coord TForm1::LastTangentColumn() const {
  const auto kind = Kind();
  return state_.LastX0 + (kind ? FrameOrigin(*kind, Params()).x : W() / 2);
}

void TForm1::ShowReadout() {
  Label1->setText(QString::number(state_.LastX0));
  Label1->adjustSize();
}

}  // namespace krivona
