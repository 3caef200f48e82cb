// CheckBasics: zone rows, overlaps, permeability, simultaneity, derived
// values per standard, climate data and empty rows; defaults and fingerprint.
#include <gtest/gtest.h>

#include "../../fixtures/rooms/test_project.h"
#include "rooms/basics.h"

namespace mirta {
namespace {

using namespace mirta::testing;

// One row of the message table; change edits a fresh session from makeSession. For an error row,
// german and french are the exact sink.error texts for Sprak 0 and 1. For a warning row (isError
// false), german is the expected sink.warning in both languages and french goes unchecked.
struct BasicsCase {
  const char* name;
  void (*change)(Session&);
  const char* german;
  const char* french;
  bool isError;
};

Zone& zone(Session& s, int z) { return s.project.zones[static_cast<size_t>(z)]; }

// Each row is run once per language on its own session, so no change carries over to the next row.
// N50 splits at 0.3 (error) and 0.5 (warning), and Gleinat at 1.1 (error) and 0.45 (warning).
const BasicsCase kCases[] = {
    {"incomplete row", [](Session& s) { zone(s, 2).Hub = 3; }, " Unvollständige Eingabe  Z= 2",
     " Entrée incomplète  Z= 2", true},
    {"no designation",
     [](Session& s) {
       zone(s, 1).Zon = " ";
       zone(s, 1).Cda = 0;
       zone(s, 1).Hr = zone(s, 1).Dh = 0;
     },
     " Ceff --> Z= 1", " Ceff --> Z= 1", true},  // the Ceff check comes after and wins
    {"designation only missing",
     [](Session& s) {
       Zone& z = zone(s, 2);
       z.R1 = 200;
       z.R2 = 300;
       z.Cda = 30;
       z.Hr = 0;
       s.project.zones[1].Cda = 30;
       z.Zon = "";
       // Ceff > 0 without a designation is also incomplete; that comes first.
     },
     " Keine Zonen-Bezeichnung  Z= 2", " Désignation manque de la zone  Z= 2", true},
    {"room number", [](Session& s) { zone(s, 1).R1 = 150; }, " Raum-Nr unzulässig  Z= 1",
     " Numéro du local inadmissible  Z= 1", true},
    {"height above ground", [](Session& s) { zone(s, 1).Hub = 1001; }, " Hg,z --> Z= 1", " Hg,z --> Z= 1",
     true},
    {"Ceff", [](Session& s) { zone(s, 1).Cda = 2.4f; }, " Ceff --> Z= 1", " Ceff --> Z= 1", true},
    {"overlap",
     [](Session& s) {
       // Zone 2 becomes a copy of zone 1, then zone 1 ends at room 10 where zone 2 begins. Room 10
       // is therefore the one room in both zones, and the message names it.
       Zone& z = zone(s, 2);
       z = zone(s, 1);
       zone(s, 1).R2 = 10;
       z.R1 = 10;
       z.R2 = 20;
     },
     " Raum in mehr als einer Zone  R= 10", " Local fait partie de >1 zone  R= 10", true},
    {"permeability", [](Session& s) { s.project.basics.N50 = 0.3f; }, " n50 ??", " n50 ??", true},
    {"permeability low", [](Session& s) { s.project.basics.N50 = 0.5f; }, " n50 ?  ", " n50 ?  ", false},
    {"simultaneity", [](Session& s) { s.project.basics.Gleinat = 1.1f; }, " f i-z ??", " f i-z ??", true},
    {"simultaneity low", [](Session& s) { s.project.basics.Gleinat = 0.45f; }, " f i-z ?  ", " f i-z ?  ",
     false},
    {"climate", [](Session& s) { s.project.basics.Te0 = -8; }, " Klimadaten ??", " Données météo ??", true},
    {"empty row",
     [](Session& s) {
       // Zone 3 is filled with rooms 200 to 300 while zone 2 stays as makeSession left it; the
       // expected message names Z= 2.
       Zone& z = zone(s, 3);
       z = zone(s, 1);
       z.R1 = 200;
       z.R2 = 300;
     },
     " Leerzeile  Z= 2", " Ligne vide  Z= 2", true},
};

// Error rows must also leave BasicsOk at 0; warning rows must keep the error empty and BasicsOk at
// -1.
TEST(CheckBasics, MessagesInBothLanguages) {
  for (const BasicsCase& c : kCases) {
    for (int sprak : {0, 1}) {
      SCOPED_TRACE(std::string(c.name) + " Sprak " + std::to_string(sprak));
      Session s = makeSession(sprak);
      c.change(s);
      MessageSink sink;
      CheckBasics(s, sink);
      if (c.isError) {
        EXPECT_EQ(sink.error, sprak == 1 ? c.french : c.german);
        EXPECT_EQ(s.project.basics.BasicsOk, 0);
      } else {
        EXPECT_EQ(sink.error, "");
        EXPECT_EQ(sink.warning, c.german);
        EXPECT_EQ(s.project.basics.BasicsOk, -1);
      }
    }
  }
}

TEST(CheckBasics, ValidProjectPasses) {
  Session s = makeSession(0);
  // Zone 2 copies zone 1 with rooms 101 to 200. This passes without any message, and both rows are
  // counted, giving ZoneCount 2.
  zone(s, 2) = zone(s, 1);
  zone(s, 2).R1 = 101;
  zone(s, 2).R2 = 200;
  MessageSink sink;
  CheckBasics(s, sink);
  EXPECT_EQ(sink.error, "");
  EXPECT_EQ(sink.warning, "");
  EXPECT_EQ(s.project.basics.BasicsOk, -1);
  EXPECT_EQ(s.project.basics.ZoneCount, 2);
  EXPECT_FLOAT_EQ(s.project.basics.Cpvol, 0.32f);  // floor((1220 - 56) / 36 + 0.5) / 100
}

TEST(CheckBasics, GermanPermeabilityAndSimultaneity) {
  struct Case {
    float n50, fiz;
    const char* error;
    const char* warning;
  };
  const Case cases[] = {
      {0.5f, 0.5f, "", " q env,50 ?  "},
      {0.3f, 0.5f, " q env,50 ??", ""},
      {3.0f, 0.8f, "", " f i-z ?  "},  // standards 2 and 3 expect 0.5
      {3.0f, 0.5f, "", ""},
  };
  // With Sprak 2 the permeability text reads q env,50 where Sprak 0 and 1 say n50; 0.3 is again an
  // error and 0.5 a warning. With N50 3.0, a Gleinat of 0.8 only warns and 0.5 passes.
  for (const Case& c : cases) {
    Session s = makeSession(2);
    s.project.basics.Station = 1;
    s.project.basics.N50 = c.n50;
    s.project.basics.Gleinat = c.fiz;
    MessageSink sink;
    CheckBasics(s, sink);
    EXPECT_EQ(sink.error, c.error);
    EXPECT_EQ(sink.warning, c.warning);
  }
}

TEST(CheckBasics, DerivedValuesPerStandard) {
  struct Case {
    int sprak;
    int station;
    int hum;
    int humst;  // typed (free entry)
    float cpvol, dth;
    int humstAfter;
    float tenorm, te0;
    const char* name;
  };
  const Case cases[] = {
      // rho*cp = floor((1220 - 0.14 * 500) / 3600 * 100 + 0.5) / 100 = 0.32
      {0, 0, 500, 500, 0.32f, 0, 500, -8, 8, "Freie Eingabe               "},
      {1, 0, 700, 500, 0.31f, -1.0f, 500, -8, 8, "Freie Eingabe               "},
      {2, 0, 700, 500, 0.34f, 0, 500, -8, 8, "Frei  Eingab                   "},
      {2, 0, 800, 500, 0.34f, -3.0f, 500, -8, 8, "Frei  Eingab                   "},
      // Station row Zürich: rho*cp = floor((1220 - 84) / 36 + 0.5) / 100 = 0.32; hRef 556 < 600: dTh = (556 -
      // 600) / 200
      {0, 1, 600, 0, 0.32f, -0.22f, 556, -7, 9.4f, "Zürich-MeteoSchweiz         "},
      // Germany, Berlin: Te,Ref -11, Te,m 9.8, hRef 40
      {2, 1, 300, 0, 0.34f, -2.6f, 40, -11, 9.8f, "10115 Berlin                   "},
      // Austria: hRef = hBuild, Te,m = floor((10.144 - 0.0044 * 500) * 10 + 0.5) / 10 = 7.9, dTh 0
      {3, 1, 500, 0, 0.34f, 0, 500, -8, 7.9f, "Wien Innere Stadt"},
  };
  // Station 0 keeps the typed Humst, while station 1 replaces it with the row's value: 556 for
  // Sprak 0, 40 for Sprak 2 and hum itself for Sprak 3. Sprak 1 free entry gives Dthum in the same
  // form as the station row, (500 - 700) / 200 = -1.0.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.sprak) + " " + std::to_string(c.hum));
    Session s = makeSession(c.sprak);
    Basics& b = s.project.basics;
    // Gleinat 0.5 is the value the permeability test above shows Sprak 2 accepting without a
    // warning.
    if (c.sprak >= 2) b.Gleinat = 0.5f;
    b.Station = static_cast<int16_t>(c.station);
    b.Hum = static_cast<int16_t>(c.hum);
    b.Humst = static_cast<int16_t>(c.humst);
    MessageSink sink;
    CheckBasics(s, sink);
    EXPECT_EQ(sink.error, "");
    EXPECT_FLOAT_EQ(b.Cpvol, c.cpvol);
    EXPECT_NEAR(b.Dthum, c.dth, 1e-6);
    EXPECT_EQ(b.Humst, c.humstAfter);
    EXPECT_FLOAT_EQ(b.Tenorm, c.tenorm);
    EXPECT_FLOAT_EQ(b.Te0, c.te0);
    // StationName is compared including its trailing blanks; the Sprak 3 name has none.
    EXPECT_EQ(b.StationName, c.name);
    EXPECT_EQ(b.StationBase, 11);
  }
}

TEST(CheckBasics, NoStationTableIsARunTimeFailure) {
  Session s = makeSession(0);
  // rfind with position 0 is a prefix test, so every standard line starting with A.4.R is replaced
  // and no station table remains. CheckBasics then fails and reports one notice beginning with
  // Fehler.
  for (std::string& line : s.Stdrd)
    if (line.rfind("A.4.R", 0) == 0) line = "X";
  MessageSink sink;
  CheckBasics(s, sink);
  EXPECT_EQ(s.project.basics.BasicsOk, 0);
  ASSERT_EQ(sink.notices.size(), 1u);
  EXPECT_EQ(sink.notices[0].rfind("Fehler ", 0), 0u);
}

TEST(CheckBasics, DefaultsOfANewProject) {
  for (int sprak : {0, 2}) {
    Session s;
    s.settings.Sprak = static_cast<int16_t>(sprak);
    s.project.basics.Station = 5;
    // The first call replaces values and returns true, the second finds nothing left and returns
    // false; the Gleinat and Cda defaults depend on Sprak.
    EXPECT_TRUE(ApplyBasicsDefaults(s, 3));
    EXPECT_FALSE(ApplyBasicsDefaults(s, 3));  // nothing left to replace
    const Basics& b = s.project.basics;
    EXPECT_EQ(b.Glage, 2);
    EXPECT_EQ(b.Station, 2);
    EXPECT_FLOAT_EQ(b.Gleinat, sprak == 0 ? 0.8f : 0.5f);
    const Zone& z = s.project.zones[1];
    EXPECT_EQ(z.Zon, "...");
    EXPECT_EQ(z.R1, 1);
    EXPECT_EQ(z.R2, 5000);
    EXPECT_FLOAT_EQ(z.Cda, sprak == 0 ? 30.0f : 15.0f);
  }
  // On an empty session with argument 0, Station becomes -1 instead of 2.
  Session empty;
  empty.project.basics.Station = 3;
  ApplyBasicsDefaults(empty, 0);
  EXPECT_EQ(empty.project.basics.Station, -1);
}

TEST(CheckBasics, FingerprintIgnoresDesignationsAndHeights) {
  Session s = makeSession(0);
  // Room 5 is marked first so that a real change can be seen clearing it.
  s.project.rooms[5].RoomOk = -1;
  double snap = BasicsFingerprint(s.project);
  s.project.zones[1].Zon = "OG";
  s.project.zones[1].Hr = 3;
  s.project.zones[1].Dh = 0.5f;
  // Zon, Hr and Dh are left out of the fingerprint, so the snapshot still matches and nothing is
  // marked.
  EXPECT_FALSE(ApplyBasicsChange(s, snap));
  EXPECT_EQ(s.app.Modified, 0);
  EXPECT_EQ(s.project.rooms[5].RoomOk, -1);
  // A changed Cda alters the fingerprint, so ApplyBasicsChange sets Modified to -1 and clears room
  // 5's RoomOk and ResultsOk.
  s.project.zones[1].Cda = 31;
  EXPECT_TRUE(ApplyBasicsChange(s, snap));
  EXPECT_EQ(s.app.Modified, -1);
  EXPECT_EQ(s.project.rooms[5].RoomOk, 0);
  EXPECT_EQ(s.project.basics.ResultsOk, 0);
}

}  // namespace
}  // namespace mirta
