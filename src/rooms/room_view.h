// What the room editor shows and stores besides the fields bound one to one:
// the net areas of the lines as the last calculation left them, the default
// internal temperature of a room it opens, the supply temperatures (the
// zone's Tsuz), and the names of its fields for the edit menu.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/project.h"

namespace mirta {

// The net area of every line of room r and whether the room is 4 m high or
// more, as the room calculation found them (read from the calculated room,
// without calculating): lines 1..LineMax, 0 for Psi and Chi lines.
struct RoomAreas {
  std::array<float, kMaxLine + 1> A{};
  bool highRoom = false;
};
RoomAreas AreasOfCalculatedRoom(const Project& project, int r);

// The internal temperature a room gets when the editor opens it without one:
// 21 °C (German, French), 20 °C (the other languages).
int16_t DefaultRoomTi(int sprak);
// Applies the defaults of an opened room; true when anything changed.
bool ApplyRoomOpenDefaults(Room& room, int sprak);

// The supply temperature field of room r shows the zone's Tsuz while the room
// has a supply flow.
int16_t ShownSupplyTemperature(const Project& project, int r);
// Stores the supply temperatures of room r: tsu (the field's value) becomes
// the zone's Tsuz when the room has a supply flow and tsu is not 0; Tsuj is 0
// without a transfer flow. Negative flows are 0.
void StoreSupplyTemperatures(Project& project, int r, int16_t tsu);

// The inputs of the room editor, named in the edit menu.
enum class RoomInput {
  Designation,
  Ti,
  Ll,
  Ori,
  Art,
  Lt,
  Bh,
  Anz,
  Aab,
  Fc,
  Dtk,
  Tj,
  Tn,
  Vda,
  Vsu,
  Tsu,
  Vsuj,
  Tsuj,
  Vmecinf,
  Dti,
  Frh,
  Figain
};
struct InputName {
  std::string german, french;
  bool perLine = false;  // a field of the line table
};
// index: 0..8 for the dimensions (Ll), otherwise unused.
InputName RoomInputName(RoomInput input, int index = 0);

}  // namespace mirta
