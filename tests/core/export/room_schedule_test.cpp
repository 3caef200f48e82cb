// The room schedule: the building calculation's results row by row, refused
// while they are not current, and its three file forms.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/recalculate.h"
#include "export/room_schedule.h"
#include "export/schedule_writers.h"
#include "files/project_file.h"
#include "model/messages.h"

using namespace mirta;
namespace fs = std::filesystem;

namespace {

// The small house of the fixtures, read and calculated as the building window does.
std::unique_ptr<Session> calculatedSmallHouse() {
  // Reads the fixture's bytes and calculates them; ResultsOk of -1 is the state in which the
  // schedule is built, since the refusal test below gets a refusal by setting it to 0.
  auto s = std::make_unique<Session>();
  std::ifstream f(std::string(MIRTA_FIXTURES) + "/small_house.dh", std::ios::binary);
  std::stringstream bytes;
  bytes << f.rdbuf();
  MessageSink sink;
  s->app.DlgPath = "small_house.dh";
  s->app.FileTitle = "small_house";
  // EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions returning void.
  // A failed read still returns the session, and the tests then fail on their own checks.
  EXPECT_TRUE(ReadProjectBytes(*s, bytes.str(), sink).ok) << sink.error;
  RecalculateAll(*s);
  EXPECT_EQ(s->project.basics.ResultsOk, -1);
  return s;
}

// Turns a column id into an index into row.cells, so the enum's values must follow the cell order.
size_t col(ScheduleColumnId id) { return static_cast<size_t>(id); }
// Records a failure when the cell has no number and returns -1, so one missing number does not
// stop the rest of the test.
double number(const ScheduleRow& row, ScheduleColumnId id) {
  const ScheduleCell& c = row.cells[col(id)];
  EXPECT_TRUE(c.number.has_value());
  return c.number.value_or(-1);
}

std::string readFile(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

}  // namespace

TEST(RoomSchedule, RowsAreTheBuildingCalculationsResults) {
  auto s = calculatedSmallHouse();
  const Project& p = s->project;
  std::string reason;
  // The result is tested as a bool. On refusal, reason carries the text shown to the user.
  auto schedule = BuildRoomSchedule(*s, reason);
  ASSERT_TRUE(schedule) << reason;
  // There is one row per room counted in AnzRme.
  ASSERT_EQ(schedule->rooms.size(), static_cast<size_t>(p.building.AnzRme));
  double sum = 0;
  for (const ScheduleRow& row : schedule->rooms) {
    // The Number column holds the room's index into p.rooms. Each row is therefore checked against
    // its own room, whatever the row order.
    const int r = static_cast<int>(number(row, ScheduleColumnId::Number));
    const Room& room = p.rooms[static_cast<size_t>(r)];
    SCOPED_TRACE(room.Rbez);
    EXPECT_EQ(*row.cells[col(ScheduleColumnId::Designation)].text, room.Rbez);
    EXPECT_EQ(number(row, ScheduleColumnId::PhiHl), room.Qhr);
    // PhiT is expected to equal the Qt held in the room's line slot 0.
    EXPECT_EQ(number(row, ScheduleColumnId::PhiT), room.lines[0].Qt);
    EXPECT_EQ(number(row, ScheduleColumnId::PhiV), room.Qvr);
    EXPECT_EQ(number(row, ScheduleColumnId::Area), room.Ar);
    EXPECT_EQ(number(row, ScheduleColumnId::ThetaInt), room.Ti);
    EXPECT_EQ(*row.cells[col(ScheduleColumnId::ZoneName)].text,
              p.zones[static_cast<size_t>(room.RoomZone)].Zon);
    sum += room.Qhr;
  }
  // A positive sum shows the fixture really carries loads. Otherwise the equality checks could
  // pass on all-zero values.
  EXPECT_GT(sum, 0);
  // There is one zone row per ZoneCount.
  ASSERT_EQ(schedule->zones.size(), static_cast<size_t>(p.basics.ZoneCount));
  for (const ScheduleRow& row : schedule->zones) {
    const Zone& z = p.zones[static_cast<size_t>(number(row, ScheduleColumnId::Number))];
    EXPECT_EQ(number(row, ScheduleColumnId::PhiHl), z.Qhlz);
    EXPECT_EQ(number(row, ScheduleColumnId::Area), z.Arz);
    // Not stored per zone: left empty rather than recomputed.
    EXPECT_TRUE(row.cells[col(ScheduleColumnId::PhiT)].empty());
  }
  EXPECT_EQ(number(schedule->building, ScheduleColumnId::PhiHl), p.building.Qhl);
  // The building row's area is expected to equal zone slot 0's Arz.
  EXPECT_EQ(number(schedule->building, ScheduleColumnId::Area), p.zones[0].Arz);
}

TEST(RoomSchedule, RefusedWithTheReasonWhileResultsAreNotCurrent) {
  auto s = calculatedSmallHouse();
  // Results are marked not current. The reason's language follows settings.Sprak: 0 gives German,
  // 1 gives French.
  s->project.basics.ResultsOk = 0;
  std::string reason;
  EXPECT_FALSE(BuildRoomSchedule(*s, reason));
  EXPECT_NE(reason.find("nicht aktuell"), std::string::npos) << reason;
  s->settings.Sprak = 1;
  EXPECT_FALSE(BuildRoomSchedule(*s, reason));
  EXPECT_NE(reason.find("pas à jour"), std::string::npos) << reason;
}

// A designation taken from the list of older versions ("Küche ") ends in a
// blank; the schedule writes it without.
TEST(RoomSchedule, DesignationsWithoutTrailingBlanks) {
  auto s = calculatedSmallHouse();
  int first = 0;
  // Picks the lowest-numbered room with a load. The test expects that room to be the schedule's
  // first row.
  for (int r = 1; r <= kMaxRoom && !first; ++r)
    if (s->project.rooms[static_cast<size_t>(r)].Qhr != 0) first = r;
  ASSERT_GT(first, 0);
  s->project.rooms[static_cast<size_t>(first)].Rbez = "Küche ";
  std::string reason;
  auto schedule = BuildRoomSchedule(*s, reason);
  ASSERT_TRUE(schedule) << reason;
  EXPECT_EQ(*schedule->rooms.front().cells[col(ScheduleColumnId::Designation)].text, "Küche");
  // The trimmed designation needs no quoting, so it sits between bare commas.
  EXPECT_NE(ScheduleCsv(*schedule).find(",Küche,"), std::string::npos);
}

TEST(RoomSchedule, CsvQuotesSeparatorsAndQuotesAndKeepsAccents) {
  auto s = calculatedSmallHouse();
  // This is the same search as in the trailing-blank test, written as a lambda that returns 0 when
  // no room has a load.
  const int first = [&] {
    for (int r = 1; r <= kMaxRoom; ++r)
      if (s->project.rooms[static_cast<size_t>(r)].Qhr != 0) return r;
    return 0;
  }();
  ASSERT_GT(first, 0);
  // The designation holds the ';' separator, double quotes and UTF-8 accents, to exercise both
  // separators and quoting.
  s->project.rooms[static_cast<size_t>(first)].Rbez = "Küche; \"neu\" été";
  std::string reason;
  auto schedule = BuildRoomSchedule(*s, reason);
  ASSERT_TRUE(schedule);

  const std::string plain = ScheduleCsv(*schedule);
  // rfind(x, 0) == 0 is a prefix test: the header must start with these column keys.
  EXPECT_EQ(plain.rfind("kind,number,designation,zone,zone_name,theta_int_C", 0), 0u);
  // The quote makes the field quoted; its quotes are doubled.
  EXPECT_NE(plain.find(",\"Küche; \"\"neu\"\" été\","), std::string::npos);

  // decimalComma switches the separator to ';' and starts the text with the UTF-8 byte order mark.
  const std::string german = ScheduleCsv(*schedule, {.decimalComma = true});
  EXPECT_EQ(german.rfind("\xEF\xBB\xBFkind;number;", 0), 0u);
  EXPECT_NE(german.find(";\"Küche; \"\"neu\"\" été\";"), std::string::npos);
  // Decimal commas, and no field runs into the next: every line has as many fields as the header.
  std::istringstream lines(german);
  std::string line;
  size_t lineNo = 0;
  while (std::getline(lines, line)) {
    ++lineNo;
    // Fields are counted by ';' outside quotes. A doubled quote "" toggles twice, so a field such
    // as "a;""b""" stays one field.
    size_t fields = 1;
    bool quoted = false;
    for (char c : line) {
      if (c == '"') quoted = !quoted;
      if (c == ';' && !quoted) ++fields;
    }
    EXPECT_EQ(fields, ScheduleColumns().size()) << "line " << lineNo << ": " << line;
    // No '.' may appear anywhere, header included. Every number must use the comma and no column
    // key may contain a dot.
    EXPECT_EQ(line.find('.'), std::string::npos) << line;
  }
}

TEST(RoomSchedule, JsonAndXlsxFilesAndAFailedWriteLeavesNothing) {
  auto s = calculatedSmallHouse();
  std::string reason;
  auto schedule = BuildRoomSchedule(*s, reason);
  ASSERT_TRUE(schedule);
  // The process id keeps the directory apart from other runs of the test at the same time.
  const fs::path dir = fs::temp_directory_path() / ("mirta_schedule_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::string description;
  ASSERT_TRUE(WriteSchedule(*schedule, ScheduleFormat::Json, (dir / "s.json").string(), {}, description))
      << description;
  const auto j = nlohmann::json::parse(readFile(dir / "s.json"));
  EXPECT_EQ(j["rooms"].size(), schedule->rooms.size());
  // EXPECT_FLOAT_EQ compares as float within 4 units in the last place.
  EXPECT_FLOAT_EQ(j["building"]["phi_hl_W"].get<float>(), s->project.building.Qhl);
  // A zone cell left empty in the schedule becomes JSON null.
  EXPECT_TRUE(j["zones"][0]["phi_t_W"].is_null());

  ASSERT_TRUE(WriteSchedule(*schedule, ScheduleFormat::Xlsx, (dir / "s.xlsx").string(), {}, description))
      << description;
  // An XLSX file is a zip archive, which starts with the bytes "PK".
  EXPECT_EQ(readFile(dir / "s.xlsx").substr(0, 2), "PK");  // a zip container

  // This target lies inside a folder that does not exist. Each format must fail with a description
  // and must not create the folder.
  const fs::path missing = dir / "no such folder" / "s.xlsx";
  for (ScheduleFormat f : {ScheduleFormat::Csv, ScheduleFormat::Xlsx, ScheduleFormat::Json}) {
    description.clear();
    EXPECT_FALSE(WriteSchedule(*schedule, f, missing.string(), {}, description));
    EXPECT_FALSE(description.empty());
  }
  EXPECT_FALSE(fs::exists(dir / "no such folder"));
  size_t files = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++files;
  // Only s.json and s.xlsx may remain, so a failed write must leave no partial or temporary file
  // in the directory.
  EXPECT_EQ(files, 2u) << "a temporary file was left behind";
  fs::remove_all(dir);
}

TEST(RoomSchedule, ProposedFileSitsBesideTheProject) {
  // The proposed name is the project's stem plus "_Raumliste.csv", or "_locaux.csv" when the flag
  // is true. A "*" stem falls back to "Projekt".
  EXPECT_EQ(ProposedSchedulePath("/p/Haus.dh", false), "/p/Haus_Raumliste.csv");
  EXPECT_EQ(ProposedSchedulePath("/p/Maison.dh", true), "/p/Maison_locaux.csv");
  EXPECT_EQ(ProposedSchedulePath("/p/*.dh", false), "/p/Projekt_Raumliste.csv");
}

TEST(RoomSchedule, FormatFollowsTheExtension) {
  // Extensions match regardless of case. A missing or unknown extension gives CSV.
  EXPECT_EQ(ScheduleFormatOfPath("a/b.XLSX"), ScheduleFormat::Xlsx);
  EXPECT_EQ(ScheduleFormatOfPath("b.json"), ScheduleFormat::Json);
  EXPECT_EQ(ScheduleFormatOfPath("b.csv"), ScheduleFormat::Csv);
  EXPECT_EQ(ScheduleFormatOfPath("b"), ScheduleFormat::Csv);
}

// Every number as the shortest decimal that reads back to the stored single-
// precision value, in all three forms; designations without their filling blanks.
TEST(RoomSchedule, NumbersAreTheShortestTextOfTheStoredFloat) {
  auto s = calculatedSmallHouse();
  std::string reason;
  auto schedule = BuildRoomSchedule(*s, reason);
  ASSERT_TRUE(schedule) << reason;
  const struct {
    float stored;
    const char* point;  // CSV, JSON and the XLSX cell value
    const char* comma;  // CSV with a decimal comma
  } cases[] = {
      {0.96f, "0.96", "0,96"},
      {29.4f, "29.4", "29,4"},
      {10.46f, "10.46", "10,46"},
      {9.3f, "9.3", "9,3"},
      {0.1f, "0.1", "0,1"},
      {1234567.9f, "1234567.9", "1234567,9"},
      {0.96000004f, "0.96000004", "0,96000004"},  // a computed value that is not 0.96
      {-0.0f, "0", "0"},
      {12400000.0f, "12400000", "12400000"},
      {0.000123f, "0.000123", "0,000123"},
  };
  // The first room row is edited in place: its Volume cell is rewritten for each case and the CSV
  // and JSON are regenerated.
  ScheduleRow& row = schedule->rooms.at(0);
  row.cells[col(ScheduleColumnId::Designation)].text = "Küche";
  const size_t volume = col(ScheduleColumnId::Volume);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.point);
    row.cells[volume].number = c.stored;
    const std::string csv = ScheduleCsv(*schedule);
    // Cuts out the first line starting with "room,", from just after its newline to the next
    // newline.
    const std::string line = csv.substr(csv.find("\nroom,") + 1,
                                        csv.find('\n', csv.find("\nroom,") + 1) - csv.find("\nroom,") - 1);
    EXPECT_NE(line.find(std::string(",") + c.point + ","), std::string::npos) << line;
    const std::string german = ScheduleCsv(*schedule, {.decimalComma = true});
    EXPECT_NE(german.find(std::string(";") + c.comma + ";"), std::string::npos);
    const std::string json = ScheduleJson(*schedule);
    // This assumes the JSON writer puts one space after the colon and another key after volume_m3.
    EXPECT_NE(json.find(std::string("\"volume_m3\": ") + c.point + ","), std::string::npos)
        << json.substr(0, 700);
    // The XLSX cell: the double of that decimal, which a spreadsheet shows
    // (15 significant digits) as the decimal, and which reads back to the stored value.
    const double cell = ScheduleCellValue(c.stored);
    EXPECT_EQ(cell, std::stod(c.point));
    char shown[64];
    std::snprintf(shown, sizeof shown, "%.15G", cell);
    EXPECT_STREQ(shown, c.point);
    // Narrowing the cell back to float must give the stored bits exactly.
    EXPECT_EQ(static_cast<float>(cell), c.stored);
  }
}

