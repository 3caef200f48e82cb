// Activation of the room list (5000 rooms) and of the building window (which
// recalculates the whole project) on the largest project the data model
// allows. Run on the offscreen platform:
//   QT_QPA_PLATFORM=offscreen build/bin/bench_windows
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStringListModel>

#include "../tests/gui/test_shell.h"
#include "gui/building/frmWlbgeb.h"
#include "gui/rooms/frmRaeume.h"
#include "largest_project.h"
#include "rooms/basics.h"

namespace {

using mirta::gui::testing::TestShell;

std::unique_ptr<TestShell> largestShell() {
  auto shell = std::make_unique<TestShell>();
  auto s = bench::largestProject();
  if (!s) return nullptr;
  shell->s = std::move(s);
  mirta::MessageSink sink;
  mirta::CheckBasics(*shell->s, sink);
  return shell;
}

void BM_RoomListActivation(benchmark::State& state) {
  auto shell = largestShell();
  if (!shell) {
    state.SkipWithError("data/Beispiel.dh could not be read");
    return;
  }
  mirta::gui::frmRaeume w(*shell);
  w.show();
  for (auto _ : state) {
    w.activate();
    QCoreApplication::processEvents();  // the rows are painted
  }
  state.counters["rows"] = w.rows->rowCount();
}
BENCHMARK(BM_RoomListActivation)->Unit(benchmark::kMillisecond);

void BM_BuildingWindowActivation(benchmark::State& state) {
  auto shell = largestShell();
  if (!shell) {
    state.SkipWithError("data/Beispiel.dh could not be read");
    return;
  }
  mirta::gui::frmWlbgeb w(*shell);
  w.show();
  w.activate();  // the first run calculates the rooms not calculated yet
  if (shell->s->project.basics.ResultsOk != -1) {
    state.SkipWithError("building calculation did not complete");
    return;
  }
  for (auto _ : state) {
    w.activate();
    QCoreApplication::processEvents();
  }
  state.counters["Qhl_kW"] = shell->s->project.building.Qhl / 1000.0;
}
BENCHMARK(BM_BuildingWindowActivation)->Unit(benchmark::kMillisecond);

// The first activation after opening: every room is calculated once more
// before the two passes, because none has been calculated since it was read.
void BM_BuildingWindowFirstActivation(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto shell = largestShell();
    auto w = std::make_unique<mirta::gui::frmWlbgeb>(*shell);
    w->show();
    state.ResumeTiming();
    w->activate();
    QCoreApplication::processEvents();
    state.PauseTiming();
    w.reset();
    shell.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildingWindowFirstActivation)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
