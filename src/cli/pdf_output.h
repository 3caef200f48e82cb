// The PDF output of `print`, the only part of mirta54-cli that needs Qt.
// mirta54-cli links no Qt library, so that every other command starts without
// loading them; it hands `print --pdf` over to mirta54-cli-qt, the same
// commands with Qt's PDF printer linked in, which lies next to it.
#pragma once

#include <functional>
#include <string>

#include "reports/report_job.h"

namespace mirta::cli {

// True in the executable that prints PDF files itself (mirta54-cli-qt).
bool pdfPrinterLinked();

// mirta54-cli: runs this process's command line in mirta54-cli-qt of the same
// folder in place of this process. Returns only when that program cannot be
// started (kExitFile, the reason on standard error).
int handOverToPdfPrinter();

// mirta54-cli-qt: prints into the PDF file `path`; print(job) runs the reports.
// Returns the exit code; a print error is told on standard error and leaves
// no file behind.
int printPdf(const Session& session, const std::string& path, reports::PrintRanges& ranges,
             const std::string& stamp, const std::function<void(reports::ReportJob&)>& print);

}  // namespace mirta::cli
