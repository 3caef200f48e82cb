/*
 * Decides, from the project alone, which print commands are enabled, and collects the reasons for
 * each one that is not. It also checks the texts of a pair of range boxes.
 * EvaluatePrintAvailability scans every component and room slot, and a faulty one both disables
 * its report and adds its number to the message. RangeProblem checks only the digits and the order
 * of the two numbers.
 */
#include "reports/print_availability.h"

#include <string>
#include <utility>

namespace mirta::reports {

PrintAvailability EvaluatePrintAvailability(const Project& project, int sprak) {
  PrintAvailability a;
  bool french = sprak == 1;
  // Components are enabled when any slot is used. Each used component with Status 0 then disables
  // them again and adds its number.
  for (int i = 1; i <= kMaxComponent; ++i) a.components = a.components || project.components[i].K != 0;
  for (int i = 1; i <= kMaxComponent; ++i) {
    const Component& c = project.components[i];
    if (c.Status == 0 && c.K != 0) {
      a.message += (french ? " Elément incorrect " : " Inkorrekter Bauteil ") + std::to_string(i) + "  ";
      a.components = false;
    }
  }
  bool resultsOk = project.basics.ResultsOk == -1;
  // Rooms also need valid results (ResultsOk -1), besides a room with a nonzero Qhr.
  for (int r = 1; r <= kMaxRoom; ++r) a.rooms = a.rooms || (project.rooms[r].Qhr != 0 && resultsOk);
  for (int r = 1; r <= kMaxRoom; ++r) {
    const Room& room = project.rooms[r];
    if (room.RoomOk == 0 && room.Qhr != 0) {
      a.message += (french ? " Local incorrect " : " Inkorrekter Raum ") + std::to_string(r) + "  ";
      a.rooms = false;
    }
  }
  a.title = true;
  // Only a ResultsOk of exactly 0 disables the title. Other values leave it enabled.
  if (project.basics.ResultsOk == 0) {
    a.message += french ? " Menu bâtiment incorrect  " : " Menü Gebäude inkorrekt  ";
    a.title = false;
  }
  return a;
}

namespace {

bool usableNumber(const std::string& text) {
  // One to four digits keep stoi below from throwing. "" and "12a" are refused, while "0000"
  // passes as 0.
  if (text.empty() || text.size() > 4) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

std::string RangeProblem(RangeKind kind, const std::string& first, const std::string& last, int sprak) {
  const bool fr = sprak == 1;
  const bool rooms = kind == RangeKind::Rooms;
  const std::string what = rooms ? (fr ? "Locaux" : "Räume") : (fr ? "Eléments" : "Bauteile");
  const std::string from = rooms ? (fr ? "de R" : "von R") : (fr ? "de Art" : "von Art");
  const std::string to = rooms ? (fr ? "à R" : "bis R") : (fr ? "à Art" : "bis Art");
  // The first box is checked before the last, and only the first faulty box is reported.
  for (const auto& [text, label] : {std::pair{&first, &from}, std::pair{&last, &to}}) {
    if (usableNumber(*text)) continue;
    return fr ? what + " : « " + *label + " » demande un nombre entier (chiffres seulement)"
              : what + ": \"" + *label + "\" braucht eine ganze Zahl (nur Ziffern)";
  }
  if (std::stoi(first) > std::stoi(last))
    return fr ? what + " : « " + from + " » " + first + " est plus grand que « " + to + " » " + last
              : what + ": \"" + from + "\" " + first + " ist grösser als \"" + to + "\" " + last;
  return {};
}

}  // namespace mirta::reports
