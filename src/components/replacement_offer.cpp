/*
 * Offers to copy a changed Ug, Uf, Psig, g or entered U of one component to the other components
 * that still have the old value. enterReplacementField must be called when the field is entered,
 * because it notes the old value. replacementOffer, called after the field is left, compares that
 * old value with the stored one and collects the targets. applyReplacement then writes the new
 * value to them. fieldOf ties each ReplaceField to the float it reads and writes.
 */
#include "components/replacement_offer.h"

#include <charconv>
#include <cmath>

#include "components/component_calc.h"
#include "components/component_editor.h"
#include "model/calc_method.h"
#include "model/messages.h"

namespace mirta {
namespace {

float& fieldOf(Component& c, ReplaceField field) {
  switch (field) {
    case ReplaceField::Ug:
      return c.Uglas;
    case ReplaceField::Uf:
      return c.Urah;
    case ReplaceField::Psig:
      return c.Psivrb;
    case ReplaceField::G:
      return c.G;
    case ReplaceField::U:
      break;
  }
  // ReplaceField::U and any value outside the enum both map to K.
  return c.K;
}

// The const_cast only lets the shared switch be used for reading; the result is returned by value.
float valueOf(const Component& c, ReplaceField field) { return fieldOf(const_cast<Component&>(c), field); }

// A value as a plain number: the shortest text of the single-precision value.
std::string plain(double value, char decimalSep) {
  char buf[48];
  // Converting to float first gives the shortest text of the stored single value. For example, 1.1
  // gives "1.1" rather than a long double expansion.
  const auto res = std::to_chars(buf, buf + sizeof buf, static_cast<float>(value));
  std::string s(buf, res.ptr);
  for (char& ch : s)
    if (ch == '.') ch = decimalSep;
  return s;
}

const char* fieldName(ReplaceField field) {
  switch (field) {
    case ReplaceField::Ug:
      return "Ug";
    case ReplaceField::Uf:
      return "Uf";
    case ReplaceField::Psig:
      return "Psig";
    case ReplaceField::G:
      return "g";
    case ReplaceField::U:
      break;
  }
  return "U";
}

std::string title(ReplaceField field, int sprak) {
  const bool fr = sprak == 1;
  switch (field) {
    case ReplaceField::Ug:
      return fr ? "Remplacer valeurs Ug des vitrages" : "Glas-Ug-Werte ersetzen";
    case ReplaceField::Uf:
      return fr ? "Remplacer valeurs Uf des cadres" : "Rahmen-Uf-Werte ersetzen";
    case ReplaceField::Psig:
      return fr ? "Remplacer valeurs Psig des vitrages" : "Glas-Psig-Werte ersetzen";
    case ReplaceField::G:
      return fr ? "Remplacer valeurs g des vitrages" : "Glas-g-Werte ersetzen";
    case ReplaceField::U:
      break;
  }
  return fr ? "Remplacer valeurs U des fenêtres" : "Fenster-U-Werte ersetzen";
}

}  // namespace

double replacementOldValue(const Component& c, ReplaceField field) {
  switch (field) {
    case ReplaceField::Ug:
    case ReplaceField::Uf:
    case ReplaceField::Psig:
      return valueOf(c, field);
    case ReplaceField::G:
      // g counts only for windows and entered U values. For other methods the old value is 0, and
      // replacementOffer then returns nothing.
      return methodOf(c) == CalcMethod::Window || methodOf(c) == CalcMethod::EnteredU ? c.G : 0.0;
    case ReplaceField::U:
      return methodOf(c) == CalcMethod::EnteredU ? c.K : 0.0;
  }
  return 0;
}

EnteredReplacementField enterReplacementField(Component& c, ReplaceField field) {
  EnteredReplacementField entered;
  // The old value is read before the proposal is stored. If the order were reversed, a proposed
  // Psig of 0.05 would count as the old value and could trigger an offer.
  entered.oldValue = replacementOldValue(c, field);
  if (field == ReplaceField::Psig) {
    entered.proposed = proposedValue(c, ProposedField::Psivrb);
    if (entered.proposed) c.Psivrb = static_cast<float>(*entered.proposed);
  }
  return entered;
}

std::optional<ReplacementOffer> replacementOffer(const Project& project, int current, ReplaceField field,
                                                 double oldValue, int sprak, char decimalSep) {
  if (current < 1 || current > kMaxComponent) return std::nullopt;
  const Component& c = project.components[static_cast<size_t>(current)];
  const double now = valueOf(c, field);
  // The values are compared in single precision, so retyping the same value offers nothing. An old
  // value that is not positive, including NaN, also stops here.
  if (!(oldValue > 0) || static_cast<float>(oldValue) == static_cast<float>(now)) return std::nullopt;
  switch (field) {
    case ReplaceField::Ug:
    case ReplaceField::Uf:
    case ReplaceField::Psig:
      if (methodOf(c) != CalcMethod::Window) return std::nullopt;
      break;
    case ReplaceField::G:
      if ((methodOf(c) != CalcMethod::Window && methodOf(c) != CalcMethod::EnteredU) || !(now > 0))
        return std::nullopt;
      break;
    case ReplaceField::U:
      if (methodOf(c) != CalcMethod::EnteredU || !(c.G > 0)) return std::nullopt;
      break;
  }
  ReplacementOffer offer;
  offer.field = field;
  offer.oldValue = oldValue;
  offer.newValue = now;
  for (int n = 1; n <= kMaxComponent && n < static_cast<int>(project.components.size()); ++n) {
    if (n == current) continue;
    const Component& other = project.components[static_cast<size_t>(n)];
    // For an entered U, only components with a positive g are candidates.
    if (field == ReplaceField::U && !(other.G > 0)) continue;
    // The tolerance is 0.001. Old Ug 1.1 matches 1.1005 but not 1.102.
    if (std::abs(valueOf(other, field) - oldValue) < 0.001) offer.targets.push_back(n);
  }
  if (offer.targets.empty()) return std::nullopt;
  offer.title = title(field, sprak);
  const std::string name = fieldName(field);
  const std::string o = plain(oldValue, decimalSep), v = plain(now, decimalSep);
  if (sprak == 1) {
    offer.text = "Vous avez remplacé l'ancienne valeur " + name + "=" + o + " par " + v +
                 ".  Remplacer les valeurs des autres fenêtres " + name + "=" + o + " également par " + v +
                 " ?";
  } else {
    offer.text = "Sie haben den bisherigen Wert " + name + "=" + o + " durch " + v +
                 " ersetzt.  Bei den anderen Fenstern " + name + "=" + o + " ebenfalls durch " + v +
                 " ersetzen ?";
  }
  return offer;
}

void applyReplacement(Session& session, const ReplacementOffer& offer) {
  // Only Ug, Uf and Psig feed a window's U through Ncalc. A replaced g or U is the stored value
  // itself, so no recalculation is needed.
  const bool recalc =
      offer.field == ReplaceField::Ug || offer.field == ReplaceField::Uf || offer.field == ReplaceField::Psig;
  for (int n : offer.targets) {
    if (n < 1 || n > kMaxComponent) continue;
    fieldOf(session.project.components[static_cast<size_t>(n)], offer.field) =
        static_cast<float>(offer.newValue);
    if (recalc) {
      // The messages of each batch recalculation go to a local sink that is discarded afterwards.
      MessageSink quiet;
      Ncalc(session, n, quiet, CalcMode::Batch);
    }
    invalidateRoomsUsing(session.project, n);
  }
  // The project is flagged only when at least one target existed. Out-of-range targets are
  // skipped, but they still count here.
  if (!offer.targets.empty()) {
    session.app.Modified = -1;
    session.project.basics.ResultsOk = 0;
  }
}

}  // namespace mirta
