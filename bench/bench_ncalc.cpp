// Ncalc over a full component table: 150 two-section constructions of 9 layers.
#include <benchmark/benchmark.h>

#include "components/component_calc.h"

namespace {

// Fills every component slot with the same two-section, nine-layer build from three materials.
mirta::Session makeProject() {
  mirta::Session s;
  auto& m = s.project.materials;
  m[1] = {"Beton", 2400, 2.0f, ""};
  m[2] = {"Dämmung", 30, 0.04f, ""};
  m[3] = {"Luftschicht <->", 1, 0, ""};
  for (int i = 1; i <= mirta::kMaxComponent; ++i) {
    mirta::Component& c = s.project.components[static_cast<size_t>(i)];
    c.Bauteilbez = "Wand " + std::to_string(i);
    c.B = 1;
    c.Fa1 = 0.85f;
    c.R[0][0] = 0.13f;
    c.R[10][0] = 0.04f;
    for (int j = 1; j <= mirta::kMaxLayer; ++j) {
      // The section-1 material cycles by 1 + j%3 (layer 1 gets 2, layer 2 gets 3, layer 3 gets 1),
      // and section 2 is always material 1. Thickness grows by 0.02 m per layer, reaching 0.18 m
      // at layer 9.
      c.Co[j][0] = static_cast<int16_t>(1 + j % 3);
      c.Co[j][1] = 1;
      c.D[j] = 0.02f * j;
    }
  }
  return s;
}

void BM_NcalcAllComponents(benchmark::State& state) {
  mirta::Session s = makeProject();
  mirta::MessageSink sink;
  for (auto _ : state) {
    // One iteration calculates every component once in batch mode.
    for (int i = 1; i <= mirta::kMaxComponent; ++i) mirta::Ncalc(s, i, sink, mirta::CalcMode::Batch);
    benchmark::DoNotOptimize(s.project.components[150].K);
  }
}
BENCHMARK(BM_NcalcAllComponents);

}  // namespace
