#include "gui/import/import_gui.h"

#include "app/import_project.h"
#include "app/open_project.h"
#include "document/edits_project.h"
#include "document/project_document.h"
#include "gui/import/frmOption.h"
#include "gui/ui/dialogs.h"
#include "gui/ui/shell.h"
#include "gui/ui/text_qt.h"
#include "model/project.h"

namespace mirta::gui {
namespace {

// The questions of the import, asked with the program's dialogs.
class WindowImportHost final : public ImportHost {
 public:
  explicit WindowImportHost(Shell& shell) : shell_(shell) {}

  int16_t chooseOption(int16_t) override {
    frmOption dialog(shell_.session(), shell_.mainWindow());
    dialog.exec();
    return shell_.session().app.ImportOpt;
  }

  bool confirmReset() override { return shell_.confirmDiscard(); }

  std::optional<std::string> chooseFile(const std::string& proposedPath, const std::string& title,
                                        const std::string& filter) override {
    FileRequest request;
    request.title = qs(title);
    request.proposedPath = qs(proposedPath);
    request.filters = qtFilters(qs(filter));
    request.confirmOverwrite = false;
    auto path = shell_.dialogs().openFile(shell_.mainWindow(), request);
    if (!path) return std::nullopt;
    return ss(*path);
  }

 private:
  Shell& shell_;
};

}  // namespace

void runImportCommand(Shell& shell) {
  Session& session = shell.session();
  WindowImportHost host(shell);
  MessageSink sink;
  // The project read by the import: a new project replaces the session and
  // clears the history; an import into the current project is one change.
  // Rooms of an old file are recalculated before the project is taken over.
  auto takeOver = [&shell, &sink](Session& current, Session&& imported, const ImportCommandResult& read) {
    if (read.needsRoomRecalc) RecalculateRoomsOfOldFile(imported, sink);
    takeOverImport(shell.document(), current, std::move(imported), read.option);
  };
  ImportCommandResult result = RunImportCommand(session, host, shell.decimalSeparator(), sink, takeOver);
  if (result.stage == ImportStage::OtherExtension) {
    shell.dialogs().inform(shell.mainWindow(), qs(session.app.Titel), qs(sink.error), Icon::Information);
    return;
  }
  if (result.stage != ImportStage::Read) return;
  // A failed import changed nothing: the file line still names the project.
  if (result.ok && !result.fileLine.empty()) shell.setFileLine(result.fileLine);
  const QString title = qs(session.app.Titel);
  if (!sink.error.empty()) shell.dialogs().inform(shell.mainWindow(), title, qs(sink.error), Icon::Critical);
  for (const auto& notice : sink.notices) shell.dialogs().inform(shell.mainWindow(), title, qs(notice));
  shell.ShowSummary();
}

}  // namespace mirta::gui
