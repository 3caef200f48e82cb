// What a project file holds, read without changing anything: the data of
// `mirta54-cli check`. The values are those stored in the file; what Open
// would change afterwards is listed as flags.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mirta {

struct Session;

struct ProjectCheck {
  bool ok = false;
  std::string error;  // not readable: "Fehler beim Öffnen von " + path + ": " + description
  std::string path;
  std::string fileHead;  // the first line ("MIRTA-54", "DOLP-S-52", ...)
  int version = 0;       // its version number
  std::string title;     // project information, first line
  std::string saveDate;  // date of the last save
  std::string standardTitle;
  int materials = 0, components = 0, zones = 0, rooms = 0, lines = 0;
  int silenced = 0;  // silenced plausibility findings kept in the file
  int16_t BasicsOk = 0, ResultsOk = 0;
  float Qhl = 0;  // building heat load as stored [W]
  // What the reader mended or what Open changes after reading:
  bool dolp = false;               // a DOLP file: catalog, project information and components only
  bool resultsNotCurrent = false;  // written by another program or version: Open sets ResultsOk = 0
  bool roomsRecalculated =
      false;                  // older than version 53: Open recalculates the rooms, BasicsOk = ResultsOk = 0
  bool noDeviations = false;  // the file ends after the rooms: Open keeps the project unnamed
  std::vector<std::string> notices;  // the reader's messages (German, French for Sprak 1)
};

// Reads the file into a fresh project (messages in the language of sprak).
ProjectCheck CheckProjectFile(const std::string& path, int sprak);
// The same with a session that holds no project yet (a new one, its settings
// read), which becomes the working copy: the messages speak its Sprak.
ProjectCheck CheckProjectFile(const std::string& path, Session& fresh);

struct LintReport;
// The check as a JSON object with the data model's names; with lint, its
// findings under the key "lint".
std::string ProjectCheckJson(const ProjectCheck& check, const LintReport* lint = nullptr);

}  // namespace mirta
