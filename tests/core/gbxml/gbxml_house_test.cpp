// The hand-written house of tests/fixtures/gbxml (see make_fixtures.py for its
// plan): every variant must give the rooms, lines and areas counted by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "gbxml/gbxml_mapping.h"
#include "gbxml/gbxml_reader.h"

namespace mirta::gbxml {
namespace {

std::string fixture(const std::string& name) { return std::string(MIRTA_FIXTURES) + "/gbxml/" + name; }

// Hand count of the house: each room is a box of 5 x 4 x 2.5 m. Net areas by
// orientation (S and N walls 5 x 2.5 = 12.5 m2, E and W walls 4 x 2.5 = 10 m2,
// floor and ceiling 20 m2, openings included), the areas with B > 0 (outside,
// ground, unheated) and the glazed areas (windows 2.0x1.5, 1.2x1.5, 1.5x1.2,
// 1.0x1.2, 1.2x1.2, 0.8x1.0; the door 1.0x2.1 is not glazed).
struct ExpectedRoom {
  int number;
  const char* name;
  int ti;
  int lines;
  double envelope;  // m2 with B > 0
  double glazed;    // m2 with g > 0
};
constexpr std::array<ExpectedRoom, 7> kHouse{{
    {1, "Wohnen", 20, 8, 12.5 + 10 + 20, 3.0 + 1.8},        // S, W outside, slab
    {2, "Küche", 20, 8, 12.5 + 10 + 12.5 + 20, 1.8 + 1.2},  // S, E outside, N garage, slab
    {3, "Entrée", 20, 7, 12.5 + 10 + 10 + 20, 0},           // N (door), W outside, E garage, slab
    {4, "Zimmer 1", 20, 8, 12.5 + 10 + 20, 3.0 + 1.44},     // S, W, roof
    {5, "Zimmer 2", 20, 7, 12.5 + 10 + 20, 3.0},            // S, E, roof
    {6, "Gang", 20, 7, 20 + 12.5 + 10 + 20, 1.2},           // floor over the garage, N, E, roof
    {7, "Bad", 24, 7, 12.5 + 10 + 20, 0.8},                 // N, W, roof
}};

struct Sums {
  std::array<double, 11> byOrientation{};
  double envelope = 0, glazed = 0;
};

Sums sumsOf(const Project& p, int r) {
  Sums s;
  const Room& room = p.rooms[static_cast<size_t>(r)];
  for (int j = 1; j <= room.LineMax; ++j) {
    const RoomLine& l = room.lines[static_cast<size_t>(j)];
    const double a = static_cast<double>(l.Lt) * l.Bh * l.Anz - l.Aab;
    s.byOrientation[static_cast<size_t>(l.Ori)] += a;
    const Component& c = p.components[static_cast<size_t>(l.Art)];
    if (c.B > 0) s.envelope += a;
    if (c.G > 0) s.glazed += a;
  }
  return s;
}

class HouseVariants : public ::testing::TestWithParam<const char*> {};

TEST_P(HouseVariants, GivesTheHandCountedRooms) {
  ReadResult read = ReadGbxmlFile(fixture(GetParam()));
  ASSERT_TRUE(read.ok) << FailureText(read.failure, 0);
  Session session;
  MapResult mapped = MapIntoProject(read.document, session, ImportTarget::NewProject);
  ASSERT_TRUE(mapped.ok) << FailureText(mapped.failure, 0);
  const Project& p = session.project;
  for (const ExpectedRoom& e : kHouse) {
    SCOPED_TRACE(e.name);
    // Numbered zone by zone: with the file's zones the bath is last (room 7), by storey
    // (planar_only.xml has no zones) it keeps its place in the file (room 6).
    int number = 0;
    for (int r = 1; r <= 7; ++r)
      if (p.rooms[static_cast<size_t>(r)].Rbez == e.name) number = r;
    ASSERT_NE(number, 0);
    const Room& room = p.rooms[static_cast<size_t>(number)];
    if (std::string(GetParam()) != "planar_only.xml") {
      EXPECT_EQ(number, e.number);
      EXPECT_EQ(room.Ti, e.ti);
    }
    EXPECT_EQ(room.LineMax, e.lines);
    EXPECT_NEAR(room.Ll[0] * room.Ll[1], 20.0, 0.01);
    EXPECT_NEAR(room.Ll[0] * room.Ll[1] * room.Ll[2], 50.0, 0.05);
    const Sums s = sumsOf(p, number);
    // Every room has two walls of 12.5 m2 (S, N), two of 10 m2 (E, W), a floor and a ceiling.
    EXPECT_NEAR(s.byOrientation[4], 12.5, 0.01);
    EXPECT_NEAR(s.byOrientation[8], 12.5, 0.01);
    EXPECT_NEAR(s.byOrientation[2], 10.0, 0.01);
    EXPECT_NEAR(s.byOrientation[6], 10.0, 0.01);
    EXPECT_NEAR(s.byOrientation[9], 20.0, 0.01);
    EXPECT_NEAR(s.byOrientation[10], 20.0, 0.01);
    EXPECT_NEAR(s.envelope, e.envelope, 0.01);
    EXPECT_NEAR(s.glazed, e.glazed, 0.01);
  }
  EXPECT_FALSE(p.rooms[8].isUsed());  // the garage is no room
  const ImportReport& rep = mapped.report;
  EXPECT_EQ(rep.spacesRead, 8);
  EXPECT_EQ(rep.roomsMade, 7);
  EXPECT_EQ(rep.surfacesRead, 37);
  EXPECT_EQ(rep.surfacesTaken, 33);  // the garage's two walls and slab, and the canopy, are skipped
  EXPECT_EQ(rep.openingsRead, 10);
  EXPECT_EQ(rep.openingsTaken, 10);
  EXPECT_EQ(rep.linesMade, 52);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, HouseVariants,
                         ::testing::Values("house.xml", "house_feet.xml", "house_utf16.xml",
                                           "planar_only.xml"));

TEST(House, ZonesComponentsAndAdjacentTemperatures) {
  ReadResult read = ReadGbxmlFile(fixture("house.xml"));
  ASSERT_TRUE(read.ok);
  Session session;
  MapResult mapped = MapIntoProject(read.document, session, ImportTarget::NewProject);
  ASSERT_TRUE(mapped.ok);
  const Project& p = session.project;
  // Zones of the file, in their order, with the room ranges of their spaces.
  EXPECT_EQ(p.zones[1].Zon, "Tag");
  EXPECT_EQ(p.zones[1].R1, 1);
  EXPECT_EQ(p.zones[1].R2, 3);
  EXPECT_EQ(p.zones[2].Zon, "Nacht");
  EXPECT_EQ(p.zones[2].R1, 4);
  EXPECT_EQ(p.zones[2].R2, 6);
  EXPECT_EQ(p.zones[3].Zon, "Bad");
  EXPECT_EQ(p.zones[3].R1, 7);
  EXPECT_EQ(p.zones[3].R2, 7);
  EXPECT_EQ(p.basics.ZoneCount, 3);

  // One component per construction and kind of neighbour, in the order of first use.
  struct ExpectedComponent {
    const char* name;
    float u, b, g;
  };
  const ExpectedComponent components[] = {
      {"Aussenwand (aussen)", 0.25f, 1, 0},
      {"Fenster 3-fach (aussen)", 0.9f, 1, 0.5f},
      {"Innenwand (beheizt)", 1.5f, 0, 0},
      {"Bodenplatte (Erdreich)", 0.3f, 1, 0},
      {"Geschossdecke (beheizt)", 0.8f, 0, 0},
      {"Innenwand (unbeheizt)", 1.5f, kUnheatedB, 0},
      {"Haustür (Tür aussen)", 1.2f, 1, 0},
      {"Flachdach (aussen)", 0.2f, 1, 0},
      {"Geschossdecke (unbeheizt)", 0.8f, kUnheatedB, 0},
  };
  for (size_t i = 0; i < std::size(components); ++i) {
    const Component& c = p.components[i + 1];
    SCOPED_TRACE(components[i].name);
    EXPECT_EQ(c.Bauteilbez, components[i].name);
    EXPECT_EQ(c.Wahl, 2);
    EXPECT_FLOAT_EQ(c.K, components[i].u);
    EXPECT_FLOAT_EQ(c.B, components[i].b);
    EXPECT_FLOAT_EQ(c.G, components[i].g);
    EXPECT_EQ(c.Status, -1);
  }
  EXPECT_FALSE(p.components[10].isDefined());
  EXPECT_EQ(p.components[7].Tuer, 1);

  // Wohnen, line by line (file order; the openings follow their wall).
  struct ExpectedLine {
    int ori, art;
    float lt, bh, aab;
    int tj;
  };
  const ExpectedLine wohnen[] = {
      {4, 1, 5, 2.5f, 3.0f, 0}, {4, 2, 2, 1.5f, 0, 0},     // south wall, its window
      {6, 1, 4, 2.5f, 1.8f, 0}, {6, 2, 1.2f, 1.5f, 0, 0},  // west wall, its window
      {2, 3, 4, 2.5f, 0, 20},   {8, 3, 5, 2.5f, 0, 20},    // to Küche (E), to Entrée (N)
      {10, 4, 5, 4, 0, 0},      {9, 5, 5, 4, 0, 20},       // slab, ceiling to Zimmer 1
  };
  for (size_t j = 0; j < std::size(wohnen); ++j) {
    SCOPED_TRACE(j + 1);
    const RoomLine& l = p.rooms[1].lines[j + 1];
    EXPECT_EQ(l.Ori, wohnen[j].ori);
    EXPECT_EQ(l.Art, wohnen[j].art);
    EXPECT_FLOAT_EQ(l.Lt, wohnen[j].lt);
    EXPECT_FLOAT_EQ(l.Bh, wohnen[j].bh);
    EXPECT_FLOAT_EQ(l.Aab, wohnen[j].aab);
    EXPECT_EQ(l.Anz, 1);
    EXPECT_EQ(l.Tj, wohnen[j].tj);
    EXPECT_EQ(l.Tn, wohnen[j].tj);
  }
  // Seen from the second space the orientation turns: Küche's wall to Wohnen faces west,
  // Zimmer 1's floor (the ceiling of Wohnen) faces down; Entrée's ceiling borders the bath at 24 °C.
  EXPECT_EQ(p.rooms[2].lines[5].Ori, 6);
  EXPECT_EQ(p.rooms[4].lines[1].Ori, 10);
  EXPECT_EQ(p.rooms[3].lines[7].Ori, 9);
  EXPECT_EQ(p.rooms[3].lines[7].Tj, 24);
  EXPECT_EQ(p.rooms[6].lines[1].Art, 9);  // Gang over the garage
  EXPECT_EQ(p.rooms[7].Ti, 24);
}

TEST(House, PlanarOnlyWithoutZonesGroupsByStoreyAndMarksWhatIsMissing) {
  ReadResult read = ReadGbxmlFile(fixture("planar_only.xml"));
  ASSERT_TRUE(read.ok);
  Session session;
  MapResult mapped = MapIntoProject(read.document, session, ImportTarget::NewProject);
  ASSERT_TRUE(mapped.ok);
  const Project& p = session.project;
  EXPECT_EQ(p.zones[1].Zon, "EG");
  EXPECT_EQ(p.zones[1].R1, 1);
  EXPECT_EQ(p.zones[1].R2, 3);
  EXPECT_EQ(p.zones[2].Zon, "OG");
  EXPECT_EQ(p.zones[2].R1, 4);
  EXPECT_EQ(p.zones[2].R2, 7);
  EXPECT_EQ(p.zones[2].Hub, 2);       // level 2.5 m, halves to even
  EXPECT_EQ(p.rooms[6].Rbez, "Bad");  // storey order is file order
  EXPECT_EQ(p.rooms[6].Ti, kDefaultTi);
  // The door's construction has no U-value: a component to complete.
  bool doorToComplete = false;
  for (const ComponentEntry& c : mapped.report.components) {
    if (c.designation == "Haustür (Tür aussen)") {
      doorToComplete = !c.valid && c.notes.front() == ComponentNote::NoUValue;
      EXPECT_EQ(p.components[static_cast<size_t>(c.number)].K, 0);
    }
  }
  EXPECT_TRUE(doorToComplete);
}

TEST(House, FrenchNamesTheComponentsInFrench) {
  ReadResult read = ReadGbxmlFile(fixture("house.xml"));
  ASSERT_TRUE(read.ok);
  Session session;
  session.settings.Sprak = 1;
  MapResult mapped = MapIntoProject(read.document, session, ImportTarget::NewProject);
  ASSERT_TRUE(mapped.ok);
  EXPECT_EQ(session.project.components[1].Bauteilbez, "Aussenwand (extérieur)");
  EXPECT_EQ(session.project.components[7].Bauteilbez, "Haustür (porte ext.)");
  EXPECT_EQ(session.project.components[7].Tuer, 1);
}

}  // namespace
}  // namespace mirta::gbxml

