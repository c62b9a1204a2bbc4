// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// The audio trace as a user hears it: the real program on Xvfb (with openbox and bare) plays to
// a PulseAudio server of the test's own, whose null sink's monitor parec records. The trace is
// turned on by T on the drawing and the keyboard point moved along the parabola by keys: the
// recorded pitch, counted by zero crossings, is the one that the graph's row gives (worked out
// here from the parabola's formula and the pitch scale, not by the program's code), rising while
// the point moves away from the vertex and falling while it comes back; the louder channel is
// the point's side; a constructed tangent is a sweep along its line; T again is silence, and H
// plays the graph from left to right in three seconds. Without a server the program starts,
// works and says once on standard error that no sound can be played.
//
// The delay from each key to the pitch's change in the recording is printed, for
// docs/performance.md.

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "desktop.h"
#include "desktop_rows.h"
#include "keysyms.h"
#include "program.h"
#include "run_budget.h"
#include "sound_server.h"
#include "window_layout.h"
#include "window_steps.h"

using namespace krivona::e2e;

namespace {

constexpr int kRate = SoundServer::kRate;
// How long a key may wait for the program on a loaded machine before its pitch must be heard.
constexpr int kKeyTakenMs = 2000;

// The pitch scale: 220 Hz at the drawing's bottom row, six times that at its top row, and
// logarithmic between.
double ScalePitch(int row, int height) {
  return 220.0 * std::pow(6.0, double(height - 1 - row) / double(height - 1));
}

// The parabola y = x^2 / k, its origin H - 100 rows down (H the window's outer height), the
// quotient truncated.
int ParabolaRow(int x, int k, int outerHeight) {
  return outerHeight - 100 - x * x / k;
}

// One channel's sample of a frame of the interleaved recording.
double SampleOf(const std::vector<std::int16_t>& samples, std::int64_t frame, int channel) {
  return samples[static_cast<std::size_t>(2 * frame + channel)];
}

// What one stretch of the recording sounds like; nothing at all where the recording has not
// reached.
struct Heard {
  bool recorded = false;
  double frequency = 0;  // of the louder channel, from its rising zero crossings
  double left = 0;       // RMS of each channel
  double right = 0;
  bool Silent() const { return recorded && left < 1 && right < 1; }
};

Heard Listen(const std::vector<std::int16_t>& samples, std::int64_t from, std::int64_t to) {
  Heard heard;
  to = std::min<std::int64_t>(to, std::int64_t(samples.size() / 2));
  if (to - from < 2) return heard;
  heard.recorded = true;
  double sums[2] = {0, 0};
  for (std::int64_t f = from; f < to; ++f)
    for (int c : {0, 1}) sums[c] += SampleOf(samples, f, c) * SampleOf(samples, f, c);
  heard.left = std::sqrt(sums[0] / double(to - from));
  heard.right = std::sqrt(sums[1] / double(to - from));
  const int channel = heard.right > heard.left ? 1 : 0;
  double first = -1, last = -1;
  int crossings = 0;
  for (std::int64_t f = from + 1; f < to; ++f) {
    const double a = SampleOf(samples, f - 1, channel);
    const double b = SampleOf(samples, f, channel);
    if (a < 0 && b >= 0) {
      const double at = double(f - 1) + (-a) / (b - a);
      if (first < 0) first = at;
      last = at;
      ++crossings;
    }
  }
  if (crossings >= 3) heard.frequency = (crossings - 1) * kRate / (last - first);
  return heard;
}

// The first frame from `from` on where the louder channel's period says a pitch nearer to
// `after` than to `before`.
std::int64_t ChangeFrame(const std::vector<std::int16_t>& samples, std::int64_t from, double before,
                         double after) {
  const std::int64_t frames = std::int64_t(samples.size() / 2);
  double previous = -1;
  for (std::int64_t f = from + 1; f < frames; ++f) {
    const int channel =
        std::abs(SampleOf(samples, f, 1)) > std::abs(SampleOf(samples, f, 0)) ? 1 : 0;
    const double a = SampleOf(samples, f - 1, channel);
    const double b = SampleOf(samples, f, channel);
    if (!(a < 0 && b >= 0)) continue;
    const double at = double(f - 1) + (-a) / (b - a);
    if (previous >= 0) {
      const double frequency = kRate / (at - previous);
      if (std::abs(frequency - after) < std::abs(frequency - before)) return f;
    }
    previous = at;
  }
  return -1;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

class TestEndToEndSound : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void traceFollowsTheKeyboardPoint_data();
  void traceFollowsTheKeyboardPoint();
  void withoutServerSaysSoOnce_data();
  void withoutServerSaysSoOnce();

 private:
  QDeadlineTimer Within(qint64 ms) const;
  QDeadlineTimer run_;
};

void TestEndToEndSound::initTestCase() {
  run_ = QDeadlineTimer(kRunBudgetMs);
  QVERIFY2(QFileInfo(QStringLiteral(KRIVONA_EXECUTABLE)).isExecutable(), KRIVONA_EXECUTABLE);
}

QDeadlineTimer TestEndToEndSound::Within(qint64 ms) const {
  return WithinRun(ms, run_);
}

void TestEndToEndSound::traceFollowsTheKeyboardPoint_data() {
  AddOpenboxAndBareRows("desktopRow");
}

void TestEndToEndSound::traceFollowsTheKeyboardPoint() {
  QFETCH(int, desktopRow);
  const DesktopSetup& setup = kOpenboxAndBare[desktopRow].setup;
  QString error;
  const auto server = SoundServer::Start(Within(kConditionMs), error);
  if (!server) QSKIP(qPrintable(QStringLiteral("the sound server cannot start: ") + error));
  if (const QString missing = Desktop::Unavailable(setup.windowManager); !missing.isEmpty())
    QSKIP(qPrintable(missing));
  const auto desktop = Desktop::Start(setup, Within(kConditionMs), error);
  if (!desktop) QSKIP(qPrintable(QStringLiteral("the desktop cannot start: ") + error));
  XDisplay& display = desktop->Display();
  const auto recording = Recording::Start(*server, error);
  QVERIFY2(recording, qPrintable(error));
  // parec hands on nothing for its first half second or so.
  const QDeadlineTimer recorded = Within(kConditionMs);
  while (recording->Frames() < kRate / 10 && !recorded.hasExpired()) QTest::qWait(20);
  QVERIFY2(recording->Frames() >= kRate / 10, "parec records nothing");

  Program program(*desktop, QStringLiteral(KRIVONA_EXECUTABLE), {}, true, server->ClientSettings());
  const auto window = program.WaitForWindow(Within(kConditionMs));
  QVERIFY2(window, "the program showed no window");
  const QRect outer = SizedWindow(setup);
  QRect client;
  error = SettleWindow(display, *window, outer, Within(kConditionMs), client);
  QVERIFY2(error.isEmpty(), qPrintable(error));
  const int height = client.height();
  const int width = client.width();
  // The origin's column on the drawing is half the outer width.
  const int vertex = outer.width() / 2;
  const QElapsedTimer& clock = recording->Clock();

  // Waits until the recording has come in up to `ms` after `since` on its clock.
  const auto waitUntil = [&](double since, int ms) {
    const QDeadlineTimer late = Within(qint64(ms) + 2000);
    while (recording->ArrivalOf(recording->Frames()) < since + ms && !late.hasExpired())
      QTest::qWait(5);
  };
  const auto heardBetween = [&](double since, int fromMs, int toMs) {
    if (recording->ArrivalOf(recording->Frames()) < since + toMs) return Heard{};
    return Listen(recording->Samples(), recording->FrameAt(qint64(since) + fromMs),
                  recording->FrameAt(qint64(since) + toMs));
  };

  const auto near = [](const Heard& heard, double pitch) {
    return std::abs(heard.frequency / pitch - 1) <= 0.015;
  };
  // What is heard once the key sent at `since` has brought `pitch` (nearer to it than to the
  // pitch before the key, `previous`, where there was one), or the last stretch heard when it has
  // not by kKeyTakenMs: a loaded machine may keep the program from taking a key for a while,
  // which is no fault of the sound.
  const auto settled = [&](double since, double pitch, double previous) {
    Heard heard;
    for (int ms = 220; ms <= kKeyTakenMs; ms += 50) {
      waitUntil(since, ms);
      heard = heardBetween(since, ms - 140, ms);
      if (near(heard, pitch) && (previous <= 0 || std::abs(heard.frequency - pitch) <
                                                      std::abs(heard.frequency - previous)))
        break;
    }
    return heard;
  };
  // Whether the recording falls silent after `since` and stays so for 400 ms.
  const auto fallsSilent = [&](double since) {
    for (int ms = 100; ms <= kKeyTakenMs; ms += 50) {
      waitUntil(since, ms);
      if (!heardBetween(since, ms - 100, ms).Silent()) continue;
      waitUntil(since, ms + 400);
      return heardBetween(since, ms, ms + 400).Silent();
    }
    return false;
  };
  // The recording from `since` on in pieces of 20 ms, up to `toMs`.
  const auto pieces = [&](double since, int toMs) {
    waitUntil(since, toMs);
    std::vector<Heard> heard;
    for (int ms = 0; ms + 20 <= toMs; ms += 20) heard.push_back(heardBetween(since, ms, ms + 20));
    return heard;
  };

  // The click gives the drawing the focus and leaves the keyboard point on the vertex; the
  // trace is still off, so no sweep.
  Click(display, client, {vertex, height / 2}, 1);
  QTest::qWait(300);
  double sent = double(clock.elapsed());
  waitUntil(sent, 300);
  QVERIFY2(heardBetween(sent, 0, 300).Silent(), "sound before the trace was turned on");

  QVERIFY(display.TypeKey(kKeyT));
  sent = double(clock.elapsed());
  const double vertexPitch = ScalePitch(ParabolaRow(0, 50, outer.height()), height);
  Heard heard = settled(sent, vertexPitch, 0);
  QVERIFY2(
      near(heard, vertexPitch),
      qPrintable(
          QStringLiteral("at the vertex %1 Hz, not %2 Hz").arg(heard.frequency).arg(vertexPitch)));
  QVERIFY2(std::abs(heard.left / heard.right - 1) < 0.1,
           qPrintable(QStringLiteral("at the middle column the channels are %1 and %2")
                          .arg(heard.left)
                          .arg(heard.right)));

  // Ten columns a step: right of the vertex to x = 170 (row 60 of a 1024 by 738 window), back
  // left through it to x = -170.
  std::vector<double> delays;
  double before = heard.frequency;
  int x = 0;
  const auto step = [&](int columns) {
    x += columns;
    sent = double(clock.elapsed());
    if (!display.TypeChord({kKeyControl, columns > 0 ? kKeyRight : kKeyLeft}))
      return QStringLiteral("the key cannot be typed");
    const double wanted = ScalePitch(ParabolaRow(x, 50, outer.height()), height);
    const double previous = ScalePitch(ParabolaRow(x - columns, 50, outer.height()), height);
    heard = settled(sent, wanted, previous);
    if (!near(heard, wanted) ||
        std::abs(heard.frequency - wanted) >= std::abs(heard.frequency - previous))
      return QStringLiteral("at x = %1 %2 Hz, not %3 Hz").arg(x).arg(heard.frequency).arg(wanted);
    const std::int64_t change =
        ChangeFrame(recording->Samples(), recording->FrameAt(qint64(sent) - 20), before, wanted);
    if (change >= 0) delays.push_back(recording->ArrivalOf(change) - sent);
    const bool away = std::abs(x) > std::abs(x - columns);
    // Away from the vertex the point climbs the parabola, toward it the point comes down.
    if (away != (heard.frequency > before))
      return QStringLiteral("moving %1 at x = %2 the pitch went from %3 to %4 Hz")
          .arg(columns > 0 ? QLatin1String("right") : QLatin1String("left"))
          .arg(x)
          .arg(before)
          .arg(heard.frequency);
    before = heard.frequency;
    return QString();
  };
  for (int i = 0; i < 17; ++i) {
    error = step(10);
    QVERIFY2(error.isEmpty(), qPrintable(error));
  }
  QVERIFY2(heard.right > 1.2 * heard.left,
           qPrintable(QStringLiteral("right of the middle the channels are %1 and %2")
                          .arg(heard.left)
                          .arg(heard.right)));
  for (int i = 0; i < 34; ++i) {
    error = step(-10);
    QVERIFY2(error.isEmpty(), qPrintable(error));
  }
  QVERIFY2(heard.left > 1.2 * heard.right,
           qPrintable(QStringLiteral("left of the middle the channels are %1 and %2")
                          .arg(heard.left)
                          .arg(heard.right)));

  // At x = -180 the parabola's row, 638 - 648, lies above the drawing: silence.
  QVERIFY(display.TypeChord({kKeyControl, kKeyLeft}));
  sent = double(clock.elapsed());
  QVERIFY2(fallsSilent(sent), "the point off the drawing sounds");

  // Back to x = -50, where the tangent's slope is -2: Return constructs it, and its sweep goes
  // from left to right along the line, whose row grows by two a column: the pitch falls.
  for (int i = 0; i < 13; ++i) QVERIFY(display.TypeChord({kKeyControl, kKeyRight}));
  QTest::qWait(200);
  const double backPitch = ScalePitch(ParabolaRow(-50, 50, outer.height()), height);
  heard = settled(double(clock.elapsed()), backPitch, 0);
  QVERIFY2(near(heard, backPitch), "the point at x = -50 is not heard");
  QVERIFY(display.TypeKey(kKeyReturn));
  sent = double(clock.elapsed());
  // The point's note, then silence where the line lies above the drawing, the sweep down
  // through it, silence below it, and the point's note again.
  const std::vector<Heard> after = pieces(sent, 800 + kKeyTakenMs);
  std::size_t at = 0;
  while (at < after.size() && !after[at].Silent()) ++at;
  while (at < after.size() && after[at].Silent()) ++at;
  std::vector<double> sweep;
  for (; at < after.size() && !after[at].Silent(); ++at) sweep.push_back(after[at].frequency);
  QVERIFY2(at < after.size() && sweep.size() >= 6,
           qPrintable(
               QStringLiteral("the tangent's sweep was not heard (%1 pieces)").arg(sweep.size())));
  // Its first and last pieces may hold its edges.
  for (std::size_t i = 2; i + 1 < sweep.size(); ++i)
    QVERIFY2(sweep[i] < sweep[i - 1] * 1.01,
             qPrintable(QStringLiteral("the sweep of a falling tangent rose from %1 to %2 Hz")
                            .arg(sweep[i - 1])
                            .arg(sweep[i])));
  QVERIFY2(sweep[sweep.size() - 2] < 0.5 * sweep[1], "the sweep of a falling tangent stays level");
  // The line crosses the drawing's rows in height / 2 columns, of the 0.8 s for all of them.
  const double sweepMs = 20.0 * double(sweep.size());
  const double crossingMs = 800.0 * (height / 2.0) / width;
  // The run is counted in whole pieces, with the tone's fade of some 30 ms after it.
  QVERIFY2(
      sweepMs - crossingMs >= -40 && sweepMs - crossingMs <= 100,
      qPrintable(QStringLiteral("the sweep sounded %1 ms, not %2").arg(sweepMs).arg(crossingMs)));
  // Then the tone is the point's again.
  bool back = false;
  for (; at < after.size() && !back; ++at) back = near(after[at], backPitch);
  QVERIFY2(back, "after the sweep the point's note is not heard again");

  QVERIFY(display.TypeKey(kKeyT));
  QVERIFY2(fallsSilent(double(clock.elapsed())), "the trace turned off still sounds");

  // H plays the graph from the left edge to the right in three seconds, at k = 50 only the
  // columns whose row lies on the drawing: |x| <= 178 (178^2 / 50 = 633 <= 638 - 0).
  QVERIFY(display.TypeKey(kKeyH));
  sent = double(clock.elapsed());
  int lastColumn = vertex;
  while (ParabolaRow(lastColumn + 1 - vertex, 50, outer.height()) >= 0) ++lastColumn;
  const double startsMs = 3000.0 * (2 * vertex - lastColumn) / width;
  const double endsMs = 3000.0 * (lastColumn + 1) / width;
  const std::vector<Heard> played = pieces(sent, int(endsMs) + 300 + kKeyTakenMs);
  std::size_t first = 0;
  while (first < played.size() && !played[first].recorded) ++first;
  while (first < played.size() && played[first].Silent()) ++first;
  std::size_t end = first;
  while (end < played.size() && !played[end].Silent()) ++end;
  QVERIFY2(end > first, "H played nothing");
  qInfo("H sounded from %zu to %zu ms after the key; the graph's columns span %.0f to %.0f ms",
        first * 20, end * 20, startsMs, endsMs);
  QVERIFY2(double(first * 20) >= startsMs - 40,
           "H sounded before the columns where the graph is on the drawing");
  // The tone fades out within some 30 ms of the last column (a 3 ms glide from a third of full
  // scale to below half a step).
  const double beyond = double((end - first) * 20) - (endsMs - startsMs);
  QVERIFY2(beyond >= -40 && beyond <= 100,
           qPrintable(QStringLiteral("H sounded %1 ms longer than the graph's columns over three "
                                     "seconds take")
                          .arg(beyond)));
  for (std::size_t i = end; i < played.size(); ++i)
    QVERIFY2(played[i].Silent(), "H goes on sounding after the graph's last column");
  // Down to the vertex and up again.
  const double middle = played[(first + end) / 2].frequency;
  QVERIFY(played[first + 2].frequency > 1.5 * middle);
  QVERIFY(played[end - 3].frequency > 1.5 * middle);

  qInfo(
      "the delay from a key to the pitch's change on arrival from the monitor: median %.1f ms, "
      "largest %.1f ms of %zu keys",
      Median(delays), delays.empty() ? 0.0 : *std::max_element(delays.begin(), delays.end()),
      delays.size());
}

void TestEndToEndSound::withoutServerSaysSoOnce_data() {
  traceFollowsTheKeyboardPoint_data();
}

// PULSE_SERVER names a socket that nobody serves; the program must start, take T twice and H,
// say once why it is silent, and still construct a tangent.
void TestEndToEndSound::withoutServerSaysSoOnce() {
  QFETCH(int, desktopRow);
  const DesktopSetup& setup = kOpenboxAndBare[desktopRow].setup;
  if (const QString missing = Desktop::Unavailable(setup.windowManager); !missing.isEmpty())
    QSKIP(qPrintable(missing));
  QString error;
  const auto desktop = Desktop::Start(setup, Within(kConditionMs), error);
  if (!desktop) QSKIP(qPrintable(QStringLiteral("the desktop cannot start: ") + error));
  XDisplay& display = desktop->Display();
  QTemporaryDir nowhere;
  QVERIFY(nowhere.isValid());
  Program program(*desktop, QStringLiteral(KRIVONA_EXECUTABLE), {}, true,
                  {QStringLiteral("PULSE_SERVER=unix:%1/none").arg(nowhere.path()),
                   QStringLiteral("HOME=%1").arg(nowhere.path())},
                  QProcess::SeparateChannels);
  const auto window = program.WaitForWindow(Within(kConditionMs));
  QVERIFY2(window, "the program showed no window");
  QRect client;
  error = SettleWindow(display, *window, SizedWindow(setup), Within(kConditionMs), client);
  QVERIFY2(error.isEmpty(), qPrintable(error));
  const QPoint middle(client.width() / 2, client.height() / 2);
  Click(display, client, middle, 1);
  QTest::qWait(200);
  QVERIFY(display.TypeKey(kKeyT));
  QByteArray said;
  const QDeadlineTimer deadline = Within(kConditionMs);
  while (!said.contains('\n') && !deadline.hasExpired()) {
    QTest::qWait(20);
    said += program.Process().readAllStandardError();
  }
  QVERIFY(display.TypeKey(kKeyT));
  QVERIFY(display.TypeKey(kKeyH));
  QVERIFY(display.TypeKey(kKeyT));
  // The window still answers: a click elsewhere draws another tangent.
  const QImage before = display.Grab(client);
  Click(display, client, middle + QPoint(60, 0), 1);
  const QDeadlineTimer drawn = Within(kConditionMs);
  while (display.Grab(client) == before && !drawn.hasExpired()) QTest::qWait(20);
  QVERIFY2(!drawn.hasExpired(), "the window no longer draws a tangent");
  QTest::qWait(500);
  said += program.Process().readAllStandardError();
  QVERIFY2(program.Process().state() == QProcess::Running, "the program ended");
  // Of what the program wrote, the lines about sound are the one line, and Qt's own warnings
  // about the sound server are not among them.
  QList<QByteArray> aboutSound;
  for (const QByteArray& line : said.split('\n'))
    if (line.contains("sound") || line.contains("ulse") || line.contains("udio"))
      aboutSound << line;
  QVERIFY2(aboutSound.size() == 1, said.constData());
  QVERIFY2(aboutSound.first().startsWith("krivona: no sound can be played: "), said.constData());
}

QTEST_GUILESS_MAIN(TestEndToEndSound)
#include "tst_end_to_end_sound.moc"
