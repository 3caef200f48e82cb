#include "files/settings_file.h"

namespace mirta {

bool ReadSettingsBytes(std::string_view, UserSettings&, std::string&) { return false; }
bool ReadSettingsFile(const std::string&, UserSettings&, std::string&) { return false; }
bool WriteSettingsBytes(const UserSettings&, std::string&, std::string&) { return false; }
SettingsWriteResult WriteSettingsFile(const std::string&, const UserSettings&, int) { return {}; }

}  // namespace mirta
