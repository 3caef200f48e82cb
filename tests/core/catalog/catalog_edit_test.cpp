// The catalog editor's operations: list rows, the store checks, the take-over
// from catalog B and the insert/delete shifts.
#include "catalog/catalog_edit.h"

#include <gtest/gtest.h>

#include <memory>

using namespace mirta;
using namespace mirta::catalog;

namespace {

// A small catalog: a group heading at 1, two materials, one with a long name.
std::unique_ptr<Session> fixture() {
  // Materials are indexed by code. Entry 1 has no density and no conductivity and is listed as a
  // group heading. Entry 7 has a 60-character name, 10 more than the designation column holds.
  auto s = std::make_unique<Session>();
  auto& m = s->project.materials;
  // The fields in order are designation Mat, density Rho, conductivity La and remark Matbem.
  m[1] = {"Mauerwerk", 0, 0, ""};
  m[2] = {"Backstein", 1100, 0.44f, "SIA 381"};
  m[5] = {"Mineralwolle", 30, 0.036f, ""};
  m[7] = {std::string(50, 'a') + "bbbbbbbbbb", 500, 0.13f, "lang"};
  return s;
}

}  // namespace

// Rows follow the codes, with an empty row first, and empty codes give no row. A material row
// holds the code in 4 characters, a space, and the designation padded with dots to 50. Then come
// Rho in 6 characters, La with three decimals and the given separator, and the remark. A name
// longer than 50 characters continues on an extra row without a code.
TEST(CatalogList, HeadingsMaterialsAndLongDesignations) {
  auto s = fixture();
  auto rows = CatalogListRows(s->project.materials, ',');
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0], "");
  EXPECT_EQ(rows[1], "   1 Mauerwerk");
  EXPECT_EQ(rows[2], "   2 Backstein " + std::string(40, '.') + "  1100   0,440  SIA 381");
  EXPECT_EQ(rows[3].substr(0, 30), "   5 Mineralwolle ............");
  EXPECT_EQ(rows[4].substr(0, 55), "   7 " + std::string(50, 'a'));
  EXPECT_EQ(rows[4].substr(55), "   500   0,130  lang");
  EXPECT_EQ(rows[5], "     bbbbbbbbbb");
  // The code of each row, 0 for the empty and the continuation rows.
  int codes[] = {0, 1, 2, 5, 7, 0};
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(CodeOfListRow(rows[i]), codes[i]) << rows[i];
}

