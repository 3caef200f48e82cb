// The page framework: number formats, columns, page heads and numbering, the
// page-break test, the trailer rule and the dialog's availability rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/number_format.h"
#include "reports/print_availability.h"
#include "reports/recording_printer.h"
#include "reports/reports.h"
#include "sample_project.h"

namespace mirta::reports {
namespace {

// The cases define the free format. A leading blank stands in for a plus sign and one blank
// trails. There is no zero before the point, and a float prints with its short decimal form (.1,
// not .1000000015). Beyond seven digits the exponent form takes over: 1234567 stays whole, while
// 12345678 becomes 1.234568E+07.
TEST(FreeNumber, DefaultPrintFormatOfNumbers) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {0.8, " .8 "},     {-8, "-8 "},
      {0, " 0 "},        {-0.5, "-.5 "},
      {0.1f, " .1 "},    {1.765f, " 1.765 "},
      {4.23, " 4.23 "},  {12345678, " 1.234568E+07 "},
      {1e-5, " 1E-05 "}, {1234567, " 1234567 "},
      {-7.5f, "-7.5 "},
  };
  for (const auto& c : cases) EXPECT_EQ(freeNumber(c.value), c.text) << c.value;
  // plainNumber drops the surrounding blanks and keeps the zero before the point.
  EXPECT_EQ(plainNumber(-7.5f), "-7.5");
  EXPECT_EQ(plainNumber(0.5f), "0.5");
  EXPECT_EQ(plainNumber(556), "556");
}

// The rendered lines of a recorder's only job (or open job), without positions.
std::vector<std::string> plainLines(const PrintedJob& job) {
  std::vector<std::string> out;
  for (const auto& page : job.pages)
    for (const auto& line : page.lines) out.push_back(lineText(line));
  return out;
}

TEST(Printer, ColumnsAndTabBeyondThePositionGoesToTheNextLine) {
  RecordingPrinter p;
  p.setFont(Font{"Courier New", 10, false});
  // Columns are 1-based: tab(5) puts four blanks before "abc".
  p.tab(5);
  p.print("abc");
  p.tab(8);  // exactly at the end of "abc": stays on the line
  p.print("d");
  // abc d ends at column 8, so tab(3) lies behind the position and starts a new line with two
  // blanks.
  p.tab(3);  // behind the position: next line
  p.print("e");
  p.endLine();
  p.endDoc();
  ASSERT_EQ(p.jobs().size(), 1u);
  EXPECT_EQ(plainLines(p.jobs()[0]), (std::vector<std::string>{"    abcd", "  e"}));
  const auto& lines = p.jobs()[0].pages[0].lines;
  // The second line starts one 10-point line height lower, 10/60 in the units of y.
  EXPECT_DOUBLE_EQ(lines[1].y, 10.0 / 60);
}

TEST(Printer, LineHeightIsTheLargestSizeOnTheLine) {
  RecordingPrinter p;
  p.setFont(Font{"Courier New", 10, false});
  p.endLine();  // empty line of the current font
  // An empty line still advances by the height of the current font.
  EXPECT_DOUBLE_EQ(p.currentY(), 10.0 / 60);
  p.setSize(14);
  p.print("Title");
  p.setSize(10);
  p.endLine();
  // The 14-point text sets that line's height even though the size is back at 10 when the line
  // ends: 10 + 14 = 24 sixtieths.
  EXPECT_DOUBLE_EQ(p.currentY(), 24.0 / 60);
}

// The members are initialised in declaration order, so the job is built from a session, ranges and
// printer that already exist. Tests may change s and ranges later, and the job sees those changes.
struct JobFixture {
  Session s = testing::makeSampleSession();
  PrintRanges ranges{1, 150, 1, 5000};
  RecordingPrinter printer;
  ReportJob job{printer, s, ranges, "15.03.2024 09:30"};
};

