// Whole-file reading and safe replacement of a file.
#pragma once

#include <string>
#include <string_view>

namespace mirta {

// Reads the whole file into bytes. On failure returns false and sets
// description to the system's error text.
bool readWholeFile(const std::string& path, std::string& bytes, std::string& description);

// Writes bytes to a temporary file in the target's folder and renames it over
// the target, so that a failed or interrupted save never leaves a damaged or
// empty file behind. On failure the old file is untouched, the temporary file
// is removed and description holds the system's error text.
bool writeFileReplacing(const std::string& path, std::string_view bytes, std::string& description);

// folder + separator + name ("" folder: the name alone).
std::string joinPath(const std::string& folder, const std::string& name);

}  // namespace mirta
