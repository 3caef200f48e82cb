// The comparison as a table: the order by difference, the cell texts, and its
// CSV, JSON and XLSX forms written with the room schedule's writers.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "compare/comparison_report.h"
#include "compare/comparison_table.h"
#include "compare/comparison_writers.h"
#include "model/text.h"
#include "reports/recording_printer.h"

namespace mirta {
namespace {

namespace fs = std::filesystem;

// Only θe and Φhl are set. Every other quantity is absent, so these rows lack it in orders, cells
// and files.
ComparedRow roomRow(int n, double hlProject, double hlOther) {
  ComparedRow r;
  r.kind = ComparedRowKind::Room;
  r.number = n;
  r.designation = "Raum " + std::to_string(n);
  r.zone = 1;
  r.zoneName = "EG";
  r.values[static_cast<size_t>(ComparedQuantity::ThetaE)] = ComparedValue{-7, -9};
  r.values[static_cast<size_t>(ComparedQuantity::PhiHl)] = ComparedValue{hlProject, hlOther};
  return r;
}

// Three rooms (changes +10, -30 and +2 W; +10 %, -10 %, +20 %), one zone, the building.
StandardComparison sample() {
  StandardComparison c;
  c.projectTitle = "Haus";
  c.projectStandard = "Schweiz alt";
  c.otherStandard = "Schweiz neu";
  c.otherPath = "Standard-neu.txt";
  c.stationName = "Bern";
  c.stationLine = "Referenzort «Bern»: Klimawerte aus der verglichenen Standard-Datei";
  // Te,Ref differs by -2. rho*cp is equal and marked as not differing, so only Te,Ref reaches the
  // head lines.
  c.inputs = {{"Te,Ref", "°C", "-7", "-9", -2.0, true}, {"rho*cp", "Wh/(m³K)", "0.32", "0.32", 0.0, false}};
  c.rooms = {roomRow(1, 100, 110), roomRow(2, 300, 270), roomRow(5, 10, 12)};
  ComparedRow zone;
  zone.kind = ComparedRowKind::Zone;
  zone.number = 1;
  // The comma and quotes in the name test CSV quoting below: the field is wrapped in quotes and
  // inner quotes are doubled.
  zone.designation = zone.zoneName = "EG, \"Nord\"";
  zone.zone = 1;
  zone.values[static_cast<size_t>(ComparedQuantity::PhiHl)] = ComparedValue{410, 392};
  c.zones = {zone};
  c.building.kind = ComparedRowKind::Building;
  c.building.designation = "Gebäude";
  c.building.values[static_cast<size_t>(ComparedQuantity::PhiHl)] = ComparedValue{410, 392};
  c.building.values[static_cast<size_t>(ComparedQuantity::PhiT)] = ComparedValue{0, 5};  // no percent of 0
  return c;
}

std::string readFile(const fs::path& p) {
  // The file is read in binary mode, so XLSX bytes and JSON text come back unchanged.
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

TEST(ComparisonTable, OrderByDifference) {
  const StandardComparison c = sample();
  struct Case {
    ComparisonSort sort;
    std::vector<size_t> order;
  };
  const Case cases[] = {
      {ComparisonSort::Number, {0, 1, 2}},
      {ComparisonSort::Difference, {1, 0, 2}},          // |-30| > |+10| > |+2|
      {ComparisonSort::RelativeDifference, {2, 0, 1}},  // 20 % > 10 % = |-10 %| (tie: number)
  };
  // ComparisonOrder returns indices into rooms. In the relative order, rooms 1 and 2 tie at 10 %,
  // and the lower number comes first, giving 0 then 1.
  for (const Case& k : cases)
    EXPECT_EQ(ComparisonOrder(c.rooms, ComparedQuantity::PhiHl, k.sort), k.order) << static_cast<int>(k.sort);
  // Rows without the quantity go last; zones and the building follow the rooms.
  const auto rows = ComparisonDisplayRows(c, ComparedQuantity::PhiHl, ComparisonSort::Difference);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0]->number, 2);
  EXPECT_EQ(rows[3]->kind, ComparedRowKind::Zone);
  EXPECT_EQ(rows[4]->kind, ComparedRowKind::Building);
  // No room has Φv, so all go last and keep number order {0, 1, 2}.
  EXPECT_EQ(ComparisonOrder(c.rooms, ComparedQuantity::PhiV, ComparisonSort::Difference),
            (std::vector<size_t>{0, 1, 2}));
}

TEST(ComparisonTable, HeadingClicksChooseAnOrder) {
  const auto columns = ComparisonColumns(false);
  const auto& choices = ComparisonSortChoices();
  std::vector<std::pair<std::string, std::string>> seen;  // column key -> choice
  for (size_t c = 0; c < columns.size(); ++c)
    if (auto i = ComparisonSortChoiceOfColumn(c)) seen.emplace_back(columns[c].key, choices[*i].german);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"number", "Nummer"},
      {"theta_e_C_diff", "Differenz θe"},
      {"phi_hl_W_diff", "Differenz Φhl"},
      {"phi_hl_diff_pct", "Differenz Φhl in %"},
      {"phi_t_W_diff", "Differenz ΦT"},
      {"phi_t_diff_pct", "Differenz ΦT in %"},
      {"phi_v_W_diff", "Differenz Φv"},
      {"phi_v_diff_pct", "Differenz Φv in %"},
  };
  EXPECT_EQ(seen, expected);
}

