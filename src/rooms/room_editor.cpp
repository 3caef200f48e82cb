/*
 * Implements the room editor's decisions on the project model: room and line numbers are checked
 * against 1..kMaxRoom and 1..kMaxLine, and a line's component is found through its Art, with
 * component 0 for an Art out of range. The component's calculation method and factor B decide
 * which line fields are open, what an empty field proposes, and how deductions and thermal-bridge
 * lengths are summed from the lines above. Inserting, deleting and moving work on the fixed line
 * slots 1..kMaxLine. Numbers are shown in the shortest text that reads back to the stored float,
 * inside row, tooltip and help-line texts.
 */
#include "rooms/room_editor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "model/calc_method.h"
#include "model/messages.h"
#include "model/numeric.h"
#include "model/text.h"
#include "rooms/room_calc.h"

namespace mirta {

namespace {

bool validRoom(int r) { return r >= 1 && r <= kMaxRoom; }
bool validLine(int c) { return c >= 1 && c <= kMaxLine; }

// An out-of-range RoomZone is read as zone 0 and is never used as an index itself.
const Zone& zoneOf(const Project& p, const Room& room) {
  const int z = room.RoomZone >= 0 && room.RoomZone <= kMaxZone ? room.RoomZone : 0;
  return p.zones[static_cast<size_t>(z)];
}

// floor(x * 10^n + 0.5) / 10^n in single precision.
float shown(double x, int n) { return static_cast<float>(roundShown(x, n)); }

// A_ = -1 marks an emptied line: EditRowArea returns no text for it, and LineRow leaves A_ blank
// because it is not above 0.
void emptyLine(RoomLine& line) {
  line = RoomLine{};
  line.Aab = -1;
}

// The fields that move with a line when lines are inserted or deleted.
void moveLine(const RoomLine& from, RoomLine& to) {
  // Only these eleven fields move. Other RoomLine fields such as Fneu stay in their slot, so after
  // an insert or delete they belong to whichever line lands there.
  to.Ori = from.Ori;
  to.Art = from.Art;
  to.Lt = from.Lt;
  to.Bh = from.Bh;
  to.Anz = from.Anz;
  to.Aab = from.Aab;
  to.Fc = from.Fc;
  to.Dtkstern = from.Dtkstern;
  to.Tj = from.Tj;
  to.Tn = from.Tn;
  to.Qt = from.Qt;
}

std::string num(double v, char sep) { return ShortNumber(v, sep); }
// Narrows to float and int16_t for FormatNum, so digits beyond single precision are dropped.
std::string fmt(double v, int width, int decimals, char sep) {
  return FormatNum(static_cast<float>(v), static_cast<int16_t>(width), static_cast<int16_t>(decimals), sep);
}

}  // namespace

std::string ShortNumber(double value, char decimalSep) {
  // NaN and infinities print as "0".
  if (!std::isfinite(value)) return "0";
  char buf[64];
  // The fewest significant digits (up to 7) that give back the stored single
  // value: a typed 8.22 shows as 8.22, not as 8.219999 (its nearest float).
  // A computed value without such a short form shows with 7 digits.
  const float stored = static_cast<float>(value);
  int digits = 1;
  for (; digits <= 7; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, value);
    if (std::strtof(buf, nullptr) == stored) break;
  }
  // No length up to 7 reproduced the float, so 7 significant digits are used as they stand.
  if (digits > 7) std::snprintf(buf, sizeof buf, "%.7g", value);
  std::string t = buf;
  // %g switches to exponent form for very small or very large magnitudes. Such text is rewritten
  // in fixed notation with 7 decimals and trailing zeros cut: 1e-05 gives "0.0000100" and then
  // "0.00001", while 1e-9 gives "0.0000000", which is cut to "0".
  if (t.find('e') != std::string::npos) {
    std::snprintf(buf, sizeof buf, "%.7f", value);
    t = buf;
    while (!t.empty() && t.back() == '0') t.pop_back();
    if (!t.empty() && t.back() == '.') t.pop_back();
  }
  // A negative zero, or a tiny negative value cut to "-0" above, shows as "0".
  if (t == "-0") t = "0";
  for (char& ch : t)
    if (ch == '.') ch = decimalSep;
  return t;
}

