// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "window/form1.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QSlider>
#include <QWindow>
#include <exception>
#include <functional>
#include <utility>

#include "access/accessibility.h"
#include "colors.h"
#include "controls/glyphs.h"
#include "controls/image_view.h"
#include "controls/speed_button.h"
#include "controls/spin_button.h"
#include "controls/timer.h"
#include "device_pixels.h"
#include "kinds.h"
#include "sound/audio_trace.h"
#include "window/credit_colours.h"
#include "window/drawing_export.h"
#include "window/drawing_print.h"
#include "window/error_box.h"
#include "window/fonts.h"
#include "window/screen_bound.h"
#include "window/tooltips.h"
#include "window/window_shortcuts.h"
#include "window_system.h"

namespace krivona {

namespace {

QFont PixelFont(const QString& family, int pixelHeight, bool bold = false) {
  QFont font(family);
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  return font;
}

// The abscissa readout's font: its digits and minus sign need no shaping, so Qt lays them out
// from the font's own advances and kerning whenever the value changes, in half the time of a
// shaped text, with the same size and pixels.
QFont ReadoutFont(QFont font) {
  font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
  return font;
}

QFrame* RaisedPanel(QWidget* parent, const QString& name, const QRect& geometry) {
  // The drawing lies under the panel; only the window's colour may show between its controls.
  auto* panel = new QFrame(parent);
  panel->setAutoFillBackground(true);
  panel->setObjectName(name);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setGeometry(geometry);
  return panel;
}

QLabel* AutoSizeLabel(QWidget* parent, const QString& name, QPoint place, const QString& caption,
                      const QFont& font) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setFont(font);
  label->move(place);
  label->adjustSize();
  return label;
}

QSlider* TrackBar(QWidget* parent, const QString& name, const QRect& geometry, int min, int max,
                  int position) {
  auto* slider = new QSlider(Qt::Horizontal, parent);
  slider->setObjectName(name);
  slider->setGeometry(geometry);
  slider->setRange(min, max);
  slider->setValue(position);
  slider->setTickPosition(QSlider::TicksBelow);
  slider->setTickInterval(1);
  slider->setSingleStep(1);
  slider->setPageStep(2);
  slider->setFocusPolicy(Qt::StrongFocus);
  return slider;
}

SpeedButton* DirectionButton(QWidget* parent, const QString& name, const QImage& glyph,
                             QPoint place) {
  auto* button = new SpeedButton(glyph, parent);
  button->setObjectName(name);
  button->setGeometry(QRect(place, QSize(30, 30)));
  return button;
}

// The credit line of the bottom-left label, shown from the start: a window that is never
// activated (a Wayland compositor may never activate it) shows it as well.
const char* const kCredit = QT_TRANSLATE_NOOP("krivona::TForm1", "Кривона: касательная к графику");

}  // namespace

TForm1::TForm1(QWidget* parent, LayerCopies copies, CoalescedCall::Mode rebuilds)
    : QWidget(parent) {
  InstallAccessibleFaces();
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(tr("Построение касательной"));
  setFont(PixelFont(QStringLiteral("Tahoma"), 11));
  move(kPlace);
  resize(660, 544);
  BoundFirstShowToVirtualScreen(*this);
  CreateComponents(copies);
  rebuild_ = new CoalescedCall(std::bind(&TForm1::RunCreationEvent, this), rebuilds, this);
  rebuild_->setObjectName(QStringLiteral("Rebuild"));
  // The one place where a pending rebuild runs before a handler reads or draws the picture.
  Image1->SetBeforeDrawing([this] { RunPendingRebuild(); });
  ConnectHandlers();
  const auto period = [this] {
    return state_.kind && TraitsOf(*state_.kind).showsPeriod ? std::optional(TrackBar2->value())
                                                             : std::nullopt;
  };
  const auto fileName = [this, period] {
    return DrawingFileName(ComboBox1->currentText(), TrackBar1->value(), period());
  };
  const auto* exporter = new DrawingExport(*this, *Image1, fileName);
  new DrawingPrint(
      *this, [exporter] { return exporter->ShownDrawing(); },
      [this, period] {
        return DrawingFacts{ComboBox1->currentText(), TrackBar1->value(), period(),
                            state_.HasTangent ? std::optional(state_.LastX0) : std::nullopt};
      },
      fileName);
  new WindowShortcuts(*this);
  SetToolTips(*this);
  DescribeControls(*this);
  // The native window exists before the creation handler runs, so W and H include the frame
  // as far as it is known.
  winId();
  // What Qt paints must be the picture of every request made so far.
  windowHandle()->installEventFilter(this);
  system_ = WindowSystem::Create(this);
  connect(system_, &WindowSystem::FrameChanged, this, &TForm1::FormResize);
  connect(system_, &WindowSystem::ScreenChanged, this, &TForm1::FollowScreen);
  try {
    (this->*OnCreate)();
  } catch (const std::exception& error) {
    ShowErrorBox(QString::fromLocal8Bit(error.what()));
  }
}

