// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <cstdint>
#include <vector>

#include "trace_notes.h"

namespace krivona {

// The audio trace's tone as 16-bit stereo samples: it follows one note, or plays a phrase of
// notes spread evenly over a time, and then follows its note again. The pitch, the loudness, the
// place between the speakers and the timbre glide to each new note within a few milliseconds
// and the wave's phase runs on, so a change makes no click. Rendering allocates nothing.
// Not thread-safe: whoever shares it between threads keeps it under a lock.
class ToneSynth {
 public:
  static constexpr int kChannels = 2;
  // The loudness of a sounding note, a share of the full scale.
  static constexpr double kLevel = 0.3;
  // The time in which a change has gone most of the way (1 - 1/e) to its new value.
  static constexpr double kGlideSeconds = 0.003;

  explicit ToneSynth(int sampleRate);

  // The note followed outside a phrase.
  void Follow(const Note& note) { followed_ = note; }
  // Plays the notes in their order over `seconds`, from now on; copies them (the only call that
  // may allocate, and only when the phrase is longer than any before).
  void Play(const std::vector<Note>& notes, double seconds);
  void StopPhrase() { phraseFrames_ = 0; }
  bool PlayingPhrase() const { return phraseFrames_ > 0; }

  // Fills `frames` frames of interleaved left and right samples.
  void Render(std::int16_t* samples, int frames);

 private:
  const Note& Current() const;

  int sampleRate_;
  double glide_;  // the share of the way to the target that one sample goes
  Note followed_;
  std::vector<Note> phrase_;
  std::int64_t phraseFrames_ = 0;  // the phrase's length in frames, 0 without one
  std::int64_t phraseAt_ = 0;      // frames of the phrase already rendered

  // The tone as it is now, gliding toward the current note.
  double phase_ = 0;  // in turns, 0 to 1
  double logFrequency_ = 0;
  double gain_ = 0;
  double pan_ = 0.5;
  double below_ = 0;  // how far the timbre below the axis is mixed in, 0 to 1
};

}  // namespace krivona
