/*
 * Builds the page frame that the reports share on top of a Printer: fonts from the settings, the
 * page head with its numbering, the trailer and the page-break tests. startReport sets the
 * numbering and prints the first head and the title. NeedLines starts each further page with its
 * head, and endReport either goes on to a new page or ends the document. PartNo and PageNo live in
 * the job and are advanced by each PageHead, so the numbering carries across reports of one job.
 */
#include "reports/report_job.h"

#include <cstdio>

#include "model/text.h"
#include "reports/number_format.h"

namespace mirta::reports {

std::string makePrintStamp(std::time_t when) {
  std::tm tm{};
#ifdef _WIN32
  localtime_s(&tm, &when);
#else
  localtime_r(&when, &tm);
#endif
  char buf[64];
  // Day, month, hour and minute are padded to two digits and the year to four. tm_mon counts from
  // 0 and tm_year from 1900.
  std::snprintf(buf, sizeof buf, "%02d.%02d.%04d %02d:%02d", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900,
                tm.tm_hour, tm.tm_min);
  return buf;
}

// The margin column is Rand[1] plus one. A page length below one inch is replaced by
// kDefaultPageLength.
ReportJob::ReportJob(Printer& printer, const Session& session, PrintRanges& ranges, std::string printStamp)
    : printer_(printer),
      session_(session),
      ranges_(ranges),
      printStamp_(std::move(printStamp)),
      marginCol_(static_cast<int16_t>(session.settings.Rand[1] + 1)),
      pglen_(session.settings.Pglen < 1 ? kDefaultPageLength : session.settings.Pglen) {}

Font ReportJob::normalFont() const {
  const auto& s = session_.settings;
  // A size of 0 or less falls back to 10 points. Bold is on for any nonzero Fobo.
  return Font{s.Fona[0], s.Fosi[0] > 0 ? s.Fosi[0] : 10.0f, s.Fobo[0] != 0};
}

Font ReportJob::titleFont() const {
  const auto& s = session_.settings;
  return Font{s.Fona[1], s.Fosi[1] > 0 ? s.Fosi[1] : 12.0f, s.Fobo[1] != 0};
}

// Both tests are strict, so at a position of exactly pglen_ - k lines roomFor already says no
// room, yet NeedLines starts no page.
bool ReportJob::roomFor(double k) const { return printer_.currentY() < pglen_ - k * lineHeight(); }

bool ReportJob::NeedLines(double k) {
  if (printer_.currentY() > pglen_ - k * lineHeight()) {
    printer_.newPage();
    // The head is printed on the new page at once, so every page started here gets a head and a
    // page number.
    PageHead();
    return true;
  }
  return false;
}

void ReportJob::PageHead() {
  normal();
  emptyLines(session_.settings.Rand[0]);
  at(0, session_.app.FileTitle);
  at(43);
  bold(true);
  // A PageNo of 0 means part numbering only: the head shows the part number alone, and the part
  // counter advances instead of the page counter.
  if (PageNo != 0)
    // The page number in as many digits as it has (3.9, 3.10, 3.100, 3.1000).
    put(fmt(PartNo, 2, 0) + "." + std::to_string(PageNo));
  else
    put(freeNumber(PartNo));
  boldOff();
  // The stamp is placed so that it ends at column 90 past the margin, whatever its length.
  at(90 - static_cast<int>(text::length(printStamp_)), printStamp_);
  endLine();
  smaller();
  at(0, "Software  Zelmorik " + session_.app.Titel);
  endLine();
  normalSize();
  endLine();
  // The counter advances after printing, so the next head shows the next number.
  if (PageNo != 0)
    ++PageNo;
  else
    ++PartNo;
}

void ReportJob::printTrailerLines() {
  normal();
  endLine();
  at(0, "Zelmorik  " + session_.app.Titel);
  endLine();
  at(0, tr("Copyright Zelmorik, alle Rechte vorbehalten", "Copyright Zelmorik, tous droits réservés"));
  endLine();
}

void ReportJob::ReportTrailer() {
  normal();
  // The trailer is skipped entirely when fewer than four lines are left, and no page is started
  // for it.
  if (roomFor(4)) printTrailerLines();
}

void ReportJob::startReport(int16_t partNo, int16_t pageNo, std::string_view reportTitle) {
  PartNo = partNo;
  PageNo = pageNo;
  PageHead();
  endLine();
  title();
  at(0, reportTitle);
  endLine();
  normal();
}

void ReportJob::endReport(bool continueJob) {
  // newPage lets the next report follow in the same print job; endDoc ends the job.
  if (continueJob)
    printer_.newPage();
  else
    printer_.endDoc();
  printer_.clearFontName();
}

}  // namespace mirta::reports
