/*
 * Runs after a DOLP read: it clears each component's totals, marks components for review by their
 * B and K values, reports the B-value message and resets the import state.
 */
#include "import/dolp_import.h"

namespace mirta {

std::string DolpBValueMessage(int sprak) {
  return tr(sprak, "Kontrollieren Sie die B-Werte der Bauteile zu unbeheizt",
            "Contrôlez les valeurs B des éléments contre non-chauffé");
}

void DolpImportPostProcess(Session& session, MessageSink& sink) {
  Project& project = session.project;
  for (int c = 1; c <= kMaxComponent; ++c) {
    Component& k = project.components[c];
    k.Asum = 0;
    k.Qtsum = 0;
    // B must lie strictly between 0 and 1; a B of exactly 0 or 1 marks a component only together
    // with K = 2.5.
    if ((k.B > 0 && k.B < 1) || (k.K == 2.5f && k.B == 1)) k.Status = 0;
  }
  sink.notify(DolpBValueMessage(session.settings.Sprak));
  session.app.ImportOpt = 0;
  project.basics.ResultsOk = 0;
}

}  // namespace mirta
