// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// The trace's tone as samples: its pitch counted by zero crossings, its loudness on each side,
// steps between samples no larger than the steady tones' own across any change of note, the
// phrases, and no allocation while it follows the keyboard point. This executable counts every
// allocation through a replaced operator new.
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "counted_allocations.h"
#include "tone_synth.h"
#include "trace_notes.h"

using namespace krivona;

Q_DECLARE_METATYPE(krivona::Note)

namespace {

constexpr int kRate = 48000;

Note Tone(double frequency, double pan = 0.5, bool below = false) {
  return {.sounding = true, .frequency = frequency, .pan = pan, .belowAxis = below};
}

// Frames of interleaved stereo samples.
std::vector<std::int16_t> Render(ToneSynth& synth, int frames) {
  std::vector<std::int16_t> samples(2 * static_cast<std::size_t>(frames));
  synth.Render(samples.data(), frames);
  return samples;
}

// The frequency of one channel from its rising zero crossings, interpolated between samples.
double ZeroCrossingFrequency(const std::vector<std::int16_t>& samples, int channel) {
  double first = -1;
  double last = -1;
  int crossings = 0;
  for (std::size_t i = 2 + static_cast<std::size_t>(channel); i < samples.size(); i += 2) {
    const double a = samples[i - 2];
    const double b = samples[i];
    if (a < 0 && b >= 0) {
      const double at = static_cast<double>(i / 2) - 1 + (-a) / (b - a);
      if (first < 0) first = at;
      last = at;
      ++crossings;
    }
  }
  return crossings < 2 ? 0 : (crossings - 1) * kRate / (last - first);
}

double Rms(const std::vector<std::int16_t>& samples, int channel) {
  double sum = 0;
  for (std::size_t i = static_cast<std::size_t>(channel); i < samples.size(); i += 2)
    sum += static_cast<double>(samples[i]) * samples[i];
  return std::sqrt(sum / static_cast<double>(samples.size() / 2));
}

// The largest step between neighbouring samples of either channel.
int LargestStep(const std::vector<std::int16_t>& samples) {
  int largest = 0;
  for (std::size_t i = 2; i < samples.size(); ++i)
    largest = std::max(largest, std::abs(samples[i] - samples[i - 2]));
  return largest;
}

}  // namespace

class TestToneSynth : public QObject {
  Q_OBJECT

 private slots:
  void pitch_data();
  void pitch();
  void pan_data();
  void pan();
  void changeMakesNoClick_data();
  void changeMakesNoClick();
  void silenceIsZero();
  void phrasePlaysItsNotesInOrderThenFollowsAgain();
  void followingAllocatesNothing();
};

void TestToneSynth::pitch_data() {
  QTest::addColumn<Note>("note");
  QTest::newRow("lowest") << Tone(220);
  QTest::newRow("440") << Tone(440);
  QTest::newRow("highest") << Tone(1320);
  QTest::newRow("below the axis: same pitch, other timbre") << Tone(440, 0.5, true);
}

void TestToneSynth::pitch() {
  QFETCH(Note, note);
  ToneSynth synth(kRate);
  synth.Follow(note);
  Render(synth, kRate / 10);
  const auto samples = Render(synth, kRate / 2);
  for (int channel : {0, 1})
    QVERIFY(qAbs(ZeroCrossingFrequency(samples, channel) / note.frequency - 1) < 0.002);
}

void TestToneSynth::pan_data() {
  QTest::addColumn<double>("pan");
  QTest::addColumn<double>("leftShare");  // left RMS / (left + right RMS), cos / (cos + sin)
  QTest::newRow("first column: left only") << 0.0 << 1.0;
  QTest::newRow("middle: equal") << 0.5 << 0.5;
  QTest::newRow("last column: right only") << 1.0 << 0.0;
  // cos(pi / 8) / (cos(pi / 8) + sin(pi / 8)) = 0.92388 / 1.30656.
  QTest::newRow("a quarter: mostly left") << 0.25 << 0.7071068;
}

void TestToneSynth::pan() {
  QFETCH(double, pan);
  QFETCH(double, leftShare);
  ToneSynth synth(kRate);
  synth.Follow(Tone(440, pan));
  Render(synth, kRate / 10);
  const auto samples = Render(synth, kRate / 4);
  const double left = Rms(samples, 0);
  const double right = Rms(samples, 1);
  QVERIFY2(qAbs(left / (left + right) - leftShare) < 0.002,
           qPrintable(QString::number(left / (left + right))));
  // Whatever the place, the tone is as loud: 0.3 of full scale at its peak, RMS over sqrt 2.
  QVERIFY(qAbs(std::hypot(left, right) - 0.3 * 32767 / std::sqrt(2.0)) < 30);
}

