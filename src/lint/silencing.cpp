#include "lint/silencing.h"

#include <algorithm>

#include "model/text.h"

namespace mirta::lint {
namespace {

auto findIn(Project& project, const Finding& f) {
  return std::find_if(project.silenced.begin(), project.silenced.end(),
                      [&](const SilencedFinding& s) { return f.sameAs(s.rule, s.number, s.line); });
}

// A reason lives on one line of the project file.
std::string oneLine(const std::string& reason) {
  std::string out = reason;
  std::replace_if(
      out.begin(), out.end(), [](char c) { return c == '\r' || c == '\n' || c == '\t'; }, ' ');
  return text::trim(out);
}

}  // namespace

bool Silence(Project& project, const Finding& finding, const std::string& reason) {
  const std::string why = oneLine(reason);
  if (why.empty()) return false;
  auto it = findIn(project, finding);
  if (it != project.silenced.end()) {
    it->reason = why;
    return true;
  }
  project.silenced.push_back(SilencedFinding{finding.rule, static_cast<int16_t>(finding.number),
                                             static_cast<int16_t>(finding.line), why});
  return true;
}

bool Unsilence(Project& project, const Finding& finding) {
  auto it = findIn(project, finding);
  if (it == project.silenced.end()) return false;
  project.silenced.erase(it);
  return true;
}

}  // namespace mirta::lint
