// Design heat load of one room (EN 12831-1:2017): transmission
// heat loss (6.3.2), ventilation heat loss (6.3.3), heat-up allowance (6.3.4)
// and the room result. Ground floors and walls use EN ISO 13370.

#include "rooms/room_calc.h"

#include <cmath>
#include <string>

#include "model/calc_method.h"
#include "model/numeric.h"
#include "rooms/calc_fault.h"
#include "rooms/room_trace.h"

namespace mirta {

namespace {

bool sizeDiffers(const Component& c, float bw, float hw) {
  return std::fabs(c.Bmau - bw) > 0.105f || std::fabs(c.Hmau - hw) > 0.105f;
}
bool frameFits(const Component& c) { return c.Hmau - c.Hglas <= 0.45f; }
bool windowUndefined(const Component& c, float bw, float hw) {
  return c.Bmau <= 0 || c.Hmau <= 0 || bw <= 0 || hw <= 0 || c.Bglas * c.Hglas * c.Anzglas <= 0;
}

// One run of the room calculation; the steps share these values.
class RoomCalculation {
 public:
  RoomCalculation(Session& s, int r, MessageSink& sink, const GroundTable& table, trace::TraceSink* trace)
      : s_(s),
        p_(s.project),
        room_(p_.rooms[static_cast<size_t>(r)]),
        r_(r),
        sink_(sink),
        table_(table),
        t_(trace ? &beginRoomTrace(*trace, s, r) : nullptr) {}

  RoomCalcInfo run() {
    try {
      start();
      findZone();
      externalTemperature();
      geometry();
    } catch (const CalcFault& f) {
      return failed(f);
    }
    try {
      linePass();
      if (t_) t_->linesComplete = true;
    } catch (const CalcFault& f) {
      reportFault(f);  // ends the line pass only
    }
    try {
      lineWarnings();
      infiltration();
      minimumAirFlow();
      supplyChecks();
      effectiveFlows();
      ventilation();
      result();
    } catch (const CalcFault& f) {
      return failed(f);
    }
    if (t_) endRoomTrace(*t_, room_, sink_);
    return info_;
  }

 private:
  int sprak() const { return s_.settings.Sprak; }
  void error(const std::string& german, const std::string& french) {
    sink_.setError(tr(sprak(), german, french));
    room_.RoomOk = 0;
  }
  void warning(const std::string& text) { sink_.addWarning(text); }
  void reportFault(const CalcFault& f) {
    if (t_) t_->failure = f.description;
    sink_.notify("Fehler " + f.description);
    room_.RoomOk = 0;
    info_.failed = true;
  }
  RoomCalcInfo failed(const CalcFault& f) {
    reportFault(f);
    if (t_) endRoomTrace(*t_, room_, sink_);
    return info_;
  }
  Zone& zone() { return p_.zones[static_cast<size_t>(calc::index(room_.RoomZone, 0, kMaxZone))]; }
  Component& component(int art) {
    return p_.components[static_cast<size_t>(calc::index(art, 0, kMaxComponent))];
  }
  // Ti + dTk* of line j.
  int deltaK(const RoomLine& line) const { return room_.Ti + line.Dtkstern; }
  // Ti + dTi* - x.
  float innerDifference(float x) const { return static_cast<float>(room_.Ti) + room_.Dtistern - x; }

  // Marks the room as not calculated and clears the last messages.
  void start() {
    room_.RoomOk = -1;
    sink_.error.clear();
    sink_.warning.clear();
  }

  // Finds the zone the room belongs to.
  void findZone() {
    const Basics& b = p_.basics;
    int last = std::min<int>(b.ZoneCount, kMaxZone);
    for (int z = 1; z <= last; ++z) {
      const Zone& zn = p_.zones[static_cast<size_t>(z)];
      if (zn.R1 <= r_ && r_ <= zn.R2) {
        room_.RoomZone = static_cast<int16_t>(z);
        return;
      }
    }
    error(" Zone ??", " Zone ??");
  }

  // Design external temperature of the room: the norm temperature plus the
  // corrections for the building's thermal mass and the zone's time constant.
  void externalTemperature() {
    const Basics& b = p_.basics;
    room_.Te = calc::nearest16(static_cast<double>(b.Tenorm + b.Dthum + zone().Dttau));
    if (t_) traceTemperatures(*t_, s_, room_, zone());
  }

