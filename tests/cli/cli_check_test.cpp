// mirta54-cli check end to end: what a small project of known contents holds,
// an older file, the sample, and damaged files (exit 1 with the reader's
// message, nothing written).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "../core/model/files_support.h"
#include "cli_support.h"
#include "files/project_file.h"

namespace {

using cli_test::CliRun;
using cli_test::CliTest;
using cli_test::quoted;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

// 3 materials, 2 components, 2 zones, 3 rooms with 2 + 0 + 5 lines.
std::unique_ptr<mirta::Session> knownProject(const std::string& title = "MIRTA-54") {
  // The title becomes the version the file is written under, as the older-file test shows by
  // passing "MIRTA-52". The keys are sparse (4, 12, 1200; 3, 150; 1, 2, 4999), so the counts in
  // the report must come from filled entries, not from the highest key. The last argument of
  // fillRoom is the room's line count: 2 + 0 + 5 gives "lines: 7".
  auto s = std::make_unique<mirta::Session>();
  mirta::testing::ValueGen g;
  mirta::Project& p = s->project;
  s->app.Titel = title;
  s->Stdrd = mirta::testing::smallStandard(0);
  p.materials[4] = {"Kalk", 1800, 0.87f, ""};
  p.materials[12] = {"Beton", 2400, 2.3f, ""};
  p.materials[1200] = {"Holz", 500, 0.13f, ""};
  mirta::testing::fillComponent(p.components[3], g, "Aussenwand", 2);
  mirta::testing::fillComponent(p.components[150], g, "Fenster", 0);
  p.basics.ZoneCount = 2;
  mirta::testing::fillZone(p.zones[1], g, "EG");
  mirta::testing::fillZone(p.zones[2], g, "OG");
  mirta::testing::fillRoom(p.rooms[1], g, "Wohnen", 1, 2);
  mirta::testing::fillRoom(p.rooms[2], g, "Bad", 1, 0);
  mirta::testing::fillRoom(p.rooms[4999], g, "Estrich", 2, 5);
  // Obj[0] appears as the report's title and Obj[35] as its saved date.
  p.Obj[0] = "Haus am See";
  p.Obj[35] = "01.02.2025";
  // The flags and Qhl are set by hand and never calculated, so the check report must show the
  // stored values unchanged.
  p.basics.BasicsOk = -1;
  p.basics.ResultsOk = -1;
  p.building.Qhl = 1234.5f;
  p.Abwei[0] = "keine";
  return s;
}

// Writes the project to memory, not to disk. A failed write is only a non-fatal expectation
// carrying the writer's description, and the bytes are still returned.
std::string bytesOf(const mirta::Session& s) {
  std::string bytes, description;
  EXPECT_TRUE(mirta::WriteProjectBytes(s, bytes, description)) << description;
  return bytes;
}

class CliCheck : public CliTest {};

TEST_F(CliCheck, TellsWhatTheFileHolds) {
  const fs::path file = write("haus.dh", bytesOf(*knownProject()));
  // The whole of standard output is compared, so any added, removed or reordered line in the check
  // report fails here.
  CliRun r = cli("check " + quoted(file));
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "file: " + file.string() +
                       "\n"
                       "file version: MIRTA-54 (54)\n"
                       "title: Haus am See\n"
                       "saved: 01.02.2025\n"
                       "standard: SIA 384.201 Testnorm\n"
                       "materials: 3\n"
                       "components: 2\n"
                       "zones: 2\n"
                       "rooms: 3\n"
                       "lines: 7\n"
                       "BasicsOk: -1\n"
                       "ResultsOk: -1\n"
                       "Qhl: 1234.5 W\n");

  // The same as JSON on standard output, the readable report on standard error.
  r = cli("check " + quoted(file) + " --json -");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_THAT(r.out,
              HasSubstr("\"counts\":{\"materials\":3,\"components\":2,\"zones\":2,\"rooms\":3,\"lines\":7}"));
  EXPECT_THAT(r.out, HasSubstr("\"BasicsOk\":-1,\"ResultsOk\":-1,\"Qhl\":1234.5"));
  EXPECT_THAT(r.out, HasSubstr("\"title\":\"Haus am See\""));
  // A file of the current version is not flagged as having results that are not current.
  EXPECT_THAT(r.out, HasSubstr("\"resultsNotCurrent\":false"));
  EXPECT_THAT(r.err, HasSubstr("rooms: 3\n"));

  // The delivered sample reads.
  r = cli("check " + quoted(sample()));
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_THAT(r.out, HasSubstr("file version: MIRTA-54 (54)\n"));
}

