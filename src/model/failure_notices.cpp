/*
 * Remembers, per place, the project state whose failure was last told; a success forgets the
 * place, so its next failure is told again.
 */
#include "model/failure_notices.h"

namespace mirta {

bool FailureNotices::firstTelling(const std::string& where, std::uint64_t stateKey) {
  auto [it, inserted] = told_.try_emplace(where, stateKey);
  if (inserted) return true;
  if (it->second == stateKey) return false;
  it->second = stateKey;
  return true;
}

void FailureNotices::succeeded(const std::string& where) { told_.erase(where); }

}  // namespace mirta
