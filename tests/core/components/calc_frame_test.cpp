// The frame of the calculation: entered values, final checks (invalid value,
// g/Ff, door flag, comfort), designation warning and arithmetic faults.
#include <gtest/gtest.h>

#include <cmath>

#include "component_test_support.h"

namespace mirta {
namespace {

using namespace testing_support;

// Builds a component whose value is typed in rather than calculated: Wahl picks the method, K is
// the value, G and Fa1 carry g and Ff. The designation defaults to "Wert" so the
// missing-designation warning stays out of the cases.
Component entered(int16_t wahl, float k, float b = 1, float g = 0, float ff = 0, const char* name = "Wert") {
  Component c;
  c.Bauteilbez = name;
  c.Wahl = wahl;
  c.K = k;
  c.B = b;
  c.G = g;
  c.Fa1 = ff;
  return c;
}

// One session serves every case. run puts each component into slot 1 and overwrites the previous
// case there, so no case sees another's input.
TEST(EnteredValues, Checks) {
  struct Case {
    const char* name;
    Component c;
    const char* error;
    const char* warning;
    int16_t status;
  };
  // Status -1 means the component was accepted and 0 means it was rejected with an error. The U
  // cases pin the allowed range as -9 to 99 with both ends included: -9 and 99 pass, -9.5 and 99.5
  // fail.
  const Case cases[] = {
      {"Psi with B = 0 is valid but warned", entered(3, 0.1f, 0), "", " B = 0 ?  ", -1},
      {"Psi of 0 is invalid", entered(3, 0), " unzulässiger Wert Wärmedurchgangskoeffizient", "", 0},
      {"Chi", entered(4, 0.2f), "", "", -1},
      {"Chi with B = 0", entered(4, 0.2f, 0), "", " B = 0 ?  ", -1},
      {"U with g and glazed fraction", entered(2, 1.3f, 1, 0.5f, 0.7f), "", "", -1},
      // g > 0 without Ff: the g/Ff error, then the final g/Ff error (the last error stays).
      {"U with g but no Ff", entered(2, 1.3f, 0.5f, 0.5f, 0), " Wenn g>0 ist, muss Ff>0 sein.", "", 0},
      {"U with Ff but no g", entered(2, 1.3f, 0.5f, 0, 0.7f), " g <--> Ff ???", "", 0},
      {"window name without g", entered(2, 1.3f, 0.5f, 0, 0, "Fenster Ost"), "", " g = 0 ?  ", -1},
      {"AF without g", entered(2, 1.3f, 0.5f, 0, 0, "af Nord"), "", " g = 0 ?  ", -1},
      {"DF without g", entered(2, 1.3f, 0.5f, 0, 0, "DF Dach"), "", " g = 0 ?  ", -1},
      {"roof window without g", entered(2, 1.3f, 0.5f, 0, 0, "Dachfenster"), "", " g = 0 ?  ", -1},
      {"wall without g", entered(2, 1.3f, 0.5f, 0, 0, "Wand"), "", "", -1},
      {"U of -9", entered(2, -9, 0.5f), "", "", -1},
      {"U below -9", entered(2, -9.5f, 0.5f), " unzulässiger Wert Wärmedurchgangskoeffizient", "", 0},
      {"U of 99", entered(2, 99, 0.5f), "", "", -1},
      {"U above 99", entered(2, 99.5f, 0.5f), " unzulässiger Wert Wärmedurchgangskoeffizient", "", 0},
  };
  auto session = makeSession();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const Outcome out = run(*session, k.c);
    // The texts are compared exactly, leading and trailing spaces included, because the sink holds
    // them as they are shown.
    EXPECT_EQ(out.sink.error, k.error);
    EXPECT_EQ(out.sink.warning, k.warning);
    EXPECT_EQ(out.c.Status, k.status);
  }
}

// The language is fixed when the session is made, so each case gets a fresh session with Sprak 0
// (German) or 1 (French).
TEST(FinalChecks, GlazedFractionAndDesignationInBothLanguages) {
  struct Case {
    int sprak;
    Component c;
    const char* error;
    const char* warning;
  };
  // A layered wall that has g but keeps Fa1 at 0 shows that the g/Ff check also covers calculated
  // constructions, not only entered values.
  Component layeredWithG = layered(0.13f, 0.04f, {{kInsulation, 0.2f}});
  layeredWithG.G = 0.5f;
  const Case cases[] = {
      {0, layeredWithG, " Wenn g>0 ist, muss Ff>0 sein.", ""},
      {1, layeredWithG, " Si g>0, il faut que Ff>0", ""},
      {0, entered(3, 0.1f, 1, 0, 0, ""), "", " Bez.?  "},
      {1, entered(3, 0.1f, 1, 0, 0, ""), "", " Nom ?  "},
      // No designation and no value: not defined, no designation warning (only the invalid value).
      {0, entered(3, 0, 1, 0, 0, ""), " unzulässiger Wert Wärmedurchgangskoeffizient", ""},
  };
  for (const Case& k : cases) {
    // The cases have no name field, so the trace joins the language and both expected texts.
    SCOPED_TRACE(testing::Message() << k.sprak << k.error << k.warning);
    auto session = makeSession(k.sprak);
    const Outcome out = run(*session, k.c);
    EXPECT_EQ(out.sink.error, k.error);
    EXPECT_EQ(out.sink.warning, k.warning);
  }
}

// Only the designation text decides these cases. The table pins matching without regard to case
// and inside words: "Motorraum" counts as a door, while "Storen", "Rollladenstoren" and "STOR TOR"
// do not, yet "Tür mit Storen" does. AT and IT count with or without a leading dash, and an empty
// designation is no door.
TEST(DoorDetection, Designations) {
  struct Case {
    const char* name;
    bool door;
  };
  const Case cases[] = {
      {"Storen", false},        {"Tor Garage", true},  {"porte", true},     {"Porte d'entrée", true},
      {"Haustür", true},        {"Haustuer", true},    {"Door", true},      {"AT Keller", true},
      {"-AT Keller", true},     {"IT Zimmer", true},   {"-it", true},       {"Rollladenstoren", false},
      {"Wand", false},          {"Aussenwand", false}, {"Motorraum", true}, {"", false},
      {"Tür mit Storen", true}, {"STOR TOR", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // isDoorDesignation is called directly, with no session or calculation.
    EXPECT_EQ(isDoorDesignation(k.name), k.door);
  }
}

TEST(DoorDetection, FlagByMethod) {
  // Only layered constructions and entered U values without g are doors.
  struct Case {
    Component c;
    int16_t tuer;
  };
  // Renaming the layered wall to a door word shows that a calculated construction takes the door
  // flag from its name.
  Component wall = layered(0.13f, 0.04f, {{kInsulation, 0.2f}});
  wall.Bauteilbez = "Tor Garage";
  // The same door name gives Tuer 0 for glazed entered U (g 0.5), for Psi (Wahl 3), and for
  // entered U when the name is no door word.
  const Case cases[] = {
      {wall, 1},
      {entered(2, 1.5f, 1, 0, 0, "porte"), 1},
      {entered(2, 1.5f, 1, 0.5f, 0.5f, "porte"), 0},
      {entered(3, 1.5f, 1, 0, 0, "porte"), 0},
      {entered(2, 1.5f, 1, 0, 0, "Storen"), 0},
  };
  auto session = makeSession();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.c.Bauteilbez);
    EXPECT_EQ(run(*session, k.c).c.Tuer, k.tuer);
  }
}

