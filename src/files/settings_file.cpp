#include "files/settings_file.h"

#include <cmath>
#include <optional>

#include "files/file_io.h"
#include "files/itemline.h"
#include "model/messages.h"

namespace mirta {

namespace {

// A German and a French text.
struct Text {
  const char* german;
  const char* french;
};

// Reads the items of lines 1 to 8 one by one; a value that cannot be taken is
// left at its default and described in ignored.
class LenientItems {
 public:
  LenientItems(ItemReader& reader, std::vector<std::string>& ignored) : r_(reader), ignored_(ignored) {}

  // A number item; nothing when the item is missing (the file is short) or
  // when it is no number (described).
  std::optional<double> number(const Text& what) {
    // Noted before the read, so the note names the line where the item stood.
    const int line = r_.lineNumber();
    std::string raw;
    if (!r_.readString(raw)) return std::nullopt;
    ItemReader item(raw);
    double v = 0;
    if (!item.readNumber(v)) {
      ignore(line, what, "\"" + raw + r_.say("\" ist keine Zahl", "\" n'est pas un nombre"));
      return std::nullopt;
    }
    return v;
  }
  // Rounds to nearest, then refuses a value whose size reaches limit or whose rounding leaves
  // int16. For example, 32767.4 becomes 32767, while 32767.6 rounds to 32768 and is refused. With
  // limit 32000, a value of 32000 is refused.
  void int16(int16_t& target, const Text& what, double limit = 32768) {
    const int line = r_.lineNumber();
    if (auto v = number(what)) {
      const double rounded = std::nearbyint(*v);
      if (std::fabs(*v) >= limit || rounded < -32768 || rounded > 32767)
        ignore(line, what,
               r_.say("die Zahl ", "le nombre ") + formatFloatItem(static_cast<float>(*v)) +
                   r_.say(" liegt ausserhalb des Bereichs", " est hors limites"));
      else
        target = static_cast<int16_t>(rounded);
    }
  }
  void single(float& target, const Text& what) {
    const int line = r_.lineNumber();
    if (auto v = number(what)) {
      // Sizes beyond 3.0e38 are refused, keeping the cast below the float maximum of about 3.4e38.
      if (std::fabs(*v) > 3.0e38)
        ignore(line, what, r_.say("die Zahl liegt ausserhalb des Bereichs", "le nombre est hors limites"));
      else
        target = static_cast<float>(*v);
    }
  }
  void ignore(int line, const Text& what, const std::string& why) {
    ignored_.push_back(r_.atLine(line) + why + ", " + r_.say(what.german, what.french) +
                       r_.say(" nicht übernommen", " ignoré"));
  }

 private:
  ItemReader& r_;
  std::vector<std::string>& ignored_;
};

}  // namespace

bool ReadSettingsBytes(std::string_view cp1252Bytes, UserSettings& settings, std::string& description,
                       std::vector<std::string>* ignored, int sprak) {
  // Works on a copy, so settings and ignored change only on success; a failing file leaves both as
  // they were.
  UserSettings s = settings;
  std::vector<std::string> notes;
  ItemReader r(cp1252Bytes, sprak);
  LenientItems items(r, notes);
  // Lines 1 to 8: items by count, whatever the line breaks.
  r.skipItems(1);
  // Sprak stays 0 when its item is missing, is not a number, or is not 0 to 3, since language
  // starts at 0 too.
  s.Sprak = 0;
  const int sprakLine = r.lineNumber();
  int16_t language = 0;
  items.int16(language, {"die Sprach-/Normnummer", "le num\xC3\xA9ro de langue/norme"});
  if (language < 0 || language > 3)
    items.ignore(sprakLine, {"die Sprach-/Normnummer", "le num\xC3\xA9ro de langue/norme"},
                 r.say("die Zahl ", "le nombre ") + std::to_string(language) +
                     r.say(" ist nicht 0, 1, 2 oder 3", " n'est pas 0, 1, 2 ou 3"));
  else
    s.Sprak = language;
  for (int k = 0; k < 2; ++k) {
    const Text font = k == 0 ? Text{"die Normalschrift", "la police normale"}
                             : Text{"die Titelschrift", "la police de titre"};
    // Bold flag and size fall back to 0 when their items are missing or refused.
    s.Fobo[k] = 0;
    s.Fosi[k] = 0;
    r.readString(s.Fona[k]);
    items.int16(s.Fobo[k], font);
    items.single(s.Fosi[k], font);
  }
  s.Rand = {0, 0};
  items.int16(s.Rand[0], {"der obere Rand", "la marge sup\xC3\xA9rieure"}, 32000);
  items.int16(s.Rand[1], {"der linke Rand", "la marge gauche"}, 32000);
  s.Pglen = 0;
  items.single(s.Pglen, {"die Seitenhöhe", "la hauteur de page"});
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
                      std::vector<std::string>* ignored, int sprak) {
  std::string bytes;
  if (!readWholeFile(path, bytes, description, sprak)) return false;
  return ReadSettingsBytes(bytes, settings, description, ignored, sprak);
}

bool WriteSettingsBytes(const UserSettings& s, std::string& cp1252Bytes, std::string& description,
                        int sprak) {
  ItemWriter w(cp1252::Unmappable::Refuse, sprak);
  // The leading 0 is the item the reader skips first; the item order here must match
  // ReadSettingsBytes item for item.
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
  // Either failure leaves ok false, with the path and the description as the message;
  // writeFileReplacing runs only once the bytes were built.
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
