// The complete recalculation of the largest project the data model allows,
// and one room calculation of a 50-line room, which the room editor runs after
// every field.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/recalculate.h"
#include "largest_project.h"
#include "rooms/room_calc.h"

namespace {

void BM_RecalculateLargestProject(benchmark::State& state) {
  auto s = bench::largestProject();
  if (!s) {
    state.SkipWithError("data/Beispiel.dh could not be read");
    return;
  }
  for (auto _ : state) {
    mirta::RecalcReport report = mirta::RecalculateAll(*s);
    if (report.result.outcome != mirta::BuildingOutcome::Completed) {
      state.SkipWithError(
          ("building calculation did not complete: " + report.basics.error + report.building.error).c_str());
      return;
    }
    benchmark::DoNotOptimize(s->project.building.Qhl);
  }
  state.counters["Qhl_kW"] = s->project.building.Qhl / 1000.0;
}
BENCHMARK(BM_RecalculateLargestProject)->Unit(benchmark::kMillisecond);

void BM_NcalcRaOf50LineRoom(benchmark::State& state) {
  auto s = bench::largestProject();
  if (!s) {
    state.SkipWithError("data/Beispiel.dh could not be read");
    return;
  }
  for (auto _ : state) {
    mirta::MessageSink sink;
    mirta::NcalcRa(*s, 17, sink);
    benchmark::DoNotOptimize(s->project.rooms[17].Qhr);
  }
}
BENCHMARK(BM_NcalcRaOf50LineRoom)->Unit(benchmark::kMicrosecond);

}  // namespace
