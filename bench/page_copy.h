// What every benchmark program here shares: the floor its subjects are measured against, a memcpy
// of one 640x350 page in the same run, and a report that gives each time as a multiple of it (the
// column xPageCopy). Register PageCopy first: the ratios need its time before the others'.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace PageCopyFloor {

constexpr std::size_t PageBytes = 640 * 350;

inline void PageCopy(benchmark::State& state) {
  std::vector<std::uint8_t> from(PageBytes, 7);
  std::vector<std::uint8_t> to(PageBytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), PageBytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}

// Adds each run's time in page copies. With repetitions, a mean or median is set against the page
// copy's mean or median.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    std::vector<Run> withRatios = runs;
    for (Run& run : withRatios) {
      const std::string& kind = run.aggregate_name;  // empty for a plain run
      if (kind == "stddev" || kind == "cv")
        continue;
      if (run.run_name.function_name == "PageCopy")
        PageCopyTimes[kind] = run.GetAdjustedRealTime();
      const auto pageCopy = PageCopyTimes.find(kind);
      if (pageCopy != PageCopyTimes.end() && pageCopy->second > 0) {
        run.counters["xPageCopy"] = benchmark::Counter(run.GetAdjustedRealTime() / pageCopy->second);
      }
    }
    ConsoleReporter::ReportRuns(withRatios);
  }

 private:
  std::map<std::string, double> PageCopyTimes;
};

// Runs the registered benchmarks through the reporter: RatioReporter, or one that adds to it.
template <class Reporter = RatioReporter>
int RunBenchmarks(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace PageCopyFloor
