// The import command "Oeffnen Sia 380/1...": the option, the reset for a new
// project, the open dialog and the reader chosen by the file's extension. The
// windows only answer the questions (ImportHost); the order and every effect
// on the project are here.
#pragma once

#include <optional>
#include <string>

#include "model/messages.h"
#include "model/project.h"

namespace mirta {

// What the import command asks of the user.
class ImportHost {
 public:
  virtual ~ImportHost() = default;
  // The option dialog frmOption: returns the new ImportOpt (1 all usable data
  // into a new project, 2 replace the components only, 0 cancelled); OK
  // without a choice returns current unchanged.
  virtual int16_t chooseOption(int16_t current) = 0;
  // Option 1, before the file is chosen: the question about unsaved data
  // (asked only when there are any); false when refused. Nothing is cleared
  // here: the import clears its own copy once a file was chosen.
  virtual bool confirmReset() = 0;
  // The open dialog: the chosen path, nothing when cancelled.
  virtual std::optional<std::string> chooseFile(const std::string& proposedPath, const std::string& title,
                                                const std::string& filter) = 0;
};

// Captions and filter of the import dialogs (German also for Sprak 2 and 3).
std::string ImportDialogTitle(const Session& session);
std::string ImportFileFilter(int sprak);
// The message when the chosen file is neither *.dk nor *.csv: which files the
// import reads.
std::string ImportOtherFileMessage(int sprak, const std::string& path);
// The proposed path of the open dialog: PathK, else the program folder, with "*.dk".
std::string ImportProposedPath(const Session& session);

enum class ImportStage {
  OptionCancelled,  // ImportOpt 0 after the dialog
  ResetRefused,     // option 1 and the reset was refused
  FileCancelled,    // the open dialog was cancelled
  OtherExtension,   // neither *.dk nor *.csv: nothing read (the sink's error says what is read)
  Read,             // a reader ran (see ok)
};

struct ImportCommandResult {
  ImportStage stage = ImportStage::OptionCancelled;
  int16_t option = 0;    // the option the import ran with
  bool ok = false;       // the file was read without error
  std::string fileLine;  // text for the main window's file line (empty: unchanged)
  // A *.dk file that turned out to be a MIRTA project file older than version
  // 53: its rooms need the room calculation (the caller runs it).
  bool needsRoomRecalc = false;
};

// Reads the file chosen for the import (DlgPath, ImportType already set) by
// the current ImportOpt; the reader part of RunImportCommand, also used by the
// command line. ImportType and ImportOpt are 0 afterwards, whatever happened.
// It reads in place: on an error what was read so far stays in session.
ImportCommandResult ReadImportFile(Session& session, char decimalSep, MessageSink& sink);

}  // namespace mirta
