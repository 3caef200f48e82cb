// Layered constructions (Wahl 0): surface resistances, layer count, thickness
// check, air layers, two sections with the upper/lower limit method.
#include <gtest/gtest.h>

#include "component_test_support.h"

namespace mirta {
namespace {

using namespace testing_support;

constexpr float kTol = 1e-4f;  // single-precision results against 4-decimal hand values

TEST(LayerCalc, SurfaceResistanceBands) {
  // B = 0.8 so that a small Rse only warns; 0.2 m insulation keeps K low (no comfort warning).
  struct Case {
    float rsi, rse, b;
    const char* error;
    const char* warning;
  };
  const Case cases[] = {
      {0.13f, 0.04f, 1, "", ""},
      {0.125f, 0.1301f, 1, "", ""},
      {0.1301f, 0.13f, 1, "", ""},
      {0, 0.0399f, 1, "", ""},
      {0, 0.0401f, 1, "", ""},
      {0, 0.0398f, 1, "", " Kein Norm-Rse  "},
      {0, 0.0402f, 1, "", " Kein Norm-Rse  "},
      {0.13f, 0.03f, 1, "", " Kein Norm-Rse  "},
      {0.12f, 0.04f, 1, "", " Kein Norm-Rsi  "},
      {0.14f, 0.04f, 1, "", " Kein Norm-Rsi  "},
      {0.13f, 0.10f, 1, "", " Kein Norm-Rse  "},
      {0.14f, 0.10f, 1, "", " Kein Norm-Rsi   Kein Norm-Rse  "},
      {0.13f, 0.02f, 1, " B <--> Rse ???", " Kein Norm-Rse  "},
      {0.13f, 0.02f, 0.8f, "", " Kein Norm-Rse  "},
      {0.13f, 0, 0.8f, "", ""},
      {0.13f, 0, 1, " B <--> Rse ???", ""},
  };
  auto session = makeSession();
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "Rsi " << k.rsi << " Rse " << k.rse << " B " << k.b);
    const Outcome out = run(*session, layered(k.rsi, k.rse, {{kInsulation, 0.2f}}, 0, k.b));
    EXPECT_EQ(out.sink.error, k.error);
    EXPECT_EQ(out.sink.warning, k.warning);
    EXPECT_EQ(out.c.Status, std::string(k.error).empty() ? -1 : 0);
  }
}

TEST(LayerCalc, SurfaceWarningsInFrench) {
  auto session = makeSession(1);
  const Outcome out = run(*session, layered(0.14f, 0.10f, {{kInsulation, 0.2f}}));
  EXPECT_EQ(out.sink.warning, " Rsi non conforme   Rse non conforme  ");
}

TEST(LayerCalc, SingleSectionValues) {
  auto session = makeSession();
  // No layers: Rtb = 0.13 + 0.04 = 0.17, K = 1 / 0.17 (hand calculation), no error.
  Outcome out = run(*session, layered(0.13f, 0.04f, {}));
  EXPECT_NEAR(out.c.Rtb[0], 0.17f, 1e-6f);
  EXPECT_NEAR(out.c.K, 5.8824f, kTol);
  EXPECT_EQ(out.sink.error, "");
  EXPECT_EQ(out.c.Status, -1);
  EXPECT_EQ(out.c.Anzschicht, 0);

  // 0.2 m concrete (R 0.1) + 0.16 m insulation (R 4.0): Rtb 4.27, D(0) 0.36.
  out = run(*session, layered(0.13f, 0.04f, {{kConcrete, 0.2f}, {kInsulation, 0.16f}}));
  EXPECT_NEAR(out.c.R[1][0], 0.1f, 1e-6f);
  EXPECT_NEAR(out.c.R[2][0], 4.0f, 1e-5f);
  EXPECT_NEAR(out.c.Rtb[0], 4.27f, 1e-5f);
  EXPECT_NEAR(out.c.D[0], 0.36f, 1e-6f);
  EXPECT_NEAR(out.c.K, 1 / 4.27f, kTol);
  EXPECT_EQ(out.c.Ro, 0);
  EXPECT_EQ(out.c.Ru, 0);
}

TEST(LayerCalc, NoResistanceIsInvalidValue) {
  // Rsi = Rse = 0 and no layers: K = 0, Status 0; the message only interactively.
  auto session = makeSession();
  Outcome out = run(*session, layered(0, 0, {}, 0, 0.5f));
  EXPECT_EQ(out.c.K, 0);
  EXPECT_EQ(out.c.Status, 0);
  EXPECT_EQ(out.sink.error, " unzulässiger Wert Wärmedurchgangskoeffizient");
  out = run(*session, layered(0, 0, {}, 0, 0.5f), CalcMode::Batch);
  EXPECT_EQ(out.c.Status, 0);
  EXPECT_EQ(out.sink.error, "");
  auto french = makeSession(1);
  out = run(*french, layered(0, 0, {}, 0, 0.5f));
  EXPECT_EQ(out.sink.error, " Valeur inadmissible du coefficient de transmission");
}

