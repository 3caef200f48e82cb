#include "import/import_command.h"

#include "files/file_io.h"
#include "files/file_places.h"
#include "files/project_file.h"
#include "import/csv_import.h"
#include "import/dolp_import.h"

namespace mirta {

std::string ImportDialogTitle(const Session& session) {
  return session.app.Titel + tr(session.settings.Sprak, "      Oeffnen Sia 380/1", "      Ouvrir Sia 380/1");
}

std::string ImportFileFilter(int sprak) {
  return tr(sprak, "DOLP-Dateien  *.dk|*.dk|Ostrel-Dateien  *.csv|*.csv",
            "Fichiers DOLP  *.dk|*.dk|Fichiers Ostrel  *.csv|*.csv");
}

std::string ImportOtherFileMessage(int sprak, const std::string& path) {
  return tr(
      sprak,
      "Nicht übernommen: " + path + "\nDie Übernahme liest DOLP-Dateien (*.dk) und Ostrel-Dateien (*.csv).",
      "Pas importé : " + path +
          "\nL'importation lit les fichiers DOLP (*.dk) et les fichiers Ostrel (*.csv).");
}

std::string ImportProposedPath(const Session& session) {
  return joinPath(DialogStartFolder(session, session.settings.PathK), "*.dk");
}

ImportCommandResult ReadImportFile(Session& session, char decimalSep, MessageSink& sink) {
  ImportCommandResult result;
  result.stage = ImportStage::Read;
  result.option = session.app.ImportOpt;
  const int16_t type = session.app.ImportType;
  session.app.ImportType = 0;
  if (type == 1) {
    ProjectReadResult read = ReadProjectFile(session, sink);
    result.ok = read.ok;
    result.fileLine = read.fileLine;
    if (read.ok && read.needsImportPostProcessing) DolpImportPostProcess(session, sink);
    result.needsRoomRecalc = read.ok && read.needsRoomRecalc;
  } else if (type == 2) {
    CsvImportResult read = ImportCsv(session, session.app.DlgPath, decimalSep, sink);
    result.ok = read.ok;
    result.fileLine = read.fileLine;
  } else {
    // Nothing is read; the user is told which files the import takes.
    result.stage = ImportStage::OtherExtension;
    sink.setError(ImportOtherFileMessage(session.settings.Sprak, session.app.DlgPath));
  }
  // The option steers the project file reader only while the import runs: left
  // set after a failed import, the next Open would skip the project
  // information of the opened file and treat it as a DOLP import.
  session.app.ImportOpt = 0;
  if (result.stage == ImportStage::OtherExtension) return result;
  // Replacing the components of a project changes it: unlike a new project
  // made from the file, it must not count as saved.
  if (result.option == 2) session.app.Modified = -1;
  return result;
}

}  // namespace mirta