namespace mirta::gbxml {
namespace {

// A room whose data do not add up is listed with each reason.
TEST(RoomNotes, WhatDoesNotAddUpIsListedForTheRoom) {
  Document d;
  d.version = "6.01";
  Space sp;
  sp.id = "s";
  sp.name = "Lager";
  sp.area = 20;
  sp.volume = 50;
  d.spaces.push_back(sp);
  auto surface = [&](const char* id, const char* type, double w, double h, double azimuth) {
    Surface s;
    s.id = id;
    s.type = type;
    s.adjacent.push_back({"s", ""});
    s.geometry.width = w;
    s.geometry.height = h;
    s.geometry.area = w * h;
    s.geometry.azimuth = azimuth;
    s.hasGeometry = true;
    return s;
  };
  Surface wall = surface("w", "ExteriorWall", 2, 1, 90);
  Opening window;
  window.id = "o";
  window.type = "FixedWindow";
  window.geometry.width = 3;
  window.geometry.height = 1;
  window.geometry.area = 3;
  wall.openings.push_back(window);
  d.surfaces.push_back(wall);
  d.surfaces.push_back(surface("i", "InteriorWall", 4, 2.5, 0));  // one side only
  d.surfaces.push_back(surface("f", "SlabOnGrade", 2, 5, 0));     // 10 m2 of floor for 20 m2 of room
  d.openingCount = 1;
  Session session;
  MapResult m = MapIntoProject(d, session, ImportTarget::NewProject);
  ASSERT_TRUE(m.ok) << FailureText(m.failure, 0);
  ASSERT_EQ(m.report.rooms.size(), 1u);
  const std::vector<RoomNote>& notes = m.report.rooms.front().notes;
  for (RoomNote expected : {RoomNote::TemperatureAssumed, RoomNote::OpeningsTooLarge,
                            RoomNote::OpenInteriorSurface, RoomNote::AreaDiffers})
    EXPECT_NE(std::find(notes.begin(), notes.end(), expected), notes.end()) << static_cast<int>(expected);
  // The interior wall without a neighbour counts as towards outside (B = 1), facing north.
  const RoomLine& open = session.project.rooms[1].lines[3];
  EXPECT_EQ(open.Ori, 8);
  EXPECT_EQ(session.project.components[static_cast<size_t>(open.Art)].B, 1);
  // No floor outline of the room's area: length = area, width 1, height = volume / area.
  EXPECT_FLOAT_EQ(session.project.rooms[1].Ll[0], 20);
  EXPECT_FLOAT_EQ(session.project.rooms[1].Ll[1], 1);
  EXPECT_FLOAT_EQ(session.project.rooms[1].Ll[2], 2.5f);
  const std::string text = ReportText(m.report, 0);
  EXPECT_NE(text.find("Öffnungen grösser als ihre Fläche"), std::string::npos) << text;
  EXPECT_NE(text.find("Bodenfläche 20.00 m2, Bodenzeilen 10.00 m2"), std::string::npos) << text;
}

}  // namespace
}  // namespace mirta::gbxml
