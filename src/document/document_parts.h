// The parts of a project that a change can touch, and their images: a copy of
// exactly one part (a component, a room, the zone table, ...) that can be put
// back. The document keeps the images of what a change touched before and
// after it, never a copy of the whole project.
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "model/project.h"

namespace mirta {

enum class PartKind : uint8_t {
  Component,    // one component (index 1..kMaxComponent)
  Components,   // the whole component table (an import that replaces it)
  Material,     // one catalog entry (index = code)
  Materials,    // the whole catalog (insert, delete, take-over shift entries)
  Room,         // one room with its lines (index 0 = building totals)
  RoomFlags,    // RoomOk of every room (a change of the basics or of a component)
  Zones,        // the zone table with its totals
  Basics,       // the basics, with the flags BasicsOk and ResultsOk
  Building,     // the building results and the list of deviations
  ProjectInfo,  // the project information lines
  Silenced,     // the silenced plausibility findings
};

struct PartRef {
  PartKind kind = PartKind::Basics;
  int index = 0;

  auto operator<=>(const PartRef&) const = default;
};

inline PartRef componentPart(int n) { return {PartKind::Component, n}; }
inline PartRef materialPart(int code) { return {PartKind::Material, code}; }
inline PartRef roomPart(int r) { return {PartKind::Room, r}; }
inline constexpr PartRef kComponentsPart{PartKind::Components, 0};
inline constexpr PartRef kMaterialsPart{PartKind::Materials, 0};
inline constexpr PartRef kRoomFlagsPart{PartKind::RoomFlags, 0};
inline constexpr PartRef kZonesPart{PartKind::Zones, 0};
inline constexpr PartRef kBasicsPart{PartKind::Basics, 0};
inline constexpr PartRef kBuildingPart{PartKind::Building, 0};
inline constexpr PartRef kProjectInfoPart{PartKind::ProjectInfo, 0};
inline constexpr PartRef kSilencedPart{PartKind::Silenced, 0};

struct BuildingImage {
  BuildingResults building;
  std::array<std::string, kAbweiCount> Abwei{};
  bool operator==(const BuildingImage&) const = default;
};

// A room (some 2.5 KB) is held by pointer, so that the images of small parts stay small.
using RoomImage = std::shared_ptr<const Room>;
using PartImage = std::variant<Component, std::vector<Component>, Material, std::vector<Material>, RoomImage,
                               std::vector<int16_t>, std::vector<Zone>, Basics, BuildingImage,
                               std::array<std::string, kObjCount>, std::vector<SilencedFinding>>;

// True when the part names a record that exists (index within its table).
bool validPart(const PartRef& part);
// A copy of the part as it is now.
PartImage capturePart(const Project& project, const PartRef& part);
// Puts an image back.
void restorePart(Project& project, const PartRef& part, const PartImage& image);
// True when the part holds what the image holds.
bool partEquals(const Project& project, const PartRef& part, const PartImage& image);
// Memory an image takes, about (the object and the text it owns).
size_t imageBytes(const PartImage& image);

// The list sorted, without duplicates and invalid parts; a part contained in
// a whole table (a component when the table is listed) is dropped.
std::vector<PartRef> normalizedParts(std::vector<PartRef> parts);
// A fingerprint of a room's memory (its bytes and its designation): for the
// check that a change wrote only what it named, where a copy of every room
// would cost too much. Any write changes it, also one of the same value only
// where padding differs (the check is for tests).
uint64_t roomMemoryFingerprint(const Room& room);
// True when a touches what b touches (the same part, or a table and one of its records).
bool partsOverlap(const PartRef& a, const PartRef& b);
// Every part of the project, record by record (no whole tables, no
// RoomFlags): for a check that a change wrote only what it named.
std::vector<PartRef> allParts();

}  // namespace mirta