TForm1::~TForm1() {
  FormDestroy();
}

void TForm1::CreateComponents(LayerCopies copies) {
  Image1 = new ImageView(this, copies);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(0, 0, 660, 544);

  Timer1 = new Timer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->SetInterval(50);

  Label4 = AutoSizeLabel(this, QStringLiteral("Label4"), {2, 523}, tr(kCredit), CreditFont(11));
  new CreditColours(*Label4, QColor(clWhite));

  Panel1 = RaisedPanel(this, QStringLiteral("Panel1"), {1, 1, 168, 96});
  Label1 = AutoSizeLabel(Panel1, QStringLiteral("Label1"), {8, 78}, QStringLiteral("0"),
                         ReadoutFont(font()));
  TrackBar1 = TrackBar(Panel1, QStringLiteral("TrackBar1"), {8, 8, 150, 45}, 1, 500, 50);
  ComboBox1 = new QComboBox(Panel1);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setGeometry(8, 51, 150, 26);
  ComboBox1->setFont(PixelFont(QStringLiteral("Tahoma"), 15, true));
  for (int index = 0; index < KindCount(); ++index)
    ComboBox1->addItem(
        QCoreApplication::translate(kItemTextContext, TraitsOf(*KindFromIndex(index)).itemText));
  ComboBox1->setCurrentIndex(0);

  CheckBox1 = new QCheckBox(this);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  CheckBox1->setGeometry(8, 143, 97, 17);
  // One of the window's components, never shown and never focused; the state knows whether the
  // window has been sized.
  CheckBox1->setChecked(false);
  CheckBox1->setVisible(false);
  CheckBox1->setFocusPolicy(Qt::NoFocus);

  Panel2 = RaisedPanel(this, QStringLiteral("Panel2"), {169, 0, 111, 97});
  SpeedButton1 = DirectionButton(Panel2, QStringLiteral("SpeedButton1"), BackwardGlyph(), {5, 8});
  SpeedButton2 = DirectionButton(Panel2, QStringLiteral("SpeedButton2"), PauseGlyph(), {41, 8});
  SpeedButton3 = DirectionButton(Panel2, QStringLiteral("SpeedButton3"), ForwardGlyph(), {77, 8});
  auto* directions = new QButtonGroup(this);
  directions->setExclusive(true);
  for (SpeedButton* button : {SpeedButton1, SpeedButton2, SpeedButton3})
    directions->addButton(button);
  SpeedButton2->SetDown(true);
  SpinButton1 = new SpinButton(Panel2);
  SpinButton1->setObjectName(QStringLiteral("SpinButton1"));
  SpinButton1->setGeometry(77, 44, 15, 25);
  Label2 = AutoSizeLabel(Panel2, QStringLiteral("Label2"), {2, 46}, tr("скорость"),
                         PixelFont(QStringLiteral("Tahoma"), 15, true));
  Label3 = AutoSizeLabel(Panel2, QStringLiteral("Label3"), {95, 44}, QStringLiteral("1"),
                         PixelFont(QStringLiteral("Tahoma"), 21, true));
  CheckBox2 = new QCheckBox(tr("Един. касат."), Panel2);
  CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
  CheckBox2->setGeometry(6, 75, 97, 17);
  CheckBox2->setFont(PixelFont(QStringLiteral("Tahoma"), 13));
  CheckBox2->setChecked(true);

  TrackBar2 = TrackBar(this, QStringLiteral("TrackBar2"), {8, 103, 150, 34}, 25, 150, 100);
  TrackBar2->setVisible(false);
  // It stands on the drawing itself, which must not show through.
  TrackBar2->setAutoFillBackground(true);

  // Keyboard focus goes first to the scale slider, then along the stored tab order: the function
  // list, the second panel's buttons and check box, the period slider, and last the drawing.
  setTabOrder(TrackBar1, ComboBox1);
  setTabOrder(TrackBar2, Image1);
  TrackBar1->setFocus();
}

