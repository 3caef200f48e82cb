// Every window of the program besides the main window, registered by its id.
// Add one line per window here when it is built, e.g.
//   windows.registerWindow(WindowId::frmKwert, [](Shell& shell) { return new frmKwert(shell); });
// and the import command with windows.setImportCommand(...).
#include "gui/components/frmBauteile.h"
#include "gui/components/frmKwert.h"
#include "gui/import/import_gui.h"
#include "gui/reports/frmPrint.h"
#include "gui/ui/shell.h"
#include "gui/ui/window_manager.h"

namespace mirta::gui {

void registerWindows(WindowManager& windows) {
  windows.setImportCommand(runImportCommand);
  windows.registerWindow(WindowId::frmPrint, [](Shell& shell) { return new frmPrint(shell); });
  windows.registerWindow(WindowId::frmKwert, [](Shell& shell) { return new frmKwert(shell); });
  windows.registerWindow(WindowId::frmBauteile, [](Shell& shell) { return new frmBauteile(shell); });
}

}  // namespace mirta::gui
