// Start-up of the main window (steps 1 to 8).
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
  // Step 2: the command line, taken for step 7.
  const std::string argument = arguments.isEmpty() ? std::string() : ss(arguments.first());

  // Steps 3 to 6.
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

  // Step 7.
  const std::string project = ProjectArgument(argument);
  if (!project.empty()) {
    openPath(project);
  }

  // Step 8.
  app.AutosaveRun = 0;
  app.AutosaveMin = static_cast<int16_t>(minuteOfDay());
  refreshCaptions();
  return true;
}

}  // namespace mirta::gui
