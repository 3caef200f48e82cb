// Part 2 of the printout: the directory of all components and a data sheet
// for each component of the range that needs one.
#include <algorithm>
#include <cmath>
#include <string>

#include "model/calc_method.h"
#include "model/numeric.h"
#include "model/text.h"
#include "reports/number_format.h"
#include "reports/reports.h"

namespace mirta::reports {
namespace {

// The text followed by one blank and 49 points, cut to 50 characters.
std::string dottedName(const std::string& name) {
  return text::left(name + " .................................................", 50);
}

// Prints the components directory first, then one data sheet per used component of the job's
// range. Every method reads from the same job and project.
class ComponentsReport {
 public:
  explicit ComponentsReport(ReportJob& job) : j_(job), p_(job.project()) {}
  void run();

 private:
  // Results count as valid only when ResultsOk is exactly -1. Only then does the directory print
  // its sum columns.
  bool resultsOk() const { return p_.basics.ResultsOk == -1; }
  // Lines left on the page below the current position.
  double linesLeft() const { return (j_.pageLength() - j_.printer().currentY()) / j_.lineHeight(); }
  // Counts fractional lines left and starts a new page with its page head when fewer remain.
  // Sheets use it to keep a whole block together.
  void newPageWhenFewer(double lines) {
    if (linesLeft() < lines) {
      j_.printer().newPage();
      j_.PageHead();
    }
  }
  void directory();
  void directoryLine(int i, bool area);
  void sheet(int i);
  void windowData(const Component& c);
  void layerTable(const Component& c);
  void groundData(const Component& c);

