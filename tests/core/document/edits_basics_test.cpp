// The changes of the basics, zone table, project information, building
// calculation and the import into the current project: each undone gives the
// saved file byte for byte as before, redone as after; the defaults applied
// on opening count only where they write something; the names of the changes.
#include "document/edits_basics.h"
#include "document_test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "document/edits_project.h"
#include "files/project_file.h"
#include "files/standard_file.h"
#include "rooms/basics.h"

namespace mirta {
namespace {

using testing::saved;

// Passed as the station count to ApplyBasicsDefaults and to every edit factory that takes one; the
// StationChosen case picks only 3 or 4, well below it.
constexpr int kStations = 40;  // more than the station index any case chooses

// Reads the sample as testing::loadProject does, but first loads standard file 0 into s->Stdrd, so
// the defaults and checks in SetUp run with that file's data in the session.
std::unique_ptr<Session> loadSample() {
  auto s = std::make_unique<Session>();
  std::string description;
  const std::string standard = std::string(MIRTA_DATA) + "/" + StandardFileName(0);
  // EXPECT rather than ASSERT, because ASSERT cannot return from a function that yields a value; a
  // failed read is reported and the test goes on.
  EXPECT_TRUE(LoadStandardFile(standard, s->Stdrd, description)) << description;
  const std::string path = std::string(MIRTA_DATA) + "/Beispiel.dh";
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  MessageSink sink;
  // DlgPath is set before the bytes are read, matching the order the shared loader uses for Open.
  s->app.DlgPath = path;
  EXPECT_TRUE(ReadProjectBytes(*s, bytes.str(), sink).ok) << sink.error;
  return s;
}

// Each test starts from the sample with the basics defaults already applied and checked outside
// any change, so those writes belong to the document's starting state and not to its history.
class BasicsEdits : public ::testing::Test {
 protected:
  void SetUp() override {
    s = loadSample();
    // The project as the basics window leaves it: defaults applied, checked.
    MessageSink sink;
    // Applied before the document exists, so the defaults of opening are never an undoable change
    // here; DefaultsAndCheckOfAProjectThatHoldsThemAreNoChange relies on this baseline.
    ApplyBasicsDefaults(*s, kStations);
    CheckBasics(*s, sink);
    // Created after the defaults and check, so that state is the one the document treats as saved
    // (Modified 0).
    doc = std::make_unique<ProjectDocument>(*s);
    // With verification on, a change that writes a part it did not name throws, so every case also
    // proves that its parts list is complete.
    doc->setVerifyParts(true);
  }
  Project& p() { return s->project; }

