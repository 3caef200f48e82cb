// The editor's rules kept in the core: visible groups per method, values
// proposed on entering a field, limits of typed values, the change check, the
// component list and the replacement offers.
#include <gtest/gtest.h>

#include "component_test_support.h"
#include "components/component_display.h"
#include "components/component_editor.h"
#include "components/component_list.h"
#include "components/replacement_offer.h"
#include "model/text.h"

namespace mirta {
namespace {

using namespace testing_support;

// One row of expected group visibility, editability and value caption per method index and Fa1.
struct GroupCase {
  int methodIndex;
  float fa1;
  bool layers, section2, ground, window, g, fraction, editable;
  const char* caption;
};

TEST(EditorGroups, EachMethodShowsItsGroups) {
  // Method index 0 shows section 2 only once Fa1 is between 0 and 1. Index 2 (entered U) and the
  // Psi and Chi indices 3 and 4 make the value editable. Index 1 shows the window and g groups but
  // no fraction.
  const GroupCase cases[] = {
      {0, 0.f, true, false, false, false, false, true, false, "U [W/m2K]"},
      {0, 0.6f, true, true, false, false, false, true, false, "U [W/m2K]"},
      {1, 0.8f, false, false, false, true, true, false, false, "U [W/m2K]"},
      {2, 0.7f, false, false, false, false, true, true, true, "U [W/m2K]"},
      {3, 0.f, false, false, false, false, false, false, true, "Psi [W/mK]"},
      {4, 0.f, false, false, false, false, false, false, true, "Chi [W/K]"},
      {5, 0.f, true, false, true, false, false, true, false, "U [W/m2K]"},
      {8, 0.5f, true, true, true, false, false, true, false, "U [W/m2K]"},
  };
  for (const GroupCase& k : cases) {
    Component c;
    applyMethodIndex(c, k.methodIndex);
    // Fa1 is set after the method is chosen, so the method cannot reset it.
    c.Fa1 = k.fa1;
    // The second argument is the language; 0 gives the German captions.
    const EditorGroups g = editorGroups(c, 0);
    SCOPED_TRACE(k.methodIndex);
    EXPECT_EQ(g.layers, k.layers);
    EXPECT_EQ(g.section2, k.section2);
    EXPECT_EQ(g.ground, k.ground);
    EXPECT_EQ(g.window, k.window);
    EXPECT_EQ(g.g, k.g);
    EXPECT_EQ(g.fraction, k.fraction);
    EXPECT_EQ(g.valueEditable, k.editable);
    EXPECT_EQ(g.valueCaption, k.caption);
  }
}

TEST(EditorGroups, GroundSubMethods) {
  Component c;
  applyMethodIndex(c, 5);  // 6.1
  EditorGroups g = editorGroups(c, 0);
  EXPECT_TRUE(g.groundFloor && g.depthEditable);
  EXPECT_FALSE(g.groundEdge || g.groundWall);
  // Method 6.2 shows the edge insulation group, and the depth z is shown but locked.
  applyMethodIndex(c, 6);  // 6.2: z shown as 0, not editable
  g = editorGroups(c, 0);
  EXPECT_TRUE(g.groundFloor && g.groundEdge);
  EXPECT_FALSE(g.depthEditable);
  applyMethodIndex(c, 8);  // 6.4
  // Language 1 switches the captions, as "dw [m]" and "Fraction" show.
  g = editorGroups(c, 1);
  EXPECT_TRUE(g.groundWall && g.depthEditable);
  EXPECT_FALSE(g.groundFloor || g.groundEdge);
  EXPECT_EQ(g.deqCaption, "dw [m]");
  EXPECT_EQ(editorGroups(Component{}, 1).fractionCaption, "Fraction");
}

TEST(EditorProposals, ValuesProposedOnEntering) {
  Component w;
  w.Wahl = 1;
  w.Bmau = 1.2f;
  w.Hmau = 1.5f;
  // The glass width is proposed only once the pane count is known, and the count itself is
  // proposed as 1.
  EXPECT_FALSE(proposedValue(w, ProposedField::Bglas));  // no pane count yet
  EXPECT_EQ(proposedValue(w, ProposedField::Anzglas), 1.0);
  w.Anzglas = 1;
  // For the 1.2 x 1.5 opening with one pane: width 1.12 = 1.2 - 0.08, height 1.36 = 1.5 - 0.14,
  // and the glass edge length 4.96 = 2 · (1.12 + 1.36).
  EXPECT_DOUBLE_EQ(*proposedValue(w, ProposedField::Bglas), 1.12);
  EXPECT_DOUBLE_EQ(*proposedValue(w, ProposedField::Hglas), 1.36);
  w.Bglas = 1.12f;
  w.Hglas = 1.36f;
  EXPECT_DOUBLE_EQ(*proposedValue(w, ProposedField::Lvrb), 4.96);
  EXPECT_EQ(proposedValue(w, ProposedField::Psivrb), 0.05);
  w.Bmau = 2.0f;
  w.Anzglas = 2;
  w.Bglas = 0;
  EXPECT_DOUBLE_EQ(*proposedValue(w, ProposedField::Bglas), 0.9);  // (2.0 - 0.08 - 0.12) / 2

  Component wall;
  wall.B = 0.5f;
  // Rse is proposed only for B 0 (0.13) or B 1 (0.04), and never over a stored Rse.
  EXPECT_FALSE(proposedValue(wall, ProposedField::Rse));  // neither outside nor B = 0
  wall.B = 0;
  EXPECT_EQ(proposedValue(wall, ProposedField::Rse), 0.13);
  wall.B = 1;
  EXPECT_EQ(proposedValue(wall, ProposedField::Rse), 0.04);
  wall.R[10][0] = 0.13f;
  EXPECT_FALSE(proposedValue(wall, ProposedField::Rse));

  Component floor;
  floor.Lbo = 10;
  floor.Bbo = 8;
  // Perimeter 36 = 2 · (10 + 8). Bbo is proposed as 1 only while it is 0.
  EXPECT_EQ(proposedValue(floor, ProposedField::Peri), 36.0);
  EXPECT_FALSE(proposedValue(floor, ProposedField::Bbo));
  floor.Bbo = 0;
  EXPECT_EQ(proposedValue(floor, ProposedField::Bbo), 1.0);

  Component entered;
  entered.Wahl = 2;
  entered.G = 0.5f;
  // Ff 0.75 is proposed for entered U with g but no Ff; a stored Fa1 stops the proposal.
  EXPECT_EQ(proposedValue(entered, ProposedField::Ff), 0.75);
  entered.Fa1 = 0.6f;
  EXPECT_FALSE(proposedValue(entered, ProposedField::Ff));
}

TEST(EditorLimits, TypedValues) {
  // Storing cuts the designation at the first double quote, and cuts anything longer than 81
  // characters.
  EXPECT_EQ(designationToStore("Wand \"alt\""), "Wand ");
  EXPECT_EQ(text::length(designationToStore(std::string(90, 'a') + "é")), 81u);
  // Umlauts, accented letters and € can be stored; the first character that cannot is returned,
  // "Ω" here.
  EXPECT_EQ(unstorableCharacter("Wärme Élément €"), "");
  EXPECT_EQ(unstorableCharacter("Wand Ω"), "Ω");

  const struct {
    double typed;
    float stored;
  } fractions[] = {{0.6, 0.6f}, {1.0, 0.f}, {1.5, 0.f}, {-0.2, 0.f}, {0.0, 0.f}};
  // Only fractions strictly between 0 and 1 are kept; 0, 1 and anything outside are stored as 0.
  for (const auto& k : fractions) EXPECT_EQ(fractionToStore(k.typed), k.stored) << k.typed;

  const struct {
    double typed;
    int16_t code;
  } codes[] = {{12, 12}, {-3, 0}, {1500, 1200}, {2.5, 2}, {3.5, 4}, {1e30, 1200}};
  // Codes are clamped to 0 to 1200. Halves round to the even neighbour, so 2.5 gives 2 and 3.5
  // gives 4.
  for (const auto& k : codes) EXPECT_EQ(codeToStore(k.typed), k.code) << k.typed;

  Component c;
  c.B = 1;
  // For B 1 an empty Rse gets 0.04, a stored Rse stays, and a window (Wahl 1) gets none.
  afterBStored(c);
  EXPECT_FLOAT_EQ(c.R[10][0], 0.04f);  // an outside wall gets its Rse
  c.R[10][0] = 0.13f;
  afterBStored(c);
  EXPECT_FLOAT_EQ(c.R[10][0], 0.13f);  // an entered Rse stays
  Component window;
  window.Wahl = 1;
  window.B = 1;
  afterBStored(window);
  EXPECT_EQ(window.R[10][0], 0.f);
}

// Two rooms use component 4, one uses component 5.
std::unique_ptr<Session> sessionWithRooms() {
  // Rooms 1 and 7 use component 4 and room 9 uses component 5. Room 12's line lies beyond LineMax
  // 0 and does not count. RoomOk and ResultsOk start at -1, so a reset shows up as 0.
  auto s = makeSession();
  s->project.components[4] = layered(0.13f, 0.04f, {{kConcrete, 0.2f}});
  s->project.components[4].Anzschicht = 1;
  s->project.rooms[1].LineMax = 2;
  s->project.rooms[1].lines[2].Art = 4;
  s->project.rooms[7].LineMax = 1;
  s->project.rooms[7].lines[1].Art = 4;
  s->project.rooms[9].LineMax = 1;
  s->project.rooms[9].lines[1].Art = 5;
  s->project.rooms[12].LineMax = 0;  // a line beyond LineMax does not count
  s->project.rooms[12].lines[1].Art = 4;
  for (int r : {1, 7, 9, 12}) s->project.rooms[static_cast<size_t>(r)].RoomOk = -1;
  s->project.basics.ResultsOk = -1;
  return s;
}

TEST(ChangeCheck, OnlyARealChangeMarksTheRoomsThatUseTheComponent) {
  auto s = sessionWithRooms();
  Component& c = s->project.components[4];
  // The baseline is taken before any edit, as the editor does when a component is opened.
  const double baseline = componentFingerprint(c);
  c.Bauteilbez = "Wxyz";  // same first character
  // A designation edit that keeps the first character does not change the fingerprint, so nothing
  // is marked as modified.
  EXPECT_FALSE(applyChangeCheck(*s, 4, baseline));
  EXPECT_EQ(s->app.Modified, 0);
  EXPECT_EQ(s->project.basics.ResultsOk, -1);
  c.D[1] = 0.25f;
  // A new thickness counts as a change. Modified is set, the building results are reset, and only
  // rooms 1 and 7, whose lines within LineMax use component 4, are reset.
  EXPECT_TRUE(applyChangeCheck(*s, 4, baseline));
  EXPECT_EQ(s->app.Modified, -1);
  EXPECT_EQ(s->project.basics.ResultsOk, 0);
  EXPECT_EQ(s->project.rooms[1].RoomOk, 0);
  EXPECT_EQ(s->project.rooms[7].RoomOk, 0);
  EXPECT_EQ(s->project.rooms[9].RoomOk, -1);
  EXPECT_EQ(s->project.rooms[12].RoomOk, -1);
  // Room 9 makes component 5 used; component 6 appears in no room line.
  EXPECT_TRUE(componentUsed(s->project, 5));
  EXPECT_FALSE(componentUsed(s->project, 6));
}

TEST(ComponentList, DesignationWidthFollowsTheWindow) {
  const struct {
    double twips;
    int width;
  } cases[] = {{5000, 40}, {9960, 40}, {10069, 41}, {12000, 59}, {14429, 81}, {14430, 81}, {30000, 81}};
  // The designation width follows the window width in twips and is held between 40 and 81
  // characters.
  for (const auto& k : cases) EXPECT_EQ(listDesignationWidth(k.twips), k.width) << k.twips;
  EXPECT_EQ(componentListHeader(40, 0),
            "Art Bauteil                                     U      B   g(90°)  A[m2]   ØT[W]");
  // The header grows by one character per extra character of designation width.
  EXPECT_EQ(text::length(componentListHeader(45, 1)), text::length(componentListHeader(40, 1)) + 5);
}

TEST(ComponentList, RowsMarksAndTotals) {
  Project p;
  Component& wall = p.components[2];
  wall.Bauteilbez = "Außenwand";
  wall.K = 0.25f;
  wall.B = 1;
  wall.Status = -1;
  wall.Asum = 120.4f;
  wall.Qtsum = 1234.6f;
  Component& psi = p.components[10];
  psi.Bauteilbez = "Balkon";
  psi.Wahl = 3;
  psi.K = 0.3f;
  psi.B = 1;
  Component& chi = p.components[11];
  chi.Wahl = 4;
  chi.K = 0.1f;
  chi.Status = -1;
  Component& window = p.components[150];
  window.Bauteilbez = "Fenster";
  window.Wahl = 1;
  window.K = 1.2f;
  window.G = 0.5f;
  window.Status = -1;
  p.components[20].Bauteilbez = "";  // not defined: neither designation nor value

  // Only defined components get a row. Slot 20, with neither designation nor value, is skipped,
  // which leaves 2, 10, 11 and 150.
  auto rows = componentListRows(p, 40);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].number, 2);
  EXPECT_EQ(rows[0].text, "  2 Außenwand  .............................   0.25   1.00   .                ");
  // The method mark sits at column 44: " L" for Psi (Wahl 3) and " P" for Chi (Wahl 4).
  EXPECT_EQ(rows[1].text.substr(44, 2), " L");
  EXPECT_TRUE(rows[1].text.ends_with("  -"));  // Status 0
  EXPECT_EQ(rows[2].text.substr(44, 2), " P");
  EXPECT_EQ(rows[3].text.substr(0, 4), "150 ");
  // The window row shows its g of 0.5.
  EXPECT_NE(rows[3].text.find("  0.50"), std::string::npos);