TEST(PageHead, NumbersPartsAndPages) {
  JobFixture f;
  f.job.PartNo = 3;
  f.job.PageNo = 1;
  std::vector<std::string> numbers;
  // Ten heads under part 3 count 3.1 to 3.10; PageHead advances PageNo for each head.
  for (int i = 0; i < 10; ++i) {
    f.job.PageHead();
    f.printer.newPage();
  }
  f.job.PartNo = 1;
  // With PageNo at 0 the next heads carry a single number, 1 and then 2.
  f.job.PageNo = 0;
  f.job.PageHead();
  f.printer.newPage();
  f.job.PageHead();
  f.printer.endDoc();
  // The page number sits at columns 49 to 52 of the head's first line.
  for (const auto& page : f.printer.jobs()[0].pages) numbers.push_back(lineText(page.lines[0]).substr(48, 4));
  EXPECT_EQ(numbers[0], " 3.1");
  EXPECT_EQ(numbers[1], " 3.2");
  EXPECT_EQ(numbers[9], " 3.1");  // " 3.10": the first four characters
  EXPECT_EQ(lineText(f.printer.jobs()[0].pages[9].lines[0]).substr(48, 5), " 3.10");
  EXPECT_EQ(numbers[10], " 1  ");
  EXPECT_EQ(numbers[11], " 2  ");
  // The stamp ends at column margin + 89 (margin column 6).
  std::string head = lineText(f.printer.jobs()[0].pages[0].lines[0]);
  // The head is 95 characters: the margin of 6 plus 89, ending with the 16-character stamp, while
  // the name starts after five blanks.
  EXPECT_EQ(head.size(), 6u + 89u);
  EXPECT_EQ(head.substr(head.size() - 16), "15.03.2024 09:30");
  EXPECT_EQ(head.substr(0, 15), "     Musterhaus");
}

TEST(PageHead, TopMarginLinesComeFirst) {
  JobFixture f;
  // Rand[0] sets the top margin in lines: three 10-point lines put the head at 30/60.
  f.s.settings.Rand[0] = 3;
  f.job.PageHead();
  EXPECT_DOUBLE_EQ(f.printer.openJob().pages[0].lines[0].y, 3 * 10.0 / 60);
}

TEST(ReportTrailer, OnlyWithFourLinesLeft) {
  // The trailer is printed only when more than four lines are left: 4.5 prints it, while 4.0 and
  // 3.9 leave the job empty.
  for (double linesLeft : {4.5, 4.0, 3.9}) {
    JobFixture f;
    double lh = f.job.lineHeight();
    f.printer.setY(f.job.pageLength() - linesLeft * lh);
    f.job.ReportTrailer();
    bool printed = !f.printer.openJob().pages.empty();
    EXPECT_EQ(printed, linesLeft > 4) << linesLeft;
  }
}

TEST(NeedLines, NewPageWithHeadWhenThePositionIsBelowTheLimit) {
  JobFixture f;
  double lh = f.job.lineHeight();
  f.printer.setY(f.job.pageLength() - 3 * lh);
  // A break happens only when fewer lines are left than asked for; at exactly three lines the page
  // goes on.
  EXPECT_FALSE(f.job.NeedLines(3));  // exactly at the limit: no break
  f.printer.setY(f.job.pageLength() - 2.9 * lh);
  f.job.PageNo = 2;
  f.job.PartNo = 3;
  EXPECT_TRUE(f.job.NeedLines(3));
  // The break opens page 2 and prints a head numbered from the current PartNo and PageNo, giving
  // 3.2.
  ASSERT_EQ(f.printer.openJob().pages.size(), 2u);
  EXPECT_EQ(lineText(f.printer.openJob().pages[1].lines[0]).substr(48, 4), " 3.2");
}

TEST(PageLength, BelowOneInchPrintsWith10Point9) {
  JobFixture f;
  // The page length is read when a job is built, hence the new jobs. A length of 0 falls back to
  // 10.9, while 11.5 is kept.
  f.s.settings.Pglen = 0;
  ReportJob job(f.printer, f.s, f.ranges, "x");
  EXPECT_FLOAT_EQ(job.pageLength(), 10.9f);
  f.s.settings.Pglen = 11.5f;
  ReportJob job2(f.printer, f.s, f.ranges, "x");
  EXPECT_FLOAT_EQ(job2.pageLength(), 11.5f);
}

