// The derivation a window shows: the room, its zone or the building,
// calculated on a copy of the session so that looking never changes the
// project.
#pragma once

#include <string>
#include <vector>

#include "model/project.h"

namespace mirta {

enum class DerivationScope { Room, Zone, Building };

struct DerivationView {
  DerivationScope scope = DerivationScope::Room;
  int number = 0;  // the room or zone (0 for the building)
  std::string title;
  // The room's heat load as the room editor shows it (whole watts), "" for
  // a zone, the building or a room not calculated.
  std::string roomLoad;
  std::vector<std::string> lines;
};

// The room r as the room editor calculates it; the zone of room r and the
// building from a building run. A room without a zone shows that instead of
// a zone; a building run that stops shows its message.
DerivationView DeriveForRoom(const Session& session, int r, DerivationScope scope);

}  // namespace mirta