void TestToneSynth::changeMakesNoClick_data() {
  QTest::addColumn<Note>("from");
  QTest::addColumn<Note>("to");
  QTest::newRow("silence to a tone") << Note{} << Tone(1320);
  QTest::newRow("a tone to silence") << Tone(1320) << Note{};
  QTest::newRow("lowest to highest") << Tone(220) << Tone(1320);
  QTest::newRow("highest to lowest") << Tone(1320) << Tone(220);
  QTest::newRow("left to right") << Tone(660, 0) << Tone(660, 1);
  QTest::newRow("above to below the axis") << Tone(660) << Tone(660, 0.5, true);
  QTest::newRow("below to above the axis") << Tone(660, 0.5, true) << Tone(660);
}

// A click is a step between samples larger than the tones' own steepest steps. The change comes
// at many phases of the wave, so that one of them meets its steepest part.
void TestToneSynth::changeMakesNoClick() {
  QFETCH(Note, from);
  QFETCH(Note, to);
  for (int offset = 0; offset < 40; ++offset) {
    ToneSynth synth(kRate);
    synth.Follow(from);
    Render(synth, kRate / 20 + offset * 7);
    const auto before = Render(synth, kRate / 50);
    synth.Follow(to);
    auto across = Render(synth, kRate / 50);
    // The step into the new note's first sample counts too.
    across.insert(across.begin(), before.end() - 2, before.end());
    const int after = LargestStep(Render(synth, kRate / 50));
    const int steepest = std::max(LargestStep(before), after);
    QVERIFY2(LargestStep(across) <= 1.1 * steepest + 2,
             qPrintable(QStringLiteral("offset %1: %2 across, %3 before, %4 after")
                            .arg(offset)
                            .arg(LargestStep(across))
                            .arg(LargestStep(before))
                            .arg(after)));
  }
}

void TestToneSynth::silenceIsZero() {
  ToneSynth synth(kRate);
  synth.Follow(Tone(440));
  Render(synth, kRate / 10);
  synth.Follow(Note{});
  Render(synth, kRate / 10);
  const auto samples = Render(synth, kRate / 10);
  QCOMPARE(LargestStep(samples), 0);
  QCOMPARE(samples.front(), std::int16_t{0});
}

// Three notes over 0.3 s: 0.1 s each, then the followed note (silence here) again.
void TestToneSynth::phrasePlaysItsNotesInOrderThenFollowsAgain() {
  ToneSynth synth(kRate);
  synth.Play({Tone(220, 0), Tone(440, 0.5), Tone(880, 1)}, 0.3);
  QVERIFY(synth.PlayingPhrase());
  const double expected[] = {220, 440, 880};
  const int louder[] = {0, -1, 1};  // the left channel, neither, the right one
  for (int i = 0; i < 3; ++i) {
    Render(synth, kRate / 50);  // the glide
    const auto samples = Render(synth, kRate / 10 - kRate / 50);
    const double left = Rms(samples, 0);
    const double right = Rms(samples, 1);
    const int side = left > 2 * right ? 0 : right > 2 * left ? 1 : -1;
    QCOMPARE(side, louder[i]);
    const double frequency = ZeroCrossingFrequency(samples, side == 1 ? 1 : 0);
    QVERIFY2(qAbs(frequency / expected[i] - 1) < 0.01, qPrintable(QString::number(frequency)));
  }
  QVERIFY(!synth.PlayingPhrase());
  Render(synth, kRate / 20);
  QCOMPARE(LargestStep(Render(synth, kRate / 10)), 0);
}

void TestToneSynth::followingAllocatesNothing() {
#if !KRIVONA_OWN_ALLOCATOR
  QSKIP("the sanitizers' allocator cannot be counted");
#endif
  ToneSynth synth(kRate);
  std::vector<std::int16_t> samples(2 * 480);
  const PlotParams p{660, 544, 50, 100};
  const long before = testing::Allocations();
  for (Coord column = 0; column < 660; column += 3) {
    synth.Follow(GraphNote(TFunctionKind::fkParabola, column, p, {660, 520}));
    synth.Render(samples.data(), 480);
  }
  QCOMPARE(testing::Allocations() - before, 0L);
}

QTEST_APPLESS_MAIN(TestToneSynth)
#include "tst_tone_synth.moc"
