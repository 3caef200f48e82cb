// The file commands of the main window: new, open, save, save as, the open
// dialog, another catalog, another standard file, print, manual, autosave.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

#include "app/open_project.h"
#include "app/reset_project.h"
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

namespace {

constexpr const char* kCancelled = "Abbrechen gedrückt";

bool endsWithSeparator(const std::string& path) {
  return !path.empty() && (path.back() == '\\' || path.back() == '/');
}

}  // namespace

void frmSelect::showOpenError(const std::string& message) {
  dialogs_.inform(this, qs(session_.app.Titel), qs(message), Icon::Critical);
}

void frmSelect::newProject() {
  CloseEditors();
  const int sprak = session_.settings.Sprak;
  Question keep;
  keep.title = lang(sprak, "Neues Projekt", "Nouveau projet");
  keep.text = lang(sprak, "Bauteile behalten ?", "Garder les éléments ?");
  keep.defaultAnswer = Answer::No;
  session_.app.KeepComponents = dialogs_.ask(this, keep) == Answer::Yes ? -1 : 0;
  ResetProject();
  session_.app.Handover.clear();
}

void frmSelect::ResetProject() {
  AppState& app = session_.app;
  if (app.Modified == -1) {
    const int sprak = session_.settings.Sprak;
    Question question;
    question.title = lang(sprak, "Neues Projekt", "Nouveau projet");
    question.text =
        sprak == 1 ? QString::fromUtf8("Supprimer les données résidentes ") + qs(app.FileTitle) +
                         QStringLiteral(" ?")
                   : QStringLiteral("Residente Daten ") + qs(app.FileTitle) + QString::fromUtf8(" löschen ?");
    question.defaultAnswer = Answer::No;
    question.icon = Icon::Critical;
    if (dialogs_.ask(this, question) != Answer::Yes) {
      app.Handover = "NeuExit";
      return;
    }
  }
  ResetProjectData(session_);
  setFileLine(std::string());
  ShowSummary();
}

void frmSelect::openProject() {
  AppState& app = session_.app;
  CloseEditors();
  ResetProject();
  if (app.Handover == "NeuExit") {
    app.Handover.clear();
    return;
  }
  const std::string& pathW = session_.settings.PathW;
  if (endsWithSeparator(pathW))
    app.DlgPath = pathW + "*.dh";
  else if (!pathW.empty())
    app.DlgPath = joinPath(pathW, "*.dh");
  else
    app.DlgPath = joinPath(session_.programDir, "*.dh");
  app.DlgKind = 3;
  if (!ChooseFile()) {
    app.Handover.clear();
    return;
  }
  readProject();
}

bool frmSelect::ChooseFile() {
  AppState& app = session_.app;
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
  const std::optional<QString> chosen = dialogs_.openFile(this, request);
  if (!chosen) {
    app.Handover = kCancelled;
    return false;
  }
  AcceptChosenFile(session_, ss(*chosen));
  return true;
}

void frmSelect::readProject() {
  MessageSink sink;
  ProjectReadResult read = ReadProjectFile(session_, sink);
  if (!read.ok) {
    if (!sink.error.empty()) showOpenError(sink.error);
    refreshCaptions();
    return;
  }
  if (!read.fileLine.empty()) setFileLine(read.fileLine);
  FinishProjectRead(session_, read, sink);
  showNotices(dialogs_, this, qs(session_.app.Titel), sink);
  refreshCaptions();
}

bool frmSelect::writeProject(bool autosave) {
  AppState& app = session_.app;
  if (autosave) app.AutosaveRun = -1;
  MessageSink sink;
  const ProjectWriteResult written = WriteProjectFile(session_, currentSaveTime(), sink);
  if (!sink.error.empty()) showOpenError(sink.error);
  showNotices(dialogs_, this, qs(app.Titel), sink);
  if (!written.ok) return false;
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

void frmSelect::saveProject() { writeProject(false); }

void frmSelect::saveProjectAs() {
  AppState& app = session_.app;
  const int sprak = session_.settings.Sprak;
  FileRequest request;
  request.title = qs(app.Titel) + lang(sprak, "      Speichern unter", "      Enregistrer sous");
  request.proposedPath = qs(ProposedSaveAsPath(session_));
  request.filters = qtFilters(lang(sprak, "MIRTA-Dateien  *.dh|*.dh", "Fichiers MIRTA  *.dh|*.dh"));
  request.confirmOverwrite = true;
  const std::optional<QString> chosen = dialogs_.saveFile(this, request);
  if (!chosen) return;
  app.ProjectPath = ss(*chosen);
  writeProject(false);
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
  if (!ChooseFile()) {
    app.Handover.clear();
    return;
  }
  app.Modified = modified;  // choosing a catalog saves nothing: unsaved changes stay unsaved
  const CatalogLoadResult loaded = LoadAnotherCatalog(session_, app.DlgPath);
  if (!loaded.ok) {
    showOpenError(loaded.message);
    return;
  }
  setFileLine(loaded.fileLine);
}

void frmSelect::OpenStandardFile() {
  AppState& app = session_.app;
  app.DlgPath = joinPath(session_.programDir, "Standard*.txt");
  app.DlgKind = 4;
  const int16_t modified = app.Modified;
  if (!ChooseFile()) {
    app.Handover.clear();
    return;
  }
  app.Modified = modified;  // choosing a standard file saves nothing: unsaved changes stay unsaved
  MessageSink sink;
  const StandardOpenResult opened = mirta::OpenStandardFile(session_, app.DlgPath, sink);
  if (!sink.error.empty()) showOpenError(sink.error);
  if (opened.ok) setFileLine(opened.fileLine);
  showNotices(dialogs_, this, qs(app.Titel), sink);
  windows_->unload(WindowId::frmGrundlagen);
  ShowSummary();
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
  if (!dialogs_.setupPrinter(this, printer())) return;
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
