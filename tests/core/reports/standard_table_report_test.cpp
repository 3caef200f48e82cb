// Printing a standard table from a lookup list: the section lines at the
// margin, page breaks with the top margin, the closing lines and the date.
#include "reports/standard_table_report.h"

#include <gtest/gtest.h>

#include <memory>

#include "reports/recording_printer.h"

using namespace mirta;
using namespace mirta::reports;

namespace {

std::unique_ptr<Session> session(int rows) {
  auto s = std::make_unique<Session>();
  s->settings.Fosi = {10, 12};
  s->settings.Rand = {2, 3};
  s->settings.Pglen = 2;  // 12 lines of 10 points
  s->Stdrd[0] = "Titel";
  s->Stdrd[1] = "0";
  s->Stdrd[2] = "A.2.11 Mindestluftwechsel";
  s->Stdrd[3] = "Raumart    nmin";
  for (int i = 0; i < rows; ++i) s->Stdrd[4 + i] = "Raum " + std::to_string(i + 1);
  s->Stdrd[4 + rows] = "---";
  return s;
}

std::vector<std::string> texts(const PrintedPage& page) {
  std::vector<std::string> out;
  for (const auto& line : page.lines) out.push_back(lineText(line));
  return out;
}

}  // namespace

TEST(StandardTableReport, ShortTableWithClosingLines) {
  auto s = session(2);
  RecordingPrinter p;
  PrintStandardTable(p, *s, 2, 5, "3.1.2027");
  ASSERT_EQ(p.jobs().size(), 1u);
  ASSERT_EQ(p.jobs()[0].pages.size(), 1u);
  const auto lines = texts(p.jobs()[0].pages[0]);
  const std::vector<std::string> expected = {"   A.2.11 Mindestluftwechsel",
                                             "   Raumart    nmin",
                                             "   Raum 1",
                                             "   Raum 2",
                                             "   Software  MIRTA-54",
                                             "   Copyright Zelmorik Ingenieursoftware",
                                             "   3.1.2027"};
  EXPECT_EQ(lines, expected);
  // Two empty lines of top margin before the key line; three before the software line.
  const double h = 10.0 / 60;
  EXPECT_NEAR(p.jobs()[0].pages[0].lines[0].y, 2 * h, 1e-9);
  EXPECT_NEAR(p.jobs()[0].pages[0].lines[4].y, 9 * h, 1e-9);
}

TEST(StandardTableReport, LongTableBreaksPagesAndDropsTheClosingLinesAtTheEnd) {
  auto s = session(23);
  RecordingPrinter p;
  PrintStandardTable(p, *s, 2, 26, "3.1.2027");
  ASSERT_EQ(p.jobs().size(), 1u);
  const auto& pages = p.jobs()[0].pages;
  ASSERT_EQ(pages.size(), 3u);
  // Each page: two margin lines, then lines until the position passes 11 lines.
  EXPECT_EQ(texts(pages[0]).size(), 9u);
  EXPECT_EQ(texts(pages[0]).back(), "   Raum 7");
  EXPECT_EQ(texts(pages[1]).front(), "   Raum 8");
  EXPECT_NEAR(pages[1].lines[0].y, 2 * 10.0 / 60, 1e-9);
  EXPECT_EQ(texts(pages[2]).back(), "   Raum 23");  // four lines are not left: no closing lines
}

TEST(StandardTableReport, AbsentSectionPrintsNothing) {
  auto s = session(1);
  RecordingPrinter p;
  PrintStandardTable(p, *s, -1, -1, "1.1.2027");
  EXPECT_TRUE(p.jobs().empty());
}

TEST(StandardTableReport, ShortDate) {
  std::tm tm{};
  tm.tm_mday = 5;
  tm.tm_mon = 1;
  tm.tm_year = 126;
  tm.tm_hour = 12;
  EXPECT_EQ(ShortDate(std::mktime(&tm)), "5.2.2026");
}
