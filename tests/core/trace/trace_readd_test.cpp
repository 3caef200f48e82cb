// The trace explains every result: its terms, added up again here with the
// formulas of EN 12831-1, give every stored room, zone and building result of
// the delivered samples and of generated projects (every component method,
// every ventilation path, stops, warnings and run-time failures). A trace
// that left out a term, took a wrong temperature or a wrong table row fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "../../fixtures/rooms/test_project.h"
#include "app/open_project.h"
#include "app/recalculate.h"
#include "app/startup.h"
#include "building/building_calc.h"
#include "model/calc_method.h"
#include "rooms/room_calc.h"
#include "trace/calc_trace.h"

namespace mirta {
namespace {

using namespace mirta::testing;

// Single precision: a few units in the last place of the larger value.
void expectSingle(double expected, float stored, const std::string& what) {
  // The tolerance is 4e-6 of the largest of 1, the expected and the stored magnitude, so small
  // values keep an absolute floor of 4e-6; for an expected 2000 W it allows 0.008 W.
  const double tolerance =
      4e-6 * std::max({1.0, std::fabs(expected), std::fabs(static_cast<double>(stored))});
  EXPECT_NEAR(expected, stored, tolerance) << what;
}

// Reads a number from a fixed-width text row, with first counted from 1. A row shorter than first
// gives 0; otherwise strtof parses the leading number of the slice. For the row "1.5   0.50", (1,
// 7) gives 1.5 and (8, 7) gives 0.5.
float parsedColumn(const std::string& row, size_t first, size_t width) {
  if (row.size() < first) return 0;
  return std::strtof(row.substr(first - 1, width).c_str(), nullptr);
}

// Re-adds the terms of one room's trace and compares with the room's stored results.
void expectRoomReAdds(const Session& s, const trace::RoomTrace& t) {
  const Project& p = s.project;
  const Room& rm = p.rooms[static_cast<size_t>(t.room)];
  const std::string room = "room " + std::to_string(t.room) + " ";
  SCOPED_TRACE(room + rm.Rbez);
  EXPECT_EQ(t.name, rm.Rbez);

  // Temperatures and geometry.
  EXPECT_EQ(static_cast<int>(std::lround(t.thetaEref + t.dThum + t.dTtau)), rm.Te);
  EXPECT_EQ(t.Te, rm.Te);
  EXPECT_EQ(t.Ti, rm.Ti);
  const float* d = t.dims;
  // dims holds three length, width, height triples; the area sums the first two of each triple and
  // the volume sums all three.
  expectSingle(d[0] * d[1] + d[3] * d[4] + d[6] * d[7], rm.Ar, "Ar");
  expectSingle(d[0] * d[1] * d[2] + d[3] * d[4] * d[5] + d[6] * d[7] * d[8], rm.Vr, "Vr");

  // Transmission, line by line from the line's inputs as stored.
  float qt = 0, qtn = 0, bridges = 0, floorQ = 0;
  for (const trace::LineTerm& term : t.lines) {
    const RoomLine& line = rm.lines[static_cast<size_t>(term.line)];
    const Component& c = p.components[static_cast<size_t>(line.Art)];
    const std::string at = "line " + std::to_string(term.line);
    EXPECT_EQ(term.component, line.Art) << at;
    EXPECT_EQ(term.orientation, line.Ori) << at;
    const CalcMethod m = static_cast<CalcMethod>(term.method);
    // Area-type methods use length × height × count minus the deducted area. EnteredPsi uses
    // length × count and EnteredChi uses the count alone, so later lines multiply U by a length or
    // a count instead of an area.
    float quantity = line.Lt * line.Bh * line.Anz - line.Aab;
    if (m == CalcMethod::EnteredPsi) quantity = line.Lt * line.Anz;
    if (m == CalcMethod::EnteredChi) quantity = line.Anz;
    expectSingle(quantity, term.quantity, at + " quantity");
    if (!term.windowSizeCorrected) {
      EXPECT_EQ(term.U, c.K) << at;
    } else {
      // EN ISO 10077-1 for the actual size: frame, glazing and spacer.
      const float bw = line.Lt, hw = line.Bh;
      const float b = bw - (c.Bmau - c.Anzglas * c.Bglas), h = hw - (c.Hmau - c.Hglas);
      const float ag = b * h;
      const float lg = 2 * (b + h * c.Anzglas);
      // Area-weighted Uw: (Urah × frame area + Uglas × glazing area + Psivrb × spacer length) /
      // window area.
      expectSingle((c.Urah * (bw * hw - ag) + c.Uglas * ag + c.Psivrb * lg) / bw / hw, term.U, at + " Uw");
    }
    EXPECT_EQ(term.b, c.B) << at;
    // A negative groundRow means no ground table row was read, so fT must stay at 1.
    if (term.groundRow >= 0) {
      const trace::StandardValue& row = t.standard.at(static_cast<size_t>(term.groundRow));
      EXPECT_EQ(row.section, "A.2.3");
      // The row's first column is the depth limit it covers; 1e-4 absorbs rounding of the printed
      // value.
      EXPECT_GE(parsedColumn(row.row, 1, 7) + 1e-4f, term.groundDepth) << at << " the row covers the depth";
      EXPECT_FLOAT_EQ(parsedColumn(row.row, 8, 7), term.fT) << at << " fT,ann is the row's";
      EXPECT_EQ(term.thetaOutside, p.basics.Te0) << at;
    } else {
      EXPECT_EQ(term.fT, 1) << at;
    }
    float lineQt = 0, lineQtn = 0;
    // With b nonzero both results use the same difference, inside minus outside, scaled by b and
    // fT with dU added to U. With b zero the line uses its own neighbour temperatures: Tj for Qt
    // and Tn for Qtn.
    if (term.b != 0) {
      const float dT = term.thetaInside - term.thetaOutside;
      lineQt = (term.U + term.dU) * term.quantity * dT * term.b * term.fT;
      lineQtn = lineQt;
    } else {
      lineQt = term.U * term.quantity * (term.thetaInside - static_cast<float>(line.Tj));
      lineQtn = term.U * term.quantity * (term.thetaInside - static_cast<float>(line.Tn));
    }
    EXPECT_EQ(term.thetaInside, static_cast<float>(rm.Ti + line.Dtkstern)) << at;
    expectSingle(lineQt, line.Qt, at + " Qt");
    expectSingle(lineQtn, line.Qtn, at + " Qtn");
    qt += lineQt;
    qtn += lineQtn;
    // Psi and Chi lines count wholly as bridges. Other lines contribute only their dU share, taken
    // against the room's Te and the component's b.
    bridges += isPsiOrChi(m) ? lineQtn
                             : term.quantity * term.dU * (term.thetaInside - static_cast<float>(rm.Te)) * c.B;
    if (term.floor) floorQ += lineQt;
  }
  if (t.linesComplete) {
    EXPECT_EQ(static_cast<int>(t.lines.size()), rm.LineMax);
    expectSingle(qt, rm.lines[0].Qt, "sum Qt");
    expectSingle(qtn, rm.lines[0].Qtn, "sum Qtn");
    expectSingle(bridges, rm.Qtb, "Qtb");
    // Floor heat is scaled down when the traced floor area exceeds the room area; floorArea 40, Ar
    // 30 and 1000 W give 750 W.
    if (t.floorArea > rm.Ar && t.floorArea > 0) floorQ = floorQ * rm.Ar / t.floorArea;
    expectSingle(floorQ, rm.Qar, "Qar");
  }
  // A room whose trace stopped early has only transmission terms to check.
  if (!t.complete) return;

  // Ventilation.
  float vinf = 0;
  switch (t.infiltration) {
    case trace::InfiltrationPath::Envelope:
      vinf = t.Aenv * t.n50 * t.fqvz;
      break;
    case trace::InfiltrationPath::ZoneShare:
      // The zone's leakage is split by the room's share of the zone envelope, Aenv / Aenvz.
      vinf = t.Vz * t.n50 * t.fqvz * t.Aenv / t.Aenvz;
      break;
    case trace::InfiltrationPath::Fallback:
      // Without an envelope path the infiltration falls back to 0.05 of the room volume.
      vinf = 0.05f * rm.Vr;
      break;
    case trace::InfiltrationPath::None:
      break;
  }
  EXPECT_EQ(t.Aenv, rm.Aenv);
  EXPECT_EQ(t.n50, p.basics.N50);
  expectSingle(vinf, rm.Vinf, "qv,inf");
  expectSingle(t.nmin * rm.Vr, rm.Vmin, "qv,min");
  const float dT = static_cast<float>(rm.Ti) + rm.Dtistern - static_cast<float>(rm.Te);
  EXPECT_EQ(t.dT, dT);
  // The effective supply and transfer flows divide by dT, so they are checked only when Te lies
  // below Ti.
  if (rm.Te < rm.Ti) {
    expectSingle(t.Vsu * (static_cast<float>(rm.Ti) + rm.Dtistern - t.Tsu) / dT, rm.Vsufv,
                 "qv,sup effective");
    expectSingle(t.Vsuj * (static_cast<float>(rm.Ti) + rm.Dtistern - t.Tsuj) / dT, rm.Vsujfv,
                 "qv,transfer effective");
  }
  // Rooms with an opening take the larger of infiltration plus mechanical infiltration and the
  // minimum flow left after supply and transfer. Rooms without one take infiltration alone.
  const float q = t.opening ? std::max(t.Vinf + t.Vmecinf, t.Vmin - t.Vsu - t.Vsuj) : t.Vinf;
  const float qvth = q + t.Vsufv + t.Vsujfv;
  expectSingle(qvth, rm.Vvr, "qv,th");
  const float qvr = qvth * t.cp * t.dT;
  expectSingle(qvr, rm.Qvr, "Qvr");

  // Heat-up, gains and the room result.
  const float qrh = static_cast<float>(t.frh) * rm.Ar;
  const float qgain = t.gain * rm.Ar;
  expectSingle(qrh, rm.Qrh, "Qrh");
  expectSingle(qgain, rm.Qgain, "Qgain");
  EXPECT_EQ(t.Qt, rm.lines[0].Qt);
  expectSingle(t.Qt + qvr + qrh - qgain, rm.Qhr, "Qhr");
  expectSingle(t.Qtn + qvr + qrh - qgain, rm.Qhrn, "Qhrn");
}

// The leakage distribution coefficients of EN 12831-1 table B.8 by shielding row and height column.
constexpr float kLeakage[5][4] = {{0.03f, 0.05f, 0.08f, 0.11f},
                                  {0.09f, 0.09f, 0.09f, 0.11f},
                                  {0.07f, 0.07f, 0.09f, 0.11f},
                                  {0.05f, 0.05f, 0.08f, 0.11f},
                                  {0.03f, 0.05f, 0.08f, 0.11f}};

// Re-adds the zone terms and the building result.
void expectBuildingReAdds(const Session& s, const trace::TraceSink& sink) {
  const Project& p = s.project;
  ASSERT_TRUE(sink.building.complete);
  float qvz = 0;
  for (int z : sink.building.zones) {
    const trace::ZoneTrace& t = sink.zones.at(z);
    const Zone& zn = p.zones[static_cast<size_t>(z)];
    SCOPED_TRACE("zone " + std::to_string(z));
    // A negative leakRow means the coefficient came from no table row, so nothing is compared.
    if (t.leakRow >= 0) {
      EXPECT_EQ(kLeakage[t.leakRow][t.leakColumn], zn.Fqvz);
    }
    // Rule 0 caps the divisor at 0.8. With Cda 30, Vrz 100 and H 50 the divisor is min(0.656,
    // 0.8), so tau = 91.46 and dTtau = clamp(-2.028, -3, 0) = -2.028. Rule 2 divides by the traced
    // f and clamps dTtau to 0..4.
    if (t.timeConstantRule == 0 && t.H > 0) {
      expectSingle(t.Cda * t.Vrz / std::min(0.62f + 0.00036f * t.Vrz, 0.8f) / t.H, zn.Tau, "tau");
      expectSingle(std::clamp(0.015f * zn.Tau - 3.4f, -3.0f, 0.0f), zn.Dttau, "dTtau");
    } else if (t.timeConstantRule == 2 && t.H > 0) {
      expectSingle(t.Cda * t.Vrz / t.f / t.H, zn.Tau, "tau");
      expectSingle(std::clamp(0.016f * zn.Tau - 0.8f, 0.0f, 4.0f), zn.Dttau, "dTtau");
    }
    // Gleinat scales the rooms' minimum flows only when AnzRmez exceeds 1.
    const float fiz = zn.AnzRmez > 1 ? p.basics.Gleinat : 1.0f;
    EXPECT_EQ(t.fiz, fiz);
    float vvr = 0, qv = 0, qhl = 0;
    int covered = 0;
    for (const trace::ZoneRoomTerm& term : t.roomTerms) {
      const Room& rm = p.rooms[static_cast<size_t>(term.room)];
      ASSERT_TRUE(term.room >= zn.R1 && term.room <= zn.R2);
      if (rm.Qhr != 0) ++covered;
      EXPECT_EQ(term.Vinf, rm.Vinf);
      EXPECT_EQ(term.Vmin, rm.Vmin);
      // Unlike the room result, the zone applies fiz to each room's minimum flow before comparing
      // with infiltration.
      const float q = term.opening
                          ? std::max(term.Vinf + term.Vmecinf, fiz * term.Vmin - term.Vsu - term.Vsuj)
                          : term.Vinf;
      const float qth = q + term.Vsufv + term.Vsujfv;
      const float dT = static_cast<float>(rm.Ti) + rm.Dtistern - static_cast<float>(rm.Te);
      vvr += qth;
      qv += qth * t.cp * dT;
      // The zone heat load sums each room's Qtn and its recomputed ventilation loss, not the
      // room's stored Qvr.
      qhl += rm.lines[0].Qtn + qth * t.cp * dT;
    }
    // Counts the calculated rooms in the zone range clamped to 1..kMaxRoom, so a room without a
    // zone term fails the match.
    int rooms = 0;
    for (int r = std::max<int>(zn.R1, 1); r <= std::min<int>(zn.R2, kMaxRoom); ++r)
      rooms += p.rooms[r].Qhr != 0;
    EXPECT_EQ(covered, rooms) << "every room of the zone has its term";
    expectSingle(vvr, zn.Vvrz, "Vvrz");
    expectSingle(qv, zn.Qvz, "Qvz");
    expectSingle(qhl, zn.Qhlz, "Qhlz");
    qvz += qv;
  }
  // The building adds the traced Qtn, heat-up and gains of every calculated room to the zone
  // ventilation losses summed above.
  float qtn = 0, qrh = 0, qgain = 0;
  for (const auto& [r, t] : sink.rooms) {
    const Room& rm = p.rooms[static_cast<size_t>(r)];
    if (rm.Qhr == 0) continue;
    qtn += t.Qtn;
    qrh += t.Qrh;
    qgain += t.Qgain;
  }
  expectSingle(qtn + qvz + qrh - qgain, p.building.Qhl, "Qhl");
  EXPECT_EQ(sink.building.Qhl, p.building.Qhl);
}

// Every traced room is re-added, even one with Qhr 0. The count check then requires every
// calculated room to be in the trace.
void expectAllRoomsReAdd(const Session& s, const trace::TraceSink& sink) {
  int rooms = 0;
  for (int r = 1; r <= kMaxRoom; ++r) rooms += s.project.rooms[static_cast<size_t>(r)].Qhr != 0;
  int traced = 0;
  for (const auto& [r, t] : sink.rooms) {
    traced += s.project.rooms[static_cast<size_t>(r)].Qhr != 0;
    expectRoomReAdds(s, t);
  }
  EXPECT_EQ(traced, rooms) << "every calculated room is traced";
}

// The delivered samples.
class DeliveredSampleTrace : public ::testing::TestWithParam<const char*> {};

TEST_P(DeliveredSampleTrace, TermsReAddToEveryStoredResult) {
  Session session;
  session.programDir = MIRTA_DATA;
  ASSERT_TRUE(LoadStartupFiles(session).ok);
  MessageSink sink;
  ASSERT_TRUE(OpenProject(session, (std::filesystem::path(MIRTA_DATA) / GetParam()).string(), sink).read.ok);
  // The copy is taken before the traced run, so the later untraced run starts from the same
  // inputs.
  Session plain = session;
  trace::TraceSink trace;
  const RecalcReport report = RecalculateAll(session, &trace);
  ASSERT_EQ(report.result.outcome, BuildingOutcome::Completed);
  expectAllRoomsReAdd(session, trace);
  expectBuildingReAdds(session, trace);
  // The expected title is the first standard line without trailing blanks; an all-blank line gives
  // npos + 1 = 0 and so an empty title.
  EXPECT_EQ(trace.standardTitle, session.Stdrd[0].substr(0, session.Stdrd[0].find_last_not_of(' ') + 1));
  bool ground = false;
  for (const auto& [r, t] : trace.rooms)
    for (const trace::LineTerm& l : t.lines) ground = ground || l.groundRow >= 0;
  EXPECT_TRUE(ground) << "the samples read the ground table";

  // The same results without the trace.
  RecalculateAll(plain);
  // Tracing must leave every room, zone and building result unchanged.
  EXPECT_TRUE(plain.project.rooms == session.project.rooms);
  EXPECT_TRUE(plain.project.zones == session.project.zones);
  EXPECT_EQ(plain.project.building, session.project.building);
}

INSTANTIATE_TEST_SUITE_P(Samples, DeliveredSampleTrace, ::testing::Values("Beispiel.dh", "Exemple.dh"));

// Generated projects: every component method, high rooms, heated and
// unheated neighbours, supply, transfer and mechanical air, rooms with and
// without an opening, the default minimum air change, two zones.
Session generatedProject(int sprak) {
  Session s = makeSession(sprak);
  Project& p = s.project;
  opaque(s, 1, 0.30f);                   // wall, layers
  window(s, 2);                          // window
  opaque(s, 3, 0.25f, 1, 2);             // entered U
  opaque(s, 4, 0.10f, 1, 3);             // Psi
  opaque(s, 5, 0.50f, 1, 4);             // Chi
  opaque(s, 6, 0.40f, 1, 5).Zue = 1.2f;  // ground floor
  opaque(s, 7, 0.80f, 0, 0);             // to a heated neighbour
  opaque(s, 8, 0.60f, 0.5f, 0);          // to an unheated room
  Component& door = opaque(s, 9, 1.8f, 1, 2);
  door.Tuer = 1;
  p.basics.ZoneCount = 2;
  p.zones[1].R2 = 10;
  p.zones[2] = p.zones[1];
  p.zones[2].Zon = "OG";
  p.zones[2].R1 = 11;
  p.zones[2].R2 = 20;
  p.zones[2].Tsuz = 18;

  room(s, 1, "Wohnen", 6, 5, 2.5f);
  line(s, 1, 1, 4, 1, 6, 2.5f, 1, 3.6f).Fc = 0.05f;
  line(s, 1, 2, 4, 2, 1.2f, 1.5f, 2);  // reference size
  line(s, 1, 3, 6, 2, 1.6f, 1.5f);     // other size: U recomputed
  line(s, 1, 4, 4, 4, 6, 0, 2);        // Psi, L 6 m twice
  line(s, 1, 5, 4, 5, 0, 0, 3);        // Chi, 3 pieces
  line(s, 1, 6, 10, 6, 6, 5);          // ground floor
  RoomLine& heated = line(s, 1, 7, 9, 7, 6, 5);
  heated.Tj = 16;
  heated.Tn = 18;  // Tn above Tj: warning
  line(s, 1, 8, 2, 8, 5, 2.5f);
  p.rooms[1].Frh = 8;
  p.rooms[1].Figain = 2;

  Room& high = room(s, 2, "Halle", 8, 6, 5, 18);  // high room: dTk*, dTi*
  high.Dtistern = 1.5f;
  line(s, 2, 1, 8, 3, 8, 5, 1, 4).Dtkstern = 2;
  line(s, 2, 2, 8, 9, 1.0f, 2.1f);
  line(s, 2, 3, 9, 1, 8, 6);
  high.Vda = 0;  // country default
  high.Vmecinf = 15;

  room(s, 3, "Bad", 2, 3, 2.5f, 24);  // no opening, extract only by infiltration
  line(s, 3, 1, 1, 3, 3, 2.5f);
  line(s, 3, 2, 10, 6, 2, 3);
  RoomLine& toHeated = line(s, 3, 3, 7, 7, 2, 2.5f);
  toHeated.Tj = 0;  // missing: warning
  toHeated.Tn = 20;

  room(s, 11, "Zimmer", 4, 4, 2.5f);
  line(s, 11, 1, 2, 1, 4, 2.5f, 1, 1.8f);
  line(s, 11, 2, 2, 2, 1.2f, 1.5f);
  p.rooms[11].Vsu = 40;
  p.rooms[11].Vsuj = 10;
  p.rooms[11].Tsuj = 20;

  room(s, 12, "Flur", 5, 2, 2.5f);  // only interior: no envelope of its own
  line(s, 12, 1, 6, 8, 5, 2.5f);
  p.rooms[12].Vsuj = 30;
  p.rooms[12].Tsuj = 12;  // transfer air temperature out of range: warning

  MessageSink sink;
  // The rooms are calculated once before the building run so that they count as existing rooms.
  for (int r : {1, 2, 3, 11, 12}) NcalcRa(s, r, sink);  // so that the rooms exist
  return s;
}

// A named project variant: the language index, a change applied after generation, and the outcome
// the building run must reach.
struct GeneratedCase {
  const char* name;
  int sprak;
  std::function<void(Session&)> change;
  BuildingOutcome outcome;
};

const GeneratedCase kGenerated[] = {
    {"Swiss", 0, [](Session&) {}, BuildingOutcome::Completed},
    {"French", 1, [](Session&) {}, BuildingOutcome::Completed},
    {"German", 2, [](Session&) {}, BuildingOutcome::Completed},
    {"Austrian", 3, [](Session&) {}, BuildingOutcome::Completed},
    {"German, four zones", 2,
     [](Session& s) {
       s.project.basics.ZoneCount = 4;
       s.project.zones[3] = s.project.zones[1];
       s.project.zones[3].R1 = 21;
       s.project.zones[3].R2 = 30;
       s.project.zones[4] = s.project.zones[3];
       s.project.zones[4].R1 = 31;
       s.project.zones[4].R2 = 40;
     },
     BuildingOutcome::Completed},
    {"no shielding, high zone", 0,
     [](Session& s) {
       s.project.basics.Glage = 1;
       s.project.zones[1].Hr = 12;
       s.project.zones[2].Hub = 60;
     },
     BuildingOutcome::Completed},
    {"room without designation stops", 0, [](Session& s) { s.project.rooms[3].Rbez.clear(); },
     BuildingOutcome::Stopped},
    {"ground table overflow fails the rooms", 0,
     [](Session& s) {
       // Nine extra rows are inserted after the section heading. Resizing to kStdrdLines drops the
       // tail again, so the table keeps its length and the ground section now holds more rows than
       // the calculation accepts.
       const int key = 2;  // "A.2.3" of the test standard text
       std::vector<std::string> rows;
       for (int i = 0; i < 9; ++i) rows.push_back("    " + std::to_string(i + 1) + ".0   0.50");
       s.Stdrd.insert(s.Stdrd.begin() + key + 2, rows.begin(), rows.end());
       s.Stdrd.resize(kStdrdLines);
     },
     BuildingOutcome::Stopped},
};

TEST(GeneratedTrace, TermsReAddToEveryStoredResult) {
  // Each case builds a fresh project, so one case's change cannot leak into the next.
  for (const GeneratedCase& c : kGenerated) {
    SCOPED_TRACE(c.name);
    Session s = generatedProject(c.sprak);
    c.change(s);
    MessageSink sink;
    trace::TraceSink trace;
    const BuildingCalcResult result = NcalcGeb(s, sink, nullptr, &trace);
    ASSERT_EQ(result.outcome, c.outcome) << sink.error;
    expectAllRoomsReAdd(s, trace);
    if (result.outcome == BuildingOutcome::Completed) {
      expectBuildingReAdds(s, trace);
      EXPECT_TRUE(trace.building.stop.empty());
    } else {
      EXPECT_FALSE(trace.building.complete);
      EXPECT_EQ(trace.building.stop, sink.error);
    }
    // What the generated rooms cover.
    std::set<int> methods;
    bool corrected = false, tnAboveTj = false, highRoom = false;
    for (const auto& [r, t] : trace.rooms) {
      for (const trace::LineTerm& l : t.lines) {
        methods.insert(l.method);
        corrected = corrected || l.windowSizeCorrected;
        // Tn above Tj only matters on lines with b 0, where the two neighbour temperatures feed Qt
        // and Qtn separately.
        tnAboveTj = tnAboveTj || (l.b == 0 && l.Tn > l.Tj);
      }
      highRoom = highRoom || t.dTistern != 0;
    }
    if (result.outcome == BuildingOutcome::Completed) {
      // Six distinct methods prove the generated lines reach every component method; the same
      // flags are skipped for stopped runs.
      EXPECT_EQ(methods.size(), 6u);
      EXPECT_TRUE(corrected && tnAboveTj && highRoom);
    }
  }
}

TEST(GeneratedTrace, RoomsCarryTheirMessagesAndFailures) {
  Session s = generatedProject(0);
  // Room 3 loses its designation, so its calculation fails, while room 1 still completes with a
  // warning.
  s.project.rooms[3].Rbez.clear();
  MessageSink sink;
  trace::TraceSink trace;
  NcalcRa(s, 1, sink, &trace);
  EXPECT_NE(sink.warning.find("Tn >Tj"), std::string::npos);
  EXPECT_TRUE(trace.rooms.at(1).complete);
  NcalcRa(s, 3, sink, &trace);
  EXPECT_EQ(trace.rooms.at(3).error, sink.error);
  EXPECT_FALSE(trace.rooms.at(3).error.empty());
  // A failed room still re-adds: the checks stop after transmission when the trace is incomplete.
  expectRoomReAdds(s, trace.rooms.at(3));

  // A second calculation replaces the room's terms.
  NcalcRa(s, 1, sink, &trace);
  // Room 1 has eight lines, so a count of 8 rather than 16 shows the second run replaced the terms
  // instead of appending them.
  EXPECT_EQ(trace.rooms.at(1).lines.size(), 8u);
  expectRoomReAdds(s, trace.rooms.at(1));
}

TEST(GeneratedTrace, InputsAndStandardValuesNameTheirPlace) {
  Session s = generatedProject(0);
  MessageSink sink;
  trace::TraceSink trace;
  NcalcRa(s, 1, sink, &trace);
  const trace::RoomTrace& t = trace.rooms.at(1);
  EXPECT_EQ(trace.standardTitle, "Test-Standard 0");
  ASSERT_EQ(t.standard.size(), 1u);
  EXPECT_EQ(t.standard[0].section, "A.2.3");
  EXPECT_EQ(t.standard[0].row, "1.5   0.50");  // z 1.2 m falls in the row up to 1.5 m
  EXPECT_FLOAT_EQ(t.standard[0].value, 0.5f);
  // Finds the first recorded input with the given symbol, place and line; 0 stands for inputs that
  // belong to no line.
  auto find = [&](const std::string& symbol, trace::Place place, int line) {
    return std::find_if(t.inputs.begin(), t.inputs.end(), [&](const trace::Input& in) {
      return in.symbol == symbol && in.place == place && in.line == line;
    });
  };
  auto length = find("L", trace::Place::Line, 4);
  ASSERT_NE(length, t.inputs.end());
  EXPECT_EQ(length->index, 1);
  EXPECT_EQ(length->value, 6);
  auto u = find("U", trace::Place::Component, 0);
  ASSERT_NE(u, t.inputs.end());
  EXPECT_NE(find("Ti", trace::Place::Room, 0), t.inputs.end());
  EXPECT_NE(find("n50", trace::Place::Basics, 0), t.inputs.end());
}

}  // namespace
}  // namespace mirta