TEST_F(CliCheck, OlderFileShowsWhatOpenChangesAndStaysAsItWas) {
  const std::string bytes = bytesOf(*knownProject("MIRTA-52"));
  const fs::path file = write("alt.dh", bytes);
  // The timestamp and, further down, the bytes are both compared to show that check only reads the
  // file.
  const auto before = fs::last_write_time(file);
  CliRun r = cli("check " + quoted(file));
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_THAT(r.out, HasSubstr("file version: MIRTA-52 (52)\n"));
  // As stored: Open would clear both flags after recalculating the rooms.
  EXPECT_THAT(r.out, HasSubstr("BasicsOk: -1\nResultsOk: -1\n"));
  EXPECT_THAT(r.out, HasSubstr("mended: written by MIRTA-52: Open marks the results as not current"));
  EXPECT_THAT(r.out, HasSubstr("mended: older than version 53: Open recalculates the rooms"));
  // The notice comes from the reader in German and is passed through as it is.
  EXPECT_THAT(r.out, HasSubstr("notice: Die DH-Datei ist nicht kompatibel zur aktuellen Norm"));
  EXPECT_EQ(cli_test::slurp(file), bytes) << "check never writes";
  EXPECT_EQ(fs::last_write_time(file), before);

  // A file without the deviations at its end is read, and says so.
  const std::string current = bytesOf(*knownProject());
  // The file is cut just before the deviations marker. If the marker were missing, find would
  // return npos, substr would keep the whole file, and the expectation below would fail.
  const fs::path shortFile = write("kurz.dh", current.substr(0, current.find("ABWEICHUNGEN")));
  r = cli("check " + quoted(shortFile));
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_THAT(r.out, HasSubstr("mended: the file ends after the rooms (no deviations)"));
}

TEST_F(CliCheck, DamagedFilesExitWithOneAndTheReadersMessage) {
  const std::string good = bytesOf(*knownProject());
  // Replaces only the first occurrence. A missing pattern fails the expectation, and replace at
  // npos then throws std::out_of_range.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string b = good;
    const size_t at = b.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return b.replace(at, from.size(), to);
  };
  // The fixed seed makes the noise bytes the same on every run, and the mask keeps each value to
  // one byte.
  std::mt19937 random(54);
  std::string noise(4096, '\0');
  for (char& c : noise) c = static_cast<char>(random() & 0xFF);
  struct Case {
    std::string name, bytes, description;
  };
  // "huge" is above the float range, since Qhl is stored as a float. "longline" puts 10 << 20 =
  // 10,485,760 digits into one field.
  const Case cases[] = {
      {"truncated", good.substr(0, good.size() / 2), "Dateiende vor Zeile"},
      {"empty", "", "Dateiende vor Zeile 1 erreicht"},
      {"word", replaced("1800,", "schwer,"), "\"schwer\" ist keine Zahl"},
      {"nan", replaced("1800,", "NaN,"), "\"NaN\" ist keine Zahl"},
      {"inf", replaced("1800,", "Inf,"), "\"Inf\" ist keine Zahl"},
      {"huge", replaced("1234.5", "1e39"), "die Zahl 1e39 liegt ausserhalb des Bereichs"},
      {"longline", replaced("1800,", std::string(10 << 20, '7') + ","), "liegt ausserhalb des Bereichs"},
      {"noise", noise, "Fehler beim"},
  };
  // Every damaged file must give exit code 1, empty standard output, and standard error that
  // starts with the reader's prefix and the file path. rfind(..., 0) == 0 tests for that prefix.
  for (const Case& c : cases) {
    const fs::path file = write(c.name + ".dh", c.bytes);
    CliRun r = cli("check " + quoted(file));
    EXPECT_EQ(r.code, 1) << c.name;
    EXPECT_EQ(r.out, "") << c.name;
    EXPECT_EQ(r.err.rfind("Fehler beim \xC3\x96"
                          "ffnen von " +
                              file.string() + ": ",
                          0),
              0u)
        << c.name << ": " << r.err;
    EXPECT_THAT(r.err, HasSubstr(c.description)) << c.name;
  }
  // Even when the file cannot be read, --json - still prints JSON, with readable set to false.
  CliRun r = cli("check " + quoted(dir_ / "fehlt.dh") + " --json -");
  EXPECT_EQ(r.code, 1);
  EXPECT_THAT(r.out, HasSubstr("\"readable\":false"));
  EXPECT_THAT(r.err, HasSubstr("Datei oder Ordner nicht gefunden"));
  // A folder passed as the file is a read failure (exit 1), not a usage error.
  EXPECT_EQ(cli("check " + quoted(dir_)).code, 1) << "a folder";
  // Usage errors exit with 2: no file, two files, or --json without a destination.
  EXPECT_EQ(cli("check").code, 2);
  EXPECT_EQ(cli("check a.dh b.dh").code, 2);
  EXPECT_EQ(cli("check a.dh --json").code, 2);
}

}  // namespace