// Any text that ReadOrientation rejects gives 0, the code of an empty line.
int16_t OrientationFromText(std::string_view typed) { return ReadOrientation(typed).value_or(int16_t{0}); }

std::optional<int16_t> ReadOrientation(std::string_view typed) {
  // The exact words give codes 1..8 in this order: NE 1, E 2, SE 3, S 4, SW 5, W 6, NW 7, N 8.
  static const char* const words[] = {"NE", "E", "SE", "S", "SW", "W", "NW", "N"};
  const std::string t = text::upper(text::trim(typed));
  for (int k = 0; k < 8; ++k)
    if (t == words[k]) return static_cast<int16_t>(k + 1);
  // The exact words are checked before these prefixes, so any other text beginning with O or H
  // gives 9 and with U or B gives 10. "SO" is not caught here and goes on to the number check.
  if (text::startsWith(t, "O") || text::startsWith(t, "H")) return int16_t{9};
  if (text::startsWith(t, "U") || text::startsWith(t, "B")) return int16_t{10};
  // Only non-empty text without a leading number is rejected; empty text goes on to the number
  // reading.
  if (!t.empty() && screenNumberLength(t) == 0) return std::nullopt;
  const double v = leadingScreenNumber(t);
  if (v <= 0) return int16_t{0};
  if (v > 10) return int16_t{10};
  // At this point v lies in (0, 10], so the rounded code is between 0 and 10.
  return static_cast<int16_t>(roundHalfEven(v));
}

// Sprak 1 gives the French text; any other value gives the German one.
std::string UnknownOrientationMessage(int sprak, std::string_view typed) {
  const std::string word = text::trim(typed);
  if (sprak == 1) return " Orientation inconnue: " + word + "   (N NE E SE S SW W NW, haut, bas, 1-10)";
  return " Orientierung unbekannt: " + word + "   (N NE E SE S SW W NW, oben, unten, 1-10)";
}

// A component counts as glazed only when its g value is above 0. Doors (Tuer 1) and designations
// beginning with "-" also count as openings. Opaque then excludes every opening and every Psi or
// Chi method.
bool IsGlazed(const Component& c) { return c.G > 0; }
bool IsOpening(const Component& c) {
  return IsGlazed(c) || c.Tuer == 1 || text::startsWith(c.Bauteilbez, "-");
}
bool IsOpaque(const Component& c) { return !IsOpening(c) && !isPsiOrChi(methodOf(c)); }

const Component& LineComponent(const Project& p, const RoomLine& line) {
  const int art = line.Art >= 1 && line.Art <= kMaxComponent ? line.Art : 0;
  return p.components[static_cast<size_t>(art)];
}

namespace {

// The locks of line c; clear(open, value) is called for every lockable value.
template <typename Line, typename Clear>
LineLocks lineLocks(const Project& p, Line& line, Clear&& clear) {
  // Every field starts open. A Window line locks only the deduction, an EnteredPsi line also locks
  // B,H, and an EnteredChi line also locks L.
  LineLocks locks;
  const Component& k = LineComponent(p, line);
  switch (methodOf(k)) {
    case CalcMethod::Window:
      locks.deduction = false;
      break;
    case CalcMethod::EnteredPsi:
      locks.widthHeight = locks.deduction = false;
      break;
    case CalcMethod::EnteredChi:
      locks.length = locks.widthHeight = locks.deduction = false;
      break;
    default:
      break;
  }
  // Tj and Tn are open only when B is 0; any other B locks them. dU is open only for B above 0
  // with one of the four listed methods.
  locks.temperatures = k.B == 0;
  locks.du = k.B > 0 && (methodOf(k) == CalcMethod::Layers || methodOf(k) == CalcMethod::Window ||
                         methodOf(k) == CalcMethod::EnteredU || methodOf(k) == CalcMethod::Ground);
  // Tj and Tn share one flag. The same walk serves writing (LockLineFields) and reading
  // (LineLocksOf) through the clear callback.
  clear(locks, locks.length, line.Lt);
  clear(locks, locks.widthHeight, line.Bh);
  clear(locks, locks.deduction, line.Aab);
  clear(locks, locks.temperatures, line.Tj);
  clear(locks, locks.temperatures, line.Tn);
  clear(locks, locks.du, line.Fc);
  return locks;
}

}  // namespace

