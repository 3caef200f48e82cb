// The printed reports. Each writes to the job's printer from its page head to
// its end (Print-all continues the job across the first three). A fault throws
// PrintError; the report then stops without ending the print job.
#pragma once

#include "reports/report_job.h"

namespace mirta::reports {

void PrintTitle(ReportJob& job);       // part 1: title page and building report
void PrintComponents(ReportJob& job);  // part 2: components
void PrintRooms(ReportJob& job);       // part 3: rooms
void PrintCatalog(ReportJob& job);     // material catalog
// The page(s) of plausibility findings, from a new page on, numbered on in the
// current part; the title report prints it after its title page.
void PrintFindingsPages(ReportJob& job);
// The appendix of the rooms report: the derivation of each room of the range
// and the values taken from the standard data (ReportJob::withDerivation).
void PrintDerivationAppendix(ReportJob& job);
// Title page, components and rooms as one print job.
void PrintAllParts(ReportJob& job);

// The reports the print dialog starts.
enum class ReportPart { All, Title, Components, Rooms, Catalog };
void PrintPart(ReportJob& job, ReportPart part);

// The pages a report prints with the session's settings and these ranges: the
// report run on a printer that draws nothing (at least 1). onPage sees every
// page counted, as the print's progress does; false there throws PrintCancelled.
// withFindings: the findings page follows the title page, withDerivation: the
// derivation of each room follows the rooms, as in ReportJob.
int CountPages(const Session& session, const PrintRanges& ranges, ReportPart part,
               const std::string& printStamp, const PageProgress& onPage = {}, bool withFindings = false,
               bool withDerivation = false);

}  // namespace mirta::reports
