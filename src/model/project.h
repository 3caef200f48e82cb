// The project in memory: fixed-capacity tables indexed by record number.
// Index 0 of the room, line and zone result tables holds totals.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/failure_notices.h"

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
  std::string Mat;  // designation; empty = code free
  int16_t Rho = 0;  // kg/m3
  float La = 0;     // W/(m K)
  std::string Matbem;
};

struct Component {
  std::string Bauteilbez;  // at most 81 characters
  int16_t Status = 0;      // -1 = calculated without error
  int16_t Wahl = 0;        // 0 layers, 1 window, 2 U, 3 Psi, 4 Chi, 5 ground
  int16_t Erdwahl = 0;     // 0 floor, 1 horiz. edge ins., 2 vert. edge ins., 3 wall
  float Fa1 = 0;
  float R[11][2] = {};  // R[j][s]: j=1..9 layers, [0][0] Rsi, [10][0] Rse
  float Rtb[2] = {};
  int16_t Anzschicht = 0;
  int16_t Co[10][2] = {};  // Co[j][s], j = 1..9
  float D[10] = {};        // D[j], D[0] = total thickness
  float Ro = 0, Ru = 0;
  float Lbo = 0, Bbo = 0, Peri = 0, Wall = 0;
  float Deq = 0, Deqb = 0, Zue = 0, FTann = 0;
  float Drand = 0, Dn = 0, Rn = 0;
  float Kukon = 0;
  float Bmau = 0, Hmau = 0;
  float Uglas = 0, Bglas = 0, Hglas = 0;
  int16_t Anzglas = 0;
  float Urah = 0, Farah = 0, Psivrb = 0, Lvrb = 0;
  float K = 0;
  int16_t Tuer = 0;
  float G = 0, B = 0;
  float Asum = 0, Lsum = 0, Qtsum = 0;

  bool isDefined() const { return K != 0 || !Bauteilbez.empty(); }
};

struct Basics {
  int16_t Hum = 0, Humst = 0;
  float Tenorm = 0;
  float Te0 = 0;  // Te0(0); the only element in use
  float Dthum = 0;
  float Cpvol = 0;
  float Gleinat = 0;
  float N50 = 0;
  int16_t Glage = 0;
  int16_t Station = 0;
  int16_t StationBase = 0;
  std::string StationName;
  int16_t BasicsOk = 0;
  int16_t ResultsOk = 0;
  int16_t ZoneCount = 0;
  // Te,Ref was entered under another standard file (set when a standard file
  // is opened); it must be confirmed or typed again before the basics are
  // valid. Not saved.
  bool TenormUnconfirmed = false;
};

// Index 0 of the result fields holds building totals.
struct Zone {
  std::string Zon;  // up to 7 characters
  int16_t R1 = 0, R2 = 0;
  int16_t Hub = 0;
  float Cda = 0, Hr = 0, Dh = 0;
  float Fqvz = 0, Tau = 0, Dttau = 0;
  float Vsuz = 0, Vmecz = 0, Arz = 0, Vrz = 0, Aenvz = 0, Qhlz = 0;
  int16_t Anzfas = 0, AnzRmez = 0;
  float Nthz = 0, Vvrz = 0, Qvz = 0;
  int16_t Tsuz = 0;
};

struct BuildingResults {
  float Qhl = 0;
  int16_t Tem = 0, Temin = 0, Temax = 0, Tumin = 0, Tumax = 0, Tjmin = 0, Tjmax = 0;
  int16_t AnzRme = 0;
  float Aori[11] = {};  // 1..10
};

struct RoomLine {
  int16_t Ori = 0;  // 1..10, 0 = empty line
  int16_t Art = 0;  // component number
  float Lt = 0, Bh = 0, Anz = 0, Aab = 0;
  int16_t Dtkstern = 0;
  float Fc = 0;
  int16_t Tj = 0, Tn = 0;
  float Qt = 0, Qtn = 0;  // line 0: room total
  int16_t Fneu = 0;
};

struct Room {
  std::string Rbez;
  int16_t RoomOk = 0;
  int16_t RoomZone = 0;
  int16_t Ti = 0, Te = 0;
  float Dtistern = 0;
  int16_t HasOpening = 0;
  float Ll[9] = {};
  float Ar = 0, Vr = 0, Aenv = 0;
  float Vinf = 0, Vda = 0, Vmin = 0;
  float Vsu = 0, Vsufv = 0, Vsuj = 0, Tsuj = 0, Vsujfv = 0, Vvr = 0, Vmecinf = 0;
  int16_t Frh = 0;
  float AoriR[11] = {};  // 1..10
  float Aw = 0;
  int16_t Ftb = 0;
  float Qtb = 0, Figain = 0, Qgain = 0, Qvr = 0, Qrh = 0, Qhr = 0, Qhrn = 0, Qar = 0;
  int16_t QhrAr = 0;
  float Nth = 0;
  int16_t LineMax = 0;
  std::array<RoomLine, kMaxLine + 1> lines{};  // line 0 = totals

  bool isUsed() const { return !Rbez.empty() || Qhr != 0; }
};

struct Project {
  std::vector<Material> materials = std::vector<Material>(kMaxMaterial + 1);  // index = code
  std::vector<Component> components = std::vector<Component>(kMaxComponent + 1);
  Basics basics;
  std::vector<Zone> zones = std::vector<Zone>(kMaxZone + 1);  // zone 0 = building totals
  BuildingResults building;
  std::vector<Room> rooms = std::vector<Room>(kMaxRoom + 1);  // room 0 = building totals
  std::array<std::string, kObjCount> Obj{};
  std::array<std::string, kAbweiCount> Abwei{};
};

struct UserSettings {
  int16_t Sprak = 0;  // 0 Swiss German, 1 Swiss French, 2 Germany, 3 Austria
  std::array<std::string, 2> Fona{};
  std::array<int16_t, 2> Fobo{};
  std::array<float, 2> Fosi{};
  std::array<int16_t, 2> Rand{};  // 0 top margin in lines, 1 left margin in columns
  float Pglen = 0;                // page length, inches
  std::string PathW, PathK;
  std::string reserved9, reserved10;  // lines 9 and 10 of Userh.txt, kept as read
  std::array<std::string, 12> Arpv{};
};

// Application state shared between windows; not saved.
struct AppState {
  std::string Titel = "MIRTA-54";
  int16_t Modified = 0;
  int16_t AutosaveRun = 0;
  int16_t AutosaveMin = 0;
  std::string FileTitle;
  std::string FileHead;
  std::string HlpPath;
  int16_t ImportOpt = 0;
  int16_t UnloadAll = 0;
  int16_t SelNr = 0;
  std::string Handover;
  // Values of the main window that the file operations share.
  std::string DlgPath;
  std::string ProjectPath;
  int16_t DlgKind = 0;
  int16_t ImportType = 0;
  int16_t KeepComponents = 0;
  int16_t StartFailed = 0;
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
  bool noPrinter = false;  // no printer installed: the reports can only become PDF files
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