// For an invalid room or line, the result is the default, all open with changed false, and nothing
// is written.
LineLocks LockLineFields(Project& p, int r, int c) {
  if (!validRoom(r) || !validLine(c)) return {};
  RoomLine& line = p.rooms[static_cast<size_t>(r)].lines[static_cast<size_t>(c)];
  return lineLocks(p, line, [](LineLocks& locks, bool open, auto& value) {
    // Open fields and locked fields already at 0 are left alone, so changed reports only values
    // that were actually zeroed.
    if (open || value == 0) return;
    value = 0;
    locks.changed = true;
  });
}

LineLocks LineLocksOf(const Project& p, int r, int c) {
  if (!validRoom(r) || !validLine(c)) return {};
  const RoomLine& line = p.rooms[static_cast<size_t>(r)].lines[static_cast<size_t>(c)];
  return lineLocks(p, line, [](LineLocks& locks, bool open, const auto& value) {
    // Reports what LockLineFields would zero, without writing.
    if (!open && value != 0) locks.changed = true;
  });
}

// Ll holds three parts, each as two floor dimensions and a height. For example, 4×5×2.5 and 2×3×5
// give Ar = 26 and Vr = 80, so h = 3.08 and the raised-room fields are cleared. A room with Ar 0
// gets h = 0 and counts as below 4 m.
bool ApplyRoomGeometry(Room& room) {
  const float* l = room.Ll;
  room.Ar = l[0] * l[1] + l[3] * l[4] + l[6] * l[7];
  room.Vr = l[0] * l[1] * l[2] + l[3] * l[4] * l[5] + l[6] * l[7] * l[8];
  const float h = room.Ar > 0 ? room.Vr / room.Ar : 0.0f;
  if (h < 4.0f) {
    for (int j = 1; j <= kMaxLine; ++j) room.lines[static_cast<size_t>(j)].Dtkstern = 0;
    room.Dtistern = 0;
    return false;
  }
  return true;
}

std::optional<float> ProposeDimension(const Project& p, int r, int i) {
  if (!validRoom(r) || i < 0 || i > 8) return std::nullopt;
  const Room& room = p.rooms[static_cast<size_t>(r)];
  const float* l = room.Ll;
  // A field that already holds a value gets no proposal.
  if (l[i] != 0) return std::nullopt;
  float value = 0;
  switch (i) {
    case 1:
    case 4:
    case 7:
      // The second floor dimension of each part proposes 1 once the first dimension is set.
      if (l[i - 1] != 0) value = 1;
      break;
    case 2:
      if (l[0] != 0) value = zoneOf(p, room).Hr;
      break;
    case 5:
    case 8:
      // The heights of parts 2 and 3 copy the height of the part before (l[i-3]), once their own
      // first dimension (l[i-2]) is set. Indices 0, 3 and 6 get no proposal.
      if (l[i - 2] != 0) value = l[i - 3];
      break;
    default:
      break;
  }
  // A proposal of 0, for example from a zone whose Hr is 0, counts as none.
  if (value == 0) return std::nullopt;
  return value;
}

std::optional<float> ProposeLength(const Project& p, int r, int c) {
  if (!validRoom(r) || !validLine(c)) return std::nullopt;
  const Room& room = p.rooms[static_cast<size_t>(r)];
  const RoomLine& line = room.lines[static_cast<size_t>(c)];
  if (line.Lt != 0) return std::nullopt;
  const Component& k = LineComponent(p, line);
  if (methodOf(k) == CalcMethod::Window) return k.Bmau;
  // Codes 9 and 10 are up and down. For a floor area of 20 m2, √20 = 4.472, and (4.912)(4.592) =
  // 22.56 is larger than 1.11·20 = 22.2, so 22.6 is proposed. A room without floor area gets 0,
  // not nothing.
  if ((line.Ori == 9 || line.Ori == 10) && !IsGlazed(k) && !isPsiOrChi(methodOf(k))) {
    if (room.Ar <= 0) return 0.0f;
    const double root = std::sqrt(static_cast<double>(room.Ar));
    const double estimate = std::max((root + 0.44) * (root + 0.12), 1.11 * room.Ar);
    return shown(estimate, 1);
  }
  return std::nullopt;
}