TEST(FinalChecks, ComfortWarning) {
  // (B > 0 and K > 2.405) or (B = 1, not Psi/Chi, no door, g = 0, K > 0.405), and 0 < K < 25.
  struct Case {
    const char* name;
    Component c;
    bool warned;
  };
  // Traced through the condition: 0.41 at B 1 warns by the second branch, and exactly 0.405 does
  // not because the test is strict. The case named "B 0.5 below 2.405" keeps B at its default of 1
  // and warns by the second branch, while the same K with B 0.5 does not. "Psi 3" warns by the
  // first branch even though Psi is excluded from the second.
  const Case cases[] = {
      {"outside wall above 0.405", entered(2, 0.41f), true},
      {"outside wall at 0.405", entered(2, 0.405f), false},
      {"door below 2.405", entered(2, 1.5f, 1, 0, 0, "Haustür"), false},
      {"door above 2.405", entered(2, 2.5f, 1, 0, 0, "Haustür"), true},
      {"B 0.5 below 2.405", entered(2, 1.0f), true},
      {"B 0.5 below 2.405, B not 1", entered(2, 1.0f, 0.5f), false},
      {"B 0.5 above 2.405", entered(2, 3.0f, 0.5f), true},
      {"B 0", entered(2, 3.0f, 0), false},
      {"Psi 0.5", entered(3, 0.5f), false},
      {"Psi 3", entered(3, 3.0f), true},
      {"25 and above", entered(2, 30.0f), false},
      {"glazed", entered(2, 1.0f, 1, 0.5f, 0.5f), false},
  };
  auto session = makeSession();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Every case without a warning must leave the warning text empty, so no other warning may
    // appear either.
    EXPECT_EQ(run(*session, k.c).sink.warning, k.warned ? " Komfort/Feuchteschutz?  " : "");
  }
  // Only the wording changes in French; K 3.0 at B 1 warns as it does in German.
  auto french = makeSession(1);
  EXPECT_EQ(run(*french, entered(2, 3.0f)).sink.warning, " Confort/humidité?  ");
}

