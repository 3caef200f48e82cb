#include "files/settings_file.h"

#include "files/file_io.h"
#include "files/itemline.h"
#include "model/messages.h"

namespace mirta {

bool ReadSettingsBytes(std::string_view cp1252Bytes, UserSettings& settings, std::string& description,
                       int sprak) {
  UserSettings s = settings;
  ItemReader r(cp1252Bytes, sprak);
  // Lines 1 to 8: items by count, whatever the line breaks.
  r.skipItems(1);
  const int sprakLine = r.lineNumber();
  int16_t language = 0;
  if (r.readInt16(language) && (language < 0 || language > 3)) {
    r.fail(r.atLine(sprakLine) + r.say("die Sprach-/Normnummer ", "le num\xC3\xA9ro de langue/norme ") +
           std::to_string(language) + r.say(" ist nicht 0, 1, 2 oder 3", " n'est pas 0, 1, 2 ou 3"));
  }
  s.Sprak = language;
  for (int k = 0; k < 2; ++k) {
    r.readString(s.Fona[k]);
    r.readInt16(s.Fobo[k]);
    r.readFloat(s.Fosi[k]);
  }
  r.readInt16(s.Rand[0]);
  r.readInt16(s.Rand[1]);
  r.readFloat(s.Pglen);
  r.readString(s.PathW);
  r.readString(s.PathK);
  r.skipItems(1);
  // Lines 9 to 22: whole lines.
  r.readLine(s.reserved9);
  r.readLine(s.reserved10);
  for (auto& line : s.Arpv) r.readLine(line);
  if (r.failed()) {
    description = r.error();
    return false;
  }
  settings = std::move(s);
  return true;
}

bool ReadSettingsFile(const std::string& path, UserSettings& settings, std::string& description, int sprak) {
  std::string bytes;
  if (!readWholeFile(path, bytes, description, sprak)) return false;
  return ReadSettingsBytes(bytes, settings, description, sprak);
}

bool WriteSettingsBytes(const UserSettings& s, std::string& cp1252Bytes, std::string& description,
                        int sprak) {
  ItemWriter w(cp1252::Unmappable::Refuse, sprak);
  w.item(0).item(s.Sprak).endLine();
  for (int k = 0; k < 2; ++k) w.item(s.Fona[k]).item(s.Fobo[k]).item(s.Fosi[k]).endLine();
  w.item(s.Rand[0]).item(s.Rand[1]).endLine();
  w.item(s.Pglen).endLine();
  w.item(s.PathW).endLine();
  w.item(s.PathK).endLine();
  w.item("").endLine();
  w.textLine(s.reserved9);
  w.textLine(s.reserved10);
  for (const auto& line : s.Arpv) w.textLine(line);
  if (w.failed()) {
    description = w.error();
    return false;
  }
  cp1252Bytes = w.take();
  return true;
}

SettingsWriteResult WriteSettingsFile(const std::string& path, const UserSettings& settings, int sprak) {
  SettingsWriteResult result;
  std::string bytes;
  std::string description;
  if (!WriteSettingsBytes(settings, bytes, description, sprak) ||
      !writeFileReplacing(path, bytes, description, sprak)) {
    result.message = path + " " + description;
    return result;
  }
  result.ok = true;
  result.message = path + tr(sprak, " gespeichert", " enregistr\xC3\xA9");
  return result;
}

}  // namespace mirta