  std::unique_ptr<Session> s;
  std::unique_ptr<ProjectDocument> doc;
};

struct EditCase {
  const char* name;
  // Prepares the project (outside the change) and gives the change.
  std::function<Change(Session&)> make;
  // Lets gtest print a failing parameter by its name instead of its bytes.
  friend std::ostream& operator<<(std::ostream& o, const EditCase& c) { return o << c.name; }
};

class EveryBasicsEdit : public BasicsEdits, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EveryBasicsEdit, UndoAndRedoGiveTheSavedFileByteForByte) {
  // make runs before before is taken, so anything it prepares outside the change (zeroed Glage,
  // raised Hum) is already in before and only the change itself is measured.
  Change change = GetParam().make(*s);
  const std::string before = saved(*s);
  // apply returns false when the change left the project as it was, and then nothing is kept; the
  // ASSERT stops the case there.
  ASSERT_TRUE(doc->apply(std::move(change))) << "the change changed nothing";
  const std::string after = saved(*s);
  ASSERT_NE(before, after);
  // -1 marks the project modified; after the undo it must be exactly 0 again, since the project is
  // back at the state the document started from.
  EXPECT_EQ(s->app.Modified, -1);
  ASSERT_TRUE(doc->undo());
  EXPECT_EQ(saved(*s), before);
  EXPECT_EQ(s->app.Modified, 0);
  ASSERT_TRUE(doc->redo());
  EXPECT_EQ(saved(*s), after);
  // A second undo after redo shows that redo puts the entry back as undoable.
  ASSERT_TRUE(doc->undo());
  EXPECT_EQ(saved(*s), before);
}

// Each entry prepares the session if needed and returns one change; the same round trip in
// UndoAndRedoGiveTheSavedFileByteForByte runs on all of them.
const EditCase kEdits[] = {
    {"N50",
     [](Session&) {
       // Index 0 of basicsFieldLabel names the field "n50"; index 2 would name it "q env,50" (see
       // ChangeNames).
       return edits::basicsValueEdit(
           edits::basicsFieldLabel(edits::BasicsField::N50, 0), [](Session& x) { x.project.basics.N50 += 1; },
           kStations);
     }},
    {"SiteAltitudeDerivesAirCapacity",
     [](Session&) {
       // Raising the altitude by 900 must also change the derived rho*cp inside the same change,
       // which ATypedValueIsCheckedWithTheDefaultsInTheSameChange checks on Cpvol.
       return edits::basicsValueEdit(
           edits::basicsFieldLabel(edits::BasicsField::Hum, 0),
           [](Session& x) { x.project.basics.Hum += 900; }, kStations);
     }},
    {"ZoneHeight",
     [](Session&) {
       // Zone row 1's height raised by 0.5 m through the zone table's label for column Hr.
       return edits::basicsValueEdit(
           edits::zoneFieldLabel(edits::ZoneColumn::Hr, 1), [](Session& x) { x.project.zones[1].Hr += 0.5f; },
           kStations);
     }},
    {"StationChosen",
     [](Session& s) { return edits::chooseStation(s.project.basics.Station == 3 ? 4 : 3, kStations); }},
    {"ShieldingChosen",
     [](Session& s) { return edits::chooseShielding(s.project.basics.Glage == 3 ? 1 : 3, kStations); }},
    {"DesignTemperatureConfirmed",
     [](Session& s) {
       // Free entry, a Te,Ref carried over from another standard file.
       s.project.basics.Station = 0;
       // Free entry with an unconfirmed Te,Ref, checked outside the change, so that confirming it
       // has a flag to clear and writes something.
       s.project.basics.TenormUnconfirmed = true;
       MessageSink sink;
       CheckBasics(s, sink);
       return edits::confirmDesignTemperature(kStations);
     }},
    {"DefaultsOfANewZoneTable",
     [](Session& s) {
       // Zeroing Glage and zone 1's Cda gives the defaults values to fill; on the fixture's
       // project alone applyBasicsDefaults writes nothing.
       s.project.basics.Glage = 0;
       s.project.zones[1].Cda = 0;
       return edits::applyBasicsDefaults(kStations);
     }},
    {"CheckDerivesTheAirCapacity",
     [](Session& s) {
       // The altitude is changed without its check, so checkBasics has a derived value to bring up
       // to date.
       s.project.basics.Hum += 900;  // stored without its check
       return edits::checkBasics();
     }},
    {"ZoneRowInserted", [](Session&) { return edits::insertZoneRow(1); }},
    {"ZoneRowDeleted", [](Session&) { return edits::deleteZoneRow(1); }},
    {"MoveRaisesTheZoneCount",
     [](Session& s) { return edits::moveZoneRow(s.project.basics.ZoneCount + 3, ZoneMove::Up, nullptr); }},
    {"ProjectInformationLine", [](Session&) { return edits::setProjectInfoLine(24, "Stand Vorprojekt"); }},
    {"PartyDefaults",
     [](Session& s) {
       for (int i = 0; i < 12; ++i) s.settings.Arpv[static_cast<size_t>(i)] = "Büro " + std::to_string(i);
       for (int i = 12; i <= 23; ++i) s.project.Obj[static_cast<size_t>(i)].clear();
       return edits::applyPartyDefaults();
     }},
    {"BuildingCalculation",
     [](Session& s) {
       s.project.rooms[1].Ti += 2;  // an input changed outside, so that the results change
       return edits::calculateBuilding();
     }},
    {"ImportIntoTheProject",
     [](Session& s) {
       // The imported project is a full copy that differs only in component 1 and material 900, so
       // the import's effect in the saved file comes from those two alone.
       Project imported = s.project;
       imported.components[1].Bauteilbez = "Aussenwand neu";
       imported.components[1].K = 0.17f;
       imported.materials[900].Mat = "Holzfaser";
       imported.materials[900].La = 0.04f;
       return edits::importIntoProject(std::move(imported));
     }},
};

// Uses each case's name as the test name, e.g. Basics/EveryBasicsEdit.N50.
INSTANTIATE_TEST_SUITE_P(Basics, EveryBasicsEdit, ::testing::ValuesIn(kEdits),
                         [](const auto& param) { return std::string(param.param.name); });

// The fixture already applied the basics defaults and the sample holds what the party defaults
// write, so both applies report no change, keep no entry and leave Modified at 0.
TEST_F(BasicsEdits, DefaultsAndCheckOfAProjectThatHoldsThemAreNoChange) {
  EXPECT_FALSE(doc->apply(edits::applyBasicsDefaults(kStations)));
  EXPECT_FALSE(doc->apply(edits::applyPartyDefaults()));
  EXPECT_FALSE(doc->canUndo());
  EXPECT_EQ(s->app.Modified, 0);
}

// Both flags start at -1 so a clearing to 0 is visible: the zone designation leaves them, n50
// clears both, and the undo of n50 restores -1.
TEST_F(BasicsEdits, ValuesTheCalculationUsesClearTheResultsADesignationDoesNot) {
  p().basics.ResultsOk = -1;
  p().rooms[1].RoomOk = -1;
  ASSERT_TRUE(doc->apply(edits::basicsValueEdit(
      edits::zoneFieldLabel(edits::ZoneColumn::Zon, 1), [](Session& x) { x.project.zones[1].Zon = "Haus"; },
      kStations)));
  EXPECT_EQ(p().basics.ResultsOk, -1);
  EXPECT_EQ(p().rooms[1].RoomOk, -1);
  ASSERT_TRUE(doc->apply(edits::basicsValueEdit(
      edits::basicsFieldLabel(edits::BasicsField::N50, 0), [](Session& x) { x.project.basics.N50 += 1; },
      kStations)));
  EXPECT_EQ(p().basics.ResultsOk, 0);
  EXPECT_EQ(p().rooms[1].RoomOk, 0);
  doc->undo();
  EXPECT_EQ(p().basics.ResultsOk, -1);
  EXPECT_EQ(p().rooms[1].RoomOk, -1);
}

TEST_F(BasicsEdits, ATypedValueIsCheckedWithTheDefaultsInTheSameChange) {
  // f i-z typed as something that is no number stores 0: the default 0.8 and
  // the check follow in the same change, undone in one step.
  const float old = p().basics.Gleinat;
  MessageSink sink;
  doc->apply(edits::basicsValueEdit(
      edits::basicsFieldLabel(edits::BasicsField::Gleinat, 0),
      [](Session& x) { x.project.basics.Gleinat = 0; }, kStations, &sink));
  EXPECT_EQ(p().basics.Gleinat, 0.8f);
  // If Gleinat already was 0.8, typing 0 and defaulting back to 0.8 nets nothing, so apply keeps
  // no entry and the history stays empty; otherwise it holds one.
  EXPECT_EQ(doc->historySize(), old == 0.8f ? 0u : 1u);
  // The site altitude derives rho*cp in the change of the altitude.
  const float cp = p().basics.Cpvol;
  doc->apply(edits::basicsValueEdit(
      edits::basicsFieldLabel(edits::BasicsField::Hum, 0), [](Session& x) { x.project.basics.Hum = 2000; },
      kStations));
  // Cpvol moved inside the altitude change, so one undo brings it back too.
  EXPECT_NE(p().basics.Cpvol, cp);
  doc->undo();
  EXPECT_EQ(p().basics.Cpvol, cp);
}

// Moving the last zone row within the zone count writes nothing, yet the out parameter still gets
// the resulting row, here 1.
TEST_F(BasicsEdits, AMoveWithinTheZonesIsNoChangeAndGivesTheRow) {
  const int zones = p().basics.ZoneCount;
  ASSERT_GE(zones, 1);
  int row = 0;
  EXPECT_FALSE(doc->apply(edits::moveZoneRow(zones, ZoneMove::First, &row)));
  EXPECT_EQ(row, 1);
}

TEST(ChangeNames, NameTheFieldInBothLanguages) {
  struct Case {
    ChangeLabel label;
    const char* german;
    const char* french;
  };
  const Case cases[] = {
      {edits::basicsFieldLabel(edits::BasicsField::N50, 0), "n50", "n50"},
      {edits::basicsFieldLabel(edits::BasicsField::N50, 2), "q env,50", "q env,50"},
      {edits::zoneFieldLabel(edits::ZoneColumn::Hr, 3), "Zone 3: hr", "Zone 3 : hr"},
      {edits::zoneFieldLabel(edits::ZoneColumn::Zon, 12), "Zone 12: Bezeichnung", "Zone 12 : désignation"},
      {edits::insertZoneRow(5).label, "Zone 5: Zeile einfügen", "Zone 5 : insérer une ligne"},
      {edits::projectInfoLineLabel(0), "Objekt", "Objet"},
      {edits::projectInfoLineLabel(7), "Bauherrschaft: Vertretung", "Maître de l'ouvrage : représentant"},
      {edits::projectInfoLineLabel(15), "Architekt: Tel", "Architecte : tél."},
      {edits::projectInfoLineLabel(23), "Verfasser: E-mail", "Auteur : e-mail"},
      {edits::projectInfoLineLabel(26), "Bemerkung 3", "Remarque 3"},
      {edits::calculateBuilding().label, "Gebäude berechnen", "Calculer le bâtiment"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.label.german, c.german);
    EXPECT_EQ(c.label.french, c.french);
  }
}

TEST_F(BasicsEdits, AnImportIntoTheProjectIsOneChangeANewProjectClearsTheHistory) {
  // One change already in the history before the import, so the count after it shows whether the
  // import was added or the history cleared.
  doc->apply(edits::setProjectInfoLine(0, "Vorher"));
  const std::string before = saved(*s);

  auto imported = std::make_unique<Session>(*s);
  imported->project.components[2].K = 0.11f;
  imported->app.FileTitle = "import";
  // Mode 2 takes the imported session over as one more change: history 1 becomes 2, the title
  // follows the import, and one undo gives back the bytes saved after the info line.
  takeOverImport(*doc, *s, std::move(*imported), 2);
  EXPECT_EQ(p().components[2].K, 0.11f);
  EXPECT_EQ(s->app.FileTitle, "import");
  EXPECT_EQ(doc->historySize(), 2u);
  EXPECT_EQ(s->app.Modified, -1);
  doc->undo();
  EXPECT_EQ(saved(*s), before);

  auto fresh = std::make_unique<Session>(*s);
  fresh->project.Obj[0] = "Neu";
  fresh->app.Modified = 0;  // as the reader leaves a project made from the file
  // Mode 1 with Modified 0 is taken over as a new project: the history is cleared in both
  // directions and the project counts as unmodified.
  takeOverImport(*doc, *s, std::move(*fresh), 1);
  EXPECT_EQ(p().Obj[0], "Neu");
  EXPECT_FALSE(doc->canUndo());
  EXPECT_FALSE(doc->canRedo());
  EXPECT_EQ(s->app.Modified, 0);
}

}  // namespace
}  // namespace mirta
