// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "coord.h"
#include "trace_notes.h"

namespace krivona {

class ImageView;
class TForm1;
class ToneOutput;

// The audio trace of the drawing, off at start. While it is on, a tone follows the keyboard
// point: its pitch the graph's row at the point's column, its place between the speakers the
// column, its timbre the side of the horizontal axis, silent where the graph has no point on
// the drawing; a constructed tangent is swept along its line. The whole graph can be heard from
// the left edge to the right at any time. The output device is opened when the trace is first
// asked for, so that the program starts as it did without it.
class AudioTrace : public QObject {
  Q_OBJECT

 public:
  AudioTrace(const TForm1& form, ImageView& image);

  bool On() const { return on_; }
  void Toggle();
  // Plays the whole graph once, in kGraphSeconds.
  void HearGraph();
  // The tone takes the keyboard point's note; nothing while the trace is off. The window calls
  // it at each step of the motion, and the pointer's and the keys' moves call it themselves.
  void FollowKeyboardPoint();

 signals:
  // A text for the screen reader to say: the trace turned on or off, or that no sound can be
  // played.
  void Announce(const QString& text);

 private:
  // A sweep of the tangent constructed by a press at column X.
  void SweepTangent(Qt::MouseButton button, Coord X);
  ToneOutput& Output();
  void SayUnavailable(const QString& reason);

  const TForm1& form_;
  ImageView& image_;
  ToneOutput* output_ = nullptr;
  bool on_ = false;
  bool unavailableSaid_ = false;
  std::vector<Note> phrase_;
};

}  // namespace krivona
