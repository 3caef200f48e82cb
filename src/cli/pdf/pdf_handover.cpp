// mirta54-cli: no PDF printer of its own; `print --pdf` runs in mirta54-cli-qt.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <vector>

#if defined(_WIN32)
#include <process.h>
#else
#include <unistd.h>
#endif

#include "cli/commands.h"
#include "cli/pdf_output.h"

namespace mirta::cli {

// Always false in this program, so runPrint hands every --pdf over before it reads any file.
bool pdfPrinterLinked() { return false; }

// Starts the helper that lies next to this executable, passing it the same arguments. On POSIX
// execv replaces this process and returns only on failure. On Windows _spawnv waits and passes on
// the child's exit code.
int handOverToPdfPrinter() {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::canonical("/proc/self/exe", ec);
  if (ec) self = std::filesystem::absolute(commandLine().front(), ec);
  std::filesystem::path helper = self.parent_path() / "mirta54-cli-qt";
#if defined(_WIN32)
  helper += ".exe";
#endif
  const std::string program = helper.string();
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (size_t i = 1; i < commandLine().size(); ++i)
    argv.push_back(const_cast<char*>(commandLine()[i].c_str()));
  argv.push_back(nullptr);
  // Buffered output is flushed first, because replacing the process image throws away anything not
  // yet written.
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
#if defined(_WIN32)
  const intptr_t code = _spawnv(_P_WAIT, program.c_str(), argv.data());
  if (code >= 0) return static_cast<int>(code);
#else
  ::execv(program.c_str(), argv.data());
#endif
  // errno is saved right after the failed start, before stream output can change it.
  const int err = errno;
  std::cerr << "print: " << program << " cannot be started: " << std::strerror(err) << "\n";
  return kExitFile;
}

// Never prints here; every argument is ignored and the call goes straight to the handover.
int printPdf(const Session&, const std::string&, reports::PrintRanges&, const std::string&,
             const std::function<void(reports::ReportJob&)>&) {
  return handOverToPdfPrinter();
}

}  // namespace mirta::cli
