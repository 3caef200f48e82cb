// The project document: every kind of change undone and redone byte for byte
// in the saved file, the one rule for "modified", the history's limit, and
// the check that a change writes only what it names.
#include "document/project_document.h"
#include "document_test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "building/building_calc.h"
#include "catalog/catalog_edit.h"
#include "components/replacement_offer.h"
#include "document/document_edits.h"
#include "files/project_file.h"

namespace mirta {
namespace {

using testing::loadSample;
using testing::saved;

// Returns the lowest room whose LineMax reaches atLeast, or 0 when none does; SetUp asserts a room
// was found.
int firstRoomWithLines(const Project& p, int atLeast = 2) {
  for (int r = 1; r <= kMaxRoom; ++r)
    if (p.rooms[static_cast<size_t>(r)].LineMax >= atLeast) return r;
  return 0;
}

// Searches from kMaxRoom down, so it returns the highest room that is neither in use nor holds
// lines, or 0; the copy cases use it as their target.
int firstFreeRoom(const Project& p) {
  for (int r = kMaxRoom; r >= 1; --r)
    if (!p.rooms[static_cast<size_t>(r)].isUsed() && p.rooms[static_cast<size_t>(r)].LineMax == 0) return r;
  return 0;
}

class DocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s = loadSample();
    doc = std::make_unique<ProjectDocument>(*s);
    doc->setVerifyParts(true);
    r = firstRoomWithLines(s->project);
    ASSERT_GT(r, 0);
  }
  Room& room(int n) { return s->project.rooms[static_cast<size_t>(n)]; }
  // Builds a change of line c's length in room n, labelled e.g. "Länge Zeile 3, Raum n" /
  // "Longueur ligne 3, local n".
  Change setLength(int n, int c, float value) {
    return edits::roomEdit(n, edits::roomLabel("Länge", "Longueur", n, c), [n, c, value](Session& x) {
      x.project.rooms[static_cast<size_t>(n)].lines[c].Lt = value;
    });
  }

  std::unique_ptr<Session> s;
  std::unique_ptr<ProjectDocument> doc;
  int r = 0;
};

struct ChangeCase {
  const char* name;
  // make gets the fixture, the session and the chosen room r, so a case can prepare the project
  // before returning its change.
  std::function<Change(DocumentTest&, Session&, int r)> make;
  friend std::ostream& operator<<(std::ostream& o, const ChangeCase& c) { return o << c.name; }
};

class EveryChange : public DocumentTest, public ::testing::WithParamInterface<ChangeCase> {};

// Apply, undo and redo give the saved file of before and after, byte for byte;
// the verification of the document throws if a change wrote a part it did not name.
TEST_P(EveryChange, UndoAndRedoGiveTheSavedFileByteForByte) {
  Change change = GetParam().make(*this, *s, r);
  const std::string before = saved(*s);
  ASSERT_TRUE(doc->apply(std::move(change))) << "the change changed nothing";
  const std::string after = saved(*s);
  ASSERT_NE(before, after);
  EXPECT_EQ(s->app.Modified, -1);
  ASSERT_TRUE(doc->undo());
  EXPECT_EQ(saved(*s), before);
  EXPECT_EQ(s->app.Modified, 0);
  ASSERT_TRUE(doc->redo());
  EXPECT_EQ(saved(*s), after);
  // Redo returns to the changed bytes, and Modified goes back to -1 with them.
  EXPECT_EQ(s->app.Modified, -1);
  ASSERT_TRUE(doc->undo());
  EXPECT_EQ(saved(*s), before);
}

