// Design heat load of the building (EN 12831-1:2017): checks the
// input, calculates every room twice (the second time with the time constant
// correction of the external temperature), and sums rooms and zones. The
// ventilation loss of each zone (6.3.3) applies the simultaneity factor to
// the rooms' minimum air flows.

#include "building/building_calc.h"
#include "building/building_trace.h"

#include <algorithm>
#include <cmath>

#include "model/calc_method.h"
#include "model/numeric.h"
#include "rooms/calc_fault.h"
#include "rooms/room_calc.h"
#include "rooms/standard_tables.h"

namespace mirta {

namespace {

struct Stop {
  std::string message;
};

class BuildingCalculation {
 public:
  BuildingCalculation(Session& s, MessageSink& sink, MessageSink* roomEditor, trace::TraceSink* trace)
      : s_(s), p_(s.project), b_(s.project.basics), sink_(sink), roomEditor_(roomEditor), trace_(trace) {}

  BuildingCalcResult run() {
    if (unsupportedStandard()) {
      result_.outcome = BuildingOutcome::NotSupported;
      return result_;
    }
    b_.ResultsOk = 0;  // valid again only when the run ends with a heat load
    if (trace_) beginBuildingTrace(*trace_, s_);
    const float previousQhl = p_.building.Qhl;
    messages_.assign(kMaxRoom + 1, {});
    try {
      groundWallCheck();
      componentCheck();
      basicsCheck();
      refreshUncalculatedRooms();
      zoneAssignmentCheck();
      zoneSums();
      exposedFacades();
      simultaneity();
      leakageCoefficients();
      firstPassAndTimeConstants();
      secondPass();
      roomCheck();
      zoneVentilation();
      buildingZoneSums();
      buildingRoomSums();
      heatLoad();
      orientationAreas();
      floorAreaCheck();
      temperatures();
      airBalance();
      ListDeviations(s_);
      finish(previousQhl);
    } catch (const Stop& stop) {
      if (trace_) trace_->building.stop = stop.message;
      sink_.setError(stop.message);
      result_.outcome = BuildingOutcome::Stopped;
    } catch (const CalcFault& f) {
      if (trace_) trace_->building.failure = f.description;
      sink_.notify("Fehler " + f.description);
      b_.ResultsOk = 0;
      result_.outcome = BuildingOutcome::Failed;
    }
    collectRoomMessages();
    return result_;
  }

 private:
  int sprak() const { return s_.settings.Sprak; }
  const std::string& text(const std::string& german, const std::string& french) const {
    return tr(sprak(), german, french);
  }
  Room& room(int r) { return p_.rooms[static_cast<size_t>(r)]; }
  Zone& zone(int z) { return p_.zones[static_cast<size_t>(z)]; }
  int zoneCount() const { return std::clamp<int>(b_.ZoneCount, 0, kMaxZone); }
  static bool exists(const Room& r) { return r.Qhr != 0; }
  // Component of a line; nullptr when the number is not a component number.
  const Component* component(int art) const {
    return art >= 1 && art <= kMaxComponent ? &p_.components[static_cast<size_t>(art)] : nullptr;
  }
  // The room numbers of a zone (R1..R2, within 1..5000).
  template <class F>
  void forRoomsOf(int z, F f) {
    const Zone& zn = zone(z);
    const int first = std::max<int>(zn.R1, 1);
    const int last = std::min<int>(zn.R2, kMaxRoom);
    for (int r = first; r <= last; ++r) f(r, room(r));
  }
  // traced: the room's terms go to the trace (the last pass only: a room's
  // trace holds the terms of its result).
  void calcRoom(int r, MessageSink& roomSink, bool traced) {
    NcalcRa(s_, r, roomSink, groundTable_, traced ? trace_ : nullptr);
    RoomMessages& m = messages_[static_cast<size_t>(r)];
    m.error = roomSink.error;
    m.warning = roomSink.warning;
    m.notices = roomSink.notices;
    for (const std::string& notice : roomSink.notices) sink_.notify(notice);
    roomSink.notices.clear();
  }

  // Standards this calculation does not implement.
  bool unsupportedStandard() const {
    const std::string& title = s_.Stdrd.empty() ? std::string() : s_.Stdrd[0];
    return title.find("SIA 384.201 ") != std::string::npos ||
           title.find("Deutschland DIN EN 12831 Bbl 1:2008") != std::string::npos;
  }

