// Reports of large projects: a number too large for its field is printed
// whole, apart from its neighbours, and pushes the rest of its line to the
// right; page numbers of any size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/number_format.h"
#include "reports/recording_printer.h"
#include "reports/reports.h"
#include "sample_project.h"

namespace mirta::reports {
namespace {

TEST(NumberField, TooLargeIsPrintedWholeAfterABlank) {
  struct Case {
    double value;
    int width, decimals;
    const char* text;
  } cases[] = {
      {1234.5, 7, 1, " 1234.5"},     {2179081, 7, 0, "2179081"},    // exactly fills its field
      {12270466, 7, 0, " 12270466"}, {1234567.8, 7, 1, "1234568"},  // decimals dropped first
      {-123456, 5, 0, " -123456"},   {99999.4, 5, 0, "99999"},     {100000, 5, 0, " 100000"},
      {16777216, 7, 0, " 16777216"}, {12345.678, 4, 2, " 12346"},  {1e9, 6, 0, " 1000000000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fmt(c.value, c.width, c.decimals), c.text) << c.value << " in " << c.width << "." << c.decimals;
  }
}

TEST(NumberField, NumbersNeverRunTogether) {
  struct Case {
    std::vector<std::string> parts;
    const char* line;
  } cases[] = {
      {{" 122704", fmt(12270466, 7, 0), fmt(2179081, 7, 0), fmt(4567, 7, 0)},
       " 122704 12270466 2179081   4567"},
      {{fmt(4723421, 7, 0), fmt(1040382, 7, 0)}, "4723421 1040382"},
      {{fmt(12, 3, 0), fmt(-5, 3, 0)}, " 12 -5"},
      {{fmt(12, 3, 0), fmt(-45, 3, 0)}, " 12 -45"},  // not "12-45"
      {{"+", fmt(0.25, 4, 2)}, "+0.25"},             // a text before a number stays as it is
      {{"Vr[m3]=", fmt(1234567, 7, 1)}, "Vr[m3]=1234567"},
      {{" (", fmt(20, 2, 0), ")", fmt(1234, 6, 0)}, " (20)  1234"},
  };
  for (const auto& c : cases) {
    std::string joined;
    switch (c.parts.size()) {
      case 2:
        joined = fields({c.parts[0], c.parts[1]});
        break;
      case 4:
        joined = fields({c.parts[0], c.parts[1], c.parts[2], c.parts[3]});
        break;
    }
    EXPECT_EQ(joined, c.line);
  }
}

std::vector<std::string> plainLines(const PrintedJob& job) {
  std::vector<std::string> out;
  for (const auto& page : job.pages)
    for (const auto& line : page.lines) out.push_back(lineText(line));
  return out;
}

TEST(Printer, AWidenedNumberPushesItsLineRight) {
  RecordingPrinter p;
  p.setFont(Font{"Courier New", 10, false});
  p.tab(1);
  p.print("  12345678");  // ran past column 8
  p.tab(8);
  p.print("W");
  p.tab(20);
  p.print("Ende");
  p.endLine();
  p.tab(1);
  p.print("Text");  // text past a column still goes on at the next line
  p.tab(3);
  p.print("x");
  p.tab(1);
  p.print("123");
  p.print("456");  // two numbers printed one after the other
  p.endLine();
  p.endDoc();
  EXPECT_EQ(plainLines(p.jobs()[0]),
            (std::vector<std::string>{"  12345678 W       Ende", "Text", "  x", "123 456"}));
}

struct JobFixture {
  Session s = testing::makeSampleSession();
  PrintRanges ranges{1, 150, 1, 5000};
  RecordingPrinter printer;
  ReportJob job{printer, s, ranges, "15.03.2024 09:30"};

  std::string text() const {
    std::string out;
    for (const auto& j : printer.jobs())
      for (const auto& line : plainLines(j)) out += line + "\n";
    return out;
  }
  // The printed line that contains `part`.
  std::string lineWith(const std::string& part) const {
    for (const auto& j : printer.jobs())
      for (const auto& line : plainLines(j))
        if (line.find(part) != std::string::npos) return line;
    return "<no line with " + part + ">";
  }
};

TEST(PageHead, PageNumbersOfAnySize) {
  struct Case {
    int16_t page;
    const char* number;
  } cases[] = {{9, " 3.9 "}, {10, " 3.10 "}, {99, " 3.99 "}, {100, " 3.100 "}, {1234, " 3.1234 "}};
  for (const auto& c : cases) {
    JobFixture f;
    f.job.PartNo = 3;
    f.job.PageNo = c.page;
    f.job.PageHead();
    f.printer.endDoc();
    const std::string head = lineText(f.printer.jobs()[0].pages[0].lines[0]);
    EXPECT_EQ(head.substr(48, std::string(c.number).size()), c.number) << head;
    EXPECT_EQ(head.find('#'), std::string::npos) << head;
    EXPECT_EQ(f.job.PageNo, c.page + 1);
  }
}

// Totals of a project of thousands of rooms: every number whole and apart.
TEST(TitleReport, LargeTotalsArePrintedWhole) {
  JobFixture f;
  Project& p = f.s.project;
  p.zones[0].Arz = 122704;
  p.rooms[0].lines[0].Qt = 12270466;
  p.rooms[0].Qvr = 2179081;
  p.rooms[0].Qhr = 14449547;
  p.building.Qhl = 14449547;
  p.zones[0].Vrz = 4723421;
  p.zones[0].Nthz = 1040382;  // no sense as a rate, but a number too large for 7.2
  p.zones[0].Qhlz = 98765432;
  p.zones[1].Vrz = 4723421;
  p.zones[1].Nthz = 1.5f;
  PrintTitle(f.job);
  const std::string text = f.text();
  EXPECT_EQ(text.find('#'), std::string::npos);
  EXPECT_NE(f.lineWith(" 122704 12270466 2179081 14449547").find(" 122704"), std::string::npos);
  EXPECT_NE(f.lineWith("4723421 1040382").find(" 98765432"), std::string::npos);
  EXPECT_NE(text.find("4723421   1.50"), std::string::npos);
}

// A room whose values do not fit: the line keeps all its numbers and its heat
// load stays on the same line, further right.
TEST(RoomsReport, LargeLineValuesStayOnTheirLine) {
  JobFixture f;
  int r = 1;
  while (r < kMaxRoom && (f.s.project.rooms[r].Qhr == 0 || f.s.project.rooms[r].LineMax < 1)) ++r;
  Room& room = f.s.project.rooms[r];
  ASSERT_NE(room.Qhr, 0);
  room.lines[1].Lt = 123456;
  room.lines[1].Qt = 98765432;
  room.Qvr = 1234567;
  room.Qhr = 12345678;
  f.ranges.Ranfa = static_cast<int16_t>(r);
  f.ranges.Rende = static_cast<int16_t>(r);
  PrintRooms(f.job);
  EXPECT_EQ(f.text().find('#'), std::string::npos) << f.text();
  const std::string line = f.lineWith("123456.0");
  EXPECT_NE(line.find(" 98765432"), std::string::npos) << line;
  EXPECT_NE(f.lineWith("Øv  [W] =").find(" 1234567"), std::string::npos);
  EXPECT_NE(f.lineWith("Øhl [W] =").find(" 12345678"), std::string::npos);
}

}  // namespace
}  // namespace mirta::reports
