// "Import gbXML...": the safe path (a refused file changes nothing), the
// numbering in the current project, the report, and a house that calculates.
#include "app/import_gbxml.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "app/startup.h"
#include "building/building_calc.h"
#include "rooms/basics.h"

namespace mirta {
namespace {

namespace fs = std::filesystem;
using gbxml::ImportTarget;

std::string fixture(const std::string& name) { return std::string(MIRTA_FIXTURES) + "/gbxml/" + name; }

class GbxmlImport : public ::testing::Test {
 protected:
  void SetUp() override {
    program_ = fs::temp_directory_path() / ("mirta_gbxml_" + std::to_string(::getpid()));
    fs::create_directories(program_);
    for (const char* name :
         {"Userh.txt", "Baukat.txt", "Catmat.txt", "Standard-SIA-d.txt", "Standard-SIA-f.txt"})
      fs::copy_file(fs::path(MIRTA_DATA) / name, program_ / name, fs::copy_options::overwrite_existing);
    session_ = std::make_unique<Session>();
    session_->programDir = program_.string();
    ASSERT_TRUE(LoadStartupFiles(*session_).ok);
  }
  void TearDown() override { fs::remove_all(program_); }

  // A project the user has been working on: two rooms, three components, zone 1 over rooms 1..20.
  void typedProject() {
    Project& p = session_->project;
    p.rooms[1].Rbez = "Büro";
    p.rooms[2].Rbez = "Archiv";
    for (int c = 1; c <= 3; ++c)
      p.components[static_cast<size_t>(c)].Bauteilbez = "Wand " + std::to_string(c);
    p.zones[1].Zon = "Haus";
    p.zones[1].R1 = 1;
    p.zones[1].R2 = 20;
    p.zones[1].Cda = 30;
    p.basics.ZoneCount = 1;
    session_->app.FileTitle = "buero";
    session_->app.Modified = 0;
  }