  // A ground wall measured from a ground floor is only usable when a ground
  // floor of about the same depth (within 0.3 m) exists.
  void groundWallCheck() {
    for (int i = 1; i <= kMaxComponent; ++i) {
      Component& wall = p_.components[static_cast<size_t>(i)];
      if (methodOf(wall) != CalcMethod::Ground || wall.Erdwahl != 3) continue;
      bool found = false;
      for (int j = 1; j <= kMaxComponent && !found; ++j) {
        const Component& floor = p_.components[static_cast<size_t>(j)];
        found = j != i && methodOf(floor) == CalcMethod::Ground && floor.Erdwahl < 3 &&
                std::fabs(floor.Deq - wall.Deqb) < 0.3f;
      }
      if (!found) wall.Status = 0;
    }
  }

  // Every component used by a room must be correct.
  void componentCheck() {
    for (int i = 1; i <= kMaxComponent; ++i) {
      const Component& c = p_.components[static_cast<size_t>(i)];
      if (c.Status == 0 && c.K != 0)
        throw Stop{text(" Inkorrekter Bauteil ", " Elément incorrect ") + std::to_string(i)};
    }
  }

  // The basics must be correct.
  void basicsCheck() {
    if (b_.BasicsOk == 0) throw Stop{text(" Grundlagen inkorrekt", " Bases incorrectes")};
  }

  // Every room must belong to a zone.
  void zoneAssignmentCheck() {
    for (int r = 1; r <= kMaxRoom; ++r) {
      if (exists(room(r)) && room(r).RoomZone < 1) {
        const std::string n = std::to_string(r);
        throw Stop{text(" Raum " + n + "  ist keiner Zone zugeordnet",
                        " Le local " + n + "  n'est pas dans une zone")};
      }
    }
  }

  // The zone check and the zone sums below take each room's stored zone and
  // floor and envelope areas. A room not calculated since a change (RoomOk 0:
  // the zones were changed, or a component it uses, say a B value from 1 to
  // 0) still holds its old zone and areas: the check would stop on a zone the
  // room no longer has, and the zones' envelope (which shares out the
  // infiltration) would be summed from old areas, so that the result changed
  // again at the next run. Such rooms are calculated quietly first; their
  // messages come with the first pass.
  void refreshUncalculatedRooms() {
    for (int r = 1; r <= kMaxRoom; ++r) {
      if (!exists(room(r)) || room(r).RoomOk != 0) continue;
      MessageSink unseen;
      NcalcRa(s_, r, unseen, groundTable_);
    }
  }

  // Floor area, volume, envelope and air flows of each zone from its rooms.
  void zoneSums() {
    for (int z = 1; z <= zoneCount(); ++z) {
      Zone& zn = zone(z);
      float ar = 0, vr = 0, aenv = 0, vsu = 0, vmec = 0;
      int count = 0;
      forRoomsOf(z, [&](int, const Room& rm) {
        const float* l = rm.Ll;
        ar += rm.Ar;
        vr += l[0] * l[1] * l[2] + l[3] * l[4] * l[5] + l[6] * l[7] * l[8];
        aenv += rm.Aenv;
        vsu += rm.Vsu;
        vmec += rm.Vmecinf;
        if (exists(rm)) ++count;
      });
      zn.Arz = calc::single(ar);
      zn.Vrz = calc::single(vr);
      zn.Aenvz = calc::single(aenv);
      zn.Vsuz = calc::single(vsu);
      zn.Vmecz = calc::single(vmec);
      zn.AnzRmez = static_cast<int16_t>(count);
      if (zn.Vsuz == 0) zn.Tsuz = 0;
      if (trace_) traceZoneSums(trace_->zone(z), zn);
    }
  }

  // Number of exposed facade orientations of each zone.
  void exposedFacades() {
    for (int z = 1; z <= zoneCount(); ++z) {
      bool exposed[9] = {};
      forRoomsOf(z, [&](int, const Room& rm) {
        for (int j = 1; j <= std::min<int>(rm.LineMax, kMaxLine); ++j) {
          const RoomLine& line = rm.lines[static_cast<size_t>(j)];
          const Component* c = component(line.Art);
          if (line.Ori >= 1 && line.Ori <= 8 && c && c->B == 1 && methodOf(*c) < CalcMethod::EnteredPsi)
            exposed[line.Ori] = true;
        }
      });
      zone(z).Anzfas = static_cast<int16_t>(std::count(exposed + 1, exposed + 9, true));
    }
  }

