// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// The window's workloads, each with the paint it causes, on Qt's offscreen platform: one screen
// size per process (--krivona-screen=WIDTHxHEIGHT, 1920x1080 unless given), since the window
// sizes itself to the screen and its drawing surface is never resized afterwards.
// --krivona-memory=N runs N mixed events instead and reports the resident memory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QSize>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mixed_events.h"
#include "offscreen_main.h"
#include "ratio_reporter.h"
#include "window/fonts.h"
#include "window_benchmarks.h"
#include "window_driver.h"

namespace {

using krivona::bench::RatioReporter;

struct Options {
  QSize screen{1920, 1080};
  std::optional<long long> memoryEvents;
};

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.rfind(prefix, 0) == 0;
}

// The program's own arguments; nothing when one of them, or an argument that neither it nor
// Google Benchmark knows, is not understood.
std::optional<Options> ParseOptions(int argc, char* argv[]) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    int width = 0;
    int height = 0;
    long long events = 0;
    char rest = 0;
    if (StartsWith(argument, "--krivona-screen=") &&
        std::sscanf(argument.c_str(), "--krivona-screen=%dx%d%c", &width, &height, &rest) == 2 &&
        width > 0 && height > 0) {
      options.screen = {width, height};
    } else if (StartsWith(argument, "--krivona-memory=") &&
               std::sscanf(argument.c_str(), "--krivona-memory=%lld%c", &events, &rest) == 1 &&
               events > 0) {
      options.memoryEvents = events;
    } else {
      std::fprintf(stderr, "krivona-bench: unknown or malformed argument %s\n", argv[i]);
      return std::nullopt;
    }
  }
  return options;
}

// The value of a flag of Google Benchmark, read before benchmark::Initialize takes it away.
std::string FlagValue(int argc, char* argv[], const std::string& flag) {
  std::string value;
  for (int i = 1; i < argc; ++i)
    if (StartsWith(argv[i], flag + "=")) value = std::string(argv[i]).substr(flag.size() + 1);
  return value;
}

std::unique_ptr<benchmark::BenchmarkReporter> RatioReporterFor(const std::string& format,
                                                               bool terminal) {
  if (format == "json") return std::make_unique<RatioReporter<benchmark::JSONReporter>>();
  return std::make_unique<RatioReporter<benchmark::ConsoleReporter>>(
      // Not tabular: the spreads of repetitions carry no ratio, and a table would break at them.
      terminal ? benchmark::ConsoleReporter::OO_Color : benchmark::ConsoleReporter::OO_None);
}

int RunBenchmarks(const Options& options, benchmark::BenchmarkReporter& display,
                  benchmark::BenchmarkReporter* file) {
  krivona::bench::WindowDriver driver;
  const QSize surface = driver.SurfaceSize();
  benchmark::AddCustomContext("screen", std::to_string(options.screen.width()) + " x " +
                                            std::to_string(options.screen.height()));
  benchmark::AddCustomContext(
      "surface", std::to_string(surface.width()) + " x " + std::to_string(surface.height()));
  krivona::bench::RegisterWindowBenchmarks(driver);
  benchmark::RunSpecifiedBenchmarks(&display, file);
  benchmark::ClearRegisteredBenchmarks();
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::string format = FlagValue(argc, argv, "--benchmark_format");
  const std::string outFormat = FlagValue(argc, argv, "--benchmark_out_format");
  const bool toFile = !FlagValue(argc, argv, "--benchmark_out").empty();
  if ((!format.empty() && format != "console" && format != "json") ||
      (!outFormat.empty() && outFormat != "console" && outFormat != "json")) {
    std::fprintf(stderr, "krivona-bench: the formats are console and json\n");
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) return 1;

  const auto display = RatioReporterFor(format, isatty(STDOUT_FILENO) != 0);
  const auto file =
      toFile ? RatioReporterFor(outFormat.empty() ? "json" : outFormat, false) : nullptr;
  // The application sees no arguments of ours.
  char* applicationArguments[] = {argv[0], nullptr};
  const int status = krivona::testing::RunOnOffscreenScreen(
      1, applicationArguments, options->screen, 1, [&]() -> int {
        try {
          krivona::InstallFonts();
          if (options->memoryEvents)
            return krivona::bench::ReportResidentMemory(*options->memoryEvents);
          return RunBenchmarks(*options, *display, file.get());
        } catch (const std::exception& error) {
          std::fprintf(stderr, "krivona-bench: %s\n", error.what());
          return 1;
        }
      });
  benchmark::Shutdown();
  return status;
}
