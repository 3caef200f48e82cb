#include <iostream>

#include "cli/commands.h"

namespace mirta::cli {

int runCalc(const Args&, const std::string&) {
  std::cerr << "calc: not available yet\n";
  return 2;
}

}  // namespace mirta::cli
