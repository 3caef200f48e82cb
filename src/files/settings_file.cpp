#include "files/settings_file.h"

#include <cmath>
#include <optional>

#include "files/file_io.h"
#include "files/itemline.h"
#include "model/messages.h"

namespace mirta {

namespace {

// Reads the items of lines 1 to 8 one by one; a value that cannot be taken is
// left at its default and described in ignored.
class LenientItems {
 public:
  LenientItems(ItemReader& reader, std::vector<std::string>& ignored) : r_(reader), ignored_(ignored) {}

  // A number item; nothing when the item is missing (the file is short) or
  // when it is no number (described).
  std::optional<double> number(const char* what) {
    const int line = r_.lineNumber();
    std::string raw;
    if (!r_.readString(raw)) return std::nullopt;
    ItemReader item(raw);
    double v = 0;
    if (!item.readNumber(v)) {
      ignore(line, what, "\"" + raw + "\" is not a number");
      return std::nullopt;
    }
    return v;
  }
  void int16(int16_t& target, const char* what, double limit = 32768) {
    const int line = r_.lineNumber();
    if (auto v = number(what)) {
      const double rounded = std::nearbyint(*v);
      if (std::fabs(*v) >= limit || rounded < -32768 || rounded > 32767)
        ignore(line, what, "the number " + formatFloatItem(static_cast<float>(*v)) + " is out of range");
      else
        target = static_cast<int16_t>(rounded);
    }
  }
  void single(float& target, const char* what) {
    const int line = r_.lineNumber();
    if (auto v = number(what)) {
      if (std::fabs(*v) > 3.0e38)
        ignore(line, what, "the number is out of range");
      else
        target = static_cast<float>(*v);
    }
  }
  void ignore(int line, const char* what, const std::string& why) {
    ignored_.push_back("line " + std::to_string(line) + ": " + why + ", " + what + " ignored");
  }

 private:
  ItemReader& r_;
  std::vector<std::string>& ignored_;
};

}  // namespace

bool ReadSettingsBytes(std::string_view cp1252Bytes, UserSettings& settings, std::string& description,
                       std::vector<std::string>* ignored) {
  UserSettings s = settings;
  std::vector<std::string> notes;
  ItemReader r(cp1252Bytes);
  LenientItems items(r, notes);
  // Lines 1 to 8: items by count, whatever the line breaks.
  r.skipItems(1);
  s.Sprak = 0;
  const int sprakLine = r.lineNumber();
  int16_t sprak = 0;
  items.int16(sprak, "the language/standard");
  if (sprak < 0 || sprak > 3)
    items.ignore(sprakLine, "the language/standard",
                 "the number " + std::to_string(sprak) + " is not one of 0, 1, 2, 3");
  else
    s.Sprak = sprak;
  for (int k = 0; k < 2; ++k) {
    const char* font = k == 0 ? "the normal font" : "the title font";
    s.Fobo[k] = 0;
    s.Fosi[k] = 0;
    r.readString(s.Fona[k]);
    items.int16(s.Fobo[k], font);
    items.single(s.Fosi[k], font);
  }
  s.Rand = {0, 0};
  items.int16(s.Rand[0], "the top margin", 32000);
  items.int16(s.Rand[1], "the left margin", 32000);
  s.Pglen = 0;
  items.single(s.Pglen, "the page height");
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
  if (ignored) *ignored = std::move(notes);
  return true;
}

bool ReadSettingsFile(const std::string& path, UserSettings& settings, std::string& description,
                      std::vector<std::string>* ignored) {
  std::string bytes;
  if (!readWholeFile(path, bytes, description)) return false;
  return ReadSettingsBytes(bytes, settings, description, ignored);
}

bool WriteSettingsBytes(const UserSettings& s, std::string& cp1252Bytes, std::string& description) {
  ItemWriter w(cp1252::Unmappable::Refuse);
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
  if (!WriteSettingsBytes(settings, bytes, description) || !writeFileReplacing(path, bytes, description)) {
    result.message = path + " " + description;
    return result;
  }
  result.ok = true;
  result.message = path + tr(sprak, " gespeichert", " enregistr\xC3\xA9");
  return result;
}

}  // namespace mirta
