// Window U-value after EN ISO 10077-1: U = (Uf Af + Ug Ag + Psig Lg) / Aw.
#include <cmath>

#include "components/calc_context.h"

namespace mirta::components_detail {

bool windowCalculation(CalcContext& ctx) {
  Component& c = ctx.c;
  const double aw = static_cast<double>(c.Bmau) * c.Hmau;
  if (aw == 0) {
    ctx.error(" kein Mauerlicht", " aucune ouverture mur");
    return false;
  }
  const double ag = finite(static_cast<double>(c.Bglas) * c.Hglas * c.Anzglas);
  // Fa1 receives the glazed fraction Ag/Aw, and Farah the frame fraction.
  c.Fa1 = single(quot(ag, aw));
  const double af = finite(aw - ag);
  c.Farah = single(quot(af, aw));
  const double sum = finite(static_cast<double>(c.Urah) * af + static_cast<double>(c.Uglas) * ag +
                            static_cast<double>(c.Psivrb) * c.Lvrb);
  c.K = single(quot(sum, aw));

  if (c.G == 0) ctx.warning(" g ?  ");
  if (af <= 0 || af >= aw) ctx.error(" Rahmenanteil unmöglich", " Fraction du cadre impossible");
  if (c.Uglas <= 0) ctx.warning(" Ug ?  ");
  if (c.Urah <= 0) ctx.warning(" Uf ?  ");
  const double lgExpected = 2.0 * (static_cast<double>(c.Bglas) + c.Hglas) * c.Anzglas;
  // Lg is checked against the pane perimeters, 2(Bg + Hg) times ng.
  if (std::fabs(c.Lvrb - lgExpected) > 0.1 && ag > 0) ctx.warning(" Lg ?  ");
  return true;
}

}  // namespace mirta::components_detail
