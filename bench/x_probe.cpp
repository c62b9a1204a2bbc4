// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// Drives a program's window on an X display from outside with XTest, as a user would, and
// measures what each kind of event costs: the CPU time of the program and of the X server per
// event (their process clocks, all threads), their share of a core while the program's motion
// runs, and the time from a synthetic input until the screen shows it (the pointer's column
// read back with GetImage until it differs). Used by scripts/measure-xvfb.sh on krivona and on
// krivona-floor alike, with the same steps; not a test.
//
// Usage: krivona-xprobe --display=N --program=PID --server=PID
//        krivona-xprobe --display=N --wait-for-window-manager
// Prints one line per measure, fields separated by tabs:
//   window  X Y WIDTH HEIGHT (the outer rectangle)  CLIENT_WIDTH CLIENT_HEIGHT
//   hover | drag | press | scale | kind  PROGRAM_US SERVER_US   (CPU per event)
//   motion  PROGRAM_PERCENT SERVER_PERCENT                     (share of one core)
//   latency_hover | latency_press  MEDIAN_MS MISSED             (MISSED: never seen change)
//   scale_drag | scale_keys  PROGRAM_US SERVER_US                (CPU per move or key)
//   frames_drag | frames_keys  FRAMES                            (pictures the screen showed)
//   settle_drag | settle_keys  MS               (from the last input to the last change seen)
#include <X11/keysym.h>
#include <sys/types.h>
#include <time.h>

#include <QImage>
#include <QRect>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "x_display.h"

namespace {

using krivona::e2e::XDisplay;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr int kLeft = 1;
constexpr int kRight = 3;
// The spin button's up half in the client area (the speed panel at 169, 0; the spin button at
// 77, 44 in it, 15 x 25).
constexpr QPoint kSpeedUp{253, 50};
constexpr int kSpeedSteps = 8;  // from speed 1 to 9
// The scale slider's middle in the client area (the first panel at 1, 1; the slider at 8, 8 in
// it, 150 x 45): a click gives it the keyboard focus, which a press on the drawing takes.
constexpr QPoint kScaleSlider{84, 31};
// The scale slider's handle at the slider's minimum, where Home puts it; its row 23 crosses the
// handle above the groove, where nothing else of the slider is drawn.
constexpr QPoint kScaleHandleAtMinimum{16, 27};
constexpr QRect kScaleHandleRow{9, 23, 150, 1};
// Inputs faster than a rebuild, as a slider dragged with a mouse that reports 500 times a second
// gives them, and keys as fast.
constexpr int kBurstEvents = 100;
constexpr std::chrono::microseconds kBurstInterval{2000};

struct Options {
  int display = -1;
  pid_t program = 0;
  pid_t server = 0;
  bool waitForWindowManager = false;
};

std::optional<Options> ParseOptions(int argc, char* argv[]) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    long value = 0;
    char rest = 0;
    if (std::strcmp(argv[i], "--wait-for-window-manager") == 0) {
      options.waitForWindowManager = true;
    } else if (std::sscanf(argv[i], "--display=%ld%c", &value, &rest) == 1) {
      options.display = static_cast<int>(value);
    } else if (std::sscanf(argv[i], "--program=%ld%c", &value, &rest) == 1) {
      options.program = static_cast<pid_t>(value);
    } else if (std::sscanf(argv[i], "--server=%ld%c", &value, &rest) == 1) {
      options.server = static_cast<pid_t>(value);
    } else {
      return std::nullopt;
    }
  }
  if (options.display < 0) return std::nullopt;
  if (!options.waitForWindowManager && (options.program <= 0 || options.server <= 0))
    return std::nullopt;
  return options;
}

void Sleep(int ms) {
  std::this_thread::sleep_for(milliseconds(ms));
}

// A process's CPU clock: the time of all its threads, those that have ended included.
class ProcessClock {
 public:
  explicit ProcessClock(pid_t pid) {
    if (clock_getcpuclockid(pid, &id_) != 0) id_ = -1;
  }
  bool Valid() const { return id_ != -1; }
  double Seconds() const {
    timespec now{};
    clock_gettime(id_, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
  }

 private:
  clockid_t id_ = -1;
};

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

class Probe {
 public:
  Probe(XDisplay& display, pid_t program, pid_t server)
      : display_(display), programId_(program), program_(program), server_(server) {}

  // Waits for the program's window and for its outer rectangle to stay put; false when it does
  // not come in time.
  bool FindWindow();
  void MeasureAll();