  // Simultaneity factor of the minimum air flows: applies to zones of several
  // rooms.
  void simultaneity() {
    fiz_.assign(kMaxZone + 1, 1.0f);
    for (int z = 1; z <= zoneCount(); ++z)
      fiz_[static_cast<size_t>(z)] = zone(z).AnzRmez > 1 ? b_.Gleinat : 1.0f;
    if (trace_)
      for (int z = 1; z <= zoneCount(); ++z) trace_->zone(z).fiz = fiz_[static_cast<size_t>(z)];
  }

  // Leakage coefficient of each zone by its exposed facades and height.
  void leakageCoefficients() {
    static constexpr float kTable[5][4] = {
        {0.03f, 0.05f, 0.08f, 0.11f},  // one exposed facade
        {0.09f, 0.09f, 0.09f, 0.11f},  // several, zone higher than 50 m above ground
        {0.07f, 0.07f, 0.09f, 0.11f},  // several, no shielding
        {0.05f, 0.05f, 0.08f, 0.11f},  // several, normal shielding
        {0.03f, 0.05f, 0.08f, 0.11f},  // several, intensive shielding
    };
    for (int z = 1; z <= zoneCount(); ++z) {
      Zone& zn = zone(z);
      const float h = zn.Hr + zn.Dh;
      const int column = h <= 5 ? 0 : h <= 10 ? 1 : h <= 20 ? 2 : 3;
      int row = -1;
      if (zn.Anzfas == 0) {
        zn.Fqvz = 0;
        if (trace_) traceLeakage(trace_->zone(z), zn, h, -1, -1);
        continue;
      }
      if (zn.Anzfas == 1)
        row = 0;
      else if (zn.Hub > 50)
        row = 1;
      else if (b_.Glage >= 1 && b_.Glage <= 3)
        row = 1 + b_.Glage;
      if (row >= 0) zn.Fqvz = kTable[row][column];  // no shielding class: the zone keeps its value
      if (trace_) traceLeakage(trace_->zone(z), zn, h, row, row >= 0 ? column : -1);
    }
  }

  // First pass over the rooms; from its heat loss coefficients, the time
  // constant of each zone and the resulting external temperature correction.
  void firstPassAndTimeConstants() {
    std::vector<float> loss(kMaxZone + 1, 0.0f);  // H of each zone, W/K
    MessageSink& visible = roomEditor_ ? *roomEditor_ : firstPassSink_;
    for (int z = 1; z <= zoneCount(); ++z) {
      zone(z).Dttau = 0;
      float h = 0;
      forRoomsOf(z, [&](int r, const Room& rm) {
        if (exists(rm)) calcRoom(r, visible, false);
        if (rm.Te < rm.Ti) h += rm.Qhrn / static_cast<float>(rm.Ti - rm.Te);
      });
      loss[static_cast<size_t>(z)] = calc::single(h);
    }
    for (int z = 1; z <= zoneCount(); ++z) {
      Zone& zn = zone(z);
      const float h = loss[static_cast<size_t>(z)];
      switch (sprak()) {
        case 0:
        case 1: {
          if (h > 0) {
            float f = MinOf(0.62f + 0.00036f * zn.Vrz, 0.8f);
            zn.Tau = calc::single(zn.Cda * zn.Vrz / f / h);
          } else {
            zn.Tau = 1000;
          }
          zn.Dttau = MaxOf(MinOf(0.015f * zn.Tau - 3.4f, 0), -3);
          break;
        }
        case 2: {
          if (h > 0) {
            float bf = b_.ZoneCount < 4 ? 0.76f : 0.8f;
            zn.Tau = calc::single(zn.Cda * zn.Vrz / bf / h);
          } else {
            zn.Tau = 1000;
          }
          zn.Dttau = MaxOf(MinOf(0.016f * zn.Tau - 0.8f, 4), 0);
          break;
        }
        default:
          zn.Dttau = 0;  // Austria: no correction; Tau keeps its value
      }
      if (trace_) traceTimeConstant(trace_->zone(z), zn, h, sprak(), b_.ZoneCount);
    }
  }

  // Second pass over the rooms with the corrected external temperatures.
  void secondPass() {
    MessageSink quiet;
    for (int r = 1; r <= kMaxRoom; ++r)
      if (exists(room(r))) calcRoom(r, quiet, true);
  }

  // Every room must have calculated without error.
  void roomCheck() {
    for (int r = 1; r <= kMaxRoom; ++r)
      if (exists(room(r)) && room(r).RoomOk == 0)
        throw Stop{text(" inkorrekter Raum ", " Local incorrect ") + std::to_string(r)};
  }

