#include "files/project_file.h"

namespace mirta {

SaveTime currentSaveTime() { return {}; }

ProjectReadResult ReadProjectFile(Session&, MessageSink&) { return {}; }
ProjectReadResult ReadProjectBytes(Session&, std::string_view, MessageSink&) { return {}; }
ProjectWriteResult WriteProjectFile(Session&, const SaveTime&, MessageSink&) { return {}; }
bool WriteProjectBytes(const Session&, std::string&, std::string&, cp1252::Unmappable) { return false; }
void DeriveFileTitle(AppState&) {}
bool SaveNameAccepted(const AppState&) { return false; }
std::string ProposedSaveAsPath(const Session&) { return {}; }
void AcceptChosenFile(Session&, const std::string&) {}
std::string AutosavePath(const Session&) { return {}; }

}  // namespace mirta