 private:
  QPoint Root(QPoint client) const { return client_.topLeft() + client; }
  void MoveTo(QPoint client) { display_.MovePointer(Root(client)); }
  void Click(QPoint client, int button);
  void Key(std::uint32_t keysym) { display_.TypeKey(keysym); }
  // Runs `events` steps `intervalMs` apart, then waits for the program to finish painting,
  // and prints the CPU time of the program and of the server per step.
  void PerEvent(const char* name, int events, int intervalMs, const std::function<void(int)>& step);
  // The time from `input` until column x of the client area differs from what it showed just
  // before, or nothing when it has not changed after a second.
  std::optional<double> Latency(int x, const std::function<void()>& input);
  static void PrintLatency(const char* name, const std::vector<std::optional<double>>& times);
  void Motion();
  // Runs kBurstEvents inputs kBurstInterval apart twice: `forward` for the CPU time per input,
  // then, after `turn`, `back` while the pointer's row of the client area is read back between
  // inputs, for the pictures the screen showed and the time from the last input until the last
  // of them.
  void Burst(const char* name, const std::function<void(int)>& forward,
             const std::function<void()>& turn, const std::function<void(int)>& back);
  void ScaleBursts();
  // The column of the scale slider's handle as the screen shows it, when it shows one.
  std::optional<int> ScaleHandleColumn();

