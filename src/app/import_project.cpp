#include "app/import_project.h"

#include <memory>

#include "app/reset_project.h"
#include "files/project_file.h"

namespace mirta {

ImportCommandResult RunImportCommand(Session& session, ImportHost& host, char decimalSep, MessageSink& sink,
                                     const ImportTakeOver& takeOver) {
  AppState& app = session.app;
  ImportCommandResult result;
  app.ImportOpt = host.chooseOption(app.ImportOpt);
  result.option = app.ImportOpt;
  if (app.ImportOpt == 0) return result;

  // The question about unsaved data comes first; nothing is cleared before a
  // file was chosen and read.
  if (app.ImportOpt == 1 && !host.confirmReset()) {
    app.Handover.clear();
    app.ImportOpt = 0;
    result.stage = ImportStage::ResetRefused;
    return result;
  }

  app.DlgPath = ImportProposedPath(session);
  app.DlgKind = 2;
  auto chosen =
      host.chooseFile(app.DlgPath, ImportDialogTitle(session), ImportFileFilter(session.settings.Sprak));
  if (!chosen) {
    app.Handover.clear();
    app.ImportOpt = 0;
    result.stage = ImportStage::FileCancelled;
    return result;
  }
  return ImportChosenFile(session, *chosen, decimalSep, sink, takeOver);
}

ImportCommandResult ImportChosenFile(Session& session, const std::string& path, char decimalSep,
                                     MessageSink& sink, const ImportTakeOver& takeOver) {
  // The import works on a copy; the session takes it over only when the file
  // was read. A damaged file, of either kind and with either option, leaves
  // the project, its catalog, its file name and Modified exactly as they were.
  auto work = std::make_unique<Session>(session);
  if (work->app.ImportOpt == 1) ResetProjectData(*work, false);
  AcceptChosenFile(*work, path);
  ImportCommandResult result = ReadImportFile(*work, decimalSep, sink);
  if (result.stage == ImportStage::Read && result.ok) {
    if (takeOver)
      takeOver(session, std::move(*work), result);
    else
      session = std::move(*work);
  } else {
    session.app.ImportOpt = 0;
    session.app.ImportType = 0;
  }
  return result;
}

}  // namespace mirta