void TForm1::ConnectHandlers() {
  connect(TrackBar1, &QSlider::valueChanged, this, &TForm1::TrackBar1Change);
  connect(TrackBar2, &QSlider::valueChanged, this, &TForm1::TrackBar2Change);
  connect(ComboBox1, &QComboBox::activated, this, &TForm1::ComboBox1Change);
  connect(Image1, &ImageView::MouseDown, this, &TForm1::Image1MouseDown);
  connect(Image1, &ImageView::MouseMove, this, &TForm1::Image1MouseMove);
  connect(Image1, &ImageView::MouseUp, this, &TForm1::Image1MouseUp);
  connect(Timer1, &Timer::OnTimer, this, &TForm1::Timer1Timer);
  connect(SpeedButton1, &SpeedButton::clicked, this,
          [this] { SpeedButton1Click(Direction::kBackward); });
  connect(SpeedButton3, &SpeedButton::clicked, this,
          [this] { SpeedButton1Click(Direction::kForward); });
  connect(SpeedButton2, &SpeedButton::clicked, this, &TForm1::SpeedButton2Click);
  connect(SpinButton1, &SpinButton::UpClick, this, &TForm1::SpinButton1UpClick);
  connect(SpinButton1, &SpinButton::DownClick, this, &TForm1::SpinButton1DownClick);
  // Keys on the drawing that stand for the pause button and the speed's arrows press them.
  connect(Image1, &ImageView::PauseKey, SpeedButton2, &QAbstractButton::click);
  connect(Image1, &ImageView::FasterKey, SpinButton1->UpButton(), &QAbstractButton::click);
  connect(Image1, &ImageView::SlowerKey, SpinButton1->DownButton(), &QAbstractButton::click);
  // The keyboard point rests on the last tangent, also one that the motion drew.
  Image1->SetRestingColumn([this] { return LastTangentColumn(); });
  connect(Timer1, &Timer::OnTimer, Image1, &ImageView::Rest);
  // The audio trace hears the keyboard point where it rests after each step of the motion.
  Trace1 = new AudioTrace(*this, *Image1);
  connect(Timer1, &Timer::OnTimer, Trace1, &AudioTrace::FollowKeyboardPoint);
}

// Never from the frame that Qt cached at the last move: that one may come from a half-built
// frame.
QSize TForm1::OuterSize() const {
  return system_->OuterSize();
}
int TForm1::W() const {
  return OuterSize().width();
}
int TForm1::H() const {
  return OuterSize().height();
}

void TForm1::SetOuterWidth(int width) {
  if (width == W()) return;
  resize(ClientSizeFor({width, H()}, CurrentFrame(*this), devicePixelRatioF()).width(), height());
  AlignClient();
}

void TForm1::SetOuterHeight(int height) {
  if (height == H()) return;
  resize(width(), ClientSizeFor({W(), height}, CurrentFrame(*this), devicePixelRatioF()).height());
  AlignClient();
}

// The image always fills the client area, also while the window is hidden and Qt holds the
// resize event back until it is shown.
void TForm1::AlignClient() {
  Image1->setGeometry(rect());
}

bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && !activated_) {
    activated_ = true;
    FormActivate();
    // The focus ring shows from the start, not only after the first Tab; showing the window
    // cleared the flag that Qt's styles draw it by.
    setAttribute(Qt::WA_KeyboardFocusChange);
    if (QWidget* focused = focusWidget()) focused->update();
  }
  return QWidget::event(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle() &&
      (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Expose))
    RunPendingRebuild();
  return QWidget::eventFilter(watched, event);
}

void TForm1::RunCreationEvent() {
  (this->*OnCreate)();
}

// Qt paints an expose at once, without an update request: the picture's changes are asked for
// with the rebuild, so that the one repaint shows all of them. Without a rebuild the changes wait
// for the update request, and are asked for once.
void TForm1::RunPendingRebuild() {
  if (!rebuild_->Pending()) return;
  rebuild_->Flush();
  Image1->RequestPendingChanges();
}

// A closed window is gone for good: whatever input, tick or rebuild is still queued finds it
// disabled and stopped.
void TForm1::closeEvent(QCloseEvent* event) {
  rebuild_->Cancel();
  Timer1->SetEnabled(false);
  Pause(state_);
  Release(state_);
  ShowDirection();
  setEnabled(false);
  event->accept();
  emit Closed();
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  AlignClient();
  FormResize();
  // Qt paints an exposed window as soon as a resize from the window system returns, before a
  // queued rebuild runs: made now, the picture for the new size is the first and only one sent
  // for that size. Otherwise the old picture goes out first, and a compositing window manager
  // may keep it. A resize from code is painted later, and its rebuilds in a row run once.
  if (event->spontaneous() && windowHandle() && windowHandle()->isExposed()) RunPendingRebuild();
}

void TForm1::FormActivate() {
  Activate(state_);
  Label4->setText(tr(kCredit));
  Label4->adjustSize();
}

void TForm1::FormDestroy() {
  Image1->SetBeforeDrawing({});
  Image1->Drawing().ReleaseLayers();
}

const Bitmap* TForm1::BackgroundPicture() const {
  return std::as_const(*Image1).Drawing().Background();
}
QSize TForm1::BackgroundSize() const {
  const Bitmap* layer = BackgroundPicture();
  return layer ? layer->Size() : QSize();
}
QSize TForm1::SnapshotSize() const {
  const Bitmap* layer = std::as_const(*Image1).Drawing().Snapshot();
  return layer ? layer->Size() : QSize();
}

PlotParams TForm1::Params() const {
  return ParamsOf(state_, W(), H());
}

std::optional<TFunctionKind> TForm1::Kind() const {
  return state_.kind;
}

}  // namespace krivona
