#include "lint/room_kind.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include "files/standard_file.h"
#include "model/numeric.h"
#include "model/text.h"

namespace mirta::lint {
namespace {

bool containsAny(const std::string& lowered, std::initializer_list<const char*> stems) {
  for (const char* stem : stems)
    if (lowered.find(stem) != std::string::npos) return true;
  return false;
}

// A word of its own (between non-letters), for short abbreviations.
bool hasWord(const std::string& lowered, std::string_view word) {
  size_t at = 0;
  auto letter = [](char c) { return (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80; };
  while ((at = lowered.find(word, at)) != std::string::npos) {
    const bool startOk = at == 0 || !letter(lowered[at - 1]);
    const size_t end = at + word.size();
    const bool endOk = end >= lowered.size() || !letter(lowered[end]);
    if (startOk && endOk) return true;
    at = end;
  }
  return false;
}

// Stems of the table rows that give a kind its temperature, best first.
std::vector<const char*> tableStems(RoomKind kind) {
  switch (kind) {
    case RoomKind::Bath:
      return {"bad", "bain", "dusche", "douche"};
    case RoomKind::Bedroom:
      return {"schlaf", "chambre", "wohn", "habitation"};
    case RoomKind::Living:
    case RoomKind::Kitchen:
      return {"wohn", "habitation", "séjour"};
    case RoomKind::Office:
      return {"büro", "bureau"};
    case RoomKind::Unknown:
      break;
  }
  return {};
}

}  // namespace

RoomKind KindOfDesignation(std::string_view designation) {
  const std::string d = text::lower(designation);
  // Order matters: "Badezimmer" is a bath and "Wohnzimmer" a living room
  // before "zimmer" makes a bedroom.
  if (containsAny(d, {"bad", "dusche", "salle de bain", "salle d'eau", "douche"}) || hasWord(d, "sdb"))
    return RoomKind::Bath;
  if (containsAny(d, {"wohn", "séjour", "sejour", "salon", "living", "esszimmer", "essen", "salle à manger"}))
    return RoomKind::Living;
  if (containsAny(d, {"küche", "kueche", "cuisine"})) return RoomKind::Kitchen;
  if (containsAny(d, {"büro", "buero", "bureau", "arbeitszimmer"})) return RoomKind::Office;
  if (containsAny(d, {"schlaf", "chambre", "zimmer"})) return RoomKind::Bedroom;
  return RoomKind::Unknown;
}

const char* kindName(RoomKind kind, int sprak) {
  const bool fr = sprak == 1;
  switch (kind) {
    case RoomKind::Bath:
      return fr ? "salle de bains" : "Bad";
    case RoomKind::Bedroom:
      return fr ? "chambre" : "Schlafzimmer";
    case RoomKind::Living:
      return fr ? "séjour" : "Wohnraum";
    case RoomKind::Kitchen:
      return fr ? "cuisine" : "Küche";
    case RoomKind::Office:
      return fr ? "bureau" : "Büro";
    case RoomKind::Unknown:
      break;
  }
  return "";
}

std::optional<ExpectedTi> ExpectedTiOf(RoomKind kind, const std::vector<std::string>& stdrd) {
  if (kind == RoomKind::Unknown) return std::nullopt;
  const StandardTable table = ReadStandardTable(stdrd, {"A.4.2", "D.2"});
  for (const char* stem : tableStems(kind)) {
    for (const std::string& tableRow : table.rows) {
      const std::string row = text::trim(tableRow);
      if (text::lower(row).find(stem) == std::string::npos) continue;
      // The temperature is the row's last number.
      const size_t lastBlank = row.find_last_of(' ');
      if (lastBlank == std::string::npos) continue;
      const double ti = leadingNumber(std::string_view(row).substr(lastBlank + 1));
      if (ti < 5 || ti > 35) continue;
      // The row's name, its blanks run together: "Badezimmer", "Bad, Dusche, Umkleideraum (DIN/TS, prüfen)".
      std::string name;
      for (char ch : text::trim(row.substr(0, lastBlank))) {
        if (ch == ' ' && !name.empty() && name.back() == ' ') continue;
        name += ch;
      }
      return ExpectedTi{static_cast<int>(std::lround(ti)), name};
    }
  }
  // EN 12831-1:2017 Table B.14 (the same as EN 12831:2003 Table D.2):
  // bathroom 24 °C, residential and office rooms 20 °C.
  return ExpectedTi{kind == RoomKind::Bath ? 24 : 20, ""};
}

}  // namespace mirta::lint
