// mirta54-cli print on a large project and with the largest print fonts the
// settings allow: totals too large for their fields, page numbers from 100 on,
// and lines wider than the page.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

#include "files/project_file.h"
#include "model/project.h"

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class CliPrintLarge : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("mirta_cli_large_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_ / "prog");
    // The program reads its settings beside itself: a copy of it in a folder of its own.
    fs::copy_file(MIRTA_CLI, dir_ / "prog" / "mirta54-cli");
    fs::permissions(dir_ / "prog" / "mirta54-cli", fs::perms::owner_all);
    // With the program that prints PDF files, which it finds beside itself.
    fs::copy_file(fs::path(MIRTA_CLI).parent_path() / "mirta54-cli-qt", dir_ / "prog" / "mirta54-cli-qt");
    fs::permissions(dir_ / "prog" / "mirta54-cli-qt", fs::perms::owner_all);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Userh.txt with the normal and title font sizes, the left margin in columns
  // and the page length in inches.
  void settings(int normalSize, int titleSize, int leftMargin, const char* pageLength) {
    std::string text = "0,0\r\n\"Courier New\",0," + std::to_string(normalSize) + "\r\n\"Courier New\",-1," +
                       std::to_string(titleSize) + "\r\n3," + std::to_string(leftMargin) + "\r\n" +
                       pageLength + "\r\n\"\"\r\n\"\"\r\n\"\"\r\n";
    for (int line = 9; line <= 22; ++line) text += "\r\n";
    std::ofstream(dir_ / "prog" / "Userh.txt", std::ios::binary) << text;
  }

  // The sample project grown to `rooms` rooms with a heat load, with the
  // totals of a project of that size.
  fs::path largeProject(int rooms) {
    const fs::path sample = fs::path(MIRTA_FIXTURES) / "reports" / "sample.dh";
    auto s = std::make_unique<mirta::Session>();
    mirta::MessageSink sink;
    s->app.DlgPath = sample.string();
    EXPECT_TRUE(mirta::ReadProjectBytes(*s, readFile(sample), sink).ok) << sink.error;
    mirta::Project& p = s->project;
    std::vector<int> used;
    for (int r = 1; r <= mirta::kMaxRoom; ++r)
      if (p.rooms[r].Qhr != 0) used.push_back(r);
    EXPECT_FALSE(used.empty());
    int next = 0;
    for (int r = 1; r <= rooms && !used.empty(); ++r) {
      if (p.rooms[r].Qhr == 0) p.rooms[r] = p.rooms[used[next++ % used.size()]];
    }
    p.zones[0].Arz = 122704;
    p.rooms[0].lines[0].Qt = 12270466;
    p.rooms[0].Qvr = 2179081;
    p.rooms[0].Qhr = 14449547;
    p.zones[0].Vrz = 4723421;
    p.zones[0].Qhlz = 14449547;
    std::string bytes, description;
    EXPECT_TRUE(mirta::WriteProjectBytes(*s, bytes, description)) << description;
    const fs::path out = dir_ / "large.dh";
    std::ofstream(out, std::ios::binary) << bytes;
    return out;
  }

  int print(const std::string& args) {
    const fs::path err = dir_ / "stderr.txt";
    const std::string cmd = "QT_QPA_PLATFORM=offscreen \"" + (dir_ / "prog" / "mirta54-cli").string() +
                            "\" print " + args + " 2>\"" + err.string() + "\" >/dev/null";
    const int status = std::system(cmd.c_str());
    error_ = readFile(err);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path dir_;
  std::string error_;
};

TEST_F(CliPrintLarge, LargeTotalsAndPageNumbersArePrintedWhole) {
  settings(10, 12, 5, "3.5");  // short pages: many of them
  const fs::path project = largeProject(400);
  const fs::path out = dir_ / "all.txt";
  ASSERT_EQ(print("\"" + project.string() + "\" --text \"" + out.string() + "\" --part all --rooms 1-400"), 0)
      << error_;
  const std::string text = readFile(out);
  EXPECT_EQ(text.find('#'), std::string::npos);
  // The room summary totals, each whole and apart.
  EXPECT_NE(text.find(" 122704 12270466 2179081 14449547"), std::string::npos);
  // Pages of the rooms report from 100 on, in the page head after the file name.
  for (const char* page : {"3\\.99", "3\\.100", "3\\.101"})
    EXPECT_TRUE(std::regex_search(text, std::regex(std::string("large +") + page + " "))) << page;
}

// With a 12-point normal font and a wide left margin the lines are wider than
// the page: the page is drawn smaller, and no text runs past its right edge.
TEST_F(CliPrintLarge, WideLinesAreScaledToThePage) {
  settings(12, 14, 10, "11.2");
  const fs::path project = largeProject(30);
  const fs::path pdf = dir_ / "rooms.pdf";
  ASSERT_EQ(print("\"" + project.string() + "\" --pdf \"" + pdf.string() + "\" --part rooms --rooms 1-30"), 0)
      << error_;
  const fs::path html = dir_ / "rooms.html";
  ASSERT_EQ(std::system(("pdftotext -bbox \"" + pdf.string() + "\" \"" + html.string() + "\"").c_str()), 0);
  const std::string boxes = readFile(html);
  const std::regex pageRe(R"re(<page width="([0-9.]+)")re");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(boxes, m, pageRe));
  const double pageWidth = std::stod(m[1]);
  const std::regex wordRe(R"re(xMax="([0-9.]+)"[^>]*>([^<]*)<)re");
  double widest = 0;
  std::string widestWord;
  int words = 0;
  for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), wordRe); it != std::sregex_iterator();
       ++it) {
    ++words;
    const double xMax = std::stod((*it)[1]);
    if (xMax > widest) {
      widest = xMax;
      widestWord = (*it)[2];
    }
  }
  EXPECT_GT(words, 1000);
  EXPECT_LE(widest, pageWidth) << widestWord;
  // The rightmost column is there: the heat loss of each line and its heading.
  EXPECT_NE(boxes.find(">ØTj[W]<"), std::string::npos);
}

}  // namespace
