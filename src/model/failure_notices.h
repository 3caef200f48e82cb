// Run-time failures of the calculations that run whenever their window
// becomes active (the building, a room) are told in a message box. Closing
// the box activates the window again, which calculates again and fails the
// same way: such a failure is told once for each state of the project, not
// at every activation.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace mirta {

class FailureNotices {
 public:
  // True when the failure of `where` (a window, a room) in the project state
  // `stateKey` has not been told yet; it counts as told from now on.
  bool firstTelling(const std::string& where, std::uint64_t stateKey);
  // The calculation of `where` succeeded: a later failure is told again,
  // even in a state that failed before.
  void succeeded(const std::string& where);

 private:
  std::map<std::string, std::uint64_t> told_;
};

}  // namespace mirta
