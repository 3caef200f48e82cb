// The project document on the largest project: a typed length stored with
// its room calculation (one change), the memory of the history after 1,000
// such changes, and one undo and one redo. Undo puts back the images of the
// room and flags it changed, results included, without calculating again.
#include <benchmark/benchmark.h>

#include <memory>

#include "document/document_edits.h"
#include "document/project_document.h"
#include "largest_project.h"

namespace {

constexpr int kChanges = 1000;

mirta::Change typedLength(int n) {
  const int r = n % mirta::kMaxRoom + 1;
  const int c = n % mirta::kMaxLine + 1;
  return mirta::edits::roomEdit(r, mirta::edits::roomLabel("Länge", "Longueur", r, c),
                                [r, c, n](mirta::Session& s) {
                                  s.project.rooms[static_cast<size_t>(r)].lines[static_cast<size_t>(c)].Lt =
                                      1.0f + static_cast<float>(n % 97) * 0.01f;
                                });
}

void BM_FieldChangeWithRoomCalculation(benchmark::State& state) {
  auto s = bench::largestProject();
  mirta::ProjectDocument doc(*s);
  int n = 0;
  for (auto _ : state) doc.apply(typedLength(n++));
  state.counters["history_MB"] = static_cast<double>(doc.historyBytes()) / (1 << 20);
}
BENCHMARK(BM_FieldChangeWithRoomCalculation)->Iterations(kChanges)->Unit(benchmark::kMicrosecond);

void BM_UndoThenRedoAfter1000Changes(benchmark::State& state) {
  auto s = bench::largestProject();
  mirta::ProjectDocument doc(*s);
  for (int n = 0; n < kChanges; ++n) doc.apply(typedLength(n));
  for (auto _ : state) {
    doc.undo();
    doc.redo();
  }
  state.counters["history_MB"] = static_cast<double>(doc.historyBytes()) / (1 << 20);
  state.counters["entries"] = static_cast<double>(doc.historySize());
}
BENCHMARK(BM_UndoThenRedoAfter1000Changes)->Unit(benchmark::kMicrosecond);

void BM_UndoAllThenRedoAll(benchmark::State& state) {
  auto s = bench::largestProject();
  mirta::ProjectDocument doc(*s);
  for (int n = 0; n < kChanges; ++n) doc.apply(typedLength(n));
  for (auto _ : state) {
    while (doc.undo()) {
    }
    while (doc.redo()) {
    }
  }
  state.SetItemsProcessed(state.iterations() * 2 * kChanges);
}
BENCHMARK(BM_UndoAllThenRedoAll)->Unit(benchmark::kMillisecond);

}  // namespace
