// How an editor opens a lookup list with F2 and takes the chosen row:
//   std::string row = chooseFromLookup(shell, "Innentemp");
//   if (!row.empty()) room.Ti = ...lookup::TemperatureFromInnentempRow(row)...;
// The values of a row are cut out by the helpers of lookup/lookup_lists.h.
#pragma once

#include <string>

namespace mirta::gui {

class Shell;

// Runs frmMulti modally with key in Handover and returns the chosen row's
// full text; "" when the user cancelled, chose no row, or the window is not
// available. Handover is empty afterwards.
std::string chooseFromLookup(Shell& shell, const std::string& key);

}  // namespace mirta::gui
