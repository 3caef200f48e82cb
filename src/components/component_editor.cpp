/*
 * Works out from a component's method which groups and captions the component editor shows,
 * proposes defaults for inputs still at 0, and brings typed values into the range in which they
 * are stored. After an edit, applyChangeCheck compares componentFingerprint with a baseline taken
 * earlier. A change marks the project modified, clears its results and marks as not calculated
 * each room that has a line using the component.
 */
#include "components/component_editor.h"

#include <algorithm>
#include <cmath>

#include "components/component_display.h"
#include "files/cp1252.h"
#include "model/calc_method.h"
#include "model/numeric.h"
#include "model/text.h"

namespace mirta {

EditorGroups editorGroups(const Component& c, int sprak) {
  EditorGroups g;
  g.valueCaption = "U [W/m2K]";
  g.fractionCaption = sprak == 1 ? "Fraction" : "Anteil";
  g.deqCaption = "d f [m]";
  switch (methodOf(c)) {
    case CalcMethod::Layers:
    case CalcMethod::Ground:
      g.layers = true;
      g.fraction = true;
      g.section2 = section2Visible(c);
      if (methodOf(c) == CalcMethod::Ground) {
        g.ground = true;
        // Erdwahl up to 2 is a floor and 3 is a wall; edge fields show for 1 and 2, the variants
        // whose edge fields applyMethodForcedValues keeps.
        g.groundFloor = c.Erdwahl <= 2;
        g.groundWall = c.Erdwahl == 3;
        g.groundEdge = c.Erdwahl == 1 || c.Erdwahl == 2;
        g.depthEditable = c.Erdwahl == 0 || c.Erdwahl == 3;
        if (c.Erdwahl == 3) g.deqCaption = "dw [m]";
      }
      break;
    case CalcMethod::Window:
      g.window = true;
      g.g = true;
      break;
    case CalcMethod::EnteredU:
      g.g = true;
      g.fraction = true;
      g.fractionCaption = "     Ff";
      g.valueEditable = true;
      break;
    case CalcMethod::EnteredPsi:
      g.valueEditable = true;
      g.valueCaption = "Psi [W/mK]";
      break;
    case CalcMethod::EnteredChi:
      g.valueEditable = true;
      g.valueCaption = "Chi [W/K]";
      break;
    default:
      break;
  }
  return g;
}

std::optional<double> proposedValue(const Component& c, ProposedField field) {
  // Each case proposes a value only while its field is still 0 (for Ff, not above 0), so a typed
  // value is never replaced; otherwise the result is empty.
  switch (field) {
    case ProposedField::Rse:
      if (c.R[10][0] != 0) return std::nullopt;
      // Rse is proposed from B: 0.13 for B = 0, 0.04 for B = 1, and none for other values.
      if (c.B == 0) return 0.13;
      if (c.B == 1) return 0.04;
      return std::nullopt;
    case ProposedField::Anzglas:
      if (c.Anzglas == 0) return 1.0;
      return std::nullopt;
    case ProposedField::Bglas:
      if (c.Bglas == 0 && c.Bmau > 0 && c.Anzglas > 0) return defaultPaneWidth(c.Bmau, c.Anzglas);
      return std::nullopt;
    case ProposedField::Hglas:
      if (c.Hglas == 0 && c.Hmau > 0) return defaultPaneHeight(c.Hmau);
      return std::nullopt;
    case ProposedField::Psivrb:
      if (c.Psivrb == 0) return 0.05;
      return std::nullopt;
    case ProposedField::Lvrb:
      if (c.Lvrb == 0) return roundShown(defaultGlassPerimeter(c), 3);
      return std::nullopt;
    case ProposedField::Peri:
      // The perimeter is 2 (Lbo + Bbo), rounded to two decimals: Lbo = 10 and Bbo = 8 give 36.
      if (c.Peri == 0) return roundShown(2.0 * (static_cast<double>(c.Lbo) + c.Bbo), 2);
      return std::nullopt;
    case ProposedField::Bbo:
      if (c.Bbo == 0) return 1.0;
      return std::nullopt;
    case ProposedField::Ff:
      // 0.75 is proposed when an entered U has g > 0 but no Ff, the case the calculation's final
      // checks reject with the g > 0 error.
      if (methodOf(c) == CalcMethod::EnteredU && c.Fa1 <= 0 && c.G > 0) return 0.75;
      return std::nullopt;
  }
  return std::nullopt;
}

std::string designationToStore(const std::string& typed) {
  const size_t quote = typed.find('"');
  // Text from the first double quote on is dropped, then the rest is cut to 81 characters: Wand
  // "alt" keeps "Wand ".
  return text::left(quote == std::string::npos ? typed : typed.substr(0, quote), 81);
}

std::string unstorableCharacter(const std::string& typed) {
  cp1252::EncodeResult result;
  cp1252::encode(typed, cp1252::Unmappable::Refuse, &result);
  // Empty when the whole text encodes in cp1252; otherwise the character the encoder refused.
  return result.ok ? std::string() : result.badCharacter;
}

void afterBStored(Component& c) {
  // The negated test also sets a NaN to 0, so B ends in 0..1.
  if (!(c.B >= 0)) c.B = 0;
  if (c.B > 1) c.B = 1;
  // A layered or ground component with B = 1 gets Rse 0.04 unless one is already set, the same
  // value proposedValue gives for B = 1.
  if (c.B == 1 && hasLayers(methodOf(c)) && c.R[10][0] == 0) c.R[10][0] = 0.04f;
}

float fractionToStore(double typed) {
  if (!std::isfinite(typed) || typed < 0) return 0;
  // A fraction of 1 or more is stored as 0, not clipped: 1.0 gives 0.
  if (typed >= 1) return 0;
  return static_cast<float>(typed);
}

int16_t codeToStore(double typed) {
  if (!std::isfinite(typed) || typed < 0) return 0;
  // Codes above kMaxMaterial become kMaxMaterial; codes in range are rounded with roundHalfEven.
  if (typed > kMaxMaterial) return kMaxMaterial;
  return static_cast<int16_t>(roundHalfEven(typed));
}

bool componentUsed(const Project& project, int number) {
  if (number < 1 || number > kMaxComponent) return false;
  for (size_t r = 1; r < project.rooms.size(); ++r) {
    const Room& room = project.rooms[r];
    const int last = std::min<int>(room.LineMax, kMaxLine);
    for (int l = 1; l <= last; ++l)
      if (room.lines[static_cast<size_t>(l)].Art == number) return true;
  }
  return false;
}

void invalidateRoomsUsing(Project& project, int number) {
  for (size_t r = 1; r < project.rooms.size(); ++r) {
    Room& room = project.rooms[r];
    const int last = std::min<int>(room.LineMax, kMaxLine);
    for (int l = 1; l <= last; ++l) {
      if (room.lines[static_cast<size_t>(l)].Art == number) {
        // One matching line is enough to mark the room, so its remaining lines are not checked.
        room.RoomOk = 0;
        break;
      }
    }
  }
}

bool applyChangeCheck(Session& session, int number, double baseline) {
  if (number < 1 || number > kMaxComponent) return false;
  const double now = componentFingerprint(session.project.components[static_cast<size_t>(number)]);
  // Because the test is negated, a NaN difference counts as no change, as does a difference of
  // 0.001 or less.
  if (!(std::abs(now - baseline) > 0.001)) return false;
  // One detected change sets Modified to -1, ResultsOk to 0 and RoomOk to 0 in every room that
  // uses the component; true tells the caller that this happened.
  session.app.Modified = -1;
  session.project.basics.ResultsOk = 0;
  invalidateRoomsUsing(session.project, number);
  return true;
}

}  // namespace mirta
