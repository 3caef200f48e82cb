// A small project whose results are set directly (the reports only print what
// the calculations left), covering the special cases of the printed layout.
#pragma once

#include "model/project.h"

namespace mirta::reports::testing {

// Two zones (rooms 1..10 and 11..20), five rooms with a heat load, components
// of every method, a 66-character object designation and a 60-character
// material designation. sprak: 0 German, 1 French.
Session makeSampleSession(int sprak = 0);

// Room r with n wall lines (for page-break tests).
void addLongRoom(Session& session, int r, int lines);

}  // namespace mirta::reports::testing
