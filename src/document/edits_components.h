// The changes of the component editor, the component list and the catalog
// editor. Each names what it changed ("Ug, Bauteil 5" / "Ug, élément 5") and
// carries the rules that follow it: the component calculation where the
// editor calculates, and the change rule of a component (the rooms using it
// and the building results are no longer current).
//
//   document.apply(edits::componentFieldEdit(n, {ComponentField::Ug}, write, {&sink,
//   CalcMode::Interactive}));
#pragma once

#include <vector>

#include "catalog/catalog_edit.h"
#include "components/component_calc.h"
#include "components/replacement_offer.h"
#include "document/document_edits.h"

namespace mirta::edits {

// The fields of the component editor that store a value.
enum class ComponentField {
  Designation,
  B,
  G,
  Fraction,
  Value,
  Rsi,
  Rse,
  Code,          // a layer code of section 1 (row 1..9)
  CodeSection2,  // a layer code of section 2 (row 1..9)
  Thickness,     // a layer thickness (row 1..9)
  FloorLength,
  FloorWidth,
  Perimeter,
  WallThickness,
  WallDepth,
  Depth,
  EdgeDepth,
  EdgeThickness,
  EdgeResistance,
  OpeningWidth,
  OpeningHeight,
  Ug,
  Panes,
  GlassWidth,
  GlassHeight,
  Uf,
  Psig,
  Lg,
};

struct ComponentFieldRef {
  ComponentField field = ComponentField::Designation;
  int row = 0;  // the layer row of Code, CodeSection2 and Thickness
};

// The field's name in German and French ("Ug"; "Dicke Schicht 3" / "Epaisseur couche 3").
ChangeLabel componentFieldName(ComponentFieldRef field);
// "<field>, Bauteil <n>" / "<field>, élément <n>".
ChangeLabel componentFieldLabel(ComponentFieldRef field, int n);

// What the editor does with a value the moment it is stored: the designation
// cut, B limited (and Rse following it), the fraction limited, Bg, Hg and Lg
// proposed again when cleared.
void afterComponentFieldStored(Component& c, ComponentField field);

// How the editor calculates a component: the messages go to sink (may be
// null; it must outlive the apply), the mode decides which are shown.
struct ComponentCalc {
  MessageSink* sink = nullptr;
  CalcMode mode = CalcMode::Batch;
};

// A field of component n stored by write: the field's own rule, the
// calculation and the change rule, as one change.
Change componentFieldEdit(int n, ComponentFieldRef field, Step write, ComponentCalc calc = {});
// Component n calculated (a field left without a new value): a change only
// where the calculation writes something new.
Change calculateComponent(int n, ComponentCalc calc = {});
// Component n opened in the editor: the values its method forces, and the
// calculation when it has a designation. A change only where either writes
// something new.
Change openComponent(int n, ComponentCalc calc = {});
// The method list's entry index chosen for component n, with the values the
// method forces.
Change chooseMethod(int n, int index);
// A value the editor proposes when a field is entered, stored (Rse 0.13, ng
// 1, ...), then calculated.
Change storeProposal(int n, ComponentFieldRef field, float value, ComponentCalc calc = {});
// A layer row inserted before row (moving rows row..8 down) or deleted.
Change insertLayerRow(int n, int row);
Change deleteLayerRow(int n, int row);
// A code chosen from the lookup list for a layer row (section 0 or 1), then calculated.
Change chooseLayerCode(int n, int row, int section, int16_t code, ComponentCalc calc = {});
// df and z chosen from the list of equivalent thicknesses, then calculated.
Change chooseGroundDepth(int n, float df, float z, ComponentCalc calc = {});
// Component source copied onto target by the copy box, then treated as
// opened; clearComponent is the box's "Löschen" entry.
Change copyComponent(int target, int source, ComponentCalc calc = {});
Change clearComponent(int n);
// An answered replacement offer: the new value given to the other
// components, which are calculated; the rooms using them are to be
// recalculated and the building results are no longer current.
Change replaceValues(const ReplacementOffer& offer);
// The component list's removal of an unused component.
Change removeListedComponent(int n);

// ---- Catalog ---------------------------------------------------------------

// The catalog editor's checked entry stored ("Baustoff 12 speichern").
Change storeMaterial(const catalog::StoreRequest& request);
// The Insert and Delete keys of the list at code.
Change insertMaterial(int code);
Change deleteMaterial(int code);
// A range taken over from catalog B.
Change takeOverMaterials(std::vector<Material> catalogB, catalog::TakeOverRange range);

}  // namespace mirta::edits
