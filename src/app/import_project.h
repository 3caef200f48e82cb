// The import command "Oeffnen Sia 380/1..." as a whole: the questions asked
// through ImportHost, then the chosen file imported into a copy of the session
// that is taken over only when the file was read.
#pragma once

#include <functional>
#include <string>

#include "import/import_command.h"
#include "model/messages.h"
#include "model/project.h"

namespace mirta {

// Runs the command: the option, for option 1 the question about unsaved
// data, the open dialog, then ImportChosenFile. Errors go to sink.error,
// messages to sink.notices.
// ImportOpt is 0 when it returns, also when it stopped early or failed.
// decimalSep: the user's decimal separator (numbers of CSV files).
// takeOver, when given, takes the imported session over (instead of a plain
// assignment to session): the caller decides how the project changes hands.
using ImportTakeOver =
    std::function<void(Session& session, Session&& imported, const ImportCommandResult& result)>;
ImportCommandResult RunImportCommand(Session& session, ImportHost& host, char decimalSep, MessageSink& sink,
                                     const ImportTakeOver& takeOver = {});

// Imports path with the current ImportOpt into a copy of the session (for
// option 1 a cleared project whose components are not kept) and takes the
// copy over only when the file was read (stage Read and ok). Otherwise the
// session stays as it was, with ImportOpt and ImportType 0.
ImportCommandResult ImportChosenFile(Session& session, const std::string& path, char decimalSep,
                                     MessageSink& sink, const ImportTakeOver& takeOver = {});

}  // namespace mirta
