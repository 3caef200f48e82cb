// The steps of the main window that need no window: the start-up files, the
// project named on the command line, another material catalog and the
// autosave rule.
#pragma once

#include <string>

#include "model/messages.h"
#include "model/project.h"

namespace mirta {

struct StartupResult {
  bool ok = true;
  // Failure: "Fehler beim Oeffnen von " + path + ": " + description.
  std::string message;
  // Success with damaged values in Userh.txt: the path, then one line per
  // value ignored (shown, the program goes on).
  std::string notice;
  // The user's own settings could not be read: the delivered copy of the
  // program folder may be taken instead (LoadStartupFiles with it); the
  // user's file is left as it is.
  bool deliveredSettingsOffered = false;
};

// The files read at start-up: Userh.txt, the material catalog of the language
// (Catmat.txt for Sprak 1, else Baukat.txt) and the standard data file of
// Sprak, from the folders file_places.h decides; Titel = "MIRTA-54". Stops at
// the first file that cannot be opened or read. deliveredSettings: read the
// settings from the program folder's copy (after a damaged user copy).
StartupResult LoadStartupFiles(Session& session, bool deliveredSettings = false);

// The project named on the command line: one pair of surrounding double
// quotes is removed; the path when it then ends in ".dh" (any case), else "".
std::string ProjectArgument(const std::string& argument);

struct CatalogLoadResult {
  bool ok = false;
  std::string fileLine;  // success: "Datei  " + path + "  geöffnet"
  std::string message;   // read error: "Fehler beim Oeffnen von " + path + ": " + description
};

// Ctrl+Alt+B after the dialog: empties all 1200 catalog entries, reads the
// file, marks every layered or ground component (Wahl 0 or 5) for
// recalculation (Status = 0) and ResultsOk = 0. On a read error the entries
// read so far stay (the components are marked all the same).
CatalogLoadResult LoadAnotherCatalog(Session& session, const std::string& path);

// Autosave rule: due when Modified = -1 and more than ten minutes have passed
// since AutosaveMin (minutes of the day; a time past midnight counts on from
// the day before).
bool AutosaveDue(const AppState& app, int nowMinute);

}  // namespace mirta