  fs::path program_;
  std::unique_ptr<Session> session_;
};

TEST_F(GbxmlImport, ARefusedFileChangesNothingForEitherTarget) {
  typedProject();
  const Session before = *session_;
  for (const char* file : {"bad_not_xml.xml", "bad_version.xml", "bad_no_geometry.xml",
                           "bad_many_surfaces.xml", "does_not_exist.xml"}) {
    for (ImportTarget target : {ImportTarget::NewProject, ImportTarget::CurrentProject}) {
      SCOPED_TRACE(file);
      GbxmlImportResult r = ImportGbxml(*session_, fixture(file), target);
      EXPECT_FALSE(r.ok);
      EXPECT_EQ(r.error.rfind("Fehler beim Öffnen von " + fixture(file) + ": ", 0), 0u) << r.error;
      EXPECT_EQ(session_->project.rooms[1].Rbez, "Büro");
      EXPECT_FALSE(session_->project.rooms[3].isUsed());
      EXPECT_EQ(session_->project.components[3].Bauteilbez, "Wand 3");
      EXPECT_FALSE(session_->project.components[4].isDefined());
      EXPECT_EQ(session_->project.zones[1].R2, 20);
      EXPECT_EQ(session_->app.FileTitle, "buero");
      EXPECT_EQ(session_->app.Modified, 0);
    }
  }
  // The 600-surface space is found only while fitting the rooms: the rooms before it stay unwritten too.
  EXPECT_EQ(before.project.rooms[3].Rbez, session_->project.rooms[3].Rbez);
}

TEST_F(GbxmlImport, IntoTheCurrentProjectAfterTheLastRoomAndComponent) {
  typedProject();
  GbxmlImportResult r = ImportGbxml(*session_, fixture("house.xml"), ImportTarget::CurrentProject);
  ASSERT_TRUE(r.ok) << r.error;
  const Project& p = session_->project;
  EXPECT_EQ(p.rooms[1].Rbez, "Büro");
  EXPECT_EQ(p.rooms[3].Rbez, "Wohnen");
  EXPECT_EQ(p.rooms[9].Rbez, "Bad");
  EXPECT_EQ(p.components[3].Bauteilbez, "Wand 3");
  EXPECT_EQ(p.components[4].Bauteilbez, "Aussenwand (aussen)");
  EXPECT_EQ(p.rooms[3].lines[1].Art, 4);  // lines refer to the renumbered components
  // Zone 1 already holds rooms 3..9: no zone is added (it would overlap), the report says so.
  EXPECT_EQ(HighestUsedZone(p), 1);
  ASSERT_EQ(r.report.existingZonesUsed, std::vector<int>{1});
  EXPECT_NE(r.reportText.find("bestehenden Zone 1: Zonen prüfen"), std::string::npos);
  EXPECT_EQ(session_->app.FileTitle, "buero");
  EXPECT_EQ(session_->app.Modified, -1);
}

TEST_F(GbxmlImport, IntoTheCurrentProjectAddsZonesAfterTheLastOne) {
  // Zone 1 holds rooms 1..5, three more than used: the seven new rooms would cut into it,
  // so they start after it, in zones of their own.
  typedProject();
  session_->project.zones[1].R2 = 5;
  GbxmlImportResult r = ImportGbxml(*session_, fixture("house.xml"), ImportTarget::CurrentProject);
  ASSERT_TRUE(r.ok) << r.error;
  const Project& p = session_->project;
  EXPECT_FALSE(p.rooms[3].isUsed());
  EXPECT_EQ(p.rooms[6].Rbez, "Wohnen");
  EXPECT_EQ(p.zones[2].Zon, "Tag");
  EXPECT_EQ(p.zones[2].R1, 6);
  EXPECT_EQ(p.zones[2].R2, 8);
  EXPECT_EQ(p.zones[4].Zon, "Bad");
  EXPECT_EQ(p.zones[4].R1, 12);
  EXPECT_EQ(p.basics.ZoneCount, 4);
  EXPECT_TRUE(r.report.existingZonesUsed.empty());
}

TEST_F(GbxmlImport, TheNewHouseCalculatesOnceTheBasicsAreComplete) {
  typedProject();
  GbxmlImportResult r = ImportGbxml(*session_, fixture("house.xml"), ImportTarget::NewProject);
  ASSERT_TRUE(r.ok) << r.error;
  Project& p = session_->project;
  EXPECT_FALSE(p.components[10].isDefined()) << "the typed components are gone with the old project";
  EXPECT_EQ(p.Obj[0], "Einfamilienhaus Muster");
  EXPECT_EQ(session_->app.FileTitle, "house");
  EXPECT_TRUE(r.report.basicsToComplete);
  // What the user completes in the basics: the station and the air permeability.
  p.basics.Station = 5;  // Bern-Liebefeld
  p.basics.N50 = 2.0f;
  MessageSink sink;
  CheckBasics(*session_, sink);  // as the basics window does when it is left
  ASSERT_EQ(p.basics.BasicsOk, -1) << sink.error;
  BuildingCalcResult calc = NcalcGeb(*session_, sink);
  ASSERT_EQ(calc.outcome, BuildingOutcome::Completed)
      << sink.error << (sink.notices.empty() ? "" : sink.notices.front());
  EXPECT_EQ(p.basics.ResultsOk, -1);
  for (int room = 1; room <= 7; ++room) {
    SCOPED_TRACE(room);
    EXPECT_EQ(p.rooms[static_cast<size_t>(room)].RoomOk, -1);
    EXPECT_GT(p.rooms[static_cast<size_t>(room)].Qhr, 0);
  }
  // Wohnen, line 1: the south wall without its window, 9.5 m2 x U 0.25 x (Ti 20 - Te).
  const double te = p.rooms[1].Te;
  EXPECT_LT(te, 0);
  EXPECT_NEAR(p.rooms[1].lines[1].Qt, 9.5 * 0.25 * (20 - te), 0.01);
  EXPECT_GT(p.building.Qhl, 0);
}

TEST_F(GbxmlImport, TheReportListsWhatWasSkippedAndWhatToComplete) {
  GbxmlImportResult r = ImportGbxml(*session_, fixture("planar_only.xml"), ImportTarget::NewProject);
  ASSERT_TRUE(r.ok) << r.error;
  const std::string& de = r.reportText;
  for (const char* expected :
       {"Spaces                 8           7             1",
        "Flächen               37          33             4",
        "Öffnungen             10          10             0", "Space \"sp-garage\" Garage: unbeheizt",
        "Surface \"su-16\" (SlabOnGrade): grenzt nur an unbeheizte Spaces",
        "Surface \"su-37\" (Shade): Beschattungsfläche", "Haustür (Tür aussen)  ** ergänzen **",
        "kein U-Wert in der Datei: ergänzen", "zu ergänzen: 1", "Ti = 20 °C angenommen",
        "1  EG  Räume 1-3  (Geschoss)", "Grundlagen ergänzen"}) {
    EXPECT_NE(de.find(expected), std::string::npos) << expected << "\n" << de;
  }
  const std::string fr = gbxml::ReportText(r.report, 1);
  for (const char* expected :
       {"surface d'ombrage", "** à compléter **", "Locaux à vérifier", "Compléter les bases"})
    EXPECT_NE(fr.find(expected), std::string::npos) << expected << "\n" << fr;
}

}  // namespace
}  // namespace mirta
