// The plausibility findings of a project file, for `mirta54-cli check --lint`:
// the file is read as Open reads it (older files are brought up to date in
// memory), nothing is written.
#pragma once

#include <string>
#include <vector>

#include "lint/finding.h"
#include "model/project.h"

namespace mirta {

class JsonWriter;

struct LintReport {
  bool ok = false;
  std::string error;  // not readable: the reader's message
  int sprak = 0;      // the standard of the project (language of the texts)
  bool resultsCurrent = false;
  std::vector<lint::Finding> findings;
  std::vector<std::string> notices;  // what the reader said
};

// Reads the file with these settings (the messages' language) and lints it.
LintReport LintProjectFile(const std::string& path, const UserSettings& settings);

// One line per finding: severity, rule, subject, text (in the project's
// language), and the reason of a silenced one; a count line first.
std::string LintText(const LintReport& report);

// The key "lint" with the findings as JSON (see README).
void AppendLintJson(JsonWriter& j, const LintReport& report);

}  // namespace mirta
