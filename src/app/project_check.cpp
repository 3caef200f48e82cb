/*
 * Reads a project file into a session without the follow-ups Open performs, and summarises what it
 * holds. The summary can be written as JSON, optionally with lint findings. The session overload
 * does the work: it reads the whole file and takes the file's first line as the program title. It
 * then runs ReadProjectBytes and counts the read tables. The sprak overload only builds a fresh
 * session with that language. The "mended" flags are derived from the ProjectReadResult and the
 * file head, not from changing the data.
 */
#include "app/project_check.h"

#include <memory>

#include "app/json_writer.h"
#include "app/lint_report.h"
#include "files/file_io.h"
#include "files/itemline.h"
#include "files/project_file.h"
#include "model/messages.h"
#include "model/project.h"

namespace mirta {

ProjectCheck CheckProjectFile(const std::string& path, int sprak) {
  auto session = std::make_unique<Session>();
  session->settings.Sprak = static_cast<int16_t>(sprak);
  return CheckProjectFile(path, *session);
}

ProjectCheck CheckProjectFile(const std::string& path, Session& s) {
  ProjectCheck check;
  check.path = path;
  const int sprak = s.settings.Sprak;
  s.app.DlgPath = path;

  FileBytes file;
  std::string description;
  // On a read failure only path and error are set; ok stays false.
  if (!readWholeFile(path, file, description, sprak)) {
    check.error =
        "Fehler beim \xC3\x96"
        "ffnen von " +
        path + ": " + description;
    return check;
  }
  const std::string_view bytes = file.view();
  // Read with the file's own title as the program's, so that the results flags
  // stay as stored; whether Open would clear them is told apart below.
  {
    // The reader exists only to fetch the first line; ReadProjectBytes below reads the bytes again
    // from the start.
    ItemReader head(bytes, sprak);
    std::string firstLine;
    head.readLine(firstLine);
    s.app.Titel = firstLine;
  }
  MessageSink sink;
  ProjectReadResult read = ReadProjectBytes(s, bytes, sink);
  // Copied before the result is checked, so a failed read still carries the reader's messages.
  check.notices = sink.notices;
  if (!read.ok) {
    check.error = sink.error;
    return check;
  }
  check.ok = true;
  const Project& p = s.project;
  check.fileHead = s.app.FileHead;
  check.version = read.version;
  check.title = p.Obj[0];
  // The last Obj entry holds the save date.
  check.saveDate = p.Obj[kObjCount - 1];
  // Empty when no standard text is loaded.
  check.standardTitle = s.Stdrd.empty() ? std::string() : s.Stdrd[0];
  // Slot 0 is not counted; a material counts when its Mat text is not empty.
  for (int c = 1; c <= kMaxMaterial; ++c) check.materials += p.materials[c].Mat.empty() ? 0 : 1;
  for (int i = 1; i <= kMaxComponent; ++i) check.components += p.components[i].isDefined() ? 1 : 0;
  check.zones = p.basics.ZoneCount;
  for (int r = 1; r <= kMaxRoom; ++r) {
    if (!p.rooms[r].isUsed()) continue;
    ++check.rooms;
    // Lines are summed over used rooms only, from each room's LineMax.
    check.lines += p.rooms[r].LineMax;
  }
  check.silenced = static_cast<int>(p.silenced.size());
  check.BasicsOk = p.basics.BasicsOk;
  check.ResultsOk = p.basics.ResultsOk;
  check.Qhl = p.building.Qhl;
  check.dolp = read.isDolp;
  // A file whose head differs from this program's default title was written elsewhere, so Open
  // would clear ResultsOk; DOLP files are excluded.
  check.resultsNotCurrent = !read.isDolp && s.app.FileHead != AppState{}.Titel;
  check.roomsRecalculated = read.needsRoomRecalc;
  // Read but incomplete, not DOLP: the file ended after the rooms.
  check.noDeviations = !read.isDolp && !read.complete;
  return check;
}

std::string ProjectCheckJson(const ProjectCheck& c, const LintReport* lint) {
  JsonWriter j;
  j.open('{');
  j.field("file", c.path);
  j.flag("readable", c.ok);
  // An unreadable file yields only file, readable and error.
  if (!c.ok) {
    j.field("error", c.error);
    j.close('}');
    j.out += '\n';
    return j.out;
  }
  j.field("FileHead", c.fileHead);
  j.field("version", c.version);
  j.field("title", c.title);
  j.field("saveDate", c.saveDate);
  j.field("standardTitle", c.standardTitle);
  j.key("counts");
  j.open('{');
  j.field("materials", c.materials);
  j.field("components", c.components);
  j.field("zones", c.zones);
  j.field("rooms", c.rooms);
  j.field("lines", c.lines);
  if (c.silenced > 0) j.field("silenced", c.silenced);  // only files that keep some
  j.close('}');
  j.field("BasicsOk", c.BasicsOk);
  j.field("ResultsOk", c.ResultsOk);
  j.field("Qhl", c.Qhl);
  j.key("mended");
  j.open('{');
  j.flag("dolp", c.dolp);
  j.flag("resultsNotCurrent", c.resultsNotCurrent);
  j.flag("roomsRecalculated", c.roomsRecalculated);
  j.flag("noDeviations", c.noDeviations);
  j.close('}');
  j.strings("notices", c.notices);
  // Lint findings are appended only when the lint read also succeeded.
  if (lint && lint->ok) AppendLintJson(j, *lint);
  j.close('}');
  j.out += '\n';
  return j.out;
}

}  // namespace mirta
