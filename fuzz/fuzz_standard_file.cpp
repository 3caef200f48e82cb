// The standard data loader and the section lookups on arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "files/standard_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static mirta::Session session;
  mirta::MessageSink sink;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  mirta::OpenStandardBytes(session, bytes, "Standard-fuzz.txt", sink);
  for (const char* key : {"A.4.R", "A.2.3", "A.2.11", "A.2.1", "A.2.10"}) {
    mirta::StandardTable t = mirta::ReadStandardTable(session.Stdrd, key);
    (void)t;
    (void)mirta::StandardPicturePath(session, key);
  }
  (void)mirta::ReadStandardTable(session.Stdrd, {"A.4.2", "D.2"});
  return 0;
}
