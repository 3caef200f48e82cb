/*
 * Non-virtual helpers of Shell, built on its virtual members. They resolve file paths from
 * session() and pass them to showHelpPath or showPicturePath, or ask the discard question through
 * dialogs().
 */
#include "gui/ui/shell.h"

#include "files/file_io.h"
#include "files/file_places.h"
#include "files/standard_file.h"
#include "gui/ui/dialogs.h"
#include "gui/ui/text_qt.h"
#include "model/project.h"

namespace mirta::gui {

void Shell::showHelp(const std::string& german, const std::string& french) {
  const Session& s = session();
  // Sprak 1 takes the French file name; any other value takes the German one.
  showHelpPath(ProgramFilePath(s, s.settings.Sprak == 1 ? french : german));
}

bool Shell::confirmDiscard() {
  const AppState& app = session().app;
  // Only Modified == -1 leads to the question; any other value lets the project go at once.
  if (app.Modified != -1) return true;
  const int sprak = session().settings.Sprak;
  Question question;
  question.title = lang(sprak, "Neues Projekt", "Nouveau projet");
  question.text =
      sprak == 1
          ? QString::fromUtf8("Supprimer les données résidentes ") + qs(app.FileTitle) + QStringLiteral(" ?")
          : QStringLiteral("Residente Daten ") + qs(app.FileTitle) + QString::fromUtf8(" löschen ?");
  // No is preselected, so Enter keeps the project.
  question.defaultAnswer = Answer::No;
  question.icon = Icon::Critical;
  return dialogs().ask(mainWindow(), question) == Answer::Yes;
}

void Shell::showPicture(const std::string& fileName) {
  showPicturePath(ProgramFilePath(session(), fileName));
}

void Shell::showStandardPicture(const std::string& key) {
  const std::string path = StandardPicturePath(session(), key);
  // An empty path, meaning no picture was found for key, opens no viewer.
  if (!path.empty()) showPicturePath(path);
}

}  // namespace mirta::gui
