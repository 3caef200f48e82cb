// Offers of the component editor, after Ug, Uf, Psig, g or an entered U of one
// component was changed, to give the new value to the other components that
// still have the old one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/project.h"

namespace mirta {

enum class ReplaceField { Ug, Uf, Psig, G, U };

// The old value noted when the field is entered: the field's value where the
// component's method takes part in the offer, else 0 (no offer follows).
double replacementOldValue(const Component& c, ReplaceField field);

// Entering one of the five fields. The old value is noted first, from the
// value stored before the field proposes anything: a value the editor
// proposes (Psig 0.05 in an empty field) was never the component's, so
// changing it offers nothing to the other components. Then the proposal, if
// any, is stored in the component.
struct EnteredReplacementField {
  double oldValue = 0;             // what replacementOffer takes as the old value
  std::optional<double> proposed;  // the value proposed and stored, if any
};
EnteredReplacementField enterReplacementField(Component& c, ReplaceField field);

struct ReplacementOffer {
  ReplaceField field = ReplaceField::Ug;
  double oldValue = 0;
  double newValue = 0;
  std::vector<int> targets;  // the other components that have the old value
  std::string title;
  std::string text;
  // An offer changes other components: Enter (the default button) must not
  // do that, so the default answer is No.
  bool replaceByDefault = false;
};

// The offer after the field of component current was left with its new value,
// or nothing when none is due (method, old value, unchanged value, no other
// component with the old value).
std::optional<ReplacementOffer> replacementOffer(const Project& project, int current, ReplaceField field,
                                                 double oldValue, int sprak, char decimalSep = '.');

// Gives the new value to every target; Ug, Uf and Psig targets are
// recalculated. The rooms that use a replaced component are marked for
// recalculation (their U changed) and the project counts as modified.
void applyReplacement(Session& session, const ReplacementOffer& offer);

}  // namespace mirta
