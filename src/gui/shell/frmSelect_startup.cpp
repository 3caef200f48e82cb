// Start-up of the main window: settings, catalog and standard files, the
// project named on the command line, the autosave clock.
#include <QLabel>

#include "app/startup.h"
#include "files/project_file.h"
#include "gui/shell/frmSelect.h"
#include "gui/ui/dialogs.h"
#include "gui/ui/text_qt.h"
#include "model/project.h"

namespace mirta::gui {

bool frmSelect::startUp(const QStringList& arguments) {
  AppState& app = session_.app;
  // The command line, for the project to open once the files are loaded.
  const std::string argument = arguments.isEmpty() ? std::string() : ss(arguments.first());

  // Settings, material catalog and standard data file.
  StartupResult loaded = LoadStartupFiles(session_);
  if (!loaded.ok && loaded.deliveredSettingsOffered) {
    // The user's own settings are damaged: they stay as they are; the
    // delivered settings may be used for this run.
    Question question;
    question.title = qs(app.Titel);
    question.text = qs(loaded.message) + QString::fromUtf8(
                                             "\n\nDie Einstellungen des Programmordners verwenden?\n"
                                             "Utiliser les param\xC3\xA8tres du dossier du programme ?");
    question.icon = Icon::Warning;
    question.defaultAnswer = Answer::Yes;
    if (dialogs_.ask(this, question) == Answer::Yes) loaded = LoadStartupFiles(session_, true);
  }
  if (!loaded.ok) {
    dialogs_.inform(this, qs(app.Titel), qs(loaded.message), Icon::Critical);
    app.StartFailed = -1;
    close();
    return false;
  }
  if (!loaded.notice.empty()) dialogs_.inform(this, qs(app.Titel), qs(loaded.notice), Icon::Warning);
  lblCopyright->setText(QString::fromUtf8("© Zelmorik  ·  MIRTA-54  ·  EN 12831-1"));

  // A project named on the command line is opened.
  const std::string project = ProjectArgument(argument);
  if (!project.empty()) {
    openPath(project);
  }

  // The autosave clock starts now.
  app.AutosaveRun = 0;
  app.AutosaveMin = static_cast<int16_t>(minuteOfDay());
  refreshCaptions();
  return true;
}

}  // namespace mirta::gui
