/*
 * Builds the undoable changes of the component editor, the component list and the catalog editor.
 * Each component change goes through componentEdit with a German and French label and a step that
 * first checks the component number. The step writes the value, applies the field's own rule, then
 * calculates. Most steps run inside keepWhereSavedSame, which puts the component back as it was
 * when its saved text is unchanged. That way retyping a value or recalculating leaves the
 * component equal to its earlier state. Catalog changes go through catalogEdit and hand their work
 * to the catalog::Apply functions.
 */
#include "document/edits_components.h"

#include <functional>
#include <string>
#include <utility>

#include "components/component_display.h"
#include "components/component_editor.h"
#include "components/component_list.h"
#include "files/project_file.h"

namespace mirta::edits {

namespace {

// Components are numbered from 1. Slot 0 is never edited here, though copyComponent accepts it as
// a source and clearComponent copies from it.
bool validComponent(int n) { return n >= 1 && n <= kMaxComponent; }

// No range check: every caller tests validComponent first. It returns a reference into the
// project, so steps write the session's component directly.
Component& component(Session& s, int n) { return s.project.components[static_cast<size_t>(n)]; }

// Without a caller's sink the messages go to a local sink that is dropped when the call returns,
// so the calculation still runs but its messages are not kept.
void calculate(Session& s, int n, const ComponentCalc& calc) {
  MessageSink own;
  Ncalc(s, n, calc.sink ? *calc.sink : own, calc.mode);
}

// A step that only calculates: where the component saves as it did before
// (the calculation gave the values the file holds, to the digits it keeps),
// the component is left as it was, so that the step is no change.
void keepWhereSavedSame(Session& s, int n, const std::function<void()>& step) {
  // The whole component is copied, not just the saved fields, so a restore also undoes digits and
  // fields that the file does not keep.
  const Component before = component(s, n);
  step();
  // A component that is not saved yet (no designation, no value) keeps what
  // was typed into it: the file says nothing about it, the window does.
  if (!before.isDefined() || !component(s, n).isDefined()) return;
  // Example: 0.13 typed again as "0,13" saves the same text, so the component goes back to its old
  // state, including any extra digits from the calculation. If the saved text differs even in one
  // field, the new state is kept whole.
  if (SavedComponentText(n, component(s, n)) == SavedComponentText(n, before)) component(s, n) = before;
}

// What the editor does on opening a component: the values of its method,
// and the calculation of a component that has a designation.
void prepareOpened(Session& s, int n, const ComponentCalc& calc) {
  // Both callers already check n; this check also guards direct use.
  if (!validComponent(n)) return;
  // Forced values come before the designation test, so a component without a designation still
  // gets its method's values.
  applyMethodForcedValues(component(s, n));
  // Without a designation nothing is calculated. The caller's sink is cleared instead, so it does
  // not keep messages from an earlier component.
  if (!component(s, n).Bauteilbez.empty())
    calculate(s, n, calc);
  else if (calc.sink)
    calc.sink->clear();
}

// A pair of label texts, German first, used to build a ChangeLabel.
struct FieldName {
  const char* german;
  const char* french;
};

// Every enumerator has a case; the fallback after the switch is reached only by a value outside
// the enum.
FieldName nameOf(ComponentField field) {
  switch (field) {
    case ComponentField::Designation:
      return {"Bezeichnung", "Désignation"};
    case ComponentField::B:
      return {"B", "B"};
    case ComponentField::G:
      return {"g(90°)", "g(90°)"};
    case ComponentField::Fraction:
      return {"Anteil", "Fraction"};
    case ComponentField::Value:
      return {"U-Wert", "Valeur U"};
    case ComponentField::Rsi:
      return {"Rsi", "Rsi"};
    case ComponentField::Rse:
      return {"Rse", "Rse"};
    case ComponentField::Code:
      return {"Code Schicht", "Code couche"};
    case ComponentField::CodeSection2:
      return {"Code Abschnitt 2 Schicht", "Code section 2 couche"};
    case ComponentField::Thickness:
      return {"Dicke Schicht", "Epaisseur couche"};
    case ComponentField::FloorLength:
      return {"Länge L", "Longueur L"};
    case ComponentField::FloorWidth:
      return {"Breite B", "Largeur B"};
    case ComponentField::Perimeter:
      return {"Umfang P", "Périmètre P"};
    case ComponentField::WallThickness:
      return {"Wanddicke w", "Epaisseur de paroi w"};
    case ComponentField::WallDepth:
      return {"df", "df"};
    case ComponentField::Depth:
      return {"z", "z"};
    case ComponentField::EdgeDepth:
      return {"Randdämmung D", "Isolation périphérique D"};
    case ComponentField::EdgeThickness:
      return {"dn", "dn"};
    case ComponentField::EdgeResistance:
      return {"Rn", "Rn"};
    case ComponentField::OpeningWidth:
      return {"Bw", "Bw"};
    case ComponentField::OpeningHeight:
      return {"Hw", "Hw"};
    case ComponentField::Ug:
      return {"Ug", "Ug"};
    case ComponentField::Panes:
      return {"ng", "ng"};
    case ComponentField::GlassWidth:
      return {"Bg", "Bg"};
    case ComponentField::GlassHeight:
      return {"Hg", "Hg"};
    case ComponentField::Uf:
      return {"Uf", "Uf"};
    case ComponentField::Psig:
      return {"Psig", "Psig"};
    case ComponentField::Lg:
      return {"Lg", "Lg"};
  }
  return {"Wert", "Valeur"};
}

// The proposed value stored in the component's field.
void storeValue(Component& c, ComponentField field, float value) {
  switch (field) {
    case ComponentField::Rse:
      // Rse is kept in the resistance table, at row 10, column 0.
      c.R[10][0] = value;
      break;
    case ComponentField::Panes:
      // The count is truncated to an integer, so 1.0 stores 1 and 2.7 would store 2.
      c.Anzglas = static_cast<int16_t>(value);
      break;
    case ComponentField::GlassWidth:
      c.Bglas = value;
      break;
    case ComponentField::GlassHeight:
      c.Hglas = value;
      break;
    case ComponentField::Perimeter:
      c.Peri = value;
      break;
    case ComponentField::FloorWidth:
      c.Bbo = value;
      break;
    case ComponentField::Fraction:
      c.Fa1 = value;
      break;
    case ComponentField::Ug:
      c.Uglas = value;
      break;
    case ComponentField::Uf:
      c.Urah = value;
      break;
    case ComponentField::Psig:
      c.Psivrb = value;
      break;
    case ComponentField::G:
      c.G = value;
      break;
    case ComponentField::Value:
      c.K = value;
      break;
    case ComponentField::Lg:
      c.Lvrb = value;
      break;
    default:
      break;
  }
}

// These three fields belong to a layer row, so only they take the row number in their names.
bool isLayerField(ComponentField field) {
  return field == ComponentField::Code || field == ComponentField::CodeSection2 ||
         field == ComponentField::Thickness;
}

Change catalogChange(ChangeLabel label, Step step) { return catalogEdit(std::move(label), std::move(step)); }

}  // namespace

// The row is added only to a layer field with a row above 0. Example: Code with row 2 gives "Code
// Schicht 2" / "Code couche 2". Code with row 0, or Ug with any row, keeps the bare name.
ChangeLabel componentFieldName(ComponentFieldRef ref) {
  const FieldName name = nameOf(ref.field);
  ChangeLabel label{name.german, name.french};
  if (isLayerField(ref.field) && ref.row > 0) {
    label.german += " " + std::to_string(ref.row);
    label.french += " " + std::to_string(ref.row);
  }
  return label;
}

// The field name goes into componentLabel together with the component number n.
ChangeLabel componentFieldLabel(ComponentFieldRef field, int n) {
  const ChangeLabel name = componentFieldName(field);
  return componentLabel(name.german, name.french, n);
}

// Runs after the write and before the calculation, so the calculation sees the cut designation and
// the limited B and fraction.
void afterComponentFieldStored(Component& c, ComponentField field) {
  switch (field) {
    case ComponentField::Designation:
      c.Bauteilbez = designationToStore(c.Bauteilbez);
      break;
    case ComponentField::B:
      afterBStored(c);
      break;
    case ComponentField::Fraction:
      c.Fa1 = fractionToStore(c.Fa1);
      break;
    case ComponentField::GlassWidth:
      // The value is replaced only when proposedValue gives one. It is then narrowed to float for
      // the stored field.
      if (auto v = proposedValue(c, ProposedField::Bglas)) c.Bglas = static_cast<float>(*v);
      break;
    case ComponentField::GlassHeight:
      if (auto v = proposedValue(c, ProposedField::Hglas)) c.Hglas = static_cast<float>(*v);
      break;
    case ComponentField::Lg:
      if (auto v = proposedValue(c, ProposedField::Lvrb)) c.Lvrb = static_cast<float>(*v);
      break;
    default:
      break;
  }
}

// For a number out of range, write still runs, but there is no field rule, no calculation and no
// restore. In range, the order is write, rule, then calculation, all as one step, so a restore can
// undo all three together.
Change componentFieldEdit(int n, ComponentFieldRef field, Step write, ComponentCalc calc) {
  return componentEdit(n, componentFieldLabel(field, n),
                       [n, field, write = std::move(write), calc](Session& s) {
                         if (!validComponent(n)) {
                           if (write) write(s);
                           return;
                         }
                         // A value typed again (in another form, "0,13" for
                         // "0.13") is no change, though the calculation
                         // gives more digits than the file keeps.
                         keepWhereSavedSame(s, n, [&] {
                           if (write) write(s);
                           afterComponentFieldStored(component(s, n), field.field);
                           calculate(s, n, calc);
                         });
                       });
}

// Calculation alone can change digits the file does not keep; keepWhereSavedSame turns that into
// no change.
Change calculateComponent(int n, ComponentCalc calc) {
  return componentEdit(n, componentLabel("Berechnen", "Calcul", n), [n, calc](Session& s) {
    if (validComponent(n)) keepWhereSavedSame(s, n, [&] { calculate(s, n, calc); });
  });
}

// prepareOpened is wrapped in keepWhereSavedSame, so opening a component that saves as before
// changes nothing.
Change openComponent(int n, ComponentCalc calc) {
  return componentEdit(n, componentLabel("Öffnen", "Ouverture", n), [n, calc](Session& s) {
    if (validComponent(n)) keepWhereSavedSame(s, n, [&] { prepareOpened(s, n, calc); });
  });
}

// No calculation and no restore: a chosen method is kept even where the saved text is the same. A
// negative index is ignored.
Change chooseMethod(int n, int index) {
  return componentEdit(n, componentLabel("Wahl", "Choix", n), [n, index](Session& s) {
    if (!validComponent(n) || index < 0) return;
    applyMethodIndex(component(s, n), index);
    applyMethodForcedValues(component(s, n));
  });
}

// The label gets a suffix. Example: Rse on component 5 becomes "Rse vorgeschlagen" / "Rse
// proposé", then passes through componentLabel. The field rules of afterComponentFieldStored are
// not applied to a proposal.
Change storeProposal(int n, ComponentFieldRef field, float value, ComponentCalc calc) {
  const ChangeLabel name = componentFieldName(field);
  return componentEdit(n, componentLabel(name.german + " vorgeschlagen", name.french + " proposé", n),
                       [n, field, value, calc](Session& s) {
                         if (!validComponent(n)) return;
                         keepWhereSavedSame(s, n, [&] {
                           storeValue(component(s, n), field.field, value);
                           calculate(s, n, calc);
                         });
                       });
}

// row goes unchecked to the layer function; only n is tested.
Change insertLayerRow(int n, int row) {
  return componentEdit(n,
                       componentLabel("Schicht " + std::to_string(row) + " einfügen",
                                      "Insérer la couche " + std::to_string(row), n),
                       [n, row](Session& s) {
                         // The namespace is spelled out to reach the mirta function taking a
                         // Component, not this edits function of the same name.
                         if (validComponent(n)) mirta::insertLayerRow(component(s, n), row);
                       });
}

Change deleteLayerRow(int n, int row) {
  return componentEdit(n,
                       componentLabel("Schicht " + std::to_string(row) + " löschen",
                                      "Supprimer la couche " + std::to_string(row), n),
                       [n, row](Session& s) {
                         if (validComponent(n)) mirta::deleteLayerRow(component(s, n), row);
                       });
}

// Section 0 is labelled as Code and any other section as CodeSection2. The write itself accepts
// only sections 0 and 1 and rows 1 to 9. Example: section 1, row 4 stores Co[4][1], labelled "Code
// Abschnitt 2 Schicht 4".
Change chooseLayerCode(int n, int row, int section, int16_t code, ComponentCalc calc) {
  const ComponentFieldRef field{section == 0 ? ComponentField::Code : ComponentField::CodeSection2, row};
  return componentFieldEdit(
      n, field,
      [n, row, section, code](Session& s) {
        // An out-of-range row or section skips the write, but the field rule and the calculation
        // still run.
        if (validComponent(n) && row >= 1 && row <= 9 && (section == 0 || section == 1))
          component(s, n).Co[static_cast<size_t>(row)][static_cast<size_t>(section)] = code;
      },
      calc);
}

// Both df and z are written, but the change is named after the WallDepth field (df) only.
Change chooseGroundDepth(int n, float df, float z, ComponentCalc calc) {
  return componentFieldEdit(
      n, {ComponentField::WallDepth},
      [n, df, z](Session& s) {
        if (!validComponent(n)) return;
        component(s, n).Deqb = df;
        component(s, n).Zue = z;
      },
      calc);
}

// target must be 1 to kMaxComponent, while source may also be 0. After the copy the target is
// prepared as if opened. There is no keepWhereSavedSame here, so a copy that saves as before still
// counts.
Change copyComponent(int target, int source, ComponentCalc calc) {
  return componentEdit(target,
                       componentLabel("Bauteil " + std::to_string(source) + " kopieren",
                                      "Copier l'élément " + std::to_string(source), target),
                       [target, source, calc](Session& s) {
                         if (!validComponent(target) || source < 0 || source > kMaxComponent) return;
                         sCopVar(s.project, target, source);
                         prepareOpened(s, target, calc);
                       });
}

// Clearing copies slot 0 over component n, then applies the forced values of the method the
// cleared component now has.
Change clearComponent(int n) {
  return componentEdit(n, componentLabel("Löschen", "Supprimer", n), [n](Session& s) {
    if (!validComponent(n)) return;
    sCopVar(s.project, n, 0);
    applyMethodForcedValues(component(s, n));
  });
}

Change replaceValues(const ReplacementOffer& offer) {
  // Both arrays are indexed by the numeric value of offer.field, so their order follows that
  // enum's order.
  static const char* const german[] = {"Ug", "Uf", "Psig", "g", "U"};
  static const char* const french[] = {"Ug", "Uf", "Psig", "g", "U"};
  const auto i = static_cast<size_t>(offer.field);
  // Example: three targets for Ug gives "Ug ersetzen in 3 Bauteilen" / "Ug remplacé dans 3
  // éléments".
  const std::string count = std::to_string(offer.targets.size());
  ChangeLabel label{std::string(german[i]) + " ersetzen in " + count + " Bauteilen",
                    std::string(french[i]) + " remplacé dans " + count + " éléments"};
  // Besides the components, the step names the room flags and basics, since applyReplacement can
  // write those as well.
  return Change{std::move(label), {kComponentsPart, kRoomFlagsPart, kBasicsPart}, [offer](Session& s) {
                  applyReplacement(s, offer);
                }};
}

Change removeListedComponent(int n) {
  // Only component n's part is named, and the step is set after construction.
  Change change{componentLabel("Entfernen", "Suppression", n), {componentPart(n)}, {}};
  change.apply = [n](Session& s) { removeComponent(s.project, n); };
  return change;
}

Change storeMaterial(const catalog::StoreRequest& request) {
  const std::string code = std::to_string(request.code);
  return catalogChange({"Baustoff " + code + " speichern", "Enregistrer le matériau " + code},
                       [request](Session& s) { catalog::ApplyStore(s, request); });
}

Change insertMaterial(int code) {
  const std::string text = std::to_string(code);
  return catalogChange({"Baustoff " + text + " einfügen", "Insérer le matériau " + text},
                       [code](Session& s) { catalog::ApplyInsert(s, code); });
}

Change deleteMaterial(int code) {
  const std::string text = std::to_string(code);
  return catalogChange({"Baustoff " + text + " löschen", "Supprimer le matériau " + text},
                       [code](Session& s) { catalog::ApplyDelete(s, code); });
}

Change takeOverMaterials(std::vector<Material> catalogB, catalog::TakeOverRange range) {
  const std::string from = std::to_string(range.CoAvon);
  // The upper bound comes from the range's CoAbis method, not from a stored field.
  const std::string to = std::to_string(range.CoAbis());
  return catalogChange(
      {"Baustoffe " + from + " bis " + to + " übernehmen", "Reprendre les matériaux " + from + " à " + to},
      [catalogB = std::move(catalogB), range](Session& s) { catalog::ApplyTakeOver(s, catalogB, range); });
}

}  // namespace mirta::edits
