// Material groups of the catalog and the range of thermal conductivity λ
// that materials of each group have.
#pragma once

#include <optional>
#include <string_view>

#include "model/project.h"

namespace mirta::lint {

struct MaterialGroup {
  const char* german;
  const char* french;
  double lambdaMin;  // W/(m K)
  double lambdaMax;
};

// The group of material `code`: by the words of its own designation
// ("Mineralwolle", "Stahlbeton", "Gipskartonplatte", ...), else by the group
// heading of the catalog it belongs to (the nearest lower code with density
// and λ both 0, such as "Wärmedämmstoffe"). Nothing for air layers (their
// resistance is calculated, λ is 0) or when neither says a group.
std::optional<MaterialGroup> GroupOfMaterial(const Project& project, int code);

// The group named by a designation alone.
std::optional<MaterialGroup> GroupOfDesignation(std::string_view designation);

}  // namespace mirta::lint
