#include "gui/ui/shell.h"

#include "files/file_io.h"
#include "files/file_places.h"
#include "files/standard_file.h"
#include "model/project.h"

namespace mirta::gui {

void Shell::showHelp(const std::string& german, const std::string& french) {
  const Session& s = session();
  showHelpPath(ProgramFilePath(s, s.settings.Sprak == 1 ? french : german));
}

void Shell::showPicture(const std::string& fileName) {
  showPicturePath(ProgramFilePath(session(), fileName));
}

void Shell::showStandardPicture(const std::string& key) {
  const std::string path = StandardPicturePath(session(), key);
  if (!path.empty()) showPicturePath(path);
}

}  // namespace mirta::gui
