/*
 * Edits a session's material catalog. CatalogListRows and CodeOfListRow map between entries and
 * list rows. CheckStore and CheckTakeOver validate an edit without changing anything. ApplyStore,
 * ApplyTakeOver, ApplyDelete and ApplyInsert write session.project.materials and set Modified.
 * Store with overwrite, delete and insert also clear the Status of components whose layers use a
 * changed code, the RoomOk of rooms using such a component, and ResultsOk. CatalogTexts holds the
 * German and French dialog messages.
 */
#include "catalog/catalog_edit.h"

#include <algorithm>
#include <cmath>

#include "model/numeric.h"
#include "model/text.h"

namespace mirta::catalog {
namespace {

const char* pick(bool french, const char* german, const char* fr) { return french ? fr : german; }

bool isBlank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

bool used(const Material& m) { return !m.Mat.empty(); }

void markModified(Session& session) { session.app.Modified = -1; }

}  // namespace

std::vector<std::string> CatalogListRows(const std::vector<Material>& catalog, char decimalSep) {
  std::vector<std::string> rows;
  // Stops at the smaller of kMaxMaterial and the last index, so a short catalog is never read past
  // its end; an empty vector gives last = -1 and no rows.
  const int last = std::min<int>(kMaxMaterial, static_cast<int>(catalog.size()) - 1);
  for (int code = 1; code <= last; ++code) {
    const Material& m = catalog[static_cast<size_t>(code)];
    // Unused codes (empty Mat) produce no row, so row positions do not match codes; CodeOfListRow
    // reads the code back from the row text.
    if (m.Mat.empty()) continue;
    const std::string co = FormatNum(static_cast<float>(code), 4, 0, decimalSep);
    // A material with Rho 0 or less is shown as a heading: an empty line, then code and name
    // without values.
    if (m.Rho <= 0) {
      rows.emplace_back();
      rows.push_back(co + " " + m.Mat);
      continue;
    }
    // The name is padded with dots to 50 characters, followed by density (6 wide) and conductivity
    // (8 wide, 3 decimals) and the remark. A longer name continues from character 51 on an extra
    // row indented by five spaces.
    const std::string dotted = m.Mat + " .................................................";
    rows.push_back(co + " " + text::padRight(dotted, 50) + FormatNum(m.Rho, 6, 0, decimalSep) +
                   FormatNum(m.La, 8, 3, decimalSep) + "  " + m.Matbem);
    if (text::length(m.Mat) > 50) rows.push_back("     " + text::mid(m.Mat, 51));
  }
  return rows;
}

int CodeOfListRow(std::string_view row) {
  // The first four characters hold the code; values outside 1..kMaxMaterial give 0.
  const double v = leadingNumber(text::left(row, 4));
  return v >= 1 && v <= kMaxMaterial ? static_cast<int>(v) : 0;
}

// The separator argument is ignored and parsing is left to parseScreenNumber; unparsable text
// gives 0 with isNumber false.
double FieldNumber(std::string_view text, char /*decimalSep*/, bool& isNumber) {
  double v = 0;
  isNumber = parseScreenNumber(text, v);
  return isNumber ? v : 0;
}

namespace {
// The integer value of a code field; out-of-range values stay recognisable.
double codeValue(std::string_view text, char decimalSep) {
  bool ok = false;
  double v = FieldNumber(text, decimalSep, ok);
  if (!ok) return 0;
  // Clamping to ±1e6 keeps huge inputs castable while they still lie outside the valid code range.
  // Rounding is half to even, so 2.5 gives 2 and 3.5 gives 4.
  if (v > 1e6) return 1e6;
  if (v < -1e6) return -1e6;
  return roundHalfEven(v);
}
}  // namespace

int NormalizeCodeField(std::string_view text, char decimalSep) {
  const double v = codeValue(text, decimalSep);
  // Zero, negative or unparsable input gives 0; values above kMaxMaterial are capped, so
  // kMaxMaterial + 5 gives kMaxMaterial.
  if (v <= 0) return 0;
  return v > kMaxMaterial ? kMaxMaterial : static_cast<int>(v);
}

bool IsStoreCommand(std::string_view codeText, char decimalSep) {
  // Any parsable non-zero code counts as a store command, even a negative or too large one;
  // CheckStore then reports CodeInvalid for those.
  return codeValue(codeText, decimalSep) != 0;
}

StoreRequest CheckStore(const std::vector<Material>& catalog, std::string_view codeText, std::string_view mat,
                        std::string_view rhoText, std::string_view laText, std::string_view matbem,
                        char decimalSep) {
  StoreRequest r;
  const double code = codeValue(codeText, decimalSep);
  // The checks run in the order code, quotes, values, and only the first failure is reported.
  if (code < 1 || code > kMaxMaterial) {
    r.problem = StoreProblem::CodeInvalid;
    return r;
  }
  r.code = static_cast<int>(code);
  if (mat.find('"') != std::string_view::npos || matbem.find('"') != std::string_view::npos) {
    r.problem = StoreProblem::Quotes;
    return r;
  }
  bool rhoOk = true, laOk = true;
  // A blank density or conductivity counts as 0. Density is rounded half to even before the range
  // check, so 9000.5 becomes 9000 and passes. Density must lie in 0..9000 and conductivity in
  // 0..400.
  const double rho = isBlank(rhoText) ? 0 : roundHalfEven(FieldNumber(rhoText, decimalSep, rhoOk));
  const double la = isBlank(laText) ? 0 : FieldNumber(laText, decimalSep, laOk);
  if (!rhoOk || !laOk || la < 0 || la > 400 || rho < 0 || rho > 9000) {
    r.problem = StoreProblem::ImpossibleValues;
    return r;
  }
  r.entry.Mat = std::string(mat);
  r.entry.Rho = static_cast<int16_t>(rho);
  r.entry.La = static_cast<float>(la);
  r.entry.Matbem = std::string(matbem);
  // An empty name is flagged but is not a problem; CatalogTexts::emptyDesignation carries the
  // matching message.
  r.emptyDesignation = mat.empty();
  // overwrites is true only when the target code already has a name, which makes ApplyStore
  // invalidate the components using it.
  r.overwrites = static_cast<size_t>(r.code) < catalog.size() && used(catalog[static_cast<size_t>(r.code)]);
  return r;
}

std::vector<int> ComponentsUsingCode(const Project& project, int code) {
  std::vector<int> result;
  for (int n = 1; n <= kMaxComponent; ++n) {
    const Component& c = project.components[static_cast<size_t>(n)];
    const int layers = std::min<int>(c.Anzschicht, kMaxLayer);
    bool uses = false;
    // A layer uses a code through either of its two Co slots; Anzschicht is capped at kMaxLayer so
    // the loop stays within the layers.
    for (int j = 1; j <= layers && !uses; ++j) uses = c.Co[j][0] == code || c.Co[j][1] == code;
    if (uses) result.push_back(n);
  }
  return result;
}

namespace {

// Every component whose layers use a code marked in changed (index = code)
// must be recalculated, and so must the rooms using it and the building.
void invalidateComponentsUsing(Project& p, const std::vector<bool>& changed) {
  std::vector<bool> invalid(kMaxComponent + 1, false);
  bool any = false;
  // Codes outside the changed vector count as unchanged, so negative or too large layer codes are
  // ignored.
  auto marked = [&changed](int code) {
    return code >= 0 && static_cast<size_t>(code) < changed.size() && changed[code];
  };
  for (int n = 1; n <= kMaxComponent; ++n) {
    Component& c = p.components[static_cast<size_t>(n)];
    const int layers = std::min<int>(c.Anzschicht, kMaxLayer);
    for (int j = 1; j <= layers && !invalid[n]; ++j) invalid[n] = marked(c.Co[j][0]) || marked(c.Co[j][1]);
    if (!invalid[n]) continue;
    c.Status = 0;
    any = true;
  }
  // When no component was hit, the rooms and ResultsOk are left as they are.
  if (!any) return;
  for (int r = 1; r <= kMaxRoom; ++r) {
    Room& room = p.rooms[static_cast<size_t>(r)];
    // A room stops scanning once it is invalidated; only line types naming a component number
    // 1..kMaxComponent are checked.
    for (int l = 1; l <= kMaxLine && room.RoomOk != 0; ++l) {
      const int art = room.lines[static_cast<size_t>(l)].Art;
      if (art >= 1 && art <= kMaxComponent && invalid[art]) room.RoomOk = 0;
    }
  }
  p.basics.ResultsOk = 0;
}

bool sameMaterial(const Material& a, const Material& b) {
  // Matbem is not compared, so a code whose entry differs only in its remark invalidates nothing.
  return a.Mat == b.Mat && a.Rho == b.Rho && a.La == b.La;
}

// After a shift: the components using a code whose material changed.
void invalidateShifted(Session& session, const std::vector<Material>& before) {
  const std::vector<Material>& after = session.project.materials;
  std::vector<bool> changed(kMaxMaterial + 1, false);
  // Compares each code before and after the shift; after deleting code c, every code from c onward
  // whose entry differs from its neighbour counts as changed.
  for (int code = 1; code <= kMaxMaterial; ++code)
    changed[code] = !sameMaterial(before[static_cast<size_t>(code)], after[static_cast<size_t>(code)]);
  invalidateComponentsUsing(session.project, changed);
  markModified(session);
}

}  // namespace

void ApplyStore(Session& session, const StoreRequest& request) {
  // Does nothing unless CheckStore found no problem and the code is in range.
  if (request.problem != StoreProblem::None || request.code < 1 || request.code > kMaxMaterial) return;
  Project& p = session.project;
  // Only an overwritten code is marked changed, and that happens before the entry is replaced.
  if (request.overwrites) {
    std::vector<bool> changed(kMaxMaterial + 1, false);
    changed[request.code] = true;
    invalidateComponentsUsing(p, changed);
  }
  p.materials[static_cast<size_t>(request.code)] = request.entry;
  markModified(session);
}

TakeOverResult CheckTakeOver(const std::vector<Material>& catalog, const TakeOverRange& range) {
  TakeOverResult r;
  // CoBvon 0 means no range was given, and the default result is returned unchanged.
  if (range.CoBvon == 0) return r;
  // The source range CoBvon..CoBbis must be non-empty and within 1..kMaxMaterial, CoAvon must be
  // positive, and the target's end CoAbis() must not exceed kMaxMaterial.
  if (range.CoBbis > kMaxMaterial || range.CoBvon <= 0 || range.CoBbis < range.CoBvon || range.CoAvon <= 0 ||
      range.CoAbis() > kMaxMaterial) {
    r.check = TakeOverCheck::BadRange;
    return r;
  }
  // Every target code must be unused, and the first used one is reported: target 10..14 with code
  // 12 named gives Occupied with firstUsed 12.
  for (int code = range.CoAvon; code <= range.CoAbis(); ++code) {
    if (used(catalog[static_cast<size_t>(code)])) {
      r.check = TakeOverCheck::Occupied;
      r.firstUsed = code;
      return r;
    }
  }
  r.check = TakeOverCheck::Ok;
  return r;
}

void ApplyTakeOver(Session& session, const std::vector<Material>& catalogB, const TakeOverRange& range) {
  // The check is repeated against the current catalog, so a stale Ok cannot overwrite codes that
  // were taken since.
  if (CheckTakeOver(session.project.materials, range).check != TakeOverCheck::Ok) return;
  // Copies entry by entry: source 5..7 into target 20 gives 5→20, 6→21, 7→22. Source codes beyond
  // catalogB's size become empty materials. No component status is touched here.
  for (int k = 0; k <= range.CoBbis - range.CoBvon; ++k) {
    const size_t from = static_cast<size_t>(range.CoBvon + k);
    session.project.materials[static_cast<size_t>(range.CoAvon + k)] =
        from < catalogB.size() ? catalogB[from] : Material{};
  }
  markModified(session);
}

int TakeOverFieldValue(std::string_view text, char decimalSep) {
  const double v = codeValue(text, decimalSep);
  // Values above kMaxMaterial give 0 here instead of being capped, and negative values pass
  // through for CheckTakeOver to reject.
  if (v > kMaxMaterial) return 0;
  return static_cast<int>(v);
}

bool DeleteShift(std::vector<Material>& catalog, int code) {
  // The vector has to hold index kMaxMaterial, because the shift writes up to it.
  if (code < 1 || code > kMaxMaterial || catalog.size() <= static_cast<size_t>(kMaxMaterial)) return false;
  // Each entry after code moves down by one and the last code is emptied: deleting 3 moves 4→3,
  // 5→4 and so on.
  for (int c = code; c < kMaxMaterial; ++c)
    catalog[static_cast<size_t>(c)] = catalog[static_cast<size_t>(c + 1)];
  catalog[kMaxMaterial] = Material{};
  return true;
}

bool InsertShift(std::vector<Material>& catalog, int code) {
  if (code < 1 || code > kMaxMaterial || catalog.size() <= static_cast<size_t>(kMaxMaterial)) return false;
  // Shifts upward from the end, so the entry at kMaxMaterial is lost; a fixed placeholder entry is
  // then written at code.
  for (int c = kMaxMaterial; c > code; --c)
    catalog[static_cast<size_t>(c)] = catalog[static_cast<size_t>(c - 1)];
  catalog[static_cast<size_t>(code)] = Material{">", 1, 0, ""};
  return true;
}

bool ApplyDelete(Session& session, int code) {
  // The whole catalog is copied first so the shift can be compared code by code afterwards; a
  // rejected code changes nothing and returns false.
  const std::vector<Material> before = session.project.materials;
  if (!DeleteShift(session.project.materials, code)) return false;
  invalidateShifted(session, before);
  return true;
}

bool ApplyInsert(Session& session, int code) {
  const std::vector<Material> before = session.project.materials;
  if (!InsertShift(session.project.materials, code)) return false;
  invalidateShifted(session, before);
  return true;
}

std::string CatalogTexts::storeTitle(bool french) {
  return pick(french, "Modifizieren Baustoffkatalog", "Modifier le catalogue des matériaux");
}

std::string CatalogTexts::storeProblem(StoreProblem problem, bool french) {
  switch (problem) {
    case StoreProblem::CodeInvalid:
      return pick(french, "Code unzulässig", "Code incorrect");
    case StoreProblem::Quotes:
      return pick(french, "Anführungsstriche unzulässig", "Guillemets inadmissibles");
    case StoreProblem::ImpossibleValues:
      return pick(french, "unmögliche Stoffwerte", "Valeur impossible");
    case StoreProblem::None:
      break;
  }
  return {};
}

std::string CatalogTexts::emptyDesignation(bool french) {
  return pick(french, "Keine Baustoffbezeichnung: Der Baustoff wird gelöscht/nicht aufgenommen.",
              "Designation du matériau manque: Le matériau sera supprimé/non enregistré.");
}

std::string CatalogTexts::overwrite(bool french) {
  return pick(french, "Sie überschreiben einen vorhandenen Baustoff! Wollen Sie das?",
              "Vous remplacez un matériau existant! Voulez vous faire cela?");
}

std::string CatalogTexts::takeOver(const TakeOverResult& result, bool french) {
  switch (result.check) {
    case TakeOverCheck::BadRange:
      // A bad range gets the same text in both languages.
      return "Code ??";
    case TakeOverCheck::Occupied:
      return pick(french, "Bereits belegter Code ", "Code occupé ") + std::to_string(result.firstUsed);
    case TakeOverCheck::Nothing:
    case TakeOverCheck::Ok:
      break;
  }
  return {};
}

std::string CatalogTexts::deleteQuestion(bool french) {
  return pick(french,
              "Sie löschen den markierten Baustoff und reduzieren die Codes aller "
              "folgenden Baustoffe um 1.",
              "Supprimer le matériau marqué et réduire les codes de tous les "
              "matériaux suivants de 1.");
}

std::string CatalogTexts::insertQuestion(bool french) {
  return pick(french,
              "Sie fügen einen Baustoff ein und erhöhen die Codes dieses und "
              " der folgenden Baustoffe um 1.",
              "Insertion d'un matériau et majoration des codes de tous les "
              "matériaux suivants de 1.");
}

std::string CatalogTexts::saveTitle(bool french) {
  return pick(french, "Baustoffkatalog definitiv ändern", "Modification definitive du catalogue");
}

std::string CatalogTexts::saveQuestion(bool french) {
  return pick(french,
              "Sie überschreiben die bestehende Baustoffdatei Baukat.txt. "
              "Ueberschreiben ?",
              "Vous modifiez définitivement le fichier existant Catmat.txt. "
              "Modifier ?");
}

std::string CatalogTexts::saved(const std::string& path, bool french) {
  // The path comes first, followed by the localized word for saved.
  return path + pick(french, " gespeichert", " enregistré");
}

std::string CatalogTexts::catalogBOpened(const std::string& path, bool french) {
  return french ? "Fichier  " + path + "  ouvert" : "Datei  " + path + "  geöffnet";
}

}  // namespace mirta::catalog
