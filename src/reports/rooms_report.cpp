// Part 3 of the printout: one section per room of the range with its lines,
// ventilation, heat-up and gains and the room's design heat load.
#include <algorithm>
#include <cmath>
#include <string>

#include "model/calc_method.h"
#include "model/text.h"
#include "reports/number_format.h"
#include "reports/reports.h"
#include "rooms/room_calc.h"

namespace mirta::reports {
namespace {

// The legend has eight rows per language. legend() prints them by index 0 to 7, so both tables
// need all eight rows.
const char* const kLegendGerman[] = {
    "Ar      Nettobodenfläche                          A_      Abzugsfläche",
    "ar,br,hr  Innenabmessungen Raum                   U       U-Wert in W/m2K, Psi in W/mK, Chi in W/K",
    "Tj      für Heizflächen massgebl.Nachbartemp.     Tn      für Wärmeerzeuger massgebl.Nachbartemp. in °C",
    "nmin    Mindest-Luftwechselrate                   nth     thermisch wirksame Luftwechselrate",
    "qv..th  thermisch wirksamer Volumenstrom          dTk*, dTi*  Innentemp.zuschläge bei hr>4m in K",
    "qv,sup  Volumenstrom von Zuluftanlage             qv,trans  Ueberströmvolumenstrom",
    "qv,e    Volumenstrom direkt von aussen            qv,inf  Infiltrationsvolumenstrom",
    "..]     bei Bauteilnr: neu berechnetes Fenster"};

const char* const kLegendFrench[] = {
    "Ar      Surface de plancher nette                 A_      Surface soustractive",
    "ar,br,hr  Dimensions intérieures du local         U       Valeur U en W/m2K, Psi en W/mK, Chi en W/K",
    "Tj      Température du local adjacent en °C       Tn      Temp. adjacente pour production de chaleur",
    "nmin    Taux minimal de renouvellement d'air      nth     Taux de renouvellement thermiquement actif",
    "qv..th  Débit thermiquement actif                 dTk*, dTi*  Suppléments de temp. pour hr>4m en K",
    "qv,sup  Débit émanant du système de ventilation   qv,trans  Débit d'air transféré d'un local adjacent",
    "qv,e    Débit d'air directement de l'extérieur    qv,inf  Débit d'air d'infiltration",
    "..]     près no élément: nouveau calcul fenêtre"};

// Prints part 3. run clamps the room range, prints the report start and the legend, then one
// section per room with a nonzero load, then the appendix or the trailer. room() prints one
// section, and tableLine formats one row of its component table.
class RoomsReport {
 public:
  explicit RoomsReport(ReportJob& job) : j_(job), p_(job.project()) {}
  void run();

 private:
  void legend();
  void room(int r);
  std::string tableLine(const Room& room, int j) const;

