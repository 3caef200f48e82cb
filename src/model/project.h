// The project in memory: fixed-capacity tables indexed by record number.
// Index 0 of the room, line and zone result tables holds totals.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/failure_notices.h"
#include "model/large_block.h"

namespace mirta {

constexpr int kMaxMaterial = 1200;
constexpr int kMaxComponent = 150;
constexpr int kMaxLayer = 9;
constexpr int kMaxZone = 150;
constexpr int kMaxRoom = 5000;
constexpr int kMaxLine = 50;
constexpr int kObjCount = 36;      // Obj(0..35)
constexpr int kAbweiCount = 12;    // Abwei(0..11)
constexpr int kStdrdLines = 8501;  // Stdrd(0..8500)

struct Material {
  std::string Mat;     // designation; empty = code free
  int16_t Rho = 0;     // bulk density ρ, kg/m³
  float La = 0;        // thermal conductivity λ, W/(m·K)
  std::string Matbem;  // remark (free text, e.g. the source of the values)

  bool operator==(const Material&) const = default;
};

// A component (construction) that room lines refer to by its number.
struct Component {
  std::string Bauteilbez;  // designation, at most 81 characters
  int16_t Status = 0;      // -1 = last calculation found no error; 0 = error or changed since
  int16_t Wahl = 0;        // calculation method: 0 layers, 1 window, 2 U, 3 Psi, 4 Chi, 5 ground
  int16_t Erdwahl = 0;     // ground method (Wahl 5), ISO 13370: 0 floor 6.1, 1 horizontal edge
                           // insulation 6.2, 2 vertical edge insulation 6.3, 3 wall to ground 6.4
  float Fa1 = 0;           // area fraction of section 1 (layers, ground; 0 = one section);
                           // glazed fraction Ag/Aw (window computed, U entered), 0..1
  float R[11][2] = {};     // R[j][s]: resistance of layer j (1..9) in section s, m²K/W;
                           // [0][0] = Rsi, [10][0] = Rse
  float Rtb[2] = {};       // total resistance of section s (Rsi + layers + Rse), m²K/W
  int16_t Anzschicht = 0;  // number of layers, 0..9
  int16_t Co[10][2] = {};  // Co[j][s]: material code of layer j (1..9) in section s, 0 = none
  float D[10] = {};        // D[j]: thickness of layer j, m (both sections); D[0] = total thickness
  float Ro = 0;            // upper limit R'T of a two-section total resistance, m²K/W (0: one section)
  float Ru = 0;            // lower limit R''T of a two-section total resistance, m²K/W
  float Lbo = 0;           // length L of a floor on ground, m
  float Bbo = 0;           // width B of a floor on ground, m
  float Peri = 0;          // exposed perimeter P, m
  float Wall = 0;          // thickness w of the walls at ground level, m
  float Deq = 0;           // equivalent thickness dt (floor) or dw (wall to ground), m (computed)
  float Deqb = 0;          // equivalent thickness df of the basement floor beside a wall to ground, m
  float Zue = 0;           // depth z of the floor below ground level, m
  float FTann = 0;         // temperature correction fT,ann of a ground component, looked up from
                           // Zue in the standard data's ground table (not edited)
  float Drand = 0;         // width or depth D of the edge insulation, m
  float Dn = 0;            // thickness dn of the edge insulation, m
  float Rn = 0;            // resistance Rn of the edge insulation, m²K/W
  float Kukon = 0;         // ground contact: U0 of the construction without Rse, W/(m²K)
  float Bmau = 0;          // width Bw of the wall opening of a window, m
  float Hmau = 0;          // height Hw of the wall opening of a window, m
  float Uglas = 0;         // thermal transmittance Ug of the glazing, W/(m²K)
  float Bglas = 0;         // visible width Bg of one pane, m
  float Hglas = 0;         // visible height Hg of one pane, m
  int16_t Anzglas = 0;     // number ng of panes side by side
  float Urah = 0;          // thermal transmittance Uf of the frame, W/(m²K)
  float Farah = 0;         // frame fraction Af/Aw, 0..1 (computed)
  float Psivrb = 0;        // linear transmittance Ψg of the glass edge, W/(m·K)
  float Lvrb = 0;          // visible glass perimeter Lg, m
  float K = 0;             // the component's value: U (W/(m²K)) for methods 0, 1, 2, 5, Ψ (W/(m·K))
                           // for 3, χ (W/K) for 4; 0 = not defined
  int16_t Tuer = 0;        // 1 = the component is a door (computed), else 0
  float G = 0;             // total solar energy transmittance g at normal incidence, 0..1
  float B = 0;             // temperature correction factor of the loss (1 = outside air,
                           // 0 = a room of known temperature Tj/Tn), 0..1
  float Asum = 0;          // building total area of the component, m² (building calculation)
  float Lsum = 0;          // building total length (Ψ, m) or number (χ) of the component
  float Qtsum = 0;         // building total transmission loss through the component, W

