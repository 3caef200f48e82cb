/*
 * Captures, restores and compares images of single project parts, and estimates their size, so the
 * document can keep before-and-after copies of what a change touched. capturePart, restorePart and
 * partEquals each switch on PartKind and must agree on the variant alternative used for each kind.
 * std::get throws std::bad_variant_access when an image of another kind is passed. Rooms are held
 * as shared pointers to const copies, and RoomFlags as a vector of each room's RoomOk.
 * normalizedParts, partsOverlap, allParts and roomMemoryFingerprint serve the change bookkeeping
 * and the check that a change wrote only what it named.
 */
#include "document/document_parts.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace mirta {

namespace {

// Does no range check: callers must pass parts that validPart accepts, or the table subscripts go
// out of range.
size_t at(int index) { return static_cast<size_t>(index); }

// Counts a string's owned text by its capacity, with capacities of 15 or less counted as 0. For
// example, capacity 30 adds 30 bytes and capacity 10 adds nothing.
size_t textBytes(const std::string& s) { return s.capacity() > 15 ? s.capacity() : 0; }

size_t bytesOf(const Component& c) { return sizeof(c) + textBytes(c.Bauteilbez); }
size_t bytesOf(const Material& m) { return sizeof(m) + textBytes(m.Mat) + textBytes(m.Matbem); }
size_t bytesOf(const Room& r) { return sizeof(r) + textBytes(r.Rbez); }
// A null RoomImage counts only the shared_ptr itself. A non-null one adds the room and its
// designation.
size_t bytesOf(const RoomImage& r) { return sizeof(r) + (r ? bytesOf(*r) : 0); }
size_t bytesOf(const Zone& z) { return sizeof(z) + textBytes(z.Zon); }
size_t bytesOf(const Basics& b) { return sizeof(b) + textBytes(b.StationName); }
size_t bytesOf(int16_t) { return sizeof(int16_t); }
size_t bytesOf(const SilencedFinding& f) { return sizeof(f) + textBytes(f.rule) + textBytes(f.reason); }
size_t bytesOf(const std::string& s) { return sizeof(s) + textBytes(s); }
// The building results are counted by sizeof alone, and only the deviation texts add owned bytes.
size_t bytesOf(const BuildingImage& b) {
  size_t n = sizeof(b);
  for (const std::string& s : b.Abwei) n += textBytes(s);
  return n;
}
template <typename T>
size_t bytesOf(const std::vector<T>& v) {
  size_t n = sizeof(v);
  for (const T& x : v) n += bytesOf(x);
  return n;
}
template <typename T, size_t N>
size_t bytesOf(const std::array<T, N>& a) {
  size_t n = 0;
  for (const T& x : a) n += bytesOf(x);
  return n;
}

// Indexed like p.rooms, so flag r belongs to room r, including room 0.
std::vector<int16_t> roomFlags(const Project& p) {
  std::vector<int16_t> flags(p.rooms.size());
  for (size_t r = 0; r < p.rooms.size(); ++r) flags[r] = p.rooms[r].RoomOk;
  return flags;
}

bool isTable(PartKind k) { return k == PartKind::Components || k == PartKind::Materials; }
// Meant only for a table kind: any other input maps to Material, so callers first test isTable.
PartKind recordOf(PartKind table) {
  return table == PartKind::Components ? PartKind::Component : PartKind::Material;
}

}  // namespace

// Index 0 passes for the three record kinds. Every other kind accepts only index 0, so {Basics, 1}
// is invalid.
bool validPart(const PartRef& part) {
  switch (part.kind) {
    case PartKind::Component:
      return part.index >= 0 && part.index <= kMaxComponent;
    case PartKind::Material:
      return part.index >= 0 && part.index <= kMaxMaterial;
    case PartKind::Room:
      return part.index >= 0 && part.index <= kMaxRoom;
    default:
      return part.index == 0;
  }
}

PartImage capturePart(const Project& p, const PartRef& part) {
  switch (part.kind) {
    case PartKind::Component:
      return p.components[at(part.index)];
    case PartKind::Components:
      return p.components;
    case PartKind::Material:
      return p.materials[at(part.index)];
    case PartKind::Materials:
      return p.materials;
    case PartKind::Room:
      // The room is copied once into a const shared object. Copies of the image then share it
      // instead of copying about 2.5 KB again.
      return std::make_shared<const Room>(p.rooms[at(part.index)]);
    case PartKind::RoomFlags:
      return roomFlags(p);
    case PartKind::Zones:
      return p.zones;
    case PartKind::Basics:
      return p.basics;
    case PartKind::Building:
      return BuildingImage{p.building, p.Abwei};
    case PartKind::ProjectInfo:
      return p.Obj;
    case PartKind::Silenced:
      return p.silenced;
  }
  // Reached only for a kind value outside the enumerators. It then returns a basics image.
  return p.basics;
}

void restorePart(Project& p, const PartRef& part, const PartImage& image) {
  switch (part.kind) {
    case PartKind::Component:
      p.components[at(part.index)] = std::get<Component>(image);
      break;
    case PartKind::Components:
      p.components = std::get<std::vector<Component>>(image);
      break;
    case PartKind::Material:
      p.materials[at(part.index)] = std::get<Material>(image);
      break;
    case PartKind::Materials:
      p.materials = std::get<std::vector<Material>>(image);
      break;
    case PartKind::Room:
      // The image must hold a non-null room pointer, since it is dereferenced without a test.
      p.rooms[at(part.index)] = *std::get<RoomImage>(image);
      break;
    case PartKind::RoomFlags: {
      const auto& flags = std::get<std::vector<int16_t>>(image);
      // Writes only as many rooms as both sizes allow, so a flags image of another length cannot
      // index past either container.
      for (size_t r = 0; r < p.rooms.size() && r < flags.size(); ++r) p.rooms[r].RoomOk = flags[r];
      break;
    }
    case PartKind::Zones:
      p.zones = std::get<std::vector<Zone>>(image);
      break;
    case PartKind::Basics:
      p.basics = std::get<Basics>(image);
      break;
    case PartKind::Building: {
      const auto& b = std::get<BuildingImage>(image);
      p.building = b.building;
      p.Abwei = b.Abwei;
      break;
    }
    case PartKind::ProjectInfo:
      p.Obj = std::get<std::array<std::string, kObjCount>>(image);
      break;
    case PartKind::Silenced:
      p.silenced = std::get<std::vector<SilencedFinding>>(image);
      break;
  }
}

