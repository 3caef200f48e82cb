// Writes the largest project the data model allows, recalculated, to a file:
// the input of the printing benchmark (bench/print_largest.sh).
#include <fstream>
#include <iostream>

#include "app/recalculate.h"
#include "files/project_file.h"
#include "largest_project.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_largest_project OUT.dh\n";
    return 2;
  }
  auto s = bench::largestProject();
  if (!s) {
    std::cerr << "the sample project could not be read\n";
    return 1;
  }
  mirta::RecalcReport report = mirta::RecalculateAll(*s);
  if (report.result.outcome != mirta::BuildingOutcome::Completed) {
    std::cerr << "recalculation did not complete: " << report.basics.error << report.building.error << "\n";
    return 1;
  }
  std::string bytes, description;
  if (!mirta::WriteProjectBytes(*s, bytes, description)) {
    std::cerr << description << "\n";
    return 1;
  }
  std::ofstream(argv[1], std::ios::binary) << bytes;
  std::cout << argv[1] << ": Qhl " << s->project.building.Qhl << " W\n";
  return 0;
}