// CheckStore reports one problem, chosen in this order: first an invalid code such as 1201 or -3,
// then quotes in the designation or remark, then values. Density must be a number from 0 to 9000
// and conductivity a number from 0 to 400. A designation with all values empty, as for a group
// heading, passes.
TEST(CatalogStore, ChecksInTheirOrder) {
  auto s = fixture();
  struct Case {
    const char *code, *mat, *rho, *la, *bem;
    StoreProblem problem;
  };
  const Case cases[] = {
      {"1201", "X", "1", "1", "", StoreProblem::CodeInvalid},
      {"-3", "X", "1", "1", "", StoreProblem::CodeInvalid},
      {"9", "Gips \"Typ A\"", "1", "1", "", StoreProblem::Quotes},
      {"9", "Gips", "1", "1", "\"", StoreProblem::Quotes},
      {"9", "Gips", "1", "-0.1", "", StoreProblem::ImpossibleValues},
      {"9", "Gips", "1", "400.1", "", StoreProblem::ImpossibleValues},
      {"9", "Gips", "-1", "1", "", StoreProblem::ImpossibleValues},
      {"9", "Gips", "9001", "1", "", StoreProblem::ImpossibleValues},
      {"9", "Gips", "1", "abc", "", StoreProblem::ImpossibleValues},
      {"9", "Gips", "schwer", "1", "", StoreProblem::ImpossibleValues},
      // The quote check comes before the value check.
      {"9", "\"", "-1", "1", "", StoreProblem::Quotes},
      {"9", "Gips", "9000", "400", "", StoreProblem::None},
      {"9", "Gruppe", "", "", "", StoreProblem::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CheckStore(s->project.materials, c.code, c.mat, c.rho, c.la, c.bem).problem, c.problem)
        << c.code << " " << c.mat << " " << c.rho << " " << c.la;
}

TEST(CatalogStore, ValuesQuestionsAndTheUserSeparator) {
  auto s = fixture();
  // Density is rounded to a whole number with halves to even, so 1200.5 gives 1200. Conductivity
  // reads either separator whatever the user's separator is.
  auto r = CheckStore(s->project.materials, "9", "Gips", "1200.5", "0,25", "neu", ',');
  ASSERT_EQ(r.problem, StoreProblem::None);
  EXPECT_EQ(r.code, 9);
  EXPECT_EQ(r.entry.Rho, 1200);  // halves to even
  EXPECT_FLOAT_EQ(r.entry.La, 0.25f);
  EXPECT_FALSE(r.overwrites);
  EXPECT_FALSE(r.emptyDesignation);
  // Either separator under either user setting.
  for (const char sep : {'.', ','}) {
    r = CheckStore(s->project.materials, "9", "Gips", "1200", "0,25", "", sep);
    EXPECT_EQ(r.problem, StoreProblem::None) << sep;
    EXPECT_FLOAT_EQ(r.entry.La, 0.25f) << sep;
    r = CheckStore(s->project.materials, "9", "Gips", "1200", "0.25", "", sep);
    EXPECT_FLOAT_EQ(r.entry.La, 0.25f) << sep;
  }
  // Code 2 already holds Backstein, so overwrites is set. The empty designation sets
  // emptyDesignation, and no value check fails.
  r = CheckStore(s->project.materials, "2", "", "", "", "");
  EXPECT_TRUE(r.overwrites);
  EXPECT_TRUE(r.emptyDesignation);
}

// Only component 7 uses code 5 within its Anzschicht layers; component 8 holds it only beyond that
// count. Overwriting material 5 invalidates component 7 and room 12, whose line uses component 7.
// It also clears ResultsOk and sets Modified. Components 6 and 8, and room 13 that uses component
// 6, stay valid.
TEST(CatalogStore, OverwritingAUsedMaterialInvalidatesItsComponents) {
  auto s = fixture();
  Project& p = s->project;
  for (int n : {6, 7, 8}) {
    p.components[n].Status = -1;
    p.components[n].Anzschicht = 2;
  }
  p.components[7].Co[2][1] = 5;  // second section, layer 2
  p.components[8].Co[3][0] = 5;  // beyond Anzschicht: not in use
  p.rooms[12].RoomOk = -1;
  p.rooms[12].lines[4].Art = 7;
  p.rooms[13].RoomOk = -1;
  p.rooms[13].lines[1].Art = 6;
  p.basics.ResultsOk = -1;
  EXPECT_EQ(ComponentsUsingCode(p, 5), std::vector<int>{7});

  auto r = CheckStore(p.materials, "5", "Steinwolle", "40", "0.035", "");
  ASSERT_TRUE(r.overwrites);
  ApplyStore(*s, r);
  EXPECT_EQ(p.materials[5].Mat, "Steinwolle");
  EXPECT_EQ(p.components[7].Status, 0);
  EXPECT_EQ(p.components[6].Status, -1);
  EXPECT_EQ(p.components[8].Status, -1);
  EXPECT_EQ(p.rooms[12].RoomOk, 0);
  EXPECT_EQ(p.rooms[13].RoomOk, -1);
  EXPECT_EQ(p.basics.ResultsOk, 0);
  EXPECT_EQ(s->app.Modified, -1);
}

// IsStoreCommand is true for any non-zero number, negatives included. NormalizeCodeField holds the
// field to 0..1200, even for digits beyond the int range. TakeOverFieldValue keeps 1200 but turns
// 1201 into 0.
TEST(CatalogStore, StoreOrTakeOverAndTheCodeField) {
  EXPECT_TRUE(IsStoreCommand("12"));
  EXPECT_TRUE(IsStoreCommand("-4"));
  EXPECT_FALSE(IsStoreCommand(""));
  EXPECT_FALSE(IsStoreCommand("0"));
  EXPECT_FALSE(IsStoreCommand("x"));
  EXPECT_EQ(NormalizeCodeField("-4"), 0);
  EXPECT_EQ(NormalizeCodeField("1500"), 1200);
  EXPECT_EQ(NormalizeCodeField("99999999999"), 1200);
  EXPECT_EQ(NormalizeCodeField("17"), 17);
  EXPECT_EQ(TakeOverFieldValue("1201"), 0);
  EXPECT_EQ(TakeOverFieldValue("1200"), 1200);
}

// A start of 0 means nothing to take over. A reversed range, an end beyond 1200, a negative start,
// a target of 0, or a target range running past 1200 is a BadRange; for example, 1199 plus three
// codes reaches 1201. A target range holding a used code is Occupied, with the first used code,
// here 101 within 100..102. A target at 1198 ends exactly at 1200 and passes.
TEST(CatalogTakeOver, RangeChecks) {
  auto s = fixture();
  s->project.materials[101] = {"belegt", 1, 1, ""};
  struct Case {
    int bVon, bBis, aVon;
    TakeOverCheck check;
    int firstUsed;
  };
  const Case cases[] = {
      {0, 12, 100, TakeOverCheck::Nothing, 0},     {12, 10, 100, TakeOverCheck::BadRange, 0},
      {10, 1201, 100, TakeOverCheck::BadRange, 0}, {-1, 3, 100, TakeOverCheck::BadRange, 0},
      {10, 12, 0, TakeOverCheck::BadRange, 0},     {10, 12, 1199, TakeOverCheck::BadRange, 0},
      {10, 12, 100, TakeOverCheck::Occupied, 101}, {10, 12, 1198, TakeOverCheck::Ok, 0},
  };
  for (const Case& c : cases) {
    auto r = CheckTakeOver(s->project.materials, {c.bVon, c.bBis, c.aVon});
    EXPECT_EQ(r.check, c.check) << c.bVon << ".." << c.bBis << " -> " << c.aVon;
    EXPECT_EQ(r.firstUsed, c.firstUsed);
  }
  // The bool chooses French over German.
  EXPECT_EQ(CatalogTexts::takeOver({TakeOverCheck::Occupied, 101}, false), "Bereits belegter Code 101");
  EXPECT_EQ(CatalogTexts::takeOver({TakeOverCheck::Occupied, 101}, true), "Code occupé 101");
}

// A refused take-over changes nothing and leaves Modified at 0. An allowed one copies code by
// code, so the empty B11 empties 201.
TEST(CatalogTakeOver, CopiesTheRangeOnlyWhenAllowed) {
  auto s = fixture();
  std::vector<Material> b(kMaxMaterial + 1);
  b[10] = {"B10", 10, 0.1f, ""};
  b[12] = {"B12", 12, 0.12f, "x"};
  s->project.materials[101] = {"belegt", 1, 1, ""};
  ApplyTakeOver(*s, b, {10, 12, 100});  // refused: 101 is used
  EXPECT_TRUE(s->project.materials[100].Mat.empty());
  EXPECT_EQ(s->project.materials[101].Mat, "belegt");
  EXPECT_EQ(s->app.Modified, 0);

  ApplyTakeOver(*s, b, {10, 12, 200});
  EXPECT_EQ(s->project.materials[200].Mat, "B10");
  EXPECT_TRUE(s->project.materials[201].Mat.empty());
  EXPECT_EQ(s->project.materials[202].Matbem, "x");
  EXPECT_EQ(s->app.Modified, -1);
}

// DeleteShift moves each later entry down one and empties code 1200. InsertShift moves entries up
// one, drops the last, and puts a ">" placeholder with Rho 1 at the code.
TEST(CatalogShift, DeleteAndInsert) {
  std::vector<Material> c(kMaxMaterial + 1);
  for (int i = 1; i <= kMaxMaterial; ++i) c[i] = {"M" + std::to_string(i), 1, 0, ""};
  auto d = c;
  ASSERT_TRUE(DeleteShift(d, 5));
  EXPECT_EQ(d[4].Mat, "M4");
  EXPECT_EQ(d[5].Mat, "M6");
  EXPECT_EQ(d[1199].Mat, "M1200");
  EXPECT_TRUE(d[1200].Mat.empty());  // no duplicate left at the end

  auto ins = c;
  ASSERT_TRUE(InsertShift(ins, 5));
  EXPECT_EQ(ins[4].Mat, "M4");
  EXPECT_EQ(ins[5].Mat, ">");
  EXPECT_EQ(ins[5].Rho, 1);
  EXPECT_EQ(ins[6].Mat, "M5");
  EXPECT_EQ(ins[1200].Mat, "M1199");  // the entry at 1200 is lost

  auto edge = c;
  // At the last code, insert only overwrites it with the placeholder and delete only empties it.
  // Codes 0 and 1201 lie outside the catalog and return false.
  ASSERT_TRUE(InsertShift(edge, 1200));
  EXPECT_EQ(edge[1200].Mat, ">");
  ASSERT_TRUE(DeleteShift(edge, 1200));
  EXPECT_TRUE(edge[1200].Mat.empty());
  EXPECT_FALSE(DeleteShift(edge, 0));
  EXPECT_FALSE(InsertShift(edge, 1201));
}

// Insert and Delete keep the codes in the layers, so a layer whose code now
// names another material must be recalculated; layers whose material stayed
// the same keep their results.
TEST(CatalogShift, ComponentsWhoseMaterialMovedMustBeRecalculated) {
  struct Case {
    bool insert;
    int at;
    int layerCode;  // used in section 1, layer 2 of a component
    bool invalid;
  };
  const Case cases[] = {
      {false, 2, 1, false},    // before the deleted code
      {false, 2, 5, true},     // Mineralwolle moves from 5 to 4: code 5 is empty now
      {false, 2, 4, true},     // code 4 now names Mineralwolle
      {false, 2, 900, false},  // empty before and after
      {true, 5, 2, false},     // before the inserted code
      {true, 5, 5, true},      // the placeholder ">"
      {true, 5, 6, true},      // Mineralwolle moves from 5 to 6
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh fixture, so no shift carries over to the next case.
    auto s = fixture();
    Project& p = s->project;
    Component& k = p.components[7];
    k.Status = -1;
    k.Anzschicht = 2;
    k.Co[2][1] = static_cast<int16_t>(c.layerCode);
    // Component 8 holds the same code outside its single layer, and room 13 uses it through Art 8.
    // Neither may be invalidated, whatever the shift.
    Component& beyond = p.components[8];  // the same code beyond Anzschicht
    beyond.Status = -1;
    beyond.Anzschicht = 1;
    beyond.Co[2][0] = static_cast<int16_t>(c.layerCode);
    p.rooms[12].RoomOk = -1;
    p.rooms[12].lines[4].Art = 7;
    p.rooms[13].RoomOk = -1;
    p.rooms[13].lines[1].Art = 8;
    p.basics.ResultsOk = -1;
    ASSERT_TRUE(c.insert ? ApplyInsert(*s, c.at) : ApplyDelete(*s, c.at));
    const std::string what = (c.insert ? "insert at " : "delete at ") + std::to_string(c.at) +
                             ", layer code " + std::to_string(c.layerCode);
    EXPECT_EQ(k.Status, c.invalid ? 0 : -1) << what;
    EXPECT_EQ(p.rooms[12].RoomOk, c.invalid ? 0 : -1) << what;
    EXPECT_EQ(p.basics.ResultsOk, c.invalid ? 0 : -1) << what;
    EXPECT_EQ(beyond.Status, -1) << what;
    EXPECT_EQ(p.rooms[13].RoomOk, -1) << what;
    // The shift leaves the stored code as it was. Only the material that code names may change.
    EXPECT_EQ(k.Co[2][1], c.layerCode) << what;  // the layer keeps its code
    EXPECT_EQ(s->app.Modified, -1) << what;
  }
}
