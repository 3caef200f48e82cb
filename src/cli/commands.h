// The subcommands of mirta54-cli. Each returns the process exit code.
#pragma once

#include <string>
#include <vector>

namespace mirta::cli {

using Args = std::vector<std::string>;  // arguments after the subcommand name

int runCalc(const Args& args, const std::string& programDir);
int runPrint(const Args& args, const std::string& programDir);
int runConvert(const Args& args, const std::string& programDir);

}  // namespace mirta::cli
