// What the gbXML import took over, skipped and wants checked: filled by the
// mapping, written as text in German or French for the window, the print and
// the command line.
#pragma once

#include <string>
#include <vector>

namespace mirta::gbxml {

enum class SkipReason {
  ShadingSurface,  // Shade: no boundary of a room
  AirBoundary,     // Air: no construction between two spaces
  UnknownType,     // a surfaceType or openingType this import does not know
  NoSpace,         // a surface that bounds no space
  UnheatedOnly,    // a surface that bounds unheated spaces only
  InsideOneSpace,  // both sides belong to the same space
  AirOpening,      // an opening with nothing in it: deducted, no line of its own
  UnheatedSpace,   // a space that is not heated: no room, its B factor on the neighbours' components
};

struct Skipped {
  std::string element;  // "Surface \"su-3\" (Shade)" with the line
  int line = 0;
  SkipReason reason = SkipReason::UnknownType;
};

enum class ComponentNote {
  NoUValue,        // no U-value in the file: to complete
  UnheatedFactor,  // towards an unheated space: B = 0.5 assumed
  GroundContact,   // ground: the construction's U entered; a ground calculation may replace it
  GlazedFraction,  // a window with g: glazed fraction 0.75 assumed
  NoSolarGain,     // a window without g
};

struct ComponentEntry {
  int number = 0;
  std::string designation;
  std::vector<ComponentNote> notes;
  bool valid = false;  // the component calculation found no error
};

enum class RoomNote {
  AreaDiffers,          // the space's area and its floor lines differ by more than 5 %
  VolumeDiffers,        // the space's volume and its enclosed volume differ by more than 10 %
  AreaFromGeometry,     // no Area in the file: taken from the geometry
  VolumeAssumed,        // no Volume in the file: from the enclosed volume or area x 2.5 m
  OpeningsTooLarge,     // openings larger than their host surface
  TemperatureAssumed,   // no design temperature: 20 degrees C
  OpenInteriorSurface,  // an interior surface with one side only, taken as towards outside
  NotRectangular,       // a surface whose outline is no rectangle: height = area / length
  UnusualHeight,        // mean height outside 1.5..20 m
};

struct RoomEntry {
  int number = 0;
  std::string designation;
  std::string spaceId;
  double spaceArea = 0, floorLineArea = 0;  // m2
  double spaceVolume = 0, shellVolume = 0;  // m3 (shellVolume 0: not computable)
  std::vector<RoomNote> notes;
};

struct ZoneEntry {
  int number = 0;
  std::string designation;
  int firstRoom = 0, lastRoom = 0;
};

struct ImportReport {
  std::string file;
  std::string version;
  bool newProject = true;
  int spacesRead = 0, surfacesRead = 0, openingsRead = 0;
  int roomsMade = 0, linesMade = 0, surfacesTaken = 0, openingsTaken = 0;
  std::vector<Skipped> skippedSpaces, skippedSurfaces, skippedOpenings;
  std::vector<RoomEntry> rooms;
  std::vector<ZoneEntry> zones;
  bool zonesFromFile = false;
  // Import into a project whose zones already hold the new room numbers.
  std::vector<int> existingZonesUsed;
  std::vector<ComponentEntry> components;
  bool basicsToComplete = false;  // a new project: station, altitude, n50
};

// The report as lines of text (no trailing line break on the last), in German
// (sprak 0, 2, 3) or French (1).
std::string ReportText(const ImportReport& report, int sprak);

}  // namespace mirta::gbxml