  // Ventilation air flow and ventilation heat loss of each zone.
  void zoneVentilation() {
    const float cp = b_.Cpvol;
    for (int z = 1; z <= zoneCount(); ++z) {
      Zone& zn = zone(z);
      const float fiz = fiz_[static_cast<size_t>(z)];
      float qhl = 0, vvr = 0, qv = 0;
      forRoomsOf(z, [&](int r, const Room& rm) {
        float q =
            rm.HasOpening == 1 ? MaxOf(rm.Vinf + rm.Vmecinf, fiz * rm.Vmin - rm.Vsu - rm.Vsuj) : rm.Vinf;
        float qth = q + rm.Vsufv + rm.Vsujfv;
        float dt = static_cast<float>(rm.Ti) + rm.Dtistern - static_cast<float>(rm.Te);
        vvr += qth;
        qv += qth * cp * dt;
        qhl += rm.lines[0].Qtn + qth * cp * dt;
        if (trace_ && (exists(rm) || qth != 0 || rm.lines[0].Qtn != 0))
          traceZoneRoom(trace_->zone(z), r, rm, q, qth, dt, cp);
      });
      zn.Qhlz = calc::single(qhl);
      zn.Vvrz = calc::single(vvr);
      zn.Qvz = calc::single(qv);
      zn.Nthz = zn.Vrz > 0 ? zn.Vvrz / zn.Vrz : 0.0f;
      if (trace_) traceZoneVentilation(trace_->zone(z), zn, cp);
    }
  }

  // Zone sums of the building (zone 0).
  void buildingZoneSums() {
    Zone& t = zone(0);
    t.Arz = t.Vrz = t.Aenvz = t.Vsuz = t.Vmecz = t.Qhlz = t.Vvrz = t.Qvz = 0;
    for (int z = 1; z <= zoneCount(); ++z) {
      const Zone& zn = zone(z);
      t.Arz += zn.Arz;
      t.Vrz += zn.Vrz;
      t.Aenvz += zn.Aenvz;
      t.Vsuz += zn.Vsuz;
      t.Vmecz += zn.Vmecz;
      t.Qhlz += zn.Qhlz;
      t.Vvrz += zn.Vvrz;
      t.Qvz += zn.Qvz;
    }
    t.Nthz = t.Vrz > 0 ? t.Vvrz / t.Vrz : 0.0f;
  }

  // Room sums of the building (room 0).
  void buildingRoomSums() {
    Room& t = room(0);
    BuildingResults& g = p_.building;
    g.AnzRme = 0;
    t.Aw = t.lines[0].Qt = t.lines[0].Qtn = t.Qvr = t.Qrh = t.Qgain = t.Qhr = t.Qtb = 0;
    for (int c = 1; c <= kMaxComponent; ++c) {
      Component& comp = p_.components[static_cast<size_t>(c)];
      comp.Asum = comp.Lsum = comp.Qtsum = 0;
    }
    int count = 0;
    for (int r = 1; r <= kMaxRoom; ++r) {
      const Room& rm = room(r);
      if (!exists(rm)) continue;
      ++count;
      t.Aw += rm.Aw;
      t.lines[0].Qt += rm.lines[0].Qt;
      t.lines[0].Qtn += rm.lines[0].Qtn;
      t.Qvr += rm.Qvr;
      t.Qrh += rm.Qrh;
      t.Qgain += rm.Qgain;
      t.Qhr += rm.Qhr;
      t.Qtb += rm.Qtb;
      for (int j = 1; j <= std::min<int>(rm.LineMax, kMaxLine); ++j) {
        const RoomLine& line = rm.lines[static_cast<size_t>(j)];
        if (line.Art < 1 || line.Art > kMaxComponent) continue;
        Component& comp = p_.components[static_cast<size_t>(line.Art)];
        comp.Asum += line.Lt * line.Bh * line.Anz - line.Aab;
        if (methodOf(comp) == CalcMethod::EnteredPsi) comp.Lsum += line.Lt * line.Anz;
        if (methodOf(comp) == CalcMethod::EnteredChi) comp.Lsum += line.Anz;
        comp.Qtsum += line.Qtn;
      }
    }
    g.AnzRme = calc::nearest16(count);
    for (float v : {t.Aw, t.lines[0].Qt, t.lines[0].Qtn, t.Qvr, t.Qrh, t.Qgain, t.Qhr, t.Qtb})
      calc::single(v);
  }