std::optional<float> ProposeWidthHeight(const Project& p, int r, int c) {
  if (!validRoom(r) || !validLine(c)) return std::nullopt;
  const Room& room = p.rooms[static_cast<size_t>(r)];
  const RoomLine& line = room.lines[static_cast<size_t>(c)];
  const Component& k = LineComponent(p, line);
  // No proposal when B,H is set, when the line has no orientation, or when the component's K is 0.
  if (line.Bh != 0 || line.Ori <= 0 || k.K == 0) return std::nullopt;
  if (methodOf(k) == CalcMethod::Window) return k.Hmau;
  if (isPsiOrChi(methodOf(k))) return 0.0f;
  const Zone& z = zoneOf(p, room);
  // Storey height of an opaque wall is the mean room height Vr/Ar plus the zone's Dh, rounded to
  // 0.01. For example, 2.5 + 0.3 gives 2.80. Without a positive Dh the wall gets 1.
  if (!IsGlazed(k) && k.Tuer != 1 && line.Ori < 9 && room.Ar != 0 && z.Dh > 0)
    return static_cast<float>(std::floor(100.0 * (z.Dh + room.Vr / room.Ar) + 0.5) / 100.0);
  return 1.0f;
}

float ProposeDeduction(const Project& p, int r, int c) {
  if (!validRoom(r) || !validLine(c) || c == 1) return 0;
  const Room& room = p.rooms[static_cast<size_t>(r)];
  const RoomLine& current = room.lines[static_cast<size_t>(c)];
  if (!IsOpaque(LineComponent(p, current)) || text::startsWith(LineComponent(p, current).Bauteilbez, "-"))
    return 0;
  double sum = 0;
  // The walk stops at the first line above that changes orientation or is not an opening. For
  // example, windows of 1.2×1.5×2 and a door of 0.9×2.1×1 sum to 3.6 + 1.89, which is proposed as
  // 5.5.
  for (int j = c - 1; j >= 1; --j) {
    const RoomLine& above = room.lines[static_cast<size_t>(j)];
    if (above.Ori != current.Ori || !IsOpening(LineComponent(p, above))) break;
    sum += static_cast<double>(above.Lt * above.Bh * above.Anz - above.Aab);
  }
  return shown(sum, 1);
}

std::optional<float> ThermalBridgeLength(const Project& p, int r, int c, BridgeSum kind) {
  if (!validRoom(r) || !validLine(c) || c == 1) return std::nullopt;
  const Room& room = p.rooms[static_cast<size_t>(r)];
  const RoomLine& current = room.lines[static_cast<size_t>(c)];
  const Component& psi = LineComponent(p, current);
  if (methodOf(psi) != CalcMethod::EnteredPsi) return std::nullopt;
  double sum = 0;
  for (int j = c - 1; j >= 1; --j) {
    const RoomLine& above = room.lines[static_cast<size_t>(j)];
    // The walk ends at the previous line of the same Psi component. Lines that differ in B, are
    // not glazed or a door, or are Psi or Chi are skipped, and the walk goes on past them.
    if (above.Art == current.Art) break;
    const Component& k = LineComponent(p, above);
    if (k.B != psi.B || !(IsGlazed(k) || k.Tuer == 1) || isPsiOrChi(methodOf(k))) continue;
    const double l = above.Lt, h = above.Bh, n = above.Anz;
    // For a window with L 1.2, B,H 1.5 and n 2: Length gives 2.4, Heights 6.0, and Perimeter
    // 2·2.7·2 = 10.8. With no matching openings the result is 0, not nothing.
    switch (kind) {
      case BridgeSum::Length:
        sum += l * n;
        break;
      case BridgeSum::Heights:
        sum += 2 * h * n;
        break;
      case BridgeSum::Perimeter:
        sum += 2 * (l + h) * n;
        break;
    }
  }
  return shown(sum, 2);
}

