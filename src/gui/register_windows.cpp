// Every window of the program besides the main window, registered by its id.
// Add one line per window here when it is built, e.g.
//   windows.registerWindow(WindowId::frmKwert, [](Shell& shell) { return new frmKwert(shell); });
// and the import command with windows.setImportCommand(...).
#include "gui/import/import_gui.h"
#include "gui/reports/frmPrint.h"
#include "gui/rooms/frmRaum.h"
#include "gui/ui/shell.h"
#include "gui/ui/window_manager.h"

namespace mirta::gui {

void registerWindows(WindowManager& windows) {
  windows.setImportCommand(runImportCommand);
  windows.registerWindow(WindowId::frmPrint, [](Shell& shell) { return new frmPrint(shell); });
  windows.registerWindow(WindowId::frmRaum, [](Shell& shell) { return new frmRaum(shell); });
}

}  // namespace mirta::gui
