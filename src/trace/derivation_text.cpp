/*
 * Turns a TraceSink into readable derivations of the room, zone and building heat loads, and into
 * a list of the standard values used. A Writer collects DerivationRow entries (title, heading,
 * blank, note, step), with the German or French wording chosen once per call. Each *Rows function
 * walks one trace and appends a step for each derived quantity, with its formula spelled out from
 * the stored terms. DerivationText then lays the rows out as fixed-width text lines, and the four
 * wrappers chain the two stages. Only stored values are printed; nothing is recomputed.
 */
#include "trace/derivation_text.h"

#include <cmath>
#include <cstdio>
#include <set>
#include <tuple>

namespace mirta::trace {

namespace {

// These are the column widths of a step line, in display characters: the symbol, the formula and
// the right-aligned value.
constexpr size_t kSymbolWidth = 14;
constexpr size_t kFormulaWidth = 52;
constexpr size_t kValueWidth = 11;

// Method numbers as stored in a component.
constexpr int kPsi = 3, kChi = 4;

// Widths are counted in code points through displayWidth, so Greek and accented symbols line up.
// Text already at or over the width is returned uncut.
std::string pad(const std::string& text, size_t width) {
  const size_t w = displayWidth(text);
  return w >= width ? text : text + std::string(width - w, ' ');
}

std::string padLeft(const std::string& text, size_t width) {
  const size_t w = displayWidth(text);
  return w >= width ? text : std::string(width - w, ' ') + text;
}

// A number inside a formula: negative numbers in parentheses.
std::string term(double value, int decimals) {
  // fixed has already turned a negative value that rounds to zero into zeros, so such a value gets
  // no parentheses. −3.456 with 2 decimals gives "(-3.46)".
  std::string s = fixed(value, decimals);
  return s[0] == '-' ? "(" + s + ")" : s;
}

class Writer {
 public:
  explicit Writer(bool french) : french_(french) {}

  // Returns one of the two pointers as passed, chosen by the language fixed at construction.
  const char* t(const char* german, const char* french) const { return french_ ? french : german; }

  void title(const std::string& text) { rows.push_back({DerivationRow::Kind::Title, text, {}, {}, {}, {}}); }
  void heading(const std::string& text) {
    // A blank row separates each heading from what comes before it, except when the heading is the
    // very first row.
    if (!rows.empty()) rows.push_back({DerivationRow::Kind::Blank, {}, {}, {}, {}, {}});
    rows.push_back({DerivationRow::Kind::Heading, text, {}, {}, {}, {}});
  }
  void note(const std::string& text) { rows.push_back({DerivationRow::Kind::Note, text, {}, {}, {}, {}}); }
  // symbol = formula = value unit
  void step(const std::string& symbol, const std::string& formula, double value, int decimals,
            const std::string& unit) {
    // The value is formatted here, so a step stores text only. The decimals passed decide the
    // rounding shown, not the trace's float.
    rows.push_back({DerivationRow::Kind::Step, {}, symbol, formula, fixed(value, decimals), unit});
  }

  std::vector<DerivationRow> rows;