bool InsertLine(Room& room, int c) {
  // c = kMaxLine is refused, so the copy below never reads past the last slot.
  if (c < 1 || c >= kMaxLine) return false;
  // Copies from the top down so that each slot is read before it is overwritten. The moved fields
  // of the last line are lost.
  for (int j = kMaxLine; j > c; --j)
    moveLine(room.lines[static_cast<size_t>(j - 1)], room.lines[static_cast<size_t>(j)]);
  emptyLine(room.lines[static_cast<size_t>(c)]);
  return true;
}

bool DeleteLine(Room& room, int c) {
  if (c < 1 || c >= kMaxLine) return false;
  // Copies upward in ascending order, and the freed last slot is emptied.
  for (int j = c; j < kMaxLine; ++j)
    moveLine(room.lines[static_cast<size_t>(j + 1)], room.lines[static_cast<size_t>(j)]);
  emptyLine(room.lines[kMaxLine]);
  return true;
}

// Only the target line number is computed; no line content moves.
MoveResult MoveLine(Room& room, int c, LineMove move) {
  MoveResult result;
  result.line = c;
  const bool up = move == LineMove::First || move == LineMove::TenUp || move == LineMove::Up;
  // Raising LineMax first makes the line being left count as in use for later Down and Last moves.
  if (up && c > room.LineMax) room.LineMax = static_cast<int16_t>(c);
  const int last = room.LineMax;
  switch (move) {
    case LineMove::First:
      result.line = 1;
      break;
    case LineMove::TenUp:
      result.line = c - 10;
      break;
    case LineMove::Up:
      result.line = c - 1;
      break;
    case LineMove::Down: {
      const RoomLine& line = room.lines[static_cast<size_t>(std::clamp(c, 1, kMaxLine))];
      const bool used = line.Ori > 0 && line.Art > 0 && line.Anz > 0;
      // Down advances only below LineMax, or from a line with orientation, component and count all
      // set, and never beyond kMaxLine.
      if (c < last || (c < kMaxLine && used)) result.line = c + 1;
      result.focusOrientation = line.Ori != 0;
      break;
    }
    case LineMove::TenDown:
      result.line = c < last - 10 ? c + 10 : last;
      break;
    case LineMove::Last:
      result.line = last;
      break;
  }
  result.line = std::clamp(result.line, 1, kMaxLine);
  return result;
}

double RoomFingerprint(const Project& p, int r) {
  if (!validRoom(r)) return 0;
  const Room& room = p.rooms[static_cast<size_t>(r)];
  // The zone's Tsuz is part of the sum, so a change of zone temperature counts as a change. The
  // computed Qt of the lines is left out.
  double sum = room.Ti + room.Te + static_cast<double>(room.Vda) + room.Vsu + zoneOf(p, room).Tsuz +
               room.Vsuj + room.Tsuj + room.Vmecinf + room.Dtistern + room.Frh + room.Figain + room.Qhr;
  for (float l : room.Ll) sum += l;
  for (int j = 1; j <= kMaxLine; ++j) {
    const RoomLine& line = room.lines[static_cast<size_t>(j)];
    sum += line.Ori + line.Art + static_cast<double>(line.Lt) + line.Bh + line.Anz + line.Aab + line.Fc +
           line.Dtkstern + line.Tj + line.Tn;
  }
  return sum;
}

std::string EditRowArea(const RoomLine& line, char sep) {
  const float a = line.Lt * line.Bh * line.Anz - line.Aab;
  // An emptied line (A_ = -1) shows no area. For example, 4×2.5×1 − 3.6 shows 6.4, with width 6
  // and one decimal.
  if (a == 0 || line.Aab < 0) return {};
  return fmt(a, 6, 1, sep);
}