  bool isDefined() const { return K != 0 || !Bauteilbez.empty(); }

  bool operator==(const Component&) const = default;
};

// The building's basic data: site, climate, air tightness.
struct Basics {
  int16_t Hum = 0;          // site altitude, m
  int16_t Humst = 0;        // altitude of the reference station, m
  float Tenorm = 0;         // reference external design temperature θe,ref (Te,Ref), °C
  float Te0 = 0;            // annual mean external temperature θm,e, °C
  float Dthum = 0;          // altitude correction of the design temperature, K
  float Cpvol = 0;          // heat capacity of air ρ·cp, Wh/(m³·K)
  float Gleinat = 0;        // simultaneity factor of ventilation fi-z (f_i,z)
  float N50 = 0;            // air permeability n50, 1/h (Germany: q env,50, m³/(h·m²))
  int16_t Glage = 0;        // shielding: 1 none, 2 normal, 3 intensive
  int16_t Station = 0;      // index of the chosen reference station in the station list
  int16_t StationBase = 0;  // index in Stdrd of the first station row; 0 = no station list
  std::string StationName;  // designation of the chosen station
  int16_t BasicsOk = 0;     // -1 = basics and zones passed the last check
  int16_t ResultsOk = 0;    // -1 = the building results are current
  int16_t ZoneCount = 0;    // highest zone number in use (1..150), 0 = none
  // Te,Ref was entered under another standard file (set when a standard file
  // is opened); it must be confirmed or typed again before the basics are
  // valid. Not saved.
  bool TenormUnconfirmed = false;

  bool operator==(const Basics&) const = default;
};

// A ventilation zone: a range of room numbers. Index 0 of the result fields
// holds building totals.
struct Zone {
  std::string Zon;      // designation, up to 7 characters
  int16_t R1 = 0;       // first room number of the zone
  int16_t R2 = 0;       // last room number of the zone; > 0 marks a used zone
  int16_t Hub = 0;      // height of the zone above ground Hg,z, m
  float Cda = 0;        // effective heat storage capacity Ceff, Wh/(m³·K)
  float Hr = 0;         // default clear room height, m
  float Dh = 0;         // slab thickness, m
  float Fqvz = 0;       // leakage distribution coefficient of the zone (f_qv,z) (result)
  float Tau = 0;        // time constant τ of the zone, h (result)
  float Dttau = 0;      // correction of θe by the time constant, K (result)
  float Vsuz = 0;       // sum of the rooms' supply air flows q_v,sup, m³/h
  float Vmecz = 0;      // sum of the rooms' mechanical exhaust air flows q_v,exh, m³/h
  float Arz = 0;        // net floor area, m²
  float Vrz = 0;        // air volume, m³
  float Aenvz = 0;      // envelope area, m²
  float Qhlz = 0;       // design heat load of the zone Φ_HL,z, W
  int16_t Anzfas = 0;   // number of exposed facade orientations, 0..8
  int16_t AnzRmez = 0;  // number of rooms of the zone with a heat load
  float Nthz = 0;       // thermal air change rate, 1/h
  float Vvrz = 0;       // thermally effective air flow, m³/h
  float Qvz = 0;        // ventilation heat loss Φ_V,z, W
  int16_t Tsuz = 0;     // supply-air temperature θsu of the zone, °C

  bool operator==(const Zone&) const = default;
};

struct BuildingResults {
  float Qhl = 0;        // design heat load of the building Φ_HL,build, W
  int16_t Tem = 0;      // floor-area weighted mean external design temperature, °C
  int16_t Temin = 0;    // lowest external design temperature of a room, °C
  int16_t Temax = 0;    // highest external design temperature of a room, °C
  int16_t Tumin = 0;    // lowest unheated-space temperature, °C
  int16_t Tumax = 0;    // highest unheated-space temperature, °C
  int16_t Tjmin = 0;    // lowest adjacent-room temperature of lines with B = 0, °C
  int16_t Tjmax = 0;    // highest adjacent-room temperature of lines with B = 0, °C
  int16_t AnzRme = 0;   // number of rooms with a heat load
  float Aori[11] = {};  // envelope area with B > 0 by orientation 1..10, m²

