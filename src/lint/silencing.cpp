/*
 * Keeps the project's list of silenced findings, each stored as rule, room or component number,
 * line and a one-line reason. Silence and Unsilence add, reword or remove the entry that
 * Finding::sameAs matches on rule, number and line. LineInserted, LineDeleted and RoomCleared keep
 * the entries of room rules in step with a room's lines. Each public function reports whether the
 * list changed.
 */
#include "lint/silencing.h"

#include <algorithm>

#include "lint/lint.h"
#include "model/text.h"

namespace mirta::lint {
namespace {

// Returns end() when no entry has the finding's rule, number and line.
auto findIn(Project& project, const Finding& f) {
  return std::find_if(project.silenced.begin(), project.silenced.end(),
                      [&](const SilencedFinding& s) { return f.sameAs(s.rule, s.number, s.line); });
}

// A reason lives on one line of the project file.
std::string oneLine(const std::string& reason) {
  std::string out = reason;
  // Carriage returns, line feeds and tabs become blanks; a reason made only of these trims to
  // empty, which Silence refuses.
  std::replace_if(
      out.begin(), out.end(), [](char c) { return c == '\r' || c == '\n' || c == '\t'; }, ' ');
  return text::trim(out);
}

// Component and project findings can carry the same number, so the rule must be a room rule too.
bool aboutRoom(const SilencedFinding& s, int r) { return s.number == r && AboutRoom(s.rule); }

template <typename Pred>
bool eraseIf(Project& project, Pred pred) {
  const auto before = project.silenced.size();
  std::erase_if(project.silenced, pred);
  return project.silenced.size() != before;
}

}  // namespace

bool AboutRoom(const std::string& rule) {
  static constexpr const char* kRoomRules[] = {
      rule::kRoomLoadHigh, rule::kRoomLoadLow, rule::kEmitterCapacity,        rule::kTiUnusual,
      rule::kLineTooLarge, rule::kFloorArea,   rule::kInfiltrationNoExterior, rule::kRoomNoZone,
  };
  return std::any_of(std::begin(kRoomRules), std::end(kRoomRules),
                     [&](const char* id) { return rule == id; });
}

bool LineInserted(Project& project, int r, int c) {
  bool changed = false;
  for (SilencedFinding& s : project.silenced) {
    if (aboutRoom(s, r) && s.line >= c && s.line > 0) {
      ++s.line;
      changed = true;
    }
  }
  // A line pushed past the last one is gone with its findings.
  return eraseIf(project, [&](const SilencedFinding& s) { return aboutRoom(s, r) && s.line > kMaxLine; }) ||
         changed;
}

bool LineDeleted(Project& project, int r, int c) {
  // The c > 0 test keeps a call with c = 0 from erasing the room-level entries.
  bool changed =
      eraseIf(project, [&](const SilencedFinding& s) { return aboutRoom(s, r) && s.line == c && c > 0; });
  for (SilencedFinding& s : project.silenced) {
    if (aboutRoom(s, r) && s.line > c) {
      --s.line;
      changed = true;
    }
  }
  return changed;
}

bool RoomCleared(Project& project, int r) {
  return eraseIf(project, [&](const SilencedFinding& s) { return aboutRoom(s, r); });
}

bool Silence(Project& project, const Finding& finding, const std::string& reason) {
  const std::string why = oneLine(reason);
  if (why.empty()) return false;
  auto it = findIn(project, finding);
  if (it != project.silenced.end()) {
    it->reason = why;
    return true;
  }
  // Number and line are narrowed to int16_t to be stored.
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