TEST(ComparisonTable, CellTexts) {
  const StandardComparison c = sample();
  // ComparisonColumnOf gives a quantity's project column. +1 is the other value, +2 the difference
  // and +3 the percent.
  const size_t hl = ComparisonColumnOf(ComparedQuantity::PhiHl);
  const size_t te = ComparisonColumnOf(ComparedQuantity::ThetaE);
  EXPECT_EQ(ComparisonCellText(c.rooms[1], hl, ','), "300");
  EXPECT_EQ(ComparisonCellText(c.rooms[1], hl + 1, ','), "270");
  // Differences carry one decimal and a sign. θe, at +2, shows "-2" with no decimal. Percent cells
  // add " %".
  EXPECT_EQ(ComparisonCellText(c.rooms[1], hl + 2, ','), "-30,0");
  EXPECT_EQ(ComparisonCellText(c.rooms[1], hl + 3, ','), "-10,0 %");
  EXPECT_EQ(ComparisonCellText(c.rooms[0], hl + 2, '.'), "+10.0");
  EXPECT_EQ(ComparisonCellText(c.rooms[0], te + 2, '.'), "-2");
  EXPECT_EQ(ComparisonCellText(c.building, 1, '.'), "");
  const size_t t = ComparisonColumnOf(ComparedQuantity::PhiT);
  EXPECT_EQ(ComparisonCellText(c.building, t + 2, '.'), "+5.0");
  EXPECT_EQ(ComparisonCellText(c.building, t + 3, '.'), "");  // no percent of 0 W
  EXPECT_EQ(ComparisonCellText(c.zones[0], te, '.'), "");
  EXPECT_EQ(ComparisonColumnOf(ComparedQuantity::PhiHl), te + 3);  // θe has no percent column
  EXPECT_EQ(ComparisonCellText(c.rooms[0], te + 3, '.'), "100");   // that is Φhl's project value
  ComparedRow same = roomRow(9, 50, 50);
  // A zero difference prints "0.0" with no sign, and the percent of an unchanged value is "0.0 %".
  EXPECT_EQ(ComparisonCellText(same, hl + 2, '.'), "0.0");
  EXPECT_EQ(ComparisonCellText(same, hl + 3, '.'), "0.0 %");

  // There are four head lines, and the last names the one differing input with its Δ.
  const auto head = ComparisonHeadLines(c, false, ',');
  ASSERT_EQ(head.size(), 4u);
  EXPECT_EQ(head[3], "Te,Ref: -7 → -9 °C  (Δ -2)");
  StandardComparison none = c;
  none.inputs.pop_back();
  none.inputs[0].differs = false;
  // true selects French text. With no differing input, the last line says there is none.
  EXPECT_EQ(ComparisonHeadLines(none, true, '.').back(), "Entrées: aucune différence");
}

