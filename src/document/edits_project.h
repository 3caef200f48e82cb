// Changes of the whole project: the building calculation and the import that
// replaces the components of the current project.
#pragma once

#include "building/building_calc.h"
#include "document/document_edits.h"
#include "model/messages.h"

namespace mirta::edits {

// The building calculated (NcalcGeb), as the building window does on every
// activation: a change only where results or flags differ. sink and result
// (may be null, must outlive the apply) receive the messages and the run's
// outcome with its areas by zone.
Change calculateBuilding(MessageSink* sink = nullptr, BuildingCalcResult* result = nullptr);

// The project of an import into the current project taken over as one
// change: the catalog, the components, rooms, zones, basics, results and
// whatever else the import read.
Change importIntoProject(Project imported);

}  // namespace mirta::edits

namespace mirta {

// Takes over a session read by the import. Option 1 (a new project made from
// the file) replaces the session and clears the history; otherwise the
// session takes the imported file's application state and the project
// becomes the imported one as one change that can be undone.
void takeOverImport(ProjectDocument& document, Session& session, Session&& imported, int option);

}  // namespace mirta
