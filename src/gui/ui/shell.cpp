#include "gui/ui/shell.h"

#include "model/project.h"
#include "model/text.h"

namespace mirta::gui {

void Shell::showHelp(const std::string& german, const std::string& french) {
  showHelp(session().settings.Sprak == 1 ? french : german);
}

void Shell::showStandardPicture(const std::string& key) {
  const auto& lines = session().Stdrd;
  for (std::size_t i = 0; i < kStdrdLines - 1 && i + 1 < lines.size(); ++i) {
    if (text::startsWith(lines[i], key)) {
      showPicture(lines[i + 1]);
      return;
    }
  }
}

}  // namespace mirta::gui
