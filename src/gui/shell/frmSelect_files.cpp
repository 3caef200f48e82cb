// The file commands of the main window: new, open, save, save as, the open
// dialog, another catalog, another standard file, print, manual, autosave.
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPrinterInfo>

#include "app/open_project.h"
#include "app/reset_project.h"
#include "app/save_project.h"
#include "app/startup.h"
#include "files/file_io.h"
#include "files/file_places.h"
#include "files/project_file.h"
#include "files/standard_file.h"
#include "gui/shell/frmSelect.h"
#include "gui/ui/dialogs.h"
#include "gui/ui/message_lines.h"
#include "gui/ui/text_qt.h"
#include "gui/ui/window_manager.h"
#include "model/project.h"
#include "model/text.h"

namespace mirta::gui {

void frmSelect::showOpenError(const std::string& message) {
  dialogs_.inform(this, qs(session_.app.Titel), qs(message), Icon::Critical);
}

void frmSelect::newProject() {
  const int sprak = session_.settings.Sprak;
  Question keep;
  keep.title = lang(sprak, "Neues Projekt", "Nouveau projet");
  keep.text = lang(sprak, "Bauteile behalten ?", "Garder les éléments ?");
  keep.buttons = Buttons::YesNoCancel;
  keep.defaultAnswer = Answer::No;
  const Answer answer = dialogs_.ask(this, keep);
  if (answer == Answer::Cancel) return;  // Escape: no new project, nothing changed, editors still open
  CloseEditors();
  session_.app.KeepComponents = answer == Answer::Yes ? -1 : 0;
  // Keeping the components belongs to this New only; Open and the import
  // always start from empty components.
  resetProject(answer == Answer::Yes);
}

bool frmSelect::ResetProject() { return resetProject(false); }

bool frmSelect::resetProject(bool keepComponents) {
  if (!confirmDiscard()) return false;
  ResetProjectData(session_, keepComponents);
  document_.reset();
  setFileLine(std::string());
  ShowSummary();
  return true;
}

void frmSelect::openProject() {
  AppState& app = session_.app;
  CloseEditors();
  // The question about unsaved changes first, then the file; the project in
  // memory is replaced only by a file that was chosen and could be read.
  if (!confirmDiscard()) return;
  app.DlgPath = joinPath(DialogStartFolder(session_, session_.settings.PathW), "*.dh");
  app.DlgKind = 3;
  const std::optional<std::string> chosen = chooseFilePath();
  if (!chosen) return;
  openPath(*chosen);
}

std::optional<std::string> frmSelect::chooseFilePath() {
  const AppState& app = session_.app;
  const int sprak = session_.settings.Sprak;
  const QString titel = qs(app.Titel) + QStringLiteral("      ");
  FileRequest request;
  request.proposedPath = qs(app.DlgPath);
  switch (app.DlgKind) {
    case 2:
      request.title = titel + lang(sprak, "Oeffnen Sia 380/1", "Ouvrir Sia 380/1");
      request.filters = qtFilters(lang(sprak, "DOLP-Dateien  *.dk|*.dk|Ostrel-Dateien  *.csv|*.csv",
                                       "Fichiers DOLP  *.dk|*.dk|Fichiers Ostrel  *.csv|*.csv"));
      break;
    case 3:
      request.title = titel + lang(sprak, "Oeffnen MIRTA", "Ouvrir MIRTA");
      request.filters = qtFilters(lang(sprak, "MIRTA-Dateien  *.dh|*.dh", "Fichiers MIRTA  *.dh|*.dh"));
      break;
    case 4:
      request.title = titel + lang(sprak, "Oeffnen Standard", "Ouvrir Standard");
      request.filters = qtFilters(lang(sprak, "Standarddateien  Standard*.txt|Standard*.txt",
                                       "Fichiers standard  Standard*.txt|Standard*.txt"));
      break;
    case 5:
      request.title = titel + lang(sprak, "Oeffnen Baustoffkatalog", "Ouvrir catalogue matériaux");
      request.filters = qtFilters(
          lang(sprak, "Baustoffkataloge  *at.txt|*at.txt", "Catalogues matériaux  *at.txt|*at.txt"));
      break;
    default:
      request.title = qs(app.Titel);
      break;
  }
  // The dialog belongs to the window that asked for it (the settings window
  // choosing a standard file), which is in front again when it closes.
  QWidget* asking = QApplication::activeWindow();
  const std::optional<QString> chosen = dialogs_.openFile(asking ? asking : this, request);
  if (!chosen) return std::nullopt;
  return ss(*chosen);
}

bool frmSelect::ChooseFile() {
  const std::optional<std::string> chosen = chooseFilePath();
  if (!chosen) return false;
  AcceptChosenFile(session_, *chosen);
  return true;
}

void frmSelect::openPath(const std::string& path) {
  MessageSink sink;
  const OpenProjectResult opened = OpenProject(session_, path, sink);
  if (!opened.read.ok) {
    // The project in memory stays as it was, with its file line.
    if (!sink.error.empty()) showOpenError(sink.error);
    refreshCaptions();
    return;
  }
  document_.reset();
  if (session_.app.Modified == -1) document_.noteOutsideChange();  // an old file recalculated on opening
  setFileLine(opened.read.fileLine);
  showNotices(dialogs_, this, qs(session_.app.Titel), sink);
  refreshCaptions();
}

bool frmSelect::writeProject(bool autosave) {
  AppState& app = session_.app;
  if (autosave) app.AutosaveRun = -1;
  MessageSink sink;
  const ProjectWriteResult written = WriteProjectFile(session_, currentSaveTime(), sink);
  return showWriteResult(written, sink, autosave);
}

bool frmSelect::showWriteResult(const ProjectWriteResult& written, const MessageSink& sink, bool autosave) {
  if (!sink.error.empty()) showOpenError(sink.error);
  showNotices(dialogs_, this, qs(session_.app.Titel), sink);
  if (!written.ok) {
    ShowSummary();  // the caption names the file of before
    return false;
  }
  // The file now holds the project: the history stays, and undoing back to
  // here leaves the project unmodified.
  if (session_.app.Modified == 0) document_.markSaved();
  if (!autosave) {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
      clipboard->clear();
      clipboard->setText(qs(written.clipboardText));
    }
    setFileLine(written.fileLine);
    ShowSummary();
  }
  return true;
}

