#include <iostream>

#include "cli/commands.h"

namespace mirta::cli {

int runPrint(const Args&, const std::string&) {
  std::cerr << "print: not available yet\n";
  return 2;
}

}  // namespace mirta::cli
