// What the rules of the plausibility checks share: the project being checked,
// the list the findings go into, names of rooms and components in the texts.
#pragma once

#include <string>
#include <vector>

#include "lint/finding.h"
#include "model/calc_method.h"
#include "model/project.h"

namespace mirta::lint::detail {

struct Checker {
  const Project& p;
  const std::vector<std::string>& stdrd;
  int sprak;
  std::vector<Finding>& out;

  Finding& add(const char* rule, Severity severity, Subject subject, int number, int line, double value,
               std::string unit, std::string german, std::string french) {
    out.push_back(Finding{rule,
                          severity,
                          subject,
                          number,
                          line,
                          value,
                          std::move(unit),
                          std::move(german),
                          std::move(french),
                          false,
                          {}});
    return out.back();
  }
};

// A number with d decimals and a point.
std::string num(double v, int decimals);
// "Raum 12 «Bad»" / "Local 12 «Bad»".
std::string roomDe(const Project& p, int r);
std::string roomFr(const Project& p, int r);
// "Raum 12 «Bad», Zeile 3" / "Local 12 «Bad», ligne 3".
std::string lineDe(const Project& p, int r, int j);
std::string lineFr(const Project& p, int r, int j);
// "Bauteil 4 «Aussenwand»" / "Elément 4 «Aussenwand»".
std::string componentDe(const Project& p, int c);
std::string componentFr(const Project& p, int c);

// The component of a line, or nullptr when its number is out of range.
const Component* componentOf(const Project& p, const RoomLine& l);
// A component with an area (not Psi or Chi).
inline bool hasArea(const Component* c) { return c == nullptr || !isPsiOrChi(methodOf(*c)); }
// Net area of a line as the room calculation takes it: L x B,H x n - A_.
double lineArea(const RoomLine& l);
// Used lines of a room: 1..LineMax with an orientation.
int lastLine(const Room& room);

void roomRules(Checker& c);
void componentRules(Checker& c);
void projectRules(Checker& c);
void buildingRule(Checker& c);

}  // namespace mirta::lint::detail