TEST(LayerCalc, LayersAfterAnEmptyCodeDoNotCount) {
  auto session = makeSession();
  Component c =
      layered(0.13f, 0.04f, {{kConcrete, 0.2f}, {kInsulation, 0.1f}, {0, 0.5f}, {kInsulation, 0.3f}});
  Outcome out = run(*session, c);
  EXPECT_EQ(out.c.Anzschicht, 2);
  EXPECT_NEAR(out.c.Rtb[0], 0.17f + 0.1f + 2.5f, 1e-5f);
  EXPECT_NEAR(out.c.D[0], 0.3f, 1e-6f);
  // Row 4 still holds its data.
  EXPECT_EQ(out.c.Co[4][0], kInsulation);

  std::vector<Layer> nine(9, Layer{kConcrete, 0.1f});
  out = run(*session, layered(0.13f, 0.04f, nine));
  EXPECT_EQ(out.c.Anzschicht, 9);
  EXPECT_NEAR(out.c.D[0], 0.9f, 1e-5f);
}

TEST(LayerCalc, ThicknessLimits) {
  struct Case {
    float d;
    bool error;
  };
  const Case cases[] = {{9.9f, false}, {9.91f, true}, {0, false}, {-0.01f, true}};
  auto session = makeSession();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.d);
    const Outcome out = run(*session, layered(0.13f, 0.04f, {{kUnit, k.d}, {kInsulation, 0.2f}}));
    EXPECT_EQ(out.sink.error, k.error ? " d ???" : "");
    EXPECT_EQ(out.c.Status, k.error ? 0 : -1);
  }
}

TEST(LayerCalc, AirLayers) {
  // R = 1 / (ha + 4.173) with ha after the markers (hand calculations):
  //   "-'-" 0.05 m: ha = max(0.5, 1.95) -> 0.1633; "-.-" 0.3 m: ha = 0.12 / 0.3^0.44 = 0.2038 -> 0.2285;
  //   "<->" 0.05 m: ha = 1.25 -> 0.1844; "<->" 0.01 m: ha = 0.025 / 0.01 = 2.5 -> 0.1499;
  //   no marker 0.05 m: error, ha = 0.5 -> 0.2140; thickness 0: R = 0.
  struct Case {
    int16_t code;
    float d;
    float r;
    const char* error;
  };
  const Case cases[] = {
      {kAirUp, 0.05f, 0.1633f, ""},
      {kAirDown, 0.3f, 0.2285f, ""},
      {kAirHorizontal, 0.05f, 0.1844f, ""},
      {kAirHorizontal, 0.01f, 0.1499f, ""},
      {kAirUnmarked, 0.05f, 0.2140f, " Definition Code 23 ??"},
      {kAirUnmarked, 0, 0, ""},
  };
  auto session = makeSession();
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "code " << k.code << " d " << k.d);
    const Outcome out = run(*session, layered(0.13f, 0.04f, {{k.code, k.d}, {kInsulation, 0.2f}}));
    EXPECT_NEAR(out.c.R[1][0], k.r, kTol);
    EXPECT_NEAR(out.c.Rtb[0], 0.17f + k.r + 5.0f, kTol);
    EXPECT_EQ(out.sink.error, k.error);
  }
}

TEST(LayerCalc, CodeMissingFromCatalog) {
  // The layer adds nothing, its stored R stays, the other layers still count.
  struct Case {
    int sprak;
    int16_t code;
    const char* error;
  };
  const Case cases[] = {
      {0, 99, " unzulässiger Code  99"},
      {1, 99, " Code inadmissible  99"},
      {0, -5, " unzulässiger Code -5"},
      {0, 1201, " unzulässiger Code  1201"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.error);
    auto session = makeSession(k.sprak);
    Component c = layered(0.13f, 0.04f, {{kInsulation, 0.2f}, {k.code, 0.1f}});
    c.R[2][0] = 7.0f;
    const Outcome out = run(*session, c);
    EXPECT_EQ(out.sink.error, k.error);
    EXPECT_EQ(out.c.Status, 0);
    EXPECT_EQ(out.c.R[2][0], 7.0f);
    EXPECT_NEAR(out.c.Rtb[0], 5.17f, kTol);
    EXPECT_NEAR(out.c.K, 1 / 5.17f, kTol);
  }
}

