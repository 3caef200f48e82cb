// The range boxes of the print dialog: what can be used, and what the user
// is told when a range cannot be.
#include <gtest/gtest.h>

#include "reports/print_availability.h"

namespace mirta::reports {
namespace {

TEST(PrintRange, UsableOrNamed) {
  struct Case {
    RangeKind kind;
    const char* first;
    const char* last;
    int sprak;
    const char* problem;
  } cases[] = {
      {RangeKind::Rooms, "1", "5000", 0, ""},
      {RangeKind::Rooms, "0", "9999", 0, ""},  // the report limits them to 1..5000
      {RangeKind::Rooms, "7", "7", 0, ""},
      {RangeKind::Components, "0042", "150", 0, ""},
      {RangeKind::Rooms, "", "5000", 0, "Räume: \"von R\" braucht eine ganze Zahl (nur Ziffern)"},
      {RangeKind::Rooms, "abc", "5000", 0, "Räume: \"von R\" braucht eine ganze Zahl (nur Ziffern)"},
      {RangeKind::Rooms, "2,5", "5000", 0, "Räume: \"von R\" braucht eine ganze Zahl (nur Ziffern)"},
      {RangeKind::Rooms, "1", "-7", 0, "Räume: \"bis R\" braucht eine ganze Zahl (nur Ziffern)"},
      {RangeKind::Rooms, "1", "40000", 0, "Räume: \"bis R\" braucht eine ganze Zahl (nur Ziffern)"},
      {RangeKind::Components, "12", "3", 2, "Bauteile: \"von Art\" 12 ist grösser als \"bis Art\" 3"},
      {RangeKind::Rooms, "50", "10", 1, "Locaux : « de R » 50 est plus grand que « à R » 10"},
      {RangeKind::Components, "", "150", 1,
       "Eléments : « de Art » demande un nombre entier (chiffres seulement)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RangeProblem(c.kind, c.first, c.last, c.sprak), c.problem) << c.first << " / " << c.last;
  }
}

}  // namespace
}  // namespace mirta::reports
