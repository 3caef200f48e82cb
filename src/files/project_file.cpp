/*
 * Saves and loads the project file. writeProject reserves an estimated size and writes fixed
 * sections in order: the head, the material catalog, the object lines, the components, the
 * standard text, the basics and zones, the rooms, the deviations and the optional silenced
 * findings. readBody reads the same order, keeps per-file facts in ReadState and stops at the
 * first read failure, whose text becomes the open error. Each read function must take items in
 * exactly the order its write function puts them, with skipItems matching the zeros written.
 * ReadProjectBytes and WriteProjectFile then update AppState and report through MessageSink, and
 * helpers derive the file title and the proposed paths.
 */
#include "files/project_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "files/file_io.h"
#include "files/file_places.h"
#include "files/itemline.h"
#include "files/standard_file.h"
#include "model/text.h"

namespace mirta {
namespace {

const char* const kHeadGrundlagen = "GRUNDLAGEN/GEB\xC3\x84UDE";  // GRUNDLAGEN/GEBÄUDE
const char* const kHeadRaeume = "R\xC3\x84UME";                   // RÄUME
// The silenced plausibility findings follow the deviations, as a section of
// its own: readers of older versions stop after the twelve deviation lines,
// so they read these files unchanged; the section is written only when the
// list is not empty, so files without silenced findings stay as they were.
const char* const kHeadSilenced =
    "UNTERDR\xC3\x9C"
    "CKTE HINWEISE";  // UNTERDRÜCKTE HINWEISE
// Ends the catalog in every file written here.
constexpr int16_t kCatalogEnd = 9999;
// Also accepted as the catalog end, but only in files whose state has oldCatalogEnd set.
constexpr int16_t kOldCatalogEnd = 999;

std::string twoDigits(int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}

std::string dateText(const SaveTime& t) {
  char buf[32];
  // Day, month and year as "DD.MM.YYYY".
  std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", t.day, t.month, t.year);
  return buf;
}

// Numeric value of a file's first line: its last three characters, sign ignored.
int versionOf(const std::string& head) {
  // A head ending in "-53" gives leadingValue("-53") = -53, and fabs turns that into 53.
  return static_cast<int>(std::fabs(leadingValue(text::right(head, 3))));
}

// What a number in the file counts, for the messages.
struct Named {
  const char* german;
  const char* french;
};
constexpr Named kMaterialCode{"Baustoffcode", "code de mat\xC3\xA9riau"};
constexpr Named kLayerCount{"Anzahl Schichten", "nombre de couches"};
constexpr Named kComponentNumber{"Bauteilnummer", "num\xC3\xA9ro d'\xC3\xA9l\xC3\xA9ment"};
constexpr Named kStationLine{"Stationszeile", "ligne de la station"};
constexpr Named kZoneCount{"Anzahl Zonen", "nombre de zones"};
constexpr Named kZoneNumber{"Zonennummer", "num\xC3\xA9ro de zone"};
constexpr Named kLineCount{"Anzahl Zeilen", "nombre de lignes"};
constexpr Named kOrientation{"Orientierung", "orientation"};
constexpr Named kRoomNumber{"Raumnummer", "num\xC3\xA9ro de local"};
constexpr Named kSilencedCount{
    "Anzahl unterdr\xC3\xBC"
    "ckter Hinweise",
    "nombre de remarques masqu\xC3\xA9"
    "es"};

// The line is passed in because reading the item has already moved the reader on. The message
// names the field, the value and the allowed range.
bool inRange(ItemReader& r, int value, int lo, int hi, const Named& what, int line) {
  if (value >= lo && value <= hi) return true;
  r.fail(r.atLine(line) + (r.sprak() == 1 ? what.french : what.german) + " " + std::to_string(value) +
         r.say(" liegt ausserhalb des Bereichs ", " est hors de la plage ") + std::to_string(lo) + ".." +
         std::to_string(hi));
  return false;
}

// Reads an int16 item that must lie in lo..hi.
bool readIndex(ItemReader& r, int16_t& out, int lo, int hi, const Named& what) {
  // Taken before the read so that the message names the item's own line. On any failure out keeps
  // its old value.
  const int line = r.lineNumber();
  int16_t v = 0;
  if (!r.readInt16(v)) return false;
  if (!inRange(r, v, lo, hi, what, line)) return false;
  out = v;
  return true;
}

// ------------------------------------------------------------ writing

// A generous estimate of the file's size, so that the output is built in one
// buffer (pages reserved but never written cost nothing).
size_t expectedFileSize(const Session& s) {
  const Project& p = s.project;
  // 8192 bytes cover the fixed headings and the basics lines.
  size_t n = 8192;
  for (const Material& m : p.materials) n += 48 + m.Mat.size() + m.Matbem.size();
  for (const std::string& line : s.Stdrd) {
    n += line.size() + 2;
    // Standard text counts only up to its end line, as writeProject does.
    if (line == "===") break;
  }
  for (const std::string& line : p.Obj) n += line.size() + 2;
  for (const std::string& line : p.Abwei) n += line.size() + 2;
  for (int i = 1; i <= kMaxComponent; ++i)
    if (p.components[i].isDefined()) n += 1024 + p.components[i].Bauteilbez.size() + kMaxLayer * 128;
  // ZoneCount is clamped as in writeProject; the +1 covers zone 0, whose fields are written with
  // the basics.
  n += static_cast<size_t>(std::clamp<int>(p.basics.ZoneCount, 0, kMaxZone) + 1) * 512;
  for (int r = 0; r <= kMaxRoom; ++r) {
    const Room& m = p.rooms[r];
    // Room 0 is always written. Each of its LineMax + 1 lines gets up to 160 bytes. The estimate
    // only reserves space, and the writer grows if it falls short.
    if (r == 0 || m.isUsed())
      n += 1536 + m.Rbez.size() + static_cast<size_t>(std::clamp<int>(m.LineMax, 0, kMaxLine) + 1) * 160;
  }
  return n;
}

void writeComponent(ItemWriter& w, int i, const Component& c) {
  // Clamping keeps the count item and the layer loop in agreement; on reading, readIndex rejects
  // counts above kMaxLayer.
  const int layers = std::clamp<int>(c.Anzschicht, 0, kMaxLayer);
  w.item(i).endLine();
  w.textLine(c.Bauteilbez);
  w.item(c.Status).endLine();
  w.item(c.Wahl)
      .item(c.Fa1)
      .zeros(2)
      .item(c.R[0][0])
      .item(c.R[10][0])
      .item(c.Rtb[0])
      .item(c.Rtb[1])
      .endLine();
  w.item(static_cast<int16_t>(layers)).item(c.Lbo).item(c.Bbo).item(c.Peri).item(c.Wall);
  w.item(c.Deq).item(c.Deqb).item(c.Zue).item(c.FTann).endLine();
  w.item(c.Erdwahl).item(c.Drand).item(c.Dn).item(c.Rn).zeros(4).endLine();
  w.item(c.Bmau).item(c.Hmau).zeros(6).endLine();
  w.item(c.Uglas).item(c.Bglas).item(c.Hglas).item(c.Anzglas);
  w.item(c.Urah).item(c.Farah).item(c.Psivrb).item(c.Lvrb).endLine();
  w.item(c.K).zeros(1).item(c.Tuer).zeros(1).item(c.G).item(c.B).item(c.Asum).item(c.Qtsum).endLine();
  // The four zeros stand for the four items that readComponent takes between Kukon and Lsum; the
  // third of them is the one kept in c10Third.
  w.item(c.Kukon).zeros(4).item(c.Lsum).item(c.Ro).item(c.Ru).endLine();
  // Layers are 1-based, one item line each.
  for (int j = 1; j <= layers; ++j) {
    w.item(c.Co[j][0]).item(c.Co[j][1]).item(c.D[j]).item(c.R[j][0]).item(c.R[j][1]).zeros(4).endLine();
  }
}

void writeBasics(ItemWriter& w, const Project& p) {
  const Basics& b = p.basics;
  const Zone& z0 = p.zones[0];
  const BuildingResults& g = p.building;
  w.textLine(b.StationName);
  w.item(b.BasicsOk).item(b.ResultsOk).endLine();
  w.item(b.Glage)
      .item(b.Cpvol)
      .item(b.Gleinat)
      .item(b.N50)
      .item(b.Station)
      .item(b.StationBase)
      .zeros(2)
      .endLine();
  w.item(b.Humst).item(b.Tenorm).item(b.Te0).item(b.Dthum).zeros(4).endLine();
  w.item(g.AnzRme).item(z0.Arz).item(z0.Vrz).item(z0.Aenvz).zeros(4).endLine();
  // Aori 1 to 8 fill one line, and 9 and 10 share the next with six zeros, so both lines carry
  // eight items.
  for (int k = 1; k <= 8; ++k) w.item(g.Aori[k]);
  w.endLine();
  w.item(g.Aori[9]).item(g.Aori[10]).zeros(6).endLine();
  w.zeros(3).item(z0.Vsuz).item(z0.Vmecz).zeros(3).endLine();
  w.item(g.Temin)
      .item(g.Temax)
      .item(g.Tem)
      .zeros(1)
      .item(g.Tumin)
      .item(g.Tumax)
      .item(g.Tjmin)
      .item(g.Tjmax)
      .endLine();
  w.zeros(5).item(z0.Qhlz).item(g.Qhl).zeros(1).endLine();
  w.zeros(2).item(z0.Nthz).item(z0.Vvrz).item(z0.Qvz).zeros(3).endLine();
  // Clamped to the same range that readBasics checks with readIndex.
  w.item(static_cast<int16_t>(std::clamp<int>(b.ZoneCount, 0, kMaxZone))).endLine();
}

void writeZone(ItemWriter& w, const Zone& z) {
  // Zones 1 and up are written here; zone 0's fields are inside the basics lines.
  w.textLine(z.Zon);
  w.item(z.R1).item(z.R2).item(z.Hub).zeros(1).item(z.Cda).zeros(1).item(z.Hr).item(z.Dh).endLine();
  w.item(z.Fqvz)
      .item(z.Tau)
      .item(z.Dttau)
      .item(z.Vsuz)
      .item(z.Vmecz)
      .item(z.Arz)
      .item(z.Qhlz)
      .item(z.Vrz)
      .endLine();
  w.item(z.Anzfas)
      .item(z.AnzRmez)
      .item(z.Nthz)
      .item(z.Vvrz)
      .item(z.Qvz)
      .item(z.Tsuz)
      .item(z.Aenvz)
      .zeros(1)
      .endLine();
}

void writeRoom(ItemWriter& w, int r, const Room& m, const Project& p) {
  // The room line carries its zone's supply temperature rather than a value of the room. Readers
  // from version 53 on skip it, and a zone index out of range writes 0.
  const int16_t zoneTsuz =
      (m.RoomZone >= 0 && m.RoomZone <= kMaxZone) ? p.zones[m.RoomZone].Tsuz : int16_t{0};
  const int lineMax = std::clamp<int>(m.LineMax, 0, kMaxLine);
  w.item(r).endLine();
  w.textLine(m.Rbez);
  w.item(m.RoomOk).endLine();
  w.item(m.RoomZone).item(m.Ti).item(m.Te).item(m.Dtistern).zeros(2).item(m.HasOpening).zeros(1).endLine();
  for (int k = 0; k < 8; ++k) w.item(m.Ll[k]);
  w.endLine();
  w.item(m.Ll[8]).item(m.Ar).item(m.Vr).item(m.Aenv).zeros(4).endLine();
  w.zeros(2).item(m.Vinf).zeros(1).item(m.Vda).item(m.Vmin).zeros(2).endLine();
  w.item(m.Vsu)
      .item(zoneTsuz)
      .item(m.Vsufv)
      .item(m.Vsuj)
      .item(m.Tsuj)
      .item(m.Vsujfv)
      .item(m.Vvr)
      .zeros(1)
      .endLine();
  w.zeros(1).item(m.Vmecinf).item(m.Frh).zeros(5).endLine();
  for (int k = 1; k <= 8; ++k) w.item(m.AoriR[k]);
  w.endLine();
  w.item(m.AoriR[9])
      .item(m.AoriR[10])
      .item(m.Aw)
      .item(m.Ftb)
      .item(m.Qtb)
      .item(m.Figain)
      .item(m.Qgain)
      .zeros(1);
  w.endLine();
  w.item(m.Qvr).zeros(1).item(m.Qrh).item(m.Qhr).item(m.Qar).item(m.QhrAr).item(m.Nth).item(m.Qhrn).endLine();
  // A line of eight placeholders, matched by skipItems(8) in readRoom.
  w.zeros(8).endLine();
  w.item(static_cast<int16_t>(lineMax)).endLine();
  for (int j = 0; j <= lineMax; ++j) {
    const RoomLine& l = m.lines[j];
    w.item(l.Ori)
        .item(l.Art)
        .item(l.Lt)
        .item(l.Bh)
        .item(l.Anz)
        .item(l.Aab)
        .item(l.Dtkstern)
        .zeros(1)
        .endLine();
    w.item(l.Fc).item(l.Tj).item(l.Tn).item(l.Qt).item(l.Qtn).item(l.Fneu).zeros(2).endLine();
  }
}

// ------------------------------------------------------------ reading

struct ReadState {
  // The number from the file head, as computed by versionOf.
  int version = 0;
  bool oldCatalogEnd = false;
  bool isMirta = false;
  // Indexed by component number 1..kMaxComponent, and filled only for components present in the
  // file.
  float c10Third[kMaxComponent + 1] = {};
  bool componentRead[kMaxComponent + 1] = {};
};

bool readCatalog(ItemReader& r, Project& p, const ReadState& st) {
  // A catalog without an end code stops after kMaxMaterial + 1 entries, and reading goes on with
  // whatever follows.
  for (int n = 0; n <= kMaxMaterial; ++n) {  // at most 1201 codes
    const int line = r.lineNumber();
    int16_t code = 0;
    if (!r.readInt16(code)) return false;
    // The end code is tested before the range check, so 9999 is not rejected as a material code.
    if (code == kCatalogEnd || (st.oldCatalogEnd && code == kOldCatalogEnd)) break;
    // A duplicate code overwrites the earlier entry.
    if (!inRange(r, code, 0, kMaxMaterial, kMaterialCode, line)) return false;
    Material& m = p.materials[code];
    r.readString(m.Mat);
    r.readInt16(m.Rho);
    r.readFloat(m.La);
    r.readString(m.Matbem);
    // One check after the four reads is enough, because a read after a failure fails too.
    if (r.failed()) return false;
  }
  return true;
}

bool readProjectInfo(ItemReader& r, Session& s) {
  // ImportOpt above 1 skips the object lines and the eight items of the Hum line, leaving the
  // project's own values in place.
  if (s.app.ImportOpt > 1) {
    // An import that replaces only the components keeps the project information.
    r.skipLines(kObjCount);
    return r.skipItems(8);
  }
  for (auto& line : s.project.Obj) r.readLine(line);
  r.readInt16(s.project.basics.Hum);
  // The seven zeros written after Hum.
  return r.skipItems(7);
}

bool readComponent(ItemReader& r, Component& c, float& c10Third) {
  // The component number item ended its line, so readLine takes the whole name line.
  r.readLine(c.Bauteilbez);
  r.readInt16(c.Status);
  r.readInt16(c.Wahl), r.readFloat(c.Fa1), r.skipItems(2);
  r.readFloat(c.R[0][0]), r.readFloat(c.R[10][0]), r.readFloat(c.Rtb[0]), r.readFloat(c.Rtb[1]);
  // Checked because it bounds the layer loop below.
  readIndex(r, c.Anzschicht, 0, kMaxLayer, kLayerCount);
  r.readFloat(c.Lbo), r.readFloat(c.Bbo), r.readFloat(c.Peri), r.readFloat(c.Wall);
  r.readFloat(c.Deq), r.readFloat(c.Deqb), r.readFloat(c.Zue), r.readFloat(c.FTann);
  r.readInt16(c.Erdwahl), r.readFloat(c.Drand), r.readFloat(c.Dn), r.readFloat(c.Rn), r.skipItems(4);
  r.readFloat(c.Bmau), r.readFloat(c.Hmau), r.skipItems(6);
  r.readFloat(c.Uglas), r.readFloat(c.Bglas), r.readFloat(c.Hglas), r.readInt16(c.Anzglas);
  r.readFloat(c.Urah), r.readFloat(c.Farah), r.readFloat(c.Psivrb), r.readFloat(c.Lvrb);
  r.readFloat(c.K), r.skipItems(1), r.readInt16(c.Tuer), r.skipItems(1);
  r.readFloat(c.G), r.readFloat(c.B), r.readFloat(c.Asum), r.readFloat(c.Qtsum);
  // The third of the four items between Kukon and Lsum is kept for applyDolpBRule.
  r.readFloat(c.Kukon), r.skipItems(1), r.readFloat(c10Third), r.skipItems(2);
  r.readFloat(c.Lsum), r.readFloat(c.Ro), r.readFloat(c.Ru);
  if (r.failed()) return false;
  // Layers beyond the count are zeroed so that no values from an earlier project remain.
  for (int j = 1; j <= kMaxLayer; ++j) {
    if (j <= c.Anzschicht) {
      readIndex(r, c.Co[j][0], 0, kMaxMaterial, kMaterialCode);
      readIndex(r, c.Co[j][1], 0, kMaxMaterial, kMaterialCode);
      r.readFloat(c.D[j]), r.readFloat(c.R[j][0]), r.readFloat(c.R[j][1]), r.skipItems(4);
      if (r.failed()) return false;
    } else {
      c.Co[j][0] = c.Co[j][1] = 0;
      c.D[j] = 0;
      c.R[j][0] = c.R[j][1] = 0;
    }
  }
  return true;
}

bool readComponents(ItemReader& r, Project& p, ReadState& st) {
  // The empty line, the heading and the empty line written before the components.
  if (!r.skipLines(3)) return false;
  for (;;) {
    const int line = r.lineNumber();
    int16_t num = 0;
    if (!r.readInt16(num)) return false;
    // The writer ends the list with -1.
    if (num < 0) return true;
    if (!inRange(r, num, 1, kMaxComponent, kComponentNumber, line)) return false;
    // A duplicate number reads again into the same component and overwrites it.
    st.componentRead[num] = true;
    if (!readComponent(r, p.components[num], st.c10Third[num])) return false;
  }
}

// The sibling program keeps the B value of a component in the third item of C10.
void applyDolpBRule(Project& p, const ReadState& st) {
  for (int i = 1; i <= kMaxComponent; ++i) {
    if (!st.componentRead[i]) continue;
    Component& c = p.components[i];
    const float third = st.c10Third[i];
    // Only a B of 0 is filled in, from a positive third item rounded to two decimals: 0.456 gives
    // floor(45.6 + 0.5) / 100 = 0.46.
    if (c.B == 0 && third > 0) {
      c.B = static_cast<float>(std::floor(static_cast<double>(third) * 100.0 + 0.5) / 100.0);
    }
  }
}

bool readStandardText(ItemReader& r, Session& s) {
  // The empty line and the "STANDARD" heading.
  if (!r.skipLines(2)) return false;
  // The text is replaced as a whole once its end line is reached; the lines
  // beyond the new end line are emptied so that no section of the previous
  // text can be found in them.
  std::vector<std::string> lines;
  lines.reserve(256);
  std::string line;
  bool ended = false;
  // At most kStdrdLines lines are read, and the end line is included in the list.
  while (static_cast<int>(lines.size()) < kStdrdLines) {
    if (!r.readLine(line)) return false;
    lines.push_back(line);
    if (line == "===") {
      ended = true;
      break;
    }
  }
  // The session's text is untouched on this failure, since lines are copied only afterwards.
  if (!ended) {
    r.fail(r.atLine(r.lineNumber()) +
           r.say("der Normtext hat in " + std::to_string(kStdrdLines) + " Zeilen keine Endzeile \"===\"",
                 "le texte de la norme n'a pas de ligne finale \"===\" en " + std::to_string(kStdrdLines) +
                     " lignes"));
    return false;
  }
  for (size_t i = 0; i < s.Stdrd.size(); ++i) {
    if (i < lines.size()) {
      s.Stdrd[i] = std::move(lines[i]);
    } else {
      s.Stdrd[i].clear();
    }
  }
  // The empty line before the basics heading.
  if (!r.skipLines(1)) return false;
  int16_t sprak = 0;
  // The language changes only when StandardSprak finds one in the text. The reader keeps the
  // language it was built with for its messages.
  if (StandardSprak(s.Stdrd, sprak)) s.settings.Sprak = sprak;
  return true;
}

bool readBasics(ItemReader& r, Project& p) {
  Basics& b = p.basics;
  Zone& z0 = p.zones[0];
  BuildingResults& g = p.building;
  // The basics heading line.
  r.skipLines(1);
  r.readLine(b.StationName);
  r.readInt16(b.BasicsOk), r.readInt16(b.ResultsOk);
  r.readInt16(b.Glage), r.readFloat(b.Cpvol), r.readFloat(b.Gleinat), r.readFloat(b.N50),
      r.readInt16(b.Station);
  // StationBase indexes the standard text lines, hence the range 0..kStdrdLines - 1.
  readIndex(r, b.StationBase, 0, kStdrdLines - 1, kStationLine), r.skipItems(2);
  r.readInt16(b.Humst), r.readFloat(b.Tenorm), r.readFloat(b.Te0), r.readFloat(b.Dthum), r.skipItems(4);
  r.readInt16(g.AnzRme), r.readFloat(z0.Arz), r.readFloat(z0.Vrz), r.readFloat(z0.Aenvz), r.skipItems(4);
  for (int k = 1; k <= 8; ++k) r.readFloat(g.Aori[k]);
  r.readFloat(g.Aori[9]), r.readFloat(g.Aori[10]), r.skipItems(6);
  r.skipItems(3), r.readFloat(z0.Vsuz), r.readFloat(z0.Vmecz), r.skipItems(3);
  r.readInt16(g.Temin), r.readInt16(g.Temax), r.readInt16(g.Tem), r.skipItems(1);
  r.readInt16(g.Tumin), r.readInt16(g.Tumax), r.readInt16(g.Tjmin), r.readInt16(g.Tjmax);
  r.skipItems(5), r.readFloat(z0.Qhlz), r.readFloat(g.Qhl), r.skipItems(1);
  r.skipItems(2), r.readFloat(z0.Nthz), r.readFloat(z0.Vvrz), r.readFloat(z0.Qvz), r.skipItems(3);
  // Checked because it bounds readZones.
  readIndex(r, b.ZoneCount, 0, kMaxZone, kZoneCount);
  return !r.failed();
}

bool readZones(ItemReader& r, Project& p) {
  // Only zones 1..ZoneCount are read; higher zones keep their values.
  for (int i = 1; i <= p.basics.ZoneCount; ++i) {
    Zone& z = p.zones[i];
    r.readLine(z.Zon);
    r.readInt16(z.R1), r.readInt16(z.R2), r.readInt16(z.Hub), r.skipItems(1);
    r.readFloat(z.Cda), r.skipItems(1), r.readFloat(z.Hr), r.readFloat(z.Dh);
    r.readFloat(z.Fqvz), r.readFloat(z.Tau), r.readFloat(z.Dttau), r.readFloat(z.Vsuz);
    r.readFloat(z.Vmecz), r.readFloat(z.Arz), r.readFloat(z.Qhlz), r.readFloat(z.Vrz);
    r.readInt16(z.Anzfas), r.readInt16(z.AnzRmez), r.readFloat(z.Nthz), r.readFloat(z.Vvrz);
    r.readFloat(z.Qvz), r.readInt16(z.Tsuz), r.readFloat(z.Aenvz), r.skipItems(1);
    if (r.failed()) return false;
  }
  return true;
}

bool readRoom(ItemReader& r, Room& m, Project& p, int version) {
  r.readLine(m.Rbez);
  r.readInt16(m.RoomOk);
  readIndex(r, m.RoomZone, 0, kMaxZone, kZoneNumber), r.readInt16(m.Ti), r.readInt16(m.Te);
  r.readFloat(m.Dtistern), r.skipItems(2), r.readInt16(m.HasOpening), r.skipItems(1);
  for (int k = 0; k < 8; ++k) r.readFloat(m.Ll[k]);
  r.readFloat(m.Ll[8]), r.readFloat(m.Ar), r.readFloat(m.Vr), r.readFloat(m.Aenv), r.skipItems(4);
  r.skipItems(2), r.readFloat(m.Vinf), r.skipItems(1), r.readFloat(m.Vda), r.readFloat(m.Vmin),
      r.skipItems(2);
  r.readFloat(m.Vsu);
  // In files before version 53 this item is the room's own supply temperature. It moves to the
  // room's zone only when the room has supply air: a version-52 room with Vsu 120 and the item 20
  // sets its zone's Tsuz to 20.
  if (version >= 53) {
    r.skipItems(1);  // the zone's supply temperature comes from its zone block
  } else {
    int16_t tsuz = 0;
    if (r.readInt16(tsuz) && m.Vsu > 0) p.zones[m.RoomZone].Tsuz = tsuz;
  }
  r.readFloat(m.Vsufv), r.readFloat(m.Vsuj), r.readFloat(m.Tsuj), r.readFloat(m.Vsujfv);
  r.readFloat(m.Vvr), r.skipItems(1);
  r.skipItems(1), r.readFloat(m.Vmecinf), r.readInt16(m.Frh), r.skipItems(5);
  for (int k = 1; k <= 8; ++k) r.readFloat(m.AoriR[k]);
  r.readFloat(m.AoriR[9]), r.readFloat(m.AoriR[10]), r.readFloat(m.Aw), r.readInt16(m.Ftb);
  r.readFloat(m.Qtb), r.readFloat(m.Figain), r.readFloat(m.Qgain), r.skipItems(1);
  r.readFloat(m.Qvr), r.skipItems(1), r.readFloat(m.Qrh), r.readFloat(m.Qhr);
  r.readFloat(m.Qar), r.readInt16(m.QhrAr), r.readFloat(m.Nth), r.readFloat(m.Qhrn);
  r.skipItems(8);
  // LineMax bounds the line loop; it is checked before that loop runs.
  readIndex(r, m.LineMax, 0, kMaxLine, kLineCount);
  if (r.failed()) return false;
  for (int j = 0; j <= m.LineMax; ++j) {
    RoomLine& l = m.lines[j];
    // An orientation of 0..10 matches the Aori indices. Art is a component number, 0 allowed.
    readIndex(r, l.Ori, 0, 10, kOrientation), readIndex(r, l.Art, 0, kMaxComponent, kComponentNumber);
    r.readFloat(l.Lt), r.readFloat(l.Bh), r.readFloat(l.Anz), r.readFloat(l.Aab);
    r.readInt16(l.Dtkstern), r.skipItems(1);
    r.readFloat(l.Fc), r.readInt16(l.Tj), r.readInt16(l.Tn), r.readFloat(l.Qt), r.readFloat(l.Qtn);
    r.readInt16(l.Fneu), r.skipItems(2);
    if (r.failed()) return false;
  }
  // Lines beyond LineMax are reset so that none remain from an earlier room.
  for (int j = m.LineMax + 1; j <= kMaxLine; ++j) m.lines[j] = RoomLine{};
  return true;
}

// The section of silenced findings after the deviations: its count, then per
// finding the rule, number and line as items and the reason as a text line.
// Read on a copy of the reader: a section that cannot be read is left out
// (false) and the project stays complete.
bool readSilenced(const ItemReader& reader, Project& p) {
  // Copying the reader keeps any failure here out of the caller's reader.
  ItemReader r = reader;
  std::string line;
  // The empty line written before the section heading.
  r.skipLines(1);
  // Anything else after the deviations is left alone, as older readers do.
  if (!r.readLine(line) || line != kHeadSilenced) return true;
  int16_t count = 0;
  // The same cap of 32767 that writeProject applies.
  if (!readIndex(r, count, 0, 32767, kSilencedCount)) return false;
  // The findings are filled in a local list and moved in only on success, so p.silenced is
  // unchanged on failure.
  std::vector<SilencedFinding> list(static_cast<size_t>(count));
  for (SilencedFinding& f : list) {
    r.readString(f.rule), r.readInt16(f.number), r.readInt16(f.line);
    r.readLine(f.reason);
    if (r.failed()) return false;
  }
  p.silenced = std::move(list);
  return true;
}

bool readRooms(ItemReader& r, Project& p, int version) {
  // The empty line and the rooms heading.
  if (!r.skipLines(2)) return false;
  for (;;) {
    // Blanks or nothing at all after the rooms also end the list, without the -1.
    if (r.onlyBlanksLeft()) return true;
    const int line = r.lineNumber();
    int16_t num = 0;
    if (!r.readInt16(num)) return false;
    if (num < 0) return true;
    // Room 0 is valid; writeProject always writes it.
    if (!inRange(r, num, 0, kMaxRoom, kRoomNumber, line)) return false;
    if (!readRoom(r, p.rooms[num], p, version)) return false;
  }
}

// Reads the file head, catalog, project data, components, standard text,
// basics, zones, rooms and deviation texts; false on a read error (the reader holds its description).
bool readBody(ItemReader& r, Session& s, ProjectReadResult& result) {
  Project& p = s.project;
  // Materials 1..kMaxMaterial are cleared so that codes the file leaves out are empty. Index 0 is
  // not cleared.
  for (int code = 1; code <= kMaxMaterial; ++code) p.materials[code] = Material{};

  ReadState st;
  if (!r.readLine(s.app.FileHead)) return false;
  st.version = versionOf(s.app.FileHead);
  result.version = st.version;
  // Older heads, and two specific heads of version 52, may end their catalog with 999.
  st.oldCatalogEnd = st.version < 52 || s.app.FileHead == "DOLP-A-52" || s.app.FileHead == "DOLP-S-52";
  st.isMirta = text::startsWith(s.app.FileHead, "MIRTA");
  result.isDolp = !st.isMirta;
  // The two empty lines, the catalog heading and its column header line.
  if (!r.skipLines(4)) return false;

  if (!readCatalog(r, p, st)) return false;
  // The empty line and the "OBJEKT" heading after the catalog end code.
  if (!r.skipLines(2)) return false;
  if (!readProjectInfo(r, s)) return false;
  if (!readComponents(r, p, st)) return false;
  // Files whose head does not start with "MIRTA" end after the components.
  if (!st.isMirta) {
    applyDolpBRule(p, st);
    return true;
  }
  if (!readStandardText(r, s)) return false;
  if (!readBasics(r, p)) return false;
  if (!readZones(r, p)) return false;
  if (!readRooms(r, p, st.version)) return false;
  // A file ending after the rooms is accepted, but result.complete stays false and ProjectPath is
  // not set.
  if (!r.onlyBlanksLeft()) {
    // The empty line and the "ABWEICHUNGEN" heading.
    r.skipLines(2);
    for (auto& line : p.Abwei) r.readLine(line);
    if (r.failed()) return false;
    s.app.ProjectPath = s.app.DlgPath;
    result.complete = true;
    // A silenced section that cannot be read only sets a flag; the project still counts as read.
    if (!r.onlyBlanksLeft()) result.silencedUnreadable = !readSilenced(r, p);
  }
  return true;
}

std::string openError(const Session& s, const std::string& description) {
  // The prefix is fixed text; the description comes from the reader in its own language.
  return "Fehler beim \xC3\x96"
         "ffnen von " +
         s.app.DlgPath + ": " + description;
}

}  // namespace

SaveTime currentSaveTime() {
  std::time_t now = std::time(nullptr);
  SaveTime t;
  // If localtime fails, the SaveTime keeps its default fields. tm_mon counts from 0 and tm_year
  // from 1900.
  if (const std::tm* lt = std::localtime(&now)) {
    t.day = lt->tm_mday;
    t.month = lt->tm_mon + 1;
    t.year = lt->tm_year + 1900;
    t.hour = lt->tm_hour;
    t.minute = lt->tm_min;
  }
  return t;
}

ProjectReadResult ReadProjectFile(Session& session, MessageSink& sink) {
  FileBytes bytes;
  std::string description;
  if (!readWholeFile(session.app.DlgPath, bytes, description, session.settings.Sprak)) {
    sink.setError(openError(session, description));
    // A file that cannot be read returns a default-constructed result.
    return {};
  }
  return ReadProjectBytes(session, bytes.view(), sink);
}

ProjectReadResult ReadProjectBytes(Session& session, std::string_view cp1252Bytes, MessageSink& sink) {
  ProjectReadResult result;
  // Messages use the language set before reading, even if the standard text changes Sprak.
  ItemReader r(cp1252Bytes, session.settings.Sprak);
  // Fields read before the failure stay in the session.
  if (!readBody(r, session, result)) {
    sink.setError(openError(session, r.error()));
    result.ok = false;
    result.complete = false;
    return result;
  }
  AppState& app = session.app;
  const int sprak = session.settings.Sprak;
  // The main window's file line.
  result.fileLine = tr(sprak, "Datei  ", "Fichier  ") + app.DlgPath +
                    tr(sprak,
                       "  ge\xC3\xB6"
                       "ffnet      ",
                       "  ouvert      ") +
                    session.project.Obj[0];
  if (result.silencedUnreadable)
    sink.notify(tr(sprak,
                   "Die Liste der unterdr\xC3\xBC"
                   "ckten Hinweise ist unlesbar und wurde \xC3\xBC"
                   "bergangen",
                   "La liste des remarques masqu\xC3\xA9"
                   "es est illisible et a \xC3\xA9t\xC3\xA9 ignor\xC3\xA9"
                   "e"));
  // Results of another version or program are not current.
  if (app.FileHead != app.Titel) session.project.basics.ResultsOk = 0;
  // The import finishes its own work.
  result.needsImportPostProcessing = app.ImportOpt != 0;
  // Files of older versions of this program need their rooms recalculated.
  if (!result.isDolp && result.version < 53) {
    // The old-version notice is always given in German or French according to sprak.
    sink.notify(
        tr(sprak,
           "Die DH-Datei ist nicht kompatibel zur aktuellen Norm, \xC3\xB6"
           "ffnen Sie die aktuelle "
           "Standard-Datei",
           "Le ficher DH n'est pas compatible avec la norme actuelle, ouvrez le fichier standard actuel"));
    // The caller recalculates the rooms with the basics as read, then clears
    // BasicsOk and ResultsOk (FinishProjectRead).
    result.needsRoomRecalc = true;
  }
  // The project now carries the file's name and is unmodified.
  DeriveFileTitle(app);
  app.Modified = 0;
  result.ok = true;
  return result;
}

namespace {

// The whole file into w.
void writeProject(const Session& session, ItemWriter& w) {
  const Project& p = session.project;
  // One reservation lets the whole file be built in a single block.
  w.reserve(expectedFileSize(session));
  // The head line and two empty lines, matching the head and the lines readBody skips after it.
  w.textLine(session.app.Titel).textLine("").textLine("");
  w.textLine("BAUSTOFF-KATALOG");
  w.item("Code").item("Baustoff").item("rho[kg/m3]").item("lamda[W/mK]").endLine();
  for (int code = 1; code <= kMaxMaterial; ++code) {
    const Material& m = p.materials[code];
    // Materials without a name are left out; reading clears every code first, so they come back
    // empty.
    if (m.Mat.empty()) continue;
    // The int overload casts the code to int16.
    w.item(code).item(m.Mat).item(m.Rho).item(m.La).item(m.Matbem).endLine();
  }
  // New files always end the catalog with 9999, never with 999.
  w.item(kCatalogEnd).endLine();
  w.textLine("").textLine("OBJEKT");
  for (const auto& line : p.Obj) w.textLine(line);
  // Hum followed by seven zeros, as readProjectInfo expects.
  w.item(p.basics.Hum).zeros(7).endLine();
  w.textLine("").textLine("BAUTEILE").textLine("");
  for (int i = 1; i <= kMaxComponent; ++i) {
    if (p.components[i].isDefined()) writeComponent(w, i, p.components[i]);
  }
  // -1 ends the component list for readComponents.
  w.item(-1).endLine();
  w.textLine("").textLine("STANDARD");
  // Up to and including the first end line; a text without one gets it in
  // place of its last line, so that the file can be read back.
  bool ended = false;
  for (int i = 0; i < kStdrdLines && i < static_cast<int>(session.Stdrd.size()); ++i) {
    // At most kStdrdLines - 1 text lines are written, so the end line added below still fits the
    // reader's limit of kStdrdLines lines.
    if (i == kStdrdLines - 1) break;
    w.textLine(session.Stdrd[i]);
    if (session.Stdrd[i] == "===") {
      ended = true;
      break;
    }
  }
  if (!ended) w.textLine("===");
  w.textLine("").textLine(kHeadGrundlagen);
  writeBasics(w, p);
  const int zoneCount = std::clamp<int>(p.basics.ZoneCount, 0, kMaxZone);
  for (int z = 1; z <= zoneCount; ++z) writeZone(w, p.zones[z]);
  w.textLine("").textLine(kHeadRaeume);
  for (int r = 0; r <= kMaxRoom; ++r) {
    // Room 0 is always written, and other rooms only when used.
    if (r == 0 || p.rooms[r].isUsed()) writeRoom(w, r, p.rooms[r], p);
  }
  // -1 ends the room list for readRooms.
  w.item(-1).endLine();
  w.textLine("").textLine("ABWEICHUNGEN");
  for (const auto& line : p.Abwei) w.textLine(line);
  if (!p.silenced.empty()) {
    w.textLine("").textLine(kHeadSilenced);
    // The count item is an int16, so at most 32767 findings are written.
    const size_t count = std::min<size_t>(p.silenced.size(), 32767);
    w.item(static_cast<int16_t>(count)).endLine();
    for (size_t i = 0; i < count; ++i) {
      const SilencedFinding& f = p.silenced[i];
      w.item(f.rule).item(f.number).item(f.line).endLine();
      w.textLine(f.reason);
    }
  }
}

}  // namespace

std::string SavedComponentText(int number, const Component& c) {
  if (!c.isDefined()) return {};
  // Replace never refuses a character, so this text is produced even for names without a
  // Windows-1252 form.
  ItemWriter w(cp1252::Unmappable::Replace);
  writeComponent(w, number, c);
  return w.take();
}

bool WriteProjectBytes(const Session& session, std::string& cp1252Bytes, std::string& description,
                       cp1252::Unmappable policy) {
  // Under Refuse the bytes are given out only when every character could be encoded.
  ItemWriter w(policy, session.settings.Sprak);
  writeProject(session, w);
  if (w.failed()) {
    description = w.error();
    return false;
  }
  cp1252Bytes = w.take();
  return true;
}

ProjectWriteResult WriteProjectFile(Session& session, const SaveTime& now, MessageSink& sink) {
  ProjectWriteResult result;
  AppState& app = session.app;
  const int sprak = session.settings.Sprak;
  // Obj[35] holds the save date. The old value is restored on every failure path, so a failed save
  // leaves the project as it was.
  const std::string savedOn = session.project.Obj[35];
  session.project.Obj[35] = dateText(now);
  const bool autosave = app.AutosaveRun != 0;
  if (autosave) {
    // Autosave writes to its own path and skips the file name check.
    result.path = AutosavePath(session);
  } else {
    DeriveFileTitle(app);
    if (!SaveNameAccepted(app)) {
      sink.setError(tr(sprak, "NICHT gespeichert: Dateiname inkorrekt",
                       "NON enregistr\xC3\xA9: Nom de fichier incorrect"));
      result.refused = true;
      session.project.Obj[35] = savedOn;
      return result;
    }
    result.path = app.ProjectPath;
  }
  std::string description;
  // Autosave replaces characters it cannot encode, while a normal save refuses them and reports
  // the first one.
  const auto policy = autosave ? cp1252::Unmappable::Replace : cp1252::Unmappable::Refuse;
  {
    // The file is written from the writer's own block, not from a copy.
    ItemWriter w(policy, sprak);
    writeProject(session, w);
    if (w.failed()) description = w.error();
    // The file is written from the view into the writer's block, so the writer must stay alive
    // until the write returns; the inner block ensures this.
    if (w.failed() || !writeFileReplacing(result.path, w.bytes(), description, sprak)) {
      sink.setError("Fehler beim Speichern von " + result.path + ": " + description);
      session.project.Obj[35] = savedOn;
      return result;
    }
  }
  result.ok = true;
  // Autosave leaves Modified and the file line unchanged.
  if (autosave) return result;
  result.clipboardText = app.ProjectPath;
  result.fileLine = tr(sprak, "Datei  ", "Fichier  ") + app.ProjectPath +
                    tr(sprak, "  gespeichert  ", "  enregistr\xC3\xA9  ") + twoDigits(now.hour) + ":" +
                    twoDigits(now.minute);
  app.Modified = 0;
  return result;
}

void DeriveFileTitle(AppState& app) {
  std::string source;
  if (!app.ProjectPath.empty()) {
    source = app.ProjectPath;
  } else if (text::endsWithNoCase(app.DlgPath, ".DK") || text::endsWithNoCase(app.DlgPath, ".CSV")) {
    source = app.DlgPath;
  } else {
    return;
  }
  // "C:\data\haus.dh" has its last separator before "haus" and its last dot before "dh", which
  // gives the title "haus".
  const size_t sep = source.find_last_of("\\/:");
  const size_t dot = source.rfind('.');
  const long a = sep == std::string::npos ? -1 : static_cast<long>(sep);
  const long b = dot == std::string::npos ? -1 : static_cast<long>(dot);
  // At least one character must lie between the separator and the dot. "dir/.dh", or a dot found
  // only in a folder name, clears the title.
  if (a + 1 < b) {
    app.FileTitle = source.substr(static_cast<size_t>(a + 1), static_cast<size_t>(b - a - 1));
  } else {
    app.FileTitle.clear();
  }
}

bool SaveNameAccepted(const AppState& app) {
  // A title of "AUTOSAVE", in any case, is refused so that a save cannot overwrite the autosave
  // file.
  return !app.FileTitle.empty() && !text::equalsNoCase(app.FileTitle, "AUTOSAVE") &&
         text::endsWithNoCase(app.ProjectPath, ".DH");
}

std::string ProposedSaveAsPath(const Session& session) {
  const AppState& app = session.app;
  // An existing .DH path is proposed unchanged; otherwise a proposed name with ".dh" in the dialog
  // start folder.
  if (text::endsWithNoCase(app.ProjectPath, ".DH")) return app.ProjectPath;
  return joinPath(DialogStartFolder(session, session.settings.PathW), ProposedProjectName(session) + ".dh");
}

std::string ProposedPdfPath(const Session& session) {
  const std::string project = ProposedSaveAsPath(session);
  const size_t sep = project.find_last_of("\\/");
  const size_t dot = project.rfind('.');
  // A dot counts only after the last separator and not directly after it: "C:\p\haus.dh" gives
  // "C:\p\haus.pdf".
  const bool hasExtension = dot != std::string::npos && (sep == std::string::npos || dot > sep + 1);
  return (hasExtension ? project.substr(0, dot) : project) + ".pdf";
}

bool SaveNeedsName(const Session& session) {
  // Works on a copy so that the session's title stays untouched.
  AppState app = session.app;
  DeriveFileTitle(app);
  return !SaveNameAccepted(app);
}

void AcceptChosenFile(Session& session, const std::string& path) {
  AppState& app = session.app;
  app.DlgPath = path;
  // Only all-lowercase or all-uppercase extensions are recognised. The csv test has no dot, so any
  // path ending in "csv" counts.
  if (text::endsWith(path, ".dk") || text::endsWith(path, ".DK")) {
    app.ImportType = 1;
  } else if (text::endsWith(path, "csv") || text::endsWith(path, "CSV")) {
    app.ImportType = 2;
  } else {
    app.ImportType = 0;
  }
  DeriveFileTitle(app);
  // The choice itself counts as unmodified.
  app.Modified = 0;
}

std::string AutosavePath(const Session& session) { return AutosaveFilePath(session); }

}  // namespace mirta
