// Every window of the program besides the main window, registered by its id.
// Add one line per window here when it is built, e.g.
//   windows.registerWindow(WindowId::frmKwert, [](Shell& shell) { return new frmKwert(shell); });
// and the import command with windows.setImportCommand(...).
#include "gui/building/frmWlbgeb.h"
#include "gui/catalog/frmBaukat.h"
#include "gui/compare/frmVergleich.h"
#include "gui/components/frmBauteile.h"
#include "gui/components/frmKwert.h"
#include "gui/import/import_gui.h"
#include "gui/lint/frmHinweise.h"
#include "gui/lookup/frmMulti.h"
#include "gui/reports/frmPrint.h"
#include "gui/rooms/frmGrundlagen.h"
#include "gui/rooms/frmHerleitung.h"
#include "gui/rooms/frmRaeume.h"
#include "gui/rooms/frmRaum.h"
#include "gui/shell/frmBenutz.h"
#include "gui/shell/frmBmp.h"
#include "gui/shell/frmHlp.h"
#include "gui/shell/frmObjekt.h"
#include "gui/ui/shell.h"
#include "gui/ui/window_manager.h"

namespace mirta::gui {

// Pairs each WindowId with a factory lambda that builds that window around the Shell and returns
// it as a new object. This function only registers the factories and calls none of them itself.
// The lambdas capture nothing, so each is just a constructor call. Windows such as frmPrint keep a
// reference to the Shell they are given, so the Shell must outlive any window a factory creates.
void registerWindows(WindowManager& windows) {
  // The import command is registered as a function, not as a window, so it has no WindowId and no
  // factory of its own.
  windows.setImportCommand(runImportCommand);
  windows.registerWindow(WindowId::frmPrint, [](Shell& shell) { return new frmPrint(shell); });
  windows.registerWindow(WindowId::frmBaukat, [](Shell& shell) { return new frmBaukat(shell); });
  // This is the window that chooseFromLookup asks the window manager to show modally under
  // WindowId::frmMulti; without this line that call has no window to open.
  windows.registerWindow(WindowId::frmMulti, [](Shell& shell) { return new frmMulti(shell); });
  windows.registerWindow(WindowId::frmGrundlagen, [](Shell& shell) { return new frmGrundlagen(shell); });
  windows.registerWindow(WindowId::frmRaeume, [](Shell& shell) { return new frmRaeume(shell); });
  windows.registerWindow(WindowId::frmWlbgeb, [](Shell& shell) { return new frmWlbgeb(shell); });
  windows.registerWindow(WindowId::frmBenutz, [](Shell& shell) { return new frmBenutz(shell); });
  windows.registerWindow(WindowId::frmObjekt, [](Shell& shell) { return new frmObjekt(shell); });
  windows.registerWindow(WindowId::frmHlp, [](Shell& shell) { return new frmHlp(shell); });
  windows.registerWindow(WindowId::frmBmp, [](Shell& shell) { return new frmBmp(shell); });
  windows.registerWindow(WindowId::frmKwert, [](Shell& shell) { return new frmKwert(shell); });
  windows.registerWindow(WindowId::frmBauteile, [](Shell& shell) { return new frmBauteile(shell); });
  windows.registerWindow(WindowId::frmRaum, [](Shell& shell) { return new frmRaum(shell); });
  windows.registerWindow(WindowId::frmVergleich, [](Shell& shell) { return new frmVergleich(shell); });
  windows.registerWindow(WindowId::frmHinweise, [](Shell& shell) { return new frmHinweise(shell); });
  windows.registerWindow(WindowId::frmHerleitung, [](Shell& shell) { return new frmHerleitung(shell); });
}

}  // namespace mirta::gui