  ReportJob& j_;
  const Project& p_;
};

void RoomsReport::run() {
  auto& ranges = j_.ranges();
  // The clamped range is written back into the job's ranges, so reports that run later in the same
  // job see the clamped values. If Ranfa ends up above Rende, no room is printed.
  ranges.Ranfa = static_cast<int16_t>(std::clamp<int>(ranges.Ranfa, 1, kMaxRoom));
  ranges.Rende = static_cast<int16_t>(std::clamp<int>(ranges.Rende, 1, kMaxRoom));
  j_.startReport(3, 1, j_.tr("HEIZLEISTUNGSBEDARF PRO RAUM", "PUISSANCE THERMIQUE PAR LOCAL"));
  j_.emptyLines(2);
  legend();
  for (int r = ranges.Ranfa; r <= ranges.Rende; ++r)
    if (p_.rooms[r].Qhr != 0) room(r);
  if (j_.withDerivation)
    PrintDerivationAppendix(j_);  // ends with the trailer
  else
    j_.ReportTrailer();
}

void RoomsReport::legend() {
  j_.at(0);
  j_.bold(true);
  j_.put(j_.tr("Symbole", "Symboles"));
  j_.boldOff();
  j_.endLine();
  j_.smaller();
  // The count matches the eight rows of each legend table.
  for (int i = 0; i < 8; ++i) {
    j_.at(2, j_.french() ? kLegendFrench[i] : kLegendGerman[i]);
    j_.endLine();
  }
  j_.normalSize();
  j_.emptyLines(2);
}

std::string RoomsReport::tableLine(const Room& room, int j) const {
  const RoomLine& line = room.lines[j];
  // A component number outside 0..kMaxComponent takes component 0 for its data, while the Art
  // column still shows the stored number.
  int art = line.Art >= 0 && line.Art <= kMaxComponent ? line.Art : 0;
  const Component& c = p_.components[art];
  bool psiOrChi = isPsiOrChi(methodOf(c));
  // Windows show the U value from FUW with the line's length and width or height. Every other
  // method shows the component's K.
  const std::string u = fmt(methodOf(c) == CalcMethod::Window ? FUW(c, line.Lt, line.Bh) : c.K, 7, 2);
  // A whole count takes four columns plus a trailing space, so it lines up with the five-column
  // fractional form.
  const std::string n = line.Anz != std::floor(line.Anz) ? fmt(line.Anz, 5, 2) : fmt(line.Anz, 4, 0) + " ";
  // A dot marks a line without a U correction. Otherwise Fc is shown with a plus sign.
  const std::string dU = line.Fc == 0 ? "  .  " : "+" + fmt(line.Fc, 4, 2);
  // Components with a nonzero B show dots in place of Tj and Tn.
  const std::string tjTn = c.B != 0 ? "   .   ." : fields({fmt(line.Tj, 4, 0), fmt(line.Tn, 4, 0)});
  // The area is L · B,H · n − A_, for example 2 · 1.5 · 2 − 1 = 5.0. Psi and Chi components show
  // dots for B,H and A instead.
  return fields({fmt(j, 3, 0), fmt(line.Ori, 4, 0), fmt(line.Art, 5, 0), line.Fneu != 0 ? "]" : " ",
                 text::padRight(c.Bauteilbez, 12),
                 methodOf(c) == CalcMethod::EnteredChi ? std::string(8, ' ') : fmt(line.Lt, 8, 2),
                 psiOrChi ? "    .  " : fmt(line.Bh, 7, 2), n,
                 line.Aab != 0 ? fmt(line.Aab, 7, 1) : "     . ",
                 psiOrChi ? "     . " : fmt(line.Lt * line.Bh * line.Anz - line.Aab, 7, 1), u, dU,
                 line.Dtkstern != 0 ? fmt(line.Dtkstern, 4, 0) : "   .", tjTn});
}

void RoomsReport::room(int r) {
  const Room& room = p_.rooms[r];
  // A zone number outside 0..kMaxZone falls back to zone 0, both here and for Tsup below.
  int zone = room.RoomZone >= 0 && room.RoomZone <= kMaxZone ? room.RoomZone : 0;
  // Ten lines must be left before a room starts. Otherwise the room begins on a new page, so its
  // head, dimensions and table heading stay together.
  j_.NeedLines(10);

  j_.at(0);
  j_.bold(true);
  j_.put("R" + freeNumber(r));
  j_.at(8, room.Rbez);
  j_.boldOff();
  j_.at(36, p_.zones[zone].Zon);
  j_.at(54, "Ti[°C]=" + freeNumber(room.Ti));
  j_.at(72, "Te[°C]= " + freeNumber(room.Te));
  j_.endLine();

  j_.at(4, "ar[m]=" + freeNumber(room.Ll[0]));
  j_.at(20, "br[m]=" + freeNumber(room.Ll[1]));
  j_.at(36, "hr[m]=" + freeNumber(room.Ll[2]));
  j_.at(54, "Ar[m2]=" + fmt(room.Ar, 7, 1));
  j_.at(72, "Vr[m3]=" + fmt(room.Vr, 7, 1));
  j_.endLine();
  // Ll holds three dimensions per part: entries 0–2 for the main part, then 3–5 and 6–8. A further
  // part is printed only when its first dimension is nonzero.
  for (int part = 1; part <= 2; ++part) {
    if (room.Ll[3 * part] == 0) continue;
    j_.at(10, freeNumber(room.Ll[3 * part]));
    j_.at(26, freeNumber(room.Ll[3 * part + 1]));
    j_.at(42, freeNumber(room.Ll[3 * part + 2]));
    j_.endLine();
  }

  j_.endLine();
  j_.at(
      0,
      j_.tr("  N  Ori   Bauteil           L[m]  B,H[m]  n  A_[m2]  A[m2]    U       dTk*  Tj  Tn   ØTj[W]",
            "  N  Ori   Elément           L[m]  B,H[m]  n  A_[m2]  A[m2]    U       dTk*  Tj  Tn   ØTj[W]"));
  j_.endLine();
  // Rows are 1..LineMax, clamped to kMaxLine. Row 0 holds the room's transmission total, which is
  // printed below the table.
  int lineMax = std::clamp<int>(room.LineMax, 0, kMaxLine);
  for (int j = 1; j <= lineMax; ++j) {
    // A page break inside the table prints the page head but not the table heading.
    j_.NeedLines(1);
    j_.at(0, tableLine(room, j));
    j_.at(86, fmt(room.lines[j].Qt, 6, 0));
    j_.endLine();
  }

  j_.NeedLines(1);
  j_.at(48, "Aw[m2]=" + fmt(room.Aw, 4, 1));
  j_.at(77, "ØT  [W] =" + fmt(room.lines[0].Qt, 6, 0));
  j_.endLine();

  j_.NeedLines(1);
  j_.at(4, "nmin[1/h]=" + freeNumber(room.Vda));
  j_.at(48, "     qv,min[m3/h]=" + fmt(room.Vmin, 7, 1));
  j_.endLine();

  if (room.Vsu != 0) {
    j_.NeedLines(1);
    j_.at(4, "qv,sup[m3/h]=" + freeNumber(room.Vsu));
    j_.at(27, "Tsup[°C]=" + freeNumber(p_.zones[zone].Tsuz));
    j_.at(48, "  qv,sup,th[m3/h]=" + fmt(room.Vsufv, 7, 1));
    j_.endLine();
  }
  if (room.Vsuj != 0) {
    j_.NeedLines(1);
    j_.at(4, "qv,trans[m3/h]=" + freeNumber(room.Vsuj));
    j_.at(27, "Ttrans[°C]=" + freeNumber(room.Tsuj));
    j_.at(48, "qv,trans,th[m3/h]=" + fmt(room.Vsujfv, 7, 1));
    j_.endLine();
  }
  j_.NeedLines(1);
  // qv,e appears only when it is nonzero, while qv,inf is printed on the same line every time.
  if (room.Vmecinf != 0) j_.at(4, "qv,e[m3/h]=" + freeNumber(room.Vmecinf));
  j_.at(48, "     qv,inf[m3/h]=" + fmt(room.Vinf, 7, 1));
  j_.endLine();

  j_.NeedLines(1);
  j_.at(4, "dTi*[K]=" + freeNumber(room.Dtistern));
  j_.at(27, "nth[1/h]=" + fmt(room.Nth, 5, 2));
  j_.at(48, "      qv,th[m3/h]=" + fmt(room.Vvr, 7, 1));
  j_.at(77, "Øv  [W] =" + fmt(room.Qvr, 6, 0));
  j_.endLine();

  // The heat-up line and the gains line below appear only when their specific values are nonzero.
  if (room.Frh != 0) {
    j_.NeedLines(1);
    j_.at(48, "        øhu[W/m2]=" + fmt(room.Frh, 7, 0));
    j_.at(77, "Øhu [W] =" + fmt(room.Qrh, 6, 0));
    j_.endLine();
  }
  if (room.Figain != 0) {
    j_.NeedLines(1);
    j_.at(48, "      øgain[W/m2]=" + fmt(room.Figain, 7, 0));
    j_.at(77, "Øhgain[W]" + fmt(room.Qgain, 6, 0));
    j_.endLine();
  }
  j_.NeedLines(1);
  j_.at(77, "Øhl [W] =");
  j_.bold(true);
  j_.put(fmt(room.Qhr, 6, 0));
  j_.endLine();
  // Bold is switched off only after the line is finished, so the load value is drawn bold.
  j_.boldOff();
  // The two separating lines are added only when they fit. Otherwise the next room's NeedLines
  // test moves it to a new page.
  if (j_.roomFor(2)) j_.emptyLines(2);
}

}  // namespace

void PrintRooms(ReportJob& job) {
  // PrintRooms ends the print job after the rooms in every case.
  RoomsReport(job).run();
  job.endReport(false);
}

}  // namespace mirta::reports
