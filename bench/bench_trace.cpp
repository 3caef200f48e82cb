// The building calculation of the largest project with and without the
// calculation trace: without a trace sink the calculation records nothing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "building/building_calc.h"
#include "largest_project.h"
#include "rooms/room_calc.h"
#include "trace/calc_trace.h"

namespace {

// Shared by both building benchmarks; traced only decides whether the trace sink is handed to
// NcalcGeb.
void buildingCalculation(benchmark::State& state, bool traced) {
  auto s = bench::largestProject();
  if (!s) {
    state.SkipWithError("data/Beispiel.dh could not be read");
    return;
  }
  for (auto _ : state) {
    mirta::MessageSink sink;
    // The trace sink is built in every iteration in both variants, so their timing differs only in
    // whether it is passed on.
    mirta::trace::TraceSink trace;
    // The third argument is nullptr in both variants; only the fourth changes.
    const mirta::BuildingCalcResult result = mirta::NcalcGeb(*s, sink, nullptr, traced ? &trace : nullptr);
    if (result.outcome != mirta::BuildingOutcome::Completed) {
      state.SkipWithError(("building calculation did not complete: " + sink.error).c_str());
      return;
    }
    benchmark::DoNotOptimize(s->project.building.Qhl);
    benchmark::DoNotOptimize(trace.rooms.size());
  }
  // Qhl is in watts, reported as kW by dividing by 1000.
  state.counters["Qhl_kW"] = s->project.building.Qhl / 1000.0;
}

void BM_LargestProjectWithoutTrace(benchmark::State& state) { buildingCalculation(state, false); }
void BM_LargestProjectWithTrace(benchmark::State& state) { buildingCalculation(state, true); }
BENCHMARK(BM_LargestProjectWithoutTrace)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargestProjectWithTrace)->Unit(benchmark::kMillisecond);

void roomCalculation(benchmark::State& state, bool traced) {
  auto s = bench::largestProject();
  if (!s) {
    state.SkipWithError("data/Beispiel.dh could not be read");
    return;
  }
  // Unlike the building case, this trace sink lives outside the loop, so in the traced run it
  // receives the recordings of every iteration of room 17.
  mirta::trace::TraceSink trace;
  for (auto _ : state) {
    mirta::MessageSink sink;
    mirta::NcalcRa(*s, 17, sink, traced ? &trace : nullptr);
    benchmark::DoNotOptimize(s->project.rooms[17].Qhr);
  }
}

void BM_NcalcRaOf50LineRoomWithoutTrace(benchmark::State& state) { roomCalculation(state, false); }
void BM_NcalcRaOf50LineRoomWithTrace(benchmark::State& state) { roomCalculation(state, true); }
BENCHMARK(BM_NcalcRaOf50LineRoomWithoutTrace)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NcalcRaOf50LineRoomWithTrace)->Unit(benchmark::kMicrosecond);

}  // namespace