TEST(PrintAvailability, RulesAndMessages) {
  Session s = testing::makeSampleSession();
  auto a = EvaluatePrintAvailability(s.project, 0);
  EXPECT_TRUE(a.components && a.rooms && a.title);
  EXPECT_EQ(a.message, "");

  // Components 4 and 8 and room 11 are reported, each as a blank, the text and two trailing
  // blanks, which leaves three blanks between entries. Room 4 has no heat load, so it is not
  // listed.
  s.project.components[4].Status = 0;
  s.project.components[8].Status = 0;
  s.project.rooms[11].RoomOk = 0;
  s.project.rooms[4].RoomOk = 0;  // no heat load: not reported
  a = EvaluatePrintAvailability(s.project, 0);
  EXPECT_FALSE(a.components);
  EXPECT_FALSE(a.rooms);
  // Broken components and rooms still leave the title available.
  EXPECT_TRUE(a.title);
  EXPECT_EQ(a.message, " Inkorrekter Bauteil 4   Inkorrekter Bauteil 8   Inkorrekter Raum 11  ");
  a = EvaluatePrintAvailability(s.project, 1);
  EXPECT_EQ(a.message, " Elément incorrect 4   Elément incorrect 8   Local incorrect 11  ");

  Session t = testing::makeSampleSession();
  // Without building results, only the components report stays available.
  t.project.basics.ResultsOk = 0;
  a = EvaluatePrintAvailability(t.project, 0);
  EXPECT_TRUE(a.components);
  EXPECT_FALSE(a.rooms);
  EXPECT_FALSE(a.title);
  EXPECT_EQ(a.message, " Menü Gebäude inkorrekt  ");
  EXPECT_EQ(EvaluatePrintAvailability(t.project, 1).message, " Menu bâtiment incorrect  ");

  // A default session has no components or rooms to print.
  Session empty;
  a = EvaluatePrintAvailability(empty.project, 0);
  EXPECT_FALSE(a.components);
  EXPECT_FALSE(a.rooms);
}

std::string allText(const RecordingPrinter& p) {
  std::string out;
  for (const auto& job : p.jobs())
    for (const auto& line : plainLines(job)) out += line + "\n";
  return out;
}

TEST(Reports, RangesAreLimited) {
  JobFixture f;
  f.ranges.Ranfa = 0;
  f.ranges.Rende = 9000;
  f.ranges.Aranf = 0;
  f.ranges.Arend = 200;
  // The reports clamp the ranges to 1..5000 rooms and 1..150 components. The clamped values are
  // written back to the fixture's ranges, which the job shares.
  PrintRooms(f.job);
  PrintComponents(f.job);
  EXPECT_EQ(f.ranges.Ranfa, 1);
  EXPECT_EQ(f.ranges.Rende, 5000);
  EXPECT_EQ(f.ranges.Aranf, 1);
  EXPECT_EQ(f.ranges.Arend, 150);
  std::string text = allText(f.printer);
  EXPECT_NE(text.find("R 12"), std::string::npos);
  // Room 4 has no heat load, so it gets no section.
  EXPECT_EQ(text.find("R 4 "), std::string::npos);  // no heat load
}

TEST(Reports, RoomRangeBackwardsPrintsTitleLegendAndTrailer) {
  JobFixture f;
  // A backwards range prints no room rows and no Ti[°C] column, but the title, legend and trailer
  // still appear.
  f.ranges.Ranfa = 20;
  f.ranges.Rende = 10;
  PrintRooms(f.job);
  std::string text = allText(f.printer);
  EXPECT_NE(text.find("HEIZLEISTUNGSBEDARF PRO RAUM"), std::string::npos);
  EXPECT_NE(text.find("..]     bei Bauteilnr"), std::string::npos);
  EXPECT_EQ(text.find("Ti[°C]"), std::string::npos);
  EXPECT_NE(text.find("Zelmorik  MIRTA-54"), std::string::npos);
}

