/*
 * Tests that a Session survives the trip through the project file format and that saving, refusing
 * and naming files follow fixed rules. Most tests write a Session to bytes with WriteProjectBytes,
 * optionally alter that text with edited() to stand in for older versions, DOLP imports, cut or
 * broken files, then read it into a fresh Session with ReadProjectBytes. They check the
 * ProjectReadResult flags, the MessageSink text and which Session fields changed. Save tests call
 * WriteProjectFile against a TempDir, and the FileTitle tests check how titles, proposed paths and
 * safe names come from the paths and the object name.
 */
#include "files/project_file.h"
#include "files/file_places.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>

#include "files/cp1252.h"
#include "files/file_io.h"
#include "files_support.h"

namespace mirta {
namespace {

namespace fs = std::filesystem;
using testing::fillProject;
using testing::smallStandard;

// Start of every read error when the read path is /daten/p.dh; tests match it as a prefix with
// rfind(kOpenError, 0) == 0. The literal is split after the escape because a \x escape takes every
// following hex digit, and the next letter is one.
const std::string kOpenError =
    "Fehler beim \xC3\x96"
    "ffnen von /daten/p.dh: ";

// A failed write is only a non-fatal expectation, so the test goes on with whatever the writer
// left in bytes, and the description is printed with the failure.
std::string bytesOf(const Session& s) {
  std::string bytes, description;
  EXPECT_TRUE(WriteProjectBytes(s, bytes, description)) << description;
  return bytes;
}

// The reader reports DlgPath in its messages and takes it as the project's path on a complete
// read, so every read-back uses /daten/p.dh. The result and the sink are copied out only when a
// pointer is given.
std::unique_ptr<Session> readBack(std::string_view bytes, ProjectReadResult* result = nullptr,
                                  MessageSink* sinkOut = nullptr) {
  auto s = std::make_unique<Session>();
  s->app.DlgPath = "/daten/p.dh";
  MessageSink sink;
  ProjectReadResult r = ReadProjectBytes(*s, bytes, sink);
  if (result) *result = r;
  if (sinkOut) *sinkOut = sink;
  return s;
}

// Replaces the one occurrence of `from` (which must exist exactly once).
std::string edited(std::string bytes, const std::string& from, const std::string& to) {
  // The second search starts one past the first hit, so a text found twice fails the test. An
  // absent text leaves the bytes unchanged, and the test's later checks then show the missing edit
  // too.
  size_t at = bytes.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  EXPECT_EQ(bytes.find(from, at + 1), std::string::npos) << from;
  if (at != std::string::npos) bytes.replace(at, from.size(), to);
  return bytes;
}

// Binary mode keeps the CR LF line ends, so the result can be compared byte for byte with
// bytesOf().
std::string fileBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A folder under the system temp directory with a random number in its name, removed with
// everything in it when the test ends.
struct TempDir {
  fs::path path;
  TempDir() {
    path = fs::temp_directory_path() / ("mirta_files_" + std::to_string(std::random_device{}()));
    fs::create_directories(path);
  }
  ~TempDir() {
    std::error_code ec;
    // Owner permissions are restored before removal so a folder made read-only by a test can still
    // be emptied. The error_code overloads keep the destructor from throwing.
    fs::permissions(path, fs::perms::owner_all, ec);
    fs::remove_all(path, ec);
  }
};

// Full round trip: the filled project reads back as version 54 with no messages, and writing the
// read-back Session again must give the same bytes.
TEST(ProjectFile, EveryFieldReadsBackEqual) {
  auto a = std::make_unique<Session>();
  fillProject(*a);
  const std::string bytes = bytesOf(*a);
  ProjectReadResult r;
  MessageSink sink;
  auto b = readBack(bytes, &r, &sink);
  ASSERT_TRUE(r.ok) << sink.error;
  EXPECT_TRUE(r.complete);
  EXPECT_FALSE(r.isDolp);
  EXPECT_FALSE(r.needsRoomRecalc);
  EXPECT_EQ(r.version, 54);
  EXPECT_TRUE(sink.error.empty() && sink.notices.empty());
  testing::expectSameProject(*a, *b);
  EXPECT_EQ(bytesOf(*b), bytes);
  // Step 11 and 17: the file becomes the project's file.
  EXPECT_EQ(b->app.ProjectPath, "/daten/p.dh");
  EXPECT_EQ(b->app.FileTitle, "p");
  EXPECT_EQ(b->app.FileHead, "MIRTA-54");
  // The file line is the path followed by the first object text, Obj[0].
  EXPECT_EQ(r.fileLine,
            "Datei  /daten/p.dh  ge\xC3\xB6"
            "ffnet      " +
                a->project.Obj[0]);
}

// The writer turns each double quote in a material's name and remark into an apostrophe; the
// number fields are unaffected.
TEST(ProjectFile, DoubleQuotesInAMaterialBecomeApostrophes) {
  // A quoted item cannot hold a double quote; the file stays readable.
  Session a;
  a.Stdrd = smallStandard();
  a.project.materials[4] = {"Platte \"Typ A\", 12 mm", 600, 0.1f, "Hersteller \"X\""};
  ProjectReadResult r;
  auto b = readBack(bytesOf(a), &r);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(b->project.materials[4].Mat, "Platte 'Typ A', 12 mm");
  EXPECT_EQ(b->project.materials[4].Matbem, "Hersteller 'X'");
  EXPECT_EQ(b->project.materials[4].Rho, 600);
}

// Reads a stored fixture, checks values from every section, then requires the rewrite to reproduce
// the fixture exactly.
TEST(ProjectFile, GoldenFixtureReadsIntoTheFieldsAndWritesBackByteForByte) {
  std::string golden, description;
  ASSERT_TRUE(readWholeFile(std::string(MIRTA_FIXTURES) + "/files/golden.dh", golden, description));
  ProjectReadResult r;
  MessageSink sink;
  auto s = readBack(golden, &r, &sink);
  ASSERT_TRUE(r.ok) << sink.error;
  const Project& p = s->project;
  EXPECT_EQ(p.materials[1].Mat, "Gruppe Mauerwerk");
  EXPECT_EQ(p.materials[12].Mat, "Backstein, Typ B");
  EXPECT_EQ(p.materials[12].Rho, 1100);
  EXPECT_EQ(p.materials[12].La, 0.44f);
  EXPECT_EQ(p.materials[12].Matbem, "SIA 381.101");
  EXPECT_EQ(p.Obj[0], "Mehrfamilienhaus Sonnhalde, Zürich");
  EXPECT_EQ(p.Obj[35], "07.03.2024");
  EXPECT_EQ(p.basics.Hum, 450);
  const Component& c = p.components[3];
  EXPECT_EQ(c.Bauteilbez, "Aussenwand Backstein, verputzt");
  EXPECT_EQ(c.Status, -1);
  EXPECT_EQ(c.Fa1, 0.3f);
  EXPECT_EQ(c.R[0][0], 0.13f);
  EXPECT_EQ(c.R[10][0], 0.04f);
  EXPECT_EQ(c.Rtb[1], 3.1f);
  EXPECT_EQ(c.Anzschicht, 2);
  EXPECT_EQ(c.K, 0.32f);
  EXPECT_EQ(c.B, 1.0f);
  EXPECT_EQ(c.Qtsum, 1542.25f);
  EXPECT_EQ(c.Ro, 2.8f);
  EXPECT_EQ(c.Ru, 2.4f);
  EXPECT_EQ(c.Co[1][0], 12);
  EXPECT_EQ(c.Co[1][1], 1);
  EXPECT_EQ(c.D[2], 0.12f);
  EXPECT_EQ(c.R[2][0], 0.27f);
  EXPECT_EQ(s->Stdrd[5], "Zürich-Fluntern 556 -8");
  EXPECT_EQ(s->Stdrd[7], "===");
  EXPECT_EQ(s->settings.Sprak, 0);
  const Basics& b = p.basics;
  EXPECT_EQ(b.StationName, "Zürich-Fluntern");
  EXPECT_EQ(b.ResultsOk, -1);
  EXPECT_EQ(b.Cpvol, 0.34f);
  EXPECT_EQ(b.N50, 2.5f);
  EXPECT_EQ(b.StationBase, 5);
  EXPECT_EQ(b.Tenorm, -8.0f);
  EXPECT_EQ(b.Te0, 9.4f);
  EXPECT_EQ(b.ZoneCount, 1);
  EXPECT_EQ(p.building.Aori[4], 12.5f);
  EXPECT_EQ(p.building.Aori[9], 8.25f);
  EXPECT_EQ(p.building.Tjmax, 20);
  EXPECT_EQ(p.building.Qhl, 1874.5f);
  EXPECT_EQ(p.zones[0].Vvrz, 106.875f);
  EXPECT_EQ(p.zones[0].Qvz, 725.5f);
  EXPECT_EQ(p.zones[1].Zon, "EG");
  EXPECT_EQ(p.zones[1].R2, 99);
  EXPECT_EQ(p.zones[1].Cda, 50.0f);
  EXPECT_EQ(p.zones[1].Tau, 45.5f);
  EXPECT_EQ(p.zones[1].Tsuz, 18);
  EXPECT_EQ(p.zones[1].Aenvz, 96.25f);
  const Room& m = p.rooms[1];
  EXPECT_EQ(m.Rbez, "Wohnen/Essen, Süd");
  EXPECT_EQ(m.RoomZone, 1);
  EXPECT_EQ(m.Ti, 20);
  EXPECT_EQ(m.HasOpening, 1);
  EXPECT_EQ(m.Ll[1], 9.0f);
  EXPECT_EQ(m.Vinf, 42.75f);
  EXPECT_EQ(m.Vvr, 106.875f);
  EXPECT_EQ(m.Frh, 10);
  EXPECT_EQ(m.Ftb, 10);
  EXPECT_EQ(m.Qtb, 114.9f);
  EXPECT_EQ(m.QhrAr, 22);
  EXPECT_EQ(m.Qhrn, 1874.5f);
  EXPECT_EQ(m.LineMax, 2);
  EXPECT_EQ(m.lines[1].Ori, 4);
  EXPECT_EQ(m.lines[1].Aab, 4.5f);
  EXPECT_EQ(m.lines[2].Tn, 18);
  EXPECT_EQ(m.lines[2].Fneu, 1);
  EXPECT_EQ(m.lines[0].Qt, 1149.0f);
  EXPECT_EQ(p.Abwei[0], "Luftdichtheit n50 = 2.5 1/h statt 1.5 1/h");
  // Byte equality also covers number formatting: 106.875 and 1542.25 must come out as they were
  // stored.
  EXPECT_EQ(bytesOf(*s), golden);
}

// An empty project still writes every section: components end at -1, rooms write room 0, and
// twelve empty deviation lines end the file.
TEST(ProjectFile, EmptyProjectWritesRoomZeroAndTwelveEmptyDeviationLines) {
  Session a;
  a.Stdrd = smallStandard();
  const std::string bytes = bytesOf(a);
  const std::string text = cp1252::decode(bytes);
  EXPECT_NE(text.find("\r\nBAUTEILE\r\n\r\n-1\r\n\r\nSTANDARD\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nR\xC3\x84UME\r\n0\r\n\r\n0\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n-1\r\n\r\nABWEICHUNGEN\r\n" + std::string(12 * 2, ' ')), 0u);
  const std::string tail = "\r\n-1\r\n\r\nABWEICHUNGEN\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
  ASSERT_GE(text.size(), tail.size());
  // Comparing the tail proves the file ends right after the twelfth empty deviation line, with
  // nothing after it.
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
  // The first LF sits directly after a CR, so lines end in CR LF rather than a bare LF.
  EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1) << "CR LF line ends";
  ProjectReadResult r;
  auto b = readBack(bytes, &r);
  ASSERT_TRUE(r.ok);
  EXPECT_TRUE(r.complete);
  testing::expectSameProject(a, *b);
}

// Two rooms of zone 1: the first has supply air (Vsu 50.25), the second only Vsufv. The edits put
// 21 and 25 into the room items that follow those values.
TEST(ProjectFile, Version52ReadsTheOldSupplyTemperatureLayout) {
  auto a = std::make_unique<Session>();
  a->Stdrd = smallStandard();
  Project& p = a->project;
  p.basics.ZoneCount = 1;
  p.basics.BasicsOk = p.basics.ResultsOk = -1;
  p.zones[1].R1 = 1, p.zones[1].R2 = 10, p.zones[1].Tsuz = 18;
  p.rooms[1].Rbez = "Zuluft", p.rooms[1].RoomZone = 1, p.rooms[1].Vsu = 50.25f;
  p.rooms[2].Rbez = "ohne Zuluft", p.rooms[2].RoomZone = 1, p.rooms[2].Vsufv = 7.75f;
  // In version 54 these room items are read but not used, so Tsuz stays 18 from the zone.
  const std::string v54 = edited(edited(bytesOf(*a), "50.25,18,", "50.25,21,"), "0,18,7.75,", "0,25,7.75,");
  // Version 54: the second item of R8 is ignored.
  ProjectReadResult r;
  MessageSink sink;
  auto b = readBack(v54, &r, &sink);
  ASSERT_TRUE(r.ok) << sink.error;
  EXPECT_EQ(b->project.zones[1].Tsuz, 18);
  // Version 52: taken from the room when its supply air is above 0.
  const std::string v52 = edited(v54, "MIRTA-54\r\n", "MIRTA-52\r\n");
  auto c = readBack(v52, &r, &sink);
  ASSERT_TRUE(r.ok) << sink.error;
  EXPECT_EQ(r.version, 52);
  EXPECT_EQ(c->project.zones[1].Tsuz, 21);
  EXPECT_TRUE(r.needsRoomRecalc);
  // The rooms are recalculated with the basics as read; the flags are cleared afterwards.
  EXPECT_EQ(c->project.basics.BasicsOk, -1);
  EXPECT_EQ(c->project.basics.ResultsOk, 0);
  ASSERT_EQ(sink.notices.size(), 1u);
  EXPECT_EQ(sink.notices[0],
            "Die DH-Datei ist nicht kompatibel zur aktuellen Norm, \xC3\xB6"
            "ffnen Sie die aktuelle Standard-Datei");
  // The read leaves Modified at 0 even though the rooms must be recalculated.
  EXPECT_EQ(c->app.Modified, 0);
}

// A version-51 file ends the material catalog with 999 instead of 9999, so material 999 stays
// empty.
TEST(ProjectFile, CatalogEnd999DependsOnTheVersion) {
  auto a = std::make_unique<Session>();
  a->Stdrd = smallStandard();
  a->project.materials[5] = {"Kalk", 1800, 0.87f, ""};
  const std::string v54 = bytesOf(*a);
  const std::string v51 = edited(edited(v54, "MIRTA-54\r\n", "MIRTA-51\r\n"), "\r\n9999\r\n", "\r\n999\r\n");
  ProjectReadResult r;
  MessageSink sink;
  auto b = readBack(v51, &r, &sink);
  ASSERT_TRUE(r.ok) << sink.error;
  EXPECT_EQ(b->project.materials[5].Mat, "Kalk");
  EXPECT_EQ(b->project.materials[999].Mat, "");
  // In a version-54 file 999 is a material code: the same text fails to read.
  const std::string bad = edited(v54, "\r\n9999\r\n", "\r\n999\r\n");
  readBack(bad, &r, &sink);
  EXPECT_FALSE(r.ok);
}

// Component 1 has B = 0, so its B must come from the value edited in after Kukon; component 2
// keeps its own B.
TEST(ProjectFile, DolpFileEndsAfterTheComponentsAndTakesBFromC10) {
  auto a = std::make_unique<Session>();
  a->project.materials[5] = {"Kalk", 1800, 0.87f, ""};
  Component& c1 = a->project.components[1];
  c1.Bauteilbez = "Wand", c1.K = 0.3f, c1.Kukon = 1.25f;  // B = 0: taken from C10
  Component& c2 = a->project.components[2];
  c2.Bauteilbez = "Dach", c2.K = 0.2f, c2.Kukon = 2.5f, c2.B = 0.8f;  // B kept
  std::string bytes = bytesOf(*a);
  // Adding 6, the length of the CR LF -1 CR LF marker, keeps the text up to and including the
  // first -1 line, which ends the components.
  bytes = bytes.substr(0, bytes.find("\r\n-1\r\n") + 6);  // a DOLP file ends after the components
  bytes = edited(bytes, "MIRTA-54\r\n", "DOLP-A-52\r\n");
  bytes = edited(bytes, "\r\n9999\r\n", "\r\n999\r\n");
  // 0.456 read into component 1 comes back as 0.46, rounded to two decimals; component 2's 0.5 is
  // ignored because its B is 0.8.
  bytes = edited(bytes, "1.25,0,0,", "1.25,0,0.456,");
  bytes = edited(bytes, "2.5,0,0,", "2.5,0,0.5,");
  Session s;
  s.Stdrd = smallStandard(2);
  s.settings.Sprak = 2;
  s.app.DlgPath = "/import/alt.dk";
  s.app.ProjectPath = "";
  MessageSink sink;
  ProjectReadResult r = ReadProjectBytes(s, bytes, sink);
  ASSERT_TRUE(r.ok) << sink.error;
  EXPECT_TRUE(r.isDolp);
  EXPECT_FALSE(r.complete);
  EXPECT_FALSE(r.needsRoomRecalc);
  EXPECT_EQ(s.project.materials[5].Mat, "Kalk");
  EXPECT_EQ(s.project.components[1].B, 0.46f);
  EXPECT_EQ(s.project.components[2].B, 0.8f);
  EXPECT_EQ(s.project.basics.ResultsOk, 0);
  // The standard, the language and ProjectPath stay as they were; only the title is taken from the
  // stem of DlgPath.
  EXPECT_EQ(s.settings.Sprak, 2) << "no standard text in a DOLP file";
  EXPECT_EQ(s.Stdrd, smallStandard(2));
  EXPECT_EQ(s.app.ProjectPath, "");
  EXPECT_EQ(s.app.FileTitle, "alt") << "the title of a .dk file comes from DlgPath";
}

// With ImportOpt above 1 the object texts and basics of the open project stay, components are
// taken from the file, and the caller must run the import post-processing.
TEST(ProjectFile, ImportOptionAboveOneKeepsTheProjectInformation) {
  auto a = std::make_unique<Session>();
  fillProject(*a);
  Session s;
  s.app.ImportOpt = 2;
  s.app.DlgPath = "/x/a.dh";
  s.project.Obj[0] = "bleibt";
  s.project.basics.Hum = 777;
  MessageSink sink;
  ProjectReadResult r = ReadProjectBytes(s, bytesOf(*a), sink);
  ASSERT_TRUE(r.ok) << sink.error;
  EXPECT_TRUE(r.needsImportPostProcessing);
  EXPECT_EQ(s.project.Obj[0], "bleibt");
  EXPECT_EQ(s.project.basics.Hum, 777);
  EXPECT_EQ(s.project.components[1].Bauteilbez, a->project.components[1].Bauteilbez);
}

// Cutting before the deviations section still reads every room, up to rooms[5000], but marks the
// read incomplete, so the file's path is not taken.
TEST(ProjectFile, FileWithoutDeviationsOpensButKeepsTheOldPath) {
  auto a = std::make_unique<Session>();
  fillProject(*a);
  std::string bytes = bytesOf(*a);
  bytes = bytes.substr(0, bytes.rfind("\r\nABWEICHUNGEN\r\n"));
  Session s;
  s.app.DlgPath = "/neu/b.dh";
  s.app.ProjectPath = "";
  s.app.Modified = -1;
  MessageSink sink;
  ProjectReadResult r = ReadProjectBytes(s, bytes, sink);
  ASSERT_TRUE(r.ok) << sink.error;
  EXPECT_FALSE(r.complete);
  EXPECT_EQ(s.app.ProjectPath, "");
  EXPECT_EQ(s.app.Modified, 0);
  EXPECT_EQ(s.project.rooms[5000].LineMax, a->project.rooms[5000].LineMax);
  // Save refuses until Save as gives the project a name.
  WriteProjectFile(s, SaveTime{}, sink);
  EXPECT_EQ(sink.error, "NICHT gespeichert: Dateiname inkorrekt");
}

// Each case breaks one item of a valid file: text, NaN or Inf where a number belongs, a float
// above single range, a value beyond 16 bits, or a shortened end marker of the standard so the
// file ends early.
TEST(ProjectFile, ReadErrorsReportThePathAndKeepWhatWasRead) {
  auto a = std::make_unique<Session>();
  a->Stdrd = smallStandard();
  a->project.materials[5] = {"Kalk", 1800, 0.87f, ""};
  a->project.Obj[0] = "Projekt";
  a->project.basics.Hum = 321;
  a->project.components[1].K = 1.25f;
  a->project.components[1].Status = -1;
  a->project.rooms[1].Rbez = "Raum";
  a->project.rooms[1].Ar = 12.5f;
  const std::string good = bytesOf(*a);
  struct Case {
    std::string from, to, message;
  };
  const Case cases[] = {
      {"1.25,0,0,0", "abc,0,0,0", "Zeile 58: \"abc\" ist keine Zahl"},
      {"1.25,0,0,0", "NaN,0,0,0", "\"NaN\" ist keine Zahl"},
      {"1.25,0,0,0", "Inf,0,0,0", "\"Inf\" ist keine Zahl"},
      {"1.25,0,0,0", "1e39,0,0,0", "die Zahl 1e39 liegt ausserhalb des Bereichs"},
      {"\r\n1\r\n\r\n-1\r\n", "\r\n1\r\n\r\n99999\r\n", "ausserhalb des Bereichs einer 16-Bit-Ganzzahl"},
      {"321,0,0", "99999,0,0", "ausserhalb des Bereichs einer 16-Bit-Ganzzahl"},
      {"0,12.5,0", "0,1e39,0", "ausserhalb des Bereichs"},
      {"\r\n===\r\n", "\r\n==\r\n", "Dateiende vor Zeile"},
  };
  // Each case starts from a Session that already has a project path, a title, Modified set and a
  // catalog entry, so the test can see what the failed read changed.
  for (const Case& c : cases) {
    Session s;
    s.Stdrd = smallStandard(3);
    s.settings.Sprak = 3;
    s.app.DlgPath = "/daten/p.dh";
    s.app.ProjectPath = "/alt/q.dh";
    s.app.FileTitle = "q";
    s.app.Modified = -1;
    s.project.materials[7].Mat = "alt";
    MessageSink sink;
    ProjectReadResult r = ReadProjectBytes(s, edited(good, c.from, c.to), sink);
    EXPECT_FALSE(r.ok) << c.to;
    EXPECT_EQ(sink.error.rfind(kOpenError, 0), 0u) << sink.error;
    EXPECT_NE(sink.error.find(c.message), std::string::npos) << sink.error;
    // On failure the file line stays empty, and the final steps of a read (path, title, Modified)
    // never run.
    EXPECT_TRUE(r.fileLine.empty());
    // What was read stays (the catalog was emptied first); nothing of the final steps happens.
    EXPECT_EQ(s.project.materials[7].Mat, "");
    EXPECT_EQ(s.project.materials[5].Mat, "Kalk");
    EXPECT_EQ(s.app.ProjectPath, "/alt/q.dh");
    EXPECT_EQ(s.app.FileTitle, "q");
    EXPECT_EQ(s.app.Modified, -1);
  }
}

// Tries every prefix of a full file that ends with CR LF. The same Session is reused without
// reset, so each read works over the previous one's leftovers.
TEST(ProjectFile, TruncatedAfterEveryLineNeverSucceedsHalfway) {
  auto a = std::make_unique<Session>();
  fillProject(*a);
  const std::string full = bytesOf(*a);
  auto s = std::make_unique<Session>();
  int lines = 0, okCount = 0;
  // end points at a CR; end + 2 includes its CR LF, and the next search starts after it.
  for (size_t end = full.find("\r\n"); end != std::string::npos; end = full.find("\r\n", end + 2)) {
    ++lines;
    const size_t len = end + 2;
    s->app.DlgPath = "/daten/p.dh";
    s->app.ProjectPath.clear();
    MessageSink sink;
    ProjectReadResult r = ReadProjectBytes(*s, std::string_view(full).substr(0, len), sink);
    if (r.ok) {
      ++okCount;
      // Only a file cut right after a room (or the room end) opens; its path is not taken.
      EXPECT_EQ(r.complete, len == full.size());
      EXPECT_EQ(s->app.ProjectPath.empty(), len != full.size());
    } else {
      EXPECT_EQ(sink.error.rfind(kOpenError, 0), 0u) << sink.error;
    }
  }
  // Lower bounds show the loop ran over a real file and that some cut points do open.
  EXPECT_GT(lines, 300);
  EXPECT_GE(okCount, 4);
}

// A 10 MB object text must round trip in full; a 10 MB digit run ending in x, put where a number
// belongs, must fail with a short message, so the item is not echoed whole.
TEST(ProjectFile, HugeLinesAndRandomBytes) {
  Session a;
  a.Stdrd = smallStandard();
  a.project.Obj[0] = std::string(10 * 1024 * 1024, 'x');
  ProjectReadResult r;
  MessageSink sink;
  std::string bytes = bytesOf(a);
  auto b = readBack(bytes, &r, &sink);
  ASSERT_TRUE(r.ok) << sink.error;
  EXPECT_EQ(b->project.Obj[0].size(), a.project.Obj[0].size());
  // A 10 MB item where a number must be.
  bytes = edited(bytes, "\r\n9999\r\n", "\r\n" + std::string(10 * 1024 * 1024, '7') + "x\r\n");
  b = readBack(bytes, &r, &sink);
  EXPECT_FALSE(r.ok);
  EXPECT_LT(sink.error.size(), 200u);
  // Fixed seed 7 makes the 200 noise blocks the same on every run; each follows a version-54
  // header and four empty lines, and none may read successfully.
  std::mt19937 rng(7);
  for (int k = 0; k < 200; ++k) {
    std::string noise(rng() % 4000, '\0');
    for (char& ch : noise) ch = static_cast<char>(rng());
    b->app.DlgPath = "/daten/p.dh";
    EXPECT_FALSE(ReadProjectBytes(*b, "MIRTA-54\r\n\r\n\r\n\r\n\r\n" + noise, sink).ok);
  }
}

// SaveTime gives day, month, year, hour and minute: the save date goes into Obj[35] with two-digit
// day and month, and hour 9 minute 5 shows as 09:05 in the file line.
TEST(ProjectFile, SaveWritesTheFileAndReturnsClipboardAndFileLine) {
  TempDir dir;
  Session s;
  s.Stdrd = smallStandard();
  s.programDir = dir.path.string();
  s.app.ProjectPath = (dir.path / "Haus.DH").string();
  s.app.Modified = -1;
  MessageSink sink;
  ProjectWriteResult r = WriteProjectFile(s, SaveTime{7, 3, 2024, 9, 5}, sink);
  ASSERT_TRUE(r.ok) << sink.error;
  EXPECT_EQ(s.project.Obj[35], "07.03.2024");
  EXPECT_EQ(s.app.FileTitle, "Haus");
  EXPECT_EQ(s.app.Modified, 0);
  EXPECT_EQ(r.clipboardText, s.app.ProjectPath);
  EXPECT_EQ(r.fileLine, "Datei  " + s.app.ProjectPath + "  gespeichert  09:05");
  // The file on disk equals bytesOf taken after the save, so the save date written in Obj[35] is
  // part of the file.
  EXPECT_EQ(fileBytes(s.app.ProjectPath), bytesOf(s));
  // Sprak 1 switches the file line to its other language; the path and time stay in the same
  // places.
  s.settings.Sprak = 1;
  r = WriteProjectFile(s, SaveTime{7, 3, 2024, 19, 45}, sink);
  EXPECT_EQ(r.fileLine, "Fichier  " + s.app.ProjectPath + "  enregistr\xC3\xA9  19:45");
  // Only the saved file is in the folder (no temporary file left behind).
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
}

// A name is accepted only with a dh extension in any case, a non-empty base name, and not autosave
// in any case; a dot in a folder name does not count as an extension.
TEST(ProjectFile, SaveNameRules) {
  struct Case {
    std::string path;
    bool accepted;
  };
  const Case cases[] = {{"/p/Haus.dh", true},
                        {"/p/Haus.DH", true},
                        {"C:\\p\\Haus.Dh", true},
                        {"/p/Haus.txt", false},
                        {"/p/autosave.dh", false},
                        {"/p/AutoSave.DH", false},
                        {"", false},
                        {"/p/.dh", false},
                        {"/p.x/Haus", false}};
  for (const Case& c : cases) {
    Session s;
    s.app.ProjectPath = c.path;
    s.app.Modified = -1;
    s.project.Obj[35] = "07.03.2024";
    EXPECT_EQ(SaveNeedsName(s), !c.accepted) << c.path;  // Save asks for a name instead
    DeriveFileTitle(s.app);
    EXPECT_EQ(SaveNameAccepted(s.app), c.accepted) << c.path;
    // A refused save writes nothing: the save date in Obj[35] and Modified stay as they were.
    if (c.accepted) continue;
    MessageSink sink;
    ProjectWriteResult r = WriteProjectFile(s, SaveTime{1, 2, 2025, 0, 0}, sink);
    EXPECT_TRUE(r.refused);
    EXPECT_EQ(sink.error, "NICHT gespeichert: Dateiname inkorrekt") << c.path;
    EXPECT_EQ(s.project.Obj[35], "07.03.2024") << "nothing was written: the save date stays";
    EXPECT_EQ(s.app.Modified, -1);
  }
  // A default Session has no path, so the save is refused; Sprak 1 gives the message in its other
  // language.
  Session f;
  f.settings.Sprak = 1;
  MessageSink sink;
  WriteProjectFile(f, SaveTime{}, sink);
  EXPECT_EQ(sink.error, "NON enregistr\xC3\xA9: Nom de fichier incorrect");
}

// Three failing saves: into a missing folder, over a directory, and into a folder without write
// permission; each must leave what was there and keep Modified and the save date.
TEST(ProjectFile, FailedSaveLeavesTheOldFile) {
  TempDir dir;
  Session s;
  s.Stdrd = smallStandard();
  // Into a folder that does not exist.
  s.app.ProjectPath = (dir.path / "fehlt" / "a.dh").string();
  s.app.Modified = -1;
  MessageSink sink;
  s.project.Obj[35] = "07.03.2024";
  EXPECT_FALSE(WriteProjectFile(s, SaveTime{1, 2, 2025, 0, 0}, sink).ok);
  EXPECT_EQ(sink.error,
            "Fehler beim Speichern von " + s.app.ProjectPath + ": Datei oder Ordner nicht gefunden");
  EXPECT_EQ(s.app.Modified, -1);
  EXPECT_EQ(s.project.Obj[35], "07.03.2024") << "no file was written: the save date stays";
  // Over something that cannot be replaced by a file: it stays as it was.
  fs::create_directories(dir.path / "ordner.dh" / "inhalt");
  s.app.ProjectPath = (dir.path / "ordner.dh").string();
  EXPECT_FALSE(WriteProjectFile(s, SaveTime{}, sink).ok);
  EXPECT_EQ(sink.error.rfind("Fehler beim Speichern von " + s.app.ProjectPath + ": ", 0), 0u);
  EXPECT_TRUE(fs::is_directory(dir.path / "ordner.dh" / "inhalt"));
  // Into a folder without write permission (not enforceable for root).
  fs::path ro = dir.path / "nur_lesen";
  fs::create_directories(ro);
  { std::ofstream(ro / "alt.dh", std::ios::binary) << "alter Inhalt"; }
  fs::permissions(ro, fs::perms::owner_read | fs::perms::owner_exec);
  std::error_code ec;
  // Root ignores permission bits, so a probe file shows whether the read-only folder is enforced;
  // only then are the error and the old content checked, otherwise the file holds the new bytes.
  const bool enforced = !std::ofstream(ro / "probe").is_open();
  s.app.ProjectPath = (ro / "alt.dh").string();
  WriteProjectFile(s, SaveTime{}, sink);
  if (enforced) {
    EXPECT_EQ(sink.error, "Fehler beim Speichern von " + s.app.ProjectPath + ": Permission denied");
  }
  EXPECT_EQ(fileBytes(ro / "alt.dh"), enforced ? "alter Inhalt" : bytesOf(s));
  fs::permissions(ro, fs::perms::owner_all, ec);
}

// Δ has no Windows-1252 code, so a normal save fails and no file is created.
TEST(ProjectFile, UnmappableTextRefusesTheSaveButNotTheAutosave) {
  TempDir dir;
  Session s;
  s.Stdrd = smallStandard();
  s.programDir = dir.path.string();
  s.app.ProjectPath = (dir.path / "a.dh").string();
  s.app.FileTitle = "a";
  s.project.rooms[3].Rbez = "Büro ΔT";
  s.app.Modified = -1;
  MessageSink sink;
  EXPECT_FALSE(WriteProjectFile(s, SaveTime{}, sink).ok);
  EXPECT_NE(sink.error.find("das Zeichen \"Δ\" kann im Zeichensatz Windows-1252 nicht geschrieben werden"),
            std::string::npos)
      << sink.error;
  EXPECT_FALSE(fs::exists(dir.path / "a.dh"));
  // The autosave writes '?' instead and leaves the project's own state alone.
  s.app.AutosaveRun = -1;
  sink.clear();
  ProjectWriteResult r = WriteProjectFile(s, SaveTime{}, sink);
  ASSERT_TRUE(r.ok) << sink.error;
  EXPECT_EQ(r.path, (dir.path / "autosave.dh").string());
  EXPECT_TRUE(r.fileLine.empty() && r.clipboardText.empty());
  EXPECT_EQ(s.app.Modified, -1);
  EXPECT_EQ(s.app.ProjectPath, (dir.path / "a.dh").string());
  EXPECT_NE(fileBytes(dir.path / "autosave.dh").find("B\xFCro ?T\r\n"), std::string::npos);
}

// A file that cannot be opened changes nothing, unlike a bad file, whose read first empties the
// catalog; the fixture then reads and its stem becomes the title.
TEST(ProjectFile, ReadFromDisk) {
  TempDir dir;
  Session s;
  s.app.DlgPath = (dir.path / "fehlt.dh").string();
  s.project.materials[3].Mat = "bleibt";
  MessageSink sink;
  EXPECT_FALSE(ReadProjectFile(s, sink).ok);
  EXPECT_EQ(sink.error,
            "Fehler beim \xC3\x96"
            "ffnen von " +
                s.app.DlgPath + ": Datei oder Ordner nicht gefunden");
  EXPECT_EQ(s.project.materials[3].Mat, "bleibt") << "a file that cannot be opened changes nothing";
  s.app.DlgPath = std::string(MIRTA_FIXTURES) + "/files/golden.dh";
  sink.clear();
  EXPECT_TRUE(ReadProjectFile(s, sink).ok) << sink.error;
  EXPECT_EQ(s.app.FileTitle, "golden");
}

// ProjectPath, when set, gives the title: its stem after the last slash, backslash or drive colon,
// empty when only a folder has a dot or the stem is empty. Without it, a .DK or .csv DlgPath gives
// the title and a .dh one keeps the old title.
TEST(FileTitle, DerivedFromProjectPathOrImportPath) {
  struct Case {
    std::string projectPath, dlgPath, before, title;
  };
  const Case cases[] = {
      {"/home/a/Haus Süd.dh", "", "x", "Haus Süd"},
      {"C:\\Daten\\Haus.dh", "", "x", "Haus"},
      {"D:Haus.dh", "", "x", "Haus"},
      {"/home/a.b/Haus", "", "x", ""},
      {"/home/a/.dh", "", "x", ""},
      {"", "/imp/Alt.DK", "x", "Alt"},
      {"", "/imp/ostrel.csv", "x", "ostrel"},
      {"", "/imp/p.dh", "x", "x"},
  };
  for (const Case& c : cases) {
    AppState app;
    app.ProjectPath = c.projectPath;
    app.DlgPath = c.dlgPath;
    app.FileTitle = c.before;
    DeriveFileTitle(app);
    EXPECT_EQ(app.FileTitle, c.title) << c.projectPath << c.dlgPath;
  }
}

// The import type follows the extension in any case: dk 1, csv 2, dh 0. Accepting a file also sets
// the title and clears Modified.
TEST(FileTitle, ChosenFileAndSaveAsProposal) {
  Session s;
  s.app.Modified = -1;
  AcceptChosenFile(s, "/imp/Alt.dk");
  EXPECT_EQ(s.app.ImportType, 1);
  EXPECT_EQ(s.app.FileTitle, "Alt");
  EXPECT_EQ(s.app.Modified, 0);
  AcceptChosenFile(s, "/imp/x.CSV");
  EXPECT_EQ(s.app.ImportType, 2);
  AcceptChosenFile(s, "/imp/x.dh");
  EXPECT_EQ(s.app.ImportType, 0);

  // Without PathW the proposal is programDir plus title and .dh; PathW is used as given, trailing
  // separator included; a project with its own path is proposed unchanged.
  s.programDir = "/prog";
  s.app.FileTitle = "Alt";
  s.app.ProjectPath = "";
  EXPECT_EQ(ProposedSaveAsPath(s), "/prog/Alt.dh");
  s.settings.PathW = "C:\\Projekte\\";
  EXPECT_EQ(ProposedSaveAsPath(s), "C:\\Projekte\\Alt.dh");
  s.app.ProjectPath = "/p/q.DH";
  EXPECT_EQ(ProposedSaveAsPath(s), "/p/q.DH");
}

// The autosave title is not used. Characters unfit for a file name become '_', so "  *?  " gives
// "__"; a name that trims to nothing falls back to the language's default, "Projet" for Sprak 1
// and "Projekt" for 0 and 2.
TEST(FileTitle, NameProposedForAProjectWithoutAFileOfItsOwn) {
  // Its file title (an import's), else its object name fit for a file name,
  // else "Projekt"; the PDF of the reports beside it with the same name.
  struct Case {
    const char* fileTitle;
    const char* object;  // Obj(0)
    int sprak;
    const char* proposed;
    const char* pdf;
  } cases[] = {
      {"Alt", "Schulhaus", 0, "/daten/Alt.dh", "/daten/Alt.pdf"},
      {"", "Schulhaus Nord", 0, "/daten/Schulhaus Nord.dh", "/daten/Schulhaus Nord.pdf"},
      {"autosave", "MFH Müller/Süd: 2. Etappe", 0, "/daten/MFH Müller_Süd_ 2. Etappe.dh",
       "/daten/MFH Müller_Süd_ 2. Etappe.pdf"},
      {"", "  *?  ", 0, "/daten/__.dh", "/daten/__.pdf"},
      {"", "   ", 0, "/daten/Projekt.dh", "/daten/Projekt.pdf"},
      {"", "", 1, "/daten/Projet.dh", "/daten/Projet.pdf"},
      {"", "...", 2, "/daten/Projekt.dh", "/daten/Projekt.pdf"},
  };
  for (const Case& c : cases) {
    Session s;
    s.settings.PathW = "/daten/";
    s.settings.Sprak = static_cast<int16_t>(c.sprak);
    s.app.FileTitle = c.fileTitle;
    s.project.Obj[0] = c.object;
    EXPECT_EQ(ProposedSaveAsPath(s), c.proposed) << c.object;
    EXPECT_EQ(ProposedPdfPath(s), c.pdf) << c.object;
    EXPECT_TRUE(SaveNeedsName(s)) << c.object;
  }
  // For a project with its own path only the last extension is swapped for pdf, so Haus.v2.DH
  // gives Haus.v2.pdf.
  Session own;
  own.app.ProjectPath = "/p/Haus.v2.DH";
  EXPECT_EQ(ProposedPdfPath(own), "/p/Haus.v2.pdf");
  EXPECT_FALSE(SaveNeedsName(own));
}

// Forbidden and control characters each become '_', spaces and dots are trimmed at both ends, and
// non-ASCII letters are kept.
TEST(FileTitle, SafeFileName) {
  const std::pair<const char*, const char*> cases[] = {
      {"Haus", "Haus"},
      {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
      {"Zeile\teins\r\n", "Zeile_eins__"},
      {" . Haus . ", "Haus"},
      {"....", ""},
      {"Überbauung «Sonnenhalde» été", "Überbauung «Sonnenhalde» été"},
  };
  for (const auto& [text, name] : cases) EXPECT_EQ(SafeFileName(text), name) << text;
  // At most 60 characters, umlauts counting as one.
  const std::string longName = SafeFileName(std::string(70, 'x') + "ä");
  EXPECT_EQ(longName, std::string(60, 'x'));
  EXPECT_EQ(SafeFileName(std::string(59, 'x') + "äöü"), std::string(59, 'x') + "ä");
}

}  // namespace
}  // namespace mirta
