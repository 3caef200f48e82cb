// The printed material catalog.
#include <string>

#include "model/text.h"
#include "reports/number_format.h"
#include "reports/reports.h"

namespace mirta::reports {
namespace {

void catalogHeadings(ReportJob& j) {
  j.at(0, j.tr("Code  Baustoff                                       rho     lamda",
               "Code  Matériau                                       rho     lamda"));
  j.endLine();
  j.at(0, "                                                     kg/m3   W/mK");
  j.endLine();
}

void newPageWithHeadings(ReportJob& j) {
  j.printer().newPage();
  j.PageHead();
  catalogHeadings(j);
}

}  // namespace

// Prints one row per named material slot, from code 1 to kMaxMaterial, and skips slots with an
// empty name. A material whose Rho is below 1 is printed as a bold group heading across the line,
// not as a row of code, density, conductivity and remark.
void PrintCatalog(ReportJob& j) {
  const Project& p = j.project();
  j.startReport(1, 0, j.tr("BAUSTOFF - KATALOG", "CATALOGUE DES MATÉRIAUX"));
  j.endLine();
  catalogHeadings(j);
  j.endLine();
  // True when fewer than `lines` line heights remain between the current vertical position and the
  // page length, all measured in inches.
  auto fewerThan = [&](double lines) {
    return j.printer().currentY() > j.pageLength() - lines * j.lineHeight();
  };
  for (int code = 1; code <= kMaxMaterial; ++code) {
    const Material& m = p.materials[code];
    if (m.Mat.empty()) continue;
    // A name over 50 characters continues on a second line in the name column, so the page check
    // then asks for two lines.
    bool twoLines = text::length(m.Mat) > 50;
    if (fewerThan(twoLines ? 2 : 1)) newPageWithHeadings(j);
    if (m.Rho < 1) {
      // A heading asks for four lines (its blank line, itself and room after it) so that it does
      // not end up alone at the foot of a page.
      if (fewerThan(4)) newPageWithHeadings(j);
      j.endLine();
      j.at(0);
      j.bold(j.titleFont().bold);
      j.put(text::left(m.Mat, 90));
      j.boldOff();
      j.endLine();
    } else {
      // The dot leader fills the name column up to its 50 characters. A long name prints its first
      // 50 characters here, and text::mid from position 51 supplies the second line.
      std::string dotted = m.Mat + " .................................................";
      j.at(-1, fmt(code, 4, 0));
      j.at(4, text::left(dotted, 50));
      if (twoLines) {
        j.endLine();
        j.at(4, text::mid(dotted, 51, 50));
      }
      j.at(54, fmt(m.Rho, 4, 0));
      j.at(60, freeNumber(m.La));
      j.at(68, text::left(m.Matbem, 25));
      j.endLine();
    }
  }
  // The closing blank line is printed only when it still fits on the page.
  if (j.roomFor(1)) j.endLine();
  j.ReportTrailer();
  j.endReport(false);
}

// printAll is set while the three parts run. PrintComponents passes it to endReport.
void PrintAllParts(ReportJob& job) {
  job.printAll = true;
  try {
    PrintTitle(job);
    PrintComponents(job);
    PrintRooms(job);
  } catch (...) {
    job.printAll = false;
    throw;
  }
  job.printAll = false;
}

}  // namespace mirta::reports
