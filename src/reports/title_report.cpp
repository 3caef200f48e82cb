// Part 1 of the printout: title page, project description, basics, building
// heat load, room summary, zones and control data.
#include <array>
#include <string>

#include "model/text.h"
#include "reports/number_format.h"
#include "reports/reports.h"

namespace mirta::reports {
namespace {

// Length of the underscore rules in characters. Values longer than 65 characters in groupStart and
// groupValue leave the value column at +25 because 25 + 65 reaches this length.
constexpr int kRuleLength = 90;

// Prints part 1. run resets the numbering to part 1, page 1, prints the first head and then the
// sections in a fixed order. Each section starts where the previous one stopped and uses roomFor
// and NeedLines to decide on empty lines and page breaks.
class TitleReport {
 public:
  explicit TitleReport(ReportJob& job) : j_(job), p_(job.project()) {}
  void run();

 private:
  void rule() {
    j_.at(0, std::string(kRuleLength, '_'));
    j_.endLine();
  }
  // The weight returns to the normal font's, not to whatever was set before.
  void boldText(std::string_view text) {
    j_.bold(true);
    j_.put(text);
    j_.boldOff();
  }
  void boldLine(std::string_view text) {
    j_.at(0);
    boldText(text);
    j_.endLine();
  }
  // The first value of a group follows its bold name at +25.
  void groupStart(std::string_view name, const std::string& value);
  // A further value: "." at the margin and the value at +25.
  void groupValue(const std::string& value);
  void phoneLine(const std::string& phone, const std::string& mail);
  void valueAt39(const char* label, double value, const char* unit);
  void resultLine(std::string_view label, std::string_view symbol, double value, std::string_view unit);
  void figureLine(std::string_view label, std::string_view symbol, double value, std::string_view unit);
  void temperatureLine(std::string_view label, int low, int high);
  void roomHeadings();
  void zoneHeadings();
  bool zoneStartsBefore() const;
  bool zoneEndsAfter() const;

  void titleBlock();
  void description();
  void basics();
  void buildingLoad();
  void roomSummary();
  void zoneTable();
  void controlData();

