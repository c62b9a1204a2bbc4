// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "tone_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace krivona {

namespace {

constexpr double kTau = 2 * std::numbers::pi;
// Below the axis the tone is hollow and reedy: its odd harmonics join the plain sine, scaled so
// that its peak (14/15 unscaled) is the sine's.
constexpr double kReedScale = 15.0 / 14;
// A gain whose samples are below half a step of 16 bits, and a share of a timbre too small to
// change a sample.
constexpr double kSilentGain = 0.5 / 32767;
constexpr double kFaded = 1e-6;

double Reed(double turns) {
  const double a = kTau * turns;
  return kReedScale * (std::sin(a) + std::sin(3 * a) / 3 + std::sin(5 * a) / 5);
}

}  // namespace

ToneSynth::ToneSynth(int sampleRate)
    : sampleRate_(sampleRate),
      glide_(1 - std::exp(-1 / (kGlideSeconds * sampleRate))),
      logFrequency_(std::log(kLowestPitch)) {}

void ToneSynth::Play(const std::vector<Note>& notes, double seconds) {
  phrase_.assign(notes.begin(), notes.end());
  phraseAt_ = 0;
  phraseFrames_ =
      phrase_.empty() ? 0 : std::max<std::int64_t>(1, std::llround(seconds * sampleRate_));
}

const Note& ToneSynth::Current() const {
  if (phraseFrames_ == 0) return followed_;
  const auto index = static_cast<std::size_t>(
      phraseAt_ * static_cast<std::int64_t>(phrase_.size()) / phraseFrames_);
  return phrase_[index];
}

void ToneSynth::Render(std::int16_t* samples, int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    const Note& note = Current();
    if (note.sounding) {
      const double target = std::log(note.frequency);
      // A tone that starts from silence starts at its own pitch and place instead of gliding
      // there from the last one.
      if (gain_ < 1e-3) {
        logFrequency_ = target;
        pan_ = note.pan;
        below_ = note.belowAxis ? 1 : 0;
      }
      logFrequency_ += (target - logFrequency_) * glide_;
      pan_ += (note.pan - pan_) * glide_;
      below_ += ((note.belowAxis ? 1 : 0) - below_) * glide_;
    }
    gain_ += ((note.sounding ? kLevel : 0) - gain_) * glide_;
    if (phraseFrames_ > 0 && ++phraseAt_ >= phraseFrames_) phraseFrames_ = 0;
    // Once the samples would round to 0, silence costs nothing more.
    if (!note.sounding && gain_ < kSilentGain) {
      gain_ = 0;
      samples[2 * frame] = samples[2 * frame + 1] = 0;
      continue;
    }

    phase_ += std::exp(logFrequency_) / sampleRate_;
    phase_ -= std::floor(phase_);
    // Each timbre alone once the other has faded out.
    const double wave = below_ < kFaded ? std::sin(kTau * phase_)
                        : below_ > 1 - kFaded
                            ? Reed(phase_)
                            : (1 - below_) * std::sin(kTau * phase_) + below_ * Reed(phase_);
    const double value = gain_ * wave * 32767;
    const double angle = pan_ * std::numbers::pi / 2;
    samples[2 * frame] = static_cast<std::int16_t>(std::lround(value * std::cos(angle)));
    samples[2 * frame + 1] = static_cast<std::int16_t>(std::lround(value * std::sin(angle)));
  }
}

}  // namespace krivona