  // Floor area and volume from the up to three dimension sets of the room.
  void geometry() {
    const float* l = room_.Ll;
    room_.Ar = calc::single(l[0] * l[1] + l[3] * l[4] + l[6] * l[7]);
    room_.Vr = calc::single(l[0] * l[1] * l[2] + l[3] * l[4] * l[5] + l[6] * l[7] * l[8]);
    float h = room_.Ar > 0 ? room_.Vr / room_.Ar : 0.0f;
    info_.highRoom = !(h < 4.0f);
    if (!info_.highRoom) {
      for (int j = 1; j <= kMaxLine; ++j) room_.lines[static_cast<size_t>(j)].Dtkstern = 0;
      room_.Dtistern = 0;
    }
    if (room_.Rbez.empty()) error(" keine Raumbezeichnung", " Désignation inexistante");
    if (room_.Ar < 0.1f || room_.Vr < 1 || room_.Ar > 99000 || room_.Vr > 990000)
      error(" Bodenfläche oder Volumen unzulässig", " Surface du sol ou volume inadmissible");
    if (p_.basics.BasicsOk == 0) error(" Grundlagen inkorrekt", " Bases incorrectes");
    if (t_) traceGeometry(*t_, room_);
  }

  // The line pass: bookkeeping, transmission per line, area sums, thermal
  // bridges and floor heat flow.
  void linePass() {
    if (table_.tooManyRows) calc::fail(calc::kIndexOutOfRange);  // ground table overflow
    bookkeeping();
    transmission();
    areaSums();
    thermalBridges();
    floorHeatFlow();
  }

  // Counts the used lines and checks what each line refers to.
  void bookkeeping() {
    room_.LineMax = 0;
    for (int j = 1; j <= kMaxLine; ++j) {
      RoomLine& line = room_.lines[static_cast<size_t>(j)];
      if (line.Ori > 0) {
        room_.LineMax = static_cast<int16_t>(j);
        if (line.Anz == 0) line.Anz = 1;
      }
      line.Fneu = 0;
    }
    for (int j = 1; j <= room_.LineMax; ++j) {
      RoomLine& line = room_.lines[static_cast<size_t>(j)];
      if (line.Art < 1 || line.Art > kMaxComponent) continue;
      const Component& c = component(line.Art);
      if (c.K != 0 && methodOf(c) == CalcMethod::Window && sizeDiffers(c, line.Lt, line.Bh) && frameFits(c))
        line.Fneu = 1;
    }
    room_.lines[0].Qt = 0;
    room_.lines[0].Qtn = 0;
  }

  // Transmission heat loss of each line and their sum (EN 12831-1 6.3.2).
  void transmission() {
    RoomLine& total = room_.lines[0];
    for (int j = 1; j <= room_.LineMax; ++j) {
      RoomLine& line = room_.lines[static_cast<size_t>(j)];
      Component& c = component(line.Art);
      c.FTann = 0;
      float& A = info_.A[static_cast<size_t>(j)];
      if (isPsiOrChi(methodOf(c))) {
        if (methodOf(c) == CalcMethod::EnteredChi) line.Lt = 0;
        line.Bh = 0;
        line.Aab = 0;
        A = 0;
      } else {
        if (line.Aab < 0) line.Aab = 0;
        A = calc::single(line.Lt * line.Bh * line.Anz - line.Aab);
      }
      const std::string n = std::to_string(j);
      if (methodOf(c) == CalcMethod::EnteredPsi && line.Lt <= 0)
        error(" Unzulässige Länge Zeile N= " + n, " Longueur incorrecte ligne N= " + n);
      if (((A <= 0 || line.Lt * line.Bh * line.Anz <= 0) && !isPsiOrChi(methodOf(c))) || A > 99000)
        error(" Fehlerhafte Eingabe Zeile N= " + n, " Entrée incorrecte ligne N= " + n);
      if (c.K == 0) error(" Bauteil fehlt Zeile N= " + n, " Elément manque ligne N= " + n);
      if (c.Status == 0 && c.K != 0) {
        const std::string cn = std::to_string(line.Art);
        error(" inkorrekter Bauteil " + cn, " Elément incorrect " + cn);
      }
      if (line.Fc > 0.15f) line.Fc = 0.15f;
      if (line.Fc < 0) line.Fc = 0;
      lineTransmission(line, c, A);
      if (t_) traceLine(*t_, room_, j, c, A, FUW(c, line.Lt, line.Bh), groundLine(c));
      total.Qt = calc::single(total.Qt + line.Qt);
      total.Qtn = calc::single(total.Qtn + line.Qtn);
    }
  }