bool partEquals(const Project& p, const PartRef& part, const PartImage& image) {
  switch (part.kind) {
    case PartKind::Component:
      return p.components[at(part.index)] == std::get<Component>(image);
    case PartKind::Components:
      return p.components == std::get<std::vector<Component>>(image);
    case PartKind::Material:
      return p.materials[at(part.index)] == std::get<Material>(image);
    case PartKind::Materials:
      return p.materials == std::get<std::vector<Material>>(image);
    case PartKind::Room:
      return p.rooms[at(part.index)] == *std::get<RoomImage>(image);
    case PartKind::RoomFlags: {
      const auto& flags = std::get<std::vector<int16_t>>(image);
      // Unlike restorePart, a length mismatch counts as different, so an image taken with another
      // room count is never considered equal.
      if (flags.size() != p.rooms.size()) return false;
      for (size_t r = 0; r < flags.size(); ++r)
        if (p.rooms[r].RoomOk != flags[r]) return false;
      return true;
    }
    case PartKind::Zones:
      return p.zones == std::get<std::vector<Zone>>(image);
    case PartKind::Basics:
      return p.basics == std::get<Basics>(image);
    case PartKind::Building: {
      const auto& b = std::get<BuildingImage>(image);
      return p.building == b.building && p.Abwei == b.Abwei;
    }
    case PartKind::ProjectInfo:
      return p.Obj == std::get<std::array<std::string, kObjCount>>(image);
    case PartKind::Silenced:
      return p.silenced == std::get<std::vector<SilencedFinding>>(image);
  }
  return false;
}

size_t imageBytes(const PartImage& image) {
  // Dispatches to the bytesOf overload of whichever alternative the image holds.
  return std::visit([](const auto& x) { return bytesOf(x); }, image);
}

// Hashes the object's raw bytes, padding and the string object's own fields included, then the
// designation's characters. For example, 13 bytes are mixed as one 8-byte word followed by 5
// single bytes. memcpy reads each word without alignment requirements.
uint64_t roomMemoryFingerprint(const Room& room) {
  // A multiply-xor hash over the object's bytes, eight at a time, and over the
  // designation's characters (they may live outside the object).
  uint64_t h = 1469598103934665603ull;
  auto add = [&h](const unsigned char* p, size_t n) {
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
      uint64_t word = 0;
      std::memcpy(&word, p + i, 8);
      h = (h ^ word) * 0x9E3779B97F4A7C15ull;
      h ^= h >> 29;
    }
    for (; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  };
  add(reinterpret_cast<const unsigned char*>(&room), sizeof(Room));
  add(reinterpret_cast<const unsigned char*>(room.Rbez.data()), room.Rbez.size());
  return h;
}

// Records of different indexes never overlap, but a table overlaps each of its records. For
// example, kComponentsPart and componentPart(5) overlap, componentPart(5) and componentPart(6) do
// not, and RoomFlags overlaps every Room.
bool partsOverlap(const PartRef& a, const PartRef& b) {
  if (a == b) return true;
  if (isTable(a.kind) && recordOf(a.kind) == b.kind) return true;
  if (isTable(b.kind) && recordOf(b.kind) == a.kind) return true;
  // A room image holds its RoomOk flag.
  return (a.kind == PartKind::RoomFlags && b.kind == PartKind::Room) ||
         (b.kind == PartKind::RoomFlags && a.kind == PartKind::Room);
}

// The order matters: unique needs the sort, and binary_search needs the sorted list. For example,
// {Component 3, Components, Component 3, Basics 1} loses Basics 1 as invalid, the duplicate, and
// then Component 3 because the table is listed, leaving {Components}.
std::vector<PartRef> normalizedParts(std::vector<PartRef> parts) {
  std::erase_if(parts, [](const PartRef& p) { return !validPart(p); });
  std::sort(parts.begin(), parts.end());
  parts.erase(std::unique(parts.begin(), parts.end()), parts.end());
  const bool allComponents = std::binary_search(parts.begin(), parts.end(), kComponentsPart);
  const bool allMaterials = std::binary_search(parts.begin(), parts.end(), kMaterialsPart);
  std::erase_if(parts, [&](const PartRef& p) {
    return (allComponents && p.kind == PartKind::Component) || (allMaterials && p.kind == PartKind::Material);
  });
  return parts;
}

// Index 0 is included for components, materials and rooms, matching what validPart accepts.
std::vector<PartRef> allParts() {
  std::vector<PartRef> parts{kZonesPart, kBasicsPart, kBuildingPart, kProjectInfoPart, kSilencedPart};
  for (int n = 0; n <= kMaxComponent; ++n) parts.push_back(componentPart(n));
  for (int code = 0; code <= kMaxMaterial; ++code) parts.push_back(materialPart(code));
  for (int r = 0; r <= kMaxRoom; ++r) parts.push_back(roomPart(r));
  return parts;
}

}  // namespace mirta
