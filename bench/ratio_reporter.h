// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace krivona::bench {

// A reporter of Google Benchmark that adds to each run the counter ratio_to_copy: its CPU time
// (all the process's threads) over that of the run named copy/<width>, which the program registers
// first. A workload thus reads as a number of plain surface copies, measured moments apart in the
// same process; the copy's own ratio is 1. Averages and medians of repetitions are set against the
// copy's average and median; spreads get no ratio.
template <typename Base>
class RatioReporter : public Base {
 public:
  using Base::Base;

  void ReportRuns(const std::vector<benchmark::BenchmarkReporter::Run>& runs) override {
    std::vector<benchmark::BenchmarkReporter::Run> rated = runs;
    for (auto& run : rated) {
      // Every run measures the process's CPU time; the names need not say so.
      run.run_name.time_type.clear();
      if (run.error_occurred || !HasRatio(run)) continue;
      const double seconds =
          run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      if (run.benchmark_name().rfind("copy/", 0) == 0)
        copySeconds_.try_emplace(run.aggregate_name, seconds);
      const auto copy = copySeconds_.find(run.aggregate_name);
      if (copy != copySeconds_.end() && copy->second > 0)
        run.counters["ratio_to_copy"] = benchmark::Counter(seconds / copy->second);
    }
    Base::ReportRuns(rated);
  }

 private:
  static bool HasRatio(const benchmark::BenchmarkReporter::Run& run) {
    return run.aggregate_name.empty() || run.aggregate_name == "mean" ||
           run.aggregate_name == "median";
  }

  // The copy's CPU time in seconds, by aggregate ("" for a single run).
  std::map<std::string, double> copySeconds_;
};

}  // namespace krivona::bench
