#include "reports/standard_table_report.h"

#include <cstdio>

#include "reports/report_job.h"

namespace mirta::reports {

std::string ShortDate(std::time_t when) {
  std::tm tm{};
  localtime_r(&when, &tm);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d.%d.%d", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900);
  return buf;
}

void PrintStandardTable(Printer& printer, const Session& session, int firstLine, int lastLine,
                        const std::string& date) {
  // A negative start or a reversed range prints nothing and leaves the job open. A last line past
  // the end of the text is cut back to the text's last line.
  if (firstLine < 0 || lastLine < firstLine) return;
  if (lastLine >= static_cast<int>(session.Stdrd.size()))
    lastLine = static_cast<int>(session.Stdrd.size()) - 1;
  PrintRanges unused;
  ReportJob j(printer, session, unused, "");
  const int topLines = session.settings.Rand[0];
  j.normal();
  j.emptyLines(topLines);
  for (int i = firstLine; i <= lastLine; ++i) {
    j.at(0, session.Stdrd[static_cast<size_t>(i)]);
    j.endLine();
    // No page is started after the last line, so the footer never begins an empty page by itself.
    if (!j.roomFor(1) && i < lastLine) {
      printer.newPage();
      j.emptyLines(topLines);
    }
  }
  // The footer needs four lines, three empty ones and its first line. If they are not left, the
  // footer is dropped and the document still ends.
  if (j.roomFor(4)) {
    j.emptyLines(3);
    j.at(0, "Software  " + session.app.Titel);
    j.endLine();
    j.at(0, "Copyright Zelmorik Ingenieursoftware");
    j.endLine();
    j.at(0, date);
    j.endLine();
  }
  printer.endDoc();
}

}  // namespace mirta::reports