  bool operator==(const BuildingResults&) const = default;
};

// One line of a room's transmission list. Line 0 holds the room's totals.
struct RoomLine {
  int16_t Ori = 0;       // orientation 1 NE, 2 E, 3 SE, 4 S, 5 SW, 6 W, 7 NW, 8 N, 9 up,
                         // 10 down; 0 = empty line
  int16_t Art = 0;       // component number, 0 = none
  float Lt = 0;          // length L (window width for windows), m
  float Bh = 0;          // width or height B,H (window height for windows), m
  float Anz = 0;         // count n
  float Aab = 0;         // area deducted from L × B,H × n, m²
  int16_t Dtkstern = 0;  // temperature surcharge dTk* of the component for high rooms, K
  float Fc = 0;          // thermal-bridge surcharge ΔU_tb on U, W/(m²K) (0..0.15)
  int16_t Tj = 0;        // adjacent temperature θj for heating surfaces (components with B = 0), °C
  int16_t Tn = 0;        // adjacent temperature θn for the heat generator (B = 0), °C
  float Qt = 0;          // transmission loss with Tj, W; line 0: room total
  float Qtn = 0;         // transmission loss with Tn, W; line 0: room total
  int16_t Fneu = 0;      // 1 = window line whose size differs from the component's window,
                         // so its U is recomputed for the actual size

  bool operator==(const RoomLine&) const = default;
};

// A room. Room 0 holds the building totals of the result fields.
struct Room {
  std::string Rbez;        // designation
  int16_t RoomOk = 0;      // -1 = the last room calculation passed every check
  int16_t RoomZone = 0;    // zone of the room, 0 = none
  int16_t Ti = 0;          // internal design temperature θint, °C
  int16_t Te = 0;          // external design temperature θe of the room, °C
  float Dtistern = 0;      // temperature surcharge dTi* for high rooms, K
  int16_t HasOpening = 0;  // 1 = mechanical exhaust air or an outside glazed component or door
  float Ll[9] = {};        // length, width, height of up to three rectangular parts, m
  float Ar = 0;            // net floor area A_r, m²
  float Vr = 0;            // air volume V_r, m³
  float Aenv = 0;          // envelope area (lines with B > 0), m²
  float Vinf = 0;          // infiltration air flow q_v,inf, m³/h
  float Vda = 0;           // minimum air change rate n_min, 1/h
  float Vmin = 0;          // minimum air flow q_v,min, m³/h
  float Vsu = 0;           // supply air flow q_v,sup, m³/h
  float Vsufv = 0;         // supply air flow as outdoor-air equivalent (θ-corrected), m³/h
  float Vsuj = 0;          // transfer air flow q_v,transfer, m³/h
  float Tsuj = 0;          // temperature of the transfer air θtransfer (Ttrans), °C
  float Vsujfv = 0;        // θ-corrected transfer air flow as outdoor-air equivalent, m³/h
  float Vvr = 0;           // thermally effective air flow q_v,th, m³/h
  float Vmecinf = 0;       // air flow from outside, detailed calculation, m³/h
  int16_t Frh = 0;         // heat-up surcharge per floor area f_RH, W/m²
  float AoriR[11] = {};    // line areas by orientation 1..10, m²
  float Aw = 0;            // glazed area, m²
  int16_t Ftb = 0;         // thermal-bridge share of the transmission loss, %
  float Qtb = 0;           // thermal-bridge part of the transmission loss, W
  float Figain = 0;        // internal gains per floor area, W/m²
  float Qgain = 0;         // internal gains Φ_gain, W
  float Qvr = 0;           // ventilation heat loss Φ_V, W
  float Qrh = 0;           // heat-up surcharge Φ_hu, W
  float Qhr = 0;           // design heat load Φ_HL with the temperatures Tj (heating surfaces), W
  float Qhrn = 0;          // design heat load with the temperatures Tn (heat generator), W
  float Qar = 0;           // heat flow through the floor, W
  int16_t QhrAr = 0;       // heat load per floor area, W/m²
  float Nth = 0;           // thermally effective air change rate, 1/h
  int16_t LineMax = 0;     // highest used line number 1..50, 0 = no lines
  std::array<RoomLine, kMaxLine + 1> lines{};  // line 0 = totals

  bool isUsed() const { return !Rbez.empty() || Qhr != 0; }

  bool operator==(const Room&) const = default;
};

// A plausibility finding the user silenced for this project, with the reason
// (saved with the project). The finding is named by its rule and subject.
struct SilencedFinding {
  std::string rule;
  int16_t number = 0;  // room, component, zone or material number (0: the project)
  int16_t line = 0;    // line of the room (0: none)
  std::string reason;

