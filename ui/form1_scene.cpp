// The scene rebuild and the two picture layers of the window.
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSlider>

#include "axes.h"
#include "curves.h"
#include "device_pixels.h"
#include "form1.h"
#include "frame_sizing.h"
#include "image_view.h"

namespace krivona {

void TForm1::FormCreate() {
  ++rebuildCount_;
  // The checkbox doubles as the flag for the one-time sizing: while it is checked, rebuilds leave
  // the window's size alone.
  if (!CheckBox1->isChecked()) {
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QSize screen = DeviceSize(primary->size(), primary->devicePixelRatio());
    SetOuterWidth(screen.width());
    SetOuterHeight(screen.height() - 30);
    frameSizing_->Track(kPlace, {screen.width(), screen.height() - 30});
    CheckBox1->setChecked(true);
  }
  // Without a kind nothing is drawn, yet the layers are still saved from the surface as it stands.
  if (const auto kind = Kind()) {
    Canvas& canvas = Image1->GetCanvas();
    DrawAxesFor(*kind, canvas, Params());
    DrawCurveFor(*kind, canvas, Params());
  }
  // Must follow the drawing: the Background taken here is what later wipes a tangent off the
  // scene.
  SaveLayers();
  Label4->move(Label4->x(), Image1->height() - Label4->height());
}

void TForm1::FormResize() {
  (this->*OnCreate)();
}
void TForm1::TrackBar1Change() {
  (this->*OnCreate)();
}
void TForm1::TrackBar2Change() {
  (this->*OnCreate)();
}

void TForm1::ComboBox1Change() {
  // Index 5 and up show the second slider; 4 and below, including -1 for no selection, hide it.
  TrackBar2->setVisible(ComboBox1->currentIndex() > 4);
  (this->*OnCreate)();
}

std::unique_ptr<Bitmap> TForm1::CopyOfSurface() const {
  auto layer = std::make_unique<Bitmap>(Image1->DeviceWidth(), Image1->DeviceHeight());
  layer->GetCanvas().Draw(0, 0, Image1->Picture());
  return layer;
}

void TForm1::SaveLayers() {
  // Freeing the old bitmap first avoids holding both full-size copies at once.
  Background_.reset();
  Background_ = CopyOfSurface();
  SaveSnapshot();
}

void TForm1::SaveSnapshot() {
  Snapshot_.reset();
  Snapshot_ = CopyOfSurface();
}

// GetCanvas also schedules the repaint that shows the restored layer.
void TForm1::RestoreBackground() {
  Image1->GetCanvas().Draw(0, 0, Background_.get());
}
void TForm1::RestoreSnapshot() {
  Image1->GetCanvas().Draw(0, 0, Snapshot_.get());
}

}  // namespace krivona
