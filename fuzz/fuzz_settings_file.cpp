// The settings reader on arbitrary bytes; settings that read write back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "files/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  mirta::UserSettings s;
  std::string description;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (mirta::ReadSettingsBytes(bytes, s, description)) {
    std::string out;
    mirta::WriteSettingsBytes(s, out, description);
  }
  return 0;
}
