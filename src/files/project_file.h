// The project file ".dh": writer, reader (also for the project files of the
// sibling program DOLP, ".dk"), the file title and the save-name rules.
// No windows here: messages go into a MessageSink, the texts the main window
// shows (its file line, the clipboard) are returned as values, and follow-ups
// that need other areas are returned as flags for the caller to perform.
#pragma once

#include <string>
#include <string_view>

#include "files/cp1252.h"
#include "model/messages.h"
#include "model/project.h"

namespace mirta {

// Date and time of a save, passed in so that results are reproducible.
struct SaveTime {
  int day = 1, month = 1, year = 2000;
  int hour = 0, minute = 0;
};
// The current local date and time.
SaveTime currentSaveTime();

struct ProjectReadResult {
  bool ok = false;      // false: sink.error holds "Fehler beim Öffnen von " + path + ": " + description
  int version = 0;      // version number of the first line
  bool isDolp = false;  // the first line does not begin with "MIRTA" (the reading ended after the components)
  bool complete = false;  // the deviation section was read: ProjectPath = DlgPath
  std::string fileLine;   // text for the main window's file line (lblDatei)
  // Follow-ups for the caller, in this order, before the captions are refreshed:
  bool needsImportPostProcessing = false;  // ImportOpt != 0: the import post-processing
  // A MIRTA file older than version 53: recalculate (NcalcRa) every room 1..5000
  // whose Qhr != 0, then BasicsOk = ResultsOk = 0 (RecalculateRoomsOfOldFile
  // does both). The compatibility message is already in sink.notices.
  bool needsRoomRecalc = false;
  // The section of silenced findings after the deviations could not be read:
  // the project was read without it (a notice says so).
  bool silencedUnreadable = false;
};

// ReadProjectFile: reads the file named by session.app.DlgPath into the project
// in memory. It does not clear components, zones and rooms itself (Open resets
// the project first). On a read error what was read so far stays in memory
// (the catalog was emptied first; the standard text is replaced only as a
// whole, when its end line "===" was reached).
ProjectReadResult ReadProjectFile(Session& session, MessageSink& sink);
// The same on bytes in memory; session.app.DlgPath names the file in messages.
ProjectReadResult ReadProjectBytes(Session& session, std::string_view cp1252Bytes, MessageSink& sink);

struct ProjectWriteResult {
  bool ok = false;
  bool refused = false;       // the save-name rules refused the name; nothing was written
  std::string path;           // the file written (or attempted)
  std::string fileLine;       // normal save: text for lblDatei
  std::string clipboardText;  // normal save: the clipboard receives this (the ProjectPath)
};

// WriteProjectFile: Obj(35) = the date of `now` (kept only when a file was
// written; a refused or failed save leaves the save date as it was); then writes "autosave.dh"
// (AutosavePath) while AutosaveRun != 0 (text without a Windows-1252 form
// is written as '?' there, so that the data are saved in any case), otherwise
// ProjectPath after DeriveFileTitle and the save-name rules (text without a
// Windows-1252 form refuses the save with a message naming the character).
// A normal save sets Modified = 0 and returns the file line and clipboard
// text; errors go to sink.error ("NICHT gespeichert: Dateiname inkorrekt" or
// "Fehler beim Speichern von " + path + ": " + description).
ProjectWriteResult WriteProjectFile(Session& session, const SaveTime& now, MessageSink& sink);

// The project file's bytes for the data in memory (nothing in the session
// changes). False with description when a text has no Windows-1252 form
// (policy Refuse).
bool WriteProjectBytes(const Session& session, std::string& cp1252Bytes, std::string& description,
                       cp1252::Unmappable policy = cp1252::Unmappable::Refuse);

// The lines component c is saved as in the project file, for comparing what
// two states of a component save ("" for a component that is not saved: no
// value and no designation; text without a Windows-1252 form as '?').
std::string SavedComponentText(int number, const Component& c);

// DeriveFileTitle: FileTitle from ProjectPath, or from DlgPath when that ends
// in ".DK" or ".CSV"; unchanged otherwise. The folder ends at the last "\",
// "/" or ":", the extension starts at the last ".".
void DeriveFileTitle(AppState& app);

// The save-name rules (after DeriveFileTitle): FileTitle not empty, not
// "AUTOSAVE" in any case, ProjectPath ending in ".DH" in any case.
bool SaveNameAccepted(const AppState& app);

// Save as: the name proposed when ProjectPath does not end in ".DH"
// (ProposedProjectName & ".dh" in the start folder of PathW); ProjectPath otherwise.
std::string ProposedSaveAsPath(const Session& session);
// The PDF file proposed for the reports: beside the project's file, with its
// name (ProposedSaveAsPath with the extension ".pdf").
std::string ProposedPdfPath(const Session& session);
// True when Save cannot write the project under a name of its own (a new or
// imported project, one opened from the autosave): Save then asks for a name
// as Save as does.
bool SaveNeedsName(const Session& session);

// What an accepted open dialog does: DlgPath = path, ImportType by the
// extension (1 ".dk", 2 "csv", else 0), DeriveFileTitle, Modified = 0.
void AcceptChosenFile(Session& session, const std::string& path);

// The path of the autosave file (AutosaveFilePath: the program folder or the user's).
std::string AutosavePath(const Session& session);

}  // namespace mirta
