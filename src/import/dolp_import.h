// What follows the reading of a DOLP project file (*.dk) by the import.
#pragma once

#include "model/messages.h"
#include "model/project.h"

namespace mirta {

// The B-value message shown after every DOLP import.
std::string DolpBValueMessage(int sprak);

// The import post-processing, run after ReadProjectFile when ImportOpt is not
// 0: for every component the building totals Asum and Qtsum are cleared, and
// a component whose B lies between 0 and 1, or whose K is 2.5 with B = 1, is
// marked not valid (Status = 0) for review; the B-value message goes to
// sink.notices; ImportOpt = 0 and ResultsOk = 0.
void DolpImportPostProcess(Session& session, MessageSink& sink);

}  // namespace mirta