  p.basics.ResultsOk = -1;
  rows = componentListRows(p, 40);
  // Area and heat loss appear only once ResultsOk is -1, rounded to whole numbers: 120.4 gives 120
  // and 1234.6 gives 1235.
  EXPECT_EQ(rows[0].text, "  2 Außenwand  .............................   0.25   1.00   .      120   1235");
  EXPECT_EQ(text::length(componentListRows(p, 60)[0].text), text::length(rows[0].text) + 20);
}

TEST(ComponentList, RemovalOffersOnlyUnusedDefinedComponents) {
  auto s = sessionWithRooms();
  Project& p = s->project;
  p.components[5].Bauteilbez = "benutzt";
  p.components[6].Bauteilbez = "Ein sehr langer Name eines Bauteils";  // K = 0, unused
  p.components[6].Asum = 3;
  p.components[7].K = 0.5f;  // no designation, unused
  // Slots 4 and 5 are used by rooms. Slot 6 counts through its designation alone and slot 7
  // through its value alone.
  EXPECT_EQ(unusedComponents(p), (std::vector<int>{6, 7}));
  // The designation is cut to 25 characters in the question.
  EXPECT_EQ(removalQuestion(p, 6, 0), "6  Ein sehr langer Name eine   löschen?");
  EXPECT_EQ(removalTitle(1), "Supprimer éléments non utilisés");
  removeComponent(p, 6);
  EXPECT_FALSE(p.components[6].isDefined());
  // Removing also clears Asum, unlike the copy with source 0.
  EXPECT_EQ(p.components[6].Asum, 0);
  removeComponent(p, 7);
  EXPECT_TRUE(unusedComponents(p).empty());
  // A typed number above 150 in size gives 150, -3 stays as typed, and 12.5 is cut to 12.
  EXPECT_EQ(listTypedNumber(400), 150);
  EXPECT_EQ(listTypedNumber(-400), 150);
  EXPECT_EQ(listTypedNumber(-3), -3);  // not taken over by the list
  EXPECT_EQ(listTypedNumber(12.5), 12);
}

