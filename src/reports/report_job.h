// The page framework every report shares: fonts and margins from the user
// settings, the page head, the report trailer, the page-break test and the
// start and end of a report.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

#include "model/project.h"
#include "reports/printer.h"

namespace mirta::reports {

// Page length used when the settings hold less than one inch.
constexpr float kDefaultPageLength = 10.9f;

// The report ranges of the print dialog; they survive closing the dialog.
using PrintRanges = mirta::PrintRanges;

// "dd.mm.yyyy hh:mm" of a local time.
std::string makePrintStamp(std::time_t when);

class ReportJob {
 public:
  ReportJob(Printer& printer, const Session& session, PrintRanges& ranges, std::string printStamp);

  Printer& printer() { return printer_; }
  const Session& session() const { return session_; }
  const Project& project() const { return session_.project; }
  PrintRanges& ranges() { return ranges_; }
  bool french() const { return session_.settings.Sprak == 1; }
  // German or French text by the language setting.
  const char* tr(const char* de, const char* fr) const { return french() ? fr : de; }

  Font normalFont() const;
  Font titleFont() const;
  float pageLength() const { return pglen_; }
  double lineHeight() const { return Printer::lineHeight(normalFont().size); }
  int16_t marginCol() const { return marginCol_; }

  // True when the vertical position is less than the page length minus k lines.
  bool roomFor(double k) const;
  // NeedLines: when the position is greater than the page length minus k lines,
  // a new page with its head; true when it started one.
  bool NeedLines(double k);
  void PageHead();
  // Trailer at the end of a report, printed only when four lines are left.
  void ReportTrailer();
  // The trailer lines themselves, wherever the position is.
  void printTrailerLines();

  // Start of a report: numbering, page head, one empty line and the title in
  // the title font (bold forced when titleBold), then the normal font.
  void startReport(int16_t partNo, int16_t pageNo, std::string_view title);
  // End of a report: a new page when continueJob (print-all runs on), else the
  // end of the print job; the printer's font name is cleared.
  void endReport(bool continueJob);

  bool printAll = false;  // PrintAll
  // The title report prints the page of plausibility findings after its
  // title page (the print dialog's check box, print --lint).
  bool withFindings = false;
  // The rooms report ends with the derivation of each of its rooms (the print
  // dialog's check box, print --explain).
  bool withDerivation = false;
  int16_t PartNo = 1;
  int16_t PageNo = 1;

  // Writing helpers: "at +c" is column MarginCol + c.
  void at(int plus) { printer_.tab(marginCol_ + plus); }
  void put(std::string_view text) { printer_.print(text); }
  void at(int plus, std::string_view text) {
    at(plus);
    put(text);
  }
  void endLine() { printer_.endLine(); }
  void emptyLines(int n) {
    for (int i = 0; i < n; ++i) printer_.endLine();
  }
  void normal() { printer_.setFont(normalFont()); }
  void title() { printer_.setFont(titleFont()); }
  void bold(bool on) { printer_.setBold(on); }
  // Back to the normal font's weight.
  void boldOff() { printer_.setBold(normalFont().bold); }
  void smaller() { printer_.setSize(normalFont().size - 1); }
  void normalSize() { printer_.setSize(normalFont().size); }

 private:
  Printer& printer_;
  const Session& session_;
  PrintRanges& ranges_;
  std::string printStamp_;
  int16_t marginCol_;
  float pglen_;
};

}  // namespace mirta::reports
