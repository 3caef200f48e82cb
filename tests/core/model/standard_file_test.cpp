/*
 * Checks the standard text. LoadStandardLines fills a fixed array of kStdrdLines lines, stopping
 * at the end line === or at the end of the array, and reports an error only when the bytes run out
 * before either. FindSection and ReadStandardTable look up sections by line prefix, and
 * StandardPicturePath joins the picture line under a key to the program folder. OpenStandardBytes
 * and OpenStandardFile clear the text, load the new one, take the language from its second line
 * and reset the station and the basics flags, while a failed open keeps the language. Reading a
 * project replaces the text as well.
 */
#include "files/standard_file.h"

#include <gtest/gtest.h>

#include <memory>

#include "files/cp1252.h"
#include "files/project_file.h"
#include "files_support.h"

namespace mirta {
namespace {

// Encodes each line to Windows-1252, refusing characters it cannot hold, and ends it with CRLF,
// like the files that are read.
std::string crlf(std::initializer_list<const char*> lines) {
  std::string out;
  for (const char* l : lines) out += cp1252::encode(l, cp1252::Unmappable::Refuse) + "\r\n";
  return out;
}

TEST(StandardFile, LoadingStopsAfterTheEndLineAndKeepsTheLinesAbove) {
  // Prefilled so the test can tell which lines the load wrote.
  std::vector<std::string> stdrd(kStdrdLines, "alt");
  std::string description;
  // The line after === must stay unread, so neither index 5 nor a search for A.9 finds it.
  const std::string bytes = crlf({"Norm SIA", "0", "A.2.3 Tabelle", "---", "==="}) + "A.9 nach dem Ende\r\n";
  ASSERT_TRUE(LoadStandardLines(bytes, stdrd, description)) << description;
  EXPECT_EQ(stdrd[0], "Norm SIA");
  EXPECT_EQ(stdrd[4], "===");
  EXPECT_EQ(stdrd[5], "alt") << "the text after \"===\" is never read";
  EXPECT_EQ(FindSection(stdrd, "A.9"), -1);
}

TEST(StandardFile, MissingEndLineIsAReadErrorAndKeepsWhatWasRead) {
  std::vector<std::string> stdrd(kStdrdLines);
  std::string description;
  EXPECT_FALSE(LoadStandardLines(crlf({"Norm", "2", "A.2.3"}), stdrd, description));
  EXPECT_EQ(description, "Dateiende vor der Endzeile \"===\" erreicht (Zeile 4)");
  EXPECT_EQ(stdrd[2], "A.2.3");
}

TEST(StandardFile, AtMost8501LinesAreRead) {
  std::string bytes;
  for (int i = 0; i < kStdrdLines + 5; ++i) bytes += "Zeile " + std::to_string(i) + "\n";
  std::vector<std::string> stdrd(kStdrdLines);
  std::string description;
  EXPECT_TRUE(LoadStandardLines(bytes, stdrd, description));
  EXPECT_EQ(stdrd[kStdrdLines - 1], "Zeile 8500");
  EXPECT_EQ(stdrd.size(), static_cast<size_t>(kStdrdLines));
}

TEST(StandardFile, SectionLookupIsByPrefix) {
  std::vector<std::string> stdrd(kStdrdLines);
  const char* lines[] = {"Titel",
                         "0",
                         "A.2.10 Luftdurchlässigkeit",
                         "n50.bmp",
                         "---",
                         "A.2.1 Wärmebrücken",
                         "wb.bmp",
                         "---",
                         "D.2 Innentemperaturen",
                         "Raum  Ti",
                         "Wohnen 20",
                         "Bad 24",
                         "---",
                         "A.4.R Stationen",
                         "Ort  Höhe",
                         "        m",
                         "Bern 553",
                         "Sion 482",
                         "---",
                         "==="};
  for (size_t i = 0; i < std::size(lines); ++i) stdrd[i] = lines[i];
  // FindSection returns the first line that starts with the key. A.2.1 therefore stops at A.2.10
  // on index 2, before reaching its own section at index 5.
  EXPECT_EQ(FindSection(stdrd, "A.2.1"), 2) << "\"A.2.1\" also matches \"A.2.10\" when that comes first";
  EXPECT_EQ(FindSection(stdrd, "A.2.10"), 2);
  EXPECT_EQ(FindSection(stdrd, "A.2.11"), -1);
  // No line starts with A.4.2, so the list form finds D.2 at index 8.
  EXPECT_EQ(FindSection(stdrd, {"A.4.2", "D.2"}), 8);

  // The line after the key is the title, and the rows run up to the --- line, here indices 10 and
  // 11.
  StandardTable temps = ReadStandardTable(stdrd, {"A.4.2", "D.2"});
  EXPECT_EQ(temps.keyLine, 8);
  EXPECT_EQ(temps.title, "Raum  Ti");
  EXPECT_EQ(temps.rows, (std::vector<std::string>{"Wohnen 20", "Bad 24"}));
  StandardTable stations = ReadStandardTable(stdrd, "A.4.R");
  // A.4.R has a title and a unit line under its key, so with the key at 13 the rows start at index
  // 16.
  EXPECT_EQ(stations.firstRow, 16) << "station rows start at key line + 3";
  EXPECT_EQ(stations.rows, (std::vector<std::string>{"Bern 553", "Sion 482"}));
  StandardTable none = ReadStandardTable(stdrd, "A.2.11");
  EXPECT_EQ(none.keyLine, -1);
  EXPECT_TRUE(none.rows.empty());

  Session s;
  s.Stdrd = stdrd;
  s.programDir = "/prog";
  // The picture line under A.2.10 holds a backslash path, which is joined to the program folder
  // with forward slashes.
  s.Stdrd[3] = "Bilder\\n50.bmp";
  EXPECT_EQ(StandardPicturePath(s, "A.2.10"), "/prog/Bilder/n50.bmp");
  // A key with no section gives an empty path.
  EXPECT_EQ(StandardPicturePath(s, "A.2.7"), "");
}

TEST(StandardFile, OpenReplacesTheTextAndResetsTheStation) {
  Session s;
  s.Stdrd.assign(kStdrdLines, "alt");
  s.project.basics = {};
  s.project.basics.Station = 4;
  s.project.basics.StationBase = 20;
  s.project.basics.BasicsOk = s.project.basics.ResultsOk = -1;
  s.project.basics.N50 = 1.5f;
  MessageSink sink;
  // The second line, 1, sets the language to French, so both the file line and the notice are in
  // French.
  StandardOpenResult r = OpenStandardBytes(s, crlf({"Norme SIA 384.201", "1", "A.2.3", "---", "==="}),
                                           "/p/Standard-SIA-f.txt", sink);
  ASSERT_TRUE(r.ok) << sink.error;
  EXPECT_EQ(s.settings.Sprak, 1);
  EXPECT_EQ(r.fileLine, "Fichier  /p/Standard-SIA-f.txt  ouvert      Norme SIA 384.201");
  EXPECT_EQ(s.Stdrd[5], "") << "all 8501 lines were emptied first";
  EXPECT_EQ(s.project.basics.Station, 0);
  EXPECT_EQ(s.project.basics.StationBase, 0);
  EXPECT_EQ(s.project.basics.BasicsOk, 0);
  EXPECT_EQ(s.project.basics.ResultsOk, 0);
  EXPECT_TRUE(r.unloadBasicsWindow);
  ASSERT_EQ(sink.notices.size(), 1u);
  EXPECT_EQ(sink.notices[0],
            "Contr\xC3\xB4lez les entr\xC3\xA9"
            "es du menu Bases !");

  // Between the two opens N50 is set to 0, and the flags are already 0 from the first open; the
  // second open gives no notice.
  sink.clear();
  s.project.basics.N50 = 0;
  // Language 2 gives the German file line and sets Sprak to 2.
  r = OpenStandardBytes(s, crlf({"DIN", "2", "==="}), "/p/Standard-DIN.txt", sink);
  EXPECT_EQ(r.fileLine,
            "Datei  /p/Standard-DIN.txt  ge\xC3\xB6"
            "ffnet      DIN");
  EXPECT_TRUE(sink.notices.empty());
  EXPECT_EQ(s.settings.Sprak, 2);
}

TEST(StandardFile, OpenWithoutEndLineKeepsLanguageAndFileLine) {
  Session s;
  s.settings.Sprak = 3;
  MessageSink sink;
  // A failed open keeps language 3 and gives no file line, but the three lines it read stay.
  StandardOpenResult r = OpenStandardBytes(s, crlf({"Norm", "0", "A.2.3"}), "/p/Standard-x.txt", sink);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(sink.error,
            "Fehler beim \xC3\x96"
            "ffnen von /p/Standard-x.txt: Dateiende vor der Endzeile \"===\" erreicht (Zeile 4)");
  EXPECT_EQ(s.settings.Sprak, 3);
  EXPECT_TRUE(r.fileLine.empty());
  EXPECT_EQ(s.Stdrd[2], "A.2.3") << "the lines read so far stay";

  sink.clear();
  // The missing file still leaves the text cleared: the first line from the previous attempt is
  // gone.
  r = OpenStandardFile(s, "/gibt/es/nicht.txt", sink);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(sink.error,
            "Fehler beim \xC3\x96"
            "ffnen von /gibt/es/nicht.txt: Datei oder Ordner nicht gefunden");
  EXPECT_EQ(s.Stdrd[0], "") << "the text stays empty";
}

TEST(StandardFile, ProjectCopyReplacesTheWholeTextAndTheLanguage) {
  auto a = std::make_unique<Session>();
  a->Stdrd = testing::smallStandard(2);
  std::string bytes, description;
  ASSERT_TRUE(WriteProjectBytes(*a, bytes, description));
  Session s;
  // Filled with a section the copied text does not have, to show that no old line survives.
  s.Stdrd.assign(kStdrdLines, "A.2.11 alte Tabelle");
  s.settings.Sprak = 0;
  s.app.DlgPath = "/p/a.dh";
  MessageSink sink;
  ASSERT_TRUE(ReadProjectBytes(s, bytes, sink).ok) << sink.error;
  // The language comes from the project's copy of the standard, here 2.
  EXPECT_EQ(s.settings.Sprak, 2);
  EXPECT_EQ(s.Stdrd, a->Stdrd);
  EXPECT_EQ(FindSection(s.Stdrd, "A.2.11"), -1) << "no section of the previous text is left over";
}

TEST(StandardFile, LanguageNumberAndFileNames) {
  std::vector<std::string> stdrd(kStdrdLines);
  int16_t sprak = -1;
  // Leading spaces and text after the number are accepted, while 4 and -1 lie outside 0 to 3 and
  // are refused.
  for (auto [text, ok, value] : {std::tuple{"0", true, 0},
                                 {" 3", true, 3},
                                 {"1 (fr)", true, 1},
                                 {"4", false, 0},
                                 {"-1", false, 0},
                                 {"", true, 0}}) {
    stdrd[1] = text;
    // Reset on each row so that a value left over from the previous row cannot pass.
    sprak = -1;
    EXPECT_EQ(StandardSprak(stdrd, sprak), ok) << text;
    if (ok) {
      EXPECT_EQ(sprak, value) << text;
    }
  }
  // One file name for each language number from 0 to 3.
  EXPECT_EQ(StandardFileName(0), "Standard-SIA-d.txt");
  EXPECT_EQ(StandardFileName(1), "Standard-SIA-f.txt");
  EXPECT_EQ(StandardFileName(2), "Standard-DIN.txt");
  EXPECT_EQ(StandardFileName(3), "Standard-ÖNORM.txt");
}

}  // namespace
}  // namespace mirta
