// Comparison under another standard data file: the same file gives no
// difference at all, a changed Te,Ref gives the hand-calculated change of the
// losses, a station the other file lacks keeps the project's climate values,
// and the project itself stays as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../../fixtures/rooms/test_project.h"
#include "compare/standard_comparison.h"
#include "files/project_file.h"
#include "model/messages.h"
#include "rooms/room_calc.h"

namespace mirta {
namespace {

using namespace mirta::testing;

std::unique_ptr<Session> smallHouse() {
  auto s = std::make_unique<Session>();
  std::ifstream f(std::string(MIRTA_FIXTURES) + "/small_house.dh", std::ios::binary);
  std::stringstream bytes;
  bytes << f.rdbuf();
  MessageSink sink;
  s->app.FileTitle = "small_house";
  EXPECT_TRUE(ReadProjectBytes(*s, bytes.str(), sink).ok) << sink.error;
  return s;
}

// The room of the worked example (4 x 5 x 2.5, Ti 20, wall S 13.5 m2, entered
// U 0.30, B 1) at the station "Zürich-MeteoSchweiz" of the test text (hRef 556,
// Te,Ref -7, Te,m 9.4), site 400 m (dTh 0), Ceff 30.
std::unique_ptr<Session> zurichRoom() {
  auto s = std::make_unique<Session>(makeSession(0));
  s->project.basics.Station = 1;
  opaque(*s, 1, 0.30f, 1, 2);
  room(*s, 1, "Wohnen", 4, 5, 2.5f);
  line(*s, 1, 1, 4, 1, 5, 2.7f);
  MessageSink sink;
  NcalcRa(*s, 1, sink);
  return s;
}

// The test text with Zürich's Te,Ref changed from -7.0 to -9.0.
std::vector<std::string> colderZurich() {
  std::vector<std::string> t = testStandardText(0);
  for (std::string& l : t)
    if (text::startsWith(l, "Zürich"))
      l = text::padRight("Zürich-MeteoSchweiz", 28) + "    556   -9.0    9.4";
  t[0] = "Test-Standard 0, neue Ausgabe";
  return t;
}

const ComparedInput* input(const StandardComparison& c, const std::string& name) {
  for (const ComparedInput& i : c.inputs)
    if (i.name == name) return &i;
  return nullptr;
}

void expectAllZero(const ComparedRow& row) {
  for (const auto& v : row.values) {
    if (v) {
      EXPECT_EQ(v->difference(), 0.0) << row.number;
    }
  }
}

TEST(StandardComparison, OwnStandardTextGivesNoDifference) {
  auto s = smallHouse();
  const ComparisonResult r = CompareWithStandard(*s, s->Stdrd, "own.txt");
  ASSERT_TRUE(r.comparison) << r.reason;
  const StandardComparison& c = *r.comparison;
  ASSERT_GT(c.rooms.size(), 3u);
  ASSERT_EQ(c.zones.size(), 3u);
  for (const ComparedRow& row : c.rooms) expectAllZero(row);
  for (const ComparedRow& row : c.zones) expectAllZero(row);
  expectAllZero(c.building);
  EXPECT_GT(c.building.value(ComparedQuantity::PhiHl)->project, 1000);
  for (const ComparedInput& i : c.inputs) EXPECT_FALSE(i.differs) << i.name;
  EXPECT_FALSE(c.stationMissing);
  EXPECT_EQ(c.stationName, "Zürich-MeteoSchweiz");
}

TEST(StandardComparison, ChangedDesignTemperatureChangesLossesByHand) {
  auto s = zurichRoom();
  const Project before = s->project;
  const ComparisonResult r = CompareWithStandard(*s, colderZurich(), "neu.txt");
  ASSERT_TRUE(r.comparison) << r.reason;
  const StandardComparison& c = *r.comparison;
  // One exposed facade, h 2.8 m: Fqv,z 0.03, qv,inf = 50 * 3 * 0.03 = 4.5 m3/h
  // (no opening). Project: Te = -7 (tau = 30 * 50 / 0.638 / (148.23 / 27) = 428 h,
  // dTtau = 0.015 * 428 - 3.4 > 0, limited to 0), dT = 27:
  //   PhiT = 13.5 * 0.30 * 27 = 109.35 W, PhiV = 4.5 * 0.32 * 27 = 38.88 W.
  // Other: Te,Ref -9 (H unchanged, dTtau 0), Te = -9, dT = 29:
  //   PhiT = 13.5 * 0.30 * 29 = 117.45 W (+8.1 W = 13.5 * 0.30 * 2, +7.41 %),
  //   PhiV = 4.5 * 0.32 * 29 = 41.76 W (+2.88 W = 4.5 * 0.32 * 2), PhiHl +10.98 W.
  ASSERT_EQ(c.rooms.size(), 1u);
  const ComparedRow& room = c.rooms[0];
  EXPECT_EQ(room.value(ComparedQuantity::ThetaE)->project, -7);
  EXPECT_EQ(room.value(ComparedQuantity::ThetaE)->other, -9);
  EXPECT_NEAR(room.value(ComparedQuantity::PhiT)->project, 109.35, 1e-3);
  EXPECT_NEAR(room.value(ComparedQuantity::PhiT)->difference(), 8.1, 1e-3);
  EXPECT_NEAR(*room.value(ComparedQuantity::PhiT)->relative(), 8.1 / 109.35 * 100, 1e-3);
  EXPECT_NEAR(room.value(ComparedQuantity::PhiV)->project, 38.88, 1e-3);
  EXPECT_NEAR(room.value(ComparedQuantity::PhiV)->difference(), 2.88, 1e-3);
  EXPECT_NEAR(room.value(ComparedQuantity::PhiHl)->difference(), 10.98, 2e-3);
  EXPECT_NEAR(c.zones[0].value(ComparedQuantity::PhiHl)->difference(), 10.98, 2e-3);
  EXPECT_FALSE(c.zones[0].value(ComparedQuantity::PhiT));
  EXPECT_NEAR(c.building.value(ComparedQuantity::PhiHl)->difference(), 10.98, 2e-3);

  const ComparedInput* te = input(c, "Te,Ref");
  ASSERT_TRUE(te);
  EXPECT_TRUE(te->differs);
  EXPECT_EQ(te->project, "-7");
  EXPECT_EQ(te->other, "-9");
  EXPECT_EQ(*te->difference, -2);
  EXPECT_FALSE(input(c, "rho*cp")->differs);
  EXPECT_FALSE(c.stationMissing);
  EXPECT_NE(c.stationLine.find("Klimawerte aus der verglichenen Standard-Datei"), std::string::npos);
  EXPECT_EQ(c.otherStandard, "Test-Standard 0, neue Ausgabe");

  // The project is untouched.
  EXPECT_EQ(s->project.basics.Tenorm, before.basics.Tenorm);
  EXPECT_EQ(s->project.rooms[1].Qhr, before.rooms[1].Qhr);
  EXPECT_EQ(s->Stdrd[0], "Test-Standard 0");
}

TEST(StandardComparison, MissingStationKeepsTheProjectsClimateValues) {
  auto s = zurichRoom();
  std::vector<std::string> other = colderZurich();
  for (std::string& l : other)
    if (text::startsWith(l, "Zürich")) l = text::padRight("Winterthur", 28) + "    439  -12.0    9.0";
  const ComparisonResult r = CompareWithStandard(*s, other, "ohne-zuerich.txt");
  ASSERT_TRUE(r.comparison) << r.reason;
  const StandardComparison& c = *r.comparison;
  EXPECT_TRUE(c.stationMissing);
  EXPECT_EQ(c.stationName, "Zürich-MeteoSchweiz");
  EXPECT_EQ(c.stationLine,
            "Referenzort «Zürich-MeteoSchweiz» fehlt in der verglichenen Standard-Datei: Klimawerte des "
            "Projekts beibehalten (hRef 556 m, Te,Ref -7 °C, Te,m 9.4 °C)");
  EXPECT_FALSE(input(c, "Te,Ref")->differs);
  EXPECT_FALSE(input(c, "hRef")->differs);
  EXPECT_EQ(c.rooms[0].value(ComparedQuantity::PhiHl)->difference(), 0.0);
}

TEST(StandardComparison, GroundTableAndAirDataOfAnotherSupplementAreNamed) {
  // The same room under the German supplement: rho*cp 0.34 instead of 0.32,
  // n50 read as q env,50, another time-constant correction, and a ground table
  // with other factors.
  auto s = zurichRoom();
  std::vector<std::string> other = testStandardText(2);
  for (std::string& l : other)
    if (l == "    0.5   0.60") l = "    0.5   0.70";
  const ComparisonResult r = CompareWithStandard(*s, other, "de.txt");
  ASSERT_TRUE(r.comparison) << r.reason;
  const StandardComparison& c = *r.comparison;
  EXPECT_EQ(c.otherSprak, 2);
  EXPECT_TRUE(c.stationMissing);  // no Zürich in the German text
  EXPECT_TRUE(input(c, "rho*cp")->differs);
  EXPECT_EQ(input(c, "rho*cp")->other, "0.34");
  ASSERT_TRUE(input(c, "Luftdurchlässigkeit"));
  EXPECT_EQ(input(c, "Luftdurchlässigkeit")->other, "q env,50 3 m³/(h·m²)");
  ASSERT_TRUE(input(c, "Erdreich fT,ann (A.2.3)"));
  EXPECT_EQ(input(c, "Erdreich fT,ann (A.2.3)")->project, "z≤0.5: 0.6; z≤1.5: 0.5; z≤3: 0.4");
  EXPECT_TRUE(input(c, "dTtau Zone 1 EG"));
  EXPECT_NE(c.building.value(ComparedQuantity::PhiHl)->difference(), 0.0);
}

TEST(StandardComparison, RefusedComparisons) {
  auto s = zurichRoom();
  struct Case {
    const char* what;
    std::vector<std::string> text;
    ComparisonRefusal refusal;
  };
  std::vector<std::string> notStandard = testStandardText(0);
  notStandard[1] = "7";
  std::vector<std::string> oldEdition = testStandardText(0);
  oldEdition[0] = "Schweiz SIA 384.201 Ausgabe 2003";
  const Case cases[] = {
      {"second line not 0..3", notStandard, ComparisonRefusal::NotAStandard},
      {"French against German", testStandardText(1), ComparisonRefusal::OtherLanguage},
      {"an edition that is not calculated", oldEdition, ComparisonRefusal::OtherStopped},
  };
  for (const Case& k : cases) {
    const ComparisonResult r = CompareWithStandard(*s, k.text, "x.txt");
    EXPECT_FALSE(r.comparison) << k.what;
    EXPECT_EQ(r.refusal, k.refusal) << k.what;
    EXPECT_FALSE(r.reason.empty()) << k.what;
  }
  s->project.basics.N50 = 50;  // the basics check fails: the project itself stops
  const ComparisonResult r = CompareWithStandard(*s, s->Stdrd, "x.txt");
  EXPECT_EQ(r.refusal, ComparisonRefusal::ProjectStopped);
  EXPECT_NE(r.reason.find("n50"), std::string::npos) << r.reason;

  Session empty = makeSession(0);  // no room: no heat load to compare
  const ComparisonResult none = CompareWithStandard(empty, empty.Stdrd, "x.txt");
  EXPECT_EQ(none.refusal, ComparisonRefusal::ProjectStopped);
  // The building calculation's own stop is the reason.
  EXPECT_EQ(none.reason, "Das Projekt lässt sich nicht berechnen: Keine Räume mit Bodenfläche");

  const ComparisonResult missing = CompareWithStandardFile(*s, "/nonexistent/Standard-X.txt");
  EXPECT_EQ(missing.refusal, ComparisonRefusal::FileUnreadable);
  EXPECT_EQ(missing.reason.rfind("Fehler beim Öffnen von /nonexistent/Standard-X.txt: ", 0), 0u)
      << missing.reason;
}

}  // namespace
}  // namespace mirta
