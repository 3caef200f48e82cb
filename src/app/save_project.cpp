/*
 * Saves the project under a path the user chooses. A file name without an extension gets the
 * default one, the project path is set to it and the file is written. If the write fails, the
 * path, title, save date and modified flag saved beforehand are put back.
 */
#include "app/save_project.h"

namespace mirta {

std::string WithDefaultExtension(const std::string& path, const std::string& extension) {
  const size_t sep = path.find_last_of("\\/");
  const size_t nameStart = sep == std::string::npos ? 0 : sep + 1;
  if (nameStart >= path.size()) return path;  // a folder, no name
  // A dot that is the name's first character starts a hidden name, not an extension.
  const size_t dot = path.rfind('.');
  // For "C:\v1.2\plan" the last dot lies in the folder part, before nameStart, so ".dh" is
  // appended.
  if (dot != std::string::npos && dot > nameStart) return path;
  return path + extension;
}

ProjectWriteResult SaveProjectAs(Session& session, const std::string& path, const SaveTime& now,
                                 MessageSink& sink) {
  AppState& app = session.app;
  const std::string projectPath = app.ProjectPath;
  const std::string fileTitle = app.FileTitle;
  const std::string savedOn = session.project.Obj[35];
  const int16_t modified = app.Modified;
  app.ProjectPath = WithDefaultExtension(path, ".dh");
  ProjectWriteResult result = WriteProjectFile(session, now, sink);
  if (!result.ok) {
    app.ProjectPath = projectPath;
    app.FileTitle = fileTitle;
    session.project.Obj[35] = savedOn;
    app.Modified = modified;
  }
  return result;
}

}  // namespace mirta
