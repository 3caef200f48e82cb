// Reading and writing the largest project the data model allows: 1200
// materials, 150 components with 9 layers in two sections, 150 zones, 5000
// rooms with 50 lines each, a standard text of 2000 lines.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "files/project_file.h"

namespace {

// Every table is filled to its limit with values from the series below rather than from a
// calculation, so only the size and shape of a full file matter here.
std::unique_ptr<mirta::Session> largestProject() {
  auto s = std::make_unique<mirta::Session>();
  mirta::Project& p = s->project;
  float v = 0.137f;
  // The series is v = v*1.0173 + 0.0291, reset to 0.137 once it passes 5000. From 0.137 the next
  // value is about 0.1685. The comma expression yields the new or the reset value.
  auto next = [&v] { return v = v * 1.0173f + 0.0291f, v > 5000 ? (v = 0.137f) : v; };
  for (int c = 1; c <= mirta::kMaxMaterial; ++c) {
    // The second field takes the material number itself as int16.
    p.materials[c] = {"Baustoff Nr. " + std::to_string(c) + ", Qualität B", static_cast<int16_t>(c), next(),
                      "Quelle: SIA 381.101"};
  }
  for (int i = 1; i <= mirta::kMaxComponent; ++i) {
    mirta::Component& c = p.components[i];
    c.Bauteilbez = "Aussenwand zweischalig Nr. " + std::to_string(i);
    c.Anzschicht = 9;
    c.K = next(), c.B = 1, c.Fa1 = 0.15f, c.Rtb[0] = next(), c.Rtb[1] = next();
    for (int j = 1; j <= 9; ++j) {
      c.Co[j][0] = static_cast<int16_t>(j * 11), c.Co[j][1] = static_cast<int16_t>(j * 13);
      c.D[j] = next(), c.R[j][0] = next(), c.R[j][1] = next();
    }
  }
  p.basics.ZoneCount = mirta::kMaxZone;
  for (int z = 1; z <= mirta::kMaxZone; ++z) {
    mirta::Zone& zone = p.zones[z];
    zone.Zon = "Z" + std::to_string(z);
    // Zone z covers rooms z*33-32 to z*33, so zone 1 holds rooms 1..33 and zone 150 holds
    // 4918..4950.
    zone.R1 = static_cast<int16_t>(z * 33 - 32), zone.R2 = static_cast<int16_t>(z * 33);
    zone.Cda = next(), zone.Hr = next(), zone.Tau = next(), zone.Qhlz = next(), zone.Tsuz = 18;
  }
  // The loop starts at 0, so room slot 0 and, below, line slot 0 are filled as well.
  for (int r = 0; r <= mirta::kMaxRoom; ++r) {
    mirta::Room& m = p.rooms[r];
    m.Rbez = "Raum " + std::to_string(r) + ", Wohnen/Essen";
    // The room's zone cycles 1..150 by r%150+1, independent of the R1..R2 ranges set above.
    m.RoomZone = static_cast<int16_t>(r % 150 + 1);
    m.Ti = 20, m.Te = -8;
    for (float& l : m.Ll) l = next();
    m.Ar = next(), m.Vr = next(), m.Qhr = next(), m.Qvr = next(), m.Qtb = next(), m.Nth = next();
    m.LineMax = mirta::kMaxLine;
    for (int j = 0; j <= mirta::kMaxLine; ++j) {
      mirta::RoomLine& l = m.lines[j];
      // Orientation cycles 1..10 and Art 1..150 over the line index.
      l.Ori = static_cast<int16_t>(j % 10 + 1), l.Art = static_cast<int16_t>(j % 150 + 1);
      l.Lt = next(), l.Bh = next(), l.Anz = 1, l.Aab = next(), l.Fc = 0.05f;
      l.Tj = 20, l.Tn = 20, l.Qt = next(), l.Qtn = next();
    }
  }
  for (int i = 0; i < 2000; ++i)
    s->Stdrd[i] = "Zeile " + std::to_string(i) + " der Normtabelle   12.5   0.45";
  s->Stdrd[1] = "0";
  s->Stdrd[2000] = "===";
  return s;
}

void BM_WriteLargestProject(benchmark::State& state) {
  auto s = largestProject();
  std::string bytes, description;
  for (auto _ : state) {
    mirta::WriteProjectBytes(*s, bytes, description);
    benchmark::DoNotOptimize(bytes.data());
  }
  // Reports the size in megabytes (1e6 bytes) of the last written bytes.
  state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
}
BENCHMARK(BM_WriteLargestProject)->Unit(benchmark::kMillisecond);

void BM_ReadLargestProject(benchmark::State& state) {
  auto s = largestProject();
  std::string bytes, description;
  // The file is written once, outside the loop, so only reading is timed.
  mirta::WriteProjectBytes(*s, bytes, description);
  auto target = std::make_unique<mirta::Session>();
  // Every read goes into the same target session, which carries this path.
  target->app.DlgPath = "largest.dh";
  for (auto _ : state) {
    mirta::MessageSink sink;
    mirta::ProjectReadResult r = mirta::ReadProjectBytes(*target, bytes, sink);
    // A failed read skips the run with the reader's error text from the sink.
    if (!r.ok) state.SkipWithError(sink.error.c_str());
  }
}
BENCHMARK(BM_ReadLargestProject)->Unit(benchmark::kMillisecond);

}  // namespace
