// A gbXML building model as the reader hands it to the mapping: the spaces,
// their bounding surfaces with openings, the constructions, window types,
// zones and storeys, every value already converted to metres, square metres,
// cubic metres, degrees Celsius and W/(m2 K).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace mirta::gbxml {

// Size and direction of a plane polygon or rectangle.
struct Geometry {
  double area = 0;        // m2
  double width = 0;       // m, along the horizontal of the plane (x for a horizontal plane)
  double height = 0;      // m, area / width when the outline is no rectangle
  double azimuth = 0;     // degrees clockwise from north of the outward normal
  double tilt = 0;        // degrees from up of the outward normal (0 faces up, 90 vertical, 180 down)
  bool rectangle = true;  // width x height gives the area
  // Corner points (m) when the geometry came from a polygon, for the volume check.
  std::vector<std::array<double, 3>> polygon;
};

struct Opening {
  std::string id, name;
  std::string type;  // openingType: FixedWindow, OperableWindow, ..., NonSlidingDoor, Air
  std::string windowTypeRef, constructionRef;
  std::optional<double> uValue;
  Geometry geometry;
  int line = 0;  // line of the element in the file
};

struct Adjacency {
  std::string spaceId;
  std::string surfaceType;  // optional per-space type (Ceiling / InteriorFloor)
};

struct Surface {
  std::string id, name;
  std::string type;  // surfaceType
  std::string constructionRef;
  std::vector<Adjacency> adjacent;  // 0..2; the normal points away from the first
  Geometry geometry;
  bool hasGeometry = false;
  std::vector<Opening> openings;
  int line = 0;
};

struct Space {
  std::string id, name;
  std::string zoneRef, storeyRef;
  std::string conditionType;  // Heated, Unconditioned, ...; empty when not given
  std::optional<double> area, volume, temperature;
  std::optional<Geometry> floor;  // the space's own PlanarGeometry (its floor outline)
  int line = 0;
};

struct Construction {
  std::string id, name;
  std::optional<double> uValue;
  int line = 0;
};

struct WindowType {
  std::string id, name;
  std::optional<double> uValue;
  std::optional<double> solarHeatGain;  // g at normal incidence
  int line = 0;
};

struct Zone {
  std::string id, name;
  std::optional<double> designHeatT;  // degrees C
  int line = 0;
};

struct Storey {
  std::string id, name;
  double level = 0;  // m
  int line = 0;
};

struct Document {
  std::string version;
  std::string campusName, buildingName;
  std::vector<Space> spaces;
  std::vector<Surface> surfaces;
  std::vector<Construction> constructions;
  std::vector<WindowType> windowTypes;
  std::vector<Zone> zones;
  std::vector<Storey> storeys;
  int openingCount = 0;
};

}  // namespace mirta::gbxml
