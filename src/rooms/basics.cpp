// Checks of the basics and the values derived from them for EN 12831-1:2017:
// the weather station's design external temperature and altitude, the
// volumetric heat capacity of air (6.3.3) and the altitude correction.

#include "rooms/basics.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/numeric.h"
#include "model/text.h"
#include "rooms/calc_fault.h"

namespace mirta {

namespace {

bool designationMissing(const std::string& zon) { return zon.empty() || zon == " "; }

class BasicsCheck {
 public:
  BasicsCheck(Session& s, MessageSink& sink)
      : s_(s), b_(s.project.basics), zones_(s.project.zones), sink_(sink) {}

  void run() {
    b_.BasicsOk = -1;
    sink_.error.clear();
    sink_.warning.clear();
    zoneRows();
    overlaps();
    permeability();
    simultaneity();
    try {
      derived();
    } catch (const CalcFault& f) {
      sink_.notify("Fehler " + f.description);
      b_.BasicsOk = 0;
      return;
    }
    if (!(b_.Tenorm < b_.Te0)) error(" Klimadaten ??", " Données météo ??");
    missingDesignTemperature();
    carriedOverDesignTemperature();
    altitudeCorrection();
    emptyRows();
  }

 private:
  int sprak() const { return s_.settings.Sprak; }
  void error(const std::string& german, const std::string& french) {
    sink_.setError(tr(sprak(), german, french));
    b_.BasicsOk = 0;
  }
  void error(const std::string& both) { error(both, both); }
  const Zone& zone(int i) const { return zones_[static_cast<size_t>(i)]; }

  // A zone row with data needs its designation and its room range.
  void zoneRows() {
    for (int i = 1; i <= kMaxZone; ++i) {
      const Zone& z = zone(i);
      const std::string n = std::to_string(i);
      bool data = z.Hub != 0 || z.Cda > 0 || z.Hr > 0 || z.Dh > 0;
      if (data && (designationMissing(z.Zon) || z.R1 == 0 || z.R2 == 0))
        error(" Unvollständige Eingabe  Z= " + n, " Entrée incomplète  Z= " + n);
      if (z.R2 >= 1 && designationMissing(z.Zon))
        error(" Keine Zonen-Bezeichnung  Z= " + n, " Désignation manque de la zone  Z= " + n);
      if (z.R1 > kMaxRoom || z.R1 < 0 || z.R2 < z.R1 || z.R2 > kMaxRoom)
        error(" Raum-Nr unzulässig  Z= " + n, " Numéro du local inadmissible  Z= " + n);
      if (z.Hub > 1000 || z.Hub < -100) error(" Hg,z --> Z= " + n);
      if (z.R2 > 0 && (z.Cda < 2.5f || z.Cda > 100)) error(" Ceff --> Z= " + n);
    }
  }

  // The room ranges of two zones must not overlap.
  void overlaps() {
    for (int i = 1; i <= kMaxZone; ++i) {
      const Zone& a = zone(i);
      if (a.R1 <= 0 && a.R2 <= 0) continue;  // neither test can hold
      for (int j = 1; j <= kMaxZone; ++j) {
        if (j == i) continue;
        const Zone& b = zone(j);
        int room = 0;
        if (b.R1 <= a.R1 && a.R1 <= b.R2 && a.R1 > 0)
          room = a.R1;
        else if (b.R1 <= a.R2 && a.R2 <= b.R2 && a.R2 > 0)
          room = a.R2;
        if (room) {
          const std::string n = std::to_string(room);
          error(" Raum in mehr als einer Zone  R= " + n, " Local fait partie de >1 zone  R= " + n);
        }
      }
    }
  }

  // Plausible range of the air tightness (n50, or q env,50 in Germany).
  void permeability() {
    const bool q50 = sprak() == 2;
    if (b_.N50 < 0.4f || b_.N50 > 12)
      error(q50 ? " q env,50 ??" : " n50 ??");
    else if (b_.N50 < 0.79f)
      sink_.addWarning(q50 ? " q env,50 ?  " : " n50 ?  ");
  }

  // Plausible range of the simultaneity factor.
  void simultaneity() {
    const float f = b_.Gleinat;
    if (f < 0.4f || f > 1) {
      error(" f i-z ??");
      return;
    }
    bool warn = (sprak() == 2 || sprak() == 3) ? (f < 0.499f || f > 0.501f) : f < 0.499f;
    if (warn) sink_.addWarning(" f i-z ?  ");
  }

  // Values taken from the chosen weather station: its design external
  // temperature, mean annual temperature and altitude, and the volumetric
  // heat capacity of air for the building's altitude.
  void derived() {
    StationList list = BuildStationList(s_.Stdrd, sprak());
    if (list.stations.empty()) calc::fail(calc::kIndexOutOfRange);
    b_.StationBase = static_cast<int16_t>(list.base);
    if (b_.Station < 0 || b_.Station >= static_cast<int>(list.stations.size()))
      calc::fail(calc::kIndexOutOfRange);
    const std::string& row = list.stations[static_cast<size_t>(b_.Station)].row;
    b_.StationName = StationNameOfRow(row, sprak());
    // A row without a design temperature of its own leaves Te,Ref as typed.
    const bool rowGivesTe = b_.Station > 0 && StationGivesDesignTemperature(row, sprak());
    rowGivesTe_ = rowGivesTe;
    if (rowGivesTe) b_.TenormUnconfirmed = false;
    const double hum = b_.Hum;
    auto number = [&row](size_t from, size_t count) { return leadingNumber(text::mid(row, from, count)); };
    switch (sprak()) {
      case 2:
        b_.Cpvol = 0.34f;
        if (b_.Station > 0) {
          if (rowGivesTe) b_.Tenorm = calc::single(number(80, 7));
          b_.Te0 = calc::single(number(95, 7));
          b_.Humst = calc::nearest16(number(105, 7));
        }
        break;
      case 3:
        b_.Cpvol = 0.34f;
        b_.Humst = b_.Hum;
        b_.Te0 = static_cast<float>(std::floor((10.144 - 0.0044 * hum) * 10 + 0.5) / 10);
        break;
      default:
        b_.Cpvol = static_cast<float>(std::floor((1220 - 0.14 * hum) / 3600 * 100 + 0.5) / 100);
        if (b_.Station > 0) {
          b_.Humst = calc::nearest16(number(29, 7));
          if (rowGivesTe) b_.Tenorm = calc::single(number(36, 7));
          b_.Te0 = calc::single(number(43, 7));
        }
    }
  }

