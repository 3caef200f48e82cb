// Opening a project file: the reader, then the follow-ups it asks for (the
// import post-processing and, for files older than version 53, the
// recalculation of their rooms).
#pragma once

#include <string>

#include "files/project_file.h"
#include "model/messages.h"
#include "model/project.h"

namespace mirta {

struct OpenProjectResult {
  ProjectReadResult read;
  int roomsRecalculated = 0;
};

// Open: path is read into an empty project (components not kept, catalog,
// standard text and settings as in memory), with DlgPath = path, FileTitle
// from its name and Modified = 0, and then finished (FinishProjectRead). The
// session takes the result over only when the file was read; on an error the
// project in memory stays exactly as it was. Errors go to sink.error, messages
// (the compatibility message, run-time failures of the room calculation) to
// sink.notices.
OpenProjectResult OpenProject(Session& session, const std::string& path, MessageSink& sink);

// What follows a successful read, in this order: the import post-processing
// when the reader asks for it, then the room recalculation of old files.
void FinishProjectRead(Session& session, ProjectReadResult& read, MessageSink& sink,
                       int* roomsRecalculated = nullptr);

// A file of version below 53: every room 1..5000 whose Qhr is not 0 is
// calculated again; then BasicsOk = ResultsOk = 0. Returns the number of rooms.
int RecalculateRoomsOfOldFile(Session& session, MessageSink& sink);

}  // namespace mirta
