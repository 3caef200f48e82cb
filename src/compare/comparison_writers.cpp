/*
 * Turns a StandardComparison into CSV, JSON, plain text or an XLSX workbook. Every form builds its
 * rows with ComparisonTableRow or ComparisonCellText from the comparison table, so all of them
 * show the same values. CSV and JSON always use the German column headings; text and XLSX follow
 * the french flag, and WriteComparison picks the form and writes it to a file.
 */
#include "compare/comparison_writers.h"

#include <algorithm>
#include <filesystem>

#include "compare/comparison_table.h"
#include "export/table_json.h"
#include "files/file_io.h"
#include "model/text.h"

namespace mirta {

// The CSV holds only the result table, with German headings whatever the user's language.
std::string ComparisonCsv(const StandardComparison& comparison, CsvOptions options) {
  return TableCsv(ComparisonSheet(comparison, false), options);
}

std::string ComparisonJson(const StandardComparison& cmp) {
  // Columns are built once and passed to each TableRowJson call, so every row object uses the same
  // keys.
  const std::vector<TableColumn> columns = ComparisonColumns(false);
  nlohmann::ordered_json j;
  j["project"] = cmp.projectTitle;
  j["standard"] = cmp.projectStandard;
  j["other_standard"] = cmp.otherStandard;
  j["other_file"] = cmp.otherPath;
  j["station"] = {{"name", cmp.stationName}, {"missing", cmp.stationMissing}, {"line", cmp.stationLine}};
  nlohmann::ordered_json inputs = nlohmann::ordered_json::array();
  for (const ComparedInput& i : cmp.inputs) {
    inputs.push_back({{"name", i.name},
                      {"unit", i.unit},
                      {"project", i.project},
                      {"other", i.other},
                      {"difference", i.difference ? JsonNumber(*i.difference) : nlohmann::ordered_json()},
                      {"differs", i.differs}});
  }
  j["inputs"] = inputs;
  j["columns"] = TableColumnsJson(columns);
  nlohmann::ordered_json rooms = nlohmann::ordered_json::array();
  for (const ComparedRow& r : cmp.rooms) rooms.push_back(TableRowJson(columns, ComparisonTableRow(r)));
  j["rooms"] = rooms;
  nlohmann::ordered_json zones = nlohmann::ordered_json::array();
  for (const ComparedRow& r : cmp.zones) zones.push_back(TableRowJson(columns, ComparisonTableRow(r)));
  j["zones"] = zones;
  j["building"] = TableRowJson(columns, ComparisonTableRow(cmp.building));
  return JsonDocumentText(j);
}

std::string ComparisonText(const StandardComparison& cmp, bool fr) {
  std::string out;
  // The text output always uses '.' as decimal separator, whatever the locale.
  for (const std::string& l : ComparisonHeadLines(cmp, fr, '.')) out += l + "\n";
  out += "\n";
  // Number, designation, then project, other, difference and percent of Φhl, ΦT and Φv.
  const std::vector<TableColumn> columns = ComparisonColumns(fr);
  // θe is left out of the text table, so c + 3 is always the percent column of each shown
  // quantity.
  const ComparedQuantity shown[] = {ComparedQuantity::PhiHl, ComparedQuantity::PhiT, ComparedQuantity::PhiV};
  // Right-aligns s in width characters; a longer text is kept whole, which pushes the following
  // columns right.
  auto cell = [](const std::string& s, size_t width) {
    const size_t n = text::length(s);
    return n >= width ? s : std::string(width - n, ' ') + s;
  };
  std::string head =
      text::padRight(fr ? "N°" : "Nr.", 5) + " " + text::padRight(fr ? "Désignation" : "Bezeichnung", 25);
  for (ComparedQuantity q : shown) {
    const size_t c = ComparisonColumnOf(q);
    head += cell(columns[c].label, 14) + cell(columns[c + 1].label, 16) + cell(columns[c + 2].label, 9) +
            cell("%", 8);
  }
  out += head + "\n";
  auto line = [&](const ComparedRow& r) {
    std::string number = ComparisonCellText(r, 1, '.');
    // Designations are cut to 25 characters so the quantity columns line up.
    std::string l = cell(number, 5) + " " + text::padRight(text::left(r.designation, 25), 25);
    for (ComparedQuantity q : shown) {
      const size_t c = ComparisonColumnOf(q);
      l += cell(ComparisonCellText(r, c, '.'), 14) + cell(ComparisonCellText(r, c + 1, '.'), 16) +
           cell(ComparisonCellText(r, c + 2, '.'), 9) + cell(ComparisonCellText(r, c + 3, '.'), 8);
    }
    out += l + "\n";
  };
  // Rooms, zones and the building are separated by blank lines, each group in stored (number)
  // order.
  for (const ComparedRow& r : cmp.rooms) line(r);
  out += "\n";
  for (const ComparedRow& r : cmp.zones) line(r);
  out += "\n";
  line(cmp.building);
  return out;
}

// Example: a project at dir/Haus.ext gives dir/Haus_Vergleich.csv. An empty stem, or one with * or
// ?, is replaced by "Projekt" or "Projet".
std::string ProposedComparisonPath(const std::string& projectPath, bool fr) {
  std::filesystem::path p(projectPath);
  std::string stem = p.stem().string();
  if (stem.empty() || stem.find_first_of("*?") != std::string::npos) stem = fr ? "Projet" : "Projekt";
  p.replace_filename(stem + (fr ? "_comparaison.csv" : "_Vergleich.csv"));
  return p.string();
}

bool WriteComparison(const StandardComparison& cmp, ScheduleFormat format, const std::string& path,
                     CsvOptions options, bool fr, std::string& description) {
  switch (format) {
    case ScheduleFormat::Csv:
      // CSV and JSON go through writeFileReplacing; fr has no effect on these two forms.
      return writeFileReplacing(path, ComparisonCsv(cmp, options), description);
    case ScheduleFormat::Json:
      return writeFileReplacing(path, ComparisonJson(cmp), description);
    case ScheduleFormat::Xlsx:
      return WriteTableXlsx(
          {ComparisonSheet(cmp, fr), ComparisonInputsSheet(cmp, fr)},
          cmp.projectTitle.empty() ? std::string(fr ? "Comparaison" : "Vergleich") : cmp.projectTitle, path,
          description);
  }
  // Reached only for a format value outside the enum's cases.
  return false;
}

}  // namespace mirta
