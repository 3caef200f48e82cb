// Windows (Wahl 1): U after EN ISO 10077-1, fractions, checks, front view and input defaults.
#include <gtest/gtest.h>

#include "component_test_support.h"
#include "components/component_display.h"
#include "components/window_view.h"

namespace mirta {
namespace {

using namespace testing_support;

// Worked example: Bw 1.2, Hw 1.5, one pane 1.12 x 1.36, Lg 4.96, Ug 1.0, Uf 1.4, Psig 0.05.
Component exampleWindow() {
  Component c;
  c.Bauteilbez = "Fenster Süd";
  c.Wahl = 1;
  c.B = 1;
  c.G = 0.5f;
  c.Bmau = 1.2f;
  c.Hmau = 1.5f;
  c.Anzglas = 1;
  c.Bglas = 1.12f;
  c.Hglas = 1.36f;
  c.Lvrb = 4.96f;
  c.Uglas = 1.0f;
  c.Urah = 1.4f;
  c.Psivrb = 0.05f;
  return c;
}

TEST(WindowCalc, WorkedExample) {
  // Aw 1.8, Ag 1.5232, Af 0.2768: U = (0.38752 + 1.5232 + 0.248) / 1.8 = 1.1993,
  // Fa1 = 0.8462, Farah = 0.1538 (worked example; tolerance 1e-4).
  auto session = makeSession();
  const Outcome out = run(*session, exampleWindow());
  EXPECT_NEAR(out.c.K, 1.1993f, 1e-4f);
  EXPECT_NEAR(out.c.Fa1, 0.8462f, 1e-4f);
  EXPECT_NEAR(out.c.Farah, 0.1538f, 1e-4f);
  EXPECT_EQ(out.c.Status, -1);
  EXPECT_EQ(out.sink.error, "");
  EXPECT_EQ(out.sink.warning, "");
  EXPECT_EQ(out.c.Tuer, 0);
  EXPECT_EQ(componentValueText(out.c), " 1.20");
  EXPECT_EQ(componentValueText(out.c, ','), " 1,20");
  EXPECT_EQ(fractionText(out.c.Fa1), " 0.85");
  EXPECT_EQ(fractionText(out.c.Farah), " 0.15");
}

TEST(WindowCalc, ChecksAndMessages) {
  struct Case {
    const char* name;
    void (*change)(Component&);
    const char* error;
    const char* warning;
    int16_t status;
  };
  const Case cases[] = {
      // Lg differs by 0.09: accepted; by 0.11: warned.
      {"Lg off by 0.09", [](Component& c) { c.Lvrb = 5.05f; }, "", "", -1},
      {"Lg off by 0.11", [](Component& c) { c.Lvrb = 5.07f; }, "", " Lg ?  ", -1},
      {"Lg short by 0.11", [](Component& c) { c.Lvrb = 4.85f; }, "", " Lg ?  ", -1},
      // g = 0: warning; the comfort check then applies (B = 1, g = 0, U > 0.405).
      {"g = 0", [](Component& c) { c.G = 0; }, "", " g ?   Komfort/Feuchteschutz?  ", -1},
      {"Ug = 0", [](Component& c) { c.Uglas = 0; }, "", " Ug ?  ", -1},
      {"Uf = 0", [](Component& c) { c.Urah = 0; }, "", " Uf ?  ", -1},
      // Panes fill the opening: no frame.
      {"no frame",
       [](Component& c) {
         c.Bglas = 1.2f;
         c.Hglas = 1.5f;
         c.Lvrb = 5.4f;
       },
       " Rahmenanteil unmöglich", "", 0},
      {"panes larger than the opening", [](Component& c) { c.Anzglas = 2; }, " Rahmenanteil unmöglich",
       " Lg ?  ", 0},
  };
  auto session = makeSession();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Component c = exampleWindow();
    k.change(c);
    const Outcome out = run(*session, c);
    EXPECT_EQ(out.sink.error, k.error);
    EXPECT_EQ(out.sink.warning, k.warning);
    EXPECT_EQ(out.c.Status, k.status);
  }
}

TEST(WindowCalc, WithoutFrameTheValueIsStillComputed) {
  // Af = 0: U = Ug Ag / Aw + Psig Lg / Aw = 1.0 + 0.05 * 5.4 / 1.8 = 1.15 (hand calculation).
  auto session = makeSession(1);
  Component c = exampleWindow();
  c.Bglas = 1.2f;
  c.Hglas = 1.5f;
  c.Lvrb = 5.4f;
  const Outcome out = run(*session, c);
  EXPECT_NEAR(out.c.K, 1.15f, 1e-5f);
  EXPECT_EQ(out.sink.error, " Fraction du cadre impossible");
}

TEST(WindowCalc, ZeroOpeningEndsTheCall) {
  // The previous K and Tuer stay; no final checks run.
  struct Case {
    int sprak;
    const char* error;
  };
  for (const Case& k : {Case{0, " kein Mauerlicht"}, Case{1, " aucune ouverture mur"}}) {
    auto session = makeSession(k.sprak);
    Component c = exampleWindow();
    c.Hmau = 0;
    c.K = 1.7f;
    c.Tuer = 1;
    c.G = 0;
    const Outcome out = run(*session, c);
    EXPECT_EQ(out.sink.error, k.error);
    EXPECT_EQ(out.sink.warning, "");
    EXPECT_EQ(out.c.Status, 0);
    EXPECT_EQ(out.c.K, 1.7f);
    EXPECT_EQ(out.c.Tuer, 1);
  }
}

TEST(WindowFrontView, RectanglesOfTheFrame) {
  // 800 units per metre, opening's lower right corner at (11280, 6900).
  // One pane: rails (1.5 - 1.36) / 2 = 0.07 m = 56 units, stiles (1.2 - 1.12) / 2 = 0.04 m = 32 units.
  const std::vector<FrontViewRect> expected = {
      {10320, 6844, 960, 56},   // bottom rail
      {10320, 5700, 960, 56},   // top rail
      {11248, 5700, 32, 1200},  // right stile
      {10320, 5700, 32, 1200},  // left stile
  };
  const auto rects = windowFrontView(exampleWindow());
  ASSERT_EQ(rects.size(), expected.size());
  for (size_t i = 0; i < rects.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(rects[i].x, expected[i].x, 0.01);
    EXPECT_NEAR(rects[i].y, expected[i].y, 0.01);
    EXPECT_NEAR(rects[i].width, expected[i].width, 0.01);
    EXPECT_NEAR(rects[i].height, expected[i].height, 0.01);
  }
}

TEST(WindowFrontView, MullionBetweenTwoPanes) {
  // Bw 2.0, two panes of 0.9: w = (2.0 - 1.8) / 4 = 0.05 m; the mullion (2w = 80 units)
  // has its left edge at 11280 - 800 * (2.0 / 2 + 0.05) = 10440.
  Component c = exampleWindow();
  c.Bmau = 2.0f;
  c.Anzglas = 2;
  c.Bglas = 0.9f;
  const auto rects = windowFrontView(c);
  ASSERT_EQ(rects.size(), 5u);
  EXPECT_NEAR(rects[4].x, 10440, 0.01);
  EXPECT_NEAR(rects[4].width, 80, 0.01);
  EXPECT_NEAR(rects[4].height, 1200, 0.01);
}

TEST(WindowFrontView, NothingWhenThePanesDoNotFit) {
  struct Case {
    const char* name;
    void (*change)(Component&);
  };
  const Case cases[] = {
      {"pane higher than the opening", [](Component& c) { c.Hglas = 1.6f; }},
      {"panes wider than the opening", [](Component& c) { c.Anzglas = 2; }},
      {"no panes", [](Component& c) { c.Anzglas = 0; }},
      {"not a window", [](Component& c) { c.Wahl = 2; }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Component c = exampleWindow();
    k.change(c);
    EXPECT_TRUE(windowFrontView(c).empty());
  }
}

TEST(WindowDefaults, PaneSizeAndPerimeter) {
  // Bg = (Bw - 0.08 - (ng - 1) 0.12) / ng, Hg = Hw - 0.14, Lg = 2 (Bg + Hg) ng, rounded to mm.
  EXPECT_DOUBLE_EQ(defaultPaneWidth(1.2, 1), 1.12);
  EXPECT_DOUBLE_EQ(defaultPaneWidth(2.0, 2), 0.9);
  EXPECT_DOUBLE_EQ(defaultPaneHeight(1.5), 1.36);
  EXPECT_NEAR(defaultGlassPerimeter(exampleWindow()), 4.96, 1e-6);
}

}  // namespace
}  // namespace mirta
