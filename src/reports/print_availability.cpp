#include "reports/print_availability.h"

namespace mirta::reports {

PrintAvailability EvaluatePrintAvailability(const Project& project, int sprak) {
  PrintAvailability a;
  bool french = sprak == 1;
  for (int i = 1; i <= kMaxComponent; ++i) a.components = a.components || project.components[i].K != 0;
  for (int i = 1; i <= kMaxComponent; ++i) {
    const Component& c = project.components[i];
    if (c.Status == 0 && c.K != 0) {
      a.message += (french ? " Elément incorrect " : " Inkorrekter Bauteil ") + std::to_string(i) + "  ";
      a.components = false;
    }
  }
  bool resultsOk = project.basics.ResultsOk == -1;
  for (int r = 1; r <= kMaxRoom; ++r) a.rooms = a.rooms || (project.rooms[r].Qhr != 0 && resultsOk);
  for (int r = 1; r <= kMaxRoom; ++r) {
    const Room& room = project.rooms[r];
    if (room.RoomOk == 0 && room.Qhr != 0) {
      a.message += (french ? " Local incorrect " : " Inkorrekter Raum ") + std::to_string(r) + "  ";
      a.rooms = false;
    }
  }
  a.title = true;
  if (project.basics.ResultsOk == 0) {
    a.message += french ? " Menu bâtiment incorrect  " : " Menü Gebäude inkorrekt  ";
    a.title = false;
  }
  return a;
}

}  // namespace mirta::reports
