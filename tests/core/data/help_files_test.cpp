// The help texts delivered in data/: every file a window asks for exists in
// both languages, is read whole by the help viewer (at most 380 lines, no run
// of empty lines that the viewer would shorten), fits a printed line, and the
// German and French twins cover the same sections.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/help_text.h"
#include "model/text.h"

namespace mirta {
namespace {

namespace fs = std::filesystem;

struct Twin {
  const char* german;
  const char* french;
};
// The files the windows' F1 and F2 requests name.
const Twin kHelpFiles[] = {
    {"1_Info.hlp", "1 Info.hlp"},       {"2_Administration.hlp", "2 Administration.hlp"},
    {"3_Bauteil.hlp", "3 Elément.hlp"}, {"4_Grundlagen.hlp", "4 Bases.hlp"},
    {"5_Raeume.hlp", "5 Locaux.hlp"},   {"a_U.hlp", "a U.hlp"},
};

std::string fileBytes(const std::string& name) {
  std::ifstream in(fs::path(MIRTA_DATA) / fs::u8path(name), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Number of lines of the text, and of section headings (a line of dashes).
struct Shape {
  int lines = 0;
  int sections = 0;
};

Shape check(const std::string& name) {
  SCOPED_TRACE(name);
  Shape shape;
  const std::string bytes = fileBytes(name);
  EXPECT_FALSE(bytes.empty()) << "missing or empty";
  // Windows-1252 text with CR LF line ends: no bare LF, no UTF-8 sequences.
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at byte " << i;
    }
  }
  EXPECT_EQ(bytes.find("\xC3"), std::string::npos) << "UTF-8 instead of Windows-1252";
  for (size_t pos = 0; pos < bytes.size();) {
    size_t end = bytes.find("\r\n", pos);
    if (end == std::string::npos) end = bytes.size();
    ++shape.lines;
    pos = end + 2;
  }
  EXPECT_LE(shape.lines, kHelpLines) << "the viewer reads 380 lines only";
  const std::vector<std::string> lines = HelpLinesFromBytes(bytes);
  int emptyRun = 0;
  for (int i = 0; i < shape.lines && i < kHelpLines; ++i) {
    const std::string& line = lines[i];
    emptyRun = line.empty() ? emptyRun + 1 : 0;
    EXPECT_LE(emptyRun, kHelpEmptyLinesShown) << "line " << i + 1;
    EXPECT_LE(text::length(line), 78u) << "line " << i + 1 << " does not fit a printed line";
    if (line.size() >= 4 && line.find_first_not_of('-') == std::string::npos) ++shape.sections;
  }
  return shape;
}

TEST(HelpFiles, EveryRequestedFileIsThereAndReadWhole) {
  for (const Twin& t : kHelpFiles) {
    const Shape de = check(t.german);
    const Shape fr = check(t.french);
    EXPECT_EQ(de.sections, fr.sections) << t.german << " and " << t.french << " differ in their sections";
    EXPECT_GE(de.sections, 2) << t.german;
  }
}

TEST(HelpFiles, TypicalValuesSayWhereTheyComeFrom) {
  // Every section of the U-value table names its source and marks its values
  // as typical, in both languages.
  for (const char* name : {"a_U.hlp", "a U.hlp"}) {
    SCOPED_TRACE(name);
    const std::vector<std::string> lines = HelpLinesFromBytes(fileBytes(name));
    const bool french = std::string(name) == "a U.hlp";
    int sections = 0, sourced = 0, typical = 0;
    bool inSection = false, hasSource = false;
    auto close = [&] {
      if (inSection && hasSource) ++sourced;
    };
    for (size_t i = 0; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      if (i > 0 && line.size() >= 4 && line.find_first_not_of('-') == std::string::npos) {
        close();
        ++sections;
        inSection = true;
        hasSource = false;
        const std::string& heading = lines[i - 1];
        if (heading.find(french ? "(typique)" : "(typisch)") != std::string::npos) ++typical;
      }
      if (text::startsWith(line, french ? "Source" : "Quelle") ||
          text::startsWith(line, french ? "Source secondaire" : "Sekundärquelle"))
        hasSource = true;
    }
    close();
    EXPECT_GE(sections, 5);
    EXPECT_EQ(sourced, sections);
    EXPECT_EQ(typical, sections);
  }
}

}  // namespace
}  // namespace mirta