const ChangeCase kChanges[] = {
    {"LengthOfALine",
     [](DocumentTest&, Session&, int r) {
       return edits::roomEdit(r, edits::roomLabel("Länge", "Longueur", r, 1), [r](Session& x) {
         x.project.rooms[static_cast<size_t>(r)].lines[1].Lt += 1.5f;
       });
     }},
    {"RoomDesignation",
     [](DocumentTest&, Session&, int r) {
       return edits::roomEdit(r, edits::roomLabel("Bezeichnung", "Désignation", r),
                              [r](Session& x) { x.project.rooms[static_cast<size_t>(r)].Rbez = "Atelier"; });
     }},
    {"InsertLine", [](DocumentTest&, Session&, int r) { return edits::insertLine(r, 1); }},
    {"DeleteLine", [](DocumentTest&, Session&, int r) { return edits::deleteLine(r, 1); }},
    {"MoveRaisesLineMax",
     [](DocumentTest&, Session& s, int r) {
       // Moving a line five past LineMax upward enlarges the room's line count, which the saved
       // bytes show.
       return edits::moveLine(r, s.project.rooms[static_cast<size_t>(r)].LineMax + 5, LineMove::Up, nullptr);
     }},
    {"CopyLines",
     [](DocumentTest&, Session& s, int r) {
       LineCopyRequest request;
       request.target = firstFreeRoom(s.project);
       request.targetLine = 1;
       request.source = r;
       request.n0 = 1;
       request.n1 = 2;
       return edits::copyLines(request);
     }},
    {"DeleteRoom", [](DocumentTest&, Session&, int r) { return edits::deleteRoom(r); }},
    {"CopyRoom",
     [](DocumentTest&, Session& s, int r) { return edits::copyRoom(firstFreeRoom(s.project), r); }},
    {"ComponentValue",
     [](DocumentTest&, Session&, int) {
       return edits::componentEdit(1, edits::componentLabel("B", "B", 1),
                                   [](Session& x) { x.project.components[1].B = 0.5f; });
     }},
    {"BasicsValue",
     [](DocumentTest&, Session&, int) {
       return edits::basicsEdit(edits::basicsLabel("n50", "n50"),
                                [](Session& x) { x.project.basics.N50 += 1; });
     }},
    {"ProjectInformation",
     [](DocumentTest&, Session&, int) {
       return edits::projectInfoEdit({"Objekt", "Objet"},
                                     [](Session& x) { x.project.Obj[0] = "Neubau Süd"; });
     }},
    {"CatalogInsert",
     [](DocumentTest&, Session&, int) {
       return edits::catalogEdit({"Baustoff einfügen", "Insérer un matériau"},
                                 [](Session& x) { catalog::ApplyInsert(x, 2); });
     }},
    {"CatalogDelete",
     [](DocumentTest&, Session&, int) {
       return edits::catalogEdit({"Baustoff löschen", "Supprimer le matériau"},
                                 [](Session& x) { catalog::ApplyDelete(x, 2); });
     }},
    {"SilencedFinding",
     [](DocumentTest&, Session&, int r) {
       // Built directly from label, named parts and function; it names only kSilencedPart, so the
       // verification throws if it writes anything else.
       return Change{{"Hinweis unterdrücken", "Masquer la remarque"}, {kSilencedPart}, [r](Session& x) {
                       x.project.silenced.push_back({"room-ti", static_cast<int16_t>(r), 0, "Lager"});
                     }};
     }},
    {"BuildingCalculation",
     [](DocumentTest&, Session& s, int r) {
       // Change an input first (outside this test's change), so that the calculation writes new results.
       s.project.rooms[static_cast<size_t>(r)].Ti += 2;
       // The calculation may write results anywhere, so it goes through wholeProjectEdit rather
       // than an edit naming one room.
       return edits::wholeProjectEdit({"Gebäude berechnen", "Calculer le bâtiment"}, [](Session& x) {
         MessageSink sink;
         NcalcGeb(x, sink);
       });
     }},
};

