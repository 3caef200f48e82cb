// JSON forms of the writers' tables, for documents that hold more than one table.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "export/schedule_writers.h"

namespace mirta {

// {"key": value, ...}: texts as strings, integers as integers, other numbers
// as the shortest decimal that reads back as the stored single-precision
// value, empty cells as null.
nlohmann::ordered_json TableRowJson(const std::vector<TableColumn>& columns, const ScheduleRow& row);
// [{"key": ..., "unit": ...}, ...]
nlohmann::ordered_json TableColumnsJson(const std::vector<TableColumn>& columns);
// Indented text with a final line end; invalid UTF-8 is replaced, never thrown on.
std::string JsonDocumentText(const nlohmann::ordered_json& document);
// A number as JSON: an integer when it is one, else the shortest single-precision decimal.
nlohmann::ordered_json JsonNumber(double value);

}  // namespace mirta
