// The row of a finding in the findings panel and the window it leads to.
#include "lint/finding_view.h"

#include <gtest/gtest.h>

#include "lint/lint.h"
#include "lint_project.h"

namespace mirta::lint {
namespace {

// Builds a finding with fixed placeholder texts, German "deutsch" and a French one, so each row
// shows which of the two it took; the severity keeps the one a Finding starts with.
Finding make(const char* rule, Subject subject, int number, int line, double value, const char* unit) {
  Finding f;
  f.rule = rule;
  f.subject = subject;
  f.number = number;
  f.line = line;
  f.value = value;
  f.unit = unit;
  f.german = "deutsch";
  // The literal is split because a hex escape goes on through every following hex digit, and the
  // 'a' after it would be swallowed.
  f.french =
      "fran\xC3\xA7"
      "ais";
  return f;
}

// One expected row: the finding, the language number and decimal separator passed in, and the
// severity, text and value strings it must give.
struct RowCase {
  Finding finding;
  int sprak;
  char decimal;
  const char* severity;
  const char* text;
  const char* value;
};

// The value strings follow each case: 16 becomes 16.0, 123.6 is rounded to 124, 3.25 shows as
// 3.250 and 0.5 as 0.50, with the separator taken from the argument, not from the language, as the
// French case with '.' shows.
TEST(FindingRowTest, SeverityTextAndValueInTheProgramsLanguage) {
  Finding warning = make(rule::kTiUnusual, Subject::Room, 2, 0, 16,
                         "\xC2\xB0"
                         "C");
  // Only this finding is a warning; the others keep the severity a Finding starts with, which the
  // rows show as Hinweis or Remarque.
  warning.severity = Severity::Warning;
  const RowCase cases[] = {
      {warning, 0, '.', "Warnung", "deutsch",
       "16.0 \xC2\xB0"
       "C"},
      {warning, 1, ',', "Attention",
       "fran\xC3\xA7"
       "ais",
       "16,0 \xC2\xB0"
       "C"},
      {warning, 3, ',', "Warnung", "deutsch",
       "16,0 \xC2\xB0"
       "C"},
      {make(rule::kRoomLoadHigh, Subject::Room, 1, 0, 123.6, "W/m2"), 0, '.', "Hinweis", "deutsch",
       "124 W/m2"},
      {make(rule::kWallU, Subject::Component, 4, 0, 3.25, "W/m2K"), 1, '.', "Remarque",
       "fran\xC3\xA7"
       "ais",
       "3.250 W/m2K"},
      {make(rule::kSimultaneity, Subject::Project, 0, 0, 0.5, ""), 0, '.', "Hinweis", "deutsch", "0.50"},
      // The value of these rules is only the number of what they are about.
      {make(rule::kRoomNoZone, Subject::Room, 12, 0, 12, ""), 0, '.', "Hinweis", "deutsch", ""},
      {make(rule::kZoneEmpty, Subject::Zone, 3, 0, 3, ""), 0, '.', "Hinweis", "deutsch", ""},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.finding.rule + " sprak " + std::to_string(c.sprak));
    const FindingRow row = findingRow(c.finding, c.sprak, c.decimal);
    EXPECT_EQ(row.severity, c.severity);
    EXPECT_EQ(row.text, c.text);
    EXPECT_EQ(row.value, c.value);
    // No row of an unsilenced finding carries a reason.
    EXPECT_EQ(row.reason, "");
  }
}

TEST(FindingRowTest, SilencedRowCarriesItsReason) {
  Finding f = make(rule::kWallU, Subject::Component, 4, 0, 3.25, "W/m2K");
  f.silenced = true;
  f.reason = "Glasbaustein";
  // Called without a decimal separator, so the default one is used; the reason goes into the row
  // unchanged.
  EXPECT_EQ(findingRow(f, 0).reason, "Glasbaustein");
}

// The counts are given as warnings, hints and silenced; only exactly 1 takes the singular, 0 takes
// the plural, and language 2 counts as German like 0.
TEST(FindingRowTest, CountLineInTheSingularAndPlural) {
  EXPECT_EQ(countLine({1, 0, 1}, 0),
            "1 Warnung, 0 Hinweise, 1 unterdr\xC3\xBC"
            "ckt");
  EXPECT_EQ(countLine({2, 1, 3}, 2),
            "2 Warnungen, 1 Hinweis, 3 unterdr\xC3\xBC"
            "ckt");
  EXPECT_EQ(countLine({1, 2, 1}, 1),
            "1 avertissement, 2 remarques, 1 masqu\xC3\xA9"
            "e");
  EXPECT_EQ(countLine({0, 1, 2}, 1),
            "0 avertissements, 1 remarque, 2 masqu\xC3\xA9"
            "es");
}

// Room and line findings open the rooms window, a line also passing its line number; zones and the
// other project findings go to the basics, the building comparison to the building window and a
// material to the catalog by its code.
TEST(FindingTargetTest, EachSubjectLeadsToTheWindowThatShowsIt) {
  struct Case {
    Finding finding;
    FindingTarget target;
  };
  const Case cases[] = {
      {make(rule::kTiUnusual, Subject::Room, 7, 0, 16, ""), {FindingWindow::Rooms, 7, 0}},
      {make(rule::kLineTooLarge, Subject::Line, 7, 4, 30, "m"), {FindingWindow::Rooms, 7, 4}},
      {make(rule::kWindowU, Subject::Component, 9, 0, 5, ""), {FindingWindow::Component, 9, 0}},
      {make(rule::kZoneEmpty, Subject::Zone, 2, 0, 2, ""), {FindingWindow::Basics, 2, 0}},
      {make(rule::kMaterialLambda, Subject::Material, 311, 0, 9, ""), {FindingWindow::Catalog, 311, 0}},
      {make(rule::kAirPermeability, Subject::Project, 0, 0, 12, ""), {FindingWindow::Basics, 0, 0}},
      {make(rule::kSimultaneity, Subject::Project, 0, 0, 0.3, ""), {FindingWindow::Basics, 0, 0}},
      {make(rule::kBuildingVsRooms, Subject::Project, 0, 0, 100, "W"), {FindingWindow::Building, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.finding.rule);
    EXPECT_EQ(targetOf(c.finding), c.target);
  }
}

// Every finding the checks give on a real project has a row and a target it can open.
TEST(FindingTargetTest, FindingsOfAProjectLeadToExistingRecords) {
  // The project is calculated, then checked with its standard text and language 0.
  auto s = testing::lintProject();
  s->project.rooms[2].Ti = 16;  // a cold bathroom
  testing::calculate(*s);
  const std::vector<Finding> findings = Lint(s->project, s->Stdrd, 0);
  ASSERT_FALSE(findings.empty());
  bool bathroom = false;
  for (const Finding& f : findings) {
    const FindingTarget t = targetOf(f);
    EXPECT_FALSE(findingRow(f, 0).text.empty()) << f.rule;
    // A rooms target must point at a used room.
    EXPECT_TRUE(t.window != FindingWindow::Rooms || s->project.rooms[static_cast<size_t>(t.number)].isUsed())
        << f.rule;
    if (f.rule == rule::kTiUnusual && t == FindingTarget{FindingWindow::Rooms, 2, 0}) bathroom = true;
  }
  EXPECT_TRUE(bathroom);
}

}  // namespace
}  // namespace mirta::lint