  // Design heat load of the building (EN 12831-1): transmission, zone
  // ventilation and heat-up, less the gains.
  void heatLoad() {
    Room& t = room(0);
    p_.building.Qhl = calc::single(t.lines[0].Qtn + zone(0).Qvz + t.Qrh - t.Qgain);
    const float qtn = t.lines[0].Qtn;
    t.Ftb = qtn > 0 ? calc::nearest16(static_cast<double>(100 * t.Qtb / qtn)) : int16_t{0};
    if (trace_) traceHeatLoad(*trace_, p_, zoneCount());
  }

  // Envelope areas of the building by orientation, in total and per zone.
  void orientationAreas() {
    BuildingResults& g = p_.building;
    for (float& a : g.Aori) a = 0;
    for (auto& row : result_.Aoriz) row.fill(0);
    std::vector<int> zoneOfRoom(kMaxRoom + 1, 0);
    for (int z = 1; z <= zoneCount(); ++z)
      forRoomsOf(z, [&](int r, const Room&) { zoneOfRoom[static_cast<size_t>(r)] = z; });
    for (int r = 1; r <= kMaxRoom; ++r) {
      const Room& rm = room(r);
      if (!exists(rm)) continue;
      const int z = zoneOfRoom[static_cast<size_t>(r)];
      for (int j = 1; j <= std::min<int>(rm.LineMax, kMaxLine); ++j) {
        const RoomLine& line = rm.lines[static_cast<size_t>(j)];
        const Component* c = component(line.Art);
        if (!c || !(c->B > 0) || line.Ori < 1 || line.Ori > 10) continue;
        const float a = line.Lt * line.Bh * line.Anz - line.Aab;
        g.Aori[line.Ori] += a;
        if (z > 0) result_.Aoriz[static_cast<size_t>(z)][static_cast<size_t>(line.Ori)] += a;
      }
    }
  }

  // The mean external temperature is weighted by the floor areas:
  // without rooms, or with rooms that have no floor area yet (a new project),
  // there is no building to report. The user is told so in the message line
  // instead of getting an arithmetic fault.
  void floorAreaCheck() {
    if (zone(0).Arz == 0) throw Stop{text(" Keine Räume mit Bodenfläche", " Aucun local avec surface")};
  }

  // Extreme and floor-area weighted mean temperatures of the building.
  void temperatures() {
    BuildingResults& g = p_.building;
    int temax = -100, temin = 100, tumax = -100, tumin = 100, tjmax = -100, tjmin = 100;
    float weighted = 0;
    for (int r = 1; r <= kMaxRoom; ++r) {
      const Room& rm = room(r);
      if (!exists(rm)) continue;
      temax = std::max<int>(temax, rm.Te);
      temin = std::min<int>(temin, rm.Te);
      weighted += rm.Ar * static_cast<float>(rm.Te);
      for (int j = 1; j <= std::min<int>(rm.LineMax, kMaxLine); ++j) {
        const RoomLine& line = rm.lines[static_cast<size_t>(j)];
        const Component* c = component(line.Art);
        if (!c) continue;
        if (c->B > 0 && c->B < 1) {
          float tu = static_cast<float>(rm.Ti) - c->B * static_cast<float>(rm.Ti - rm.Te);
          int16_t rounded = calc::nearest16(tu);
          tumax = std::max<int>(tumax, rounded);
          tumin = std::min<int>(tumin, rounded);
        } else if (c->B == 0) {
          tjmax = std::max<int>(tjmax, line.Tj);
          tjmin = std::min<int>(tjmin, line.Tj);
        }
      }
    }
    g.Temax = static_cast<int16_t>(temax);
    g.Temin = static_cast<int16_t>(temin);
    g.Tumax = static_cast<int16_t>(tumax);
    g.Tumin = static_cast<int16_t>(tumin);
    g.Tjmax = static_cast<int16_t>(tjmax);
    g.Tjmin = static_cast<int16_t>(tjmin);
    g.Tem = calc::nearest16(calc::divide(calc::single(weighted), zone(0).Arz));
  }

  // Transferred air into a room cannot exceed what the building is supplied.
  void airBalance() {
    const float limit = zone(0).Vsuz + zone(0).Vmecz + 20;
    for (int r = 1; r <= kMaxRoom; ++r) {
      if (room(r).Vsuj > limit) {
        const std::string n = std::to_string(r);
        throw Stop{text(" Zu geringe Luftzufuhr zum Gebäude als Ersatz für die Überströmluft zu R " + n,
                        " Air introduit insuffisant pour compenser l'air transféré vers R " + n)};
      }
    }
  }

