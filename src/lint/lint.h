// The plausibility checks of a project: input that the calculation accepts
// but that is probably wrong (a window typed as a wall, a room ten times too
// big, a bathroom at 16 °C). Findings are advice: nothing is changed.
//
// Rules on heat loads use the rooms whose last calculation passed
// (RoomOk = -1); the comparison of the building heat load with the rooms
// needs current building results (ResultsOk = -1).
#pragma once

#include <string>
#include <vector>

#include "lint/finding.h"
#include "model/project.h"

namespace mirta::lint {

// The rule ids, in the order the findings are listed.
namespace rule {
inline constexpr const char* kRoomLoadHigh = "room-load-high";
inline constexpr const char* kRoomLoadLow = "room-load-low";
inline constexpr const char* kEmitterCapacity = "room-emitter-capacity";
inline constexpr const char* kTiUnusual = "room-ti-unusual";
inline constexpr const char* kLineTooLarge = "line-too-large";
inline constexpr const char* kFloorArea = "room-floor-area";
inline constexpr const char* kInfiltrationNoExterior = "room-infiltration-no-exterior";
inline constexpr const char* kRoomNoZone = "room-no-zone";
inline constexpr const char* kWindowU = "window-u";
inline constexpr const char* kWallU = "wall-u";
inline constexpr const char* kComponentUnused = "component-unused";
inline constexpr const char* kMaterialLambda = "material-lambda";
inline constexpr const char* kZoneEmpty = "zone-empty";
inline constexpr const char* kAirPermeability = "air-permeability";
inline constexpr const char* kSimultaneity = "simultaneity-fiz";
inline constexpr const char* kBuildingVsRooms = "building-load-vs-rooms";
}  // namespace rule

// Every finding of the project, silenced ones included (marked, with their
// reason). stdrd is the standard text (its internal-temperature table);
// sprak the language/standard 0..3.
std::vector<Finding> Lint(const Project& project, const std::vector<std::string>& stdrd, int sprak);
std::vector<Finding> Lint(const Session& session);

// Counts of the findings that are not silenced.
struct FindingCounts {
  int warnings = 0;
  int hints = 0;
  int silenced = 0;
};
FindingCounts Count(const std::vector<Finding>& findings);

}  // namespace mirta::lint
