// Random component records: the calculation never crashes, hangs or stores
// Inf/NaN, whatever the inputs hold.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "component_test_support.h"
#include "components/window_view.h"

namespace mirta {
namespace {

using namespace testing_support;

// Builds component records from a seeded std::mt19937, so any failing round can be reproduced.
class RandomComponents {
 public:
  explicit RandomComponents(unsigned seed) : rng_(seed) {}

  // One draw in three is uniform in [-20, 20]. The rest come from a pool of edge values: signed
  // zeros, 9.9/9.91 around the layer thickness limit, a float subnormal (1e-39), and magnitudes
  // near the float maximum.
  float value() {
    static const float pool[] = {0,      -0,     1,       -1,     0.04f,  0.13f,  0.5f,  2.0f,
                                 9.9f,   9.91f,  1e-6f,   -1e-6f, 1e-39f, 1e-30f, 1e30f, 3e38f,
                                 -3e38f, 0.457f, 3.1416f, 25,     99,     -9.5f};
    std::uniform_int_distribution<int> pick(0, 2);
    if (pick(rng_) == 0) return std::uniform_real_distribution<float>(-20, 20)(rng_);
    return pool[std::uniform_int_distribution<size_t>(0, std::size(pool) - 1)(rng_)];
  }
  int16_t integer(int lo, int hi) {
    return static_cast<int16_t>(std::uniform_int_distribution<int>(lo, hi)(rng_));
  }
  // Besides real codes, the list holds negatives and large values such as 99 and 1201, which the
  // layer tests report as missing from the catalog.
  int16_t code() {
    static const int16_t codes[] = {0,  1,  10, 20, 21, 22, 23,   30,   31,   32,
                                    40, 41, 42, 50, 99, -3, 1200, 1201, 32767};
    return codes[std::uniform_int_distribution<size_t>(0, std::size(codes) - 1)(rng_)];
  }

  Component next() {
    static const char* names[] = {"", "Tür", "Fenster", "Storen", "porte", "Wand"};
    Component c;
    c.Bauteilbez = names[integer(0, 5)];
    c.Wahl = integer(-1, 6);
    c.Erdwahl = integer(-1, 4);
    // Fa1 stays 0 half the time, so records with and without a second section both occur often.
    c.Fa1 = integer(0, 1) ? value() : 0.0f;
    for (int j = 0; j <= 10; ++j) c.R[j][0] = value();
    for (int j = 1; j <= 9; ++j) {
      c.Co[j][0] = code();
      c.Co[j][1] = code();
      c.D[j] = value();
    }
    // The outputs K, G and B are randomised too, so stale values from earlier runs can hold
    // anything.
    float* floats[] = {&c.Lbo,   &c.Bbo,  &c.Peri,   &c.Wall, &c.Deq,  &c.Deqb,  &c.Zue,
                       &c.Drand, &c.Dn,   &c.Rn,     &c.Bmau, &c.Hmau, &c.Uglas, &c.Bglas,
                       &c.Hglas, &c.Urah, &c.Psivrb, &c.Lvrb, &c.K,    &c.G,     &c.B};
    for (float* f : floats) *f = value();
    c.Anzglas = integer(-2, 40);
    return c;
  }

 private:
  std::mt19937 rng_;
};

// Covers both sections of R and Rtb and every scalar field the calculation may write, including
// Kukon and Farah.
bool allFinite(const Component& c) {
  bool ok = std::isfinite(c.Fa1) && std::isfinite(c.Rtb[0]) && std::isfinite(c.Rtb[1]);
  for (int j = 0; j <= 10; ++j) ok = ok && std::isfinite(c.R[j][0]) && std::isfinite(c.R[j][1]);
  for (int j = 0; j <= 9; ++j) ok = ok && std::isfinite(c.D[j]);
  const float fields[] = {c.Ro,    c.Ru,    c.Lbo,    c.Bbo,   c.Peri, c.Wall, c.Deq,   c.Deqb,  c.Zue,
                          c.Drand, c.Dn,    c.Rn,     c.Kukon, c.Bmau, c.Hmau, c.Uglas, c.Bglas, c.Hglas,
                          c.Urah,  c.Farah, c.Psivrb, c.Lvrb,  c.K,    c.G,    c.B};
  for (float f : fields) ok = ok && std::isfinite(f);
  return ok;
}

// All components are filled before any calculation, so lookups across components, such as a wall
// searching for a floor, meet random neighbours. Runs alternate between Interactive and Batch
// mode.
TEST(Robustness, RandomComponentsNeverStoreInfOrNaN) {
  auto session = makeSession();
  RandomComponents random(54);
  for (int round = 0; round < 200; ++round) {
    for (int i = 1; i <= kMaxComponent; ++i)
      session->project.components[static_cast<size_t>(i)] = random.next();
    for (int i = 1; i <= kMaxComponent; ++i) {
      MessageSink sink;
      Ncalc(*session, i, sink, round % 2 == 0 ? CalcMode::Interactive : CalcMode::Batch);
      const Component& c = session->project.components[static_cast<size_t>(i)];
      ASSERT_TRUE(allFinite(c)) << "round " << round << " component " << i;
      ASSERT_TRUE(c.Status == 0 || c.Status == -1);
      ASSERT_TRUE(c.Tuer == 0 || c.Tuer == 1);
      ASSERT_GE(c.Anzschicht, 0);
      ASSERT_LE(c.Anzschicht, kMaxLayer);
      // A fault shows up as at most one notice starting with "Fehler ", and it must leave Status
      // 0.
      ASSERT_LE(sink.notices.size(), 1u);
      if (!sink.notices.empty()) {
        ASSERT_EQ(sink.notices[0].rfind("Fehler ", 0), 0u);
        ASSERT_EQ(c.Status, 0);
      }
      // The window front view is built from the same record after the calculation, so its
      // rectangles must be finite as well.
      for (const FrontViewRect& r : windowFrontView(c)) {
        ASSERT_TRUE(std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) &&
                    std::isfinite(r.height));
      }
    }
  }
}

// A NaN layer thickness must produce exactly one notice and Status 0, while K and D[0] stay
// finite.
TEST(Robustness, NotANumberInAnInputIsAFaultNotAResult) {
  auto session = makeSession();
  Component c = layered(0.13f, 0.04f, {{kInsulation, std::nanf("")}});
  Outcome out = run(*session, c);
  ASSERT_EQ(out.sink.notices.size(), 1u);
  EXPECT_EQ(out.c.Status, 0);
  EXPECT_TRUE(std::isfinite(out.c.K));
  EXPECT_TRUE(std::isfinite(out.c.D[0]));
}

}  // namespace
}  // namespace mirta
