// The complete recalculation of the largest project the data model allows
// (150 components, 150 zones, 5000 rooms with 50 lines each), and one room
// calculation of a 50-line room, which the room editor runs after every field.
// The project is grown from the delivered sample house so that every room
// calculates like a real one.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/open_project.h"
#include "app/recalculate.h"
#include "rooms/room_calc.h"

namespace {

std::unique_ptr<mirta::Session> largestProject() {
  auto s = std::make_unique<mirta::Session>();
  mirta::MessageSink sink;
  if (!mirta::OpenProject(*s, std::string(MIRTA_DATA) + "/Beispiel.dh", sink).read.ok) return nullptr;
  mirta::Project& p = s->project;

  int sampleComponents = 0;
  while (sampleComponents < mirta::kMaxComponent && p.components[sampleComponents + 1].isDefined())
    ++sampleComponents;
  for (int i = sampleComponents + 1; i <= mirta::kMaxComponent; ++i) {
    p.components[i] = p.components[(i - 1) % sampleComponents + 1];
    p.components[i].Bauteilbez += " (" + std::to_string(i) + ")";
  }

  std::vector<mirta::Room> sampleRooms;
  for (int r = 1; r <= mirta::kMaxRoom; ++r)
    if (p.rooms[r].isUsed() && p.rooms[r].LineMax > 0) sampleRooms.push_back(p.rooms[r]);
  const mirta::Zone zoneTemplate = p.zones[1];
  p.basics.ZoneCount = mirta::kMaxZone;
  for (int z = 1; z <= mirta::kMaxZone; ++z) {
    p.zones[z] = zoneTemplate;
    p.zones[z].Zon = "Z" + std::to_string(z);
    p.zones[z].R1 = static_cast<int16_t>((z - 1) * 33 + 1);
    p.zones[z].R2 = static_cast<int16_t>(z == mirta::kMaxZone ? mirta::kMaxRoom : z * 33);
  }
  for (int r = 1; r <= mirta::kMaxRoom; ++r) {
    mirta::Room room = sampleRooms[static_cast<size_t>(r) % sampleRooms.size()];
    const int used = room.LineMax;
    for (int j = used + 1; j <= mirta::kMaxLine; ++j) room.lines[j] = room.lines[(j - 1) % used + 1];
    room.LineMax = mirta::kMaxLine;
    room.Rbez += " " + std::to_string(r);
    p.rooms[r] = room;
  }
  return s;
}

void BM_RecalculateLargestProject(benchmark::State& state) {
  auto s = largestProject();
  if (!s) {
    state.SkipWithError("data/Beispiel.dh could not be read");
    return;
  }
  for (auto _ : state) {
    mirta::RecalcReport report = mirta::RecalculateAll(*s);
    if (report.result.outcome != mirta::BuildingOutcome::Completed) {
      state.SkipWithError(("building calculation did not complete: " + report.basics.error + report.building.error).c_str());
      return;
    }
    benchmark::DoNotOptimize(s->project.building.Qhl);
  }
  state.counters["Qhl_kW"] = s->project.building.Qhl / 1000.0;
}
BENCHMARK(BM_RecalculateLargestProject)->Unit(benchmark::kMillisecond);

void BM_NcalcRaOf50LineRoom(benchmark::State& state) {
  auto s = largestProject();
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
