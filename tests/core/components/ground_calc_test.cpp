// Ground contact (Wahl 5, ISO 13370): floors 6.1-6.3 and the wall 6.4.
#include <gtest/gtest.h>

#include "component_test_support.h"
#include "components/component_display.h"

namespace mirta {
namespace {

using namespace testing_support;

constexpr float kTol = 1e-4f;

// Floor 10 x 8 m, P 36 m, w 0.3 m on ground of La 2.0; the construction's U is
// 1 / (0.13 + 0.04 + d) with d metres of a material of La 1.
Component floorOnGround(float unitThickness, int16_t groundCode = kGround, int16_t erdwahl = 0) {
  Component c = layered(0.13f, 0.04f, {{kUnit, unitThickness}, {groundCode, 0}});
  c.Bauteilbez = "Boden gegen Erdreich";
  c.Wahl = 5;
  c.Erdwahl = erdwahl;
  // Floor 10 x 8 m with perimeter 36 m gives B' = 2 * 80 / 36 = 4.444, the value every worked
  // floor example below uses.
  c.Lbo = 10;
  c.Bbo = 8;
  c.Peri = 36;
  c.Wall = 0.3f;
  return c;
}

// Basement wall, construction U 2.0 (0.13 + 0.04 + 0.33 = 0.5), df 0.5 m, z 2.5 m.
Component wallToGround() {
  Component c = layered(0.13f, 0.04f, {{kUnit, 0.33f}, {kGround, 0}});
  c.Bauteilbez = "Kellerwand";
  c.Wahl = 5;
  c.Erdwahl = 3;
  c.Deqb = 0.5f;
  c.Zue = 2.5f;
  return c;
}

// The floor's unit thickness sets the construction U: 3.83 m gives 1 / (0.17 + 3.83) = 0.25, and
// 0.33 m gives 1 / 0.5 = 2.0.
TEST(GroundCalc, FloorWorkedExamples) {
  // B' = 2 * 10 * 8 / 36 = 4.444.
  //   U 0.25: dt = 0.3 + 2 / 0.25 = 8.3 > B'       -> U = 2 / (0.457 B' + 8.3) = 0.1936; U0 = 1/(4 - 0.04) =
  //   0.2525. U 2.0:  dt = 1.3 < B' -> U = 4 / (3.1416 B' + 1.3) ln(3.1416 B' / 1.3 + 1) = 0.6455; U0 =
  //   1/(0.5 - 0.04) = 2.1739.
  // The second floor draws the comfort warning (B = 1, U > 0.405).
  struct Case {
    // k is the expected ground U in K, deq the expected dt stored in Deq, and kukon the expected
    // Kukon value.
    float unitThickness, k, deq, kukon;
    const char* warning;
  };
  const Case cases[] = {{3.83f, 0.1936f, 8.3f, 0.2525f, ""},
                        {0.33f, 0.6455f, 1.3f, 2.1739f, " Komfort/Feuchteschutz?  "}};
  auto session = makeSession();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.k);
    const Outcome out = run(*session, floorOnGround(k.unitThickness));
    EXPECT_NEAR(out.c.K, k.k, kTol);
    EXPECT_NEAR(out.c.Deq, k.deq, kTol);
    EXPECT_NEAR(out.c.Kukon, k.kukon, kTol);
    // Status -1 marks a run without an error; every case in this file that reports an error
    // expects Status 0 instead.
    EXPECT_EQ(out.c.Status, -1);
    EXPECT_EQ(out.sink.error, "");
    EXPECT_EQ(out.sink.warning, k.warning);
  }
}

// Erdwahl 1 and 2 select the 6.2 and 6.3 edge-insulation formulas; both lower the plain floor
// value of 0.1936 because Psi is negative.
TEST(GroundCalc, FloorsWithEdgeInsulation) {
  // Floor U 0.25 (dt 8.3), D = 1 m, Rn = 2, dn = 0.1: d' = 2 * 2 - 0.1 = 3.9 (hand calculation):
  //   6.2: Psi = -2/3.1416 [ln(1/8.3 + 1) - ln(1/12.2 + 1)],  U = 0.1936 + 2 Psi / B' = 0.1836
  //   6.3: the same with 2D,                                   U = 0.1752
  struct Case {
    int16_t erdwahl;
    float k;
  };
  auto session = makeSession();
  for (const Case& k : {Case{1, 0.1836f}, Case{2, 0.1752f}}) {
    SCOPED_TRACE(k.erdwahl);
    // The 3.83 m unit layer keeps dt at 8.3, so the edge-insulation terms start from the same base
    // as the first worked floor.
    Component c = floorOnGround(3.83f, kGround, k.erdwahl);
    c.Drand = 1;
    c.Rn = 2;
    c.Dn = 0.1f;
    const Outcome out = run(*session, c);
    EXPECT_NEAR(out.c.K, k.k, kTol);
    EXPECT_EQ(out.sink.warning, "");
    EXPECT_EQ(out.c.Status, -1);
  }
}

