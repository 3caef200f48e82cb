// Shared pieces of the import tests: a session with a small catalog and the
// fixture paths.
#pragma once

#include <string>

#include "model/project.h"

namespace mirta::testing {

inline std::string fixture(const std::string& name) {
  return std::string(MIRTA_FIXTURES) + "/import/" + name;
}

// Catalog of the tests: a group heading at 1 and 1198, three materials that
// rows of the CSV fixtures match by their first two characters, density and
// conductivity, and free codes everywhere else.
inline Session sessionWithCatalog() {
  Session s;
  auto& m = s.project.materials;
  m[1] = {"Mauerwerk", 0, 0, ""};
  m[5] = {"Gipsputz weiss", 1200, 0.7f, "Werkangabe"};
  m[10] = {"Backstein", 1100, 0.44f, ""};
  m[20] = {"Gipskarton", 900, 0.25f, ""};
  m[1198] = {"Dämmstoffe", 0, 0, ""};
  return s;
}

}  // namespace mirta::testing