  void lineTransmission(RoomLine& line, Component& c, float A) {
    const int dk = deltaK(line);
    if (c.B != 0) {
      const float dTe = static_cast<float>(dk - room_.Te);
      float qt = 0;
      switch (methodOf(c)) {
        case CalcMethod::Window:
          qt = (line.Fc + FUW(c, line.Lt, line.Bh)) * A * dTe * c.B;
          break;
        case CalcMethod::EnteredPsi:
          qt = line.Lt * line.Anz * c.K * dTe * c.B;
          break;
        case CalcMethod::EnteredChi:
          qt = line.Anz * c.K * dTe * c.B;
          break;
        case CalcMethod::Ground:
          c.FTann = GroundFactor(table_, c.Zue);
          qt = A * (c.K + line.Fc) * (static_cast<float>(dk) - p_.basics.Te0) * c.B * c.FTann;
          break;
        default:
          qt = A * (c.K + line.Fc) * dTe * c.B;
      }
      line.Qt = calc::single(qt);
      line.Qtn = line.Qt;
      return;
    }
    const float dTj = static_cast<float>(dk - line.Tj);
    const float dTn = static_cast<float>(dk - line.Tn);
    float factor = 0;  // loss per kelvin
    switch (methodOf(c)) {
      case CalcMethod::Window:
        factor = FUW(c, line.Lt, line.Bh) * A;
        break;
      case CalcMethod::EnteredPsi:
        factor = line.Lt * line.Anz * c.K;
        break;
      case CalcMethod::EnteredChi:
        factor = line.Anz * c.K;
        break;
      default:
        factor = A * c.K;
    }
    line.Qt = calc::single(factor * dTj);
    line.Qtn = calc::single(factor * dTn);
  }

  // Window area and envelope area in total and per orientation.
  void areaSums() {
    for (float& a : room_.AoriR) a = 0;
    room_.Aw = 0;
    room_.Aenv = 0;
    for (int j = 1; j <= room_.LineMax; ++j) {
      const RoomLine& line = room_.lines[static_cast<size_t>(j)];
      const Component& c = component(line.Art);
      float A = info_.A[static_cast<size_t>(j)];
      if (line.Ori >= 1 && line.Ori <= 10) room_.AoriR[line.Ori] += A;
      if (c.G > 0) room_.Aw += A;
      if (c.B > 0) room_.Aenv += A;
    }
  }

  // Thermal bridge losses: the linear and point bridges plus the thermal
  // bridge supplements of the area lines, and their share of the transmission.
  void thermalBridges() {
    float qtb = 0;
    for (int j = 1; j <= room_.LineMax; ++j) {
      const RoomLine& line = room_.lines[static_cast<size_t>(j)];
      const Component& c = component(line.Art);
      if (isPsiOrChi(methodOf(c)))
        qtb += line.Qtn;
      else
        qtb += info_.A[static_cast<size_t>(j)] * line.Fc * static_cast<float>(deltaK(line) - room_.Te) * c.B;
    }
    room_.Qtb = calc::single(qtb);
    const float qtn = room_.lines[0].Qtn;
    room_.Ftb = qtn > 0 ? calc::nearest16(static_cast<double>(100 * room_.Qtb / qtn)) : int16_t{0};
    if (t_) traceBridges(*t_, room_);
  }

