// Which folder each file of the program comes from and goes to. The program
// folder holds the delivered files (standard files, catalogs, pictures, help
// texts, samples). When the user cannot write there (an installed program),
// the settings, the catalogs and the autosave live in the user's own folders:
// the settings and the two catalogs are copied there on the first start, and a
// standard file of the same name there is taken before the delivered one.
// Every path to these files is built here.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "model/project.h"

namespace mirta {

// The user's folders for the settings and catalogs, and for the autosave.
struct UserFolders {
  std::string config;
  std::string data;
};

// The folders of the platform's convention: $XDG_CONFIG_HOME/mirta54 (else
// ~/.config/mirta54) and $XDG_DATA_HOME/mirta54 (else ~/.local/share/mirta54).
UserFolders XdgUserFolders();

// Whether the user may create and replace files in a folder.
using WritableCheck = std::function<bool(const std::string& folder)>;
bool FolderWritable(const std::string& folder);

struct FolderChoice {
  bool userFolders = false;  // the settings, catalogs and autosave are in the user's folders
  bool readOnly = false;     // neither folder is writable: the program runs on the program folder
  std::string message;       // readOnly: why the user folder could not be made (German, French for Sprak 1)
};

// Decides the folders of session.programDir: a writable program folder is
// used for everything, as it is. Otherwise the user's folders are created,
// the settings and the two catalogs copied there when they are missing, and
// session.userConfigDir / userDataDir set. A user folder that cannot be made
// leaves the session on the program folder, with a message.
FolderChoice ChooseFolders(Session& session, const UserFolders& user,
                           const WritableCheck& writable = FolderWritable);
// The same for a program folder alone: chosen receives the user's folders
// in use (both empty: the program folder); the message in the language of sprak.
FolderChoice ChooseFolders(const std::string& programDir, int sprak, const UserFolders& user,
                           UserFolders& chosen, const WritableCheck& writable = FolderWritable);

// The folder of the settings and the catalogs (the user's or the program folder).
std::string ConfigFolder(const Session& session);
// The settings file Userh.txt.
std::string SettingsFilePath(const Session& session);
// The same in the program folder (the delivered copy).
std::string DeliveredSettingsFilePath(const Session& session);
// The material catalog of a language (Catmat.txt for 1, else Baukat.txt).
std::string CatalogFilePath(const Session& session, int sprak);
// The standard file of a language: the user's copy when there is one.
std::string StandardFilePath(const Session& session, int sprak);
// autosave.dh.
std::string AutosaveFilePath(const Session& session);
// A delivered file (picture, help text, sample) by its name in the program folder.
std::string ProgramFilePath(const Session& session, const std::string& name);

// The start folder of a file dialog for a stored folder (PathW, PathK). With
// a program folder of the user's own: the stored folder, the program folder
// when none is stored. With the user's folders: the stored folder when it
// exists, else the user's home folder.
std::string DialogStartFolder(const Session& session, const std::string& stored);

// A text made fit to be a file name: the characters no file name may hold on
// Linux or Windows (/ \ : * ? " < > | and control characters) become "_",
// blanks and dots at either end go, at most 60 characters are kept. Empty
// when nothing is left.
std::string SafeFileName(std::string_view text);

// The name (without folder and extension) proposed for a project that has no
// file of its own: its file title (the file an import came from; not the
// autosave), else its object name Obj(0) made safe for a file name, else
// "Projekt" ("Projet" in French).
std::string ProposedProjectName(const Session& session);

}  // namespace mirta