  // A run ending with a heat load marks the results valid and the project
  // modified when the heat load changed.
  void finish(float previousQhl) {
    const float qhl = p_.building.Qhl;
    if (qhl == 0) return;
    if (std::fabs(qhl - previousQhl) > 0.5f) s_.app.Modified = -1;
    b_.ResultsOk = -1;
    sink_.error.clear();
  }

  void collectRoomMessages() {
    for (int r = 1; r <= kMaxRoom; ++r) {
      RoomMessages& m = messages_[static_cast<size_t>(r)];
      if (m.error.empty() && m.warning.empty() && m.notices.empty()) continue;
      m.room = r;
      result_.roomMessages.push_back(std::move(m));
    }
  }

  Session& s_;
  Project& p_;
  Basics& b_;
  MessageSink& sink_;
  MessageSink* roomEditor_;
  trace::TraceSink* trace_;
  MessageSink firstPassSink_;
  GroundTable groundTable_ = ReadGroundTable(s_.Stdrd);
  std::vector<float> fiz_;
  std::vector<RoomMessages> messages_;
  BuildingCalcResult result_;
};

}  // namespace

BuildingCalcResult NcalcGeb(Session& session, MessageSink& sink, MessageSink* roomEditor,
                            trace::TraceSink* trace) {
  return BuildingCalculation(session, sink, roomEditor, trace).run();
}

void ListDeviations(Session& session) {
  Project& p = session.project;
  const Basics& b = p.basics;
  const int sprak = session.settings.Sprak;
  for (int i = 0; i <= 6; ++i) p.Abwei[static_cast<size_t>(i)].clear();
  int next = 0;
  auto add = [&](const std::string& entry) {
    if (next <= 6) p.Abwei[static_cast<size_t>(next++)] = entry;
  };
  const float f = b.Gleinat, n50 = b.N50;
  // Simultaneity and air permeability.
  switch (sprak) {
    case 0:
    case 1:
      if (f < 0.499f)
        add(tr(sprak, "Tiefer Gleichzeitigkeitsfaktor fi-z", "Facteur de simultanéité fi-z bas"));
      if (n50 < 0.79f || n50 > 11) add(tr(sprak, "Luftdurchlässigkeit n50", "Infiltration n50"));
      break;
    case 2:
      if (f < 0.499f || f > 0.501f) add("Gleichzeitigkeitsfaktor Lüftung fi-z");
      if (n50 < 1.9f || n50 > 12) add("Luftdurchlässigkeit qenv,50");
      break;
    case 3:
      if (f < 0.499f || f > 0.501f) add("Gleichzeitigkeitsfaktor Lüftung fi-z");
      if (n50 < 1.9f || n50 > 10) add("Luftdurchlässigkeit n50");
      break;
    default:
      break;
  }
  // Heat storage capacity of the zones (one entry at the first zone that fails).
  if (sprak >= 0 && sprak <= 2) {
    const float lo = sprak == 2 ? 14.0f : 2.9f;
    const int zones = std::clamp<int>(b.ZoneCount, 0, kMaxZone);
    for (int z = 1; z <= zones; ++z) {
      const float cda = p.zones[static_cast<size_t>(z)].Cda;
      if (cda < lo || cda > 55) {
        add(tr(sprak, "Wärmespeicherfähigkeit Gebäude Ceff", "Capacité thermique Ceff"));
        break;
      }
    }
  }
  // Minimum air change of the rooms.
  float lo = 0.09f, hi = 0.71f;
  if (sprak == 2) lo = 0.49f, hi = 0.51f;
  if (sprak == 3) lo = 0.49f, hi = 2.1f;
  std::string list;
  int listed = 0;
  for (int r = 1; r <= kMaxRoom && listed < 4; ++r) {
    const Room& rm = p.rooms[static_cast<size_t>(r)];
    if (rm.Qhr == 0 || !(rm.Vda < lo || rm.Vda > hi)) continue;
    ++listed;
    if (listed == 1)
      list = tr(sprak, "Luftwechsel nmin Raum ", "Taux de renouvellement d'air R ") + std::to_string(r);
    else if (listed <= 3)
      list += " " + std::to_string(r);
    else
      list += "...";
  }
  if (!list.empty()) add(list);
  if (next == 0) p.Abwei[0] = tr(sprak, "keine", "aucune");
}

}  // namespace mirta