LineRowText LineRow(const Session& s, int r, int j, RowKind kind, const std::array<float, kMaxLine + 1>& A,
                    char sep) {
  LineRowText t;
  if (!validRoom(r) || j > kMaxLine) return t;
  if (j < 1) {
    const std::string dot = " .";
    t.n = t.ori = t.art = t.fneu = t.lt = t.bh = t.anz = t.aab = t.a = t.ku = t.fc = t.tj = t.tn = dot;
    t.dtk = ".";
    t.qt = "   .";
    return t;
  }
  const Project& p = s.project;
  const Room& room = p.rooms[static_cast<size_t>(r)];
  const RoomLine& line = room.lines[static_cast<size_t>(j)];
  const Component& k = LineComponent(p, line);
  const bool window = methodOf(k) == CalcMethod::Window;
  // A window's U follows the line's actual size through FUW; other components use K.
  const float u = window ? FUW(k, line.Lt, line.Bh) : k.K;

  // The far-side temperature for B > 0 and the blanks of Tj and Tn.
  const bool tjBlank = line.Ori == 0 || (line.Tj == 0 && k.B > 0) || k.K == 0;
  const bool tnBlank = line.Ori == 0 || (line.Tn == 0 && k.B > 0) || k.K == 0;
  // For example, Ti 20, dTk* 0, Te −8 and B 0.5 give 20 − 28·0.5, so the tooltip reads "Tj= 6°C".
  if (tjBlank && k.B > 0) {
    const double inner = room.Ti + line.Dtkstern;
    t.tipTj = "Tj= " + num(static_cast<float>(inner - (inner - room.Te) * k.B), sep) + "°C";
  }
  if (line.Ori >= 1 && k.K != 0) {
    t.tipBau = k.Bauteilbez;
    const std::string b = "B=" + num(k.B, sep);
    if (window)
      t.tipKu = b + "  g=" + num(k.G, sep) + "  Ff=" + fmt(FFF(k, line.Lt, line.Bh), 4, 2, sep);
    else if (methodOf(k) == CalcMethod::EnteredU)
      t.tipKu = b + "  g=" + num(k.G, sep) + "  Ff=" + fmt(k.Fa1, 4, 2, sep);
    else if (methodOf(k) == CalcMethod::Ground)
      t.tipKu = b + "  fT,ann=" + num(k.FTann, sep) + "  Te,m=" + num(p.basics.Te0, sep) + "°C";
    else
      t.tipKu = b;
  }

  // The edit row's area comes from the typed values through EditRowArea, not from A of the last
  // calculation. Its blanks are empty strings with no trailing blank.
  if (kind == RowKind::Edit) {
    t.n = std::to_string(j);
    t.fneu = line.Fneu != 0 ? " ]" : "";
    t.bau = k.Bauteilbez;
    t.a = EditRowArea(line, sep);
    t.ku = k.K == 0 ? "" : fmt(u, 5, 2, sep);
    t.tj = tjBlank ? "" : num(line.Tj, sep);
    t.tn = tnBlank ? "" : num(line.Tn, sep);
    t.qt = line.Ori != 0 && line.Qt != 0 ? fmt(line.Qt, 7, 0, sep) : "";
    return t;
  }

  // Rows above and below: each value followed by one blank; below the edit
  // row every value but the number and the designation is empty on an empty
  // line or when it is 0.
  const bool below = kind == RowKind::Below;
  const bool hideAll = below && line.Ori == 0;
  auto cell = [&](double v, const std::string& text, bool emptyWhenZero) -> std::string {
    // Above the edit row, only cells marked emptyWhenZero blank a 0; below it, every 0 is blank.
    if (hideAll || ((below || emptyWhenZero) && v == 0)) return " ";
    return text + " ";
  };
  t.n = std::to_string(j) + " ";
  t.ori = cell(line.Ori, num(line.Ori, sep), false);
  t.art = cell(line.Art, num(line.Art, sep), false);
  t.fneu = hideAll || line.Fneu == 0 ? " " : " ] ";
  t.bau = k.Bauteilbez + " ";
  t.lt = cell(line.Lt, num(line.Lt, sep), true);
  t.bh = cell(line.Bh, num(line.Bh, sep), true);
  t.anz = cell(line.Anz, num(line.Anz, sep), false);
  t.aab = line.Aab <= 0 || hideAll ? " " : num(line.Aab, sep) + " ";
  t.a = cell(A[static_cast<size_t>(j)], fmt(A[static_cast<size_t>(j)], 6, 1, sep), true);
  // Below the edit row, a component with K 0 shows no U.
  t.ku = (below && k.K == 0) ? " " : cell(u, fmt(u, 5, 2, sep), false);
  t.fc = cell(line.Fc, num(line.Fc, sep), true);
  t.dtk = cell(line.Dtkstern, num(line.Dtkstern, sep), true);
  t.tj = tjBlank ? " " : cell(line.Tj, num(line.Tj, sep), false);
  t.tn = tnBlank ? " " : cell(line.Tn, num(line.Tn, sep), false);
  t.qt = cell(line.Qt, fmt(line.Qt, 7, 0, sep), false);
  return t;
}

