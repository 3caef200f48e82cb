/*
 * Fills a trace::RoomTrace with the values and terms of one room's calculation. beginRoomTrace
 * opens the room's record in the sink and returns it. The trace functions then copy the results
 * for temperatures, geometry, each line, bridges, infiltration, ventilation and the final heat
 * load into it, and endRoomTrace records the error and zone. Alongside the values, input()
 * collects the entered values that fed the result, each tagged with its place and index. Standard
 * table references gather in t.standard, where a ground row is listed only once.
 */
#include "rooms/room_trace.h"

#include <algorithm>

#include "model/calc_method.h"
#include "model/text.h"

namespace mirta {

namespace {

using trace::Input;
using trace::Place;

// line defaults to 0 for inputs that do not belong to a room line.
void input(trace::RoomTrace& t, const char* symbol, Place place, int index, float value, int line = 0) {
  t.inputs.push_back(Input{symbol, place, index, line, value});
}

// Strips blanks at both ends, so "  abc " gives "abc"; a string of blanks only gives an empty
// string.
std::string trimmed(const std::string& row) {
  const size_t first = row.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return row.substr(first, row.find_last_not_of(' ') - first + 1);
}

}  // namespace

trace::RoomTrace& beginRoomTrace(trace::TraceSink& sink, const Session& s, int r) {
  // An empty Stdrd list leaves the standard title empty instead of reading a first line that is
  // not there.
  sink.standardTitle = s.Stdrd.empty() ? std::string() : trimmed(s.Stdrd[0]);
  sink.language = s.settings.Sprak;
  // The returned reference belongs to the sink; every later trace call writes through it.
  trace::RoomTrace& t = sink.beginRoom(r);
  t.name = s.project.rooms[static_cast<size_t>(r)].Rbez;
  return t;
}

void traceTemperatures(trace::RoomTrace& t, const Session& s, const Room& room, const Zone& zone) {
  const Basics& b = s.project.basics;
  t.zone = room.RoomZone;
  t.Ti = room.Ti;
  t.dTistern = room.Dtistern;
  t.thetaEref = b.Tenorm;
  t.dThum = b.Dthum;
  t.dTtau = zone.Dttau;
  t.Te = room.Te;
  t.Te0 = b.Te0;
  input(t, "Ti", Place::Room, t.room, static_cast<float>(room.Ti));
  input(t, "Te,ref", Place::Basics, 0, b.Tenorm);
  input(t, "dThum", Place::Basics, 0, b.Dthum);
  // The reference temperature is listed as a standard value only when a station is chosen and has
  // a name.
  if (b.Station > 0 && !b.StationName.empty())
    t.standard.push_back({"Te,ref", "A.4.R", trimmed(b.StationName), b.Tenorm});
}

void traceGeometry(trace::RoomTrace& t, const Room& room) {
  for (int i = 0; i < 9; ++i) t.dims[i] = room.Ll[i];
  t.Ar = room.Ar;
  t.Vr = room.Vr;
  t.dTistern = room.Dtistern;
}

void traceLine(trace::RoomTrace& t, const Room& room, int j, const Component& c, float A, float windowU,
               const GroundLine& ground) {
  const RoomLine& line = room.lines[static_cast<size_t>(j)];
  const CalcMethod m = methodOf(c);
  trace::LineTerm term;
  term.line = j;
  term.orientation = line.Ori;
  term.component = line.Art;
  term.componentName = c.Bauteilbez;
  term.method = c.Wahl;
  term.L = line.Lt;
  term.H = line.Bh;
  term.n = line.Anz;
  term.deduction = line.Aab;
  // The quantity follows the method: EnteredPsi uses length times count, EnteredChi the count
  // alone, and every other method the area A passed in by the caller.
  term.quantity = m == CalcMethod::EnteredPsi   ? line.Lt * line.Anz
                  : m == CalcMethod::EnteredChi ? line.Anz
                                                : A;
  term.componentU = c.K;
  term.U = m == CalcMethod::Window ? windowU : c.K;
  // Set only for window lines whose corrected U differs from the component's U.
  term.windowSizeCorrected = m == CalcMethod::Window && windowU != c.K;
  term.dU = isPsiOrChi(m) ? 0.0f : line.Fc;
  term.b = c.B;
  term.thetaInside = static_cast<float>(room.Ti + line.Dtkstern);
  term.thetaOutside = static_cast<float>(room.Te);
  // Ground lines with a nonzero b are traced against Te0, with the component's fT,ann and depth,
  // instead of the room's outside temperature.
  if (m == CalcMethod::Ground && c.B != 0) {
    term.fT = c.FTann;
    term.groundDepth = c.Zue;
    term.thetaOutside = t.Te0;
    if (ground.row >= 0) {
      const trace::StandardValue value{"fT,ann", "A.2.3", trimmed(ground.text), c.FTann};
      auto same = [&](const trace::StandardValue& v) {
        return v.section == value.section && v.row == value.row;
      };
      // A ground row already listed is reused, and groundRow is its index. When it is not found,
      // the end index is the position where the new entry is then pushed: with two entries and no
      // match, groundRow is 2.
      auto found = std::find_if(t.standard.begin(), t.standard.end(), same);
      term.groundRow = static_cast<int>(found - t.standard.begin());
      if (found == t.standard.end()) t.standard.push_back(value);
    }
  }
  term.Tj = line.Tj;
  term.Tn = line.Tn;
  term.Qt = line.Qt;
  term.Qtn = line.Qtn;
  // For area methods the bridge term is A·Fc·(Ti + Dtkstern − Te)·b, so A=10, Fc=0.1, Ti=20,
  // Dtkstern=0, Te=−10 and b=1 give 30; psi and chi lines report Qtn instead.
  term.bridge =
      isPsiOrChi(m) ? line.Qtn : A * line.Fc * static_cast<float>(room.Ti + line.Dtkstern - room.Te) * c.B;
  term.floor = line.Ori == 10 && !isPsiOrChi(m);
  t.lines.push_back(term);
  input(t, "L", Place::Line, t.room, line.Lt, j);
  input(t, "H", Place::Line, t.room, line.Bh, j);
  input(t, "n", Place::Line, t.room, line.Anz, j);
  input(t, "Aab", Place::Line, t.room, line.Aab, j);
  if (!isPsiOrChi(m)) input(t, "dU", Place::Line, t.room, line.Fc, j);
  // Tj and Tn are listed as inputs only when b is 0.
  if (c.B == 0) {
    input(t, "Tj", Place::Line, t.room, static_cast<float>(line.Tj), j);
    input(t, "Tn", Place::Line, t.room, static_cast<float>(line.Tn), j);
  }
  input(t, "U", Place::Component, line.Art, c.K);
  input(t, "b", Place::Component, line.Art, c.B);
}

void traceBridges(trace::RoomTrace& t, const Room& room) {
  t.Qt = room.lines[0].Qt;
  t.Qtn = room.lines[0].Qtn;
  t.Qtb = room.Qtb;
  t.Ftb = room.Ftb;
}

void traceInfiltration(trace::RoomTrace& t, const Session& s, const Room& room, const Zone& zone) {
  t.n50 = s.project.basics.N50;
  t.fqvz = zone.Fqvz;
  t.Vz = zone.Vrz;
  t.Aenvz = zone.Aenvz;
  t.Aenv = room.Aenv;
  t.Vinf = room.Vinf;
  // Language setting 2 always takes the envelope path. Otherwise the zone's envelope area decides
  // first, then the room's, and the path is None when both are 0.
  if (s.settings.Sprak == 2)
    t.infiltration = trace::InfiltrationPath::Envelope;
  else if (zone.Aenvz > 0)
    t.infiltration = trace::InfiltrationPath::ZoneShare;
  else if (room.Aenv > 0)
    t.infiltration = trace::InfiltrationPath::Fallback;
  else
    t.infiltration = trace::InfiltrationPath::None;
  input(t, "n50", Place::Basics, 0, t.n50);
}

void traceVentilation(trace::RoomTrace& t, const Session& s, const Room& room, const Zone& zone, float q) {
  t.nmin = room.Vda;
  t.Vmin = room.Vmin;
  t.Vsu = room.Vsu;
  t.Tsu = zone.Tsuz;
  t.Vsuj = room.Vsuj;
  t.Tsuj = room.Tsuj;
  t.Vsufv = room.Vsufv;
  t.Vsujfv = room.Vsujfv;
  t.opening = room.HasOpening == 1;
  t.Vmecinf = room.Vmecinf;
  t.qOpening = room.Vinf + room.Vmecinf;
  // The minimum flow still to be covered: Vmin less the supply and transfer flows.
  t.qMinimum = room.Vmin - room.Vsu - room.Vsuj;
  t.q = q;
  t.qvth = room.Vvr;
  t.cp = s.project.basics.Cpvol;
  t.dT = static_cast<float>(room.Ti) + room.Dtistern - static_cast<float>(room.Te);
  t.Qvr = room.Qvr;
  // nmin is listed as an input only when t.nminDefault is not set.
  if (!t.nminDefault) input(t, "nmin", Place::Room, t.room, room.Vda);
  input(t, "qv,sup", Place::Room, t.room, room.Vsu);
  input(t, "qv,transfer", Place::Room, t.room, room.Vsuj);
  input(t, "qv,mech,inf", Place::Room, t.room, room.Vmecinf);
  input(t, "rho cp", Place::Basics, 0, t.cp);
}

void traceResult(trace::RoomTrace& t, const Room& room) {
  t.Qt = room.lines[0].Qt;
  t.Qtn = room.lines[0].Qtn;
  t.frh = room.Frh;
  t.Qrh = room.Qrh;
  t.gain = room.Figain;
  t.Qgain = room.Qgain;
  t.Qhr = room.Qhr;
  t.Qhrn = room.Qhrn;
  // Only traceResult sets complete; a trace closed without reaching it does not get complete set
  // here.
  t.complete = true;
  input(t, "fRH", Place::Room, t.room, static_cast<float>(room.Frh));
  input(t, "phi,gain", Place::Room, t.room, room.Figain);
}

void endRoomTrace(trace::RoomTrace& t, const Room& room, const MessageSink& sink) {
  t.error = sink.error;
  // The zone is written again at the end, after the calculation has run.
  t.zone = room.RoomZone;
}

}  // namespace mirta