  ReportJob& j_;
  const Project& p_;
};

void TitleReport::groupStart(std::string_view name, const std::string& value) {
  j_.at(0);
  boldText(name);
  // A long value goes on its own line at the margin below the bold name.
  if (text::length(value) > 65) {
    j_.endLine();
    j_.at(0, value);
  } else {
    j_.at(25, value);
  }
  j_.endLine();
}

void TitleReport::groupValue(const std::string& value) {
  if (text::length(value) > 65) {
    j_.at(0, value);
  } else {
    j_.at(0, ".");
    j_.at(25, value);
  }
  j_.endLine();
}

// The e-mail goes at +50 on the phone line.
void TitleReport::phoneLine(const std::string& phone, const std::string& mail) {
  j_.at(0, "Tel  " + phone);
  j_.at(50, mail);
  j_.endLine();
}

// The unit follows the number with no space, as in "…m" or "…K".
void TitleReport::valueAt39(const char* label, double value, const char* unit) {
  j_.at(0, label);
  j_.at(39, freeNumber(value) + unit);
  j_.endLine();
}

// The value follows the seven-character symbol directly, so it starts at +69, the column where
// figureLine places its values.
void TitleReport::resultLine(std::string_view label, std::string_view symbol, double value,
                             std::string_view unit) {
  j_.at(0, label);
  j_.at(62, symbol);
  j_.put(fmt(value, 7, 0));
  j_.put(unit);
  j_.endLine();
}

void TitleReport::figureLine(std::string_view label, std::string_view symbol, double value,
                             std::string_view unit) {
  // The value is placed at +69 explicitly, whatever the symbol's length.
  j_.at(0, label);
  j_.at(62, symbol);
  j_.at(69, fmt(value, 7, 0));
  j_.put(unit);
  j_.endLine();
}

void TitleReport::temperatureLine(std::string_view label, int low, int high) {
  j_.at(0, label);
  j_.put(fmt(low, 5, 0));
  // Equal bounds print one temperature. Otherwise the low bound is followed by the high bound.
  if (high != low) j_.put(fmt(high, 4, 0));
  j_.put(" °C");
  j_.endLine();
}

void TitleReport::run() {
  j_.PartNo = 1;
  j_.PageNo = 1;
  // One empty line follows the head, as in startReport, but no report title is printed.
  j_.PageHead();
  j_.endLine();
  titleBlock();
  description();
  basics();
  buildingLoad();
  roomSummary();
  zoneTable();
  controlData();
}

void TitleReport::titleBlock() {
  rule();
  j_.endLine();
  j_.title();
  j_.at(0,
        j_.tr("NORM - HEIZLAST   VON   GEBÄUDEN   EN 12831-1", "CHARGE  THERMIQUE  NOMINALE   EN 12831-1"));
  j_.endLine();
  j_.normal();
  // The first line of the standard text names the standard in use.
  j_.at(0, "Standard:  " + j_.session().Stdrd[0]);
  j_.endLine();
  rule();
  j_.emptyLines(3);
}

void TitleReport::description() {
  const auto& o = p_.Obj;
  groupStart(j_.tr("Objekt", "Objet"), o[0]);
  groupValue(o[1]);
  j_.endLine();

  struct Party {
    const char* german;
    const char* french;
    int first;  // name, contact person, address, phone; e-mail at first + 5
  };
  // Each party uses entries first to first + 3 and first + 5. Entry first + 4 is not printed.
  const std::array<Party, 3> parties{{{"Bauherrschaft", "Maître de l'ouvrage", 6},
                                      {"Architekt", "Architecte", 12},
                                      {"Verfasser", "Auteur", 18}}};
  for (const auto& party : parties) {
    groupStart(j_.tr(party.german, party.french), o[party.first]);
    // The second line is printed only when it is not empty, while the third line always is.
    if (!o[party.first + 1].empty()) groupValue(o[party.first + 1]);
    groupValue(o[party.first + 2]);
    phoneLine(o[party.first + 3], o[party.first + 5]);
    j_.endLine();
  }

  boldLine(j_.tr("Bemerkung", "Remarque"));
  // The first remark line is printed even when empty. The five lines that follow appear only when
  // filled.
  j_.at(0, o[24]);
  j_.endLine();
  for (int i = 25; i <= 29; ++i) {
    if (o[i].empty()) continue;
    j_.at(0, o[i]);
    j_.endLine();
  }
  j_.endLine();
}

void TitleReport::basics() {
  const auto& b = p_.basics;
  boldLine(j_.tr("Grundlagen", "Bases"));

  j_.at(0, j_.tr("Abschirmung", "Exposition"));
  static const char* const kGerman[] = {"keine", "normal", "intensiv"};
  static const char* const kFrench[] = {"non abritée", "modérément abritée", "très abritée"};
  // Only Glage values 1 to 3 select a text. Any other value leaves the column empty.
  if (b.Glage >= 1 && b.Glage <= 3) j_.at(40, j_.tr(kGerman[b.Glage - 1], kFrench[b.Glage - 1]));
  j_.endLine();

  j_.at(0, j_.tr("Referenzort", "Lieu de Référence"));
  j_.at(40, b.StationName);
  j_.endLine();
  j_.at(40, "hRef " + plainNumber(b.Humst) + " m   Te,Ref " + plainNumber(b.Tenorm) + "°C   Te,m " +
                plainNumber(b.Te0) + "°C");
  j_.endLine();

  valueAt39(j_.tr("Standorthöhe  hBuild", "Altitude  hBuild"), b.Hum, "m");
  valueAt39(j_.tr("Standorthöhenkorrektur  dTh", "Correction d'altitude  dTh"), b.Dthum, "K");
  valueAt39(j_.tr("Wärmekapazität Luft  rho*cp", "Capacité calorifique  rho*cp"), b.Cpvol, "Wh/m3K");
  valueAt39(j_.tr("Gleichzeitigkeitsfaktor Lüftung  fi-z", "Simultanéité ventilation  f i-z"), b.Gleinat, "");
  // tr shows French only for Sprak 1. Sprak 2 keeps the German labels elsewhere, and here it
  // relabels N50 as qenv,50 in m3/hm2 without converting the value.
  int sprak = j_.session().settings.Sprak;
  if (sprak == 1)
    valueAt39("Perméabilité  n50", b.N50, "/h");
  else if (sprak == 2)
    valueAt39("Luftdurchlässigkeit  qenv,50", b.N50, "m3/hm2");
  else
    valueAt39("Luftdurchlässigkeit  n50", b.N50, "/h");

  j_.endLine();
  // The empty lines are added only when they fit. If fewer than 15 lines are then left, a new page
  // starts, and one empty line follows its head.
  if (j_.roomFor(2)) j_.emptyLines(2);
  if (j_.NeedLines(15)) j_.endLine();
}

void TitleReport::buildingLoad() {
  const Room& total = p_.rooms[0];
  const Zone& building = p_.zones[0];
  j_.title();
  j_.at(0, j_.tr("Heizleistungsbedarf Gebäude (Grundlage Wärmeerzeugerbemessung)",
                 "Puissance thermique du bâtiment (base calcul production de chaleur)"));
  j_.endLine();
  j_.normal();
  j_.endLine();

  resultLine("Transmission", "ØT    =", total.lines[0].Qtn, " W");
  j_.at(0,
        j_.tr("   Anteil der Wärmebrücken            Ftb =", "   Quote-part des ponts thermiques    Ftb ="));
  j_.put(fmt(total.Ftb, 5, 0) + " %");
  j_.endLine();
  j_.endLine();
  resultLine(j_.tr("Lüftung", "Ventilation"), "Øv    =", building.Qvz, " W");
  j_.at(0,
        j_.tr("   Thermisch wirksame Luftwechselrate nth =", "   Renouvellement d'air therm. actif  nth ="));
  j_.put(fmt(building.Nthz, 5, 2) + " /h");
  j_.endLine();
  j_.endLine();
  resultLine(j_.tr("Aufheizleistung", "Puissance d'échauffement"), "Øhu   =", total.Qrh, " W");
  resultLine(j_.tr("Wärmegewinn", "Apports de chaleur"), "Øgain =", total.Qgain, " W");

  rule();
  j_.endLine();
  j_.at(0, j_.tr("Norm-Heizlast des Gebäudes", "Charge thermique nominale du bâtiment"));
  j_.at(62, "Øhl   =");
  j_.bold(true);
  j_.put(fmt(p_.building.Qhl, 7, 0) + " W");
  j_.boldOff();
  j_.endLine();
  rule();

  if (j_.roomFor(1)) j_.endLine();
  j_.NeedLines(8);
  // With a zone-0 floor area of 0 the report stops here with PrintError. It does not end the job,
  // and CountPages counts the pages printed up to this point.
  if (building.Arz == 0) throw PrintError("Division durch Null");
  figureLine(j_.tr("Norm-Heizlast bezogen auf Nettobodenfläche",
                   "Charge therm. nom. rapportée à la surface de plancher nette"),
             "Øhl/Ar=", static_cast<double>(p_.building.Qhl) / building.Arz, " W/m2");
  figureLine(j_.tr("Nettobodenfläche", "Surface de plancher nette"), "Ar    =", building.Arz, " m2");
  figureLine(j_.tr("Fensterfläche", "Surface des fenêtres"), "Aw    =", total.Aw, " m2");
  figureLine(j_.tr("Auslegungs-Aussentemperatur", "Température extérieure de consigne"),
             "Te    =", p_.building.Tem, " °C");
  j_.at(0, j_.tr("Anzahl Räume", "Nombre de locaux"));
  j_.at(69, fmt(p_.building.AnzRme, 7, 0));
  j_.endLine();
  j_.endLine();
  j_.at(0, j_.tr("Speicherdatum", "Date d'enregistrement"));
  j_.at(66, p_.Obj[35]);
  j_.endLine();

  // Bottom of the first page: the trailer sits five lines above the page end.
  // The position is chosen so that the trailer fits, so its lines are printed
  // without the trailer's own four-line test (which this position meets exactly).
  if (j_.PageNo == 2 && j_.roomFor(5)) {
    // PageNo is 2 only while the first page is still open, because its head advanced the number
    // from 1. setY jumps to five lines above the page end, and endLine adds one line before the
    // trailer.
    j_.printer().setY(j_.pageLength() - 5 * j_.lineHeight());
    j_.endLine();
    j_.printTrailerLines();
  }
  if (j_.withFindings) {
    // The findings follow the title page on pages of their own; the room
    // summary then starts on a new page, as after a page break here.
    PrintFindingsPages(j_);
    // The new page gets a head and one empty line, as after the break at the end of this section.
    j_.printer().newPage();
    j_.PageHead();
    j_.endLine();
    return;
  }
  // If 25 lines are still left, one extra empty line is added. Otherwise a new page starts, and in
  // both cases one more empty line follows.
  if (!j_.NeedLines(25)) j_.endLine();
  j_.endLine();
}

void TitleReport::roomHeadings() {
  j_.at(0,
        j_.tr("R    Räume                  Zone    Ti  Te    Ar     ØT     Øv     Øhl   Øar  Øhl/Ar   nth",
              "R    local                  zone    Ti  Te    Ar     ØT     Øv     Øhl   Øar  Øhl/Ar   nth"));
  j_.endLine();
  j_.at(0, "                                    °C  °C     m2      W      W      W     W   W/m2    1/h");
  j_.endLine();
}

// Rooms of zone 1 before the range start mean the list is cut at the top, and a "..." line shows
// this.
bool TitleReport::zoneStartsBefore() const { return p_.zones[1].R1 < j_.ranges().Ranfa; }

bool TitleReport::zoneEndsAfter() const {
  // The last zone number is checked against 1..kMaxZone before it is used as an index.
  int last = p_.basics.ZoneCount;
  return last >= 1 && last <= kMaxZone && j_.ranges().Rende < p_.zones[last].R2;
}

void TitleReport::roomSummary() {
  const auto& ranges = j_.ranges();
  j_.title();
  j_.at(0, j_.tr("Heizleistungsbedarf pro Raum (Grundlage Heizflächenbemessung)",
                 "Puissance thermique par local (base calcul surfaces chauffantes)"));
  j_.endLine();
  j_.normal();
  j_.endLine();
  roomHeadings();
  if (zoneStartsBefore()) {
    j_.at(0, "...");
    j_.endLine();
  }
  for (int r = ranges.Ranfa; r <= ranges.Rende; ++r) {
    // The range is not clamped here, so rooms outside 1..kMaxRoom are skipped one by one.
    if (r < 1 || r > kMaxRoom) continue;
    const Room& room = p_.rooms[r];
    if (room.Qhr == 0) continue;
    // A page break inside the list repeats both heading lines below the page head.
    if (j_.NeedLines(1)) roomHeadings();
    // The room number starts one column left of the margin.
    j_.at(-1, freeNumber(r));
    j_.at(5, room.Rbez);
    int zone = room.RoomZone >= 0 && room.RoomZone <= kMaxZone ? room.RoomZone : 0;
    j_.at(28, p_.zones[zone].Zon);
    j_.at(35, freeNumber(room.Ti));
    j_.at(39, fmt(room.Te, 3, 0));
    j_.at(43, fields({fmt(room.Ar, 6, 0), fmt(room.lines[0].Qt, 7, 0), fmt(room.Qvr, 7, 0),
                      fmt(room.Qhr, 7, 0), fmt(room.Qar, 6, 0), fmt(room.QhrAr, 7, 0), fmt(room.Nth, 7, 2)}));
    j_.endLine();
  }
  j_.NeedLines(1);
  if (zoneEndsAfter()) {
    j_.at(0, "...");
    j_.endLine();
  }
  j_.NeedLines(2);
  j_.at(0, "                                            -----  -----  -----  -----");
  j_.endLine();
  const Room& total = p_.rooms[0];
  // The totals come from zone 0's floor area and from room 0's transmission, ventilation and load.
  j_.at(42, fields({fmt(p_.zones[0].Arz, 7, 0), fmt(total.lines[0].Qt, 7, 0), fmt(total.Qvr, 7, 0),
                    fmt(total.Qhr, 7, 0)}));
  j_.endLine();

  j_.NeedLines(2);
  j_.smaller();
  j_.endLine();
  j_.at(
      2,
      j_.tr("Øhl  Norm-Heizlast des Raums                     Øar  Wärmestrom durch die Nettobodenfläche Ar",
            "Øhl  Charge thermique nominale du local     Øar  Flux thermique à travers surface de plancher "
            "nette Ar"));
  j_.endLine();
  j_.normalSize();
  // If 17 lines are left, two empty lines separate the zone table. Otherwise it starts on a new
  // page.
  if (!j_.NeedLines(17)) j_.emptyLines(2);
  j_.endLine();
}

void TitleReport::zoneHeadings() {
  j_.at(0, "Zone        R....R   Hg,z   Ceff  dTtau     Ar     Vr  nth,z     qv,sup   qv,e   Øhl,z");
  j_.endLine();
  j_.at(0, "                        m  Wh/m3K     K     m2     m3    1/h   m3/h (°C)  m3/h       W");
  j_.endLine();
}

void TitleReport::zoneTable() {
  const auto& ranges = j_.ranges();
  j_.title();
  j_.bold(true);
  j_.at(0, j_.tr("Zonendaten", "Données des zones"));
  j_.endLine();
  j_.normal();
  j_.endLine();
  zoneHeadings();
  if (zoneStartsBefore()) {
    j_.at(0, "...");
    j_.endLine();
  }
  auto inRange = [&](int n) { return n >= ranges.Ranfa && n <= ranges.Rende; };
  // Zones run from 1 to ZoneCount and never past kMaxZone.
  for (int z = 1; z <= p_.basics.ZoneCount && z <= kMaxZone; ++z) {
    const Zone& zone = p_.zones[z];
    // A zone is listed when its first room or its last room lies in the range.
    if (!inRange(zone.R1) && !inRange(zone.R2)) continue;
    // A page break repeats the zone headings under the page head.
    if (j_.NeedLines(1)) zoneHeadings();
    j_.at(0, zone.Zon);
    j_.at(8, fields({fmt(zone.R1, 5, 0), fmt(zone.R2, 5, 0), fmt(zone.Hub, 7, 0), fmt(zone.Cda, 7, 0),
                     fmt(zone.Dttau, 7, 1), fmt(zone.Arz, 7, 0), fmt(zone.Vrz, 7, 0), fmt(zone.Nthz, 7, 2),
                     fmt(zone.Vsuz, 7, 0), " (", fmt(zone.Tsuz, 2, 0), ")", fmt(zone.Vmecz, 6, 0),
                     fmt(zone.Qhlz, 8, 0)}));
    j_.endLine();
  }
  j_.NeedLines(1);
  if (zoneEndsAfter()) {
    j_.at(0, "...");
    j_.endLine();
  }
  j_.at(39, "  -----  -----  -----  -----      -----   -----");
  j_.endLine();
  const Zone& b = p_.zones[0];
  j_.at(39, fields({fmt(b.Arz, 7, 0), fmt(b.Vrz, 7, 0), fmt(b.Nthz, 7, 2), fmt(b.Vsuz, 7, 0),
                    fmt(b.Vmecz, 11, 0), fmt(b.Qhlz, 8, 0)}));
  j_.endLine();

  // The legend needs five lines, one empty line and four text rows, so it is kept on one page.
  j_.NeedLines(5);
  j_.smaller();
  j_.endLine();
  static const char* const kGerman[] = {
      "Hg,z   Höhe über Erde                            Ceff   Wärmespeicherkapazität (50=schwer, 10=leicht)",
      "dTtau  Korrektur Gebäudeträgheit                 Vr     Raumluftvolumen",
      "qv,sup  Zuluft (mit Temp.), Detailberechnung     qv,e   Volumenstrom von aussen, Detailberechnung",
      "nth,z  thermisch wirksame Luftwechselrate Zone unter Berücksichtigung der Gleichzeitigkeit"};
  static const char* const kFrench[] = {
      "Hg,z   Hauteur au-dessus du sol                  Ceff   Capacité thermique (50=massif, 10=léger)",
      "dTtau  Correction de la capacité thermique       Vr     Volume d'air des locaux",
      "qv,sup Air introduit(+temp.), calcul détaillé    qv,e   Débit d'air de l'ext., calcul détaillé",
      "nth,z  Renouvellement d'air thermiquement actif tenant compte de la simultanéité"};
  for (int i = 0; i < 4; ++i) {
    j_.at(2, j_.tr(kGerman[i], kFrench[i]));
    j_.endLine();
  }
  j_.normalSize();
  // If 25 lines are left, two empty lines follow. Otherwise the control data start on a new page.
  if (!j_.NeedLines(25)) j_.emptyLines(2);
  j_.endLine();
}

void TitleReport::controlData() {
  const auto& bld = p_.building;
  j_.title();
  j_.bold(true);
  j_.at(0, j_.tr("Kontrolldaten", "Données de contrôle"));
  j_.endLine();
  j_.normal();
  j_.endLine();

  boldLine(
      j_.tr("Flächen gegen aussen/unbeheizt (B>0) in m2", "Surfaces contre l'ext./non chauffé (B>0) en m2"));
  j_.at(2, j_.tr("   1=NE    2=E   3=SE    4=S   5=SW    6=W   7=NW    8=N 9=oben 10=unten",
                 "   1=NE    2=E   3=SE    4=S   5=SW    6=W   7=NW    8=N 9=haut 10=bas"));
  j_.endLine();
  j_.at(2);
  // Orientation areas 1 to 10, in the order of the heading above them.
  for (int i = 1; i <= 10; ++i) j_.put(fmt(bld.Aori[i], 7, 0));
  j_.endLine();
  j_.endLine();

  boldLine(j_.tr("Temperaturen", "Températures"));
  temperatureLine(j_.tr("Auslegungs-Aussentemperatur Räume (B=1)                Te  =",
                        "Température extérieure de consigne des locaux (B=1)      Te  ="),
                  bld.Temin, bld.Temax);
  // A minimum of 100 or more leaves out the Tu line, and the same rule applies to Tj below.
  if (bld.Tumin < 100)
    temperatureLine(j_.tr("Unbeheizte Nachbarräume (0<B<1)                        Tu  =",
                          "Locaux adjacents non chauffés (0<B<1)                    Tu  ="),
                    bld.Tumin, bld.Tumax);
  if (bld.Tjmin < 100)
    temperatureLine(j_.tr("Beheizte/nicht aktiv beheizte Nachbarräume (B=0)       Tj  =",
                          "Locaux adjacents chauffés/non activement chauffés (B=0)  Tj  ="),
                    bld.Tjmin, bld.Tjmax);

  j_.endLine();
  boldLine(j_.tr("Abweichungen vom Standard", "Dérogations au standard"));
  // Empty deviation entries are skipped, so the list closes up.
  for (const auto& a : p_.Abwei) {
    if (a.empty()) continue;
    j_.at(0, a);
    j_.endLine();
  }
  j_.endLine();
  boldLine(j_.tr("Hinweis", "Remarque"));
  j_.at(0, j_.tr("Der Bauteilkoeffizient B entspricht bei Bauteilen gegen unbeheizt dem Faktor f1 der Norm",
                 "Le coefficient B est égal au facteur f1 de la norme pour les éléments contre non chauffé"));
  j_.endLine();
  // The separating lines and the trailer are added only when two lines are left. ReportTrailer
  // then checks for its own four lines.
  if (j_.roomFor(2)) {
    j_.emptyLines(2);
    j_.ReportTrailer();
  }
}

}  // namespace

void PrintTitle(ReportJob& job) {
  TitleReport(job).run();
  // With printAll the job continues on a new page for the next part. Otherwise the print job ends
  // here.
  job.endReport(job.printAll);
}

}  // namespace mirta::reports