  XDisplay& display_;
  pid_t programId_;
  ProcessClock program_;
  ProcessClock server_;
  xcb_window_t window_ = 0;
  QRect client_;
  int row_ = 0;
};

bool Probe::FindWindow() {
  if (!program_.Valid() || !server_.Valid()) return false;
  const Clock::time_point deadline = Clock::now() + std::chrono::seconds(30);
  std::optional<xcb_window_t> window;
  while (!(window = display_.ClientWindowOf(programId_))) {
    if (Clock::now() > deadline) return false;
    Sleep(50);
  }
  window_ = *window;
  // A window manager frames the window after it is mapped, and the program then sizes it
  // again for that frame.
  std::optional<QRect> outer;
  Clock::time_point still = Clock::now();
  while (Clock::now() - still < milliseconds(700)) {
    if (Clock::now() > deadline) return false;
    const std::optional<QRect> now = display_.OuterGeometry(window_);
    if (now != outer) still = Clock::now();
    outer = now;
    Sleep(50);
  }
  const std::optional<QRect> client = display_.ClientGeometry(window_);
  if (!outer || !client) return false;
  client_ = *client;
  row_ = client_.height() / 2;
  std::printf("window\t%d\t%d\t%d\t%d\t%d\t%d\n", outer->x(), outer->y(), outer->width(),
              outer->height(), client_.width(), client_.height());
  return true;
}

void Probe::Click(QPoint client, int button) {
  MoveTo(client);
  display_.PressButton(button);
  display_.ReleaseButton(button);
}

void Probe::PerEvent(const char* name, int events, int intervalMs,
                     const std::function<void(int)>& step) {
  const double programBefore = program_.Seconds();
  const double serverBefore = server_.Seconds();
  const Clock::time_point start = Clock::now();
  for (int event = 0; event < events; ++event) {
    std::this_thread::sleep_until(start + milliseconds(intervalMs) * event);
    step(event);
  }
  // The last event's paint, and the server's work for it, end well within this.
  Sleep(std::max(intervalMs, 200));
  const double programUs = (program_.Seconds() - programBefore) * 1e6 / events;
  const double serverUs = (server_.Seconds() - serverBefore) * 1e6 / events;
  std::printf("%s\t%.1f\t%.1f\n", name, programUs, serverUs);
  std::fflush(stdout);
}

std::optional<double> Probe::Latency(int x, const std::function<void()>& input) {
  const QRect column(client_.x() + x, client_.y(), 1, client_.height());
  const QImage before = display_.Grab(column);
  const Clock::time_point start = Clock::now();
  input();
  while (Clock::now() - start < std::chrono::seconds(1)) {
    if (display_.Grab(column) != before)
      return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }
  return std::nullopt;
}

void Probe::PrintLatency(const char* name, const std::vector<std::optional<double>>& times) {
  std::vector<double> seen;
  for (const std::optional<double>& time : times)
    if (time) seen.push_back(*time);
  std::printf("%s\t%.2f\t%zu\n", name, Median(seen), times.size() - seen.size());
  std::fflush(stdout);
}

void Probe::Motion() {
  for (int step = 0; step < kSpeedSteps; ++step) {
    Click(kSpeedUp, kLeft);
    Sleep(100);
  }
  double programSeconds = 0;
  double serverSeconds = 0;
  double wallSeconds = 0;
  // Two sweeps from the left edge, each measured well before it reaches the right one: a
  // tangent at the edge puts the motion's start into the readout, the right button starts it.
  for (int sweep = 0; sweep < 2; ++sweep) {
    Click({2, row_}, kLeft);
    Sleep(150);
    Click({2, row_}, kRight);
    Sleep(300);
    const double programBefore = program_.Seconds();
    const double serverBefore = server_.Seconds();
    const Clock::time_point start = Clock::now();
    Sleep(1500);
    programSeconds += program_.Seconds() - programBefore;
    serverSeconds += server_.Seconds() - serverBefore;
    wallSeconds += std::chrono::duration<double>(Clock::now() - start).count();
  }
  Click({2, row_}, kLeft);
  std::printf("motion\t%.2f\t%.2f\n", 100 * programSeconds / wallSeconds,
              100 * serverSeconds / wallSeconds);
  std::fflush(stdout);
}

void Probe::Burst(const char* name, const std::function<void(int)>& forward,
                  const std::function<void()>& turn, const std::function<void(int)>& back) {
  const double programBefore = program_.Seconds();
  const double serverBefore = server_.Seconds();
  Clock::time_point start = Clock::now();
  for (int event = 0; event < kBurstEvents; ++event) {
    std::this_thread::sleep_until(start + kBurstInterval * event);
    forward(event);
  }
  // A program that falls behind works on after the last input: until it is idle.
  Sleep(300);
  for (int n = 0; n < 50; ++n) {
    const double before = program_.Seconds();
    Sleep(100);
    if (program_.Seconds() - before < 0.002) break;
  }
  std::printf("scale_%s\t%.1f\t%.1f\n", name,
              (program_.Seconds() - programBefore) * 1e6 / kBurstEvents,
              (server_.Seconds() - serverBefore) * 1e6 / kBurstEvents);
  turn();

  // The row through the scale slider's handle crosses the drawing beside the panels, and the
  // floor's square around the pointer.
  const QRect row(client_.x(), client_.y() + kScaleHandleAtMinimum.y(), client_.width(), 1);
  QImage shown = display_.Grab(row);
  int changes = 0;
  Clock::time_point lastChange{};
  const auto look = [&] {
    QImage now = display_.Grab(row);
    if (now == shown) return;
    shown = std::move(now);
    ++changes;
    lastChange = Clock::now();
  };
  start = Clock::now();
  for (int event = 0; event < kBurstEvents; ++event) {
    while (Clock::now() < start + kBurstInterval * event) look();
    back(event);
  }
  const Clock::time_point lastInput = Clock::now();
  while (Clock::now() - std::max(lastInput, lastChange) < milliseconds(1000) &&
         Clock::now() - lastInput < std::chrono::seconds(5))
    look();
  const double settleMs =
      lastChange < lastInput
          ? 0
          : std::chrono::duration<double, std::milli>(lastChange - lastInput).count();
  std::printf("frames_%s\t%d\nsettle_%s\t%.2f\n", name, changes, name, settleMs);
  std::fflush(stdout);
}

std::optional<int> Probe::ScaleHandleColumn() {
  const QImage row = display_.Grab(kScaleHandleRow.translated(client_.topLeft()));
  // The panel's background left of the slider.
  const QRgb background =
      display_.Grab(QRect(client_.topLeft() + QPoint(5, 23), QSize(1, 1))).pixel(0, 0);
  int first = -1;
  int last = -1;
  for (int x = 0; x < row.width(); ++x) {
    if (row.pixel(x, 0) == background) continue;
    if (first < 0) first = x;
    last = x;
  }
  // The handle is 13 pixels wide; the floor's squares differ from the background over spans
  // of other widths.
  if (first < 0 || last - first + 1 < 10 || last - first + 1 > 16) return std::nullopt;
  return kScaleHandleRow.x() + (first + last) / 2;
}

// The scale slider dragged with the mouse one column a move, and a key held on it, each faster
// than the program rebuilds its scene.
void Probe::ScaleBursts() {
  display_.FocusWindow(window_);
  Click(kScaleSlider, kLeft);
  Sleep(300);
  Key(XK_Home);
  Sleep(400);
  // A press beside the handle would step the slider by pages instead: the press goes where the
  // screen shows the handle (the floor shows none, and gets the place Home gives the handle).
  QPoint pressed;
  const auto press = [this, &pressed](int expectedColumn) {
    pressed = {ScaleHandleColumn().value_or(kScaleHandleAtMinimum.x() + expectedColumn),
               kScaleHandleAtMinimum.y()};
    MoveTo(pressed);
    Sleep(100);
    display_.PressButton(kLeft);
    Sleep(100);
  };
  const auto release = [this] {
    display_.ReleaseButton(kLeft);
    Sleep(300);
  };
  press(0);
  Burst(
      "drag", [&](int n) { MoveTo(pressed + QPoint(n + 1, 0)); },
      [&] {
        release();
        press(kBurstEvents);
      },
      [&](int n) { MoveTo(pressed - QPoint(n + 1, 0)); });
  release();
  Burst(
      "keys", [&](int) { Key(XK_Right); }, [] { Sleep(300); }, [&](int) { Key(XK_Left); });
}

void Probe::MeasureAll() {
  display_.FocusWindow(window_);
  const int width = client_.width();
  // Hover: moves one column apart across the drawing, below the panels.
  const int hoverStart = 300;
  MoveTo({hoverStart, row_});
  Sleep(500);
  const int moves = 100;
  PerEvent("hover", moves, 20, [&](int n) { MoveTo({hoverStart + 1 + n, row_}); });

  // Drag: the same with the left button held, from a tangent at the pointer.
  display_.PressButton(kLeft);
  Sleep(200);
  PerEvent("drag", moves, 20, [&](int n) { MoveTo({hoverStart + moves - 1 - n, row_}); });
  display_.ReleaseButton(kLeft);
  Sleep(200);

  // Press: a tangent at a new column, seven columns on; the press includes the move there.
  PerEvent("press", 60, 40, [&](int n) {
    MoveTo({hoverStart + 7 * n, row_});
    Sleep(8);
    display_.PressButton(kLeft);
    display_.ReleaseButton(kLeft);
  });

  // One step of the scale slider per key, once a click has given it the focus.
  display_.FocusWindow(window_);
  Click(kScaleSlider, kLeft);
  Sleep(400);
  PerEvent("scale", 30, 80, [&](int) { Key(XK_Right); });

  // The function list comes next in the tab order; down through the list and up again.
  Key(XK_Tab);
  Sleep(300);
  PerEvent("kind", 24, 100, [&](int n) { Key((n / 6) % 2 == 0 ? XK_Down : XK_Up); });

  // Latency of a hover and of a press, near the middle of the drawing where the curve is.
  const int latencyStart = width / 2 - 300;
  std::vector<std::optional<double>> times;
  for (int n = 0; n < 20; ++n) {
    const int x = latencyStart + 9 * n;
    times.push_back(Latency(x, [&] { MoveTo({x, row_}); }));
    Sleep(60);
  }
  PrintLatency("latency_hover", times);
  times.clear();
  for (int n = 0; n < 20; ++n) {
    const int x = latencyStart + 9 * n + 4;
    MoveTo({x, row_});
    Sleep(70);
    times.push_back(Latency(x, [&] { display_.PressButton(kLeft); }));
    display_.ReleaseButton(kLeft);
    Sleep(60);
  }
  PrintLatency("latency_press", times);

  Motion();
  ScaleBursts();
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    std::fprintf(stderr,
                 "usage: krivona-xprobe --display=N (--program=PID --server=PID | "
                 "--wait-for-window-manager)\n");
    return 2;
  }
  const std::unique_ptr<XDisplay> display = XDisplay::Connect(options->display);
  if (!display) {
    std::fprintf(stderr, "krivona-xprobe: cannot connect to display :%d\n", options->display);
    return 1;
  }
  if (options->waitForWindowManager) {
    for (int n = 0; n < 200; ++n) {
      if (display->HasWindowManager()) return 0;
      Sleep(50);
    }
    std::fprintf(stderr, "krivona-xprobe: no window manager took the screen\n");
    return 1;
  }
  Probe probe(*display, options->program, options->server);
  if (!probe.FindWindow()) {
    std::fprintf(stderr, "krivona-xprobe: the program's window did not settle\n");
    return 1;
  }
  probe.MeasureAll();
  return 0;
}
