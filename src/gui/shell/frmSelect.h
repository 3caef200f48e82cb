// The main window: start-up, the summary of the project in memory, the menu
// and the project-wide operations (new, open, save, save as, print, exit,
// autosave). It is the first and last window of the program and implements
// the Shell that every other window receives.
#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "document/project_document.h"
#include "gui/ui/qt_translations.h"
#include "gui/ui/shell.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace mirta {
struct MessageSink;
struct ProjectWriteResult;
}  // namespace mirta

namespace mirta::gui {

class KeyPreview;

class frmSelect final : public QMainWindow, public Shell {
 public:
  frmSelect(Session& session, DialogProvider& dialogs, QWidget* parent = nullptr);
  ~frmSelect() override;

  // Loads the start-up files and opens a project named on the command line; arguments are the command-line
  // arguments after the program name. false: start-up failed, the message was shown and the window is closed
  // (StartFailed = -1).
  bool startUp(const QStringList& arguments);

  // Shell
  Session& session() override { return session_; }
  ProjectDocument& document() override { return document_; }
  DialogProvider& dialogs() override { return dialogs_; }
  WindowManager& windows() override { return *windows_; }
  WindowMemory& windowMemory() override { return *memory_; }
  char decimalSeparator() const override { return decimalSep_; }
  QPrinter& printer() override;
  QWidget* mainWindow() override { return this; }
  void AutosaveCheck() override;
  void ShowSummary() override;
  void OpenStandardFile() override;
  void CloseEditors() override;
  bool ResetProject() override;
  void setFileLine(const std::string& text) override;
  void showHelpPath(const std::string& fullPath) override;
  void showPicturePath(const std::string& fullPath) override;

  // Menu commands.
  void newProject();          // mnuNeu
  void openProject();         // mnuFOpenW
  void saveProject();         // mnuFSave
  void saveProjectAs();       // mnuFSaveUnter
  void printProject();        // mnuPrint
  void exportRoomSchedule();  // mnuExport
  void importGbxml();         // mnuFOpenGbxml
  void compareStandard();     // mnuCompare
  void loadOtherCatalog();    // Ctrl+Alt+B
  void showManual();          // mnuManual
  void showAbout();           // mnuAbout: program, version, standard file
  // The open dialog for the file kind DlgKind proposing DlgPath; false when
  // cancelled.
  bool ChooseFile();
  // Opens path as a project file with its follow-ups (file line, room
  // recalculation of old files, captions, summary); a file that cannot be
  // read leaves the project in memory as it was.
  void openPath(const std::string& path);

  // Captions and menus in the language of Sprak, then the summary (what
  // activating the window does).
  void refreshCaptions();
  // Enables the menu items whose windows exist.
  void refreshMenus();
  // The edit menu's undo and redo items name what they would do.
  void refreshEditMenu();

  // The clock (minute of the day); tests replace it.
  void setClock(std::function<int()> minuteOfDay) { clock_ = std::move(minuteOfDay); }
  // Whether a printer is installed (default: asks the platform); tests replace it.
  void setPrinterCheck(std::function<bool()> anyPrinter) { anyPrinter_ = std::move(anyPrinter); }
  // The decimal separator on screen (default: the user's regional setting).
  void setDecimalSeparator(char sep) { decimalSep_ = sep; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void buildWidgets();
  void buildMenus();
  void buildEditMenu();
  bool handleKey(QWidget* target, QKeyEvent* event);
  // lblDatei shows fileLine_ fitted to its two lines.
  void showFileLine();
  void showOpenError(const std::string& message);
  // ResetProject with the choice of New to keep the components.
  bool resetProject(bool keepComponents);
  // The open dialog for DlgKind proposing DlgPath; nothing when cancelled.
  // Unlike ChooseFile it changes nothing in the session.
  std::optional<std::string> chooseFilePath();
  // The messages of a save; a normal save also sets the clipboard, the file
  // line and the summary. false when nothing was written.
  bool showWriteResult(const ProjectWriteResult& written, const MessageSink& sink, bool autosave);
  // WriteProjectFile with its messages; a normal save also sets the clipboard,
  // the file line and the summary. false when nothing was written.
  bool writeProject(bool autosave);
  int minuteOfDay() const;

  Session& session_;
  DialogProvider& dialogs_;
  ProjectDocument document_{session_};
  std::unique_ptr<WindowManager> windows_;
  std::unique_ptr<WindowMemory> memory_;
  std::unique_ptr<QPrinter> printer_;
  KeyPreview* keys_ = nullptr;
  int documentListener_ = 0;
  char decimalSep_ = '.';
  std::function<int()> clock_;
  std::function<bool()> anyPrinter_;
  QtTranslations qtTranslations_;  // Qt's dialogs in the program's language
  int captionsSprak_ = -1;         // the language the captions were last set in
  QString fileLine_;               // the whole text of lblDatei (its tooltip when shortened)

  // Labels of the window, named as the window defines them.
  QLabel* lblTitel = nullptr;
  QLabel* lblTitel2 = nullptr;
  QLabel* lbZusfassung = nullptr;
  QLabel* lbStdrd = nullptr;
  QLabel* lblStdrd = nullptr;
  QLabel* lbStation = nullptr;
  QLabel* lblStation = nullptr;
  QLabel* lbTe = nullptr;
  QLabel* lblTe = nullptr;
  QLabel* lbQh = nullptr;
  QLabel* lblQh = nullptr;
  QLabel* lbDatum = nullptr;
  QLabel* lblDatum = nullptr;
  QLabel* lbDateiinfo = nullptr;
  QLabel* lblDatei = nullptr;
  QLabel* lblSoftware = nullptr;
  QLabel* lblCopyright = nullptr;
  QLabel* lblHlz = nullptr;
  QPushButton* cmdExit = nullptr;

  QMenu* mnuFile = nullptr;
  QMenu* mnuEdit = nullptr;
  QAction* mnuUndo = nullptr;
  QAction* mnuRedo = nullptr;
  QAction* mnuNeu = nullptr;
  QAction* mnuFOpenW = nullptr;
  QAction* mnuFOpenStandard = nullptr;
  QAction* mnuFOpenK = nullptr;
  QAction* mnuFOpenGbxml = nullptr;
  QAction* mnuFSave = nullptr;
  QAction* mnuFSaveUnter = nullptr;
  QAction* mnuPrint = nullptr;
  QAction* mnuExport = nullptr;
  QAction* mnuCompare = nullptr;
  QAction* mnuExit = nullptr;
  QAction* mnuAbout = nullptr;
  QAction* mnuObjekt = nullptr;
  QAction* mnuBauteile = nullptr;
  QAction* mnuGrundlagen = nullptr;
  QAction* mnuRaeume = nullptr;
  QAction* mnuHinweise = nullptr;  // the plausibility findings
  QAction* mnuWlbgeb = nullptr;
  QMenu* mnuKonfig = nullptr;
  QAction* mnuBenutz = nullptr;
  QAction* mnuBaukat = nullptr;
  QAction* mnuManual = nullptr;
};

}  // namespace mirta::gui
