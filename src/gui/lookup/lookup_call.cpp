/*
 * Opens the frmMulti lookup window modally for one list key and returns the row the user chose,
 * passing the key and the calling field's values through the session.
 */
#include "gui/lookup/lookup_call.h"

#include "gui/ui/shell.h"
#include "gui/ui/window_manager.h"
#include "model/project.h"

namespace mirta::gui {

std::optional<std::string> chooseFromLookup(Shell& shell, const std::string& key, std::vector<double> field) {
  // frmMulti takes the key from Handover and leaves the chosen row there.
  std::string& handover = shell.session().app.Handover;
  handover = key;
  shell.session().app.LookupField = std::move(field);
  std::optional<std::string> row;
  // A row counts only when the window reports success and Handover now holds something other than
  // the key; an unchanged key means nothing was chosen.
  if (shell.windows().showModal(WindowId::frmMulti) && !handover.empty() && handover != key) row = handover;
  handover.clear();
  return row;
}

std::string chooseFromLookupText(Shell& shell, const std::string& key, std::vector<double> field) {
  return chooseFromLookup(shell, key, std::move(field)).value_or(std::string());
}

}  // namespace mirta::gui
