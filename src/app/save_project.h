// Save as: the chosen name, the default extension and a failed save that
// changes nothing.
#pragma once

#include <string>

#include "files/project_file.h"
#include "model/messages.h"
#include "model/project.h"

namespace mirta {

// path with extension (".dh", ".pdf") appended when its file name has none;
// a name that has one, whatever it is, is returned unchanged.
std::string WithDefaultExtension(const std::string& path, const std::string& extension);

// Save as with a path from the save dialog: ".dh" appended when the name has no
// extension, then ProjectPath = that path and WriteProjectFile. A save that
// fails (name refused, folder not writable) leaves ProjectPath, FileTitle,
// the save date Obj(35) and Modified as they were, so that Ctrl+S and the
// caption still name the file of before.
ProjectWriteResult SaveProjectAs(Session& session, const std::string& path, const SaveTime& now,
                                 MessageSink& sink);

}  // namespace mirta