TEST(ComparisonTable, CsvJsonAndXlsxFiles) {
  const StandardComparison c = sample();
  const std::string csv = ComparisonCsv(c);
  // The CSV ends lines with CRLF, so the header is everything before the first "\r\n".
  const std::string header = csv.substr(0, csv.find("\r\n"));
  EXPECT_EQ(
      header.rfind("kind,number,designation,zone,zone_name,theta_e_C_project,theta_e_C_other,theta_e_C_diff,"
                   "phi_hl_W_project",
                   0),
      0u)
      << header;
  // Absent quantities leave empty fields. In CSV, differences have no decimals and no plus sign
  // (-30, -10).
  EXPECT_NE(csv.find("\r\nroom,2,Raum 2,1,EG,-7,-9,-2,300,270,-30,-10,,,,,,,,\r\n"), std::string::npos)
      << csv;
  EXPECT_NE(csv.find("zone,1,\"EG, \"\"Nord\"\"\""), std::string::npos);
  // decimalComma switches the field separator to ';'. Room 5 gives +2 W and 20 %.
  const std::string semicolon = ComparisonCsv(c, {.decimalComma = true});
  EXPECT_NE(semicolon.find("room;5;Raum 5;1;EG;-7;-9;-2;10;12;2;20;;;;;;;;\r\n"), std::string::npos);

  const auto j = nlohmann::json::parse(ComparisonJson(c));
  EXPECT_EQ(j["other_standard"], "Schweiz neu");
  EXPECT_EQ(j["station"]["line"], c.stationLine);
  EXPECT_EQ(j["inputs"][0]["name"], "Te,Ref");
  EXPECT_EQ(j["inputs"][0]["difference"], -2);
  EXPECT_EQ(j["rooms"].size(), 3u);
  EXPECT_EQ(j["rooms"][1]["phi_hl_W_diff"], -30);
  // The building has no number, and PhiT has no percent of 0 W, so both appear in JSON as null.
  EXPECT_EQ(j["building"]["number"], nullptr);
  EXPECT_EQ(j["building"]["phi_t_diff_pct"], nullptr);

  // The process id in the folder name keeps concurrent runs apart.
  const fs::path dir = fs::temp_directory_path() / ("mirta-compare-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::string description;
  // WriteComparison returns false on failure and puts the reason in description.
  ASSERT_TRUE(WriteComparison(c, ScheduleFormat::Xlsx, (dir / "v.xlsx").string(), {}, false, description))
      << description;
  // An XLSX file is a ZIP archive, and ZIP data begins with "PK".
  EXPECT_EQ(readFile(dir / "v.xlsx").substr(0, 2), "PK");
  ASSERT_TRUE(WriteComparison(c, ScheduleFormat::Json, (dir / "v.json").string(), {}, false, description));
  EXPECT_EQ(readFile(dir / "v.json"), ComparisonJson(c));
  // A folder that does not exist: nothing is written, the reason is given.
  EXPECT_FALSE(
      WriteComparison(c, ScheduleFormat::Xlsx, (dir / "no" / "v.xlsx").string(), {}, false, description));
  EXPECT_FALSE(description.empty());
  EXPECT_FALSE(fs::exists(dir / "no"));
  fs::remove_all(dir);

  // The extension is replaced by "_Vergleich.csv", or by "_comparaison.csv" when the bool is true.
  EXPECT_EQ(ProposedComparisonPath("/p/Haus.dh", false), "/p/Haus_Vergleich.csv");
  EXPECT_EQ(ProposedComparisonPath("/p/Maison.dh", true), "/p/Maison_comparaison.csv");
}

TEST(ComparisonTable, PrintedOnThePageFramework) {
  const StandardComparison c = sample();
  Session session;
  session.settings.Fona = {"Courier New", "Courier New"};
  session.settings.Fosi = {10, 14};
  // A short page forces at least two pages.
  session.settings.Pglen = 3.5f;  // a short page: the table runs over a page break
  session.app.FileTitle = "Haus";
  StandardComparison many = c;
  // Room n goes from n * 10 to n * 11 W, a change of +n W, so room 29 has the largest change.
  for (int n = 6; n < 30; ++n) many.rooms.push_back(roomRow(n, n * 10, n * 11));
  // A line longer than the page is broken at blanks, nothing is lost.
  many.stationLine =
      "Referenzort «Zürich-MeteoSchweiz» fehlt in der verglichenen Standard-Datei: Klimawerte des Projekts "
      "beibehalten (hRef 556 m, Te,Ref -8 °C, Te,m 9.4 °C)";
  const auto rows = ComparisonDisplayRows(many, ComparedQuantity::PhiHl, ComparisonSort::Difference);
  reports::RecordingPrinter printer;
  PrintComparison(printer, session, many, rows, "13.12.2026 08:00");
  ASSERT_EQ(printer.jobs().size(), 1u);
  const auto& pages = printer.jobs()[0].pages;
  ASSERT_GE(pages.size(), 2u);
  std::vector<std::string> text;
  for (const auto& page : pages)
    for (const auto& line : page.lines) text.push_back(reports::lineText(line));
  // find returns the index of the first collected line containing the text, across all pages, or
  // -1.
  auto find = [&](const std::string& what) {
    for (size_t i = 0; i < text.size(); ++i)
      if (text[i].find(what) != std::string::npos) return static_cast<int>(i);
    return -1;
  };
  EXPECT_GE(find("VERGLEICH MIT ANDERER STANDARD-DATEI"), 0);
  EXPECT_GE(find("Te,Ref: -7 → -9 °C"), 0);
  const int station = find("Referenzort «Zürich-MeteoSchweiz» fehlt");
  ASSERT_GE(station, 0);
  // The wrapped remainder of the station line continues on the next line, indented by four blanks.
  EXPECT_EQ(text[static_cast<size_t>(station) + 1].find(
                "    Projekts beibehalten (hRef 556 m, Te,Ref -8 °C, Te,m 9.4 °C)"),
            0u)
      << text[static_cast<size_t>(station) + 1];
  // text::length counts characters, so the umlauts and arrows do not push a line past 90.
  for (const std::string& l : text) EXPECT_LE(text::length(l), 90u) << l;
  // Sorted by difference: room 29 (+29 W) comes before room 1 (+10 W).
  EXPECT_LT(find("Raum 29"), find("Raum 1 "));
  EXPECT_GT(find("Gebäude"), find("EG, \"Nord\""));
  // The heading of the table is repeated on the second page.
  int headings = 0;
  // Exactly one line on page two holds the column heading "Bezeichnung".
  for (const auto& line : pages[1].lines)
    headings += reports::lineText(line).find("Bezeichnung") != std::string::npos;
  EXPECT_EQ(headings, 1);

  // With true the lines use French headings, and the same 90-character limit holds.
  const auto lines = ComparisonPrintLines(rows, true, ',');
  EXPECT_NE(lines[0].find("Désignation"), std::string::npos);
  for (const std::string& l : lines) EXPECT_LE(text::length(l), 90u) << l;
}

}  // namespace
}  // namespace mirta
