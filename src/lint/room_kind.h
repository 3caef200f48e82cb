// What kind of room a designation names (bath, bedroom, living room, ...),
// and the internal design temperature the standard text gives that kind.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirta::lint {

enum class RoomKind { Unknown, Bath, Bedroom, Living, Kitchen, Office };

// The kind by words of the designation, German or French ("Bad", "Elternbad",
// "Dusche/WC", "Salle de bains", "Schlafzimmer", "Chambre", "Wohnen",
// "Séjour", "Küche", "Cuisine", "Büro", "Bureau"); Unknown otherwise.
RoomKind KindOfDesignation(std::string_view designation);

// German and French name of a kind, for the texts.
const char* kindName(RoomKind kind, int sprak);

// The internal design temperature of a kind: the first row of the standard
// text's internal-temperature table ("A.4.2" or "D.2") that names the kind,
// else the value of EN 12831-1:2017 Table B.14 (bath 24 °C, rooms 20 °C).
// Nothing for Unknown.
struct ExpectedTi {
  int ti = 0;
  std::string row;  // name of the table row it came from ("" for the built-in value)
};
std::optional<ExpectedTi> ExpectedTiOf(RoomKind kind, const std::vector<std::string>& stdrd);

}  // namespace mirta::lint
