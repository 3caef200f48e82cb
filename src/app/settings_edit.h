// The store rules of the configuration screen: what each field's text does to
// the user settings, the font choice limits, the folder taken from a chosen
// file, and where the settings file is saved.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_places.h"
#include "files/settings_file.h"
#include "model/project.h"

namespace mirta {

// Writes the session's settings to SettingsFilePath (the user's folder when the
// program folder is not writable), replacing the file safely.
SettingsWriteResult SaveSettings(const Session& session);

// A margin text: its leading number (point or comma) rounded halves to even when its absolute
// value is below 32000 (a text without a number gives 0); nothing (the margin
// stays) otherwise.
std::optional<int16_t> MarginFromText(std::string_view text);
// The margin while its field is edited: the text's margin, or, when the text
// gives none, the margin the field had when it was entered (so that typing
// 40000 does not leave the 4000 typed on the way).
int16_t MarginWhileEditing(std::string_view text, int16_t atEntry);
// A page-height text, with a point or a comma; 0 when it is not a number (the
// printing then uses 10.9 inches).
float PageHeightFromText(std::string_view text, char decimalSep);

// The folder of a file chosen in the folder dialog: everything up to and
// including the last "\", "/" or ":" ("" when there is none).
std::string FolderOfChosenFile(std::string_view path);

// The two print fonts: 0 normal (fixed pitch, 7..12 pt), 1 title (8..14 pt).
struct FontLimits {
  int minSize = 0;
  int maxSize = 0;
  bool fixedPitchOnly = false;
};
FontLimits PrintFontLimits(int which);
// Stores a chosen font; the size is brought into the font's range.
void StorePrintFont(UserSettings& settings, int which, const std::string& name, bool bold, float size);
// An installed font family.
struct InstalledFont {
  std::string family;
  bool fixedPitch = false;
};

// What the font dialog of a print font offers and preselects.
struct PrintFontOffer {
  std::vector<std::string> families;  // installed, sorted; fixed-pitch only for the normal font
  std::vector<float> sizes;           // the whole points of the range (and a configured size between them)
  std::string family;                 // preselected: the configured font, else the one the reports use
  float size = 10;
  bool bold = false;
  // When the configured font is not installed: which font the reports use in
  // its place (German, French for sprak 1); empty otherwise.
  std::string note;
};

// The offer for print font `which` (0 normal, 1 title). configured: the font
// name of the settings, or the name the printing takes when they hold none;
// usedFamily: the family the report printer actually draws it with (the
// platform's substitute when the configured font is missing).
PrintFontOffer MakePrintFontOffer(const UserSettings& settings, int which, const std::string& configured,
                                  const std::vector<InstalledFont>& installed, const std::string& usedFamily,
                                  int sprak);

// The bold flag as the settings screen shows it: "Fett" when bold (any value
// but 0, as the printing takes it), else "Standard"; French "Gras" / "Normal".
std::string BoldText(int16_t fobo, int sprak);

}  // namespace mirta
