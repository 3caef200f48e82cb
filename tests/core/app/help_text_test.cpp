// Help texts: the lines read, the empty-line rule of the viewer and the
// printed help (paragraph breaks, page breaks, footer).
#include "app/help_text.h"

#include <gtest/gtest.h>

#include "reports/recording_printer.h"

namespace mirta {
namespace {

std::vector<std::string> withLines(std::initializer_list<std::string> first) {
  std::vector<std::string> lines(first);
  lines.resize(kHelpLines);
  return lines;
}

TEST(HelpText, LinesAreReadInAnyLineEndAndCutAt380) {
  auto lines = HelpLinesFromBytes("W\xe4rme\r\nzwei\ndrei\rvier\r\n\r\n");
  ASSERT_EQ(lines.size(), static_cast<size_t>(kHelpLines));
  EXPECT_EQ(lines[0], "Wärme");
  EXPECT_EQ(lines[1], "zwei");
  EXPECT_EQ(lines[2], "drei");
  EXPECT_EQ(lines[3], "vier");
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[379], "");

  std::string long_;
  for (int i = 1; i <= 400; ++i) long_ += "Zeile " + std::to_string(i) + "\r\n";
  lines = HelpLinesFromBytes(long_);
  ASSERT_EQ(lines.size(), static_cast<size_t>(kHelpLines));
  EXPECT_EQ(lines[379], "Zeile 380");
}

TEST(HelpText, MissingFileIsAnErrorWithEmptyLines) {
  std::vector<std::string> lines{"alt"};
  std::string description;
  EXPECT_FALSE(ReadHelpFile("/nicht/vorhanden/1_Info.hlp", lines, description));
  EXPECT_EQ(description, "Datei oder Ordner nicht gefunden");
  EXPECT_EQ(lines, std::vector<std::string>(kHelpLines));
}

TEST(HelpText, RunsOfEmptyLinesShowAtMostFour) {
  struct Case {
    int empties;
    int shown;
  };
  for (Case c : {Case{0, 0}, Case{1, 1}, Case{4, 4}, Case{5, 4}, Case{10, 4}}) {
    SCOPED_TRACE(c.empties);
    std::vector<std::string> lines{"Absatz eins"};
    lines.resize(1 + c.empties);
    lines.push_back("Absatz zwei");
    lines.resize(kHelpLines);
    const std::string text = HelpDisplayText(lines);
    const std::string between = "Absatz eins" + std::string(c.shown + 1, '\n') + "Absatz zwei";
    EXPECT_EQ(text.substr(0, between.size()), between);
    // The rest of the file: 4 empty lines shown after the last text line.
    EXPECT_EQ(text.substr(between.size()), std::string(4, '\n'));
  }
}

UserSettings printSettings(int16_t top, int16_t left, float pglen) {
  UserSettings s;
  s.Fona[0] = "Courier New";
  s.Fosi[0] = 12;  // a line is 0.2 inch high
  s.Rand = {top, left};
  s.Pglen = pglen;
  return s;
}

const reports::PrintedJob& onlyJob(const reports::RecordingPrinter& p) {
  EXPECT_EQ(p.jobs().size(), 1u);
  return p.jobs().front();
}

TEST(HelpText, PrintPutsMarginsTextAndFooter) {
  reports::RecordingPrinter p;
  PrintHelp(p, withLines({"Titel", "", "Text"}), printSettings(2, 3, 10.9f), "MIRTA-54", "13.12.2026");
  const auto& job = onlyJob(p);
  ASSERT_EQ(job.pages.size(), 1u);
  const auto& lines = job.pages[0].lines;
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_NEAR(lines[0].y, 0.4, 1e-9);  // two empty lines of top margin
  EXPECT_EQ(lines[0].runs[0].column, 4);
  EXPECT_EQ(lines[0].runs[0].text, "Titel");
  EXPECT_EQ(lines[0].runs[0].font.name, "Courier New");
  EXPECT_NEAR(lines[1].y, 0.8, 1e-9);
  EXPECT_EQ(lines[1].runs[0].text, "Text");
  // The text ends: four empty lines, then the footer.
  EXPECT_NEAR(lines[2].y, 0.8 + 5 * 0.2, 1e-9);
  EXPECT_EQ(reports::lineText(lines[2]), "   Software MIRTA-54");
  EXPECT_NE(reports::lineText(lines[3]).find("Copyright"), std::string::npos);
  EXPECT_EQ(reports::lineText(lines[4]), "   13.12.2026");
}

TEST(HelpText, ParagraphBreakNearThePageEndStartsANewPage) {
  // Page of 2 inches = 10 lines of 0.2 inch. Seven text lines, a paragraph
  // break (two empty lines), then the next paragraph.
  std::vector<std::string> lines;
  for (int i = 1; i <= 7; ++i) lines.push_back("Zeile " + std::to_string(i));
  lines.push_back("");
  lines.push_back("");
  lines.push_back("Neuer Absatz");
  lines.resize(kHelpLines);
  reports::RecordingPrinter p;
  PrintHelp(p, lines, printSettings(1, 0, 2.0f), "MIRTA-54", "01.02.2026");
  const auto& job = onlyJob(p);
  ASSERT_GE(job.pages.size(), 2u);
  EXPECT_EQ(reports::lineText(job.pages[0].lines.back()), "Zeile 7");
  // The new page begins after its top margin with the paragraph, not with the
  // two empty lines.
  EXPECT_EQ(reports::lineText(job.pages[1].lines.front()), "Neuer Absatz");
  EXPECT_NEAR(job.pages[1].lines.front().y, 0.2, 1e-9);

  // With room left on the page the paragraph break is printed as two empty lines.
  reports::RecordingPrinter roomy;
  PrintHelp(roomy, lines, printSettings(1, 0, 10.9f), "MIRTA-54", "01.02.2026");
  const auto& page = onlyJob(roomy).pages.at(0);
  EXPECT_EQ(reports::lineText(page.lines[7]), "Neuer Absatz");
  EXPECT_NEAR(page.lines[7].y, page.lines[6].y + 3 * 0.2, 1e-9);
}

TEST(HelpText, PageHeightBelowOneInchPrintsWith10Point9) {
  // 60 text lines of 0.2 inch: 12 inches do not fit on one page of 10.9 inches.
  std::vector<std::string> lines;
  for (int i = 1; i <= 60; ++i) lines.push_back("Zeile " + std::to_string(i));
  lines.resize(kHelpLines);
  for (float pglen : {0.0f, 0.5f}) {
    reports::RecordingPrinter p;
    PrintHelp(p, lines, printSettings(0, 0, pglen), "MIRTA-54", "01.02.2026");
    const auto& job = onlyJob(p);
    ASSERT_EQ(job.pages.size(), 2u) << pglen;
    EXPECT_EQ(job.pages[0].lines.size(), 54u);  // at 0.0 .. 10.6 inch; 10.8 leaves no room for a line
    EXPECT_EQ(reports::lineText(job.pages[1].lines.front()), "Zeile 55");
  }
}

TEST(HelpText, PrintDateIsDayMonthYear) {
  // 2026-03-04 12:00 UTC is that day in every time zone from UTC-11 to UTC+11.
  EXPECT_EQ(HelpPrintDate(1772625600), "04.03.2026");
}

}  // namespace
}  // namespace mirta