void frmSelect::saveProject() {
  // A project without a file name of its own is saved as Save as does it.
  if (SaveNeedsName(session_)) {
    saveProjectAs();
    return;
  }
  writeProject(false);
}

void frmSelect::saveProjectAs() {
  AppState& app = session_.app;
  const int sprak = session_.settings.Sprak;
  FileRequest request;
  request.title = qs(app.Titel) + lang(sprak, "      Speichern unter", "      Enregistrer sous");
  request.proposedPath = qs(ProposedSaveAsPath(session_));
  request.filters = qtFilters(lang(sprak, "MIRTA-Dateien  *.dh|*.dh", "Fichiers MIRTA  *.dh|*.dh"));
  request.confirmOverwrite = true;
  request.defaultSuffix = QStringLiteral("dh");
  const std::optional<QString> chosen = dialogs_.saveFile(this, request);
  if (!chosen) return;
  MessageSink sink;
  const ProjectWriteResult written = SaveProjectAs(session_, ss(*chosen), currentSaveTime(), sink);
  showWriteResult(written, sink, false);
}

void frmSelect::AutosaveCheck() {
  AppState& app = session_.app;
  if (!AutosaveDue(app, minuteOfDay())) return;  // AutosaveMin stays: ten minutes between saves
  writeProject(true);
  app.AutosaveRun = 0;
  app.AutosaveMin = static_cast<int16_t>(minuteOfDay());
}

void frmSelect::loadOtherCatalog() {
  AppState& app = session_.app;
  app.DlgPath = joinPath(ConfigFolder(session_), "*at.txt");
  app.DlgKind = 5;
  const int16_t modified = app.Modified;
  if (!ChooseFile()) return;
  app.Modified = modified;  // choosing a catalog saves nothing: unsaved changes stay unsaved
  // The catalog travels in the project file: loading another one is a change
  // (undone, it puts the catalog and the flags it cleared back).
  CatalogLoadResult loaded;
  const std::string path = app.DlgPath;
  document_.apply({{"Baustoffkatalog laden", "Charger le catalogue de matériaux"},
                   {kMaterialsPart, kComponentsPart, kBasicsPart},
                   [&](Session& s) { loaded = LoadAnotherCatalog(s, path); }});
  if (!loaded.ok) {
    showOpenError(loaded.message);
    return;
  }
  setFileLine(loaded.fileLine);
}