  // Heat loss through the floor lines, scaled to the room's floor area when
  // those lines cover more than that.
  void floorHeatFlow() {
    float qar = 0;
    for (int j = 1; j <= room_.LineMax; ++j) {
      const RoomLine& line = room_.lines[static_cast<size_t>(j)];
      const Component& c = component(line.Art);
      if (line.Ori == 10 && !isPsiOrChi(methodOf(c))) qar += line.Qt;
    }
    if (room_.AoriR[10] > room_.Ar && room_.AoriR[10] > 0) qar = qar * room_.Ar / room_.AoriR[10];
    room_.Qar = calc::single(qar);
    if (t_) t_->floorArea = room_.AoriR[10], t_->Qar = room_.Qar;
  }

  // Warnings about the lines: thermal bridge supplements where the country
  // does not use them, missing or inverted adjacent temperatures.
  void lineWarnings() {
    bool du = false;
    int tjtn = 0;
    int tnAboveTj = 0;
    for (int j = 1; j <= room_.LineMax; ++j) {
      const RoomLine& line = room_.lines[static_cast<size_t>(j)];
      if (line.Fc != 0) du = true;
      if (tjtn == 0 && (line.Tj < 1 || line.Tn < 1) && line.Art > 0 && component(line.Art).B == 0) tjtn = j;
      if (tnAboveTj == 0 && line.Tj < line.Tn) tnAboveTj = j;
    }
    if ((sprak() == 0 || sprak() == 1) && du) warning(" dU ?  ");
    if (tjtn) warning(" Tj,Tn N=" + std::to_string(tjtn) + "  ");
    if (tnAboveTj) warning(" Tn >Tj N=" + std::to_string(tnAboveTj) + "  ");
  }

  // Infiltration air flow (EN 12831-1 6.3.3): from the air tightness n50
  // and the envelope of the room.
  void infiltration() {
    const Zone& z = zone();
    const float n50 = p_.basics.N50;
    float vinf = 0;
    if (sprak() == 2) {
      vinf = room_.Aenv * n50 * z.Fqvz;
    } else if (z.Aenvz > 0) {
      vinf = z.Vrz * n50 * z.Fqvz * room_.Aenv / z.Aenvz;
    } else if (room_.Aenv > 0) {
      vinf = 0.05f * room_.Vr;
    }
    room_.Vinf = calc::single(vinf);
    if (t_) traceInfiltration(*t_, s_, room_, z);
  }

  // Minimum external air flow from the minimum air change rate (default
  // by country) and the room volume.
  void minimumAirFlow() {
    if (t_) t_->nminDefault = room_.Vda == 0;
    if (room_.Vda == 0) room_.Vda = (sprak() == 2 || sprak() == 3) ? 0.5f : 0.3f;
    if (room_.Vda > 2 || room_.Vda < 0.1f) warning(" nmin?  ");
    room_.Vmin = calc::single(room_.Vda * room_.Vr);
  }

  // Plausibility of the supply air temperatures.
  void supplyChecks() {
    const int tsu = zone().Tsuz;
    if (room_.Vsu > 0 && (tsu > 70 || tsu < 5)) warning(" Tsup?  ");
    if (room_.Vsuj > 0) {
      if (room_.Tsuj <= 0 || room_.Tsuj > 70)
        error(" Ttrans ??", " Ttrans ??");
      else if (room_.Tsuj < 15 || room_.Tsuj > 24)
        warning(" Ttrans?  ");
    }
  }

  // Supply air flows converted to their effect at the design external
  // temperature.
  void effectiveFlows() {
    if (room_.Te < room_.Ti) {
      const float denominator = innerDifference(room_.Te);
      room_.Vsufv = calc::divide(room_.Vsu * innerDifference(zone().Tsuz), denominator);
      room_.Vsujfv = calc::divide(room_.Vsuj * innerDifference(room_.Tsuj), denominator);
    } else {
      room_.Vsufv = 0;
      room_.Vsujfv = 0;
    }
  }

