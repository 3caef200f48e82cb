/*
 * Decides where the settings, catalogs, standard files and autosave are read and written, and
 * builds every path to them. ChooseFolders runs first: it leaves the Session's user folders empty
 * when the program folder is writable, otherwise it creates the XDG folders and seeds them with
 * copies. The path functions afterwards only test whether userConfigDir or userDataDir is empty.
 * The remaining helpers derive dialog start folders and file-name proposals from session data.
 */
#include "files/file_places.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "files/catalog_file.h"
#include "files/file_io.h"
#include "files/settings_file.h"
#include "files/standard_file.h"
#include "model/messages.h"
#include "model/text.h"

namespace mirta {
namespace {

namespace fs = std::filesystem;

std::string environment(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

bool exists(const std::string& path) {
  std::error_code ec;
  // Errors, for instance no permission on a parent folder, count as not existing.
  return fs::exists(path, ec);
}

}  // namespace

UserFolders XdgUserFolders() {
  const std::string home = environment("HOME");
  std::string config = environment("XDG_CONFIG_HOME");
  std::string data = environment("XDG_DATA_HOME");
  // Relative values are to be ignored by the convention.
  if (config.empty() || config.front() != '/') config = joinPath(home, ".config");
  if (data.empty() || data.front() != '/') data = joinPath(joinPath(home, ".local"), "share");
  return {joinPath(config, "mirta54"), joinPath(data, "mirta54")};
}

bool FolderWritable(const std::string& folder) {
  // Creating or renaming files in a folder needs both write and search permission on it.
  return !folder.empty() && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

FolderChoice ChooseFolders(Session& session, const UserFolders& user, const WritableCheck& writable) {
  UserFolders chosen;
  // The session's user folders are overwritten on each call, and both are empty when the program
  // folder stays in use.
  FolderChoice choice = ChooseFolders(session.programDir, session.settings.Sprak, user, chosen, writable);
  session.userConfigDir = chosen.config;
  session.userDataDir = chosen.data;
  return choice;
}

FolderChoice ChooseFolders(const std::string& programDir, int sprak, const UserFolders& user,
                           UserFolders& chosen, const WritableCheck& writable) {
  FolderChoice choice;
  chosen = {};
  // A writable program folder returns the default choice: neither userFolders nor readOnly is set,
  // and chosen stays empty.
  if (writable(programDir)) return choice;

  for (const std::string& folder : {user.config, user.data}) {
    std::error_code ec;
    // create_directories on an existing folder leaves ec clear, so an existing writable folder
    // passes.
    if (!folder.empty()) fs::create_directories(folder, ec);
    // The first folder that fails ends the choice with chosen still empty, so a writable config
    // folder is not used either when the data folder fails.
    if (folder.empty() || ec || !writable(folder)) {
      choice.readOnly = true;
      choice.message =
          tr(sprak, "Der Benutzerordner ", "Le dossier de l'utilisateur ") + folder +
          tr(sprak, " kann nicht angelegt oder beschrieben werden",
             " ne peut pas \xC3\xAA"
             "tre cr\xC3\xA9\xC3\xA9 ou \xC3\xA9"
             "crit") +
          (ec ? ": " + systemErrorText(ec.value(), sprak) : std::string()) +
          tr(sprak,
             ". Das Programm arbeitet mit dem Programmordner weiter; Einstellungen, Kataloge und die "
             "automatische Sicherung k\xC3\xB6nnen nicht gespeichert werden.",
             ". Le programme continue avec le dossier du programme; les param\xC3\xA8tres, les catalogues et "
             "la sauvegarde automatique ne peuvent pas \xC3\xAAtre enregistr\xC3\xA9s.");
      return choice;
    }
  }
  choice.userFolders = true;
  chosen = user;
  // First start there: the user's own copies of the settings and the catalogs.
  // A copy that is there already, even a damaged one, is never replaced.
  for (const std::string& name : {std::string(kSettingsFileName), CatalogFileName(0), CatalogFileName(1)}) {
    const std::string from = joinPath(programDir, name);
    const std::string to = joinPath(user.config, name);
    std::error_code ec;
    // Copy errors are ignored; SettingsFilePath and CatalogFilePath still point into the user
    // folder even when a copy is absent there.
    if (!exists(to) && exists(from)) fs::copy_file(from, to, fs::copy_options::skip_existing, ec);
  }
  return choice;
}

// An empty userConfigDir is the sign that the program folder is in use.
std::string ConfigFolder(const Session& s) {
  return s.userConfigDir.empty() ? s.programDir : s.userConfigDir;
}

std::string SettingsFilePath(const Session& s) { return joinPath(ConfigFolder(s), kSettingsFileName); }

std::string DeliveredSettingsFilePath(const Session& s) { return joinPath(s.programDir, kSettingsFileName); }

std::string CatalogFilePath(const Session& s, int sprak) {
  return joinPath(ConfigFolder(s), CatalogFileName(sprak));
}

std::string StandardFilePath(const Session& s, int sprak) {
  const std::string name = StandardFileName(sprak);
  // Unlike the settings and catalogs, a standard file is not copied, so the delivered one is the
  // fallback here.
  if (!s.userConfigDir.empty()) {
    const std::string own = joinPath(s.userConfigDir, name);
    if (exists(own)) return own;
  }
  return joinPath(s.programDir, name);
}

std::string AutosaveFilePath(const Session& s) {
  return joinPath(s.userDataDir.empty() ? s.programDir : s.userDataDir, "autosave.dh");
}

std::string ProgramFilePath(const Session& s, const std::string& name) {
  return joinPath(s.programDir, name);
}

std::string DialogStartFolder(const Session& s, const std::string& stored) {
  // A program folder of the user's own: as it always was.
  if (s.userConfigDir.empty()) return stored.empty() ? s.programDir : stored;
  std::error_code ec;
  // A stored folder that no longer exists falls back to HOME, and to the program folder when HOME
  // is unset.
  if (!stored.empty() && fs::is_directory(stored, ec)) return stored;
  const std::string home = environment("HOME");
  return home.empty() ? s.programDir : home;
}

std::string SafeFileName(std::string_view text) {
  std::string name;
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    const bool forbidden =
        u < 0x20 || u == 0x7F || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
    name += forbidden ? '_' : c;
  }
  const size_t first = name.find_first_not_of(" .");
  if (first == std::string::npos) return {};
  // Example: " .a:b. " becomes " .a_b. " after the replacement and then "a_b" after trimming.
  name = name.substr(first, name.find_last_not_of(" .") - first + 1);
  if (text::length(name) > 60) {
    name = text::left(name, 60);
    // The truncated name still starts with a kept character, so trimming its end never empties it.
    name.erase(name.find_last_not_of(" .") + 1);
  }
  return name;
}

std::string ProposedProjectName(const Session& session) {
  const std::string& title = session.app.FileTitle;
  // The title is compared to "AUTOSAVE" without regard to case, so the autosave's title is never
  // proposed as a project name.
  if (!title.empty() && !text::equalsNoCase(title, "AUTOSAVE")) return title;
  std::string name = SafeFileName(session.project.Obj[0]);
  if (!name.empty()) return name;
  return session.french() ? "Projet" : "Projekt";
}

}  // namespace mirta
