// mirta54-cli convert IN.dh OUT.dh end to end: a project at every capacity
// limit comes back field by field, an older file is brought up to date, and a
// failed convert or calc never leaves a partly written OUT file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "../core/model/files_support.h"
#include "cli_support.h"
#include "files/project_file.h"

namespace {

using cli_test::CliRun;
using cli_test::CliTest;
using cli_test::quoted;
using ::testing::HasSubstr;
namespace fs = std::filesystem;
namespace mt = mirta::testing;

// Every table full: 1200 materials, 150 components of the most layers, 150
// zones, 5000 rooms of the most lines, the longest standard text, all project
// information and deviation lines.
std::unique_ptr<mirta::Session> fullProject() {
  auto s = std::make_unique<mirta::Session>();
  mirta::Project& p = s->project;
  mt::ValueGen g;
  for (int c = 1; c <= mirta::kMaxMaterial; ++c)
    p.materials[c] = {"Baustoff " + std::to_string(c) + ", Qualität é", static_cast<int16_t>(c * 3 - 1800),
                      g.f(), c % 2 ? "" : "Quelle, SIA"};
  for (int i = 1; i <= mirta::kMaxComponent; ++i)
    mt::fillComponent(p.components[i], g, "Bauteil " + std::to_string(i) + " Ä", mirta::kMaxLayer);
  p.basics.ZoneCount = mirta::kMaxZone;
  for (int z = 1; z <= mirta::kMaxZone; ++z) mt::fillZone(p.zones[z], g, "Zone " + std::to_string(z));
  for (int r = 0; r <= mirta::kMaxRoom; ++r)
    mt::fillRoom(p.rooms[r], g, "Raum " + std::to_string(r), r % (mirta::kMaxZone + 1), mirta::kMaxLine);
  for (int i = 0; i < mirta::kObjCount; ++i) p.Obj[i] = "Objekt " + std::to_string(i) + ", Genève";
  for (int i = 0; i < mirta::kAbweiCount; ++i) p.Abwei[i] = "Abweichung " + std::to_string(i);
  p.basics.BasicsOk = -1;
  p.basics.ResultsOk = -1;
  p.basics.StationBase = 7;
  p.building.Qhl = g.f();
  for (int i = 0; i < mirta::kStdrdLines - 1; ++i)
    s->Stdrd[i] = "Normzeile " + std::to_string(i) + "  1.5  0.45";
  s->Stdrd[1] = "0";
  s->Stdrd[mirta::kStdrdLines - 1] = "===";
  return s;
}

std::string bytesOf(const mirta::Session& s) {
  std::string bytes, description;
  EXPECT_TRUE(mirta::WriteProjectBytes(s, bytes, description)) << description;
  return bytes;
}

std::unique_ptr<mirta::Session> readBack(const fs::path& file) {
  auto s = std::make_unique<mirta::Session>();
  s->app.DlgPath = file.string();
  mirta::MessageSink sink;
  EXPECT_TRUE(mirta::ReadProjectFile(*s, sink).ok) << sink.error;
  return s;
}

class CliProjectConvert : public CliTest {};

TEST_F(CliProjectConvert, EveryCapacityLimitComesBackFieldByField) {
  auto original = fullProject();
  const fs::path in = write("voll.dh", bytesOf(*original));
  const fs::path out = dir_ / "neu.dh";
  CliRun r = cli("convert " + quoted(in) + " " + quoted(out));
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  auto back = readBack(out);
  EXPECT_THAT(back->project.Obj[mirta::kObjCount - 1],
              ::testing::MatchesRegex("[0-9]{2}\\.[0-9]{2}\\.[0-9]{4}"))
      << "the save date";
  back->project.Obj[mirta::kObjCount - 1] = original->project.Obj[mirta::kObjCount - 1];
  mt::expectSameProject(*original, *back);
  EXPECT_EQ(back->Stdrd, original->Stdrd);
  EXPECT_EQ(back->app.FileHead, "MIRTA-54");
}

TEST_F(CliProjectConvert, OlderFileIsBroughtUpToDateAsOpenDoes) {
  // The sample house written as version 52: Open recalculates its rooms and
  // marks the basics and results as not checked.
  auto s = std::make_unique<mirta::Session>();
  s->app.DlgPath = sample().string();
  mirta::MessageSink sink;
  ASSERT_TRUE(mirta::ReadProjectFile(*s, sink).ok) << sink.error;
  s->app.Titel = "MIRTA-52";
  const fs::path in = write("alt.dh", bytesOf(*s));
  const fs::path out = dir_ / "aktuell.dh";
  CliRun r = cli("convert " + quoted(in) + " " + quoted(out));
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_THAT(r.out, HasSubstr("Die DH-Datei ist nicht kompatibel"));
  auto back = readBack(out);
  EXPECT_EQ(back->app.FileHead, "MIRTA-54");
  EXPECT_EQ(back->project.basics.BasicsOk, 0);
  EXPECT_EQ(back->project.basics.ResultsOk, 0);
  EXPECT_EQ(back->project.rooms[1].Rbez, s->project.rooms[1].Rbez);
  EXPECT_FLOAT_EQ(back->project.rooms[1].Qhr, s->project.rooms[1].Qhr) << "recalculated to the same load";
}

TEST_F(CliProjectConvert, FailuresLeaveTheOutputFileAsItWas) {
  const fs::path out = write("ziel.dh", "alt");
  const fs::path damaged = write("kaputt.dh", cli_test::slurp(sample()).substr(0, 5000));
  struct Case {
    std::string args;
    int code;
  };
  const Case cases[] = {
      {"convert " + quoted(damaged) + " " + quoted(out), 1},
      {"calc " + quoted(damaged) + " -o " + quoted(out), 1},
      {"convert " + quoted(sample()) + " " + quoted(dir_ / "ziel.txt"), 1},  // not a .dh name
      {"convert " + quoted(sample()) + " " + quoted(dir_ / "fehlt" / "ziel.dh"), 1},
      {"convert " + quoted(sample()) + " " + quoted(out) + " --decimal-comma", 2},
  };
  for (const Case& c : cases) {
    CliRun r = cli(c.args);
    EXPECT_EQ(r.code, c.code) << c.args << "\n" << r.err;
    EXPECT_NE(r.err, "") << c.args;
    EXPECT_EQ(cli_test::slurp(out), "alt") << c.args;
  }
  EXPECT_FALSE(fs::exists(dir_ / "ziel.txt"));
  // Nothing but the files of the test: no temporary file is left behind.
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
  EXPECT_THAT(names, ::testing::UnorderedElementsAre("ziel.dh", "kaputt.dh", "stdout.txt", "stderr.txt"));
}

}  // namespace
