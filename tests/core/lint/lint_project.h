// The small project every plausibility rule is tested on: a Swiss flat of
// three rooms in one zone, calculated by the room and building calculations,
// with nothing to find but the explanation of the building heat load.
#pragma once

#include <memory>

#include "../../fixtures/rooms/test_project.h"
#include "building/building_calc.h"
#include "lint/lint.h"
#include "rooms/room_calc.h"

namespace mirta::testing {

// Components: 1 outside wall U 0.25, 2 window (Uw 1.36), 3 floor over an
// unheated basement U 0.30 B 0.5, 4 inner wall U 1.5 B 0.
// Rooms: 1 "Wohnen" 5 x 4 x 2.5 (Ti 20), 2 "Bad" 2 x 3 x 2.5 (Ti 24),
// 3 "Schlafen" 4 x 4 x 2.5 (Ti 20); each with an outside wall, a window and
// its floor; the bath and the bedroom with an inner wall to the living room.
inline std::unique_ptr<Session> lintProject() {
  auto s = std::make_unique<Session>(makeSession(0));
  opaque(*s, 1, 0.25f).Bauteilbez = "Aussenwand";
  window(*s, 2);
  opaque(*s, 3, 0.30f, 0.5f).Bauteilbez = "Boden gegen Keller";
  opaque(*s, 4, 1.5f, 0).Bauteilbez = "Innenwand";

  room(*s, 1, "Wohnen", 5, 4, 2.5f, 20);
  line(*s, 1, 1, 4, 1, 5, 2.5f, 1, 1.8f);
  line(*s, 1, 2, 4, 2, 1.2f, 1.5f);
  line(*s, 1, 3, 10, 3, 5, 4);

  room(*s, 2, "Bad", 2, 3, 2.5f, 24);
  line(*s, 2, 1, 6, 1, 3, 2.5f, 1, 1.8f);
  line(*s, 2, 2, 6, 2, 1.2f, 1.5f);
  line(*s, 2, 3, 10, 3, 2, 3);
  line(*s, 2, 4, 8, 4, 2, 2.5f).Tj = 20;
  s->project.rooms[2].lines[4].Tn = 20;

  room(*s, 3, "Schlafen", 4, 4, 2.5f, 20);
  line(*s, 3, 1, 8, 1, 4, 2.5f, 1, 1.8f);
  line(*s, 3, 2, 8, 2, 1.2f, 1.5f);
  line(*s, 3, 3, 10, 3, 4, 4);
  line(*s, 3, 4, 2, 4, 4, 2.5f).Tj = 20;
  s->project.rooms[3].lines[4].Tn = 20;
  return s;
}

// Every room as the room editor calculates it, then the building calculation
// (both room passes) as the building window runs it.
inline void calculate(Session& s) {
  MessageSink sink;
  for (int r = 1; r <= kMaxRoom; ++r)
    if (s.project.rooms[static_cast<size_t>(r)].isUsed()) NcalcRa(s, r, sink);
  NcalcGeb(s, sink);
}

// The room's stored heat load set to q W/m2 of its floor area.
inline void setLoad(Session& s, int r, double q) {
  Room& m = s.project.rooms[static_cast<size_t>(r)];
  m.Qhr = static_cast<float>(q * m.Ar);
}

}  // namespace mirta::testing
