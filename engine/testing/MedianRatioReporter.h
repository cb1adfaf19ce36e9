#pragma once
// For benchmark programs: runs the registered benchmarks and prints, at the end, the ratio of two medians (the case
// measured against its baseline, both from the same run), with the target it is held to.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine::testing {

class MedianRatioReporter : public benchmark::ConsoleReporter {
 public:
  using Match = std::function<bool(const std::string& benchmarkName)>;
  // `label` is printed before the ratio, `target` after it ("target: within 3x").
  MedianRatioReporter(Match baseline, Match measured, std::string label, std::string target)
      : baseline_(std::move(baseline)),
        measured_(std::move(measured)),
        label_(std::move(label)),
        target_(std::move(target)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.run_type != Run::RT_Aggregate || r.aggregate_name != "median") continue;
      const std::string name = r.benchmark_name();
      if (baseline_(name)) baselineTime_ = r.GetAdjustedRealTime();
      if (measured_(name)) measuredTime_ = r.GetAdjustedRealTime();
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    if (baselineTime_ > 0 && measuredTime_ > 0)
      std::printf("%s (medians): %.2fx (%s)\n", label_.c_str(), measuredTime_ / baselineTime_, target_.c_str());
  }

 private:
  Match baseline_, measured_;
  std::string label_, target_;
  double baselineTime_ = 0, measuredTime_ = 0;
};

// The whole main() of such a program.
inline int RunWithMedianRatio(int argc, char** argv, MedianRatioReporter reporter) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

// A matcher for benchmark names containing `part`.
inline MedianRatioReporter::Match NameContains(std::string part) {
  return [part = std::move(part)](const std::string& name) { return name.find(part) != std::string::npos; };
}

}  // namespace engine::testing
