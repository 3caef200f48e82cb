#include "app/settings_edit.h"

#include <algorithm>
#include <cmath>

#include "files/file_io.h"
#include "model/numeric.h"

namespace mirta {

SettingsWriteResult SaveSettings(const Session& session) {
  return WriteSettingsFile(SettingsFilePath(session), session.settings, session.settings.Sprak);
}

std::optional<int16_t> MarginFromText(std::string_view text) {
  const double v = leadingScreenNumber(text);
  if (!std::isfinite(v) || std::fabs(v) >= 32000) return std::nullopt;
  return static_cast<int16_t>(roundHalfEven(v));
}

int16_t MarginWhileEditing(std::string_view text, int16_t atEntry) {
  return MarginFromText(text).value_or(atEntry);
}

float PageHeightFromText(std::string_view text, char /*decimalSep*/) {
  double v = 0;
  if (!parseScreenNumber(text, v) || !std::isfinite(v) || std::fabs(v) > 3.0e38) return 0;
  return static_cast<float>(v);
}

std::string FolderOfChosenFile(std::string_view path) {
  const size_t cut = path.find_last_of("\\/:");
  if (cut == std::string_view::npos) return {};
  return std::string(path.substr(0, cut + 1));
}

FontLimits PrintFontLimits(int which) {
  return which == 0 ? FontLimits{7, 12, true} : FontLimits{8, 14, false};
}

void StorePrintFont(UserSettings& settings, int which, const std::string& name, bool bold, float size) {
  const FontLimits limits = PrintFontLimits(which);
  settings.Fona[which] = name;
  settings.Fobo[which] = bold ? -1 : 0;
  settings.Fosi[which] =
      std::clamp(size, static_cast<float>(limits.minSize), static_cast<float>(limits.maxSize));
}

std::string BoldText(int16_t fobo) { return fobo != 0 ? "Fett" : "Standard"; }

}  // namespace mirta
