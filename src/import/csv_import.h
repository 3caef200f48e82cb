// ImportCsv: takes over the SIA 380/1 data of an Ostrel CSV export (a fixed
// sequence of semicolon-separated lines) into the project in memory.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "import/csv_source.h"
#include "model/messages.h"
#include "model/project.h"

namespace mirta {

constexpr int kImportFlagCount = 40;  // import flags of components 1..40

// What reading the lines did.
struct CsvReadReport {
  bool complete = false;          // every line was read; false: error holds the read error
  std::string error;              // description of the read error
  bool layeredTwentyOne = false;  // the file went on after line 881 (components 20, 21 layered)
  std::array<int16_t, kImportFlagCount + 1> flags{};  // index = component 1..40
  // Materials the catalog had no free code for, with the component they were for.
  struct Refused {
    int component = 0;
    std::string designation;
  };
  std::vector<Refused> refused;
};

// Reads the lines into session.project. ImportOpt 2 reads past the project
// information and the altitude. Every component the file describes (1..46) is
// replaced as a whole, so nothing of the old component stays behind. A read
// error stops the reading; what was read so far stays.
CsvReadReport ReadCsvLines(Session& session, const CsvSource& source);

struct CsvImportResult {
  bool ok = false;       // false: sink.error holds "Fehler beim Öffnen von " + path + ": " + description
  std::string fileLine;  // success: text for the main window's file line (lblDatei)
  CsvReadReport report;
};

// ImportCsv on the file at path (Windows-1252), numbers with the user's
// decimal separator: reads the lines, then on success the post-processing:
// ImportOpt = 0, ResultsOk = 0, every component recalculated (batch), Status =
// 0 for import flags above 1 and for components with a refused material.
// In any case double quotes are removed from the catalog designations (the
// project file cannot hold them) and, when anything was changed, ResultsOk = 0.
CsvImportResult ImportCsv(Session& session, const std::string& path, char decimalSep, MessageSink& sink);
// The same on the file's bytes; path names the file in messages.
CsvImportResult ImportCsvBytes(Session& session, std::string_view cp1252Bytes, const std::string& path,
                               char decimalSep, MessageSink& sink);

}  // namespace mirta