void frmSelect::OpenStandardFile() {
  AppState& app = session_.app;
  // The settings window asks from its language button: its messages are its own.
  QWidget* asking = QApplication::activeWindow() ? QApplication::activeWindow() : this;
  app.DlgPath = joinPath(session_.programDir, "Standard*.txt");
  app.DlgKind = 4;
  const int16_t modified = app.Modified;
  if (!ChooseFile()) return;
  app.Modified = modified;  // choosing a standard file saves nothing: unsaved changes stay unsaved
  MessageSink sink;
  const Basics before = session_.project.basics;
  const StandardOpenResult opened = mirta::OpenStandardFile(session_, app.DlgPath, sink);
  // The history refers to the station rows of the text that was replaced: it
  // cannot be undone across this. The project stays modified when it was, or
  // when the basics changed.
  const bool changed = modified == -1 || !(session_.project.basics == before);
  document_.reset();
  if (changed) document_.noteOutsideChange();
  if (!sink.error.empty()) dialogs_.inform(asking, qs(app.Titel), qs(sink.error), Icon::Critical);
  if (opened.ok) setFileLine(opened.fileLine);
  showNotices(dialogs_, asking, qs(app.Titel), sink);
  windows_->unload(WindowId::frmGrundlagen);
  refreshCaptions();  // the standard may be of the other language
}

void frmSelect::printProject() {
  const AppState& app = session_.app;
  if (text::equalsNoCase(app.FileTitle, "AUTOSAVE")) {
    dialogs_.inform(
        this, qs(app.Titel),
        lang(session_.settings.Sprak, "Objekt zuerst speichern !", "Enregistrez d'abord cet objet"));
    return;
  }
  if (!windows_->isAvailable(WindowId::frmPrint)) return;
  // Without a printer the system's printer dialog has nothing to offer: the
  // print dialog opens at once, with the PDF file as the only way to print.
  const bool anyPrinter = anyPrinter_ ? anyPrinter_() : !QPrinterInfo::availablePrinterNames().isEmpty();
  session_.print.noPrinter = !anyPrinter;
  if (anyPrinter && !dialogs_.setupPrinter(this, printer())) return;
  windows_->show(WindowId::frmPrint);
}

void frmSelect::showManual() {
  AppState& app = session_.app;
  const int sprak = session_.settings.Sprak;
  const bool french = sprak == 1;
  FileRequest request;
  request.title =
      qs(app.Titel) + (french ? QStringLiteral("      Manuel") : QStringLiteral("      Handbuch"));
  request.proposedPath = qs(joinPath(session_.programDir, french ? "? *.??p" : "?_*.??p"));
  request.filters = qtFilters(QStringLiteral("Hilfe-Dateien|?_*.??p|Fichiers d'aide|? *.??p|"));
  request.selectedFilter = french ? 1 : 0;
  const std::optional<QString> chosen = dialogs_.openFile(this, request);
  if (!chosen) return;
  const std::string path = ss(*chosen);
  if (text::endsWithNoCase(path, "BMP"))
    showPicturePath(path);
  else
    showHelpPath(path);
}

void frmSelect::showHelpPath(const std::string& fullPath) {
  AppState& app = session_.app;
  if (app.HlpPath != fullPath) windows_->unload(WindowId::frmHlp);
  app.HlpPath = fullPath;
  windows_->show(WindowId::frmHlp);
}

void frmSelect::showPicturePath(const std::string& fullPath) {
  AppState& app = session_.app;
  if (app.HlpPath != fullPath) windows_->unload(WindowId::frmBmp);
  app.HlpPath = fullPath;
  windows_->show(WindowId::frmBmp);
}

}  // namespace mirta::gui
