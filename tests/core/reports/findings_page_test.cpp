// The page of plausibility findings after the title page: chosen per print
// job, in the language of the project, silenced findings with their reasons,
// and the rest of the title report unchanged behind it.
#include <gtest/gtest.h>

#include <sstream>

#include "lint/lint.h"
#include "model/text.h"
#include "reports/recording_printer.h"
#include "reports/reports.h"
#include "sample_project.h"

namespace mirta::reports {
namespace {

const char* const kStamp = "15.03.2024 09:30";

std::vector<std::string> titlePages(const Session& s, bool withFindings) {
  PrintRanges ranges{1, 150, 1, 5000};
  RecordingPrinter printer;
  ReportJob job(printer, s, ranges, kStamp);
  job.withFindings = withFindings;
  PrintTitle(job);
  TextRenderOptions opt;
  opt.showFontMarks = false;
  opt.showPositions = false;
  const std::string text = renderJob(printer.jobs().at(0), opt);
  // One string per page, without the page head's line (it holds the page number).
  std::vector<std::string> pages(1);
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("--- page", 0) == 0) {
      pages.emplace_back();
      continue;
    }
    if (line.find(kStamp) != std::string::npos) continue;
    pages.back() += line + "\n";
  }
  if (pages.front().empty()) pages.erase(pages.begin());
  return pages;
}

TEST(FindingsPage, FollowsTheTitlePageAndLeavesTheRestAsItWas) {
  Session s = testing::makeSampleSession(0);
  s.settings.Pglen = 14;       // the title block fits on the first page
  s.project.rooms[1].Ti = 10;  // a room whose use the designation names, far too cold: a warning
  s.project.rooms[1].Rbez = "Bad";
  const auto plain = titlePages(s, false);
  const auto with = titlePages(s, true);
  ASSERT_GE(plain.size(), 2u);
  ASSERT_EQ(with.size(), plain.size() + 1);
  EXPECT_EQ(with[0], plain[0]) << "the title page";
  EXPECT_NE(with[1].find("Plausibilitätsprüfung"), std::string::npos) << with[1];
  EXPECT_NE(with[1].find("Warnung    Raum 1 «Bad»: Ti 10 °C ist tief"), std::string::npos) << with[1];
  for (size_t i = 1; i < plain.size(); ++i) EXPECT_EQ(with[i + 1], plain[i]) << "page " << i + 1;
  for (const std::string& page : plain) EXPECT_EQ(page.find("Plausibilit"), std::string::npos);
}

TEST(FindingsPage, AfterATitleBlockOfTwoPagesTheRoomsStartOnAPageOfTheirOwn) {
  Session s = testing::makeSampleSession(0);  // its title block runs onto a second page
  const auto with = titlePages(s, true);
  size_t findings = 0;
  while (findings < with.size() && with[findings].find("Plausibilitätsprüfung") == std::string::npos)
    ++findings;
  ASSERT_LT(findings + 1, with.size());
  EXPECT_GE(findings, 2u);
  EXPECT_NE(with[findings - 1].find("Speicherdatum"), std::string::npos) << "the end of the building load";
  EXPECT_EQ(with[findings - 1].find("Heizleistungsbedarf pro Raum"), std::string::npos);
  // The next page: its head, then the room summary first.
  const std::string& next = with[findings + 1];
  const size_t head = next.find("MIRTA-54"), rooms = next.find("Heizleistungsbedarf pro Raum");
  ASSERT_NE(rooms, std::string::npos) << next;
  EXPECT_EQ(next.substr(head + 8, rooms - head - 8).find_first_not_of(" \n"), std::string::npos) << next;
}

TEST(FindingsPage, SilencedFindingsWithTheirReasonInFrench) {
  Session s = testing::makeSampleSession(1);
  s.settings.Pglen = 14;
  s.project.rooms[1].Ti = 10;
  s.project.rooms[1].Rbez = "Salle de bains";
  s.project.silenced.push_back({lint::rule::kTiUnusual, 1, 0, "Local de stockage, plus utilisé comme bain"});
  const auto pages = titlePages(s, true);
  ASSERT_GE(pages.size(), 2u);
  const std::string& page = pages[1];
  EXPECT_NE(page.find("Contrôle de plausibilité"), std::string::npos) << page;
  EXPECT_NE(page.find("0 avertissement"), std::string::npos) << page;
  EXPECT_NE(page.find("Masquées, avec justification"), std::string::npos) << page;
  EXPECT_NE(page.find("Justification: Local de stockage, plus utilisé comme bain"), std::string::npos)
      << page;
  // No line runs beyond the title page's rule of 90 columns.
  const std::string& title = pages[0];
  const size_t ruleAt = title.find(std::string(90, '_'));
  ASSERT_NE(ruleAt, std::string::npos);
  const size_t ruleEnd = ruleAt + 90 - (title.rfind('\n', ruleAt) + 1);
  std::istringstream in(page);
  for (std::string line; std::getline(in, line);) EXPECT_LE(text::length(line), ruleEnd) << line;
}

}  // namespace
}  // namespace mirta::reports
