// The reports by the part the print dialog starts, and the count of their pages.
#include <algorithm>
#include <exception>

#include "reports/reports.h"

namespace mirta::reports {

void PrintPart(ReportJob& job, ReportPart part) {
  switch (part) {
    case ReportPart::All:
      PrintAllParts(job);
      break;
    case ReportPart::Title:
      PrintTitle(job);
      break;
    case ReportPart::Components:
      PrintComponents(job);
      break;
    case ReportPart::Rooms:
      PrintRooms(job);
      break;
    case ReportPart::Catalog:
      PrintCatalog(job);
      break;
  }
}

namespace {

// Lays the pages out as every printer does, draws nothing.
class PageCountingPrinter final : public Printer {
 protected:
  double columnWidth(const Font& font) const override { return 0.6 * font.size / 72.0; }
  void drawText(double, double, int, std::string_view, const Font&) override {}
  void pageBreak() override {}
  void finishJob() override {}
};

}  // namespace

int CountPages(const Session& session, const PrintRanges& ranges, ReportPart part,
               const std::string& printStamp, const PageProgress& onPage, bool withFindings,
               bool withDerivation) {
  PageCountingPrinter printer;
  printer.setPageProgress(onPage);
  PrintRanges copy = ranges;
  ReportJob job(printer, session, copy, printStamp);
  job.withFindings = withFindings;
  job.withDerivation = withDerivation;
  try {
    PrintPart(job, part);
  } catch (const PrintCancelled&) {
    throw;
  } catch (const std::exception&) {
    // The real run stops at the same place.
  }
  return std::max(printer.pagesDone(), 1);
}

}  // namespace mirta::reports
