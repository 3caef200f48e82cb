// The standard data loader and the section lookups on arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "files/standard_file.h"

// The session is static, so it is built once and shared by every input of the run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static mirta::Session session;
  mirta::MessageSink sink;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The load's result is ignored: the table and picture lookups below run on whatever the session
  // then holds, whether or not these bytes loaded.
  mirta::OpenStandardBytes(session, bytes, "Standard-fuzz.txt", sink);
  (void)mirta::ReadStandardTable(session.Stdrd, "A.4.R");
  (void)mirta::StandardPicturePath(session, "A.2.1");
  (void)mirta::ReadStandardTable(session.Stdrd, {"A.4.2", "D.2"});
  return 0;
}