// The geometry matches the values proposedValue gives for a 1.2 x 1.5 opening with one pane.
Component windowComponent(float ug, float uf = 1.4f, float psig = 0.05f) {
  Component w;
  w.Bauteilbez = "Fenster";
  w.Wahl = 1;
  w.B = 1;
  w.Bmau = 1.2f;
  w.Hmau = 1.5f;
  w.Anzglas = 1;
  w.Bglas = 1.12f;
  w.Hglas = 1.36f;
  w.Lvrb = 4.96f;
  w.Uglas = ug;
  w.Urah = uf;
  w.Psivrb = psig;
  w.G = 0.5f;
  return w;
}

TEST(ReplacementOffer, UgChangedReplacesEveryWindowWithTheOldValue) {
  auto s = sessionWithRooms();
  Project& p = s->project;
  p.components[1] = windowComponent(1.1f);
  p.components[2] = windowComponent(1.1f);
  p.components[3] = windowComponent(1.1f);
  p.components[5] = windowComponent(1.1005f);
  p.components[6] = windowComponent(1.2f);
  // Component 4 already had Wahl 0 from sessionWithRooms, yet it qualifies through its Uglas
  // alone.
  p.components[4].Uglas = 1.1f;  // a wall with a stray Ug also qualifies, whatever its method
  p.components[4].K = 0.3f;
  // Components 2, 3 and 5 are calculated first so that a later drop in K shows the replacement
  // recalculated them.
  for (int n : {2, 3, 5}) {
    MessageSink sink;
    Ncalc(*s, n, sink, CalcMode::Batch);
  }
  const float before = p.components[2].K;
  // The old value must be read before the field changes.
  const double old = replacementOldValue(p.components[1], ReplaceField::Ug);
  p.components[1].Uglas = 1.0f;
  const auto offer = replacementOffer(p, 1, ReplaceField::Ug, old, 0);
  ASSERT_TRUE(offer);
  // Component 5 with Ug 1.1005 counts as holding 1.1, while component 6 with 1.2 does not.
  EXPECT_EQ(offer->targets, (std::vector<int>{2, 3, 4, 5}));
  EXPECT_EQ(offer->title, "Glas-Ug-Werte ersetzen");
  EXPECT_EQ(
      offer->text,
      "Sie haben den bisherigen Wert Ug=1.1 durch 1 ersetzt.  Bei den anderen Fenstern Ug=1.1 ebenfalls "
      "durch 1 ersetzen ?");
  applyReplacement(*s, *offer);
  for (int n : {2, 3, 4, 5}) EXPECT_EQ(p.components[static_cast<size_t>(n)].Uglas, 1.0f) << n;
  EXPECT_EQ(p.components[6].Uglas, 1.2f);
  EXPECT_LT(p.components[2].K, before);  // recalculated
  // The opening is 1.2 · 1.5 = 1.8 m2 and the glass 1.12 · 1.36 = 1.5232, leaving 0.2768 of frame.
  // U = (Uf · frame + Ug · glass + Psig · edge) / opening.
  EXPECT_NEAR(p.components[2].K, (1.4 * 0.2768 + 1.0 * 1.5232 + 0.05 * 4.96) / 1.8, 1e-4);
  EXPECT_EQ(p.rooms[1].RoomOk, 0);  // uses component 4, which changed
  EXPECT_EQ(p.rooms[9].RoomOk, 0);  // uses component 5
  EXPECT_EQ(s->app.Modified, -1);
}

