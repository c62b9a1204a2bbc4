// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>

#include "bitmap.h"
#include "coord.h"
#include "function_kind.h"
#include "layer.h"
#include "motion.h"
#include "plot_params.h"
#include "window/coalesced_call.h"
#include "window_state.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QSlider;

namespace krivona {

class AudioTrace;
class WindowSystem;
class ImageView;
class SpeedButton;
class SpinButton;
class Timer;

// The program's one window: its components at their stored places, the scene rebuild, the saves
// and restores of the two picture layers that the drawing surface holds, and the handlers of the
// pointer, the motion and the speed control.
// Components carry their names as object names ("Image1", "TrackBar1", ...).
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // The screen's bottom rows that the window leaves free: its outer height is the screen's less
  // these.
  static constexpr int kFreeRowsBelow = 30;

  // `copies` is how the picture layers are saved and painted back (only the changes, normally);
  // `rebuilds` whether the requests of the scene rebuild in a row run it once (normally) or each
  // at once.
  explicit TForm1(QWidget* parent = nullptr, LayerCopies copies = LayerCopies::kChanged,
                  CoalescedCall::Mode rebuilds = CoalescedCall::Mode::kCoalesced);
  ~TForm1() override;

  // Scene rebuild and the handlers that run it through the creation event.
  void FormCreate();
  void FormResize();
  void TrackBar1Change();
  void TrackBar2Change();
  void ComboBox1Change();
  void FormActivate();
  void FormDestroy();

  // Pointer on the drawing, in surface coordinates (beyond the pointer's own range only when
  // called directly).
  void Image1MouseDown(Qt::MouseButton button, Coord X, Coord Y);
  void Image1MouseMove(Coord X, Coord Y);
  void Image1MouseUp(Qt::MouseButton button, Coord X, Coord Y);

  // Motion and speed control.
  void Timer1Timer();
  // The backward and forward buttons' handler, told the clicked button's direction.
  void SpeedButton1Click(Direction direction);
  void SpeedButton2Click();
  void SpinButton1UpClick();
  void SpinButton1DownClick();

  // What the drawing shows, also read by its keyboard point and its accessible description: the
  // parameters of the picture, the chosen kind and the last tangent's column.
  PlotParams Params() const;
  std::optional<TFunctionKind> Kind() const;
  Coord LastTangentColumn() const;

  // The components by what they are, for the faces and the news a screen reader is given.
  struct Components {
    QFrame* functionPanel = nullptr;
    QFrame* motionPanel = nullptr;
    QSlider* scale = nullptr;
    QSlider* period = nullptr;
    QComboBox* kinds = nullptr;
    QLabel* abscissa = nullptr;
    QLabel* speed = nullptr;
    SpeedButton* backward = nullptr;
    SpeedButton* pause = nullptr;
    SpeedButton* forward = nullptr;
    SpinButton* speedArrows = nullptr;
    QCheckBox* singleTangent = nullptr;
    ImageView* drawing = nullptr;
    AudioTrace* trace = nullptr;
  };
  Components Parts() const {
    return {Panel1,       Panel2,       TrackBar1,    TrackBar2,   ComboBox1, Label1, Label3,
            SpeedButton1, SpeedButton2, SpeedButton3, SpinButton1, CheckBox2, Image1, Trace1};
  }

  // The window system that placed the window and tells of its frame and its end.
  WindowSystem& System() const { return *system_; }

  // For checks from outside: the sizes of the Background and Snapshot layers, empty while absent.
  QSize BackgroundSize() const;
  QSize SnapshotSize() const;
  // The state the handlers keep and the controls show.
  const WindowState& State() const { return state_; }
  // The Background layer's picture, nullptr while absent.
  const Bitmap* BackgroundPicture() const;
  // How many times the pointer and tick handlers have run.
  struct HandlerRuns {
    int downs = 0;
    int moves = 0;
    int ups = 0;
    int ticks = 0;
  };
  const HandlerRuns& Runs() const { return runs_; }

 signals:
  // The window has been closed: it takes no more input and runs no more work.
  void Closed();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // The window's outer size in device pixels, frame and caption included: W and H of every
  // drawing.
  int W() const;
  int H() const;

  // Picture layers, which the drawing surface holds.
  void SaveLayers();
  void SaveSnapshot();
  void RestoreBackground();
  void RestoreSnapshot();

  // Runs a rebuild that the resize, slider or list handlers asked for and that has not run yet,
  // before anything reads or shows the picture: whenever a handler takes the picture to draw on,
  // and before Qt paints.
  void RunPendingRebuild();
  // Runs the handler that the creation event holds.
  void RunCreationEvent();

  void CreateComponents(LayerCopies copies);
  void ConnectHandlers();
  void PlaceOnScreen();
  void FollowScreen();
  void SetOuterWidth(int width);
  void SetOuterHeight(int height);
  void AlignClient();
  QSize OuterSize() const;
  void DrawKindTangent(Coord X);
  // The controls that show the state: the direction buttons, the speed readout with the timer's
  // interval, and the abscissa readout.
  void ShowDirection();
  void ShowSpeed();
  void ShowReadout();

  // Components, in the order they are created.
  ImageView* Image1 = nullptr;
  // The audio trace of the drawing, off at start.
  AudioTrace* Trace1 = nullptr;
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

  // The handler the creation event holds; the resize, slider and list handlers run it, once for
  // the requests that come in a row.
  void (TForm1::*OnCreate)() = &TForm1::FormCreate;
  CoalescedCall* rebuild_ = nullptr;
  // Where the window's frame stands after the start-up placement, and the window system that
  // places it and tells of its frame.
  static constexpr QPoint kPlace{0, 0};
  WindowSystem* system_ = nullptr;

  WindowState state_;
  HandlerRuns runs_;
  bool activated_ = false;
};

}  // namespace krivona