TEST(LayerCalc, TwoSectionsUpperLowerLimit) {
  // Section 1 (80 %): 1 m of La 0.3125 (R 3.2) + 0.64 m of La 1 -> Rtb 0.16 + 3.84 = 4.0.
  // Section 2 (20 %): 1 m of La 5 (R 0.2) + the same 0.64 m      -> Rtb 1.0.
  // Ro = 1 / (0.8/4 + 0.2/1) = 2.5; lambda_m = 0.8*0.3125 + 0.2*5 = 1.25, Ru = 0.16 + 0.8 + 0.64 = 1.6;
  // K = 2 / 4.1 = 0.4878; Ro/Ru = 1.5625 > 1.5: the Ro/Ru warning replaces the Rsi warning
  // (Rsi 0.12), the comfort warning found later (B = 1, K > 0.405) is appended.
  const Component c =
      layered(0.12f, 0.04f, {{kLowLambda, 1.0f, kHighLambda}, {kUnit, 0.64f, kUnit}}, 0.8f, 1);
  struct Case {
    int sprak;
    const char* warning;
  };
  const Case cases[] = {
      {0, " Rechenmethode ungeeignet (Ro>>Ru)   Komfort/Feuchteschutz?  "},
      {1, " Méthode de calcul inapte (Ro>>Ru)   Confort/humidité?  "},
  };
  for (const Case& k : cases) {
    auto session = makeSession(k.sprak);
    const Outcome out = run(*session, c);
    EXPECT_NEAR(out.c.Rtb[0], 4.0f, kTol);
    EXPECT_NEAR(out.c.Rtb[1], 1.0f, kTol);
    EXPECT_NEAR(out.c.Ro, 2.5f, kTol);
    EXPECT_NEAR(out.c.Ru, 1.6f, kTol);
    EXPECT_NEAR(out.c.K, 0.4878f, kTol);
    EXPECT_EQ(out.sink.warning, k.warning);
    EXPECT_EQ(out.sink.error, "");
    EXPECT_EQ(out.c.Status, -1);
  }
}

TEST(LayerCalc, TwoSectionsMissingSection2Code) {
  // An empty section-2 code is code 0, missing from the catalog; the value is still computed.
  // Section 2: 0.17 + 0.2 = 0.37; section 1: 0.17 + 0.2 + 2.5 = 2.87; Ro = 1/(0.5/2.87 + 0.5/0.37) = 0.6555.
  // Layer 2: lambda_m = 0.5 * 0.04 = 0.02 -> Ru = 0.17 + 0.2 + 5 = 5.37; K = 2 / 6.0255 = 0.3319.
  auto session = makeSession();
  const Outcome out =
      run(*session, layered(0.13f, 0.04f, {{kUnit, 0.2f, kUnit}, {kInsulation, 0.1f, 0}}, 0.5f, 0.5f));
  EXPECT_EQ(out.sink.error, " unzulässiger Code  0");
  EXPECT_EQ(out.c.Status, 0);
  EXPECT_NEAR(out.c.Ro, 0.6555f, kTol);
  EXPECT_NEAR(out.c.Ru, 5.37f, kTol);
  EXPECT_NEAR(out.c.K, 0.3319f, kTol);
}

TEST(LayerCalc, LowerLimitSkipsLayersWithoutMeanConductivity) {
  // A layer whose mean conductivity is not positive adds nothing to Ru (no division by zero).
  // Layer 1: 0.5 m of La 1 in both sections; layer 2 as in the case. Rtb = Ro = Ru = 0.67,
  // K = 2 / 1.34 = 1.4925 (hand calculation).
  struct Case {
    const char* name;
    Layer second;
    const char* error;
  };
  const Case cases[] = {
      {"air layer of thickness 0 in both sections", {kAirUp, 0, kAirUp}, ""},
      {"code missing in both sections", {99, 0.3f, 99}, " unzulässiger Code  99"},
  };
  auto session = makeSession();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const Outcome out = run(*session, layered(0.13f, 0.04f, {{kUnit, 0.5f, kUnit}, k.second}, 0.5f, 0.5f));
    EXPECT_NEAR(out.c.Ro, 0.67f, kTol);
    EXPECT_NEAR(out.c.Ru, 0.67f, kTol);
    EXPECT_NEAR(out.c.K, 1.4925f, kTol);
    EXPECT_EQ(out.sink.error, k.error);
    EXPECT_TRUE(out.sink.notices.empty());
  }
}

}  // namespace
}  // namespace mirta
