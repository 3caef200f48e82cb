/*
 * Helpers for the room editor: line areas and the high-room flag from the entered dimensions, the
 * default inside temperature, the supply temperature shown and stored through the room's zone, and
 * the German and French names of each input. Each function that takes a room number returns at
 * once when that number lies outside 1..kMaxRoom.
 */
#include "rooms/room_view.h"

#include <algorithm>

#include "model/calc_method.h"

namespace mirta {

namespace {

size_t at(int index) { return static_cast<size_t>(index); }
bool validRoom(int r) { return r >= 1 && r <= kMaxRoom; }

}  // namespace

RoomAreas AreasOfCalculatedRoom(const Project& p, int r) {
  RoomAreas out;
  if (!validRoom(r)) return out;
  const Room& room = p.rooms[at(r)];
  const float* l = room.Ll;
  // The room has three rectangular parts: area sums length times width, and volume adds each
  // part's height. h is the mean height, so a single part of 5 × 4 × 4.5 gives 20, 90 and h = 4.5.
  const float ar = l[0] * l[1] + l[3] * l[4] + l[6] * l[7];
  const float vr = l[0] * l[1] * l[2] + l[3] * l[4] * l[5] + l[6] * l[7] * l[8];
  const float h = ar > 0 ? vr / ar : 0.0f;
  // A mean height of 4 or more marks a high room; with no area h is 0 and the flag stays false.
  out.highRoom = !(h < 4.0f);
  const int last = std::clamp<int>(room.LineMax, 0, kMaxLine);
  for (int j = 1; j <= last; ++j) {
    const RoomLine& line = room.lines[at(j)];
    // Art is clamped so that a bad component number cannot index past the components array.
    const int art = std::clamp<int>(line.Art, 0, kMaxComponent);
    if (isPsiOrChi(methodOf(p.components[at(art)]))) continue;
    // Psi and chi lines are skipped and keep their default area; a negative deduction counts as 0.
    out.A[at(j)] = line.Lt * line.Bh * line.Anz - std::max(line.Aab, 0.0f);
  }
  return out;
}

// Language 0 or 1 gives 21; any other value gives 20.
int16_t DefaultRoomTi(int sprak) { return sprak <= 1 ? int16_t{21} : int16_t{20}; }

bool ApplyRoomOpenDefaults(Room& room, int sprak) {
  // Only an unset Ti of 0 is replaced; the return value tells whether the room changed.
  if (room.Ti != 0) return false;
  room.Ti = DefaultRoomTi(sprak);
  return true;
}

int16_t ShownSupplyTemperature(const Project& p, int r) {
  if (!validRoom(r)) return 0;
  const Room& room = p.rooms[at(r)];
  const int z = std::clamp<int>(room.RoomZone, 0, kMaxZone);
  // Without a supply flow the zone's value is hidden and 0 is shown.
  return room.Vsu > 0 ? p.zones[at(z)].Tsuz : int16_t{0};
}

void StoreSupplyTemperatures(Project& p, int r, int16_t tsu) {
  if (!validRoom(r)) return;
  Room& room = p.rooms[at(r)];
  if (room.Vsu < 0) room.Vsu = 0;
  if (room.Vsuj < 0) room.Vsuj = 0;
  if (room.Vmecinf < 0) room.Vmecinf = 0;
  // A supply temperature needs a supply flow; 0 leaves the zone's value alone.
  if (room.Vsu == 0) tsu = 0;
  // The value is stored on the zone, so it changes what every room of that zone shows; zone 0
  // never receives it.
  if (tsu != 0 && room.RoomZone >= 1 && room.RoomZone <= kMaxZone) p.zones[at(room.RoomZone)].Tsuz = tsu;
  // Without a transfer flow, the transfer temperature is cleared.
  if (room.Vsuj == 0) room.Tsuj = 0;
}

InputName RoomInputName(RoomInput input, int index) {
  switch (input) {
    case RoomInput::Designation:
      return {"Raumbezeichnung", "Désignation du local"};
    case RoomInput::Ti:
      return {"Innentemperatur", "Température intérieure"};
    case RoomInput::Ll: {
      static const char* const german[] = {"Länge", "Breite", "Höhe"};
      static const char* const french[] = {"Longueur", "Largeur", "Hauteur"};
      // The index picks both the part and the dimension: 5 gives "Höhe 2" and "Hauteur 2".
      const int k = std::clamp(index, 0, 8);
      const std::string part = " " + std::to_string(k / 3 + 1);
      return {german[k % 3] + part, french[k % 3] + part};
    }
    case RoomInput::Ori:
      // The entries with true as their third value are the line inputs, Ori through Tn.
      return {"Orientierung", "Orientation", true};
    case RoomInput::Art:
      return {"Bauteil", "Elément", true};
    case RoomInput::Lt:
      return {"Länge", "Longueur", true};
    case RoomInput::Bh:
      return {"Breite/Höhe", "Largeur/hauteur", true};
    case RoomInput::Anz:
      return {"Anzahl", "Nombre", true};
    case RoomInput::Aab:
      return {"Abzugsfläche", "Surface déduite", true};
    case RoomInput::Fc:
      return {"Wärmebrückenzuschlag", "Supplément pont thermique", true};
    case RoomInput::Dtk:
      return {"dTk*", "dTk*", true};
    case RoomInput::Tj:
      return {"Temperatur Tj", "Température Tj", true};
    case RoomInput::Tn:
      return {"Temperatur Tn", "Température Tn", true};
    case RoomInput::Vda:
      return {"Mindestluftwechsel", "Renouvellement d'air minimum"};
    case RoomInput::Vsu:
      return {"Zuluftvolumenstrom", "Débit d'air neuf"};
    case RoomInput::Tsu:
      return {"Zulufttemperatur", "Température de l'air neuf"};
    case RoomInput::Vsuj:
      return {"Überströmluft", "Débit d'air transféré"};
    case RoomInput::Tsuj:
      return {"Temperatur Überströmluft", "Température de l'air transféré"};
    case RoomInput::Vmecinf:
      return {"Abluftüberschuss", "Excédent d'air extrait"};
    case RoomInput::Dti:
      return {"dTi*", "dTi*"};
    case RoomInput::Frh:
      return {"Aufheizleistung", "Puissance de relance"};
    case RoomInput::Figain:
      return {"Wärmegewinne", "Apports de chaleur"};
  }
  // Reached only for a value outside the listed enumerators.
  return {"Wert", "Valeur"};
}

}  // namespace mirta
