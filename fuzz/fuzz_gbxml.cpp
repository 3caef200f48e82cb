// libFuzzer target: the gbXML reader on arbitrary bytes (UTF-8 or UTF-16, any
// structure), and a model it accepts mapped into a project, as the import does.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gbxml/gbxml_mapping.h"
#include "gbxml/gbxml_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static mirta::Session* session = new mirta::Session();  // large tables: allocate once
  mirta::gbxml::ReadLimits limits;
  limits.maxBytes = 1 << 20;
  limits.maxPointsPerPolygon = 1000;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  mirta::gbxml::ReadResult read = mirta::gbxml::ReadGbxml(bytes, limits);
  if (!read.ok) return 0;
  // Components and zones are numbered from 1 again; rooms left from an earlier
  // input do not matter to a new project's numbering.
  session->project.basics.ZoneCount = 0;
  mirta::gbxml::MapIntoProject(read.document, *session, mirta::gbxml::ImportTarget::NewProject);
  return 0;
}
