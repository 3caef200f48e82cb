// Silencing a finding for a project, with the reason (saved with the project).
#pragma once

#include <string>

#include "lint/finding.h"
#include "model/project.h"

namespace mirta::lint {

// Silences the finding in the project, or changes the reason of one already
// silenced. False (nothing changes) when the reason is blank: a silenced
// finding always says why. The caller marks the project modified.
bool Silence(Project& project, const Finding& finding, const std::string& reason);

// Takes the silencing back; false when the finding was not silenced.
bool Unsilence(Project& project, const Finding& finding);

}  // namespace mirta::lint
