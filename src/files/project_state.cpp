/*
 * Reduces the project's saved form to a 64-bit FNV-1a key: the project file's bytes, with
 * unmappable text written as '?', then the language setting's low byte.
 */
#include "files/project_state.h"

#include <string>

#include "files/project_file.h"

namespace mirta {

std::uint64_t ProjectStateKey(const Session& session) {
  std::string bytes;
  std::string description;
  WriteProjectBytes(session, bytes, description, cp1252::Unmappable::Replace);
  // FNV-1a, 64 bits.
  std::uint64_t h = 14695981039346656037ull;
  auto mix = [&h](unsigned char byte) {
    h ^= byte;
    h *= 1099511628211ull;
  };
  for (char c : bytes) mix(static_cast<unsigned char>(c));
  mix(static_cast<unsigned char>(session.settings.Sprak & 0xFF));
  return h;
}

}  // namespace mirta
