// libFuzzer target: the two import readers on arbitrary bytes. The first byte
// chooses the reader (bit 2: a DOLP project file through the project file
// reader and the import post-processing, else the Ostrel CSV import), the
// option (bit 0: components only) and the CSV decimal separator (bit 1: comma);
// the rest is the file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/project_file.h"
#include "import/csv_import.h"
#include "import/dolp_import.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static mirta::Session* session = new mirta::Session();  // large tables: allocate once
  mirta::Session& s = *session;
  // Reset what the readers write; the room tables (megabytes) only when a
  // project file of this program could have filled them.
  mirta::Project& p = s.project;
  std::fill(p.materials.begin(), p.materials.end(), mirta::Material{});
  std::fill(p.components.begin(), p.components.end(), mirta::Component{});
  p.basics = mirta::Basics{};
  p.Obj = {};
  std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  if ((data[0] & 4) && bytes.starts_with("MIRTA")) {
    std::fill(p.zones.begin(), p.zones.end(), mirta::Zone{});
    std::fill(p.rooms.begin(), p.rooms.end(), mirta::Room{});
  }
  s.project.materials[5] = {"Gipsputz", 1200, 0.7f, ""};
  s.app = mirta::AppState{};
  s.app.ImportOpt = (data[0] & 1) ? 2 : 1;
  const char sep = (data[0] & 2) ? ',' : '.';
  mirta::MessageSink sink;
  if (data[0] & 4) {
    s.app.DlgPath = "fuzz.dk";
    mirta::ProjectReadResult r = mirta::ReadProjectBytes(s, bytes, sink);
    if (r.ok && r.needsImportPostProcessing) mirta::DolpImportPostProcess(s, sink);
  } else {
    mirta::ImportCsvBytes(s, bytes, "fuzz.csv", sep, sink);
  }
  return 0;
}
