/*
 * Builds changes that cover the whole project: the building calculation and the import that
 * replaces the project. takeOverImport decides whether an imported session replaces everything and
 * resets the history, or whether its project arrives as one change that can be undone.
 */
#include "document/edits_project.h"

#include <memory>
#include <utility>

namespace mirta::edits {

Change calculateBuilding(MessageSink* sink, BuildingCalcResult* result) {
  return wholeProjectEdit({"Gebäude berechnen", "Calculer le bâtiment"}, [sink, result](Session& s) {
    MessageSink own;
    // Without a caller's sink, messages go to a local sink. The result is written only when a
    // result pointer was given.
    BuildingCalcResult run = NcalcGeb(s, sink ? *sink : own);
    if (result) *result = std::move(run);
  });
}

Change importIntoProject(Project imported) {
  Change change =
      wholeProjectEdit({"Bauteile übernehmen (Sia 380/1)", "Importer les éléments (Sia 380/1)"}, {});
  change.parts.push_back(kMaterialsPart);
  // The project is held const behind a shared pointer, so copies of the change share it and each
  // run of the step copies it into the session.
  auto project = std::make_shared<const Project>(std::move(imported));
  change.apply = [project](Session& s) { s.project = *project; };
  return change;
}

}  // namespace mirta::edits

namespace mirta {

void takeOverImport(ProjectDocument& document, Session& session, Session&& imported, int option) {
  if (option == 1) {
    session = std::move(imported);
    document.reset();
    // The history is reset, so a modified imported project is reported as changed outside the
    // history.
    if (session.app.Modified == -1) document.noteOutsideChange();
    return;
  }
  // The application state (file name, folders) as the import left it, the
  // project through the document.
  Project incoming = std::move(imported.project);
  // The projects are swapped, so the session takes the import's application state but keeps its
  // current project until the change applies it.
  imported.project = std::move(session.project);
  session = std::move(imported);
  // -1 marks the project as modified, 0 as not modified, following the document's state.
  session.app.Modified = document.modified() ? -1 : 0;
  document.apply(edits::importIntoProject(std::move(incoming)));
}

}  // namespace mirta
