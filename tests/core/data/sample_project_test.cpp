// The delivered sample projects open, recalculate without an error and give
// the building heat load they were saved with.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "app/open_project.h"
#include "app/recalculate.h"
#include "app/startup.h"
#include "files/catalog_file.h"
#include "files/standard_file.h"

namespace mirta {
namespace {

// Each parameter is the file name of a sample project in the program folder; the test opens it
// from there.
class DeliveredSample : public ::testing::TestWithParam<const char*> {};

TEST_P(DeliveredSample, RecalculatesWithoutErrorToItsSavedResult) {
  Session session;
  session.programDir = MIRTA_DATA;
  // The startup files must load before the project is opened, since the opened project is then
  // compared with this session's state.
  ASSERT_TRUE(LoadStartupFiles(session).ok);
  MessageSink sink;
  const std::string path = (std::filesystem::path(MIRTA_DATA) / GetParam()).string();
  const OpenProjectResult opened = OpenProject(session, path, sink);
  ASSERT_TRUE(opened.read.ok) << sink.error;
  EXPECT_TRUE(opened.read.complete);
  EXPECT_EQ(session.project.basics.ResultsOk, -1);
  // The load stored in the file, kept before anything recalculates it; the result must come back
  // within 0.5 of it.
  const float savedQhl = session.project.building.Qhl;
  // Only the French sample is expected to switch the language to 1; any other name expects 0, and
  // opening the project sets the session's language.
  const int expectedSprak = std::string(GetParam()) == "Exemple.dh" ? 1 : 0;
  EXPECT_EQ(session.settings.Sprak, expectedSprak);

  // The project carries copies of the standard text and of the catalog; they
  // must be those delivered beside it, or the sample shows outdated values.
  const std::filesystem::path data(MIRTA_DATA);
  std::string description;
  std::vector<std::string> standard(kStdrdLines);
  ASSERT_TRUE(
      LoadStandardFile((data / (expectedSprak == 1 ? "Standard-SIA-f.txt" : "Standard-SIA-d.txt")).string(),
                       standard, description))
      << description;
  // Lines are compared up to and including the "===" line; anything after it is not checked.
  for (size_t i = 0; i < standard.size(); ++i) {
    ASSERT_EQ(session.Stdrd[i], standard[i]) << "standard line " << i;
    if (standard[i] == "===") break;
  }
  std::vector<Material> catalog(kMaxMaterial + 1);
  ASSERT_TRUE(ReadCatalogFile((data / (expectedSprak == 1 ? "Catmat.txt" : "Baukat.txt")).string(), catalog,
                              description))
      << description;
  // Code 0 is not compared; every catalog code from 1 to kMaxMaterial must match in name, density,
  // conductivity and remark.
  for (int code = 1; code <= kMaxMaterial; ++code) {
    const Material& a = session.project.materials[static_cast<size_t>(code)];
    const Material& b = catalog[static_cast<size_t>(code)];
    EXPECT_TRUE(a.Mat == b.Mat && a.Rho == b.Rho && a.La == b.La && a.Matbem == b.Matbem)
        << "catalog code " << code;
  }

  const RecalcReport report = RecalculateAll(session);
  // Every component method is used, and none is incorrect.
  std::set<int> methods;
  for (const ComponentMessages& c : report.components) {
    const Component& comp = session.project.components[static_cast<size_t>(c.number)];
    EXPECT_EQ(comp.Status, -1) << c.number << c.error;
    EXPECT_TRUE(c.error.empty()) << c.number << c.error;
    // Ground components are keyed as 50 plus their ground choice, so each ground variant counts on
    // its own: Wahl 5 with Erdwahl 3 gives 53.
    methods.insert(comp.Wahl == 5 ? 50 + comp.Erdwahl : comp.Wahl);
    if (comp.Wahl == 0 && comp.B > 0 && comp.B < 1) methods.insert(100);  // unheated neighbour
    if (comp.Wahl == 0 && comp.B == 0) methods.insert(101);               // heated neighbour
    if (comp.Wahl == 0 && comp.Fa1 > 0) methods.insert(102);              // two sections
  }
  // The sample must use every one of these keys, so it covers each method and the three special
  // cases of method 0.
  for (int m : {0, 1, 2, 3, 4, 50, 53, 100, 101, 102}) EXPECT_TRUE(methods.count(m)) << "method " << m;
  EXPECT_TRUE(report.basics.error.empty()) << report.basics.error;
  EXPECT_TRUE(report.building.error.empty()) << report.building.error;
  EXPECT_TRUE(report.building.notices.empty());
  ASSERT_EQ(session.project.basics.ResultsOk, -1);
  int rooms = 0;
  // Rooms with no load are taken as unused and skipped; at least ten rooms must carry a load.
  for (int r = 1; r <= kMaxRoom; ++r) {
    const Room& room = session.project.rooms[static_cast<size_t>(r)];
    if (room.Qhr == 0) continue;
    ++rooms;
    EXPECT_EQ(room.RoomOk, -1) << r;
  }
  EXPECT_GE(rooms, 10);
  EXPECT_GE(session.project.basics.ZoneCount, 2);
  // The zones are named in the sample's language.
  const std::vector<std::string> zoneNames = expectedSprak == 1
                                                 ? std::vector<std::string>{"SS", "Rez", "Étage"}
                                                 : std::vector<std::string>{"UG", "EG", "OG"};
  // Zone names are checked from index 1; zone 0 is not named here and supplies the area below.
  for (size_t z = 1; z <= zoneNames.size(); ++z) EXPECT_EQ(session.project.zones[z].Zon, zoneNames[z - 1]);
  EXPECT_NEAR(session.project.building.Qhl, savedQhl, 0.5f);
  // A plausible load for a new, well-insulated single-family house.
  const float perArea = session.project.building.Qhl / session.project.zones[0].Arz;
  EXPECT_GE(perArea, 15);
  EXPECT_LE(perArea, 50);
}

// The German and the French sample run through the same checks.
INSTANTIATE_TEST_SUITE_P(BothLanguages, DeliveredSample, ::testing::Values("Beispiel.dh", "Exemple.dh"));

}  // namespace
}  // namespace mirta