TEST(RoomSchedule, DesignationsWithoutFillingBlanks) {
  auto s = calculatedSmallHouse();
  int first = 0;
  // Counting down while overwriting leaves first at the lowest-numbered room with a load, the same
  // room the earlier tests pick.
  for (int r = kMaxRoom; r >= 1; --r)
    if (s->project.rooms[static_cast<size_t>(r)].Qhr != 0) first = r;
  ASSERT_GT(first, 0);
  Room& room = s->project.rooms[static_cast<size_t>(first)];
  room.Rbez = "Küche ";
  // The zone name gets blanks on both sides, so trimming must cover leading blanks too.
  s->project.zones[static_cast<size_t>(room.RoomZone)].Zon = " Wohnen  ";
  std::string reason;
  auto schedule = BuildRoomSchedule(*s, reason);
  ASSERT_TRUE(schedule);
  const ScheduleRow& row = schedule->rooms.at(0);
  EXPECT_EQ(*row.cells[col(ScheduleColumnId::Designation)].text, "Küche");
  EXPECT_EQ(*row.cells[col(ScheduleColumnId::ZoneName)].text, "Wohnen");
  EXPECT_NE(ScheduleCsv(*schedule).find(",Küche,"), std::string::npos);
  // JSON also holds the trimmed designation.
  EXPECT_NE(ScheduleJson(*schedule).find("\"Küche\""), std::string::npos);
}