// Floor 6.1 on ground of La 2 (10 x 8 m, P 36 m) over d metres of a material of La 1.
Component groundComponent(float rsi, float rse, float unit) {
  // kUnit has La 1, so its resistance in m2K/W equals the thickness given. The kGround layer has
  // thickness 0 and adds no resistance. Peri 36 = 2 · (10 + 8) matches the 10 x 8 m floor.
  Component c = layered(rsi, rse, {{kUnit, unit}, {kGround, 0}});
  c.Wahl = 5;
  c.Lbo = 10;
  c.Bbo = 8;
  c.Peri = 36;
  return c;
}

// Each fault must stop the calculation with exactly one notice, leave Status at 0 and leave K and
// Deq finite, not infinite or NaN.
TEST(ArithmeticFaults, EndTheCallWithAMessage) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because none of the lambdas capture anything.
    Component (*make)();
    const char* notice;
  };
  const Case cases[] = {
      // Negative Rsi: Rtb < 0, the construction's U is 0, dt = w + La / 0.
      {"construction without resistance", [] { return groundComponent(-0.5f, 0.04f, 0.2f); },
       "Fehler Division durch Null"},
      // Rtb = 2 (U 0.5, dt = 4); Rn = 0, dn = 4: dt + d' = 0.
      {"edge insulation dt + d' = 0",
       [] {
         // Rsi 0.5 + 1 m of La 1 + Rse 0.5 gives Rtb 2, so U is 0.5 and dt = La / U = 2 / 0.5 = 4.
         Component c = groundComponent(0.5f, 0.5f, 1);
         c.Erdwahl = 1;
         c.Drand = 1;
         c.Dn = 4;
         return c;
       },
       "Fehler Division durch Null"},
      {"negative edge insulation width",
       [] {
         // 0.13 + 3.83 + 0.04 gives Rtb 4. The edge insulation width Drand is set to -100 while Rn
         // stays positive.
         Component c = groundComponent(0.13f, 0.04f, 3.83f);
         c.Erdwahl = 1;
         c.Drand = -100;
         c.Rn = 2;
         return c;
       },
       "Fehler Ungültiger Prozeduraufruf oder ungültiges Argument"},
      // Wall with w = -2 and La / U = 2 / 1: dw = 0.
      {"wall with dw = 0",
       [] {
         // 0.13 + 0.83 + 0.04 = 1, so U is 1 and La / U = 2 / 1 = 2. With w = -2 that makes dw =
         // -2 + 2 = 0.
         Component c = groundComponent(0.13f, 0.04f, 0.83f);
         c.Erdwahl = 3;
         c.Wall = -2;
         c.Deqb = 0.5f;
         c.Zue = 2.5f;
         return c;
       },
       "Fehler Division durch Null"},
      // 1 m of a material with La 1e-39: R = 1e39 does not fit single precision.
      {"layer resistance beyond single precision",
       [] {
         // 1 / 1e-39 = 1e39, which is above the largest float, about 3.4e38.
         return layered(0.13f, 0.04f, {{kTiny, 1}});
       },
       "Fehler Überlauf"},
      // Fa1 = 3 (not from the editor): 3 / 1.5 + (1 - 3) / 1.0 = 0.
      {"upper limit denominator 0",
       [] {
         // Section 1 gives 0.25 + 1 / 1 + 0.25 = 1.5 and section 2 (concrete, La 2) gives 0.25 + 1
         // / 2 + 0.25 = 1.0. That is where the 1.5 and 1.0 in the formula come from.
         return layered(0.25f, 0.25f, {{kUnit, 1, kConcrete}}, 3);
       },
       "Fehler Division durch Null"},
  };
  auto session = makeSession();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const Outcome out = run(*session, k.make());
    // An ASSERT failure returns from the whole test, so later cases are not run once the notice
    // count is wrong.
    ASSERT_EQ(out.sink.notices.size(), 1u);
    EXPECT_EQ(out.sink.notices[0], k.notice);
    EXPECT_EQ(out.c.Status, 0);
    EXPECT_TRUE(std::isfinite(out.c.K));
    EXPECT_TRUE(std::isfinite(out.c.Deq));
  }
  // Only the part after "Fehler" follows the session language.
  auto french = makeSession(1);
  const Outcome out = run(*french, layered(0.13f, 0.04f, {{kTiny, 1}}));
  ASSERT_EQ(out.sink.notices.size(), 1u);
  EXPECT_EQ(out.sink.notices[0], "Fehler Dépassement de capacité");
}

// Ncalc is called with numbers outside the component table (0, -1, 151).
TEST(Ncalc, NumbersOutsideTheTableDoNothing) {
  auto session = makeSession();
  // Slot 0 gets K 0 so the test can check afterwards that none of the calls touched its Status.
  session->project.components[0].K = 0;
  for (int number : {0, -1, 151}) {
    MessageSink sink;
    sink.error = "old";
    // Even for an invalid number, Ncalc leaves the sink's error text empty, so the stale "old"
    // must be gone.
    Ncalc(*session, number, sink, CalcMode::Interactive);
    EXPECT_EQ(sink.error, "");
  }
  EXPECT_EQ(session->project.components[0].Status, 0);
}

}  // namespace
}  // namespace mirta