  ReportJob& j_;
  const Project& p_;
};

void ComponentsReport::run() {
  auto& ranges = j_.ranges();
  // The clamped range is written back into the job's ranges, so later parts see it too. For
  // example, Arend 9999 becomes kMaxComponent. An Aranf above Arend stays as it is, and the loop
  // then prints no sheets.
  ranges.Aranf = static_cast<int16_t>(std::clamp<int>(ranges.Aranf, 1, kMaxComponent));
  ranges.Arend = static_cast<int16_t>(std::clamp<int>(ranges.Arend, 1, kMaxComponent));
  j_.startReport(2, 1, j_.tr("BAUTEILE", "ÉLÉMENTS"));
  j_.emptyLines(2);
  directory();
  for (int i = ranges.Aranf; i <= ranges.Arend; ++i) {
    const Component& c = p_.components[i];
    // K equal to 0 marks an unused slot. Such a slot gets neither a directory line nor a sheet.
    if (c.K == 0) continue;
    // Entered U, Psi and Chi values need no sheet, unless the name is longer than the 32
    // characters the directory shows. The sheet then prints the whole name.
    if (methodOf(c) == CalcMethod::Layers || methodOf(c) == CalcMethod::Window ||
        methodOf(c) == CalcMethod::Ground || text::length(c.Bauteilbez) > 32)
      sheet(i);
  }
  j_.ReportTrailer();
}

// With area true, the row has the g column and Asum. The Psi and Chi sections pass false, which
// prints a dotted g placeholder and Lsum in the sum column. fields puts a blank between numbers
// that would otherwise touch.
void ComponentsReport::directoryLine(int i, bool area) {
  const Component& c = p_.components[i];
  j_.at(0, fmt(i, 3, 0));
  j_.at(5, text::left(c.Bauteilbez, 32));
  j_.at(39, fields({fmt(c.K, 6, 2), fmt(c.B, 8, 2)}));
  j_.put(area && c.G > 0 ? fmt(c.G, 7, 2) : "    .  ");
  if (resultsOk()) j_.at(60, fields({fmt(area ? c.Asum : c.Lsum, 8, 0), fmt(c.Qtsum, 8, 0)}));
  j_.endLine();
}

void ComponentsReport::directory() {
  j_.at(0);
  j_.bold(true);
  j_.put(j_.tr("Bauteile-Verzeichnis", "Liste des éléments"));
  j_.boldOff();
  j_.endLine();
  j_.at(0, "                                       U[W/m2K]   B      g     A[m2]    ØT[W]");
  j_.endLine();
  // The first part lists only the area components: layers, window, entered U and ground.
  for (int i = 1; i <= kMaxComponent; ++i) {
    const Component& c = p_.components[i];
    if (c.K == 0 || !(methodOf(c) == CalcMethod::Layers || methodOf(c) == CalcMethod::Window ||
                      methodOf(c) == CalcMethod::EnteredU || methodOf(c) == CalcMethod::Ground))
      continue;
    j_.NeedLines(1);
    directoryLine(i, true);
  }
  struct Section {
    CalcMethod method;
    double test;
    const char* heading;
  };
  // test is the number of lines NeedLines asks for, so that a section heading keeps at least one
  // row with it.
  const Section sections[] = {
      {CalcMethod::EnteredPsi, 3,
       "                                      Psi[W/mK]   B             L[m]    ØT[W]"},
      {CalcMethod::EnteredChi, 2,
       "                                       Chi[W/K]   B               n     ØT[W]"}};
  for (const auto& section : sections) {
    bool any = false;
    // A section whose method no used component has gets no heading at all.
    for (int i = 1; i <= kMaxComponent; ++i)
      any = any || (methodOf(p_.components[i]) == section.method && p_.components[i].K != 0);
    if (!any) continue;
    if (j_.roomFor(1)) j_.endLine();
    j_.NeedLines(section.test);
    j_.at(0, section.heading);
    j_.endLine();
    for (int i = 1; i <= kMaxComponent; ++i) {
      const Component& c = p_.components[i];
      if (methodOf(c) != section.method || c.K == 0) continue;
      j_.NeedLines(1);
      directoryLine(i, false);
    }
  }
  if (j_.roomFor(2)) j_.emptyLines(2);
}

void ComponentsReport::sheet(int i) {
  const Component& c = p_.components[i];
  // A layered sheet needs six lines plus one per layer, capped at nine. For example, 2 layers ask
  // for 8 lines, while 5 layers ask for min(11, 9) = 9.
  if (hasLayers(methodOf(c))) newPageWhenFewer(std::min(c.Anzschicht + 6, 9));
  if (methodOf(c) == CalcMethod::Window) newPageWhenFewer(8);
  j_.NeedLines(3);

  j_.at(0);
  j_.bold(true);
  j_.put(fmt(i, 3, 0));
  j_.at(5, c.Bauteilbez);
  j_.boldOff();
  j_.endLine();

  j_.at(5);
  // Only Psi and Chi end their value line here. A ground or layer sheet continues that line with
  // the layer table's header at column 64. An entered U is ended by the loop at the end of this
  // method.
  switch (methodOf(c)) {
    case CalcMethod::EnteredPsi:
      j_.put("Psi[W/mK] =" + fmt(c.K, 5, 2) + "      B =" + fmt(c.B, 5, 2));
      j_.endLine();
      break;
    case CalcMethod::EnteredChi:
      j_.put("Chi [W/K] =" + fmt(c.K, 5, 2) + "      B =" + fmt(c.B, 5, 2));
      j_.endLine();
      break;
    case CalcMethod::Ground:
      j_.put("Uequiv[W/m2K]=" + fmt(c.K, 5, 2) + "   B =" + fmt(c.B, 5, 2));
      break;
    default:
      j_.put("U [W/m2K] =" + fmt(c.K, 5, 2) + "      B =" + fmt(c.B, 5, 2));
      break;
  }
  if (methodOf(c) == CalcMethod::Window) {
    j_.endLine();
    windowData(c);
  } else if (hasLayers(methodOf(c))) {
    layerTable(c);
    if (methodOf(c) == CalcMethod::Ground) groundData(c);
  }
  // Twice: an end of line when there is room; the first one ends the value
  // line of an entered U, which is left open above.
  for (int k = 0; k < 2; ++k)
    if (j_.roomFor(1)) j_.endLine();
}

void ComponentsReport::windowData(const Component& c) {
  j_.at(5, j_.tr("Mauerlicht", "Ouverture mur"));
  j_.at(40, "Bw[m]=" + fmt(c.Bmau, 5, 2) + "   Hw[m]=" + fmt(c.Hmau, 5, 2));
  j_.at(76, "100%");
  j_.endLine();
  j_.at(5, j_.tr("Glaslicht       Ug [W/m2K]=", "Vitrage         Ug [W/m2K]=") + fmt(c.Uglas, 5, 2));
  j_.at(40,
        "Bg[m]=" + fmt(c.Bglas, 5, 2) + "   Hg[m]=" + fmt(c.Hglas, 5, 2) + "   ng=" + freeNumber(c.Anzglas));
  j_.at(76, fmt(100.0 * c.Fa1, 3, 0) + "%");
  j_.endLine();
  j_.at(5, j_.tr("Rahmen          Uf [W/m2K]=", "Cadre           Uf [W/m2K]=") + fmt(c.Urah, 5, 2));
  j_.at(76, fmt(100.0 * c.Farah, 3, 0) + "%");
  j_.endLine();
  j_.at(5, j_.tr("Glasrandverbund Psig[W/mK]=", "Intercalaire    Psig[W/mK]=") + fmt(c.Psivrb, 5, 2));
  j_.at(40, "Lg[m]=" + fmt(c.Lvrb, 5, 2));
  j_.endLine();
}

// A single section is printed when Fa1 is 0, and two otherwise. Section s reads column s of Co and
// R. The second fraction is 1 − Fa1 rounded to four places, so Fa1 0.85 gives 0.15.
void ComponentsReport::layerTable(const Component& c) {
  j_.at(64, "rho    lamda    d    R    ");
  j_.endLine();
  j_.at(64, "kg/m3   W/mK     m   m2K/W");
  j_.endLine();
  int sections = c.Fa1 == 0 ? 1 : 2;
  for (int s = 0; s < sections; ++s) {
    if (c.Fa1 > 0) {
      j_.NeedLines(3);
      double fraction = s == 0 ? static_cast<double>(c.Fa1) : roundShown(1.0 - c.Fa1, 4);
      j_.at(5, std::string(j_.tr("Abschnitt", "Section")) + freeNumber(s + 1) +
                   j_.tr("  Flächenanteil", "  Fraction") + freeNumber(fraction));
      j_.endLine();
    }
    // The Rsi row comes from R[0][0], the Rse row from R[10][0]. Each is printed only when
    // positive, and both take the first section's column for every section.
    if (c.R[0][0] > 0) {
      j_.at(14, dottedName("Rsi "));
      j_.at(83, fmt(c.R[0][0], 7, 3));
      j_.endLine();
    }
    // Clamping keeps the layer index within 0..kMaxLayer. A negative count prints no layers.
    int layers = std::clamp<int>(c.Anzschicht, 0, kMaxLayer);
    for (int k = 1; k <= layers; ++k) {
      int code = c.Co[k][s];
      // A material code outside 0..kMaxMaterial falls back to material slot 0 for its name and
      // values. The printed code stays as stored.
      const Material& m = p_.materials[code >= 0 && code <= kMaxMaterial ? code : 0];
      bool twoLines = text::length(m.Mat) > 50;
      newPageWhenFewer(twoLines ? 2 : 1);
      j_.at(4, freeNumber(k));
      j_.at(9, fmt(code, 4, 0));
      std::string dotted = m.Mat + " .................................................";
      j_.at(14, text::left(dotted, 50));
      if (twoLines) {
        j_.endLine();
        j_.at(14, text::mid(dotted, 51, 50));
      }
      j_.at(64, fmt(m.Rho, 5, 0));
      // A conductivity of 0 prints as dots instead of a number.
      j_.at(70, m.La == 0 ? std::string(" ....") : freeNumber(m.La));
      // The last layer of a ground component shows no thickness and has dots in its R column.
      if (methodOf(c) == CalcMethod::Ground && k == layers) {
        j_.at(83, "  .....");
      } else {
        j_.at(77, fmt(c.D[k], 6, 3));
        j_.at(83, fmt(c.R[k][s], 7, 3));
      }
      j_.endLine();
    }
    if (c.R[10][0] > 0) {
      j_.NeedLines(1);
      j_.at(14, dottedName("Rse "));
      j_.at(83, fmt(c.R[10][0], 7, 3));
      j_.endLine();
    }
  }
}

void ComponentsReport::groundData(const Component& c) {
  j_.NeedLines(4);
  // Erdwahl 3 prints the basement wall line. Any other value prints the floor lines, and values 1
  // and 2 add a horizontal or a vertical edge insulation line.
  if (c.Erdwahl == 3) {
    j_.at(5, std::string(j_.tr("Wand gegen Erde ISO 13370  ", "Mur de sous-sol ISO 13370  ")) +
                 "dw[m]=" + freeNumber(roundShown(c.Deq, 2)) + " df[m]=" + freeNumber(roundShown(c.Deqb, 2)) +
                 " z[m]=" + freeNumber(c.Zue));
    j_.endLine();
  } else {
    j_.at(5, j_.tr("Boden gegen Erde ISO 13370", "Plancher sur terre ISO 13370"));
    j_.endLine();
    // Lbo and Bbo are printed one right after the other. freeNumber's trailing blank and its
    // leading blank before a non-negative value keep them apart.
    j_.at(5, "L*B[m*m]=" + freeNumber(c.Lbo) + freeNumber(c.Bbo) + "  P[m]=" + freeNumber(c.Peri) +
                 " w[m]=" + freeNumber(c.Wall) + " df[m]=" + freeNumber(roundShown(c.Deq, 2)) +
                 " z[m]=" + freeNumber(c.Zue));
    j_.endLine();
    if (c.Erdwahl == 1 || c.Erdwahl == 2) {
      const char* kind = c.Erdwahl == 1 ? j_.tr("Waagr.Randdämmung  ", "Iso périph horizont.  ")
                                        : j_.tr("Senkr.Randdämmung  ", "Iso périph verticale  ");
      j_.at(5, std::string(kind) + "D[m]=" + freeNumber(c.Drand) + " dn[m]=" + freeNumber(c.Dn) +
                   " Rn[m2K/W]=" + freeNumber(c.Rn));
      j_.endLine();
    }
  }
  j_.at(5, j_.tr("U-Wert der Konstruktion  Uo[W/m2K]=", "Valeur U de la construction  Uo[W/m2K]=") +
               fmt(c.Kukon, 5, 2));
  j_.endLine();
}

}  // namespace

void PrintComponents(ReportJob& job) {
  ComponentsReport(job).run();
  // With printAll set, PrintAllParts passes true here.
  job.endReport(job.printAll);
}

}  // namespace mirta::reports
