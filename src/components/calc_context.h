// State of one run of the component calculation, shared by its method branches.
#pragma once

#include <string>

#include "components/checked_math.h"
#include "model/messages.h"
#include "model/project.h"

namespace mirta::components_detail {

struct CalcContext {
  Project& project;
  Component& c;
  MessageSink& sink;
  int sprak;

  bool french() const { return sprak == 1; }
  const std::string& text(const std::string& german, const std::string& french) const {
    return tr(sprak, german, french);
  }
  // Error line (the last error stays) and Status = 0.
  void error(const std::string& german, const std::string& french) {
    sink.setError(text(german, french));
    c.Status = 0;
  }
  void error(const std::string& both) { error(both, both); }
  void warning(const std::string& german, const std::string& french) {
    sink.addWarning(text(german, french));
  }
  void warning(const std::string& both) { warning(both, both); }

  // Material of a code, or nullptr when the code has no catalog entry.
  const Material* material(int code) const {
    if (code < 1 || code > kMaxMaterial || code >= static_cast<int>(project.materials.size())) return nullptr;
    const Material& m = project.materials[static_cast<size_t>(code)];
    return m.Mat.empty() ? nullptr : &m;
  }
};

// Method branches. Each returns false when the call ends at once (without the
// final checks). They throw ArithmeticFault on an arithmetic fault.
void layerCalculation(CalcContext& ctx);
bool windowCalculation(CalcContext& ctx);
bool groundCalculation(CalcContext& ctx);
void enteredValueChecks(CalcContext& ctx);

}  // namespace mirta::components_detail
