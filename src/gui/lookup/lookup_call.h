// How an editor opens a lookup list with F2 and takes the chosen row:
//   if (const auto row = chooseFromLookup(shell, "Innentemp", {room.Ti}))
//     ... lookup::TemperatureFromInnentempRow(*row) ...;
// The values of a row are cut out by the helpers of lookup/lookup_lists.h.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace mirta::gui {

class Shell;

// Runs frmMulti modally for the list key and returns the chosen row's full
// text; nothing when the user cancelled, chose no row, or the window is not
// available. field: what the calling field holds (empty when blank); the list
// opens on the row that gives it.
std::optional<std::string> chooseFromLookup(Shell& shell, const std::string& key,
                                            std::vector<double> field = {});
// The same, "" for nothing.
std::string chooseFromLookupText(Shell& shell, const std::string& key, std::vector<double> field = {});

}  // namespace mirta::gui
