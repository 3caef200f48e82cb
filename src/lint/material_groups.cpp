/*
 * Assigns a catalog material to one of fourteen groups, each with a λ range, by searching its
 * lowered designation. Stems may match anywhere; listed words must stand alone. Groups are tried
 * in table order, so the first hit wins. When the material's own designation names no group, the
 * nearest catalog heading below it decides. Air layers get no group at all.
 */
#include "lint/material_groups.h"

#include <initializer_list>
#include <string>

#include "model/text.h"

namespace mirta::lint {
namespace {

// The λ ranges cover the design values of EN ISO 10456:2007 Table 3 and
// DIN 4108-4 for the group, and the declared values of insulation products
// (vacuum panels 0.004-0.008 up to insulating plaster 0.18), with no margin
// beyond them: a value outside is a typing slip (0.35 for 0.035) or a material
// filed under the wrong group.
constexpr MaterialGroup kInsulation{"Wärmedämmstoff", "isolant thermique", 0.004, 0.2};
constexpr MaterialGroup kSoil{"Erdreich", "terrain", 0.5, 4.0};  // ISO 13370: 1.5 / 2.0 / 3.5
constexpr MaterialGroup kRoofing{"Dach und Abdichtung", "toiture et étanchéité", 0.15, 1.6};
constexpr MaterialGroup kConcrete{"Beton", "béton", 0.08, 2.6};  // aerated 0.09 .. 2 % steel 2.5
constexpr MaterialGroup kGypsum{"Gips", "plâtre", 0.15, 0.8};
constexpr MaterialGroup kPlaster{"Putz und Mörtel", "enduit et mortier", 0.06, 1.8};
constexpr MaterialGroup kScreed{"Estrich", "chape", 0.4, 1.6};
constexpr MaterialGroup kMetal{"Metall", "métal", 10, 400};
constexpr MaterialGroup kWood{"Holz und Holzwerkstoff", "bois et dérivés", 0.05, 0.3};
constexpr MaterialGroup kMasonry{"Mauerwerk", "maçonnerie", 0.06, 1.5};
constexpr MaterialGroup kStone{"Naturstein", "pierre naturelle", 0.1, 4.0};
constexpr MaterialGroup kFloor{"Bodenbelag", "revêtement de sol", 0.04, 1.5};
constexpr MaterialGroup kPlastic{"Kunststoff und Gummi", "plastique et caoutchouc", 0.03, 0.6};
constexpr MaterialGroup kGlass{"Glas", "verre", 0.8, 1.5};

struct GroupWords {
  const MaterialGroup& group;
  std::initializer_list<const char*> stems;  // anywhere in the designation
  std::initializer_list<const char*> words;  // as words of their own
};

// First match wins: "Holzfaserdämmplatte" is insulation before wood,
// "Stahlbeton" concrete before metal, "Kunstharzputz" plaster before plastic.
const GroupWords kGroups[] = {
    {kInsulation,
     {"dämm",
      "daemm",
      "isolant",
      "isolation",
      "wolle",
      "laine",
      "hartschaum",
      "zellulose",
      "cellulose",
      "schaumglas",
      "verre cellulaire",
      "vakuum",
      "sous vide",
      "aerogel",
      "aérogel",
      "perlite",
      "blähton",
      "argile expansée",
      "hanf",
      "chanvre",
      "kork",
      "liège",
      "expandiert",
      "extrudiert",
      "expansé",
      "extrudé",
      "polyisocyanurat",
      "mousse phénolique"},
     {"eps", "xps", "pir", "pse"}},
    {kSoil, {"erdreich", "terrain"}, {}},
    {kRoofing, {"dach", "bitum", "asphalt", "toiture", "tuile", "étanch", "abdicht"}, {}},
    {kConcrete, {"beton", "béton"}, {}},
    {kGypsum, {"gips", "plâtre", "platre"}, {}},
    {kPlaster, {"putz", "mörtel", "moertel", "enduit", "mortier"}, {}},
    {kScreed, {"estrich", "chape"}, {}},
    {kMetal,
     {"stahl", "acier", "alu", "kupfer", "cuivre", "zink", "zinc", "messing", "laiton", "bronze", "eisen",
      "fonte", "blei", "plomb", "metall", "métal", "métaux"},
     {}},
    {kWood, {"holz", "bois", "span", "contreplaqué", "particules", "fibres"}, {"osb", "mdf"}},
    {kMasonry,
     {"ziegel", "backstein", "kalksandstein", "mauerwerk", "brique", "maçonnerie", "maconnerie", "lehm",
      "terre crue", "hohlblock", "bloc"},
     {}},
    {kStone,
     {"gestein", "granit", "marmor", "schiefer", "kalkstein", "sandstein", "basalt", "gneis", "naturstein",
      "pierre", "roche", "grès", "marbre", "ardoise", "calcaire", "bims", "ponce", "kunststein"},
     {}},
    {kFloor,
     {"fliese", "carrelage", "linol", "teppich", "moquette", "belag", "parkett", "parquet", "unterlage",
      "sous-couche", "revêtement"},
     {}},
    {kPlastic,
     {"poly",      "kunststoff", "pvc",    "acryl",   "pmma",     "ptfe",    "harz",
      "epdm",      "kautschuk",  "gummi",  "silikon", "silicone", "neopren", "néoprène",
      "plastique", "caoutchouc", "résine", "schaum",  "mousse",   "mastic"},
     {}},
    {kGlass, {"glas", "verre"}, {}},
};

// Only lowercase ASCII counts, because callers pass lowered text; any byte of 0x80 or above also
// counts, so a multibyte character next to a word blocks a match.
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80; }

bool hasWord(const std::string& lowered, std::string_view word) {
  // Moves one byte past each hit, so later occurrences are tried too. In "steps eps", the hit at 2
  // follows 't' and fails, and the hit at 6 matches.
  for (size_t at = lowered.find(word); at != std::string::npos; at = lowered.find(word, at + 1)) {
    const size_t end = at + word.size();
    // An end at or past the size means the word closes the designation.
    if ((at == 0 || !isLetter(lowered[at - 1])) && (end >= lowered.size() || !isLetter(lowered[end])))
      return true;
  }
  return false;
}

bool isAirLayer(const std::string& lowered) {
  return lowered.find("luftschicht") != std::string::npos ||
         lowered.find("lame d'air") != std::string::npos || lowered.find("lames d'air") != std::string::npos;
}

}  // namespace