TEST(GroundCalc, WallWorkedExample) {
  // dw = 0 + 2 / 2.0 = 1.0, df 0.5, z 2.5: d = 0.5,
  // U = (4 / 3.1416) / 2.5 (1 + 0.25 / 3.0) ln(3.5) = 0.6912 (worked example).
  // Component 2 is a floor whose dt 0.64 lies within 0.15 of df: no df warning
  // (only the comfort warning, B = 1 and U > 0.405).
  auto session = makeSession();
  // A bare floor record with only Wahl and Deq set, placed at index 2, is enough for the wall to
  // find a floor in the project.
  Component floor;
  floor.Wahl = 5;
  floor.Deq = 0.64f;
  // The floor's 0.64 lies 0.14 from the wall's df of 0.5, inside the 0.15 band, so no df warning
  // appears.
  session->project.components[2] = floor;
  Outcome out = run(*session, wallToGround());
  EXPECT_NEAR(out.c.K, 0.6912f, kTol);
  EXPECT_NEAR(out.c.Deq, 1.0f, kTol);
  EXPECT_EQ(out.c.Status, -1);
  EXPECT_EQ(out.sink.warning, " Komfort/Feuchteschutz?  ");
  EXPECT_DOUBLE_EQ(equivalentThicknessShown(out.c), 1.0);

  // No floor within 0.15 m: warned, still computed.
  session->project.components[2].Deq = 0.66f;
  out = run(*session, wallToGround());
  EXPECT_NEAR(out.c.K, 0.6912f, kTol);
  EXPECT_EQ(out.sink.warning, " Kein Boden mit äq.Dicke df   Komfort/Feuchteschutz?  ");
  EXPECT_EQ(out.c.Status, -1);
  // A fresh French session has no floor at index 2, so the df warning always appears here.
  auto french = makeSession(1);
  out = run(*french, wallToGround());
  EXPECT_EQ(out.sink.warning, " Plancher avec df inexistant   Confort/humidité?  ");
}

TEST(GroundCalc, GroundConductivity) {
  // La 0.2 ends the call with K = the construction's U (0.25) and Deq unchanged;
  // La 4.0 only warns: dt = 0.3 + 4 / 0.25 = 16.3, U = 4 / (0.457 B' + 16.3) = 0.2182.
  struct Case {
    int sprak;
    int16_t code;
    float k;
    const char* error;
    const char* warning;
    int16_t status;
  };
  const Case cases[] = {
      {0, kPeat, 0.25f, " Wärmeleitfähigkeit Erde unzulässig", "", 0},
      {1, kPeat, 0.25f, " Conductibilité du terrain incorrecte", "", 0},
      {0, kRock, 0.2182f, "", " lamda_Erde ?  ", -1},
      {1, kRock, 0.2182f, "", " lamda_terre ?  ", -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.error);
    auto session = makeSession(k.sprak);
    Component c = floorOnGround(3.83f, k.code);
    // Deq is preset to 7 so the error case can show the call ends before dt is written.
    c.Deq = 7;
    const Outcome out = run(*session, c);
    EXPECT_NEAR(out.c.K, k.k, kTol);
    EXPECT_EQ(out.sink.error, k.error);
    EXPECT_EQ(out.sink.warning, k.warning);
    EXPECT_EQ(out.c.Status, k.status);
    // Deq is only checked after an error, since a completed run overwrites it with dt (16.3 for
    // the rock case).
    if (k.status == 0) {
      EXPECT_EQ(out.c.Deq, 7);
    }
  }
}

