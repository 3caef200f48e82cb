// The changes of the component editor, the component list and the catalog
// editor: each undone and redone byte for byte in the saved file, written only
// where it names, and named for the edit menu.
#include "document/edits_components.h"
#include "document_test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "components/component_list.h"
#include "files/project_file.h"
#include "model/calc_method.h"

namespace mirta {
namespace {

using testing::loadSample;
using testing::saved;

// The first component of the method with at least `layers` layers; 0 when none.
int firstComponent(const Project& p, CalcMethod method, int layers = 0) {
  for (int n = 1; n <= kMaxComponent; ++n) {
    const Component& c = p.components[static_cast<size_t>(n)];
    if (!c.Bauteilbez.empty() && methodOf(c) == method && c.Anzschicht >= layers) return n;
  }
  return 0;
}

int firstFreeComponent(const Project& p) {
  for (int n = kMaxComponent; n >= 1; --n)
    if (p.components[static_cast<size_t>(n)].Bauteilbez.empty() &&
        p.components[static_cast<size_t>(n)].K == 0)
      return n;
  return 0;
}

struct Fixture {
  std::unique_ptr<Session> s = loadSample();
  int layered = firstComponent(s->project, CalcMethod::Layers, 2);
  int window = firstComponent(s->project, CalcMethod::Window);
  int spare = firstFreeComponent(s->project);
  Component& comp(int n) { return s->project.components[static_cast<size_t>(n)]; }
};

struct EditCase {
  const char* name;
  std::function<Change(Fixture&)> make;
  friend std::ostream& operator<<(std::ostream& o, const EditCase& c) { return o << c.name; }
};

class EveryComponentEdit : public ::testing::TestWithParam<EditCase> {};

// Apply, undo and redo give the saved file of before and after; the document
// throws if a change wrote a part it did not name.
TEST_P(EveryComponentEdit, UndoAndRedoGiveTheSavedFileByteForByte) {
  Fixture f;
  ASSERT_GT(f.layered, 0);
  ASSERT_GT(f.window, 0);
  ASSERT_GT(f.spare, 0);
  ProjectDocument doc(*f.s);
  doc.setVerifyParts(true);
  Change change = GetParam().make(f);
  const std::string before = saved(*f.s);
  ASSERT_TRUE(doc.apply(std::move(change))) << "the change changed nothing";
  const std::string after = saved(*f.s);
  ASSERT_NE(before, after);
  EXPECT_TRUE(doc.modified());
  ASSERT_TRUE(doc.undo());
  EXPECT_EQ(saved(*f.s), before);
  EXPECT_FALSE(doc.modified());
  ASSERT_TRUE(doc.redo());
  EXPECT_EQ(saved(*f.s), after);
  ASSERT_TRUE(doc.undo());
  EXPECT_EQ(saved(*f.s), before);
}

const EditCase kEdits[] = {
    {"UgOfAWindow",
     [](Fixture& f) {
       const int n = f.window;
       return edits::componentFieldEdit(n, {edits::ComponentField::Ug}, [n](Session& s) {
         s.project.components[static_cast<size_t>(n)].Uglas += 0.3f;
       });
     }},
    {"Designation",
     [](Fixture& f) {
       const int n = f.layered;
       return edits::componentFieldEdit(n, {edits::ComponentField::Designation}, [n](Session& s) {
         s.project.components[static_cast<size_t>(n)].Bauteilbez = "Aussenwand neu";
       });
     }},
    {"ThicknessOfALayer",
     [](Fixture& f) {
       const int n = f.layered;
       return edits::componentFieldEdit(n, {edits::ComponentField::Thickness, 1}, [n](Session& s) {
         s.project.components[static_cast<size_t>(n)].D[1] += 0.05f;
       });
     }},
    {"CalculationOfAStaleComponent",
     [](Fixture& f) {
       f.comp(f.layered).D[1] += 0.1f;  // changed outside this change: K is stale
       return edits::calculateComponent(f.layered);
     }},
    {"OpeningAppliesTheMethodsValues",
     [](Fixture& f) {
       f.comp(f.layered).G = 0.5f;  // a layered construction has no g
       return edits::openComponent(f.layered);
     }},
    {"MethodChosen", [](Fixture& f) { return edits::chooseMethod(f.layered, 2); }},
    {"ProposalStored",
     [](Fixture& f) {
       return edits::storeProposal(f.window, {edits::ComponentField::Psig}, f.comp(f.window).Psivrb + 0.01f);
     }},
    {"LayerRowInserted", [](Fixture& f) { return edits::insertLayerRow(f.layered, 1); }},
    {"LayerRowDeleted", [](Fixture& f) { return edits::deleteLayerRow(f.layered, 1); }},
    {"LayerCodeChosen",
     [](Fixture& f) {
       const int16_t other = f.comp(f.layered).Co[1][0] == 1 ? 2 : 1;
       return edits::chooseLayerCode(f.layered, 1, 0, other);
     }},
    {"ComponentCopied", [](Fixture& f) { return edits::copyComponent(f.spare, f.layered); }},
    {"ComponentCleared", [](Fixture& f) { return edits::clearComponent(f.layered); }},
    {"ReplacementOffer",
     [](Fixture& f) {
       ReplacementOffer offer;
       offer.field = ReplaceField::Ug;
       offer.oldValue = f.comp(f.window).Uglas;
       offer.newValue = offer.oldValue + 0.2;
       offer.targets = {f.window};
       return edits::replaceValues(offer);
     }},
    {"UnusedComponentRemoved",
     [](Fixture& f) {
       f.comp(f.spare) = f.comp(f.layered);  // a component no room uses
       return edits::removeListedComponent(f.spare);
     }},
    {"MaterialStored",
     [](Fixture& f) {
       const int code = f.comp(f.layered).Co[1][0];
       const Material& m = f.s->project.materials[static_cast<size_t>(code)];
       const auto request = catalog::CheckStore(f.s->project.materials, std::to_string(code), m.Mat,
                                                std::to_string(m.Rho + 100), "0.5", m.Matbem);
       EXPECT_EQ(request.problem, catalog::StoreProblem::None);
       return edits::storeMaterial(request);
     }},
    {"MaterialInserted", [](Fixture&) { return edits::insertMaterial(3); }},
    {"MaterialDeleted", [](Fixture&) { return edits::deleteMaterial(3); }},
    {"MaterialsTakenOver",
     [](Fixture& f) {
       std::vector<Material> b(kMaxMaterial + 1);
       b[1] = {};
       b[1].Mat = "Lehmputz";
       b[1].Rho = 1700;
       b[1].La = 0.8f;
       int freeCode = kMaxMaterial;
       while (freeCode > 1 && !f.s->project.materials[static_cast<size_t>(freeCode)].Mat.empty()) --freeCode;
       return edits::takeOverMaterials(b, {1, 1, freeCode});
     }},
};

INSTANTIATE_TEST_SUITE_P(ComponentEdits, EveryComponentEdit, ::testing::ValuesIn(kEdits),
                         [](const auto& param) { return std::string(param.param.name); });

// A field stored with the editor's rules: the calculation and the change rule
// are part of the one change, and undoing it puts back K and the room flags.
TEST(ComponentFieldEdit, StoreCalculationAndRuleAreOneChange) {
  Fixture f;
  ProjectDocument doc(*f.s);
  const int n = f.layered;
  const float k = f.comp(n).K;
  f.s->project.basics.ResultsOk = -1;
  MessageSink sink;
  ASSERT_TRUE(doc.apply(
      edits::componentFieldEdit(n, {edits::ComponentField::Thickness, 1},
                                [n](Session& s) { s.project.components[static_cast<size_t>(n)].D[1] *= 2; },
                                {&sink, CalcMode::Batch})));
  EXPECT_NE(f.comp(n).K, k);
  EXPECT_EQ(f.s->project.basics.ResultsOk, 0);
  EXPECT_EQ(doc.historySize(), 1u);
  EXPECT_EQ(doc.undoLabel()->german, "Dicke Schicht 1, Bauteil " + std::to_string(n));
  EXPECT_EQ(doc.undoLabel()->french, "Epaisseur couche 1, élément " + std::to_string(n));
  ASSERT_TRUE(doc.undo());
  EXPECT_EQ(f.comp(n).K, k);
  EXPECT_EQ(f.s->project.basics.ResultsOk, -1);
}

// The editor's limits apply inside the change: the designation is cut at a
// double quote, B above 1 is limited.
TEST(ComponentFieldEdit, TheFieldsOwnRuleApplies) {
  Fixture f;
  ProjectDocument doc(*f.s);
  const int n = f.layered;
  doc.apply(edits::componentFieldEdit(n, {edits::ComponentField::Designation}, [n](Session& s) {
    s.project.components[static_cast<size_t>(n)].Bauteilbez = "Wand \"alt\"";
  }));
  EXPECT_EQ(f.comp(n).Bauteilbez, "Wand ");
  doc.apply(edits::componentFieldEdit(n, {edits::ComponentField::B}, [n](Session& s) {
    s.project.components[static_cast<size_t>(n)].B = 3;
  }));
  EXPECT_EQ(f.comp(n).B, 1.0f);
}

// A value typed into a component that has no designation and no value yet is
// kept (the file does not hold the component yet, the window shows the value):
// the layer code typed first must not vanish.
TEST(ComponentFieldEdit, AValueTypedIntoANewComponentIsKept) {
  Fixture f;
  ProjectDocument doc(*f.s);
  const int n = f.spare;
  ASSERT_GT(n, 0);
  ASSERT_TRUE(doc.apply(edits::componentFieldEdit(n, {edits::ComponentField::Code, 1}, [n](Session& s) {
    s.project.components[static_cast<size_t>(n)].Co[1][0] = 5;
  })));
  EXPECT_EQ(f.comp(n).Co[1][0], 5);
  doc.undo();
  EXPECT_EQ(f.comp(n).Co[1][0], 0);
}

// Opening or calculating a component whose saved values are current changes
// nothing: the project stays unmodified and the history empty.
TEST(ComponentOpening, IsNoChangeOnASavedComponent) {
  Fixture f;
  ProjectDocument doc(*f.s);
  for (int n = 1; n <= kMaxComponent; ++n) {
    if (f.comp(n).Bauteilbez.empty()) continue;
    EXPECT_FALSE(doc.apply(edits::openComponent(n))) << "component " << n;
    EXPECT_FALSE(doc.apply(edits::calculateComponent(n))) << "component " << n;
  }
  EXPECT_FALSE(doc.modified());
  EXPECT_EQ(doc.historySize(), 0u);
}

TEST(ChangeNames, NameTheFieldAndTheEntity) {
  struct Case {
    edits::ComponentFieldRef field;
    const char* german;
    const char* french;
  };
  const Case cases[] = {
      {{edits::ComponentField::Ug}, "Ug, Bauteil 5", "Ug, élément 5"},
      {{edits::ComponentField::Designation}, "Bezeichnung, Bauteil 5", "Désignation, élément 5"},
      {{edits::ComponentField::Code, 3}, "Code Schicht 3, Bauteil 5", "Code couche 3, élément 5"},
  };
  for (const Case& c : cases) {
    const ChangeLabel label = edits::componentFieldLabel(c.field, 5);
    EXPECT_EQ(label.german, c.german);
    EXPECT_EQ(label.french, c.french);
  }
  EXPECT_EQ(edits::insertMaterial(12).label.german, "Baustoff 12 einfügen");
  catalog::StoreRequest request;
  request.code = 12;
  EXPECT_EQ(edits::storeMaterial(request).label.german, "Baustoff 12 speichern");
  EXPECT_EQ(edits::storeMaterial(request).label.french, "Enregistrer le matériau 12");
}

}  // namespace
}  // namespace mirta
