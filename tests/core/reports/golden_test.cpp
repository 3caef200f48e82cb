// Each report of the sample project, recorded by the text backend, compared
// line by line with its expected page text in tests/fixtures/reports.
// Set MIRTA_UPDATE_GOLDEN=1 to rewrite the expected files after a deliberate
// layout change (then read the diff before committing it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "model/text.h"
#include "reports/recording_printer.h"
#include "reports/reports.h"
#include "sample_project.h"

namespace mirta::reports {
namespace {

std::vector<std::string> splitLines(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

std::string renderAll(const RecordingPrinter& printer, const Session& s) {
  TextRenderOptions opt;
  opt.normalSize = s.settings.Fosi[0];
  opt.normalFont = Font{s.settings.Fona[0], s.settings.Fosi[0], s.settings.Fobo[0] != 0};
  std::string out;
  for (size_t i = 0; i < printer.jobs().size(); ++i)
    out += "=== job " + std::to_string(i + 1) + " ===\n" + renderJob(printer.jobs()[i], opt);
  EXPECT_TRUE(printer.openJob().pages.empty()) << "the report left its print job open";
  return out;
}

void compareWithGolden(const std::string& name, const std::string& actual) {
  std::string path = std::string(MIRTA_FIXTURES) + "/reports/" + name + ".txt";
  if (const char* update = std::getenv("MIRTA_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << "missing expected text " << path;
  std::stringstream buf;
  buf << in.rdbuf();
  auto expected = splitLines(buf.str());
  auto got = splitLines(actual);
  for (size_t i = 0; i < std::max(expected.size(), got.size()); ++i) {
    std::string e = i < expected.size() ? expected[i] : "<no line>";
    std::string g = i < got.size() ? got[i] : "<no line>";
    ASSERT_EQ(e, g) << name << ".txt line " << i + 1;
  }
}

struct GoldenCase {
  const char* name;
  int sprak;
  std::function<void(Session&, PrintRanges&)> setup;
  std::function<void(ReportJob&)> print;
};

// The case's name stands for the parameter in the test names (ctest shows
// ".../title_de", not a dump of the struct's bytes).
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class GoldenReports : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenReports, MatchExpectedPageText) {
  const auto& c = GetParam();
  Session s = testing::makeSampleSession(c.sprak);
  PrintRanges ranges{1, 150, 1, 5000};
  if (c.setup) c.setup(s, ranges);
  RecordingPrinter printer;
  ReportJob job(printer, s, ranges, "15.03.2024 09:30");
  c.print(job);
  compareWithGolden(c.name, renderAll(printer, s));
}

INSTANTIATE_TEST_SUITE_P(
    SampleProject, GoldenReports,
    ::testing::Values(GoldenCase{"title_de", 0, nullptr, PrintTitle},
                      // Rooms 2..11 of zones 1..10 and 11..20: "..." before and after the rooms and zones.
                      GoldenCase{"title_partial_rooms", 0,
                                 [](Session&, PrintRanges& r) { r.Ranfa = 2, r.Rende = 11; }, PrintTitle},
                      GoldenCase{"title_fr", 1, nullptr, PrintTitle},
                      // A 9-point normal font and a shorter description: the building data end
                      // on the first page, whose bottom receives the trailer.
                      GoldenCase{"title_bottom_trailer", 0,
                                 [](Session& s, PrintRanges&) {
                                   s.settings.Fosi[0] = 9;
                                   s.settings.Rand[0] = 0;
                                   s.project.Obj[13] = s.project.Obj[19] = s.project.Obj[26] = "";
                                 },
                                 PrintTitle},
                      GoldenCase{"components_de", 0, nullptr, PrintComponents},
                      GoldenCase{"components_fr", 1, nullptr, PrintComponents},
                      GoldenCase{"rooms_de", 0, nullptr, PrintRooms},
                      GoldenCase{"rooms_fr", 1, nullptr, PrintRooms},
                      // A room of 50 lines after the others: its section and its table break across pages.
                      GoldenCase{"rooms_long", 0,
                                 [](Session& s, PrintRanges&) { testing::addLongRoom(s, 13, 50); },
                                 PrintRooms},
                      GoldenCase{"catalog_de", 0, nullptr, PrintCatalog},
                      GoldenCase{"print_all_de", 0, nullptr, PrintAllParts}));

TEST(SampleProject, HasTheDesignationLengthsTheGoldenTextsRelyOn) {
  Session s = testing::makeSampleSession();
  EXPECT_EQ(text::length(s.project.Obj[0]), 66u);
  EXPECT_EQ(text::length(s.project.materials[3].Mat), 60u);
  EXPECT_EQ(text::length(s.project.components[4].Bauteilbez), 33u);
}

}  // namespace
}  // namespace mirta::reports
