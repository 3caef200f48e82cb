// sCopVar and the helpers behind the component editor's display.
#include <gtest/gtest.h>

#include "component_test_support.h"
#include "components/component_display.h"

namespace mirta {
namespace {

using namespace testing_support;

// A component with a distinct value in every field.
Component everyFieldSet(float base) {
  // Each field gets its own value built from base. R pairs use base + j and base + 20 + j, Rtb
  // uses base + 40 and base + 41, and the floats below count up from base + 50. A copy from one
  // base can therefore be told apart from the target's own values.
  Component c;
  c.Bauteilbez = "Quelle";
  c.Status = -1;
  c.Wahl = 5;
  c.Erdwahl = 2;
  c.Fa1 = base + 0.1f;
  for (int j = 0; j <= 10; ++j) {
    c.R[j][0] = base + j;
    c.R[j][1] = base + 20 + j;
  }
  c.Rtb[0] = base + 40;
  c.Rtb[1] = base + 41;
  c.Anzschicht = 3;
  for (int j = 0; j <= 9; ++j) {
    c.Co[j][0] = static_cast<int16_t>(j + 1);
    c.Co[j][1] = static_cast<int16_t>(j + 21);
    c.D[j] = base + 0.01f * j;
  }
  // v rises by one per pointer, so with base 1 the fields in this order get 51, 52 and so on up to
  // FTann.
  float* floats[] = {&c.Ro,    &c.Ru,    &c.Lbo,  &c.Bbo,   &c.Peri,   &c.Wall, &c.Deq,  &c.Deqb,
                     &c.Zue,   &c.Drand, &c.Dn,   &c.Rn,    &c.Kukon,  &c.Bmau, &c.Hmau, &c.Uglas,
                     &c.Bglas, &c.Hglas, &c.Urah, &c.Farah, &c.Psivrb, &c.Lvrb, &c.K,    &c.G,
                     &c.B,     &c.Asum,  &c.Lsum, &c.Qtsum, &c.FTann};
  float v = base + 50;
  for (float* f : floats) *f = v++;
  c.Anzglas = 2;
  c.Tuer = 1;
  return c;
}

// Asum, Lsum, Qtsum and FTann are left out here because sCopVar keeps them; the tests check those
// four separately.
void expectSameInputsAndResults(const Component& a, const Component& b) {
  EXPECT_EQ(a.Bauteilbez, b.Bauteilbez);
  EXPECT_EQ(a.Status, b.Status);
  EXPECT_EQ(a.Wahl, b.Wahl);
  EXPECT_EQ(a.Erdwahl, b.Erdwahl);
  EXPECT_EQ(a.Anzschicht, b.Anzschicht);
  EXPECT_EQ(a.Anzglas, b.Anzglas);
  EXPECT_EQ(a.Tuer, b.Tuer);
  for (int j = 0; j <= 10; ++j) {
    EXPECT_EQ(a.R[j][0], b.R[j][0]) << j;
    EXPECT_EQ(a.R[j][1], b.R[j][1]) << j;
  }
  for (int j = 0; j <= 9; ++j) {
    EXPECT_EQ(a.Co[j][0], b.Co[j][0]) << j;
    EXPECT_EQ(a.Co[j][1], b.Co[j][1]) << j;
    EXPECT_EQ(a.D[j], b.D[j]) << j;
  }
  // Pointers to members let one loop compare every float field of a and b.
  const float Component::*fields[] = {
      &Component::Fa1,   &Component::Ro,     &Component::Ru,    &Component::Lbo,   &Component::Bbo,
      &Component::Peri,  &Component::Wall,   &Component::Deq,   &Component::Deqb,  &Component::Zue,
      &Component::Drand, &Component::Dn,     &Component::Rn,    &Component::Kukon, &Component::Bmau,
      &Component::Hmau,  &Component::Uglas,  &Component::Bglas, &Component::Hglas, &Component::Urah,
      &Component::Farah, &Component::Psivrb, &Component::Lvrb,  &Component::K,     &Component::G,
      &Component::B};
  for (const auto field : fields) EXPECT_EQ(a.*field, b.*field);
  EXPECT_EQ(a.Rtb[0], b.Rtb[0]);
  EXPECT_EQ(a.Rtb[1], b.Rtb[1]);
}

TEST(CopyComponent, CopiesEverythingButTheBuildingTotalsAndFTann) {
  Project project;
  project.components[7] = everyFieldSet(100);
  project.components[3] = everyFieldSet(1);
  // The target comes first and the source second: slot 3 takes slot 7's inputs and results.
  sCopVar(project, 3, 7);
  const Component& t = project.components[3];
  expectSameInputsAndResults(t, project.components[7]);
  // A fresh everyFieldSet(1) gives the totals slot 3 held before the copy.
  const Component kept = everyFieldSet(1);
  EXPECT_EQ(t.Asum, kept.Asum);
  EXPECT_EQ(t.Lsum, kept.Lsum);
  EXPECT_EQ(t.Qtsum, kept.Qtsum);
  EXPECT_EQ(t.FTann, kept.FTann);
}

// Source number 0 works as "clear": the target becomes a default Component but keeps its building
// totals.
TEST(CopyComponent, ComponentZeroClears) {
  Project project;
  project.components[3] = everyFieldSet(1);
  sCopVar(project, 3, 0);
  const Component& t = project.components[3];
  expectSameInputsAndResults(t, Component{});
  EXPECT_FALSE(t.isDefined());
  EXPECT_EQ(t.Asum, everyFieldSet(1).Asum);
}

TEST(CopyComponent, NumbersOutOfRangeDoNothing) {
  Project project;
  project.components[3] = everyFieldSet(1);
  project.components[5] = everyFieldSet(200);
  // Each pair has one number outside 1 to 150. Neither slot 3 nor slot 0 may change, so target 0
  // is refused as well.
  for (auto [target, source] : {std::pair{3, -1}, std::pair{3, 151}, std::pair{0, 5}, std::pair{151, 5}}) {
    SCOPED_TRACE(testing::Message() << target << " <- " << source);
    sCopVar(project, target, source);
    expectSameInputsAndResults(project.components[3], everyFieldSet(1));
    expectSameInputsAndResults(project.components[0], Component{});
  }
}

// Traced: 1.23456 gives Int(12345.6 + 0.5) = 12346, shown as 1.2346. -0.05 gives Int(-499.5) =
// -500 because Int rounds down. 0.2567 is computed (Wahl 0) and below 0.3, so it gets width 6 with
// 3 decimals. 0.3 and the computed ground value 1.2 get width 5 with 2 decimals. K 0 shows
// nothing.
TEST(ComponentDisplay, ValueTexts) {
  struct Case {
    int16_t wahl;
    float k;
    const char* text;
  };
  // Entered values: Int(K * 10000 + 0.5) / 10000; computed: (5, 2) from 0.3 up, else (6, 3).
  // Small entered values stay in positional notation.
  const Case cases[] = {{2, 1.23456f, "1.2346"}, {3, -0.05f, "-0.05"},    {0, 0.2567f, " 0.257"},
                        {0, 0.3f, " 0.30"},      {5, 1.2f, " 1.20"},      {0, 0, ""},
                        {4, 0.0005f, "0.0005"},  {3, 0.00012f, "0.0001"}, {3, -0.0007f, "-0.0007"}};
  for (const Case& k : cases) {
    Component c;
    c.Wahl = k.wahl;
    c.K = k.k;
    EXPECT_EQ(componentValueText(c), k.text) << k.k;
  }
  Component c;
  // A default component has no Ro, Ru or Kukon, and each text is then empty.
  EXPECT_EQ(roRuText(c), "");
  EXPECT_EQ(kukonText(c), "");
  c.Ro = 2.5f;
  c.Ru = 1.6f;
  c.Kukon = 0.2525f;
  EXPECT_EQ(roRuText(c), " Ro[m2K/W]  2.500    Ru[m2K/W]  1.600");
  // The second argument is the decimal separator; 0.2525 is shown with two decimals.
  EXPECT_EQ(kukonText(c, ','), " Uo[W/m2K]  0,25");
  EXPECT_EQ(resistanceText(0), "");
  EXPECT_EQ(resistanceText(4.27f), " 4.270");
  // A shown layer row always has its resistance, 0 included (ground layer).
  EXPECT_EQ(layerResistanceText(0), " 0.000");
  EXPECT_EQ(layerResistanceText(0.1633f, ','), " 0,163");
  c.Fa1 = 0.8f;
  // The second section takes the rest of the area, 1 - Fa1 = 1 - 0.8.
  EXPECT_DOUBLE_EQ(section2Fraction(c), 0.2);
  c.Wahl = 0;
  EXPECT_TRUE(section2Visible(c));
  c.Wahl = 1;
  EXPECT_FALSE(section2Visible(c));
}

TEST(ComponentDisplay, MethodListAndForcedValues) {
  // The list index differs from the printed method number: index 8 is 6.4 and index 6 is 6.2.
  EXPECT_EQ(methodListEntries(0)[8], "6.4 U Wand /Erde");
  EXPECT_EQ(methodListEntries(1)[6], "6.2 U plancher/terre,isol.périph.horizont.");
  Component c = everyFieldSet(1);
  // applyMethodIndex and methodIndex must round-trip for every index in the list.
  for (int index = 0; index < kMethodCount; ++index) {
    applyMethodIndex(c, index);
    EXPECT_EQ(methodIndex(c), index);
  }
  applyMethodIndex(c, 7);
  // Index 7 stands for ground method Wahl 5 with Erdwahl 2, which the next comment calls 6.3.
  EXPECT_EQ(c.Wahl, 5);
  EXPECT_EQ(c.Erdwahl, 2);
  applyMethodForcedValues(c);  // 6.3: z = 0, df = 0, g = 0, edge insulation kept
  EXPECT_EQ(c.Zue, 0);
  EXPECT_EQ(c.Deqb, 0);
  EXPECT_EQ(c.G, 0);
  // Rn came from everyFieldSet and is non-zero, so it shows that the edge insulation was not
  // cleared.
  EXPECT_NE(c.Rn, 0);

  c = everyFieldSet(1);
  applyMethodIndex(c, 8);  // 6.4: w = 0, no edge insulation, z kept
  applyMethodForcedValues(c);
  EXPECT_EQ(c.Wall, 0);
  EXPECT_EQ(c.Rn, 0);
  EXPECT_NE(c.Zue, 0);

  c = everyFieldSet(1);
  applyMethodIndex(c, 3);  // Psi entered
  applyMethodForcedValues(c);
  EXPECT_EQ(c.G, 0);
  EXPECT_EQ(c.Fa1, 0);
  // Both surface resistances and the layer count are cleared for Psi as well as g and Fa1.
  EXPECT_EQ(c.R[0][0], 0);
  EXPECT_EQ(c.R[10][0], 0);
  EXPECT_EQ(c.Anzschicht, 0);
}

TEST(ComponentDisplay, LayerRows) {
  Component c =
      layered(0.13f, 0.04f, {{1, 0.1f, 21}, {2, 0.2f, 22}, {3, 0.3f, 23}, {4, 0.4f, 24}, {5, 0.5f, 25}});
  // Five layers fill rows 1 to 5. Row 6, the first empty row, can be edited, but row 7 cannot.
  EXPECT_TRUE(layerRowEnabled(c, 6));
  EXPECT_FALSE(layerRowEnabled(c, 7));
  c.R[2][1] = 0.25f;  // a result moves with its layer
  // Inserting at row 2 moves rows 2 onward down by one and leaves row 2 empty, with codes,
  // thickness and results all cleared.
  insertLayerRow(c, 2);
  EXPECT_EQ(c.R[3][1], 0.25f);
  EXPECT_EQ(c.R[2][1], 0.f);
  EXPECT_EQ(c.Co[2][0], 0);
  EXPECT_EQ(c.Co[3][0], 2);
  EXPECT_EQ(c.Co[3][1], 22);
  // The fifth layer's thickness 0.5 moved from row 5 to row 6.
  EXPECT_EQ(c.D[6], 0.5f);
  EXPECT_EQ(countedLayers(c), 1);  // the empty row ends the layer list
  deleteLayerRow(c, 2);
  EXPECT_EQ(countedLayers(c), 5);
  EXPECT_EQ(c.D[2], 0.2f);
  // Deleting row 1 moves every later row up and leaves row 9 empty.
  deleteLayerRow(c, 1);
  EXPECT_EQ(c.Co[1][0], 2);
  EXPECT_EQ(c.Co[9][0], 0);
  EXPECT_EQ(countedLayers(c), 4);
}

// The fingerprint sees only the designation's first character and the layer data. "W" to "Wxxx"
// keeps it, "Ü" changes it, and so does a new thickness.
TEST(ComponentDisplay, FingerprintFollowsTheFirstCharacterOnly) {
  Component c = layered(0.13f, 0.04f, {{1, 0.1f, 0}});
  c.Anzschicht = 1;
  const double base = componentFingerprint(c);
  c.Bauteilbez = "Wxxx";
  EXPECT_NEAR(componentFingerprint(c), base, 0.001);
  c.Bauteilbez = "Ünd";
  EXPECT_GT(std::abs(componentFingerprint(c) - base), 0.001);
  c.Bauteilbez = "Wand";
  c.D[1] = 0.12f;
  EXPECT_GT(std::abs(componentFingerprint(c) - base), 0.001);
}

TEST(ComponentDisplay, CopyBox) {
  Project project;
  project.components[2].K = 0.3f;
  project.components[2].Bauteilbez = "Wand";
  project.components[12].K = 1.1f;
  project.components[12].Bauteilbez = "Fenster";
  project.components[40].Bauteilbez = "ohne Wert";
  const std::vector<std::string> expected{" Löschen", "12  Fenster"};
  // With 2 as the current component, slot 2 is left out. Slot 40 has a designation but K 0 and is
  // left out too. The list starts with the delete entry.
  EXPECT_EQ(copyBoxEntries(project, 2, 0), expected);
  EXPECT_EQ(copyBoxEntries(project, 1, 1).front(), " Supprimer");
  // The delete entry gives source 0, which sCopVar treats as clearing; other entries give their
  // leading number.
  EXPECT_EQ(copyBoxSource(" Löschen"), 0);
  EXPECT_EQ(copyBoxSource("12  Fenster"), 12);
  EXPECT_EQ(copyBoxSource("150  Dach"), 150);
}

}  // namespace
}  // namespace mirta
