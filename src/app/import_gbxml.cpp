/*
 * Runs the gbXML import on a copy of the session, and moves the copy into the session only when
 * the file was read and mapped. The steps go in order: read the file, clear the copy for a new
 * project, and map the document. Then, for a new project, it sets the basics defaults and the
 * title. Next it calculates each imported room, clears the check flags, and builds the report and
 * file line. The remaining functions return the command's texts in German or French through tr.
 */
#include "app/import_gbxml.h"

#include <memory>

#include "app/reset_project.h"
#include "model/messages.h"
#include "rooms/basics.h"
#include "rooms/room_calc.h"
#include "rooms/standard_tables.h"

namespace mirta {

namespace {

// The part after the last slash or backslash, or the whole path when there is neither.
std::string fileNameOf(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Drops the extension after the last dot: "house.v2.xml" gives "house.v2", while a name whose only
// dot is its first character, such as ".xml", stays whole.
std::string titleOf(const std::string& path) {
  std::string name = fileNameOf(path);
  const size_t dot = name.rfind('.');
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

}  // namespace

GbxmlImportResult ImportGbxml(Session& session, const std::string& path, gbxml::ImportTarget target,
                              const gbxml::ReadLimits& limits) {
  GbxmlImportResult result;
  const int sprak = session.settings.Sprak;
  // One prefix serves both read and mapping failures.
  const std::string prefix = "Fehler beim Öffnen von " + path + ": ";
  gbxml::ReadResult read = gbxml::ReadGbxmlFile(path, limits);
  // A failed read returns before any copy is made, with ok false.
  if (!read.ok) {
    result.error = prefix + gbxml::FailureText(read.failure, sprak);
    return result;
  }

  // Every return before the final move drops this copy, leaving session unchanged.
  auto work = std::make_unique<Session>(session);
  if (target == gbxml::ImportTarget::NewProject) ResetProjectData(*work, false);
  gbxml::MapResult mapped = gbxml::MapIntoProject(read.document, *work, target);
  if (!mapped.ok) {
    result.error = prefix + gbxml::FailureText(mapped.failure, sprak);
    return result;
  }
  AppState& app = work->app;
  if (target == gbxml::ImportTarget::NewProject) {
    // The station count passed on is the size of the station list built from the standard data in
    // the session's language.
    ApplyBasicsDefaults(*work, static_cast<int>(BuildStationList(work->Stdrd, sprak).stations.size()));
    app.FileTitle = titleOf(path);
    app.ProjectPath.clear();
  }
  // Each new room is calculated once, as the room editor would: the building
  // calculation counts only rooms with a heat load, and the editor opens with results.
  const GroundTable table = ReadGroundTable(work->Stdrd);
  for (const gbxml::RoomEntry& room : mapped.report.rooms) {
    MessageSink quiet;
    // Each calculation gets a fresh sink whose messages are dropped.
    NcalcRa(*work, room.number, quiet, table);
  }
  // Zones were added or rooms put into existing ones: the basics need their check again.
  work->project.basics.BasicsOk = 0;
  work->project.basics.ResultsOk = 0;
  app.Modified = -1;
  app.ImportOpt = 0;
  app.ImportType = 0;

  result.ok = true;
  result.report = std::move(mapped.report);
  // The report names only the file, without its directory.
  result.report.file = fileNameOf(path);
  result.reportText = gbxml::ReportText(result.report, sprak);
  result.fileLine = tr(sprak, "Datei  ", "Fichier  ") + path +
                    tr(sprak, "  importiert      ", "  importé      ") + work->project.Obj[0];
  // The only point where the caller's session changes.
  session = std::move(*work);
  return result;
}

std::string GbxmlMenuText(int sprak) { return tr(sprak, "Import &gbXML...", "Import &gbXML..."); }

std::string GbxmlTargetQuestion(int sprak) {
  return tr(sprak, "Das Gebäudemodell als neues Projekt öffnen oder dem aktuellen Projekt anfügen?",
            "Ouvrir le modèle du bâtiment comme nouveau projet ou l'ajouter au projet actuel?");
}
std::string GbxmlNewProjectButton(int sprak) { return tr(sprak, "&Neues Projekt", "&Nouveau projet"); }
std::string GbxmlCurrentProjectButton(int sprak) {
  return tr(sprak, "An &aktuelles Projekt anfügen", "&Ajouter au projet actuel");
}

std::string GbxmlDialogTitle(const Session& session) {
  return session.app.Titel + tr(session.settings.Sprak, "      Import gbXML", "      Import gbXML");
}

std::string GbxmlFileFilter(int sprak) {
  return tr(sprak, "gbXML-Dateien  *.xml|*.xml;*.gbxml|Alle Dateien  *.*|*",
            "Fichiers gbXML  *.xml|*.xml;*.gbxml|Tous les fichiers  *.*|*");
}

std::string GbxmlReportTitle(const Session& session) {
  return session.app.Titel +
         tr(session.settings.Sprak, "      Importbericht gbXML", "      Rapport d'import gbXML");
}

}  // namespace mirta