// Every case starts from the same session, so component 2 is empty and a wall never finds a
// matching floor.
TEST(GroundCalc, ChecksInOrder) {
  // ends = the call stops before the ground formula: K stays the construction's U.
  struct Case {
    const char* name;
    Component (*make)();
    const char* error;
    const char* warning;
    bool ends;
  };
  const Case cases[] = {
      {"different ground codes",
       [] {
         Component c = floorOnGround(3.83f);
         // Fa1 0.5 turns on the second section, whose ground row holds a different code (rock)
         // from section 1's ground code; the value is still computed.
         c.Fa1 = 0.5f;
         c.Co[1][1] = kUnit;
         c.Co[2][1] = kRock;
         return c;
       },
       " Versch. Erde-Codes in beiden Abschnitten", "", false},
      {"no construction",
       [] {
         // With a zero-thickness unit row and the ground code moved into row 1, no building layer
         // precedes the ground.
         Component c = floorOnGround(0);
         c.R[0][0] = 0;
         c.Co[1][0] = kGround;
         c.Co[2][0] = 0;
         return c;
       },
       " keine Baukonstruktion", "", true},
      {"ground layer with thickness",
       [] {
         Component c = floorOnGround(3.83f);
         c.D[2] = 0.5f;
         return c;
       },
       " Schichtdicke Erde d=0 setzen", "", false},
      {"B = 0",
       [] {
         Component c = floorOnGround(3.83f);
         // B = 0 yields both an error and the B < 1 warning, yet the ground formula still runs.
         c.B = 0;
         return c;
       },
       " B = 0 ???", " B < 1 ?  ", false},
      {"B below 1",
       [] {
         Component c = floorOnGround(3.83f);
         c.B = 0.7f;
         return c;
       },
       "", " B < 1 ?  ", false},
      {"floor without perimeter",
       [] {
         Component c = floorOnGround(3.83f);
         c.Peri = 0;
         return c;
       },
       " unvollständige Bodenabmessungen", "", true},
      {"negative depth",
       [] {
         Component c = floorOnGround(3.83f);
         c.Zue = -1;
         return c;
       },
       " z < 0 ???", "", true},
      {"thin edge insulation",
       [] {
         Component c = floorOnGround(3.83f, kGround, 1);
         c.Drand = 1;
         // Rn 0.3 only warns; the edge-insulated value is still computed.
         c.Rn = 0.3f;
         return c;
       },
       "", " Widerstand Rn sehr klein  ", false},
      {"wall without df",
       [] {
         Component c = wallToGround();
         // The wall cases also draw the df warning, since the session has no floor, even though
         // the call stops.
         c.Deqb = 0;
         return c;
       },
       " df ???", " Kein Boden mit äq.Dicke df  ", true},
      {"wall at depth 0",
       [] {
         Component c = wallToGround();
         c.Zue = 0;
         return c;
       },
       " z=0 ???", " Kein Boden mit äq.Dicke df  ", true},
  };
  auto session = makeSession();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const Component c = k.make();
    const Outcome out = run(*session, c);
    EXPECT_EQ(out.sink.error, k.error);
    EXPECT_EQ(out.sink.warning, k.warning);
    // Status follows the error text alone: empty gives -1, any error gives 0.
    EXPECT_EQ(out.c.Status, std::string(k.error).empty() ? -1 : 0);
    // The construction's U comes from Rtb[0] of the run. Cases that end must leave K at exactly
    // this value, while the others must have changed it through the ground formula.
    const float constructionU = 1 / out.c.Rtb[0];
    if (k.ends) {
      EXPECT_NEAR(out.c.K, constructionU, 1e-6f);
    } else {
      EXPECT_NE(out.c.K, constructionU);
    }
  }
}

// The French session (makeSession(1)) swaps only the message texts; each change hits one check of
// the standard floor.
TEST(GroundCalc, FrenchTexts) {
  struct Case {
    void (*change)(Component&);
    const char* error;
    const char* warning;
  };
  const Case cases[] = {
      {[](Component& c) { c.Peri = 0; }, " Dimensions du plancher incomplètes", ""},
      {[](Component& c) { c.D[2] = 0.1f; }, " Posez épaisseur terre d=0", ""},
      {[](Component& c) {
         c.Erdwahl = 2;
         c.Drand = 1;
         c.Rn = 0.1f;
       },
       "", " Résistance Rn très faible  "},
      {[](Component& c) {
         c.Fa1 = 0.5f;
         c.Co[1][1] = kUnit;
         c.Co[2][1] = kConcrete;
       },
       " Différents codes terre dans les 2 sections", ""},
  };
  auto session = makeSession(1);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.error);
    Component c = floorOnGround(3.83f);
    k.change(c);
    const Outcome out = run(*session, c);
    EXPECT_EQ(out.sink.error, k.error);
    EXPECT_EQ(out.sink.warning, k.warning);
  }
  // The no-construction record from ChecksInOrder, checked for its French error text.
  Component c = floorOnGround(0);
  c.R[0][0] = 0;
  c.Co[1][0] = kGround;
  c.Co[2][0] = 0;
  EXPECT_EQ(run(*session, c).sink.error, " aucune construction");
}

}  // namespace
}  // namespace mirta
