// What the room and building calculations computed, term by term, as they
// computed it. The calculations fill a TraceSink when one is passed beside
// the message sink; without one they record nothing. The terms are plain
// numbers with their sources, so that a derivation can be shown as text, as
// JSON or in the report, and re-added by a check.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace mirta::trace {

// A value read from the standard data file: its section, the row as it
// stands in the file and the value taken from it.
struct StandardValue {
  std::string symbol;   // e.g. "fT,ann"
  std::string section;  // e.g. "A.2.3"
  std::string row;      // the row of the file, trimmed
  float value = 0;
};

// Where an input of the project is stored.
enum class Place {
  Basics,     // the basics (Grundlagen)
  Zone,       // zone `index` of the zone table
  Component,  // component `index`
  Room,       // room `index`
  Line,       // line `line` of room `index`
};

struct Input {
  const char* symbol = "";  // e.g. "n50", "Ti" (a literal)
  Place place = Place::Room;
  int index = 0;
  int line = 0;
  float value = 0;
};

// How a line's transmission is formed: its quantity (area A, length L·n or
// count n), the coefficient per quantity and the temperature difference.
struct LineTerm {
  int line = 0;
  int orientation = 0;  // 1 NE .. 8 N, 9 up, 10 down
  int component = 0;
  std::string componentName;
  int method = 0;  // CalcMethod as stored
  float L = 0, H = 0, n = 0, deduction = 0;
  float quantity = 0;    // A = L·H·n − deduction (m²), L·n (m) or n (pieces)
  float componentU = 0;  // U, Psi or Chi of the component
  float U = 0;           // U used: the window's U recomputed for this size where it differs
  bool windowSizeCorrected = false;
  float dU = 0;  // thermal-bridge surcharge ΔU (area lines, b > 0 only)
  float b = 0;   // temperature correction factor of the component
  float fT = 1;  // ground factor fT,ann (ground components), else 1
  float groundDepth = 0;
  int groundRow = -1;      // index into the room's standard values, -1 = none
  float thetaInside = 0;   // θint + ΔTk*
  float thetaOutside = 0;  // θe, θm,e (ground) or, with b = 0, unused
  int Tj = 0, Tn = 0;      // adjacent temperatures (b = 0)
  float Qt = 0, Qtn = 0;   // W
  float bridge = 0;        // thermal-bridge share, W
  bool floor = false;      // counts for the floor heat flow
};

// How the infiltration air flow was found.
enum class InfiltrationPath {
  Envelope,   // Germany: Aenv · q50 · fqv,z
  ZoneShare,  // Vz · n50 · fqv,z · Aenv / Aenv,z
  Fallback,   // zone without envelope: 0.05 · V
  None,
};

struct RoomTrace {
  int room = 0;
  std::string name;
  int zone = 0;
  std::string error;           // the room's red message, empty when it passed
  std::string failure;         // run-time failure, empty when none
  bool linesComplete = false;  // the line pass ran to its end
  bool complete = false;       // the calculation reached the room result

  // Temperatures.
  int Ti = 0;
  float dTistern = 0;
  float thetaEref = 0, dThum = 0, dTtau = 0;
  int Te = 0;
  float Te0 = 0;

  // Geometry: L, B, H of up to three parts.
  float dims[9] = {};
  float Ar = 0, Vr = 0;

  std::vector<LineTerm> lines;
  float Qt = 0, Qtn = 0, Qtb = 0;
  int Ftb = 0;
  float floorArea = 0, Qar = 0;  // area of the floor lines, floor heat flow

  // Ventilation.
  InfiltrationPath infiltration = InfiltrationPath::None;
  float n50 = 0, fqvz = 0, Vz = 0, Aenvz = 0, Aenv = 0, Vinf = 0;
  float nmin = 0;
  bool nminDefault = false;  // the country's default was put in
  float Vmin = 0;
  float Vsu = 0, Tsu = 0, Vsuj = 0, Tsuj = 0, Vsufv = 0, Vsujfv = 0;
  bool opening = false;
  float Vmecinf = 0;
  float qOpening = 0;  // qv,inf + qv,mech,inf
  float qMinimum = 0;  // qv,min − qv,sup − qv,transfer
  float q = 0;         // the flow taken from outside
  float qvth = 0;      // thermally effective flow qv,th (Vvr)
  float cp = 0;        // ρ·cp
  float dT = 0;        // θint + ΔTi* − θe
  float Qvr = 0;

  // Heat-up, gains and the result.
  int frh = 0;
  float Qrh = 0;
  float gain = 0;
  float Qgain = 0;
  float Qhr = 0, Qhrn = 0;

  std::vector<StandardValue> standard;
  std::vector<Input> inputs;
};

// One room's share of its zone's ventilation loss.
struct ZoneRoomTerm {
  int room = 0;
  bool opening = false;
  float Vinf = 0, Vmecinf = 0, Vmin = 0, Vsu = 0, Vsuj = 0, Vsufv = 0, Vsujfv = 0;
  float q = 0, qvth = 0, dT = 0, Qtn = 0, Qv = 0;
};

struct ZoneTrace {
  int zone = 0;
  std::string name;
  int R1 = 0, R2 = 0;
  float Arz = 0, Vrz = 0, Aenvz = 0, Vsuz = 0, Vmecz = 0;
  int rooms = 0;
  int exposedFacades = 0;
  float height = 0;                   // hr + Δh
  int leakRow = -1, leakColumn = -1;  // -1: the zone keeps its fqv,z
  float fqvz = 0;
  float fiz = 1;             // simultaneity
  float H = 0;               // heat loss coefficient of the first pass, W/K
  int timeConstantRule = 0;  // 0 Swiss, 2 German, 3 Austrian (no correction)
  float f = 0;               // reduction f (Swiss) or b (German) of the time constant
  float Cda = 0, tau = 0, dTtau = 0;
  float cp = 0;
  std::vector<ZoneRoomTerm> roomTerms;
  float Qhlz = 0, Vvrz = 0, Qvz = 0;
};

struct BuildingTrace {
  bool present = false;
  std::string stop;     // the stop message, empty when none
  std::string failure;  // run-time failure, empty when none
  bool complete = false;
  std::vector<int> zones;  // zones that were summed
  float Qtn = 0, Qvz = 0, Qrh = 0, Qgain = 0, Qhl = 0;
  std::vector<StandardValue> standard;
  std::vector<Input> inputs;
};

// Receives the terms of the calculations. A room calculated again replaces
// its earlier trace, so that after a building run each room holds the terms
// of its last pass.
class TraceSink {
 public:
  RoomTrace& beginRoom(int r) {
    RoomTrace& t = rooms[r];
    t = RoomTrace{};
    t.room = r;
    return t;
  }
  ZoneTrace& zone(int z) {
    ZoneTrace& t = zones[z];
    t.zone = z;
    return t;
  }

  std::string standardTitle;  // title line of the standard data file
  int language = 0;           // the standard's language/country (Sprak)
  std::map<int, RoomTrace> rooms;
  std::map<int, ZoneTrace> zones;
  BuildingTrace building;
};

}  // namespace mirta::trace
