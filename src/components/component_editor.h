// The component editor's rules that are not painting: which groups of fields a
// method shows, what a field proposes when it is entered, how a typed value is
// limited, and what a change of a component invalidates.
#pragma once

#include <optional>
#include <string>

#include "model/project.h"

namespace mirta {

// --- Visible groups ----------------------------------------------------------

struct EditorGroups {
  bool layers = false;         // layer table, Rsi/Rse, the fraction of section 1, total thickness
  bool section2 = false;       // the section-2 columns and Ro/Ru
  bool ground = false;         // the ground fields
  bool window = false;         // the window block and its front view
  bool g = false;              // g value
  bool fraction = false;       // txtFa1 (section-1 fraction, or the glazed fraction Ff of an entered U)
  bool valueEditable = false;  // txtK takes an entered value
  // Ground sub-groups (only with ground): floor L, B, P, w; wall df; edge D, dn, Rn; z editable.
  bool groundFloor = false;
  bool groundWall = false;
  bool groundEdge = false;
  bool depthEditable = false;
  std::string valueCaption;     // caption of txtK
  std::string fractionCaption;  // caption of txtFa1
  std::string deqCaption;       // caption of txtDeq ("d f [m]" floors, "dw [m]" wall)
};

EditorGroups editorGroups(const Component& c, int sprak);

// --- Values proposed when a field is entered -------------------------------------

enum class ProposedField { Rse, Anzglas, Bglas, Hglas, Psivrb, Lvrb, Peri, Bbo, Ff };

// The value a field proposes when it is entered with its current value, or
// nothing: Rse 0.13 (B = 0) or 0.04 (B = 1) while Rse is 0; ng 1; Bg and Hg
// from the opening; Psig 0.05; Lg 2 (Bg + Hg) ng; P 2 (L + B); floor width 1;
// Ff 0.75 for an entered U with g > 0.
std::optional<double> proposedValue(const Component& c, ProposedField field);

// --- Limits applied after a field is stored --------------------------------------

// Designation: cut before the first double quote and to 81 characters.
std::string designationToStore(const std::string& typed);
// The first character of a text that cannot be written to a project file, or "".
std::string unstorableCharacter(const std::string& typed);
// B was stored: limited to 0..1; B = 1 on a layered or ground component without
// Rse gives Rse = 0.04.
void afterBStored(Component& c);
// A typed fraction of section 1 (or Ff): limited to 0..1, and 1 means one section (0).
float fractionToStore(double typed);
// A typed material code: negative gives 0 (empty), above 1200 gives 1200,
// decimals rounded halves to even.
int16_t codeToStore(double typed);

// --- Change check ------------------------------------------------------------

// A room line 1..LineMax of some room names the component.
bool componentUsed(const Project& project, int number);
// The change rule of an edit: when the fingerprint of component number differs
// from baseline by more than 0.001, the project is modified, the building
// results are invalid and every room using the component is to be recalculated.
// True when it applied.
bool applyChangeCheck(Session& session, int number, double baseline);
// Marks the rooms that use component number for recalculation.
void invalidateRoomsUsing(Project& project, int number);

}  // namespace mirta