TEST(Reports, PrintAllIsOneJobAndTheCatalogAnother) {
  JobFixture f;
  PrintAllParts(f.job);
  ASSERT_EQ(f.printer.jobs().size(), 1u);
  // PrintAllParts clears printAll once it finishes, so later parts open jobs of their own.
  EXPECT_FALSE(f.job.printAll);
  PrintCatalog(f.job);
  EXPECT_EQ(f.printer.jobs().size(), 2u);
  // The title page alone ends its job.
  PrintTitle(f.job);
  EXPECT_EQ(f.printer.jobs().size(), 3u);
}

TEST(Reports, ProgressCountsEveryPageAndTheCountIsKnownBeforehand) {
  const struct {
    ReportPart part;
    size_t jobs;
    bool derivation = false;  // the rooms followed by their derivation
  } parts[] = {{ReportPart::All, 1},      {ReportPart::Title, 1},   {ReportPart::Components, 1},
               {ReportPart::Rooms, 1},    {ReportPart::Catalog, 1}, {ReportPart::Rooms, 1, true},
               {ReportPart::All, 1, true}};
  for (const auto& c : parts) {
    JobFixture f;
    testing::addLongRoom(f.s, 7, 48);  // the rooms run over several pages
    // Without a callback and with the derivation flag off, the count must equal the pages the part
    // really prints. With the flag on, the count must be larger than without it.
    const int counted = CountPages(f.s, f.ranges, c.part, "15.03.2024 09:30", {}, false, c.derivation);
    if (c.derivation) {
      EXPECT_GT(counted, CountPages(f.s, f.ranges, c.part, "15.03.2024 09:30")) << static_cast<int>(c.part);
    }
    f.job.withDerivation = c.derivation;
    std::vector<int> seen;
    // The progress callback is called once per finished page with the running count, 1 to n, and
    // true lets printing go on.
    f.printer.setPageProgress([&seen](int done) {
      seen.push_back(done);
      return true;
    });
    PrintPart(f.job, c.part);
    ASSERT_EQ(f.printer.jobs().size(), c.jobs);
    const int printed = static_cast<int>(f.printer.jobs()[0].pages.size());
    EXPECT_EQ(counted, printed) << static_cast<int>(c.part) << " derivation " << c.derivation;
    ASSERT_EQ(static_cast<int>(seen.size()), printed);
    for (int i = 0; i < printed; ++i) EXPECT_EQ(seen[static_cast<size_t>(i)], i + 1);
    EXPECT_EQ(f.printer.pagesDone(), printed);
  }
  JobFixture all;
  testing::addLongRoom(all.s, 7, 48);
  EXPECT_GT(CountPages(all.s, all.ranges, ReportPart::All, "x"), 3);
}

TEST(Reports, CancelledProgressStopsTheJobWithoutEndingIt) {
  JobFixture f;
  testing::addLongRoom(f.s, 7, 48);
  int calls = 0;
  f.printer.setPageProgress([&calls](int done) {
    ++calls;
    // The callback returns false on page 2, so exactly two calls happen before PrintCancelled is
    // thrown.
    return done < 2;  // Cancel while the second page is finished
  });
  EXPECT_THROW(PrintPart(f.job, ReportPart::All), PrintCancelled);
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(f.printer.jobs().empty()) << "a cancelled job is not sent";
  EXPECT_FALSE(f.job.printAll);
  // A cancel is a print failure to whoever catches those.
  f.printer.setPageProgress([](int) { return false; });
  // PrintCancelled is caught as a PrintError, so handlers of print failures also catch a cancel.
  EXPECT_THROW(PrintCatalog(f.job), PrintError);
  // The count can be cancelled as well.
  int counted = 0;
  EXPECT_THROW(CountPages(f.s, f.ranges, ReportPart::All, "x",
                          [&counted](int n) {
                            counted = n;
                            return n < 3;
                          }),
               PrintCancelled);
  // Counting stops at the call that returns false, when n is 3.
  EXPECT_EQ(counted, 3);
  // A report that fails is counted up to where it stops.
  f.s.project.zones[0].Arz = 0;
  // A zero floor area makes the title fail, yet counting returns the pages made before the failure
  // instead of throwing.
  EXPECT_GE(CountPages(f.s, f.ranges, ReportPart::Title, "x"), 1);
}

