// U-value of one component: windows after EN ISO 10077-1, layered
// constructions after EN ISO 6946, floors and walls against ground after
// EN ISO 13370; entered U, Psi and Chi values are checked for plausibility.

#include "components/component_calc.h"

#include "components/calc_context.h"
#include "model/calc_method.h"
#include "model/text.h"

namespace mirta {

using components_detail::ArithmeticFault;
using components_detail::CalcContext;

bool isDoorDesignation(std::string_view designation) {
  const std::string name = text::upper(designation);
  const auto contains = [&name](const char* part) { return name.find(part) != std::string::npos; };
  if (text::startsWith(name, "AT") || text::startsWith(name, "-AT") || text::startsWith(name, "IT") ||
      text::startsWith(name, "-IT")) {
    return true;
  }
  if (contains("TÜR") || contains("TUER") || contains("PORT") || contains("DOOR")) return true;
  return contains("TOR") && !contains("STOR");
}

int16_t doorFlag(const Component& c) {
  const bool opaque = methodOf(c) == CalcMethod::Layers || (methodOf(c) == CalcMethod::EnteredU && c.G == 0);
  return opaque && isDoorDesignation(c.Bauteilbez) ? 1 : 0;
}

namespace {

// F1..F4: range of K, g against the glazed fraction, door flag, comfort.
void finalChecks(CalcContext& ctx, CalcMode mode) {
  Component& c = ctx.c;
  if (c.K < -9 || c.K > 99 || c.K == 0) {
    c.Status = 0;
    if (mode == CalcMode::Interactive) {
      ctx.sink.setError(ctx.text(" unzulässiger Wert Wärmedurchgangskoeffizient",
                                 " Valeur inadmissible du coefficient de transmission"));
    }
  }
  if (c.G > 0 && c.Fa1 <= 0) ctx.error(" Wenn g>0 ist, muss Ff>0 sein.", " Si g>0, il faut que Ff>0");
  c.Tuer = doorFlag(c);
  const bool exposed = c.B == 1 && !isPsiOrChi(methodOf(c)) && c.Tuer == 0 && c.G == 0 && c.K > 0.405f;
  if (((c.B > 0 && c.K > 2.405f) || exposed) && c.K > 0 && c.K < 25) {
    ctx.warning(" Komfort/Feuchteschutz?  ", " Confort/humidité?  ");
  }
}

// Calculates by the component's method (window, entered value, layers,
// ground) and runs the final checks; false when a method ended the call early.
bool calculate(CalcContext& ctx, CalcMode mode) {
  Component& c = ctx.c;
  if (c.Bauteilbez.empty() && c.K != 0) ctx.warning(" Bez.?  ", " Nom ?  ");
  c.Kukon = 0;
  c.Ro = 0;
  c.Ru = 0;
  if (methodOf(c) == CalcMethod::Window && !components_detail::windowCalculation(ctx)) return false;
  if (isEnteredValue(methodOf(c))) components_detail::enteredValueChecks(ctx);
  if (hasLayers(methodOf(c))) {
    components_detail::layerCalculation(ctx);
    if (methodOf(c) == CalcMethod::Ground && !components_detail::groundCalculation(ctx)) return false;
  }
  finalChecks(ctx, mode);
  return true;
}

}  // namespace

void Ncalc(Session& session, int componentNumber, MessageSink& sink, CalcMode mode) {
  sink.clear();
  if (componentNumber < 1 || componentNumber > kMaxComponent) return;
  Project& project = session.project;
  CalcContext ctx{project, project.components[static_cast<size_t>(componentNumber)], sink,
                  session.settings.Sprak};
  ctx.c.Status = -1;
  try {
    calculate(ctx, mode);
  } catch (const ArithmeticFault& f) {
    sink.notify("Fehler " + components_detail::faultDescription(f.kind, ctx.french()));
    ctx.c.Status = 0;
  }
}

void sCopVar(Project& project, int target, int source) {
  if (target < 1 || target > kMaxComponent || source < 0 || source > kMaxComponent || target == source)
    return;
  Component& t = project.components[static_cast<size_t>(target)];
  // The building totals and the ground factor belong to the target's use in the rooms.
  const float asum = t.Asum, lsum = t.Lsum, qtsum = t.Qtsum, ftann = t.FTann;
  t = project.components[static_cast<size_t>(source)];
  t.Asum = asum;
  t.Lsum = lsum;
  t.Qtsum = qtsum;
  t.FTann = ftann;
}

}  // namespace mirta
