// The sample project survives the project file: written and read back, it
// prints the same title page. MIRTA_UPDATE_GOLDEN=1 also writes it as
// tests/fixtures/reports/sample.dh, the project of the command-line tests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "files/project_file.h"
#include "reports/recording_printer.h"
#include "reports/reports.h"
#include "sample_project.h"

namespace mirta::reports {
namespace {

std::string titleText(const Session& s) {
  PrintRanges ranges{1, 150, 1, 5000};
  RecordingPrinter printer;
  ReportJob job(printer, s, ranges, "15.03.2024 09:30");
  PrintAllParts(job);
  TextRenderOptions opt;
  opt.showFontMarks = false;
  return renderJob(printer.jobs().at(0), opt);
}

TEST(SampleFile, ReadBackPrintsTheSameReports) {
  auto original = std::make_unique<Session>(testing::makeSampleSession());
  std::string bytes, description;
  ASSERT_TRUE(WriteProjectBytes(*original, bytes, description)) << description;
  if (const char* update = std::getenv("MIRTA_UPDATE_GOLDEN"); update && std::string(update) == "1")
    std::ofstream(std::string(MIRTA_FIXTURES) + "/reports/sample.dh", std::ios::binary) << bytes;

  auto read = std::make_unique<Session>();
  read->settings = original->settings;
  read->app.DlgPath = "sample.dh";
  MessageSink sink;
  ASSERT_TRUE(ReadProjectBytes(*read, bytes, sink).ok) << sink.error;
  read->app.FileTitle = original->app.FileTitle;
  EXPECT_EQ(titleText(*read), titleText(*original));
}

}  // namespace
}  // namespace mirta::reports
