#include "app/open_project.h"

#include <memory>

#include "app/reset_project.h"
#include "import/dolp_import.h"
#include "rooms/room_calc.h"
#include "rooms/standard_tables.h"

namespace mirta {
namespace {

// A copy of the session whose rooms are new and empty, each keeping only its
// RoomZone (what ResetProjectData leaves of a room): the room table, most of
// the project's memory, is neither copied nor cleared twice.
std::unique_ptr<Session> CopyWithEmptyRooms(Session& session) {
  RoomTable rooms = std::move(session.project.rooms);
  std::unique_ptr<Session> work;
  try {
    work = std::make_unique<Session>(session);
    work->project.rooms = RoomTable(rooms.size());
  } catch (...) {
    session.project.rooms = std::move(rooms);
    throw;
  }
  for (size_t r = 0; r < rooms.size(); ++r) work->project.rooms[r].RoomZone = rooms[r].RoomZone;
  session.project.rooms = std::move(rooms);
  return work;
}

}  // namespace

OpenProjectResult OpenProject(Session& session, const std::string& path, MessageSink& sink) {
  OpenProjectResult result;
  // The file is read into a fresh copy: a file that cannot be read leaves
  // the project in memory, its catalog and its file name as they were.
  std::unique_ptr<Session> work = CopyWithEmptyRooms(session);
  ResetProjectData(*work, false, true);
  AcceptChosenFile(*work, path);
  work->app.ImportType = 0;
  work->app.ImportOpt = 0;
  result.read = ReadProjectFile(*work, sink);
  if (!result.read.ok) return result;
  DeriveFileTitle(work->app);
  FinishProjectRead(*work, result.read, sink, &result.roomsRecalculated);
  session = std::move(*work);
  return result;
}

void FinishProjectRead(Session& session, ProjectReadResult& read, MessageSink& sink, int* roomsRecalculated) {
  // Import post-processing (ImportOpt != 0): the DOLP import finishes its work.
  if (read.needsImportPostProcessing) DolpImportPostProcess(session, sink);
  if (read.needsRoomRecalc) {
    int n = RecalculateRoomsOfOldFile(session, sink);
    if (roomsRecalculated) *roomsRecalculated = n;
  }
}

int RecalculateRoomsOfOldFile(Session& session, MessageSink& sink) {
  const GroundTable table = ReadGroundTable(session.Stdrd);
  int count = 0;
  for (int r = 1; r <= kMaxRoom; ++r) {
    if (session.project.rooms[static_cast<size_t>(r)].Qhr == 0) continue;
    MessageSink roomLines;  // no room editor is open
    NcalcRa(session, r, roomLines, table);
    for (const std::string& notice : roomLines.notices) sink.notify(notice);
    ++count;
  }
  session.project.basics.BasicsOk = 0;
  session.project.basics.ResultsOk = 0;
  return count;
}

}  // namespace mirta
