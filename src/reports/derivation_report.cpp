// The appendix of the rooms report: the derivation of each room of the range
// as a hand calculation, ending with the list of every value taken from the
// standard data with the file's title. The terms come from a calculation of
// a copy of the project with the trace on; the project itself is not touched.
#include <memory>
#include <string>

#include "building/building_calc.h"
#include "reports/reports.h"
#include "trace/derivation_text.h"

namespace mirta::reports {
namespace {

constexpr int kSymbolColumn = 2;
constexpr int kFormulaColumn = 14;
constexpr int kValueColumn = 72;

class DerivationAppendix {
 public:
  explicit DerivationAppendix(ReportJob& job) : j_(job) {}

  void run() {
    auto copy = std::make_unique<Session>(j_.session());
    MessageSink sink;
    NcalcGeb(*copy, sink, nullptr, &trace_);
    j_.printer().newPage();
    j_.PageHead();
    j_.endLine();
    j_.title();
    j_.at(0, j_.tr("HERLEITUNG", "DÉRIVATION"));
    j_.endLine();
    j_.normal();
    const PrintRanges& ranges = j_.ranges();
    bool first = true;
    for (int r = ranges.Ranfa; r <= ranges.Rende; ++r) {
      if (j_.project().rooms[static_cast<size_t>(r)].Qhr == 0 || !trace_.rooms.count(r)) continue;
      if (!first && j_.roomFor(8)) j_.emptyLines(1);
      first = false;
      rows(trace::RoomDerivationRows(trace_, r, j_.french()));
    }
    j_.NeedLines(4);
    j_.emptyLines(1);
    rows(trace::StandardValueRows(trace_, j_.french()));
    j_.ReportTrailer();
  }

 private:
  void rows(const std::vector<trace::DerivationRow>& list) {
    for (const trace::DerivationRow& row : list) {
      using Kind = trace::DerivationRow::Kind;
      // A title keeps the first lines of its room with it.
      j_.NeedLines(row.kind == Kind::Title ? 6 : row.kind == Kind::Heading ? 3 : 1);
      switch (row.kind) {
        case Kind::Title:
          j_.bold(true);
          j_.at(0, row.text);
          j_.boldOff();
          break;
        case Kind::Heading:
          j_.bold(true);
          j_.at(kSymbolColumn, row.text);
          j_.boldOff();
          break;
        case Kind::Note:
          j_.at(kSymbolColumn, row.text);
          break;
        case Kind::Step:
          j_.at(kSymbolColumn, row.symbol);
          if (!row.formula.empty()) j_.at(kFormulaColumn, "= " + row.formula);
          j_.at(kValueColumn, "= " + row.value + (row.unit.empty() ? "" : " " + row.unit));
          break;
        case Kind::Blank:
          break;
      }
      j_.endLine();
    }
  }

  ReportJob& j_;
  trace::TraceSink trace_;
};

}  // namespace

void PrintDerivationAppendix(ReportJob& job) { DerivationAppendix(job).run(); }

}  // namespace mirta::reports
