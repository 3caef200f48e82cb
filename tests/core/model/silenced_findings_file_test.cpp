// The silenced plausibility findings in the project file: a section after the
// deviations, written only when there is one; older files and readers are
// not affected.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "files/cp1252.h"
#include "files/project_file.h"
#include "files_support.h"

namespace mirta {
namespace {

using testing::fillProject;

// Writes the session to project bytes. A failed write is reported through the expectation, and the
// test goes on with whatever bytes came out.
std::string bytesOf(const Session& s) {
  std::string bytes, description;
  EXPECT_TRUE(WriteProjectBytes(s, bytes, description)) << description;
  return bytes;
}

// What a read leaves behind: the session read into, the result flags and the message sink, kept
// together so a test can inspect them after readBack returns.
struct Read {
  std::unique_ptr<Session> session = std::make_unique<Session>();
  ProjectReadResult result;
  MessageSink sink;
};

Read readBack(std::string_view bytes) {
  Read r;
  // The reader puts this path into its messages.
  r.session->app.DlgPath = "/daten/p.dh";
  r.result = ReadProjectBytes(*r.session, bytes, r.sink);
  return r;
}

// Binary mode keeps the CRLF line ends, so comparisons with written bytes hold.
std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The deviations heading with its line breaks. rfind finds its last occurrence, which is the start
// of the deviations section.
const std::string kDeviationsEnd = "\r\nABWEICHUNGEN\r\n";

std::unique_ptr<Session> projectWithSilenced() {
  auto s = std::make_unique<Session>();
  fillProject(*s);
  // The list holds a reason with accented and typographic characters that Windows-1252 can hold, a
  // finding with a line number, and a third rule name. All three must read back unchanged.
  s->project.silenced = {{"room-ti-unusual", 12, 0, "Gästebad, selten benutzt; «bewusst» 18 °C"},
                         {"line-too-large", 4, 3, "Giebelwand, L über zwei Teile"},
                         {"future-rule", 0, 0, "eine Regel, die diese Version nicht kennt"}};
  return s;
}

TEST(SilencedFindingsFile, TheSectionFollowsTheDeviationsAndReadsBack) {
  auto a = projectWithSilenced();
  const std::string bytes = bytesOf(*a);
  const std::string text = cp1252::decode(bytes);
  const size_t deviations = text.rfind(kDeviationsEnd);
  ASSERT_NE(deviations, std::string::npos);
  // The twelve deviation lines, an empty line, the heading, the count and two lines per finding.
  const size_t head = text.find("\r\n\r\nUNTERDRÜCKTE HINWEISE\r\n3\r\n", deviations);
  ASSERT_NE(head, std::string::npos) << text.substr(deviations);
  EXPECT_NE(text.find("\"room-ti-unusual\",12,0\r\nGästebad, selten benutzt; «bewusst» 18 °C\r\n", head),
            std::string::npos);
  EXPECT_NE(text.find("\"line-too-large\",4,3\r\nGiebelwand, L über zwei Teile\r\n", head),
            std::string::npos);

  Read b = readBack(bytes);
  ASSERT_TRUE(b.result.ok) << b.sink.error;
  EXPECT_TRUE(b.result.complete);
  EXPECT_FALSE(b.result.silencedUnreadable);
  ASSERT_EQ(b.session->project.silenced.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    const SilencedFinding& x = a->project.silenced[i];
    const SilencedFinding& y = b.session->project.silenced[i];
    EXPECT_EQ(y.rule, x.rule);
    EXPECT_EQ(y.number, x.number);
    EXPECT_EQ(y.line, x.line);
    EXPECT_EQ(y.reason, x.reason);
  }
  EXPECT_EQ(b.session->project.Abwei, a->project.Abwei);
  // Writing the read session again must give the same bytes, so nothing is lost or reordered.
  EXPECT_EQ(bytesOf(*b.session), bytes) << "the round trip keeps every byte";
}

TEST(SilencedFindingsFile, WithoutSilencedFindingsTheFileEndsWithTheDeviations) {
  auto a = std::make_unique<Session>();
  fillProject(*a);
  const std::string bytes = bytesOf(*a);
  const std::string text = cp1252::decode(bytes);
  EXPECT_EQ(text.find("UNTERDR"), std::string::npos);
  // Twelve deviation lines after the heading, then the end of the file.
  size_t at = text.rfind(kDeviationsEnd) + kDeviationsEnd.size();
  int lines = 0;
  for (size_t nl = text.find("\r\n", at); nl != std::string::npos; nl = text.find("\r\n", at), ++lines)
    at = nl + 2;
  EXPECT_EQ(lines, kAbweiCount);
  EXPECT_EQ(at, text.size());
}

TEST(SilencedFindingsFile, AReaderThatStopsAfterTheDeviationsReadsTheSameProject) {
  // What an older version reads: the file cut after the twelve deviation
  // lines is the same project without the list.
  auto a = projectWithSilenced();
  const std::string bytes = bytesOf(*a);
  // Adding two keeps the break that ends the last deviation line and drops the empty line and the
  // whole section.
  const size_t cut = bytes.find("\r\n\r\nUNTERDR") + 2;
  Read older = readBack(bytes.substr(0, cut));
  Read current = readBack(bytes);
  ASSERT_TRUE(older.result.ok && current.result.ok);
  EXPECT_TRUE(older.session->project.silenced.empty());
  // With the list cleared, the two sessions differ in nothing else, so both write the same bytes.
  current.session->project.silenced.clear();
  EXPECT_EQ(bytesOf(*older.session), bytesOf(*current.session));
}

TEST(SilencedFindingsFile, OlderFilesAndTheDeliveredSamplesReadAndWriteBackUnchanged) {
  // None of these files has the section. Each must read without notices and write back byte for
  // byte.
  for (const std::string& path :
       {std::string(MIRTA_DATA) + "/Beispiel.dh", std::string(MIRTA_DATA) + "/Exemple.dh",
        std::string(MIRTA_FIXTURES) + "/small_house.dh", std::string(MIRTA_FIXTURES) + "/files/golden.dh",
        std::string(MIRTA_FIXTURES) + "/reports/sample.dh"}) {
    const std::string original = fileBytes(path);
    ASSERT_FALSE(original.empty()) << path;
    Read r = readBack(original);
    ASSERT_TRUE(r.result.ok) << path << ": " << r.sink.error;
    EXPECT_TRUE(r.session->project.silenced.empty()) << path;
    EXPECT_TRUE(r.sink.notices.empty()) << path;
    EXPECT_EQ(bytesOf(*r.session), original) << path;
  }
}

TEST(SilencedFindingsFile, AnUnreadableListIsLeftOutWithANotice) {
  auto a = projectWithSilenced();
  const std::string good = bytesOf(*a);
  // Three damaged sections: one cut before the third finding, so fewer than the counted 3 follow;
  // one whose count is no number; and one with a negative count.
  const std::string cases[] = {
      good.substr(0, good.rfind("\"future-rule\"")),  // fewer than counted
      good.substr(0, good.find("UNTERDR")) +
          "UNTERDR\xDC"
          "CKTE HINWEISE\r\nx\r\n",  // count not a number
      good.substr(0, good.find("UNTERDR")) +
          "UNTERDR\xDC"
          "CKTE HINWEISE\r\n-4\r\n",  // negative count
  };
  // In each case the read still succeeds and is complete. The list is left empty with exactly one
  // notice naming it, and the deviations before it are read as usual.
  for (const std::string& bytes : cases) {
    Read r = readBack(bytes);
    ASSERT_TRUE(r.result.ok) << r.sink.error;
    EXPECT_TRUE(r.result.complete);
    EXPECT_TRUE(r.result.silencedUnreadable);
    EXPECT_TRUE(r.session->project.silenced.empty());
    ASSERT_EQ(r.sink.notices.size(), 1u);
    EXPECT_NE(r.sink.notices[0].find("unterdr\xC3\xBC"
                                     "ckten Hinweise"),
              std::string::npos);
    EXPECT_EQ(r.session->project.Abwei, a->project.Abwei);
  }
}

TEST(SilencedFindingsFile, AnotherSectionAfterTheDeviationsIsLeftAlone) {
  auto a = std::make_unique<Session>();
  fillProject(*a);
  // An unknown heading after the deviations is neither an error nor a notice, and the silenced
  // list is not marked unreadable.
  Read r = readBack(bytesOf(*a) + "\r\nANDERES\r\nirgendwas,1,2\r\n");
  ASSERT_TRUE(r.result.ok) << r.sink.error;
  EXPECT_FALSE(r.result.silencedUnreadable);
  EXPECT_TRUE(r.sink.notices.empty());
}

}  // namespace
}  // namespace mirta
