// ImportCsv on the hand-made exports full.csv (1029 lines, decimal comma) and
// short.csv (881 lines, decimal point), written line by line from the layout
// of the Ostrel export (tests/fixtures/import/make_fixtures.py).
#include "import/csv_import.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "import_test_support.h"

namespace mirta {
namespace {

using testing::fixture;
using testing::sessionWithCatalog;

// NaN works as the marker because no real K equals it. expectComponent must test it with
// std::isnan, since NaN compares unequal even to itself.
constexpr float kAny = NAN;  // K recomputed by the component calculation: checked elsewhere

// One component's expected state, with c as its index in p.components. co0, co1 and d list layers
// from 1 upward, and every layer beyond their length must be 0. rsi and rse are compared with
// R[0][0] and R[10][0].
struct Expected {
  int c;
  std::string bez;
  int wahl;
  float k, b, g, fa1;
  std::vector<int> co0, co1;
  std::vector<float> d;
  float rsi, rse;
};

// Codes of new materials: the highest free code first (1198 is a heading).
constexpr int kMineralwolle = 1200, kKalkzement = 1199, kHolz = 1197, kBeton = 1196, kXps = 1195,
              kKies = 1194;

// Components both fixtures must give alike, whatever the decimal separator.
const std::vector<Expected> kCommon = {
    // layers from the catalog (5, 10) and new ones; Backstein's line has no ";"
    {1,
     "Aussenwand verputzt",
     0,
     kAny,
     1,
     0,
     0,
     {5, 10, kMineralwolle, kKalkzement},
     {},
     {0.01f, 0.15f, 0.16f, 0.02f},
     0.125f,
     0.04f},
    // the air layer with conductivity 0 is skipped, the next layers move up
    {2,
     "Dach \"Sparren\"",
     0,
     kAny,
     0.9f,
     0,
     0,
     {kHolz, kMineralwolle, 20},
     {},
     {0.024f, 0.2f, 0.0125f},
     0.1f,
     0.05f},
    {3, "", 0, kAny, 0, 0, 0, {}, {}, {}, 0, 0},
    {15, "Fenster Holz-Metall", 2, 1.1f, 1, 0.5f, 0.7f, {}, {}, {}, 0, 0},
    {16, "", 2, 0, 0, 0, 0, {}, {}, {}, 0, 0},
    {17, "Wand gegen unbeheizt", 2, 0.3f, 0.6f, 0, 0, {}, {}, {}, 0, 0},
    {18, "", 2, 0, 1, 0, 0, {}, {}, {}, 0, 0},  // K 0: designation emptied
    // two sections: Fa1 in percent; section 1 takes no thickness; "Holz Ständer"
    // matches Holz "Fichte" by its first two characters, density and conductivity
    {19,
     "Holzständerwand",
     0,
     kAny,
     1,
     0,
     0.15f,
     {20, kMineralwolle},
     {20, kHolz},
     {0.0125f, 0.16f},
     0.13f,
     0.04f},
    {22, "Kellerwand", 2, 0.4f, 0.5f, 0, 0, {}, {}, {}, 0, 0},
    {23, "", 2, 0, 0, 0, 0, {}, {}, {}, 0, 0},
    {32, "Tür Keller", 2, 2.5f, 0.5f, 0, 0, {}, {}, {}, 0, 0},
    {36, "Tür Eingang", 2, 1.5f, 1, 0, 0, {}, {}, {}, 0, 0},
    {37, "", 2, 0, 1, 0.4f, 0.6f, {}, {}, {}, 0, 0},  // K 0: designation emptied
    {41, "Balkonplatte", 3, 0.25f, 1, 0, 0, {}, {}, {}, 0, 0},
    {42, "", 3, 0, 1, 0, 0, {}, {}, {}, 0, 0},  // Psi 0: no designation, not listed as used
    {45, "Attika", 3, 0.15f, 1, 0, 0, {}, {}, {}, 0, 0},
    {46, "Stützenkopf", 4, 0.6f, 1, 0, 0, {}, {}, {}, 0, 0},
};

// Components 20 and 21 of the full file: layered, layer number = row number.
const std::vector<Expected> kFullOnly = {
    {20,
     "Boden gegen Erdreich neu",
     0,
     kAny,
     0.7f,
     0,
     0.1f,
     {kBeton, 0, kXps},
     {kBeton, 0, kKies},
     {0.25f, 0.03f, 0.12f},
     0.165f,
     0},
    {21, "Decke gegen Estrich", 0, kAny, 0.8f, 0, 0, {}, {}, {}, 0, 0},
};
// The short file ends after line 881: the entered values stay.
const std::vector<Expected> kShortOnly = {
    {20, "Boden gegen Erdreich", 2, 0.35f, 0.7f, 0, 0, {}, {}, {}, 0, 0},
    {21, "Decke gegen Estrich", 2, 0.25f, 0.8f, 0, 0, {}, {}, {}, 0, 0},
};

// A material the import has to add, with the catalog code it must land on.
struct NewMaterial {
  int code;
  Material m;
};
// Added by both files. Codes are handed out downward from the highest free code, skipping the
// heading at 1198.
const std::vector<NewMaterial> kCommonMaterials = {
    {kMineralwolle, {"Mineralwolle", 30, 0.036f, ""}},
    {kKalkzement, {"Kalkzementputz", 1800, 0.87f, ""}},
    {kHolz, {"Holz Fichte", 450, 0.13f, ""}},  // double quotes removed
};
// Only full.csv adds these, through the layers of its component 20.
const std::vector<NewMaterial> kFullMaterials = {
    {kBeton, {"Beton", 2400, 2.3f, ""}},
    {kXps, {"XPS", 30, 0.034f, ""}},
    {kKies, {"Kies", 1900, 2.0f, ""}},
};

// Project data by Obj index, expected only under option 1; option 2 must leave Obj alone.
const std::vector<std::pair<int, std::string>> kObj = {
    {18, "Müller Planer AG"},
    {20, "Bahnhofstrasse 1, 8000 Zürich"},
    {21, "044 123 45 67"},
    {22, ""},  // ";" beyond the width: left unchanged
    {23, "info@planer.ch"},
    {19, "Hans Müller"},
    {0, "MFH Sonnenweg"},
    {1, "Sonnenweg 5, 3000 Bern"},
    {6, "Bauherr Genossenschaft"},
    {9, "031 111 11 11"},
    {10, "031 111 11 12"},
    {11, "bauherr@example.ch"},
    {7, "Vertreterin Frei"},
    {8, "Postfach 9, 3000 Bern"},
    {12, "Architekt Béguelin"},
    {13, "Projektleiter Roth"},
    {14, "Rue du Lac 2, 2000 Neuchâtel"},
    {15, "032 222 22 22"},
    {16, "032 222 22 23"},
    {17, "arch@example.ch"},
};

void expectComponent(const Project& p, const Expected& e) {
  SCOPED_TRACE("component " + std::to_string(e.c));
  // p.components is indexed directly by e.c; the expectation lists only use indices 1 to 46.
  const Component& k = p.components[e.c];
  EXPECT_EQ(k.Bauteilbez, e.bez);
  EXPECT_EQ(k.Wahl, e.wahl);
  if (!std::isnan(e.k)) {
    EXPECT_FLOAT_EQ(k.K, e.k);
  }
  EXPECT_FLOAT_EQ(k.B, e.b);
  EXPECT_FLOAT_EQ(k.G, e.g);
  EXPECT_FLOAT_EQ(k.Fa1, e.fa1);
  // Checks every layer up to kMaxLayer, so a stray layer left beyond the expected ones also fails.
  for (int j = 1; j <= kMaxLayer; ++j) {
    // Layers are 1-based while the vectors are 0-based, hence j − 1.
    int co0 = j <= int(e.co0.size()) ? e.co0[j - 1] : 0;
    int co1 = j <= int(e.co1.size()) ? e.co1[j - 1] : 0;
    float d = j <= int(e.d.size()) ? e.d[j - 1] : 0;
    EXPECT_EQ(k.Co[j][0], co0) << "layer " << j;
    EXPECT_EQ(k.Co[j][1], co1) << "layer " << j;
    EXPECT_FLOAT_EQ(k.D[j], d) << "layer " << j;
  }
  EXPECT_FLOAT_EQ(k.R[0][0], e.rsi);
  EXPECT_FLOAT_EQ(k.R[10][0], e.rse);
}

// Compares name, density, conductivity and remark at the listed codes only.
void expectMaterials(const Project& p, const std::vector<NewMaterial>& list) {
  for (const auto& n : list) {
    SCOPED_TRACE("code " + std::to_string(n.code));
    EXPECT_EQ(p.materials[n.code].Mat, n.m.Mat);
    EXPECT_EQ(p.materials[n.code].Rho, n.m.Rho);
    EXPECT_FLOAT_EQ(p.materials[n.code].La, n.m.La);
    EXPECT_EQ(p.materials[n.code].Matbem, n.m.Matbem);
  }
}

// Counts codes 1 to kMaxMaterial that have a name, so a material written to an unexpected slot
// changes the total.
int usedCodes(const Project& p) {
  int n = 0;
  for (int code = 1; code <= kMaxMaterial; ++code) n += !p.materials[code].Mat.empty();
  return n;
}

// A project that option 2 must keep apart from its components.
Session existingProject() {
  // Every part here is something option 2 must keep, apart from component 1, which the file
  // replaces.
  Session s = sessionWithCatalog();
  Project& p = s.project;
  p.Obj[0] = "Bestehendes Projekt";
  p.Obj[18] = "Bisheriger Planer";
  p.basics.Hum = 500;
  p.basics.Glage = 2;
  // Set to −1 so the tests can see the import reset it to 0.
  p.basics.ResultsOk = -1;
  p.rooms[1].Rbez = "Wohnen";
  // The room line must survive option 2; the test checks only its Art.
  p.rooms[1].lines[1] = {4, 1, 5, 2.5f, 1, 0, 0, 0, 20, 20, 0, 0, 0};
  p.components[50].Bauteilbez = "Eigene Wand";
  p.components[50].Wahl = 2;  // U entered
  p.components[50].K = 0.5f;
  p.components[50].B = 1;
  p.components[1].Bauteilbez = "Alte Wand";
  // Six layers against the four that component 1 has in the file: layers 5 and 6 would show if the
  // import only overwrote the layers it reads.
  for (int j = 1; j <= 6; ++j) {
    p.components[1].Co[j][0] = 10;
    p.components[1].D[j] = 0.1f;
  }
  // Must come back as 0, since the replaced component starts empty.
  p.components[1].Asum = 99;
  s.app.ImportOpt = 2;
  return s;
}

// Fixture name, the decimal separator passed to ImportCsv, and whether it is the full file.
struct FileCase {
  const char* file;
  char sep;
  bool full;
};
class CsvFiles : public ::testing::TestWithParam<FileCase> {};

TEST_P(CsvFiles, OptionOneTakesAllUsableData) {
  const FileCase fc = GetParam();
  Session s = sessionWithCatalog();
  s.app.ImportOpt = 1;
  MessageSink sink;
  CsvImportResult r = ImportCsv(s, fixture(fc.file), fc.sep, sink);
  ASSERT_TRUE(r.ok) << sink.error;
  EXPECT_EQ(r.report.layeredTwentyOne, fc.full);
  const Project& p = s.project;
  for (const auto& e : kCommon) expectComponent(p, e);
  for (const auto& e : fc.full ? kFullOnly : kShortOnly) expectComponent(p, e);
  expectMaterials(p, kCommonMaterials);
  if (fc.full) expectMaterials(p, kFullMaterials);
  // 5 entries of the test catalog, 3 (or 6) new ones, nothing else
  EXPECT_EQ(usedCodes(p), fc.full ? 11 : 8);
  EXPECT_EQ(p.materials[1198].Mat, "Dämmstoffe");  // a heading is never taken as free
  for (const auto& [i, text] : kObj) EXPECT_EQ(p.Obj[i], text) << "Obj(" << i << ")";
  EXPECT_EQ(p.basics.Hum, 1235);  // 1234.6 rounded
  // After the import: option done, results stale, flags above 1 mark the component
  EXPECT_EQ(s.app.ImportOpt, 0);
  EXPECT_EQ(p.basics.ResultsOk, 0);
  EXPECT_EQ(r.report.flags[2], 2);
  EXPECT_EQ(r.report.flags[15], 2);  // 2.4 rounded
  EXPECT_EQ(p.components[2].Status, 0);
  EXPECT_EQ(p.components[15].Status, 0);
  // The status line puts two spaces around the path and six before the project name from Obj 0.
  EXPECT_EQ(r.fileLine, "Datei  " + fixture(fc.file) + "  geöffnet      MFH Sonnenweg");
  EXPECT_TRUE(sink.error.empty());
  EXPECT_TRUE(sink.notices.empty());
}

TEST_P(CsvFiles, OptionTwoReplacesOnlyTheComponents) {
  const FileCase fc = GetParam();
  Session s = existingProject();
  MessageSink sink;
  ASSERT_TRUE(ImportCsv(s, fixture(fc.file), fc.sep, sink).ok) << sink.error;
  const Project& p = s.project;
  for (const auto& e : kCommon) expectComponent(p, e);  // component 1 entirely replaced
  for (const auto& e : fc.full ? kFullOnly : kShortOnly) expectComponent(p, e);
  EXPECT_FLOAT_EQ(p.components[1].Asum, 0);
  // Component 50 is not in the file and keeps its hand-entered U.
  EXPECT_EQ(p.components[50].Bauteilbez, "Eigene Wand");
  EXPECT_FLOAT_EQ(p.components[50].K, 0.5f);
  EXPECT_EQ(p.Obj[0], "Bestehendes Projekt");
  EXPECT_EQ(p.Obj[18], "Bisheriger Planer");
  EXPECT_EQ(p.basics.Hum, 500);
  EXPECT_EQ(p.basics.Glage, 2);
  EXPECT_EQ(p.rooms[1].Rbez, "Wohnen");
  EXPECT_EQ(p.rooms[1].lines[1].Art, 1);
  // Even option 2 marks the results stale.
  EXPECT_EQ(p.basics.ResultsOk, 0);
  EXPECT_EQ(s.app.ImportOpt, 0);
}

// Each fixture runs with its own decimal separator, and the suffix Full or Short names the test.
INSTANTIATE_TEST_SUITE_P(Import, CsvFiles,
                         ::testing::Values(FileCase{"full.csv", ',', true},
                                           FileCase{"short.csv", '.', false}),
                         [](const ::testing::TestParamInfo<FileCase>& param) {
                           return std::string(param.param.full ? "Full" : "Short");
                         });

TEST(CsvImport, LayeredComponentIsRecalculated) {
  Session s = sessionWithCatalog();
  s.app.ImportOpt = 1;
  MessageSink sink;
  ASSERT_TRUE(ImportCsv(s, fixture("short.csv"), '.', sink).ok);
  // Component 1: Rsi 0.125 + Rse 0.04 + 0.01/0.7 + 0.15/0.44 + 0.16/0.036 + 0.02/0.87
  const double rtb = 0.125 + 0.04 + 0.01 / 0.7 + 0.15 / 0.44 + 0.16 / 0.036 + 0.02 / 0.87;
  EXPECT_NEAR(s.project.components[1].K, 1 / rtb, 1e-5);
  // Four layers, as listed for component 1 in kCommon.
  EXPECT_EQ(s.project.components[1].Anzschicht, 4);
  EXPECT_EQ(s.project.components[1].Status, -1);  // import flag 1 leaves it valid
}

std::string fileBytes(const std::string& path) {
  // Read in binary so the CRLF line ends stay, because withLine and firstLines search for "\r\n".
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The bytes with line n (1-based) replaced.
std::string withLine(std::string bytes, size_t n, const std::string& text) {
  // start skips n − 1 line ends; for n = 744 it passes 743 CRLF pairs. The text up to the line's
  // own CRLF is then replaced, and that CRLF stays.
  size_t start = 0;
  for (size_t i = 1; i < n; ++i) start = bytes.find("\r\n", start) + 2;
  size_t end = bytes.find("\r\n", start);
  return bytes.replace(start, end - start, text);
}

std::string firstLines(const std::string& bytes, size_t n) {
  size_t end = 0;
  for (size_t i = 0; i < n; ++i) end = bytes.find("\r\n", end) + 2;
  return bytes.substr(0, end);
}

TEST(CsvImport, WordInValueFieldGivesReadErrorAndKeepsWhatWasRead) {
  Session s = sessionWithCatalog();
  s.project.components[19].Bauteilbez = "Vorher 19";
  s.app.ImportOpt = 1;
  // The replaced line is a value field, so "abc" cannot be read as a number.
  std::string bytes = withLine(fileBytes(fixture("full.csv")), 744, "abc;");  // K of component 17
  MessageSink sink;
  // The path is not opened here; it only appears in the error text.
  CsvImportResult r = ImportCsvBytes(s, bytes, "/daten/export.csv", ',', sink);
  EXPECT_FALSE(r.ok);
  EXPECT_THAT(sink.error, ::testing::StartsWith("Fehler beim Öffnen von /daten/export.csv: "));
  EXPECT_THAT(sink.error, ::testing::HasSubstr("744"));
  const Project& p = s.project;
  EXPECT_EQ(p.components[15].Bauteilbez, "Fenster Holz-Metall");
  EXPECT_EQ(p.components[1].Co[3][0], kMineralwolle);
  EXPECT_EQ(p.materials[kHolz].Mat, "Holz Fichte");  // no quotes left in the catalog
  // Its designation was read before the failing K line, so the designation is set while K stays 0.
  EXPECT_EQ(p.components[17].Bauteilbez, "Wand gegen unbeheizt");
  EXPECT_FLOAT_EQ(p.components[17].K, 0);
  EXPECT_EQ(p.components[19].Bauteilbez, "Vorher 19");  // not reached
  EXPECT_EQ(s.app.ImportOpt, 1);                        // the import did not end
  EXPECT_EQ(p.basics.ResultsOk, 0);
}

TEST(CsvImport, FileEndingTooEarlyIsAReadError) {
  const std::string bytes = fileBytes(fixture("full.csv"));
  // 880 ends one line short of the end of short.csv. 900 continues past 881, so the import goes on
  // into the layered component 20 and then runs out.
  for (size_t n : {500u, 880u, 900u}) {  // 900: goes on after 881 but ends within component 20
    Session s = sessionWithCatalog();
    MessageSink sink;
    EXPECT_FALSE(ImportCsvBytes(s, firstLines(bytes, n), "x.csv", ',', sink).ok) << n;
    EXPECT_THAT(sink.error, ::testing::HasSubstr("Dateiende")) << n;
  }
}

TEST(CsvImport, MissingFile) {
  Session s = sessionWithCatalog();
  MessageSink sink;
  EXPECT_FALSE(ImportCsv(s, fixture("fehlt.csv"), ',', sink).ok);
  EXPECT_THAT(sink.error, ::testing::StartsWith("Fehler beim Öffnen von " + fixture("fehlt.csv") + ": "));
  // A failed open leaves the catalog from sessionWithCatalog as it was.
  EXPECT_EQ(s.project.materials[5].Mat, "Gipsputz weiss");
}

TEST(CsvImport, FullCatalogRefusesNewMaterialsWithoutOverwriting) {
  Session s = sessionWithCatalog();
  auto& m = s.project.materials;
  // Fills every empty code, so no free code is left for a new material.
  for (int code = 1; code <= kMaxMaterial; ++code)
    if (m[code].Mat.empty()) m[code] = {"Stoff " + std::to_string(code), 100, 1.0f, ""};
  // A copy: m is a reference and would otherwise change along with the catalog.
  const std::vector<Material> before = m;
  s.app.ImportOpt = 1;
  MessageSink sink;
  // A full catalog is no read error, and the import still succeeds.
  ASSERT_TRUE(ImportCsv(s, fixture("short.csv"), '.', sink).ok) << sink.error;
  for (int code = 1; code <= kMaxMaterial; ++code) {
    EXPECT_EQ(m[code].Mat, before[code].Mat) << code;
    EXPECT_FLOAT_EQ(m[code].La, before[code].La) << code;
  }
  // Component 1 keeps the layers found in the catalog; it is marked not valid.
  const Component& k = s.project.components[1];
  EXPECT_EQ(k.Co[1][0], 5);
  EXPECT_EQ(k.Co[2][0], 10);
  EXPECT_EQ(k.Co[3][0], 0);
  EXPECT_EQ(k.Status, 0);
  // Component 19 also needs the refused Mineralwolle, so it is marked not valid too.
  EXPECT_EQ(s.project.components[19].Status, 0);
  // One notice for the whole import. It names the refused material and the first component using
  // it.
  ASSERT_EQ(sink.notices.size(), 1u);
  EXPECT_THAT(sink.notices[0], ::testing::StartsWith("Baustoffkatalog voll"));
  EXPECT_THAT(sink.notices[0], ::testing::HasSubstr("Mineralwolle (Bauteil 1)"));
}

}  // namespace
}  // namespace mirta
