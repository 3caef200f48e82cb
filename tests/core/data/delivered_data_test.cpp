// The program-folder files delivered in data/, read through the program's own
// readers: the four standard data files, the two material catalogs, the user
// settings and the pictures they name.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/startup.h"
#include "files/catalog_file.h"
#include "files/settings_file.h"
#include "files/standard_file.h"
#include "model/numeric.h"
#include "model/text.h"
#include "rooms/basics.h"
#include "rooms/standard_tables.h"

namespace mirta {
namespace {

namespace fs = std::filesystem;

std::string dataPath(const std::string& name) { return (fs::path(MIRTA_DATA) / fs::u8path(name)).string(); }

std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Width and height of a Windows bitmap; false when the file is not one.
bool bitmapSize(const std::string& path, int32_t& width, int32_t& height) {
  const std::string b = fileBytes(path);
  if (b.size() < 26 || b[0] != 'B' || b[1] != 'M') return false;
  auto le32 = [&b](size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
    return static_cast<int32_t>(v);
  };
  width = le32(18);
  height = le32(22);
  if (height < 0) height = -height;  // top-down bitmap
  return true;
}

// Text files of the program folder: Windows-1252 without the five undefined
// bytes, every line ended by CR LF.
void expectWindowsText(const std::string& path) {
  const std::string b = fileBytes(path);
  ASSERT_FALSE(b.empty()) << path;
  for (size_t i = 0; i < b.size(); ++i) {
    const auto c = static_cast<unsigned char>(b[i]);
    ASSERT_TRUE(c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D) << path << " byte " << i;
    if (c == '\n') {
      ASSERT_TRUE(i > 0 && b[i - 1] == '\r') << path << ": bare LF at byte " << i;
    }
    if (c == '\r') {
      ASSERT_TRUE(i + 1 < b.size() && b[i + 1] == '\n') << path << ": bare CR at byte " << i;
    }
  }
  EXPECT_EQ(b.substr(b.size() - 2), "\r\n") << path;
}

// ---------------------------------------------------------------------------
// Standard data files

struct StandardCase {
  const char* file;
  int sprak;
  size_t minStations;  // without the free-entry row
};

void PrintTo(const StandardCase& c, std::ostream* os) { *os << c.file; }

class DeliveredStandard : public ::testing::TestWithParam<StandardCase> {
 protected:
  void SetUp() override {
    session.programDir = MIRTA_DATA;
    session.settings.Sprak = static_cast<int16_t>(GetParam().sprak);
    std::string description;
    ASSERT_TRUE(LoadStandardFile(dataPath(GetParam().file), session.Stdrd, description)) << description;
  }
  Session session;
};

TEST_P(DeliveredStandard, IsWindowsTextWithItsNumberAndATitleTheBuildingCalculationAccepts) {
  expectWindowsText(dataPath(GetParam().file));
  int16_t sprak = -1;
  ASSERT_TRUE(StandardSprak(session.Stdrd, sprak));
  EXPECT_EQ(sprak, GetParam().sprak);
  const std::string& title = session.Stdrd[0];
  EXPECT_GT(text::length(title), 20u);
  EXPECT_LE(text::length(title), 90u) << "printed after \"Standard:  \" on the title page";
  // These two titles make the building calculation stop without a word.
  EXPECT_EQ(title.find("SIA 384.201 "), std::string::npos);
  EXPECT_EQ(title.find("Deutschland DIN EN 12831 Bbl 1:2008"), std::string::npos);
  // Values to be verified say so where the user sees the standard's name.
  EXPECT_TRUE(title.find("prüfen") != std::string::npos || title.find("vérifier") != std::string::npos)
      << title;
}

TEST_P(DeliveredStandard, EveryStationPassesTheBasicsCheckWithPlausibleClimate) {
  const int sprak = GetParam().sprak;
  const StationList list = BuildStationList(session.Stdrd, sprak);
  ASSERT_GE(list.stations.size(), GetParam().minStations + 1);
  EXPECT_EQ(session.Stdrd[static_cast<size_t>(list.base - 3)].rfind("A.4.R", 0), 0u);

  Basics& b = session.project.basics;
  b.N50 = 3;
  b.Gleinat = sprak < 2 ? 0.8f : 0.5f;
  b.Glage = 2;
  Zone& z = session.project.zones[1];
  z.Zon = "Haus";
  z.R1 = 1;
  z.R2 = 20;
  z.Cda = 30;
  std::set<std::string> names;
  for (size_t i = 1; i < list.stations.size(); ++i) {
    SCOPED_TRACE(list.stations[i].row);
    b.Station = static_cast<int16_t>(i);
    b.Hum = 450;
    if (sprak == 3) b.Tenorm = -13;  // typed by the user: the Austrian rows carry no temperature
    MessageSink sink;
    CheckBasics(session, sink);
    EXPECT_EQ(b.BasicsOk, -1) << sink.error;
    EXPECT_TRUE(sink.notices.empty());
    EXPECT_FALSE(text::trim(b.StationName).empty());
    EXPECT_TRUE(names.insert(text::trim(b.StationName)).second) << "station listed twice";
    if (sprak == 3) continue;
    if (sprak < 2) {
      // Values that are estimates or typical values say so in their row.
      const std::string remark = text::mid(list.stations[i].row, 50, 200);
      const bool marked =
          remark.find("prüfen") != std::string::npos || remark.find("ersetzen") != std::string::npos ||
          remark.find("vérifier") != std::string::npos || remark.find("remplacer") != std::string::npos;
      EXPECT_TRUE(marked) << "no provenance remark after the numbers";
      // Every Swiss climate value has a source: no unsourced estimate is left.
      EXPECT_NE(remark.find("SIA 2028"), std::string::npos) << "no source named";
      for (const char* estimate : {"Schätzwert", "estimation", "ersetzen", "remplacer"})
        EXPECT_EQ(remark.find(estimate), std::string::npos) << estimate;
    }
    EXPECT_GE(b.Tenorm, -25);
    EXPECT_LE(b.Tenorm, 0);
    EXPECT_GE(b.Te0, -3);
    EXPECT_LE(b.Te0, 14);
    EXPECT_GE(b.Humst, 0);
    EXPECT_LE(b.Humst, 2500);
    if (sprak == 2) {
      // The range of the DIN/TS 12831-1 postcode table; each row names it as its source.
      EXPECT_GE(b.Tenorm, -17);
      EXPECT_LE(b.Tenorm, -5);
      EXPECT_GE(b.Te0, 6);
      EXPECT_LE(b.Te0, 13);
      EXPECT_NE(text::mid(list.stations[i].row, 112, 200).find("DIN/TS 12831-1"), std::string::npos);
      // List entry: postcode, a blank, the place.
      const std::string postcode = text::left(b.StationName, 5);
      EXPECT_EQ(postcode.find_first_not_of("0123456789"), std::string::npos) << b.StationName;
      EXPECT_EQ(text::mid(b.StationName, 6, 1), " ");
    }
  }
}

TEST_P(DeliveredStandard, GroundTableGivesAFactorForEveryUsualDepth) {
  const GroundTable table = ReadGroundTable(session.Stdrd);
  ASSERT_FALSE(table.depth.empty());
  EXPECT_FALSE(table.tooManyRows);
  for (float z : {0.0f, 1.5f, 3.0f, 10.0f}) {
    const float f = GroundFactor(table, z);
    EXPECT_GT(f, 0.5f) << "z = " << z;
    EXPECT_LT(f, 2.0f) << "z = " << z;
  }
}

TEST_P(DeliveredStandard, LookupListsHoldValuesInTheirColumns) {
  const StandardTable air = ReadStandardTable(session.Stdrd, "A.2.11");
  ASSERT_GE(air.keyLine, 0);
  ASSERT_FALSE(air.rows.empty());
  EXPECT_FALSE(text::trim(air.title).empty());
  for (const std::string& row : air.rows) {
    EXPECT_FALSE(text::trim(text::left(row, 56)).empty()) << row;
    const double n = leadingNumber(text::mid(row, 57, 5));
    EXPECT_GT(n, 0) << row;
    EXPECT_LE(n, 3) << row;
  }
  const StandardTable temperatures = ReadStandardTable(session.Stdrd, {"A.4.2", "D.2"});
  ASSERT_GE(temperatures.keyLine, 0);
  ASSERT_FALSE(temperatures.rows.empty());
  for (const std::string& row : temperatures.rows) {
    EXPECT_FALSE(text::trim(text::left(row, 49)).empty()) << row;
    EXPECT_EQ(text::mid(row, 49, 1), " ") << "text runs into the value: " << row;
    const double t = leadingNumber(text::mid(row, 50));
    EXPECT_GE(t, 12) << row;
    EXPECT_LE(t, 26) << row;
  }
  // The printed list starts with the key line: it must fit a page.
  for (int line : {air.keyLine, temperatures.keyLine})
    EXPECT_LE(text::length(session.Stdrd[static_cast<size_t>(line)]), 100u)
        << session.Stdrd[static_cast<size_t>(line)];
}

TEST_P(DeliveredStandard, PictureSectionsNameExistingBitmapsAndA21ComesFirst) {
  for (const char* key : {"A.2.1", "A.2.4", "A.2.6", "A.2.7", "A.2.10"}) {
    SCOPED_TRACE(key);
    const int line = FindSection(session.Stdrd, key);
    ASSERT_GE(line, 0);
    // The prefix lookup must hit the section itself, not a longer key.
    EXPECT_EQ(session.Stdrd[static_cast<size_t>(line)].substr(0, std::string(key).size() + 1),
              std::string(key) + " ");
    const std::string path = StandardPicturePath(session, key);
    ASSERT_FALSE(path.empty());
    int32_t w = 0, h = 0;
    ASSERT_TRUE(bitmapSize(path, w, h)) << path;
    EXPECT_GE(w, 760);
    EXPECT_GE(h, 533);
  }
  EXPECT_LT(FindSection(session.Stdrd, "A.2.10"), FindSection(session.Stdrd, "A.2.11"));
}

INSTANTIATE_TEST_SUITE_P(AllStandards, DeliveredStandard,
                         ::testing::Values(StandardCase{"Standard-SIA-d.txt", 0, 40},
                                           StandardCase{"Standard-SIA-f.txt", 1, 40},
                                           StandardCase{"Standard-DIN.txt", 2, 33},
                                           StandardCase{"Standard-ÖNORM.txt", 3, 20}));

// ---------------------------------------------------------------------------
// Material catalogs

std::vector<Material> readCatalog(const std::string& name) {
  std::vector<Material> catalog(kMaxMaterial + 1);
  std::string description;
  EXPECT_TRUE(ReadCatalogFile(dataPath(name), catalog, description)) << description;
  return catalog;
}

class DeliveredCatalog : public ::testing::TestWithParam<const char*> {};

TEST_P(DeliveredCatalog, MaterialsInGroupsWithSourcesAndValuesTheEditorAccepts) {
  expectWindowsText(dataPath(GetParam()));
  const std::vector<Material> catalog = readCatalog(GetParam());
  int materials = 0, headings = 0;
  for (int code = 1; code <= kMaxMaterial; ++code) {
    const Material& m = catalog[static_cast<size_t>(code)];
    if (m.Mat.empty()) continue;
    SCOPED_TRACE(std::to_string(code) + " " + m.Mat);
    EXPECT_EQ(m.Mat.find('"'), std::string::npos);
    EXPECT_EQ(m.Matbem.find('"'), std::string::npos);
    if (m.Rho <= 0) {
      EXPECT_LE(text::length(m.Mat), 90u);  // printed cut to 90 characters
      ++headings;
      EXPECT_EQ(m.La, 0);
      continue;
    }
    ++materials;
    EXPECT_LE(text::length(m.Mat), 50u);  // one list row
    // The catalog editor refuses densities above 9000 and conductivities above 400.
    EXPECT_LE(m.Rho, 9000);
    EXPECT_GE(m.La, 0);
    EXPECT_LE(m.La, 400);
    // The remark names the source; the printed catalog shows 25 characters.
    EXPECT_FALSE(text::trim(m.Matbem).empty());
    EXPECT_LE(text::length(m.Matbem), 25u);
  }
  EXPECT_GE(materials, 150);
  EXPECT_GE(headings, 12);
}

TEST_P(DeliveredCatalog, ThreeMarkedAirLayersAndGroundSoils) {
  const std::vector<Material> catalog = readCatalog(GetParam());
  int airLayers = 0;
  for (const Material& m : catalog) airLayers += m.Rho > 0 && m.La == 0;
  EXPECT_EQ(airLayers, 3);
  // Each of the three marks the layer calculation looks for is carried by one
  // entry only, an air layer: a group heading (La 0 too) entered as a layer
  // code must not pass for an air layer.
  for (const char* mark : {"-'-", "<->", "-.-"}) {
    int hits = 0;
    for (const Material& m : catalog) {
      if (m.Mat.find(mark) == std::string::npos) continue;
      ++hits;
      EXPECT_GT(m.Rho, 0) << m.Mat;
      EXPECT_EQ(m.La, 0) << m.Mat;
    }
    EXPECT_EQ(hits, 1) << mark;
  }
  // Soils: the materials of the last group, conductivities 1.5 .. 3.5.
  int soils = 0;
  int group = 0;
  for (int code = 1; code <= kMaxMaterial; ++code) {
    const Material& m = catalog[static_cast<size_t>(code)];
    if (m.Mat.empty()) continue;
    if (m.Rho <= 0) {
      group = code;
      continue;
    }
    const std::string heading = catalog[static_cast<size_t>(group)].Mat;
    if (heading.rfind("Erdreich", 0) == 0 || heading.rfind("Terrain", 0) == 0) {
      ++soils;
      EXPECT_GE(m.La, 1.5f) << m.Mat;
      EXPECT_LE(m.La, 3.5f) << m.Mat;
    }
  }
  EXPECT_EQ(soils, 3);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, DeliveredCatalog, ::testing::Values("Baukat.txt", "Catmat.txt"));

TEST(DeliveredCatalogs, GermanAndFrenchShareCodesAndValues) {
  const std::vector<Material> de = readCatalog("Baukat.txt");
  const std::vector<Material> fr = readCatalog("Catmat.txt");
  int differentNames = 0;
  for (int code = 1; code <= kMaxMaterial; ++code) {
    const Material& a = de[static_cast<size_t>(code)];
    const Material& b = fr[static_cast<size_t>(code)];
    SCOPED_TRACE(std::to_string(code) + " " + a.Mat);
    EXPECT_EQ(a.Mat.empty(), b.Mat.empty());
    EXPECT_EQ(a.Rho, b.Rho);
    EXPECT_EQ(a.La, b.La);
    differentNames += a.Mat != b.Mat;
  }
  EXPECT_GT(differentNames, 150) << "French designations";
}

// The French files hold no German text (place names aside); the catalog's
// first lines are fixed by the file layout.
TEST(DeliveredFrenchFiles, HoldNoGermanText) {
  std::vector<std::string> texts(kStdrdLines);
  std::string description;
  ASSERT_TRUE(LoadStandardFile(dataPath("Standard-SIA-f.txt"), texts, description)) << description;
  for (const Material& m : readCatalog("Catmat.txt")) {
    texts.push_back(m.Mat);
    texts.push_back(m.Matbem);
  }
  for (const std::string& text : texts)
    for (const char* german : {"prüf", "Quelle", "Richtwert", "Schätz", "geschätzt", "Bild)", "Raumart",
                               "Eingabe", "Wärme", "Luft", "stein", "platte", "putz", "ß"})
      EXPECT_EQ(text.find(german), std::string::npos) << text;
}

// ---------------------------------------------------------------------------
// User settings and start-up

TEST(DeliveredSettings, ValidDefaultsForPrintingOnA4) {
  expectWindowsText(dataPath("Userh.txt"));
  UserSettings s;
  std::string description;
  ASSERT_TRUE(ReadSettingsFile(dataPath("Userh.txt"), s, description)) << description;
  EXPECT_EQ(s.Sprak, 0);
  EXPECT_EQ(s.Fona[0], "Courier New");
  EXPECT_EQ(s.Fona[1], "Courier New");
  // The font dialog offers 7..12 points for the normal font and 8..14 for titles.
  EXPECT_GE(s.Fosi[0], 7);
  EXPECT_LE(s.Fosi[0], 12);
  EXPECT_GE(s.Fosi[1], 8);
  EXPECT_LE(s.Fosi[1], 14);
  // About 100 columns at the normal size (0.6 em per character) must fit the
  // A4 width of 8.27 inches with the left margin.
  EXPECT_LE((100 + s.Rand[1]) * s.Fosi[0] * 0.6 / 72, 8.27 - 0.2);
  EXPECT_GE(s.Pglen, 10.0f);
  EXPECT_LE(s.Pglen, 11.69f);
  EXPECT_TRUE(s.PathW.empty());
  EXPECT_TRUE(s.PathK.empty());
}

TEST(DeliveredStartup, TheProgramFolderStartsInSwissGerman) {
  Session session;
  session.programDir = MIRTA_DATA;
  const StartupResult r = LoadStartupFiles(session);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(session.Stdrd[1], "0");
  EXPECT_FALSE(session.project.materials[2].Mat.empty());
}

TEST(DeliveredPictures, EveryBitmapIsLargeEnoughForTheViewer) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(MIRTA_DATA)) {
    if (entry.path().extension() != ".bmp") continue;
    ++count;
    int32_t w = 0, h = 0;
    ASSERT_TRUE(bitmapSize(entry.path().string(), w, h)) << entry.path();
    EXPECT_GE(w, 760) << entry.path();
    EXPECT_GE(h, 533) << entry.path();
    EXPECT_LT(fs::file_size(entry.path()), 400'000u) << entry.path();
  }
  EXPECT_TRUE(fs::exists(dataPath("b_Fenster.bmp")));
  EXPECT_TRUE(fs::exists(dataPath("b_Erdreich ISO13370.bmp")));
  EXPECT_GE(count, 12);
}

}  // namespace
}  // namespace mirta
