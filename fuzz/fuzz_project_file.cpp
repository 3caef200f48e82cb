// The project reader on arbitrary bytes: never a crash, a hang or an
// out-of-range index; a file that reads writes back and reads again.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "files/project_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto session = std::make_unique<mirta::Session>();
  mirta::Session& s = *session;
  s.app.DlgPath = "fuzz.dh";
  s.app.ImportOpt = size > 0 ? static_cast<int16_t>(data[0] % 3) : 0;
  mirta::MessageSink sink;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  mirta::ProjectReadResult r = mirta::ReadProjectBytes(s, bytes, sink);
  if (r.ok) {
    std::string out, description;
    if (mirta::WriteProjectBytes(s, out, description, mirta::cp1252::Unmappable::Replace)) {
      mirta::MessageSink again;
      s.app.ImportOpt = 0;
      if (!mirta::ReadProjectBytes(s, out, again).ok) __builtin_trap();  // what we write must read back
    }
  }
  return 0;
}
