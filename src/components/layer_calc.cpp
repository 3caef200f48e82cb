// Layered construction in one or two sections after EN ISO 6946: surface
// resistances, layer resistances (with unventilated air layers) and the
// upper/lower limit method for two sections.
#include <cmath>
#include <string>

#include "components/calc_context.h"

namespace mirta::components_detail {
namespace {

// A code as the error line shows it: one leading blank for a non-negative code.
std::string codeText(int code) { return code >= 0 ? " " + std::to_string(code) : std::to_string(code); }

// Surface resistances (EN ISO 6946): the Rse error and the non-standard warnings. Limits
// are compared in single precision, as the values were typed: Rse = 0.0399
// lies in its band and Rse = 0.03 is not below 0.03.
void checkSurfaceResistances(CalcContext& ctx) {
  const float rsi = ctx.c.R[0][0];
  const float rse = ctx.c.R[10][0];
  if (rse < 0.03f && ctx.c.B == 1) ctx.error(" B <--> Rse ???");
  if (rsi != 0 && (rsi < 0.125f || rsi > 0.1301f)) ctx.warning(" Kein Norm-Rsi  ", " Rsi non conforme  ");
  const bool rseInBand = (rse >= 0.125f && rse <= 0.1301f) || (rse >= 0.0399f && rse <= 0.0401f);
  if (rse != 0 && !rseInBand) ctx.warning(" Kein Norm-Rse  ", " Rse non conforme  ");
}

// Layers up to the first empty section-1 code count; the ones after it do not.
void countLayers(Component& c) {
  c.Anzschicht = kMaxLayer;
  for (int j = 1; j <= kMaxLayer; ++j) {
    if (c.Co[j][0] == 0) {
      c.Anzschicht = static_cast<int16_t>(j - 1);
      return;
    }
  }
}

// Heat transfer coefficient ha (EN ISO 6946) of an unventilated air layer of thickness d > 0
// by the markers in the material's designation; false when it has none.
bool airLayerHa(const std::string& designation, double d, double& ha) {
  ha = quot(0.025, d);
  const bool up = designation.find("-'-") != std::string::npos;
  const bool horizontal = designation.find("<->") != std::string::npos;
  const bool down = designation.find("-.-") != std::string::npos;
  if (up) ha = std::max(ha, 1.95);
  if (horizontal) ha = std::max(ha, 1.25);
  if (down) ha = std::max(ha, quot(0.12, power(d, 0.44)));
  return up || horizontal || down;
}

// Resistances of one section; lambdaEq receives the equivalent conductivities.
void sectionResistances(CalcContext& ctx, int s, float lambdaEq[kMaxLayer + 1][2]) {
  Component& c = ctx.c;
  c.Rtb[s] = single(static_cast<double>(c.R[0][0]) + c.R[10][0]);
  for (int j = 1; j <= c.Anzschicht; ++j) {
    const int code = c.Co[j][s];
    const Material* m = ctx.material(code);
    if (m == nullptr) {
      ctx.error(" unzulässiger Code " + codeText(code), " Code inadmissible " + codeText(code));
      continue;
    }
    const double d = c.D[j];
    if (m->La != 0) {
      c.R[j][s] = single(quot(d, m->La));
      lambdaEq[j][s] = m->La;
    } else if (d > 0) {
      double ha = 0;
      if (!airLayerHa(m->Mat, d, ha)) ctx.error(" Definition Code " + std::to_string(code) + " ??");
      c.R[j][s] = single(quot(1.0, ha + 4.173));
      lambdaEq[j][s] = single(quot(d, c.R[j][s]));
    } else {
      c.R[j][s] = 0;
      lambdaEq[j][s] = 0;
    }
    c.Rtb[s] = single(static_cast<double>(c.Rtb[s]) + c.R[j][s]);
  }
}

// Upper and lower limit of the thermal resistance (EN ISO 6946) of two
// sections side by side, and K from their mean.
void twoSections(CalcContext& ctx, const float lambdaEq[kMaxLayer + 1][2]) {
  Component& c = ctx.c;
  const double fa1 = c.Fa1;
  if (c.Rtb[0] > 0 && c.Rtb[1] > 0) {
    c.Ro = single(quot(1.0, quot(fa1, c.Rtb[0]) + quot(1.0 - fa1, c.Rtb[1])));
  } else {
    c.Ro = 0;
  }
  double ru = static_cast<double>(c.R[0][0]) + c.R[10][0];
  for (int j = 1; j <= c.Anzschicht; ++j) {
    const float lambdaM = single(fa1 * lambdaEq[j][0] + (1.0 - fa1) * lambdaEq[j][1]);
    // A layer without a positive mean conductivity (an air layer of thickness
    // 0 in both sections, or codes missing from the catalog, already reported
    // as an error) adds nothing to the lower limit: it cannot be divided by.
    if (lambdaM > 0) ru = finite(ru + quot(c.D[j], lambdaM));
  }
  c.Ru = single(ru);
  const double sum = static_cast<double>(c.Ro) + c.Ru;
  c.K = sum > 0 ? single(quot(2.0, sum)) : 0.0f;
  if (c.Ru > 0 && quot(c.Ro, c.Ru) > 1.5) {
    ctx.sink.replaceWarning(
        ctx.text(" Rechenmethode ungeeignet (Ro>>Ru)  ", " Méthode de calcul inapte (Ro>>Ru)  "));
  }
}

}  // namespace

void layerCalculation(CalcContext& ctx) {
  Component& c = ctx.c;
  checkSurfaceResistances(ctx);
  countLayers(c);

  double total = 0;
  for (int j = 1; j <= c.Anzschicht; ++j) {
    if (c.D[j] < 0 || c.D[j] > 9.9f) ctx.error(" d ???");
  }
  for (int j = 1; j <= c.Anzschicht; ++j) total = finite(total + c.D[j]);
  c.D[0] = single(total);

  float lambdaEq[kMaxLayer + 1][2] = {};
  sectionResistances(ctx, 0, lambdaEq);
  if (c.Fa1 > 0) sectionResistances(ctx, 1, lambdaEq);

  if (c.Fa1 == 0) {
    c.K = c.Rtb[0] > 0 ? single(quot(1.0, c.Rtb[0])) : 0.0f;
  } else {
    twoSections(ctx, lambdaEq);
  }
}

}  // namespace mirta::components_detail
