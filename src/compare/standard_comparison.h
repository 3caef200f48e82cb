// Comparison of a project under another standard data file: a copy of the
// project is recalculated with the other file (another edition, or another
// supplement of the same language) and its room, zone and building results
// are set beside the project's. The project and its file are not touched.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/project.h"

namespace mirta {

// The results compared, in this order.
enum class ComparedQuantity { ThetaE, PhiHl, PhiT, PhiV };
constexpr size_t kComparedQuantities = 4;

struct ComparedValue {
  double project = 0;
  double other = 0;
  double difference() const { return other - project; }
  // The difference in percent of the project's value; none when that is 0.
  std::optional<double> relative() const;
};

enum class ComparedRowKind { Room, Zone, Building };

struct ComparedRow {
  ComparedRowKind kind = ComparedRowKind::Room;
  int number = 0;  // room or zone number; 0 for the building
  std::string designation;
  int zone = 0;  // the room's zone (the zone itself for a zone row)
  std::string zoneName;
  // Indexed by ComparedQuantity; empty where the row has no such value
  // (zones: no θe and no ΦT).
  std::array<std::optional<ComparedValue>, kComparedQuantities> values{};

  const std::optional<ComparedValue>& value(ComparedQuantity q) const {
    return values[static_cast<size_t>(q)];
  }
};

// An input of the calculation that comes from the standard data file.
struct ComparedInput {
  std::string name;  // "Te,Ref", "dTtau Zone 2 EG", "fT,ann Bauteil 6", ...
  std::string unit;
  std::string project;  // the value as text; "" when it does not exist
  std::string other;
  std::optional<double> difference;  // other - project, for numbers
  bool differs = false;
};

struct StandardComparison {
  std::string projectTitle;     // FileTitle
  std::string projectStandard;  // first line of the project's standard text
  std::string otherStandard;    // first line of the other file
  std::string otherPath;
  int projectSprak = 0;
  int otherSprak = 0;
  std::string stationName;      // the project's reference station ("" with free entry)
  bool stationMissing = false;  // the other file has no station of that name
  std::string stationLine;      // which climate values the other calculation used
  // Te,Ref, hRef, Te,m, dTh, rho*cp always; the permeability, the ground
  // table, fT,ann of ground components and dTtau of zones when they differ.
  std::vector<ComparedInput> inputs;
  std::vector<ComparedRow> rooms;  // ascending room numbers
  std::vector<ComparedRow> zones;  // ascending zone numbers
  ComparedRow building;
};

enum class ComparisonRefusal {
  None,
  FileUnreadable,  // the other file could not be read
  NotAStandard,    // its second line is not a standard number 0..3
  OtherLanguage,   // French against German texts
  ProjectStopped,  // the project itself cannot be calculated
  OtherStopped,    // the calculation under the other file stopped
};

struct ComparisonResult {
  std::optional<StandardComparison> comparison;
  ComparisonRefusal refusal = ComparisonRefusal::None;
  std::string reason;  // German or French by the session's language
};

// Recalculates one copy of the session's project first with its own standard
// text (the project's side) and then with otherStdrd (the other side). Only
// one copy is held at a time; the session is not changed.
ComparisonResult CompareWithStandard(const Session& session, const std::vector<std::string>& otherStdrd,
                                     const std::string& otherPath);
// The same with a standard data file read from path.
ComparisonResult CompareWithStandardFile(const Session& session, const std::string& path);

// The shortest text that reads back as the single-precision value ("-7", "0.32").
std::string ComparedNumberText(double value);

}  // namespace mirta
