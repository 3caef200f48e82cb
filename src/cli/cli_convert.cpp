#include <iostream>

#include "cli/commands.h"

namespace mirta::cli {

int runConvert(const Args&, const std::string&) {
  std::cerr << "convert: not available yet\n";
  return 2;
}

}  // namespace mirta::cli
