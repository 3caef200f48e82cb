// The largest project the data model allows (150 components, 150 zones, 5000
// rooms with 50 lines each), grown from the delivered sample house so that
// every room calculates like a real one. Shared by the benchmarks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/open_project.h"
#include "model/project.h"

namespace bench {

inline std::unique_ptr<mirta::Session> largestProject() {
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
    room.RoomOk = 0;  // its stored results are those of the sample room
    p.rooms[r] = room;
  }
  return s;
}

}  // namespace bench