INSTANTIATE_TEST_SUITE_P(Document, EveryChange, ::testing::ValuesIn(kChanges),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(DocumentTest, ModifiedMeansDifferentFromTheSavedState) {
  auto rename = [this](const std::string& name) {
    return edits::roomEdit(r, edits::roomLabel("Bezeichnung", "Désignation", r),
                           [this, name](Session& x) { x.project.rooms[static_cast<size_t>(r)].Rbez = name; });
  };
  const std::string old = room(r).Rbez;
  ASSERT_TRUE(doc->apply(rename("Lager")));
  EXPECT_TRUE(doc->modified());
  // Typing the old name back: the project is as saved again, with two entries in the history.
  ASSERT_TRUE(doc->apply(rename(old)));
  EXPECT_FALSE(doc->modified());
  EXPECT_EQ(s->app.Modified, 0);
  EXPECT_EQ(doc->historySize(), 2u);

  // Saved after the first change: undoing to the opened state is a modification.
  doc->undo();
  // After one undo the project holds "Lager"; saving there moves the saved state, so undoing to
  // the opened name counts as modified and redoing back does not.
  doc->markSaved();
  EXPECT_FALSE(doc->modified());
  doc->undo();
  EXPECT_TRUE(doc->modified());
  doc->redo();
  EXPECT_FALSE(doc->modified());
}

TEST_F(DocumentTest, ALengthTypedBackLeavesTheResultsToBeCalculated) {
  // The first change cleared ResultsOk: typing the old length back leaves a
  // project whose saved flags differ, so it stays modified.
  s->project.basics.ResultsOk = -1;
  const float old = room(r).lines[1].Lt;
  doc->apply(setLength(r, 1, old + 1));
  doc->apply(setLength(r, 1, old));
  // Typing the length back restores Lt, but the first change already cleared ResultsOk to 0, so
  // the bytes differ from the saved -1.
  EXPECT_EQ(s->project.basics.ResultsOk, 0);
  EXPECT_TRUE(doc->modified());
  doc->undo();
  doc->undo();
  // Two undos restore ResultsOk -1 together with the length, and only then does the project match
  // the saved state.
  EXPECT_FALSE(doc->modified());
  EXPECT_EQ(s->project.basics.ResultsOk, -1);
}

TEST_F(DocumentTest, ARenameCountsAsAChangeButLeavesTheResultsCurrent) {
  // The rename keeps ResultsOk at -1, yet counts as modified; the length change after it clears
  // ResultsOk, and its undo restores -1.
  s->project.basics.ResultsOk = -1;
  ASSERT_TRUE(
      doc->apply(edits::roomEdit(r, edits::roomLabel("Bezeichnung", "Désignation", r), [this](Session& x) {
        x.project.rooms[static_cast<size_t>(r)].Rbez += "x";
      })));
  EXPECT_EQ(s->app.Modified, -1);
  EXPECT_EQ(s->project.basics.ResultsOk, -1);
  ASSERT_TRUE(doc->apply(setLength(r, 1, room(r).lines[1].Lt + 1)));
  EXPECT_EQ(s->project.basics.ResultsOk, 0);
  doc->undo();
  EXPECT_EQ(s->project.basics.ResultsOk, -1);
}

TEST_F(DocumentTest, AChangeThatChangesNothingIsNotKept) {
  // Setting a length to its own value changes no byte, so apply returns false, keeps no entry and
  // leaves Modified at 0.
  EXPECT_FALSE(doc->apply(setLength(r, 1, room(r).lines[1].Lt)));
  EXPECT_FALSE(doc->canUndo());
  EXPECT_EQ(s->app.Modified, 0);
}

TEST_F(DocumentTest, AChangeOutsideTheDocumentStaysModified) {
  // A Modified of -1 set outside the document survives the undo, since the document did not start
  // from a saved state; only markSaved brings it to 0.
  s->app.Modified = -1;  // e.g. a file operation that changed the project
  ASSERT_TRUE(doc->apply(setLength(r, 1, 7)));
  doc->undo();
  EXPECT_TRUE(doc->modified());
  EXPECT_EQ(s->app.Modified, -1);
  doc->markSaved();
  EXPECT_EQ(s->app.Modified, 0);
}

TEST_F(DocumentTest, AChangeNamingNoPartIsRunAndLeavesTheProjectModified) {
  doc->setVerifyParts(false);
  // With no part named, apply runs the function but returns false and keeps no entry; Modified
  // becomes -1 because the project was written anyway.
  EXPECT_FALSE(doc->apply(Change{{"x", "x"}, {}, [](Session& x) { x.project.Obj[1] = "y"; }}));
  EXPECT_EQ(s->project.Obj[1], "y");
  EXPECT_FALSE(doc->canUndo());
  EXPECT_EQ(s->app.Modified, -1);
}

TEST_F(DocumentTest, ANewChangeDropsWhatCouldBeRedone) {
  // Lengths 7 then 8, saved at 8, undone to 7; applying 9 drops the redo of 8, leaving entries 7
  // and 9, and undoing to 7 differs from the saved 8.
  doc->apply(setLength(r, 1, 7));
  doc->apply(setLength(r, 1, 8));
  doc->markSaved();
  doc->undo();
  doc->apply(setLength(r, 1, 9));
  EXPECT_FALSE(doc->canRedo());
  EXPECT_EQ(doc->historySize(), 2u);
  // The saved state (Lt = 8) was on the dropped branch.
  doc->undo();
  EXPECT_TRUE(doc->modified());
}

TEST_F(DocumentTest, TheHistoryKeepsWithinItsLimitDroppingTheOldest) {
  doc->setVerifyParts(false);
  const float old = room(r).lines[1].Lt;
  // Fifty changes of one length, all kept, before a limit of a fifth of their bytes is set.
  for (int k = 1; k <= 50; ++k) doc->apply(setLength(r, 1, old + static_cast<float>(k)));
  const size_t all = doc->historyBytes();
  doc->setHistoryLimit(all / 5);
  // Setting the limit drops the oldest entries at once until the kept bytes fit.
  EXPECT_LE(doc->historyBytes(), all / 5);
  EXPECT_LT(doc->historySize(), 50u);
  int undone = 0;
  while (doc->undo()) ++undone;
  // Undoing everything takes exactly as many steps as entries remain, and stops short of the
  // opened length and of the saved state.
  EXPECT_EQ(static_cast<size_t>(undone), doc->historySize());
  EXPECT_NE(room(r).lines[1].Lt, old);  // the oldest changes are gone
  EXPECT_TRUE(doc->modified());         // and with them the saved state
}

TEST_F(DocumentTest, AChangeWritingAPartItDidNotNameIsCaught) {
  const int other = r + 1;
  // Names roomPart(r) but writes room r + 1, so the verification turned on in SetUp throws
  // std::logic_error.
  Change sloppy{{"x", "x"}, {roomPart(r)}, [other](Session& x) {
                  x.project.rooms[static_cast<size_t>(other)].Ti += 1;
                }};
  EXPECT_THROW(doc->apply(std::move(sloppy)), std::logic_error);
}

TEST_F(DocumentTest, LabelsNameTheChangeInBothLanguages) {
  doc->apply(setLength(r, 3, 4.5f));
  ASSERT_NE(doc->undoLabel(), nullptr);
  const std::string n = std::to_string(r);
  // text(0) gives the German label and text(1) the French; after the undo there is no undo label
  // left and the redo label names the same change.
  EXPECT_EQ(doc->undoLabel()->text(0), "Länge Zeile 3, Raum " + n);
  EXPECT_EQ(doc->undoLabel()->text(1), "Longueur ligne 3, local " + n);
  doc->undo();
  EXPECT_EQ(doc->undoLabel(), nullptr);
  ASSERT_NE(doc->redoLabel(), nullptr);
  EXPECT_EQ(doc->redoLabel()->text(0), "Länge Zeile 3, Raum " + n);
}

TEST_F(DocumentTest, ListenersHearWhatChangedAndAResetClearsTheHistory) {
  std::vector<std::pair<NoticeKind, bool>> heard;
  // Records each notice's kind and whether it touches room r; the reset touches no part, and the
  // apply after unsubscribe is not heard, so four notices are expected.
  const int id =
      doc->subscribe([&](const DocumentNotice& n) { heard.emplace_back(n.kind, n.touches(roomPart(r))); });
  doc->apply(setLength(r, 1, 3));
  doc->undo();
  doc->redo();
  doc->reset();
  EXPECT_FALSE(doc->canUndo());
  EXPECT_FALSE(doc->modified());
  doc->unsubscribe(id);
  doc->apply(setLength(r, 1, 4));
  const std::vector<std::pair<NoticeKind, bool>> expected{{NoticeKind::Applied, true},
                                                          {NoticeKind::Undone, true},
                                                          {NoticeKind::Redone, true},
                                                          {NoticeKind::Reset, false}};
  EXPECT_EQ(heard, expected);
}

TEST_F(DocumentTest, AReplacementOfferIsOneChange) {
  // Two windows with the same Ug: replacing it in both is undone in one step.
  Component& a = s->project.components[140];
  Component& b = s->project.components[141];
  a = s->project.components[0];
  a.Bauteilbez = "Fenster A";
  a.Wahl = 1;
  a.Uglas = 1.1f;
  b = a;
  b.Bauteilbez = "Fenster B";
  const std::string before = saved(*s);
  // The offer is computed while component 140 holds the new Ug 0.7 and 1.1 is passed as the old
  // value; 140 is then set back to 1.1, so the project again matches before and the one change
  // gives 141 the value 0.7.
  a.Uglas = 0.7f;
  auto offer = replacementOffer(s->project, 140, ReplaceField::Ug, 1.1, 0);
  a.Uglas = 1.1f;
  ASSERT_TRUE(offer.has_value());
  // Names components, room flags and basics, the parts applyReplacement writes, so a single undo
  // restores the bytes of before.
  ASSERT_TRUE(doc->apply(Change{{"Ug ersetzen", "Remplacer Ug"},
                                {kComponentsPart, kRoomFlagsPart, kBasicsPart},
                                [&offer](Session& x) { applyReplacement(x, *offer); }}));
  EXPECT_EQ(s->project.components[141].Uglas, 0.7f);
  doc->undo();
  EXPECT_EQ(saved(*s), before);
}

}  // namespace
}  // namespace mirta