std::optional<MaterialGroup> GroupOfDesignation(std::string_view designation) {
  const std::string d = text::lower(designation);
  if (isAirLayer(d)) return std::nullopt;
  // Within a group, stems are tried before words; the first hit in table order returns.
  for (const GroupWords& g : kGroups) {
    for (const char* stem : g.stems)
      if (d.find(stem) != std::string::npos) return g.group;
    for (const char* word : g.words)
      if (hasWord(d, word)) return g.group;
  }
  return std::nullopt;
}

std::optional<MaterialGroup> GroupOfMaterial(const Project& project, int code) {
  // A code outside 1..kMaxMaterial gets no group.
  if (code < 1 || code > kMaxMaterial) return std::nullopt;
  const Material& m = project.materials[static_cast<size_t>(code)];
  // Checked here as well, because otherwise an air layer would fall through to the heading search
  // below.
  if (isAirLayer(text::lower(m.Mat))) return std::nullopt;
  if (auto own = GroupOfDesignation(m.Mat)) return own;
  // The catalog's group heading: the nearest lower code with density and λ 0.
  for (int c = code - 1; c >= 1; --c) {
    const Material& head = project.materials[static_cast<size_t>(c)];
    // Empty entries are skipped, so gaps in the catalog do not end the search.
    if (head.Mat.empty()) continue;
    // The first heading found decides, even when its own designation names no group; earlier
    // headings are not tried. Example: an unmatched material under the heading "Wärmedämmstoffe"
    // gets insulation through the stem "dämm".
    if (head.Rho == 0 && head.La == 0) return GroupOfDesignation(head.Mat);
  }
  // Reached when no heading lies below the code.
  return std::nullopt;
}

}  // namespace mirta::lint
