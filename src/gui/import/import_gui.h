// The import command of the main window's file menu ("Oeffnen Si&a 380/1...").
#pragma once

namespace mirta::gui {

class Shell;

// Runs the import: frmOption, the reset for a new project, the open dialog,
// the reader; then the file line, the messages and the summary.
void runImportCommand(Shell& shell);

}  // namespace mirta::gui
