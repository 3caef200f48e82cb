#include "gui/lookup/lookup_call.h"

#include "gui/ui/shell.h"
#include "gui/ui/window_manager.h"
#include "model/project.h"

namespace mirta::gui {

std::string chooseFromLookup(Shell& shell, const std::string& key, std::vector<double> field) {
  std::string& handover = shell.session().app.Handover;
  handover = key;
  shell.session().app.LookupField = std::move(field);
  std::string row;
  if (shell.windows().showModal(WindowId::frmMulti)) row = handover;
  handover.clear();
  return row;
}

}  // namespace mirta::gui
