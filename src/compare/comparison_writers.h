// The comparison under another standard file as CSV, XLSX, JSON or plain
// text, written with the room schedule's writers (a failed write leaves no
// partial file).
#pragma once

#include <string>

#include "compare/standard_comparison.h"
#include "export/schedule_writers.h"

namespace mirta {

// CSV: the table of rooms, zones and the building only (the inputs are in
// the XLSX and JSON forms and in the text).
std::string ComparisonCsv(const StandardComparison& comparison, CsvOptions options = {});
// JSON: project, standard, other_standard, other_file, station {name,
// missing, line}, inputs [...], columns, rooms, zones, building.
std::string ComparisonJson(const StandardComparison& comparison);
// The head lines and the table as fixed-width text (the command line's output).
std::string ComparisonText(const StandardComparison& comparison, bool french);

// The file proposed beside the project: "<name>_Vergleich.csv" ("<name>_comparaison.csv").
std::string ProposedComparisonPath(const std::string& projectPath, bool french);

// XLSX: a sheet of the table and one of the inputs.
bool WriteComparison(const StandardComparison& comparison, ScheduleFormat format, const std::string& path,
                     CsvOptions options, bool french, std::string& description);

}  // namespace mirta
