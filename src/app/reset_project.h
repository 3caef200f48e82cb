// Clearing the project in memory for a new project (New, Open, the import of
// a whole project). The question about unsaved data is asked by the caller.
#pragma once

#include "model/project.h"

namespace mirta {

// Clears the project information, the site altitude, the components (all of
// them unless keepComponents; their building totals and FTann in any case), the basics and building results,
// the zones (Arz, Vrz and Qhlz keep their values), every room 0..5000 with its lines (RoomZone stays) and the
// deviation texts; empties DlgPath, ProjectPath and FileTitle; Modified = 0. The catalog, the standard text,
// Sprak and the user settings stay. Only New passes keepComponents (the answer to "Bauteile behalten ?");
// Open and the import always start from empty components, so that a project never takes over components its
// file does not define.
// roomsCleared: the caller has already put a table of empty rooms (with their
// RoomZone) in place, so that the rooms are not cleared a second time.
void ResetProjectData(Session& session, bool keepComponents = false, bool roomsCleared = false);

}  // namespace mirta
