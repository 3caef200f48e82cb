// What every window gets from the main window: the session, the dialogs, the
// other windows, the remembered geometry, and the main window's operations
// that editors call (AutosaveCheck, ShowSummary, OpenStandardFile, ...).
// frmSelect implements it; a window receives a Shell& in its constructor.
#pragma once

#include <string>

class QPrinter;
class QWidget;

namespace mirta {
class ProjectDocument;
struct Session;
}  // namespace mirta

namespace mirta::gui {

class DialogProvider;
class WindowManager;
class WindowMemory;

class Shell {
 public:
  virtual ~Shell() = default;

  virtual Session& session() = 0;
  // The one writer of the project, with its undo history.
  virtual ProjectDocument& document() = 0;
  virtual DialogProvider& dialogs() = 0;
  virtual WindowManager& windows() = 0;
  virtual WindowMemory& windowMemory() = 0;
  // The user's decimal separator for numbers on screen.
  virtual char decimalSeparator() const = 0;
  // The printer chosen by the print command's printer dialog (used by frmPrint).
  virtual QPrinter& printer() = 0;
  virtual QWidget* mainWindow() = 0;

  // Autosave rule, run when frmKwert, frmGrundlagen or frmRaum loses the activation.
  virtual void AutosaveCheck() = 0;
  // Refreshes the main window's caption and summary.
  virtual void ShowSummary() = 0;
  // Chooses and loads another standard data file (also the language button of frmBenutz).
  virtual void OpenStandardFile() = 0;
  // Unloads every window but the main window.
  virtual void CloseEditors() = 0;
  // Clears the project (with its question when there are unsaved changes);
  // false when the user kept the project.
  virtual bool ResetProject() = 0;
  // The question before the project in memory is replaced, asked only when it
  // has unsaved changes ("Residente Daten ... löschen ?"); true when it may go.
  // Clears nothing.
  bool confirmDiscard();
  // The main window's file line lblDatei.
  virtual void setFileLine(const std::string& text) = 0;

  // Help request: the help viewer shows fullPath; when HlpPath names another
  // file the viewer is unloaded first (so that it reloads).
  virtual void showHelpPath(const std::string& fullPath) = 0;
  // Picture request: the same with the picture viewer.
  virtual void showPicturePath(const std::string& fullPath) = 0;

  // The window's help file in the program folder by language: the German name
  // when Sprak is not 1 ("1_Info.hlp" / "1 Info.hlp").
  void showHelp(const std::string& german, const std::string& french);
  // A picture file in the program folder.
  void showPicture(const std::string& fileName);
  // The picture named in the standard text after the first line that begins
  // with key (lines 0..8499); nothing when there is none.
  void showStandardPicture(const std::string& key);
};

}  // namespace mirta::gui