  // Ventilation heat loss (EN 12831-1 6.3.3): a room with an opening window
  // or door takes the larger of infiltration and the minimum air flow not
  // already supplied; the supply flows are added.
  void ventilation() {
    bool opening = room_.Vmecinf > 0;
    for (int j = 1; j <= room_.LineMax && !opening; ++j) {
      const Component& c = component(room_.lines[static_cast<size_t>(j)].Art);
      if ((c.G > 0 || c.Tuer == 1) && c.B == 1) opening = true;
    }
    room_.HasOpening = opening ? 1 : 0;
    float q = opening ? MaxOf(room_.Vinf + room_.Vmecinf, room_.Vmin - room_.Vsu - room_.Vsuj) : room_.Vinf;
    room_.Vvr = calc::single(q + room_.Vsufv + room_.Vsujfv);
    room_.Qvr = calc::single(room_.Vvr * p_.basics.Cpvol * innerDifference(room_.Te));
    if (t_) traceVentilation(*t_, s_, room_, zone(), q);
  }

  // Room result (EN 12831-1): transmission plus ventilation plus the
  // heat-up allowance (6.3.4), less the gains; also per area and air change.
  void result() {
    room_.Qrh = calc::single(static_cast<float>(room_.Frh) * room_.Ar);
    room_.Qgain = calc::single(room_.Figain * room_.Ar);
    room_.Qhr = calc::single(room_.lines[0].Qt + room_.Qvr + room_.Qrh - room_.Qgain);
    room_.Qhrn = calc::single(room_.lines[0].Qtn + room_.Qvr + room_.Qrh - room_.Qgain);
    room_.QhrAr = room_.Ar > 0 ? calc::nearest16(static_cast<double>(room_.Qhr / room_.Ar)) : int16_t{0};
    room_.Nth = room_.Vr > 0 ? calc::divide(room_.Vvr, room_.Vr) : 0.0f;
    if (t_) traceResult(*t_, room_);
  }

  Session& s_;
  Project& p_;
  Room& room_;
  int r_;
  MessageSink& sink_;
  const GroundTable& table_;
  trace::RoomTrace* t_;
  RoomCalcInfo info_;

  // The row of the ground table a ground component reads, for the trace.
  GroundLine groundLine(const Component& c) const {
    if (methodOf(c) != CalcMethod::Ground || c.B == 0) return {};
    const int row = GroundRow(table_, c.Zue);
    if (row < 0 || table_.firstLine < 0) return {};
    const size_t at = static_cast<size_t>(table_.firstLine + row);
    return {row, at < s_.Stdrd.size() ? s_.Stdrd[at] : std::string()};
  }
};

}  // namespace

RoomCalcInfo NcalcRa(Session& session, int r, MessageSink& sink, const GroundTable& groundTable,
                     trace::TraceSink* trace) {
  if (r < 1 || r > kMaxRoom) return {};
  return RoomCalculation(session, r, sink, groundTable, trace).run();
}

RoomCalcInfo NcalcRa(Session& session, int r, MessageSink& sink, trace::TraceSink* trace) {
  if (r < 1 || r > kMaxRoom) return {};
  GroundTable table = ReadGroundTable(session.Stdrd);
  return RoomCalculation(session, r, sink, table, trace).run();
}

float FFF(const Component& c, float bw, float hw) {
  if (windowUndefined(c, bw, hw)) return 0;
  if (sizeDiffers(c, bw, hw) && frameFits(c)) {
    float b = bw - (c.Bmau - c.Anzglas * c.Bglas);
    float h = hw - (c.Hmau - c.Hglas);
    return (b > 0 && h > 0) ? b * h / bw / hw : 0.0f;
  }
  return c.Bglas * c.Hglas * c.Anzglas / c.Bmau / c.Hmau;
}

float FUW(const Component& c, float bw, float hw) {
  if (windowUndefined(c, bw, hw)) return 0;
  const float perimeter = 2 * (c.Bglas + c.Hglas) * c.Anzglas;
  if (sizeDiffers(c, bw, hw) && frameFits(c) && std::fabs(c.Lvrb - perimeter) <= 0.2f) {
    float ag = FFF(c, bw, hw) * bw * hw;
    float b = bw - (c.Bmau - c.Anzglas * c.Bglas);
    float h = hw - (c.Hmau - c.Hglas);
    float lg = (b > 0 && h > 0) ? 2 * (b + h * c.Anzglas) : 0.0f;
    return (c.Urah * (bw * hw - ag) + c.Uglas * ag + c.Psivrb * lg) / bw / hw;
  }
  return c.K;
}

}  // namespace mirta
