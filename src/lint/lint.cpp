/*
 * Runs the four rule groups in a fixed order through one Checker that adds to a shared vector,
 * then marks every finding that matches a silenced entry of the project. Also holds the labels and
 * small helpers the rule files share, and the counting of results by severity.
 */
#include "lint/lint.h"

#include <algorithm>

#include "lint/rule_support.h"
#include "model/numeric.h"

namespace mirta::lint {

const char* severityName(Severity s) { return s == Severity::Warning ? "warning" : "hint"; }

const char* subjectName(Subject s) {
  switch (s) {
    case Subject::Project:
      return "project";
    case Subject::Room:
      return "room";
    case Subject::Line:
      return "line";
    case Subject::Component:
      return "component";
    case Subject::Zone:
      return "zone";
    case Subject::Material:
      return "material";
  }
  // Reached only for a value outside the enumerators.
  return "project";
}

namespace detail {

std::string num(double v, int decimals) { return printfFixed(v, decimals); }

std::string roomDe(const Project& p, int r) {
  // r indexes rooms directly, with no range check.
  return "Raum " + std::to_string(r) + " \xC2\xAB" + p.rooms[static_cast<size_t>(r)].Rbez + "\xC2\xBB";
}
std::string roomFr(const Project& p, int r) {
  return "Local " + std::to_string(r) + " \xC2\xAB" + p.rooms[static_cast<size_t>(r)].Rbez + "\xC2\xBB";
}
std::string lineDe(const Project& p, int r, int j) { return roomDe(p, r) + ", Zeile " + std::to_string(j); }
std::string lineFr(const Project& p, int r, int j) { return roomFr(p, r) + ", ligne " + std::to_string(j); }
std::string componentDe(const Project& p, int c) {
  return "Bauteil " + std::to_string(c) + " \xC2\xAB" + p.components[static_cast<size_t>(c)].Bauteilbez +
         "\xC2\xBB";
}
std::string componentFr(const Project& p, int c) {
  return "El\xC3\xA9ment " + std::to_string(c) + " \xC2\xAB" +
         p.components[static_cast<size_t>(c)].Bauteilbez + "\xC2\xBB";
}

const Component* componentOf(const Project& p, const RoomLine& l) {
  if (l.Art < 1 || l.Art > kMaxComponent) return nullptr;
  return &p.components[static_cast<size_t>(l.Art)];
}

double lineArea(const RoomLine& l) {
  // An Anz of 0 counts as one piece, and a negative deduction is ignored. Example: Lt 2, Bh 3, Anz
  // 0, Aab 1.5 gives 6 - 1.5 = 4.5.
  const double n = l.Anz == 0 ? 1.0 : static_cast<double>(l.Anz);
  return static_cast<double>(l.Lt) * l.Bh * n - std::max(0.0, static_cast<double>(l.Aab));
}

// The clamp keeps loops over 1..lastLine inside the lines array even when the stored LineMax is
// out of range.
int lastLine(const Room& room) { return std::clamp<int>(room.LineMax, 0, kMaxLine); }

}  // namespace detail

std::vector<Finding> Lint(const Project& project, const std::vector<std::string>& stdrd, int sprak) {
  std::vector<Finding> findings;
  // The order of these calls is the order the findings are listed in.
  detail::Checker c{project, stdrd, sprak, findings};
  detail::projectRules(c);
  detail::buildingRule(c);
  detail::roomRules(c);
  detail::componentRules(c);
  // Silencing is applied after all rules have run, so no rule has to know about it; the first
  // matching entry gives the reason.
  for (Finding& f : findings) {
    for (const SilencedFinding& s : project.silenced) {
      if (f.sameAs(s.rule, s.number, s.line)) {
        f.silenced = true;
        f.reason = s.reason;
        break;
      }
    }
  }
  return findings;
}

std::vector<Finding> Lint(const Session& session) {
  return Lint(session.project, session.Stdrd, session.settings.Sprak);
}

FindingCounts Count(const std::vector<Finding>& findings) {
  FindingCounts n;
  for (const Finding& f : findings) {
    // A silenced finding counts only as silenced, whatever its severity.
    if (f.silenced)
      ++n.silenced;
    else if (f.severity == Severity::Warning)
      ++n.warnings;
    else
      ++n.hints;
  }
  return n;
}

}  // namespace mirta::lint