std::string RoomHelpLine(const Session& s, int r, int c, RoomField field) {
  const int sprak = s.settings.Sprak;
  const std::string base = tr(sprak, " F1 = Hilfe", " F1 = Aide");
  auto with = [&](const std::string& german, const std::string& french) {
    return base + "      " + tr(sprak, german, french);
  };
  const RoomLine* line = validRoom(r) && validLine(c)
                             ? &s.project.rooms[static_cast<size_t>(r)].lines[static_cast<size_t>(c)]
                             : nullptr;
  const Component* k = line ? &LineComponent(s.project, *line) : nullptr;
  switch (field) {
    case RoomField::Ori:
      return with("F7 = Zeilen hierher kopieren", "F7 = Copier lignes");
    case RoomField::Ti:
      return with("F2 = Innentemperaturen", "F2 = Températures intérieures");
    case RoomField::Art:
      return with("F2 = Bauteilarten", "F2 = Eléments");
    case RoomField::Vda:
      return with("F2 = Wahl Luftwechselrate", "F2 = Sélection renouvellement d'air");
    case RoomField::Dtk:
    case RoomField::Dti:
      return with("F2 = Innentemperaturzuschlag", "F2 = Supplément de température");
    case RoomField::Fc:
      // For Sprak 2 or 3, the thermal-bridge hint is offered only in German.
      if (sprak == 2 || sprak == 3) return with("F2 = Wärmebrückenzuschlag", "");
      return base;
    case RoomField::Aab:
      // Offers F2 under the same conditions in which ProposeDeduction proposes a sum.
      if (k && c > 1 && IsOpaque(*k) && !text::startsWith(k->Bauteilbez, "-"))
        return with("F2 = Summe(Abzugsflächen)", "F2 = Somme(surfaces soustractives)");
      return base;
    case RoomField::Lt:
      if (k && c > 1 && methodOf(*k) == CalcMethod::EnteredPsi)
        return with("F2 = WB-Summe(L)      F3 = WB-Summe(2H)      F4 = WB-Summe(2L+2H)",
                    "F2 = PT-Somme(L)      F3 = PT-Somme(2H)      F4 = PT-Somme(2L+2H)");
      return base;
    case RoomField::Other:
      break;
  }
  return base;
}

const std::array<const char*, 10>& RoomDesignations(int sprak) {
  static const std::array<const char*, 10> german = {"Wohnen",      "Zimmer",    "Küche", "Büro",
                                                     "Badezimmer",  "Dusche/WC", "WC",    "Korridor",
                                                     "Treppenhaus", "Nebenraum"};
  static const std::array<const char*, 10> french = {
      "Séjour",    "Chambre", "Cuisine",  "Bureau",          "Bain",
      "Douche/WC", "WC",      "Corridor", "Cage d'escalier", "Pièce de service"};
  // Sprak 1 gives the French list; any other value gives the German one. Both are static, so the
  // returned reference stays valid.
  return sprak == 1 ? french : german;
}

std::string RoomDesignationToStore(std::string_view typed) {
  // The text is cut to the length first and then trimmed, so blanks that end up at the end of the
  // cut text are removed as well.
  return text::trimRight(text::left(typed, kRoomDesignationLength));
}

}  // namespace mirta
