#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>

#include "bitmap.h"
#include "coord.h"
#include "function_kind.h"
#include "plot_params.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QSlider;

namespace krivona {

class FrameSizing;
class ImageView;
class SpeedButton;
class SpinButton;
class Timer;

// The program's one window: its components at their stored places, the scene rebuild, the two
// picture layers, and the handlers of the pointer, the motion and the speed control.
// Components carry their names as object names ("Image1", "TrackBar1", ...).
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // The window's outer size in device pixels, frame and caption included: W and H of every
  // drawing.
  int W() const;
  int H() const;

  // State that the handlers share.
  std::uint8_t Speed() const { return Speed_; }
  Coord AnimX() const { return AnimX_; }
  bool Dragging() const { return Dragging_; }
  const Bitmap* Background() const { return Background_.get(); }
  const Bitmap* Snapshot() const { return Snapshot_.get(); }
  int RebuildCount() const { return rebuildCount_; }

  // Scene rebuild and the handlers that run it through the creation event.
  void FormCreate();
  void FormResize();
  void TrackBar1Change();
  void TrackBar2Change();
  void ComboBox1Change();
  void FormActivate();
  void FormDestroy();

  // Picture layers.
  void SaveLayers();
  void SaveSnapshot();
  void RestoreBackground();
  void RestoreSnapshot();

  // Pointer on the drawing, in surface coordinates.
  void Image1MouseDown(Qt::MouseButton button, int X, int Y);
  void Image1MouseMove(int X, int Y);
  void Image1MouseUp(Qt::MouseButton button, int X, int Y);

  // Motion and speed control.
  void Timer1Timer();
  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpinButton1UpClick();
  void SpinButton1DownClick();

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void CreateComponents();
  void ConnectHandlers();
  void SetOuterWidth(int width);
  void SetOuterHeight(int height);
  void AlignClient();
  QSize OuterSize() const;
  PlotParams Params() const;
  std::optional<TFunctionKind> Kind() const;
  void DrawKindTangent(Coord X);
  Coord ReadoutValue() const;
  std::unique_ptr<Bitmap> CopyOfSurface() const;

  // Components, in the order they are created.
  ImageView* Image1 = nullptr;
  Timer* Timer1 = nullptr;
  QLabel* Label4 = nullptr;
  QFrame* Panel1 = nullptr;
  QLabel* Label1 = nullptr;
  QSlider* TrackBar1 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QFrame* Panel2 = nullptr;
  SpeedButton* SpeedButton1 = nullptr;
  SpeedButton* SpeedButton2 = nullptr;
  SpeedButton* SpeedButton3 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  SpinButton* SpinButton1 = nullptr;
  QCheckBox* CheckBox2 = nullptr;
  QSlider* TrackBar2 = nullptr;

  // The handler the creation event holds; the resize, slider and list handlers run it.
  void (TForm1::*OnCreate)() = &TForm1::FormCreate;
  // Where the window's frame stands, and what keeps it there once the window manager's frame
  // is known.
  static constexpr QPoint kPlace{0, 0};
  FrameSizing* frameSizing_ = nullptr;

  std::uint8_t Speed_ = 0;
  Coord AnimX_ = 0;
  bool Dragging_ = false;
  bool activated_ = false;
  int rebuildCount_ = 0;
  std::unique_ptr<Bitmap> Background_;
  std::unique_ptr<Bitmap> Snapshot_;
};

}  // namespace krivona