// An offer needs a changed value, a non-zero old value, a window as source (Wahl 1), a non-zero
// new g and some other component that still holds the old value.
TEST(ReplacementOffer, WhenNoOfferIsDue) {
  Project p;
  p.components[1] = windowComponent(1.1f);
  p.components[2] = windowComponent(1.1f);
  const struct {
    ReplaceField field;
    int wahl;
    double oldValue;
    float newValue;
    bool offered;
  } cases[] = {
      {ReplaceField::Ug, 1, 1.1, 1.0f, true},  {ReplaceField::Ug, 1, 1.1, 1.1f, false},  // unchanged
      {ReplaceField::Ug, 1, 0.0, 1.0f, false},                                           // no old value
      {ReplaceField::Ug, 2, 1.1, 1.0f, false},                                           // no window
      {ReplaceField::Uf, 1, 1.4, 1.3f, true},  {ReplaceField::Psig, 1, 0.05, 0.04f, true},
      {ReplaceField::G, 1, 0.5, 0.6f, true},   {ReplaceField::G, 1, 0.5, 0.0f, false},  // new g is 0
      {ReplaceField::Ug, 1, 1.3, 1.0f, false},                                          // nobody has 1.3
  };
  for (const auto& k : cases) {
    // Each case edits its own copy of the project, so no change carries over to the next case.
    Project q = p;
    Component& c = q.components[1];
    c.Wahl = static_cast<int16_t>(k.wahl);
    switch (k.field) {
      case ReplaceField::Ug:
        c.Uglas = k.newValue;
        break;
      case ReplaceField::Uf:
        c.Urah = k.newValue;
        break;
      case ReplaceField::Psig:
        c.Psivrb = k.newValue;
        break;
      case ReplaceField::G:
        c.G = k.newValue;
        break;
      case ReplaceField::U:
        break;
    }
    EXPECT_EQ(replacementOffer(q, 1, k.field, k.oldValue, 0).has_value(), k.offered)
        << static_cast<int>(k.field) << " " << k.oldValue << " -> " << k.newValue;
  }
}

