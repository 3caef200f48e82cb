// How an editor opens a lookup list with F2 and takes the chosen row:
//   std::string row = chooseFromLookup(shell, "Innentemp");
//   if (!row.empty()) room.Ti = ...lookup::TemperatureFromInnentempRow(row)...;
// The values of a row are cut out by the helpers of lookup/lookup_lists.h.
#pragma once

#include <string>
#include <vector>

namespace mirta::gui {

class Shell;

// Runs frmMulti modally with key in Handover and returns the chosen row's
// full text; "" when the user cancelled, chose no row, or the window is not
// available. Handover is empty afterwards. field: what the calling field
// holds (empty when blank); the list opens on the row that gives it.
std::string chooseFromLookup(Shell& shell, const std::string& key, std::vector<double> field = {});

}  // namespace mirta::gui