  bool operator==(const SilencedFinding&) const = default;
};

// The largest table (some 12 MB) lives in a block of its own (large_block.h).
using RoomTable = std::vector<Room, LargeBlockAllocator<Room>>;

struct Project {
  std::vector<Material> materials = std::vector<Material>(kMaxMaterial + 1);  // index = code
  std::vector<Component> components = std::vector<Component>(kMaxComponent + 1);
  Basics basics;
  std::vector<Zone> zones = std::vector<Zone>(kMaxZone + 1);  // zone 0 = building totals
  BuildingResults building;
  RoomTable rooms = RoomTable(kMaxRoom + 1);     // room 0 = building totals
  std::array<std::string, kObjCount> Obj{};      // project information; Obj[35] = save date dd.mm.yyyy
  std::array<std::string, kAbweiCount> Abwei{};  // deviations listed by the building calculation
  std::vector<SilencedFinding> silenced;         // silenced plausibility findings
};

struct UserSettings {
  int16_t Sprak = 0;                   // 0 Swiss German, 1 Swiss French, 2 Germany, 3 Austria
  std::array<std::string, 2> Fona{};   // print font names: 0 normal (fixed pitch), 1 title
  std::array<int16_t, 2> Fobo{};       // bold flags of the two fonts (-1 = bold)
  std::array<float, 2> Fosi{};         // font sizes, points
  std::array<int16_t, 2> Rand{};       // 0 top margin in lines, 1 left margin in columns
  float Pglen = 0;                     // page length, inches
  std::string PathW;                   // folder of the project files
  std::string PathK;                   // folder of the import files (SIA 380/1)
  std::string reserved9, reserved10;   // lines 9 and 10 of Userh.txt, kept as read
  std::array<std::string, 12> Arpv{};  // default project-party lines (architect, author, ...)
};

// Application state shared between windows; not saved.
struct AppState {
  std::string Titel = "MIRTA-54";  // program title
  int16_t Modified = 0;            // -1 = the project changed since it was opened, saved or made new
  int16_t AutosaveRun = 0;         // -1 while the autosave file is written
  int16_t AutosaveMin = 0;         // minute of the day of start-up or of the last autosave
  std::string FileTitle;           // project file name without folder and extension ("" = new)
  std::string FileHead;            // first line of the file being read (the writing program)
  std::string HlpPath;             // help text or picture file to show next
  int16_t ImportOpt = 0;           // import option 0..2
  int16_t UnloadAll = 0;           // -1 while the main window closes all other windows
  int16_t SelNr = 0;               // component or room number handed from a list to its editor
  std::string Handover;            // text handed between windows (lookup key, chosen entry, outcome)
  // What the field that opens a lookup list holds (empty when blank; df and z
  // for "AequiDick"): the list opens on the row that gives it. The list takes
  // and clears it, as it does with the key in Handover.
  std::vector<double> LookupField;
  // Values of the main window that the file operations share.
  std::string DlgPath;         // start path of the next file dialog
  std::string ProjectPath;     // full path of the current project file
  int16_t DlgKind = 0;         // which file dialog runs (open, save as, import, ...)
  int16_t ImportType = 0;      // kind of the file being imported
  int16_t KeepComponents = 0;  // -1 = the import keeps the project's components
  int16_t StartFailed = 0;     // -1 = the start-up could not load the program's files
};

// The report ranges of the print dialog (0: not chosen yet).
struct PrintRanges {
  int16_t Aranf = 0, Arend = 0;  // components
  int16_t Ranfa = 0, Rende = 0;  // rooms
};

// What the print dialog keeps while the program runs: its ranges and the
// choice to save the reports as a PDF file.
struct PrintMemory : PrintRanges {
  bool toPdf = false;
  bool noPrinter = false;   // no printer installed: the reports can only become PDF files
  bool findings = false;    // the title page is followed by the page of plausibility findings
  bool derivation = false;  // the rooms are followed by the derivation of each room
};

// Everything the program keeps in memory. Created by main (or a test) and
// passed by reference; there are no globals.
struct Session {
  Project project;
  std::vector<std::string> Stdrd = std::vector<std::string>(kStdrdLines);
  UserSettings settings;
  AppState app;
  std::string programDir;  // folder of the executable (or a test folder)
  PrintMemory print;
  // The user's own folders, used when the program folder is not writable
  // ("" otherwise): settings and catalogs, and the autosave. See file_places.h.
  std::string userConfigDir;
  std::string userDataDir;
  // Failures already told by the windows that calculate on activation.
  FailureNotices failureNotices;

  bool french() const { return settings.Sprak == 1; }
};

}  // namespace mirta
