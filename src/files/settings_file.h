// The user settings file Userh.txt: lines 1 to 8 as items read by count (not
// depending on the line breaks), lines 9 to 22 as whole lines; the reserved
// lines 9 and 10 are kept and written back unchanged.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/project.h"

namespace mirta {

constexpr const char* kSettingsFileName = "Userh.txt";

// Reads the settings. A missing or short file is an error: false with the
// description, the settings unchanged. A damaged value in a file that is
// complete is ignored and the rest is read: the value keeps its default (a
// language number outside 0..3 gives 0, a number that is none or out of its
// range 0, a margin from 32000 up 0) and ignored, when given, receives one
// description per value left out. Descriptions are in the language of sprak
// (1 French, else German).
bool ReadSettingsBytes(std::string_view cp1252Bytes, UserSettings& settings, std::string& description,
                       std::vector<std::string>* ignored = nullptr, int sprak = 0);
bool ReadSettingsFile(const std::string& path, UserSettings& settings, std::string& description,
                      std::vector<std::string>* ignored = nullptr, int sprak = 0);

// The file's 22 lines. A text without a Windows-1252 form is refused: false,
// description names the character.
bool WriteSettingsBytes(const UserSettings& settings, std::string& cp1252Bytes, std::string& description,
                        int sprak = 0);

struct SettingsWriteResult {
  bool ok = false;
  // Success: path + " gespeichert" / " enregistré" (lblMeld).
  // Failure: path + " " + description (the message box).
  std::string message;
};
// cmdSave: writes the file (replacing it safely).
SettingsWriteResult WriteSettingsFile(const std::string& path, const UserSettings& settings, int sprak);

}  // namespace mirta
