// The results of a project (and the messages of a recalculation) as JSON,
// with the data model's field names.
#pragma once

#include <string>

#include "app/recalculate.h"
#include "model/project.h"

namespace mirta {

// report may be null (results only).
std::string ResultsJson(const Session& session, const RecalcReport* report);

}  // namespace mirta
