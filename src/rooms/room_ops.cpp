/*
 * Clears and copies room records, and copies ranges of lines between rooms. Copying adapts
 * heights: a value equal to the source zone's reference becomes the target zone's reference, with
 * room heights measured against Hr and line heights against Hr + Dh. CheckLineCopy validates and
 * corrects a line-copy request, and CopyLines copies only after it passes.
 */
#include "rooms/room_ops.h"

#include <cmath>

namespace mirta {

namespace {

Room& roomAt(Project& p, int r) { return p.rooms[static_cast<size_t>(r)]; }

// Zone of a room for the height references; zone 0 when out of range.
const Zone& zoneOf(const Project& p, const Room& room) {
  // A RoomZone outside 0..kMaxZone falls back to zone 0, so reference heights are always read from
  // inside the zones array.
  int z = room.RoomZone >= 0 && room.RoomZone <= kMaxZone ? room.RoomZone : 0;
  return p.zones[static_cast<size_t>(z)];
}

bool validRoom(int r) { return r >= 1 && r <= kMaxRoom; }

// Qt is not copied here: CopVar sets it itself, and CopyLines leaves the target's value.
void copyLine(const RoomLine& from, RoomLine& to, float storeySource, float storeyTarget) {
  to.Ori = from.Ori;
  to.Art = from.Art;
  to.Lt = from.Lt;
  // Lines with orientation 9 or 10 keep their height unchanged; all others are adapted to the
  // target storey height.
  to.Bh = (from.Ori == 9 || from.Ori == 10) ? from.Bh : AdaptHeight(from.Bh, storeySource, storeyTarget);
  to.Anz = from.Anz;
  to.Aab = from.Aab;
  to.Dtkstern = from.Dtkstern;
  to.Fc = from.Fc;
  to.Tj = from.Tj;
  to.Tn = from.Tn;
}

}  // namespace

float AdaptHeight(float value, float sourceReference, float targetReference) {
  // Only a value matching the source reference is replaced: with references 2.5 and 2.8, a height
  // of 2.5 becomes 2.8 while 3.0 stays 3.0.
  return std::fabs(value - sourceReference) > 0.005f ? value : targetReference;
}

void DelRaum(Project& project, int r) {
  if (!validRoom(r)) return;
  Room& room = roomAt(project, r);
  // The supply temperature lives on the zone, so zeroing it affects every room of that zone.
  if (room.RoomZone >= 0 && room.RoomZone <= kMaxZone)
    project.zones[static_cast<size_t>(room.RoomZone)].Tsuz = 0;
  const int16_t zone = room.RoomZone;
  // Resetting to a default Room clears every field; RoomZone is then restored so the room stays in
  // its zone.
  room = Room{};
  room.RoomZone = zone;
}

void CopVar(Project& project, int target, int source) {
  if (!validRoom(target) || !validRoom(source)) return;
  const Room& s = roomAt(project, source);
  Room& t = roomAt(project, target);
  const Zone& zs = zoneOf(project, s);
  const Zone& zt = zoneOf(project, t);
  t.Rbez = s.Rbez;
  t.Ti = s.Ti;
  t.Te = s.Te;
  t.Ar = s.Ar;
  t.LineMax = s.LineMax;
  // Indices 2, 5 and 8 (k % 3 == 2) are the heights of the three parts and are adapted against Hr;
  // lengths and widths are copied as they are.
  for (int k = 0; k < 9; ++k) t.Ll[k] = (k % 3 == 2) ? AdaptHeight(s.Ll[k], zs.Hr, zt.Hr) : s.Ll[k];
  const float storeySource = zs.Hr + zs.Dh;
  const float storeyTarget = zt.Hr + zt.Dh;
  for (int j = 1; j <= s.LineMax && j <= kMaxLine; ++j) {
    const RoomLine& from = s.lines[static_cast<size_t>(j)];
    RoomLine& to = t.lines[static_cast<size_t>(j)];
    copyLine(from, to, storeySource, storeyTarget);
    to.Qt = from.Qt;
  }
  t.Vinf = s.Vinf;
  t.Vda = s.Vda;
  t.Vmin = s.Vmin;
  t.Vsu = s.Vsu;
  const int zsIndex = s.RoomZone, ztIndex = t.RoomZone;
  // The source zone's supply temperature is copied onto the target zone, so it applies to every
  // room of that zone.
  if (zsIndex >= 0 && zsIndex <= kMaxZone && ztIndex >= 0 && ztIndex <= kMaxZone)
    project.zones[static_cast<size_t>(ztIndex)].Tsuz = project.zones[static_cast<size_t>(zsIndex)].Tsuz;
  t.Vsufv = s.Vsufv;
  t.Vsuj = s.Vsuj;
  t.Tsuj = s.Tsuj;
  t.Vsujfv = s.Vsujfv;
  t.Vvr = s.Vvr;
  t.Vmecinf = s.Vmecinf;
  t.lines[0].Qt = s.lines[0].Qt;
  t.Qvr = s.Qvr;
  t.Frh = s.Frh;
  t.Dtistern = s.Dtistern;
  t.Qrh = s.Qrh;
  t.Qhr = s.Qhr;
  t.Qar = s.Qar;
  t.Qhrn = s.Qhrn;
  t.QhrAr = s.QhrAr;
  t.Nth = s.Nth;
  t.Ftb = s.Ftb;
  t.Qtb = s.Qtb;
  t.Figain = s.Figain;
  t.Qgain = s.Qgain;
  for (int k = 1; k <= 10; ++k) t.AoriR[k] = s.AoriR[k];
  t.Aw = s.Aw;
  // RoomOk carries over only between rooms of the same zone; otherwise it is 0, which the room
  // list shows as " - ".
  t.RoomOk = (s.RoomZone == t.RoomZone) ? s.RoomOk : int16_t{0};
  project.basics.ResultsOk = 0;
}

bool CheckLineCopy(const Session& session, LineCopyRequest& q, MessageSink& sink, std::string& label) {
  const Project& p = session.project;
  const int sprak = session.settings.Sprak;
  sink.error.clear();
  sink.warning.clear();
  label.clear();
  // The request is corrected in place, so the caller sees N0 and N1 as adjusted.
  if (q.n0 <= 0) q.n0 = 1;
  if (validRoom(q.source) && q.n1 > p.rooms[static_cast<size_t>(q.source)].LineMax)
    q.n1 = p.rooms[static_cast<size_t>(q.source)].LineMax;
  const int last = q.targetLine + q.n1 - q.n0;
  // The target room and the first target line must be valid as well, so that
  // nothing is read or written outside rooms 1..5000 and lines 1..50.
  bool valid = validRoom(q.source) && validRoom(q.target) && q.targetLine >= 1 && q.n0 > 0 &&
               q.n1 <= kMaxLine && q.n1 >= q.n0 && last <= kMaxLine;
  if (!valid) {
    sink.setError(tr(sprak, "Unzulässige Eingabe R oder N", "Entrée R ou N inadmissible"));
    return false;
  }
  const Room& s = p.rooms[static_cast<size_t>(q.source)];
  for (int i = q.n0; i <= q.n1; ++i) {
    const RoomLine& line = s.lines[static_cast<size_t>(i)];
    if (line.Ori == 0 || line.Art == 0) {
      sink.setError(tr(sprak, "Inkorrekte Zeile nicht kopierbar", "Ne pas copier une ligne incorrecte"));
      return false;
    }
  }
  const Room& t = p.rooms[static_cast<size_t>(q.target)];
  // Each occupied target line adds the overwrite warning; the check still returns true and leaves
  // the decision to the caller.
  for (int k = q.targetLine; k <= last; ++k)
    if (t.lines[static_cast<size_t>(k)].Ori != 0)
      sink.addWarning(tr(sprak, "Bereits belegte Zeilen überschreiben?", "Supprimer des lignes existantes?"));
  label = " R = " + std::to_string(q.target) + "      N = " + std::to_string(q.targetLine) + " - " +
          std::to_string(last);
  return true;
}

// The request is taken by value, so CheckLineCopy's corrections do not reach the caller.
bool CopyLines(Session& session, LineCopyRequest q) {
  MessageSink sink;
  std::string label;
  if (!CheckLineCopy(session, q, sink, label)) return false;
  Project& p = session.project;
  const Room& s = p.rooms[static_cast<size_t>(q.source)];
  Room& t = p.rooms[static_cast<size_t>(q.target)];
  const Zone& zs = zoneOf(p, s);
  const Zone& zt = zoneOf(p, t);
  // Read every source line first: source and target may be the same room.
  std::vector<RoomLine> copied;
  for (int i = q.n0; i <= q.n1; ++i) copied.push_back(s.lines[static_cast<size_t>(i)]);
  for (size_t k = 0; k < copied.size(); ++k)
    copyLine(copied[k], t.lines[static_cast<size_t>(q.targetLine) + k], zs.Hr + zs.Dh, zt.Hr + zt.Dh);
  const int last = q.targetLine + q.n1 - q.n0;
  // LineMax is only ever raised, so copying into the middle of a longer room keeps its later
  // lines.
  if (t.LineMax < last) t.LineMax = static_cast<int16_t>(last);
  return true;
}

}  // namespace mirta
