/*
 * Recalculates each defined component in batch mode, each with its own sink so messages stay per
 * component. It then checks the basics and runs the building calculation, collecting everything in
 * one report.
 */
#include "app/recalculate.h"

#include "components/component_calc.h"
#include "rooms/basics.h"

namespace mirta {

RecalcReport RecalculateAll(Session& session, trace::TraceSink* trace) {
  RecalcReport report;
  for (int i = 1; i <= kMaxComponent; ++i) {
    if (!session.project.components[static_cast<size_t>(i)].isDefined()) continue;
    MessageSink sink;
    Ncalc(session, i, sink, CalcMode::Batch);
    report.components.push_back({i, sink.error, sink.warning, sink.notices});
  }
  CheckBasics(session, report.basics);
  report.result = NcalcGeb(session, report.building, nullptr, trace);
  return report;
}

}  // namespace mirta
