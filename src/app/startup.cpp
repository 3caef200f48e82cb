/*
 * Reads the start-up files in a fixed order and stops at the first failure, with a message naming
 * that file. The settings come first, then the catalog and the standard file, whose paths depend
 * on the language read from the settings. Also checks the project named on the command line,
 * reloads another material catalog and sets the recalculation marks it needs, and decides when an
 * autosave is due.
 */
#include "app/startup.h"

#include "files/catalog_file.h"
#include "files/file_io.h"
#include "files/file_places.h"
#include "files/settings_file.h"
#include "files/standard_file.h"
#include "model/calc_method.h"
#include "model/text.h"

namespace mirta {

namespace {

std::string openError(const std::string& path, const std::string& description) {
  return "Fehler beim Oeffnen von " + path + ": " + description;
}

}  // namespace

StartupResult LoadStartupFiles(Session& session, bool deliveredSettings) {
  StartupResult result;
  std::string description;
  const std::string settingsPath =
      deliveredSettings ? DeliveredSettingsFilePath(session) : SettingsFilePath(session);
  std::vector<std::string> ignored;
  // The settings must be read first, because Sprak, read here, chooses the catalog and standard
  // paths below.
  if (!ReadSettingsFile(settingsPath, session.settings, description, &ignored, session.settings.Sprak)) {
    result.ok = false;
    result.message = openError(settingsPath, description);
    // False when the failing file already was the delivered copy, so that copy is not offered a
    // second time.
    result.deliveredSettingsOffered = settingsPath != DeliveredSettingsFilePath(session);
    return result;
  }
  if (!ignored.empty()) {
    result.notice = settingsPath + ":";
    for (const std::string& line : ignored) result.notice += "\n" + line;
  }

  const std::string catalogPath = CatalogFilePath(session, session.settings.Sprak);
  if (!ReadCatalogFile(catalogPath, session.project.materials, description, session.settings.Sprak)) {
    result.ok = false;
    result.message = openError(catalogPath, description);
    return result;
  }

  const std::string standardPath = StandardFilePath(session, session.settings.Sprak);
  if (!LoadStandardFile(standardPath, session.Stdrd, description, session.settings.Sprak)) {
    result.ok = false;
    result.message = openError(standardPath, description);
    return result;
  }

  session.app.Titel = "MIRTA-54";
  return result;
}

std::string ProjectArgument(const std::string& argument) {
  std::string path = argument;
  // Example: "\"C:\p.dh\"" becomes C:\p.dh. The size check above 3 refuses a bare ".dh" and
  // accepts "a.dh".
  if (path.size() >= 2 && path.front() == '"' && path.back() == '"') path = path.substr(1, path.size() - 2);
  if (path.size() > 3 && text::endsWithNoCase(path, ".dh")) return path;
  return {};
}

CatalogLoadResult LoadAnotherCatalog(Session& session, const std::string& path) {
  CatalogLoadResult result;
  auto& catalog = session.project.materials;
  // Clearing first means no entry of the old catalog survives when the new file lacks it. Entry 0
  // is left as it is.
  for (int code = 1; code <= kMaxMaterial; ++code) catalog[code] = Material{};
  std::string description;
  result.ok = ReadCatalogFile(path, catalog, description, session.settings.Sprak);
  // The catalog changed even when reading failed half-way: the layered and
  // ground components must be recalculated in any case.
  for (int i = 1; i <= kMaxComponent; ++i) {
    Component& c = session.project.components[i];
    if (hasLayers(methodOf(c))) c.Status = 0;
  }
  // Results are marked invalid even when no component was reset, since the material data behind
  // them changed.
  session.project.basics.ResultsOk = 0;
  if (result.ok)
    result.fileLine = "Datei  " + path + "  geöffnet";
  else
    result.message = openError(path, description);
  return result;
}

bool AutosaveDue(const AppState& app, int nowMinute) {
  if (app.Modified != -1) return false;
  int elapsed = nowMinute - app.AutosaveMin;
  // Example: AutosaveMin 1435 and nowMinute 5 give -1430, plus 1440 = 10, which is not due (more
  // than 10 is needed). At minute 6 the elapsed time is 11 and the save is due.
  if (elapsed < 0) elapsed += 24 * 60;
  return elapsed > 10;
}

}  // namespace mirta
