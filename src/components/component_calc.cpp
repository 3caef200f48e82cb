#include "components/component_calc.h"

namespace mirta {

void Ncalc(Session& session, int componentNumber, MessageSink& sink, CalcMode mode) {
  (void)session;
  (void)componentNumber;
  (void)mode;
  sink.clear();
}

void sCopVar(Project& project, int target, int source) {
  (void)project;
  (void)target;
  (void)source;
}

}  // namespace mirta
