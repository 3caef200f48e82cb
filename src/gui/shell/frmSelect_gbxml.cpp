// The file menu's "Import gbXML...": new or current project, the file, the
// import through a copy of the session, then the report window.
#include "app/import_gbxml.h"
#include "files/file_io.h"
#include "files/file_places.h"
#include "gui/import/frmImportBericht.h"
#include "gui/shell/frmSelect.h"
#include "gui/ui/dialogs.h"
#include "gui/ui/text_qt.h"
#include "model/project.h"

namespace mirta::gui {

void frmSelect::importGbxml() {
  const int sprak = session_.settings.Sprak;
  const QString title = qs(GbxmlDialogTitle(session_));
  Question target;
  target.title = title;
  target.text = qs(GbxmlTargetQuestion(sprak));
  target.buttons = Buttons::YesNoCancel;
  target.defaultAnswer = Answer::Yes;
  target.icon = Icon::Question;
  const Answer answer = dialogs_.ask(this, target);
  if (answer == Answer::Cancel) return;
  const bool newProject = answer == Answer::Yes;
  if (newProject) {
    CloseEditors();
    if (!confirmDiscard()) return;
  }
  FileRequest request;
  request.title = title;
  request.proposedPath = qs(joinPath(DialogStartFolder(session_, session_.settings.PathK), "*.xml"));
  request.filters = qtFilters(qs(GbxmlFileFilter(sprak)));
  request.confirmOverwrite = false;
  const std::optional<QString> chosen = dialogs_.openFile(this, request);
  if (!chosen) return;
  const GbxmlImportResult result =
      ImportGbxml(session_, ss(*chosen),
                  newProject ? gbxml::ImportTarget::NewProject : gbxml::ImportTarget::CurrentProject);
  if (!result.ok) {
    dialogs_.inform(this, qs(session_.app.Titel), qs(result.error), Icon::Critical);
    return;
  }
  // The import wrote rooms, lines, zones and components: the history before
  // it no longer applies, and the imported model is unsaved.
  document_.reset();
  document_.noteOutsideChange();
  setFileLine(result.fileLine);
  ShowSummary();
  auto* report = new frmImportBericht(qs(GbxmlReportTitle(session_)), qs(result.reportText), sprak, dialogs_,
                                      printer(), this);
  report->show();
  report->raise();
  report->activateWindow();
}

}  // namespace mirta::gui