  // A station row without a design temperature (every Austrian place, the
  // free-entry row of every standard) leaves Te,Ref as typed; 0 there is
  // almost always a value nobody typed, so the user is told.
  void missingDesignTemperature() {
    if (b_.Tenorm != 0 || rowGivesTe_) return;
    sink_.addWarning(tr(sprak(), " Te,Ref = 0 °C ?  Te,Ref eingeben  ", " Te,Ref = 0 °C ?  Saisir Te,Ref  "));
  }

  // Te,Ref entered under the standard file used before: the building must not
  // be calculated with it until the user has confirmed or typed it.
  void carriedOverDesignTemperature() {
    if (!b_.TenormUnconfirmed) return;
    error(" Te,Ref aus anderem Standard: mit Enter bestätigen oder neu eingeben",
          " Te,Ref d'un autre standard : confirmer par Entrée ou saisir");
  }

  // Correction of the design external temperature for the building's
  // altitude above the station.
  void altitudeCorrection() {
    const int href = b_.Humst;
    const int hbuild = b_.Hum;
    float dth = 0;
    if (sprak() == 0 || sprak() == 1) {
      if (href < hbuild) dth = static_cast<float>(href - hbuild) / 200.0f;
    } else if (sprak() == 2) {
      if (href + 200 < hbuild) dth = static_cast<float>(href - hbuild) / 100.0f;
    }
    b_.Dthum = dth;
  }

  // Number of zones in use; a zone row inside them must not be empty.
  void emptyRows() {
    b_.ZoneCount = HighestUsedZone(s_.project);
    for (int i = 1; i <= b_.ZoneCount; ++i) {
      if (zone(i).R2 == 0) {
        const std::string n = std::to_string(i);
        error(" Leerzeile  Z= " + n, " Ligne vide  Z= " + n);
      }
    }
  }

  Session& s_;
  Basics& b_;
  std::vector<Zone>& zones_;
  MessageSink& sink_;
  bool rowGivesTe_ = false;  // the chosen station row gives Te,Ref
};

}  // namespace

void CheckBasics(Session& session, MessageSink& sink) { BasicsCheck(session, sink).run(); }

void ConfirmDesignTemperature(Basics& basics) { basics.TenormUnconfirmed = false; }

int16_t HighestUsedZone(const Project& project) {
  for (int i = kMaxZone; i >= 1; --i)
    if (project.zones[static_cast<size_t>(i)].R2 > 0) return static_cast<int16_t>(i);
  return 0;
}

bool ApplyBasicsDefaults(Session& session, int stationCount) {
  Basics& b = session.project.basics;
  const int sprak = session.settings.Sprak;
  const bool swiss = sprak == 0 || sprak == 1;
  bool changed = false;
  auto set = [&changed](auto& value, auto to) {
    value = to;
    changed = true;
  };
  if (b.Glage == 0) set(b.Glage, int16_t{2});
  if (b.Station > stationCount - 1) set(b.Station, static_cast<int16_t>(stationCount - 1));
  if (b.Gleinat == 0) set(b.Gleinat, swiss ? 0.8f : 0.5f);
  Zone& z = session.project.zones[1];
  if (z.Zon.empty()) set(z.Zon, std::string("..."));
  if (z.R1 == 0) set(z.R1, int16_t{1});
  if (z.R2 == 0) set(z.R2, static_cast<int16_t>(kMaxRoom));
  if (z.Cda == 0) set(z.Cda, swiss ? 30.0f : 15.0f);
  return changed;
}

double BasicsFingerprint(const Project& project) {
  const Basics& b = project.basics;
  double sum = b.Glage + b.Hum + b.Humst + static_cast<double>(b.Tenorm) + b.Te0 + b.Gleinat + b.N50;
  for (int i = 1; i <= kMaxZone; ++i) {
    const Zone& z = project.zones[static_cast<size_t>(i)];
    sum += z.R1 + z.R2 + z.Hub + static_cast<double>(z.Cda);
  }
  return sum;
}

bool ApplyBasicsChange(Session& session, double snapshot) {
  if (std::fabs(BasicsFingerprint(session.project) - snapshot) <= 0.001) return false;
  MarkBasicsChanged(session);
  return true;
}

void MarkBasicsChanged(Session& session) {
  session.app.Modified = -1;
  for (int r = 1; r <= kMaxRoom; ++r) session.project.rooms[static_cast<size_t>(r)].RoomOk = 0;
  session.project.basics.ResultsOk = 0;
}

}  // namespace mirta