TEST(TitleReport, ZeroFloorAreaIsAnErrorThatLeavesTheJobOpen) {
  JobFixture f;
  f.s.project.zones[0].Arz = 0;
  try {
    PrintTitle(f.job);
    FAIL() << "no error";
  } catch (const PrintError& e) {
    // The error leaves the pages in the open job and sends none to jobs().
    EXPECT_STREQ(e.what(), "Division durch Null");
  }
  EXPECT_TRUE(f.printer.jobs().empty());
  EXPECT_FALSE(f.printer.openJob().pages.empty());
}

TEST(TitleReport, AirPermeabilityLabelByStandard) {
  struct Case {
    int sprak;
    const char* label;
  } cases[] = {{0, "Luftdurchlässigkeit  n50                1.5 /h"},
               {2, "Luftdurchlässigkeit  qenv,50            1.5 m3/hm2"},
               {3, "Luftdurchlässigkeit  n50                1.5 /h"},
               {1, "Perméabilité  n50                       1.5 /h"}};
  for (const auto& c : cases) {
    JobFixture f;
    f.s.settings.Sprak = static_cast<int16_t>(c.sprak);
    PrintTitle(f.job);
    EXPECT_NE(allText(f.printer).find(std::string("     ") + c.label), std::string::npos) << c.sprak;
  }
}

TEST(TitleReport, DescriptionAndTemperatureSpecialCases) {
  JobFixture f;
  // A 65-character description is printed whole after its label, and Obj[7] gets a "." label.
  f.s.project.Obj[0] = std::string(65, 'x');
  f.s.project.Obj[7] = "Vertretung";
  f.s.project.basics.Glage = 7;
  // When Temax equals Temin only one temperature is printed, Tumin 100 drops the Tu line, and Tj
  // prints both of its values.
  f.s.project.building.Temax = -8;   // the same as Temin: one value
  f.s.project.building.Tumin = 100;  // no line of 0 < B < 1
  f.s.project.building.Tjmin = 12;
  f.s.project.building.Tjmax = 18;
  PrintTitle(f.job);
  std::string text = allText(f.printer);
  EXPECT_NE(text.find("     Objekt                   " + std::string(65, 'x') + "\n"), std::string::npos);
  EXPECT_NE(text.find("     .                        Vertretung\n"), std::string::npos);
  EXPECT_NE(text.find("     Abschirmung\n"), std::string::npos);
  EXPECT_NE(text.find("(B=1)                Te  =   -8 °C\n"), std::string::npos);
  EXPECT_EQ(text.find("Tu  ="), std::string::npos);
  EXPECT_NE(text.find("(B=0)       Tj  =   12  18 °C\n"), std::string::npos);
}

TEST(ComponentsReport, DirectoryWithoutResultsAndSheetSpecialCases) {
  JobFixture f;
  // Without results, the directory prints "." in the results column of component 1.
  f.s.project.basics.ResultsOk = 0;
  f.s.project.components[2].Fa1 = 0;
  f.s.project.components[4].Bauteilbez = std::string(32, 'k');  // entered U, 32 characters: no sheet
  f.s.project.components[5].K = 0;                              // no Psi component left
  PrintComponents(f.job);
  std::string text = allText(f.printer);
  EXPECT_NE(text.find("  1  Aussenwand Holzständer gedämmt      0.24    1.00    .\n"), std::string::npos);
  EXPECT_EQ(text.find("Psi[W/mK]"), std::string::npos);
  EXPECT_NE(text.find("  0%\n"), std::string::npos);
  // The first and last match coincide, so component 4 appears once: in the directory, with no
  // sheet of its own.
  EXPECT_EQ(text.find("  4  kkkk"), text.rfind("  4  kkkk"));  // listed once: directory only
}

}  // namespace
}  // namespace mirta::reports
