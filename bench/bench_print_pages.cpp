// The reports of the largest project: counting their pages beforehand (for the
// print progress) against laying them out on the recording printer.
#include <benchmark/benchmark.h>

#include "app/recalculate.h"
#include "largest_project.h"
#include "reports/recording_printer.h"
#include "reports/reports.h"

namespace {

// Calculates the project once so that the reports have results to count and print. The returned
// report is not checked.
std::unique_ptr<mirta::Session> calculated() {
  auto s = bench::largestProject();
  mirta::RecalculateAll(*s);
  return s;
}

void CountPagesOfAllParts(benchmark::State& state) {
  // The static builds and calculates the project only on the first run of this function, and later
  // repetitions reuse it.
  static auto s = calculated();
  // The ranges take in every component (1..kMaxComponent) and every room (1..kMaxRoom).
  const mirta::PrintRanges ranges{1, mirta::kMaxComponent, 1, mirta::kMaxRoom};
  int pages = 0;
  for (auto _ : state) pages = mirta::reports::CountPages(*s, ranges, mirta::reports::ReportPart::All, "x");
  state.counters["pages"] = pages;
}
BENCHMARK(CountPagesOfAllParts)->Unit(benchmark::kMillisecond);

void PrintAllPartsRecorded(benchmark::State& state) {
  static auto s = calculated();
  for (auto _ : state) {
    // A new recording printer each iteration keeps recorded jobs from piling up across iterations.
    mirta::PrintRanges ranges{1, mirta::kMaxComponent, 1, mirta::kMaxRoom};
    mirta::reports::RecordingPrinter printer;
    mirta::reports::ReportJob job(printer, *s, ranges, "x");
    mirta::reports::PrintAllParts(job);
    benchmark::DoNotOptimize(printer.jobs().size());
  }
}
BENCHMARK(PrintAllPartsRecorded)->Unit(benchmark::kMillisecond);

}  // namespace
