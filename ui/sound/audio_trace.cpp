// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "sound/audio_trace.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

#include "controls/image_view.h"
#include "sound/tone_output.h"
#include "tangent_rows.h"
#include "window/form1.h"

namespace krivona {

// Turns presses, moves and keys on the drawing into notes for a tone output. The handlers read the
// graph's kind and parameters from the form, and the size and keyboard column from the image, at
// the moment of each event. Single notes are handed over with Follow, phrases with Play after
// being built in one reused buffer.
AudioTrace::AudioTrace(const TForm1& form, ImageView& image)
    : QObject(&image), form_(form), image_(image) {
  // After the window's own handlers, so the point and the tangent are the ones they left.
  connect(&image, &ImageView::MouseMove, this, &AudioTrace::FollowKeyboardPoint);
  connect(&image, &ImageView::MouseDown, this, &AudioTrace::SweepTangent);
  connect(&image, &ImageView::TraceKey, this, &AudioTrace::Toggle);
  connect(&image, &ImageView::HearKey, this, &AudioTrace::HearGraph);
}

// The signal is connected before Open, so a failure on the feeder's thread is not missed; it
// arrives queued on this object's thread.
ToneOutput& AudioTrace::Output() {
  if (!output_) {
    output_ = new ToneOutput(this);
    connect(output_, &ToneOutput::Unavailable, this, &AudioTrace::SayUnavailable);
    output_->Open();
  }
  return *output_;
}

void AudioTrace::Toggle() {
  on_ = !on_;
  // Fetched on either switch, so output_ is set whenever on_ is true; the handlers that return
  // early on !on_ rely on this.
  ToneOutput& output = Output();
  if (on_) {
    FollowKeyboardPoint();
  } else {
    output.StopPhrase();
    output.Follow(Note{});
  }
  emit Announce(on_ ? tr("Звуковой след включён") : tr("Звуковой след выключен"));
}

void AudioTrace::HearGraph() {
  const auto kind = form_.Kind();
  if (!kind) return;
  GraphPhrase(*kind, form_.Params(), image_.DeviceSize(), phrase_);
  // Goes through Output() because this key works with the trace off and may be the first to need
  // the device.
  Output().Play(phrase_, kGraphSeconds);
}

void AudioTrace::FollowKeyboardPoint() {
  if (!on_) return;
  const auto kind = form_.Kind();
  output_->Follow(
      kind ? GraphNote(*kind, image_.KeyboardColumn(), form_.Params(), image_.DeviceSize())
           : Note{});
}

void AudioTrace::SweepTangent(Qt::MouseButton button, Coord X) {
  if (!on_) return;
  const auto kind = form_.Kind();
  // A right press, no graph or no tangent rows gives no sweep, only the point's note.
  if (button == Qt::RightButton || !kind) return FollowKeyboardPoint();
  const auto rows = TangentRowsFor(*kind, X, form_.Params());
  if (!rows) return FollowKeyboardPoint();
  TangentPhrase(*kind, *rows, form_.Params(), image_.DeviceSize(), phrase_);
  output_->Play(phrase_, kSweepSeconds);
  FollowKeyboardPoint();
}

void AudioTrace::SayUnavailable(const QString& reason) {
  if (unavailableSaid_) return;
  unavailableSaid_ = true;
  std::fprintf(
      stderr, "%s: no sound can be played: %s; the audio trace stays silent\n",
      QFileInfo(QCoreApplication::applicationFilePath()).fileName().toLocal8Bit().constData(),
      reason.toLocal8Bit().constData());
  std::fflush(stderr);
  emit Announce(tr("Звук не может быть воспроизведён"));
}

}  // namespace krivona