// In French, with ',' as the separator, entered U is replaced only among entered components that
// have g.
TEST(ReplacementOffer, EnteredUOnlyAmongGlazedComponentsAndNotRecalculated) {
  auto s = makeSession(1);
  Project& p = s->project;
  for (int n : {1, 2, 3}) {
    Component& c = p.components[static_cast<size_t>(n)];
    c.Wahl = 2;
    c.K = 1.3f;
    c.G = 0.5f;
    c.Fa1 = 0.7f;
  }
  // Component 3 keeps the same U but has no g, so it is not offered.
  p.components[3].G = 0;  // a door with the same U stays
  Component& c = p.components[1];
  EXPECT_EQ(replacementOldValue(p.components[4], ReplaceField::U), 0);  // method 0 notes nothing
  const double old = replacementOldValue(c, ReplaceField::U);
  c.K = 1.1f;
  const auto offer = replacementOffer(p, 1, ReplaceField::U, old, 1, ',');
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->targets, std::vector<int>{2});
  EXPECT_EQ(offer->title, "Remplacer valeurs U des fenêtres");
  EXPECT_EQ(
      offer->text,
      "Vous avez remplacé l'ancienne valeur U=1,3 par 1,1.  Remplacer les valeurs des autres fenêtres U=1,3 "
      "également par 1,1 ?");
  applyReplacement(*s, *offer);
  EXPECT_EQ(p.components[2].K, 1.1f);
  // The replaced U is only stored; Status stays 0 because nothing is recalculated.
  EXPECT_EQ(p.components[2].Status, 0);  // not recalculated
  EXPECT_EQ(p.components[3].K, 1.3f);
}

