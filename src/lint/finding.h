// A finding of the plausibility checks: input that the calculation accepts
// but that is probably wrong, with what to check, in German and French.
#pragma once

#include <string>

namespace mirta::lint {

enum class Severity {
  Hint,     // worth a look; often right as it stands
  Warning,  // probably an input error
};

// What a finding is about; `number` and `line` say which one.
enum class Subject {
  Project,    // number 0
  Room,       // number = room number
  Line,       // number = room number, line = line number
  Component,  // number = component number
  Zone,       // number = zone number
  Material,   // number = material code
};

struct Finding {
  std::string rule;  // rule id, e.g. "room-ti-unusual"
  Severity severity = Severity::Hint;
  Subject subject = Subject::Project;
  int number = 0;
  int line = 0;
  double value = 0;  // the value that fired the rule
  std::string unit;  // its unit ("W/m2", "°C", ...; empty for a factor)
  std::string german;
  std::string french;
  bool silenced = false;
  std::string reason;  // why it was silenced

  const std::string& text(int sprak) const { return sprak == 1 ? french : german; }
  // The same rule about the same thing.
  bool sameAs(const std::string& otherRule, int otherNumber, int otherLine) const {
    return rule == otherRule && number == otherNumber && line == otherLine;
  }
};

const char* severityName(Severity s);  // "hint", "warning"
const char* subjectName(Subject s);    // "project", "room", "line", ...

}  // namespace mirta::lint
