// "Import gbXML...": a building model read from a gbXML file into a new
// project or into the current one. The import works on a copy of the session
// that is taken over only when the whole file was read and fitted: a file
// that cannot be read changes nothing.
#pragma once

#include <string>

#include "gbxml/gbxml_import_report.h"
#include "gbxml/gbxml_mapping.h"
#include "gbxml/gbxml_reader.h"
#include "model/project.h"

namespace mirta {

struct GbxmlImportResult {
  bool ok = false;
  std::string error;  // "Fehler beim Öffnen von PATH: Zeile N, Element: reason"
  gbxml::ImportReport report;
  std::string reportText;  // the report in the language of the session
  std::string fileLine;    // for the main window's file line
};

// Imports path. NewProject: into a cleared project (the catalog, the standard
// text and the settings stay) with the basics defaults, titled by the file's
// name; CurrentProject: rooms after the last used number, components after the
// last used one, zones after the last used one unless an existing zone already
// holds the new room numbers. Either way the project counts as changed.
GbxmlImportResult ImportGbxml(Session& session, const std::string& path, gbxml::ImportTarget target,
                              const gbxml::ReadLimits& limits = {});

// Texts of the command in the window: the menu item, the question new /
// current project, the dialog title and the file filter.
std::string GbxmlMenuText(int sprak);
std::string GbxmlTargetQuestion(int sprak);
std::string GbxmlNewProjectButton(int sprak);
std::string GbxmlCurrentProjectButton(int sprak);
std::string GbxmlDialogTitle(const Session& session);
std::string GbxmlFileFilter(int sprak);
std::string GbxmlReportTitle(const Session& session);

}  // namespace mirta