// Window 2 with an empty Psig: entering the field proposes 0.05 (window 1's
// value), but the old value is what the component held before, 0. Typing
// 0.06 then offers nothing, so Enter cannot change window 1.
TEST(ReplacementOffer, AProposedValueIsNotTheOldValue) {
  Project p;
  p.components[1] = windowComponent(1.1f, 1.4f, 0.05f);
  p.components[2] = windowComponent(1.1f, 1.4f, 0.0f);
  Component& c = p.components[2];
  // Entering the field returns the value held before and, when the field is empty, stores and
  // returns the proposal.
  const EnteredReplacementField entered = enterReplacementField(c, ReplaceField::Psig);
  EXPECT_EQ(entered.oldValue, 0);
  ASSERT_TRUE(entered.proposed);
  EXPECT_EQ(*entered.proposed, 0.05);
  EXPECT_EQ(c.Psivrb, 0.05f);  // the proposal is stored
  c.Psivrb = 0.06f;
  EXPECT_FALSE(replacementOffer(p, 2, ReplaceField::Psig, entered.oldValue, 0));

  // A stored Psig is the old value and nothing is proposed; the offer that
  // follows a change has No as its default answer.
  const EnteredReplacementField again = enterReplacementField(c, ReplaceField::Psig);
  // oldValue is a double taken from a float field, so it is cast back before the exact comparison.
  EXPECT_EQ(static_cast<float>(again.oldValue), 0.06f);
  EXPECT_FALSE(again.proposed);
  c.Psivrb = 0.05f;
  p.components[3] = windowComponent(1.1f, 1.4f, 0.06f);
  const auto offer = replacementOffer(p, 2, ReplaceField::Psig, again.oldValue, 0);
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->targets, std::vector<int>{3});
  EXPECT_FALSE(offer->replaceByDefault);

  // The other fields propose nothing and note their stored value.
  for (ReplaceField f : {ReplaceField::Ug, ReplaceField::Uf, ReplaceField::G, ReplaceField::U}) {
    Component w = windowComponent(1.1f);
    const EnteredReplacementField e = enterReplacementField(w, f);
    EXPECT_FALSE(e.proposed);
    EXPECT_EQ(e.oldValue, replacementOldValue(w, f));
  }
}

}  // namespace
}  // namespace mirta