 private:
  bool french_;
};

// Appends the name after a blank in guillemets, or nothing for an unnamed item.
std::string quoted(const std::string& name) { return name.empty() ? std::string() : " «" + name + "»"; }

// Error and failure each yield a note only when they are non-empty. Rooms pass their own texts;
// zones and the building pass the building's stop and failure.
void messages(Writer& w, const std::string& error, const std::string& failure) {
  if (!error.empty()) w.note(w.t("Meldung:", "Message :") + error);
  if (!failure.empty()) w.note(w.t("Fehler ", "Erreur ") + failure);
}

void lineSteps(Writer& w, const RoomTrace& room, const LineTerm& l, bool french) {
  // Method numbers other than 3 (Psi) and 4 (Chi) are treated as area lines.
  const bool psi = l.method == kPsi, chi = l.method == kChi;
  std::string head = w.t("Zeile ", "Ligne ") + std::to_string(l.line) + "  " +
                     orientationName(l.orientation, french) + "  " + w.t("Bauteil ", "Elément ") +
                     std::to_string(l.component) + quoted(l.componentName);
  w.note(head);
  std::string unit;
  // The quantity step and the coefficient's unit follow the method: L·n in m for Psi, a piece
  // count for Chi, and L·H·n less the deduction in m² otherwise. The value shown is the stored
  // quantity; it is not recomputed from the terms.
  if (psi) {
    w.step("L·n", term(l.L, 2) + " · " + term(l.n, 2), l.quantity, 2, "m");
    unit = "W/(m·K)";
  } else if (chi) {
    w.step("n", "", l.quantity, 0, w.t("Stk", "pces"));
    unit = "W/K";
  } else {
    std::string f = term(l.L, 2) + " · " + term(l.H, 2) + " · " + term(l.n, 2);
    if (l.deduction != 0) f += " − " + term(l.deduction, 2);
    w.step("A", f, l.quantity, 2, "m²");
    unit = "W/(m²·K)";
  }
  const char* coefficient = psi ? "Ψ" : chi ? "χ" : "U";
  // For a window whose U was recomputed for its size, the formula shows the component's U and the
  // value shows the recomputed one.
  if (l.windowSizeCorrected)
    w.step(
        "Uw",
        w.t("Fenster dieser Grösse, Bauteil ", "fenêtre de cette taille, élément ") + term(l.componentU, 3),
        l.U, 3, unit);
  else
    w.step(coefficient, w.t("Bauteil ", "élément ") + std::to_string(l.component), l.U, 3, unit);
  // With a correction factor b, the loss is written as U·A·(θint − θe)·b, with ΔU added to the
  // coefficient when present. With b = 0 the line is shown twice, against the adjacent
  // temperatures θj and θn, giving ΦT and ΦT,n.
  if (l.b != 0) {
    std::string coeff = term(l.U, 3);
    std::string sym = std::string(coefficient);
    if (l.dU != 0) {
      coeff = "(" + coeff + " + " + term(l.dU, 3) + ")";
      sym = "(" + sym + " + ΔU)";
    }
    // Ground lines print the outside temperature with one decimal because it is the annual mean
    // θm,e; other lines show whole degrees.
    std::string f = coeff + " · " + term(l.quantity, 2) + " · (" + term(l.thetaInside, 0) + " − " +
                    term(l.thetaOutside, l.groundRow >= 0 ? 1 : 0) + ") · " + term(l.b, 2);
    // groundRow indexes room.standard, so it must lie inside that vector. The note quotes the
    // section and row that fT,ann came from, and fT joins the product.
    if (l.groundRow >= 0) {
      w.note(w.t("  θm,e Jahresmittel, fT,ann aus ", "  θm,e moyenne annuelle, fT,ann selon ") +
             room.standard[static_cast<size_t>(l.groundRow)].section + " (z = " + fixed(l.groundDepth, 2) +
             " m: " + room.standard[static_cast<size_t>(l.groundRow)].row + ")");
      f += " · " + term(l.fT, 2);
    }
    w.step("ΦT", f, l.Qt, 1, "W");
  } else {
    const std::string base =
        term(l.U, 3) + " · " + term(l.quantity, 2) + " · (" + term(l.thetaInside, 0) + " − ";
    w.step("ΦT (θj)", base + term(l.Tj, 0) + ")", l.Qt, 1, "W");
    w.step("ΦT (θn)", base + term(l.Tn, 0) + ")", l.Qtn, 1, "W");
  }
}

const char* infiltrationFormula(InfiltrationPath p) {
  switch (p) {
    case InfiltrationPath::Envelope:
      return "Aenv · qenv,50 · fqv,z";
    case InfiltrationPath::ZoneShare:
      return "Vz · n50 · fqv,z · Aenv / Aenv,z";
    case InfiltrationPath::Fallback:
      return "0.05 · V";
    case InfiltrationPath::None:
      break;
  }
  return "";
}

}  // namespace

// Counts UTF-8 code points by skipping continuation bytes (10xxxxxx). "ΦT" is three bytes and has
// width 2.
size_t displayWidth(const std::string& text) {
  size_t n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string fixed(double value, int decimals) {
  char buf[64];
  // %.* takes the number of decimals from the argument list.
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  std::string s = buf;
  // No "-0.0": a value that rounds to zero is zero.
  if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return s;
}

std::string orientationName(int orientation, bool french) {
  static const char* const kGerman[] = {"", "NO", "O", "SO", "S", "SW", "W", "NW", "N", "oben", "unten"};
  static const char* const kFrench[] = {"", "NE", "E", "SE", "S", "SO", "O", "NO", "N", "haut", "bas"};
  // Index 0 of the tables is an empty entry, and any orientation outside 1..10 shows "?".
  if (orientation < 1 || orientation > 10) return "?";
  return (french ? kFrench : kGerman)[orientation];
}

std::vector<DerivationRow> RoomDerivationRows(const TraceSink& sink, int r, bool french) {
  Writer w(french);
  auto it = sink.rooms.find(r);
  // A room without a trace yields only a title saying it was not calculated.
  if (it == sink.rooms.end()) {
    w.title(std::string(w.t("Raum ", "Local ")) + std::to_string(r) +
            w.t(": nicht berechnet", " : non calculé"));
    return w.rows;
  }
  const RoomTrace& t = it->second;
  w.title(std::string(w.t("Herleitung Raum ", "Dérivation local ")) + std::to_string(r) + quoted(t.name) +
          ", Zone " + std::to_string(t.zone));
  if (!sink.standardTitle.empty()) w.note(w.t("Normdaten: ", "Données normatives : ") + sink.standardTitle);
  messages(w, t.error, t.failure);

  w.heading(w.t("Temperaturen", "Températures"));
  w.step("θint", "", t.Ti, 0, "°C");
  if (t.dTistern != 0) w.step("Δθi*", "", t.dTistern, 1, "K");
  // Te is stored as an int, so the value column shows whole degrees while the formula keeps the
  // decimals of its parts.
  w.step(
      "θe",
      "θe,ref + ΔθHum + Δθτ = " + term(t.thetaEref, 1) + " + " + term(t.dThum, 1) + " + " + term(t.dTtau, 2),
      t.Te, 0, "°C");

  w.heading(w.t("Geometrie", "Géométrie"));
  std::string area, volume;
  // Each part holds L, B and H at dims[3·part]. A part whose L and B are both zero is skipped, and
  // the remaining parts are joined with " + " in both formulas.
  for (int part = 0; part < 3; ++part) {
    const float* d = t.dims + 3 * part;
    if (d[0] == 0 && d[1] == 0) continue;
    if (!area.empty()) area += " + ", volume += " + ";
    area += term(d[0], 2) + " · " + term(d[1], 2);
    volume += term(d[0], 2) + " · " + term(d[1], 2) + " · " + term(d[2], 2);
  }
  w.step("Ar", area, t.Ar, 2, "m²");
  w.step("V", volume, t.Vr, 2, "m³");

  w.heading(w.t("Transmission (EN 12831-1 6.3.2)", "Transmission (EN 12831-1 6.3.2)"));
  for (const LineTerm& l : t.lines) lineSteps(w, t, l, french);
  // Flags a line pass that stopped early; the sums below are still the stored ones.
  if (!t.linesComplete) w.note(w.t("Zeilen nicht vollständig berechnet", "Lignes pas entièrement calculées"));
  w.step("ΦT", w.t("Σ ΦT der Zeilen (θj)", "Σ ΦT des lignes (θj)"), t.Qt, 1, "W");
  w.step("ΦT,n", w.t("Σ ΦT der Zeilen (θn)", "Σ ΦT des lignes (θn)"), t.Qtn, 1, "W");
  w.step("ΦTB", w.t("Σ ΔU · A · ΔT · b + Σ Ψ, χ", "Σ ΔU · A · ΔT · b + Σ Ψ, χ"), t.Qtb, 1, "W");
  w.step("fTB", "100 · ΦTB / ΦT,n", t.Ftb, 0, "%");
  // When the floor lines' area exceeds Ar, the formula text adds "· Ar / A".
  if (t.floorArea > 0)
    w.step(w.t("ΦBoden", "Φsol"),
           w.t("Zeilen unten", "lignes bas") + std::string(t.floorArea > t.Ar ? " · Ar / A" : ""), t.Qar, 1,
           "W");

  // Ventilation, heat-up and result are written only when the calculation reached the room result.
  // An unfinished room stops after transmission, and its standard values still follow.
  if (t.complete) {
    w.heading(w.t("Lüftung (EN 12831-1 6.3.3)", "Ventilation (EN 12831-1 6.3.3)"));
    switch (t.infiltration) {
      case InfiltrationPath::Envelope:
        w.step("qv,inf",
               std::string(infiltrationFormula(t.infiltration)) + " = " + term(t.Aenv, 2) + " · " +
                   term(t.n50, 2) + " · " + term(t.fqvz, 2),
               t.Vinf, 2, "m³/h");
        break;
      case InfiltrationPath::ZoneShare:
        w.step("qv,inf",
               term(t.Vz, 1) + " · " + term(t.n50, 2) + " · " + term(t.fqvz, 2) + " · " + term(t.Aenv, 2) +
                   " / " + term(t.Aenvz, 2),
               t.Vinf, 2, "m³/h");
        w.note("  (" + std::string(infiltrationFormula(t.infiltration)) + ")");
        break;
      case InfiltrationPath::Fallback:
        w.step("qv,inf", "0.05 · " + term(t.Vr, 2), t.Vinf, 2, "m³/h");
        break;
      case InfiltrationPath::None:
        w.step("qv,inf", "", t.Vinf, 2, "m³/h");
        break;
    }
    w.step("qv,min", "nmin · V = " + term(t.nmin, 2) + " · " + term(t.Vr, 2), t.Vmin, 2, "m³/h");
    if (t.nminDefault) w.note(w.t("  nmin: Vorgabe des Landes", "  nmin : valeur par défaut du pays"));
    // inner is θint, plus Δθi* when that is non-zero. It is reused in the supply, transfer and ΔT
    // formulas.
    const std::string inner = term(t.Ti, 0) + (t.dTistern != 0 ? " + " + term(t.dTistern, 1) : std::string());
    if (t.Vsu != 0)
      w.step("qv,sup,eff", term(t.Vsu, 2) + " · (" + inner + " − " + term(t.Tsu, 0) + ") / " + term(t.dT, 1),
             t.Vsufv, 2, "m³/h");
    if (t.Vsuj != 0)
      w.step("qv,trans,eff",
             term(t.Vsuj, 2) + " · (" + inner + " − " + term(t.Tsuj, 1) + ") / " + term(t.dT, 1), t.Vsujfv, 2,
             "m³/h");
    // With an opening, the flow is the larger of infiltration plus mechanical infiltration and the
    // minimum less supply and transfer. Without an opening, only qv,inf counts.
    if (t.opening) {
      w.step("q",
             "max(qv,inf + qv,mech; qv,min − qv,sup − qv,trans) = max(" + term(t.qOpening, 2) + "; " +
                 term(t.qMinimum, 2) + ")",
             t.q, 2, "m³/h");
    } else {
      w.step("q", w.t("qv,inf (keine Öffnung nach aussen)", "qv,inf (aucune ouverture vers l'extérieur)"),
             t.q, 2, "m³/h");
    }
    w.step("qv,th",
           "q + qv,sup,eff + qv,trans,eff = " + term(t.q, 2) + " + " + term(t.Vsufv, 2) + " + " +
               term(t.Vsujfv, 2),
           t.qvth, 2, "m³/h");
    w.step("ΔT", inner + " − " + term(t.Te, 0), t.dT, 1, "K");
    w.step("ΦV", "qv,th · ρcp · ΔT = " + term(t.qvth, 2) + " · " + term(t.cp, 3) + " · " + term(t.dT, 1),
           t.Qvr, 1, "W");

    w.heading(w.t("Aufheizung, Gewinne, Heizlast", "Relance, apports, puissance"));
    w.step("ΦRH", "fRH · Ar = " + term(t.frh, 0) + " · " + term(t.Ar, 2), t.Qrh, 1, "W");
    // The gain step is left out when both the gain rate and its heat flow are zero.
    if (t.Qgain != 0 || t.gain != 0)
      w.step("Φgain", "φgain · Ar = " + term(t.gain, 2) + " · " + term(t.Ar, 2), t.Qgain, 1, "W");
    const std::string rest = term(t.Qvr, 1) + " + " + term(t.Qrh, 1) + " − " + term(t.Qgain, 1);
    w.step("ΦHL", "ΦT + ΦV + ΦRH − Φgain = " + term(t.Qt, 1) + " + " + rest, t.Qhr, 1, "W");
    w.step("ΦHL,n", "ΦT,n + ΦV + ΦRH − Φgain = " + term(t.Qtn, 1) + " + " + rest, t.Qhrn, 1, "W");
  }

  // Lists this room's standard values as recorded, duplicates included. StandardValueRows gives
  // the list over all traces with each value once.
  if (!t.standard.empty()) {
    w.heading(w.t("Werte aus den Normdaten", "Valeurs des données normatives"));
    for (const StandardValue& v : t.standard)
      w.note(pad(v.symbol, 8) + " " + pad(v.section, 7) + " " + pad(v.row, 30) + " → " + fixed(v.value, 3));
  }
  return w.rows;
}

std::vector<DerivationRow> ZoneDerivationRows(const TraceSink& sink, int z, bool french) {
  Writer w(french);
  auto it = sink.zones.find(z);
  if (it == sink.zones.end()) {
    w.title("Zone " + std::to_string(z) + w.t(": nicht berechnet", " : non calculée"));
    return w.rows;
  }
  const ZoneTrace& t = it->second;
  w.title(std::string(w.t("Herleitung Zone ", "Dérivation zone ")) + std::to_string(z) + quoted(t.name) +
          w.t(", Räume ", ", locaux ") + std::to_string(t.R1) + "–" + std::to_string(t.R2));
  // Zones carry no messages of their own, so the building's stop and failure are shown.
  messages(w, sink.building.stop, sink.building.failure);
  w.heading(w.t("Summen der Räume", "Sommes des locaux"));
  w.step("Ar,z", "Σ Ar", t.Arz, 2, "m²");
  w.step("Vz", "Σ V", t.Vrz, 2, "m³");
  w.step("Aenv,z", "Σ Aenv", t.Aenvz, 2, "m²");
  if (t.Vsuz != 0) w.step("qv,sup,z", "Σ qv,sup", t.Vsuz, 2, "m³/h");
  if (t.Vmecz != 0) w.step("qv,mech,z", "Σ qv,mech", t.Vmecz, 2, "m³/h");
  w.step(w.t("Räume", "Locaux"), "", t.rooms, 0, "");

  w.heading(w.t("Infiltration und Gleichzeitigkeit", "Infiltration et simultanéité"));
  w.step(w.t("Fassaden", "Façades"), w.t("exponierte Orientierungen", "orientations exposées"),
         t.exposedFacades, 0, "");
  w.step("hz", "hr + Δh", t.height, 2, "m");
  // Table indices are stored from 0 and shown from 1. leakRow −1 means the zone kept its own
  // fqv,z, which is described as having no exposed facade when the count is zero.
  if (t.leakRow >= 0)
    w.step("fqv,z",
           w.t("Tabelle Zeile ", "tableau ligne ") + std::to_string(t.leakRow + 1) +
               w.t(", Spalte ", ", colonne ") + std::to_string(t.leakColumn + 1),
           t.fqvz, 2, "");
  else
    w.step("fqv,z",
           t.exposedFacades == 0 ? w.t("keine exponierte Fassade", "aucune façade exposée")
                                 : w.t("Wert der Zone", "valeur de la zone"),
           t.fqvz, 2, "");
  w.step("fi,z",
         t.rooms > 1 ? w.t("Grundlagen (mehrere Räume)", "bases (plusieurs locaux)")
                     : w.t("ein Raum", "un local"),
         t.fiz, 2, "");

  w.heading(w.t("Zeitkonstante", "Constante de temps"));
  w.step("H", w.t("Σ ΦHL,n / (θint − θe), erster Durchgang", "Σ ΦHL,n / (θint − θe), premier passage"), t.H,
         2, "W/K");
  // Rules 0 and 2 show the time constant with their own reduction term and Δθτ bounds. Any other
  // rule shows Δθτ without a correction.
  if (t.timeConstantRule == 0) {
    w.step("f", "min(0.62 + 0.00036 · " + term(t.Vrz, 1) + "; 0.8)", t.f, 3, "");
    w.step("τ",
           "Ceff · Vz / f / H = " + term(t.Cda, 1) + " · " + term(t.Vrz, 1) + " / " + term(t.f, 3) + " / " +
               term(t.H, 2),
           t.tau, 1, "h");
    w.step("Δθτ", "max(min(0.015 · τ − 3.4; 0); −3)", t.dTtau, 2, "K");
  } else if (t.timeConstantRule == 2) {
    w.step("τ",
           "Ceff · Vz / b / H = " + term(t.Cda, 1) + " · " + term(t.Vrz, 1) + " / " + term(t.f, 2) + " / " +
               term(t.H, 2),
           t.tau, 1, "h");
    w.step("Δθτ", "max(min(0.016 · τ − 0.8; 4); 0)", t.dTtau, 2, "K");
  } else {
    w.step("Δθτ", w.t("keine Korrektur", "aucune correction"), t.dTtau, 2, "K");
  }

  w.heading(w.t("Lüftung der Zone", "Ventilation de la zone"));
  // The header widths match the room rows below it: 7 for the room, then 10, 10, 7, 10 and 10 for
  // the values.
  w.note(pad(w.t("Raum", "Local"), 7) + padLeft("q", 10) + padLeft("qv,th", 10) + padLeft("ΔT", 7) +
         padLeft("ΦV", 10) + padLeft("ΦT,n", 10));
  for (const ZoneRoomTerm& r : t.roomTerms)
    w.note(pad(std::to_string(r.room), 7) + padLeft(fixed(r.q, 2), 10) + padLeft(fixed(r.qvth, 2), 10) +
           padLeft(fixed(r.dT, 1), 7) + padLeft(fixed(r.Qv, 1), 10) + padLeft(fixed(r.Qtn, 1), 10));
  w.note(w.t("  q = max(qv,inf + qv,mech; fi,z · qv,min − qv,sup − qv,trans) bei Öffnung, sonst qv,inf",
             "  q = max(qv,inf + qv,mech; fi,z · qv,min − qv,sup − qv,trans) avec ouverture, sinon qv,inf"));
  w.step("qv,th,z", "Σ qv,th", t.Vvrz, 2, "m³/h");
  w.step("ΦV,z", "Σ qv,th · ρcp · ΔT", t.Qvz, 1, "W");
  w.step("ΦHL,z", "Σ ΦT,n + ΦV,z", t.Qhlz, 1, "W");
  return w.rows;
}

std::vector<DerivationRow> BuildingDerivationRows(const TraceSink& sink, bool french) {
  Writer w(french);
  const BuildingTrace& b = sink.building;
  w.title(w.t("Herleitung Gebäude", "Dérivation bâtiment"));
  if (!sink.standardTitle.empty()) w.note(w.t("Normdaten: ", "Données normatives : ") + sink.standardTitle);
  messages(w, b.stop, b.failure);
  // An incomplete building gets its messages and a note, but no zone table and no sums.
  if (!b.complete) {
    w.note(w.t("Keine Gebäudeheizlast", "Pas de puissance du bâtiment"));
    return w.rows;
  }
  w.heading(w.t("Zonen", "Zones"));
  w.note(pad("Zone", 7) + padLeft("ΦV,z", 12) + padLeft("ΦHL,z", 12));
  for (int z : b.zones) {
    auto it = sink.zones.find(z);
    // Zones listed as summed but without a trace are skipped rather than printed as zeros.
    if (it == sink.zones.end()) continue;
    w.note(pad(std::to_string(z), 7) + padLeft(fixed(it->second.Qvz, 1), 12) +
           padLeft(fixed(it->second.Qhlz, 1), 12));
  }
  w.heading(w.t("Heizlast des Gebäudes", "Puissance du bâtiment"));
  w.step("ΦT,n", w.t("Σ ΦT,n der Räume", "Σ ΦT,n des locaux"), b.Qtn, 1, "W");
  w.step("ΦV", w.t("Σ ΦV,z der Zonen", "Σ ΦV,z des zones"), b.Qvz, 1, "W");
  w.step("ΦRH", w.t("Σ ΦRH der Räume", "Σ ΦRH des locaux"), b.Qrh, 1, "W");
  w.step("Φgain", w.t("Σ Φgain der Räume", "Σ Φgain des locaux"), b.Qgain, 1, "W");
  w.step("ΦHL",
         "ΦT,n + ΦV + ΦRH − Φgain = " + term(b.Qtn, 1) + " + " + term(b.Qvz, 1) + " + " + term(b.Qrh, 1) +
             " − " + term(b.Qgain, 1),
         b.Qhl, 1, "W");
  return w.rows;
}

std::vector<DerivationRow> StandardValueRows(const TraceSink& sink, bool french) {
  Writer w(french);
  w.title(w.t("Werte aus den Normdaten", "Valeurs des données normatives"));
  w.note(sink.standardTitle);
  // Each value is listed once per symbol, section and row. The building's values come first, then
  // the rooms in ascending number as the map orders them, and the first value seen for a key is
  // the one printed.
  std::set<std::tuple<std::string, std::string, std::string>> seen;
  auto add = [&](const StandardValue& v) {
    if (!seen.insert({v.symbol, v.section, v.row}).second) return;
    w.note(pad(v.symbol, 8) + " " + pad(v.section, 7) + " " + pad(v.row, 30) + " → " + fixed(v.value, 3));
  };
  for (const StandardValue& v : sink.building.standard) add(v);
  for (const auto& [r, t] : sink.rooms)
    for (const StandardValue& v : t.standard) add(v);
  // With nothing added, the list says "none" instead of staying empty.
  if (seen.empty()) w.note(w.t("keine", "aucune"));
  return w.rows;
}

std::vector<std::string> DerivationText(const std::vector<DerivationRow>& rows) {
  std::vector<std::string> lines;
  for (const DerivationRow& row : rows) {
    switch (row.kind) {
      case DerivationRow::Kind::Title:
      case DerivationRow::Kind::Heading:
        lines.push_back(row.text);
        break;
      case DerivationRow::Kind::Blank:
        lines.emplace_back();
        break;
      case DerivationRow::Kind::Note:
        lines.push_back("  " + row.text);
        break;
      case DerivationRow::Kind::Step: {
        // A step line is two spaces, the symbol padded to 14, " = ", then the formula padded to 52
        // and a second " = " when there is a formula, then the value right-aligned in 11 and its
        // unit. Example: θint (width 4) with no formula gets 10 blanks, then " = ", then 9 blanks
        // before "21", then " °C".
        std::string line = "  " + pad(row.symbol, kSymbolWidth) + " = ";
        if (!row.formula.empty()) line += pad(row.formula, kFormulaWidth) + " = ";
        line += padLeft(row.value, kValueWidth);
        if (!row.unit.empty()) line += " " + row.unit;
        lines.push_back(line);
        break;
      }
    }
  }
  return lines;
}

// Each text function builds the rows and lays them out in one step, for callers that need only the
// lines.
std::vector<std::string> RoomDerivation(const TraceSink& sink, int r, bool french) {
  return DerivationText(RoomDerivationRows(sink, r, french));
}
std::vector<std::string> ZoneDerivation(const TraceSink& sink, int z, bool french) {
  return DerivationText(ZoneDerivationRows(sink, z, french));
}
std::vector<std::string> BuildingDerivation(const TraceSink& sink, bool french) {
  return DerivationText(BuildingDerivationRows(sink, french));
}
std::vector<std::string> StandardValueList(const TraceSink& sink, bool french) {
  return DerivationText(StandardValueRows(sink, french));
}

}  // namespace mirta::trace
