// Floors and walls against ground after EN ISO 13370 (second stage after the
// layer calculation), and the checks of entered U, Psi and Chi values.
#include <cmath>

#include "components/calc_context.h"
#include "model/calc_method.h"
#include "model/text.h"

namespace mirta::components_detail {
namespace {

constexpr double kPi = 3.1416;  // the value of pi used by the ground formulas

// A floor component (6.1 to 6.3) whose equivalent thickness is within 0.15 m of df.
bool floorWithEquivalentThickness(const Project& project, float deqb) {
  // A component qualifies when it uses the ground method, has Erdwahl below 3 and has a Deq within
  // 0.15 m of deqb. For example, df 0.60 against a floor Deq of 0.70 differs by 0.10, so it
  // matches.
  for (int k = 1; k <= kMaxComponent; ++k) {
    const Component& f = project.components[static_cast<size_t>(k)];
    if (methodOf(f) == CalcMethod::Ground && f.Erdwahl < 3 &&
        std::fabs(static_cast<double>(deqb) - f.Deq) < 0.15)
      return true;
  }
  return false;
}

// Wall to ground (6.4): U from the depth and the equivalent thicknesses.
bool wallToGround(CalcContext& ctx, double lambdaE) {
  Component& c = ctx.c;
  if (c.Deqb <= 0) {
    ctx.error(" df ???");
    return false;
  }
  if (c.Zue == 0) {
    ctx.error(" z=0 ???");
    return false;
  }
  const double z = c.Zue;
  const double dw = c.Deq;
  // The smaller of the two equivalent thicknesses (df and dw) is used as d.
  const double d = c.Deq >= c.Deqb ? c.Deqb : c.Deq;
  // Worked example with lambdaE 2, z 2, dw 1 and d 1: 4 / 3.1416 / 2 = 0.6366, times 1 + 0.5 / 3 =
  // 1.1667, times ln(3) = 1.0986, gives K ≈ 0.816.
  const double k = quot(quot(2.0 * lambdaE, kPi), z) * (1.0 + quot(d / 2.0, d + z)) * ln(quot(z, dw) + 1.0);
  c.K = single(k);
  return true;
}

// Floors (6.1 to 6.3): base value of a slab plus the edge insulation term.
void floorOnGround(CalcContext& ctx, double lambdaE, double bPrime) {
  Component& c = ctx.c;
  const double dt = c.Deq;
  const double z = c.Zue;
  const double edge = c.Drand;
  double psi = 0;
  // Erdwahl 0 has no edge insulation, so psi stays 0.
  if (c.Erdwahl != 0) {
    // dPrime is the extra thickness from the edge insulation: its resistance Rn converted with
    // lambdaE, minus Dn.
    const double dPrime = lambdaE * c.Rn - c.Dn;
    const double factor = c.Erdwahl == 1 ? 1.0 : 2.0;  // horizontal D, vertical 2D
    psi = -lambdaE / kPi * (ln(quot(factor * edge, dt) + 1.0) - ln(quot(factor * edge, dt + dPrime) + 1.0));
  }
  const double dz = dt + z / 2.0;
  double u0 = 0;
  // Example with lambdaE 2, dt 1 and z 0, so dz is 1. For B' 5, which is greater than dz: 4 /
  // 16.708 × ln(16.708) ≈ 0.674. A B' not above dz takes the second formula instead.
  if (bPrime > dz) {
    u0 = quot(2.0 * lambdaE, kPi * bPrime + dz) * ln(quot(kPi * bPrime, dz) + 1.0);
  } else {
    u0 = quot(lambdaE, 0.457 * bPrime + dz);
  }
  c.K = single(u0 + quot(2.0 * psi, bPrime));
}

}  // namespace

bool groundCalculation(CalcContext& ctx) {
  Component& c = ctx.c;
  const int n = c.Anzschicht;
  // The ground's conductivity comes from the section-1 code of the last counted layer. It is 0
  // when that code is not in the catalog, which the check below rejects.
  const Material* ground = ctx.material(c.Co[n][0]);
  const float lambdaE = ground != nullptr ? ground->La : 0.0f;
  const double rse = c.R[10][0];

  if (c.Fa1 > 0 && c.Co[n][1] != c.Co[n][0]) {
    // The errors without return (here, and for d and B below) are reported, but the calculation
    // goes on.
    ctx.error(" Versch. Erde-Codes in beiden Abschnitten", " Différents codes terre dans les 2 sections");
  }
  if (lambdaE < 0.3f) {
    ctx.error(" Wärmeleitfähigkeit Erde unzulässig", " Conductibilité du terrain incorrecte");
    return false;
  }
  if (lambdaE < 1.8f || lambdaE > 3.6f) ctx.warning(" lamda_Erde ?  ", " lamda_terre ?  ");
  // Rtb[0] holds Rsi + Rse + the layers from the layer stage. If it equals Rse, nothing lies ahead
  // of the ground.
  if (std::fabs(static_cast<double>(c.Rtb[0]) - rse) < 0.0001) {
    ctx.error(" keine Baukonstruktion", " aucune construction");
    return false;
  }
  if (c.D[n] != 0) ctx.error(" Schichtdicke Erde d=0 setzen", " Posez épaisseur terre d=0");
  if (c.B == 0) ctx.error(" B = 0 ???");
  if (c.B < 1) ctx.warning(" B < 1 ?  ");
  if (c.Erdwahl < 3 && (c.Lbo <= 0 || c.Bbo <= 0 || c.Peri <= 0)) {
    ctx.error(" unvollständige Bodenabmessungen", " Dimensions du plancher incomplètes");
    return false;
  }
  if (c.Zue < 0) {
    ctx.error(" z < 0 ???");
    return false;
  }
  if ((c.Erdwahl == 1 || c.Erdwahl == 2) && c.Rn < 0.4f) {
    ctx.warning(" Widerstand Rn sehr klein  ", " Résistance Rn très faible  ");
  }
  // This compares df with the Deq of other components as stored by their own calculations, before
  // this component's Deq is overwritten below.
  if (c.Erdwahl == 3 && !floorWithEquivalentThickness(ctx.project, c.Deqb)) {
    ctx.warning(" Kein Boden mit äq.Dicke df  ", " Plancher avec df inexistant  ");
  }

  const double u = c.K;  // U of the construction from the layer stage
  // Kukon is the layer U with Rse removed. For example, u 0.5 and Rse 0.04 give 1 / (2 − 0.04) =
  // 0.510.
  c.Kukon = u > 0 ? single(quot(1.0, quot(1.0, u) - rse)) : 0.0f;
  // B' = 2LB/P. For example, L 10, B 8 and P 36 give 160 / 36 = 4.44.
  const double bPrime = c.Peri > 0 ? quot(2.0 * c.Lbo * c.Bbo, c.Peri) : 0.0;
  // Deq must be set here, before wallToGround and floorOnGround run, because both read it. For
  // example, lambdaE 2 and u 0.5 add 4 m to Wall.
  c.Deq = single(c.Wall + quot(lambdaE, u));

  if (c.Erdwahl == 3) return wallToGround(ctx, lambdaE);
  // An Erdwahl outside 0..3 leaves K at the layer value and still returns true.
  if (c.Erdwahl >= 0 && c.Erdwahl <= 2) floorOnGround(ctx, lambdaE, bPrime);
  return true;
}

void enteredValueChecks(CalcContext& ctx) {
  Component& c = ctx.c;
  if (methodOf(c) == CalcMethod::EnteredU) {
    // For an entered U, g and the glazed fraction Ff must be both set or both 0.
    if ((c.G == 0 && c.Fa1 > 0) || (c.G > 0 && c.Fa1 == 0)) ctx.error(" g <--> Ff ???");
    const std::string name = text::upper(c.Bauteilbez);
    // This matches designations that begin with FE, AF or DF, or that contain FEN anywhere, in any
    // letter case.
    const bool windowName = text::startsWith(name, "FE") || text::startsWith(name, "AF") ||
                            text::startsWith(name, "DF") || name.find("FEN") != std::string::npos;
    if (c.G == 0 && windowName) ctx.warning(" g = 0 ?  ");
  } else if (c.B == 0) {
    ctx.warning(" B = 0 ?  ");
  }
}

}  // namespace mirta::components_detail
