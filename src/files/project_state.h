// A key of the state of the project: two states with the same key hold the
// same data (everything the project file holds, the standard text included)
// under the same language setting.
#pragma once

#include <cstdint>

#include "model/project.h"

namespace mirta {

std::uint64_t ProjectStateKey(const Session& session);

}  // namespace mirta
