// Rules on components and materials: window U values against their panes and
// frame, wall U values, components no line uses, λ of the layers' materials.
#include <algorithm>
#include <set>

#include "lint/lint.h"
#include "lint/material_groups.h"
#include "lint/rule_support.h"
#include "model/calc_method.h"

namespace mirta::lint::detail {
namespace {

// Windows, EN ISO 10077-1:2006 Annex C-E: Ug from 5.8 (single glazing) down to
// 0.5 (triple, krypton); Uf from 0.6 (passive-house frames) up to 7.0 (older
// metal frames without thermal break); Psi g at most 0.11. Uw outside
// 0.5..6.0 cannot come from such panes and frames. The glass edge adds
// Psi g * Lg / Aw, about 0.15 for a normal window: more than 0.5 means a
// glass perimeter Lg or pane count that does not fit the window.
constexpr double kUgMin = 0.4, kUgMax = 5.9;
constexpr double kUfMin = 0.6, kUfMax = 7.0;
constexpr double kUwMin = 0.5, kUwMax = 6.0;
constexpr double kEdgeMax = 0.5;
// Walls: U above 3 is thinner than a single brick leaf without plaster,
// below 0.08 better than any built passive-house wall (0.1).
constexpr double kWallUMax = 3.0, kWallUMin = 0.08;

struct WindowProblem {
  double value;
  const char* unit;
  std::string german, french;
};

std::optional<WindowProblem> windowProblem(const Component& c) {
  const double uw = c.K;
  if (uw < kUwMin || uw > kUwMax)
    return WindowProblem{uw, "W/m2K", "Uw " + num(uw, 2) + " W/m2K liegt ausserhalb 0.5..6.0",
                         "Uw " + num(uw, 2) + " W/m2K est hors de 0.5..6.0"};
  if (methodOf(c) != CalcMethod::Window) return std::nullopt;
  if (c.Uglas < kUgMin || c.Uglas > kUgMax)
    return WindowProblem{c.Uglas, "W/m2K",
                         "Ug " + num(c.Uglas, 2) + " W/m2K der Verglasung liegt ausserhalb 0.4..5.9",
                         "Ug " + num(c.Uglas, 2) + " W/m2K du vitrage est hors de 0.4..5.9"};
  if (c.Urah < kUfMin || c.Urah > kUfMax)
    return WindowProblem{c.Urah, "W/m2K",
                         "Uf " + num(c.Urah, 2) + " W/m2K des Rahmens liegt ausserhalb 0.6..7.0",
                         "Uf " + num(c.Urah, 2) + " W/m2K du cadre est hors de 0.6..7.0"};
  const double aw = static_cast<double>(c.Bmau) * c.Hmau;
  const double edge = aw > 0 ? c.Psivrb * static_cast<double>(c.Lvrb) / aw : 0;
  if (edge > kEdgeMax)
    return WindowProblem{edge, "W/m2K",
                         "der Glasrand (Psi g \xC3\x97 Lg / Aw) erh\xC3\xB6ht Uw um " + num(edge, 2) +
                             " W/m2K (\xC3\xBC"
                             "blich um 0.15): Lg und Anzahl Scheiben",
                         "le bord du vitrage (Psi g \xC3\x97 Lg / Aw) augmente Uw de " + num(edge, 2) +
                             " W/m2K (usuel 0.15): Lg et le nombre de vitres"};
  return std::nullopt;
}

void windowRule(Checker& ck, int n) {
  const Component& c = ck.p.components[static_cast<size_t>(n)];
  const bool window = methodOf(c) == CalcMethod::Window || (methodOf(c) == CalcMethod::EnteredU && c.G > 0);
  if (!window || c.K == 0) return;
  auto problem = windowProblem(c);
  if (!problem) return;
  ck.add(rule::kWindowU, Severity::Warning, Subject::Component, n, 0, problem->value, problem->unit,
         componentDe(ck.p, n) + ": " + problem->german +
             ". Werte von Verglasung und Rahmen pr\xC3\xBC"
             "fen.",
         componentFr(ck.p, n) + ": " + problem->french +
             ". V\xC3\xA9rifier les valeurs du vitrage et du cadre.");
}

void wallRule(Checker& ck, int n, bool usedAsWall) {
  const Component& c = ck.p.components[static_cast<size_t>(n)];
  const bool opaque = (methodOf(c) == CalcMethod::Layers || methodOf(c) == CalcMethod::EnteredU ||
                       methodOf(c) == CalcMethod::Ground) &&
                      c.G == 0 && c.Tuer == 0;
  if (!usedAsWall || !opaque || c.K == 0) return;
  if (c.K <= kWallUMax && c.K >= kWallUMin) return;
  ck.add(rule::kWallU, Severity::Warning, Subject::Component, n, 0, c.K, "W/m2K",
         componentDe(ck.p, n) + ": U " + num(c.K, 3) +
             " W/m2K einer Wand liegt ausserhalb 0.08..3. Schichten, Dicken und Baustoffe pr\xC3\xBC"
             "fen (ein "
             "Fenster als Wand?).",
         componentFr(ck.p, n) + ": U " + num(c.K, 3) +
             " W/m2K d'un mur est hors de 0.08..3. V\xC3\xA9rifier les couches, \xC3\xA9paisseurs et "
             "mat\xC3\xA9riaux (une fen\xC3\xAAtre comme mur?).");
}

void unusedRule(Checker& ck, int n) {
  ck.add(
      rule::kComponentUnused, Severity::Hint, Subject::Component, n, 0,
      ck.p.components[static_cast<size_t>(n)].K, "",
      componentDe(ck.p, n) + " wird in keiner Raumzeile verwendet. Fehlt er in einem Raum?",
      componentFr(ck.p, n) + " n'est utilis\xC3\xA9 dans aucune ligne de local. Manque-t-il dans un local?");
}

void materialRule(Checker& ck, int code, int firstComponent) {
  const Material& m = ck.p.materials[static_cast<size_t>(code)];
  if (m.La <= 0) return;  // air layers: their resistance is entered
  const auto group = GroupOfMaterial(ck.p, code);
  // Compared in single precision, as λ is stored.
  if (!group ||
      (m.La >= static_cast<float>(group->lambdaMin) && m.La <= static_cast<float>(group->lambdaMax)))
    return;
  const std::string range = num(group->lambdaMin, 3) + ".." + num(group->lambdaMax, 3);
  const std::string la = num(m.La, 3);
  ck.add(rule::kMaterialLambda, Severity::Warning, Subject::Material, code, 0, m.La, "W/mK",
         "Baustoff " + std::to_string(code) + " \xC2\xAB" + m.Mat + "\xC2\xBB (in " +
             componentDe(ck.p, firstComponent) + "): Lambda " + la + " W/mK liegt ausserhalb " + range +
             " f\xC3\xBCr " + group->german +
             ". Lambda im Katalog pr\xC3\xBC"
             "fen.",
         "Mat\xC3\xA9riau " + std::to_string(code) + " \xC2\xAB" + m.Mat + "\xC2\xBB (dans " +
             componentFr(ck.p, firstComponent) + "): Lambda " + la + " W/mK est hors de " + range + " pour " +
             group->french + ". V\xC3\xA9rifier Lambda dans le catalogue.");
}

}  // namespace

void componentRules(Checker& ck) {
  const Project& p = ck.p;
  std::vector<bool> used(kMaxComponent + 1, false), usedAsWall(kMaxComponent + 1, false);
  bool anyLine = false;  // before the first room line (a components-only file) nothing is unused yet
  for (int r = 1; r <= kMaxRoom; ++r) {
    const Room& m = p.rooms[static_cast<size_t>(r)];
    if (!m.isUsed()) continue;
    for (int j = 1; j <= lastLine(m); ++j) {
      const RoomLine& l = m.lines[static_cast<size_t>(j)];
      if (l.Ori == 0 || l.Art < 1 || l.Art > kMaxComponent) continue;
      used[static_cast<size_t>(l.Art)] = true;
      anyLine = true;
      if (l.Ori <= 8) usedAsWall[static_cast<size_t>(l.Art)] = true;
    }
  }
  // Materials in the layers of the components, with the first component using each.
  std::vector<int> firstUser(kMaxMaterial + 1, 0);
  for (int n = 1; n <= kMaxComponent; ++n) {
    const Component& c = p.components[static_cast<size_t>(n)];
    if (!c.isDefined()) continue;
    windowRule(ck, n);
    wallRule(ck, n, usedAsWall[static_cast<size_t>(n)]);
    if (anyLine && !used[static_cast<size_t>(n)]) unusedRule(ck, n);
    if (!hasLayers(methodOf(c))) continue;
    for (int j = 1; j <= std::clamp<int>(c.Anzschicht, 0, kMaxLayer); ++j) {
      for (int s = 0; s < 2; ++s) {
        const int code = c.Co[j][s];
        if (code >= 1 && code <= kMaxMaterial && firstUser[static_cast<size_t>(code)] == 0)
          firstUser[static_cast<size_t>(code)] = n;
      }
    }
  }
  for (int code = 1; code <= kMaxMaterial; ++code)
    if (firstUser[static_cast<size_t>(code)] != 0)
      materialRule(ck, code, firstUser[static_cast<size_t>(code)]);
}

}  // namespace mirta::lint::detail
