// Where calculations put what the editor shows in its message lines.
#pragma once

#include <string>
#include <vector>

namespace mirta {

// Error line: the last error found stays. Warning line: each warning is
// appended. Notices are texts the GUI shows as message boxes after the call
// (the CLI prints them). A quiet sink is filled just the same; the caller
// simply does not show it.
struct MessageSink {
  std::string error;
  std::string warning;
  std::vector<std::string> notices;

  void clear() {
    error.clear();
    warning.clear();
    notices.clear();
  }
  void setError(const std::string& text) { error = text; }
  void addWarning(const std::string& text) { warning += text; }
  void replaceWarning(const std::string& text) { warning = text; }
  void notify(const std::string& text) { notices.push_back(text); }
};

// German or French text by the language setting (1 = French).
inline const std::string& tr(int sprak, const std::string& german, const std::string& french) {
  return sprak == 1 ? french : german;
}

}  // namespace mirta
