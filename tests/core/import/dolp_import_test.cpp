// DOLP project files (*.dk) read by the import: the reader of the project file
// with the DOLP differences, then the post-processing.
#include "import/dolp_import.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "import/import_command.h"
#include "import_test_support.h"

namespace mirta {
namespace {

using testing::fixture;

TEST(DolpPostProcess, MarksBValuesForReview) {
  struct Case {
    float k, b;
    int16_t status;  // after the post-processing, from -1
  };
  const Case cases[] = {
      {0.3f, 0.5f, 0},   // 0 < B < 1
      {0.3f, 0.99f, 0},  // still below 1
      {0.3f, 1, -1},     // against outside air
      {0.3f, 0, -1},     // against a room of known temperature
      {2.5f, 1, 0},      // the value DOLP puts in for "unknown"
      {2.5f, 0, -1},     //
      {2.51f, 1, -1},    //
  };
  Session s;
  for (size_t i = 0; i < std::size(cases); ++i) {
    Component& k = s.project.components[i + 1];
    k.K = cases[i].k;
    k.B = cases[i].b;
    k.Status = -1;
    k.Asum = 10;
    k.Qtsum = 20;
    k.Lsum = 3;
  }
  s.app.ImportOpt = 2;
  s.project.basics.ResultsOk = -1;
  MessageSink sink;
  DolpImportPostProcess(s, sink);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Component& k = s.project.components[i + 1];
    EXPECT_EQ(k.Status, cases[i].status) << "K " << cases[i].k << " B " << cases[i].b;
    EXPECT_FLOAT_EQ(k.Asum, 0);
    EXPECT_FLOAT_EQ(k.Qtsum, 0);
    EXPECT_FLOAT_EQ(k.Lsum, 3);  // only the area and the loss are cleared
  }
  EXPECT_EQ(sink.notices,
            std::vector<std::string>{"Kontrollieren Sie die B-Werte der Bauteile zu unbeheizt"});
  EXPECT_EQ(s.app.ImportOpt, 0);
  EXPECT_EQ(s.project.basics.ResultsOk, 0);
  EXPECT_EQ(DolpBValueMessage(1), "Contrôlez les valeurs B des éléments contre non-chauffé");
}

struct DolpCase {
  const char* file;
  int16_t option;
};
class DolpFiles : public ::testing::TestWithParam<DolpCase> {};

// Both fixtures end their catalog with 999 (titles DOLP-A-52 and DOLP-S-50).
TEST_P(DolpFiles, ImportedByOption) {
  const DolpCase dc = GetParam();
  Session s = testing::sessionWithCatalog();
  s.project.Obj[0] = "Bisher";
  s.project.basics.Hum = 500;
  s.project.rooms[3].Rbez = "Büro";
  s.project.components[9].Bauteilbez = "Bleibt";
  s.project.basics.ResultsOk = -1;
  s.app.ImportOpt = dc.option;
  s.app.DlgPath = fixture(dc.file);
  s.app.ImportType = 1;
  MessageSink sink;
  ImportCommandResult r = ReadImportFile(s, ',', sink);
  ASSERT_TRUE(r.ok) << sink.error;
  const Project& p = s.project;

  // The file's catalog replaces the whole catalog.
  EXPECT_EQ(p.materials[5].Mat, "Backstein");
  EXPECT_EQ(p.materials[5].Rho, 1100);
  EXPECT_FLOAT_EQ(p.materials[5].La, 0.44f);
  EXPECT_EQ(p.materials[998].Mat, "Dämmung Glaswolle");
  EXPECT_EQ(p.materials[1].Mat, "Mauerwerk");
  EXPECT_TRUE(p.materials[10].Mat.empty());
  EXPECT_TRUE(p.materials[999].Mat.empty());  // 999 ends the catalog

  if (dc.option == 1) {
    EXPECT_EQ(p.Obj[0], "Schulhaus Dorf");
    EXPECT_EQ(p.Obj[6], "DOLP Objekt 6");
    EXPECT_EQ(p.basics.Hum, 812);
  } else {
    EXPECT_EQ(p.Obj[0], "Bisher");
    EXPECT_EQ(p.basics.Hum, 500);
    EXPECT_EQ(p.rooms[3].Rbez, "Büro");
    EXPECT_EQ(s.app.Modified, -1);  // the project was changed
  }
  EXPECT_EQ(p.components[9].Bauteilbez, "Bleibt");  // not in the file

  struct Expected {
    int c;
    std::string bez;
    float k, b;
    int16_t status;
  };
  const Expected expected[] = {
      {1, "Aussenwand Backstein", 0.35f, 0.46f, 0},  // B 0: third item of C10 (0.456) rounded
      {2, "Tür Keller", 2.5f, 1, 0},                 // K 2.5 with B 1
      {3, "Dach", 0.2f, 1, -1},
      {4, "Boden gegen Keller", 0.3f, 0, -1},   // B 0 and the item 0: stays 0
      {7, "Wand gegen Garage", 0.4f, 0.6f, 0},  // B given: the item is not used
  };
  for (const auto& e : expected) {
    SCOPED_TRACE("component " + std::to_string(e.c));
    const Component& k = p.components[e.c];
    EXPECT_EQ(k.Bauteilbez, e.bez);
    EXPECT_FLOAT_EQ(k.K, e.k);
    EXPECT_FLOAT_EQ(k.B, e.b);
    EXPECT_EQ(k.Status, e.status);
    EXPECT_FLOAT_EQ(k.Asum, 0);
    EXPECT_FLOAT_EQ(k.Qtsum, 0);
  }
  EXPECT_EQ(p.components[1].Anzschicht, 2);
  EXPECT_EQ(p.components[1].Co[1][0], 5);
  EXPECT_EQ(p.components[1].Co[2][0], 998);
  EXPECT_FLOAT_EQ(p.components[1].D[1], 0.3f);
  EXPECT_FLOAT_EQ(p.components[1].Lsum, 3);

  EXPECT_THAT(sink.notices, ::testing::Contains("Kontrollieren Sie die B-Werte der Bauteile zu unbeheizt"));
  EXPECT_EQ(s.app.ImportOpt, 0);
  EXPECT_EQ(s.app.ImportType, 0);
  EXPECT_EQ(p.basics.ResultsOk, 0);
  EXPECT_TRUE(s.app.ProjectPath.empty());  // a DOLP file never becomes the project's file
}

INSTANTIATE_TEST_SUITE_P(Import, DolpFiles,
                         ::testing::Values(DolpCase{"dolp52.dk", 1}, DolpCase{"dolp52.dk", 2},
                                           DolpCase{"dolp50.dk", 1}, DolpCase{"dolp50.dk", 2}),
                         [](const ::testing::TestParamInfo<DolpCase>& param) {
                           std::string name = param.param.file;
                           return name.substr(0, 6) + "_option" + std::to_string(param.param.option);
                         });

TEST(DolpImport, MissingFileEndsTheImport) {
  Session s;
  s.app.ImportOpt = 1;
  s.app.DlgPath = fixture("fehlt.dk");
  s.app.ImportType = 1;
  MessageSink sink;
  EXPECT_FALSE(ReadImportFile(s, '.', sink).ok);
  EXPECT_THAT(sink.error, ::testing::StartsWith("Fehler beim Öffnen von " + fixture("fehlt.dk") + ": "));
  EXPECT_TRUE(sink.notices.empty());
  EXPECT_EQ(s.app.ImportOpt, 0);  // a later Open must not read as an import
}

}  // namespace
}  // namespace mirta
