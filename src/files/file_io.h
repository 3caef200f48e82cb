// Whole-file reading and safe replacement of a file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace mirta {

// The bytes of a whole file in a buffer of the file's size that is filled by
// the read itself (not cleared before; a large file in a block of its own,
// large_block.h).
class FileBytes {
 public:
  FileBytes() = default;
  FileBytes(FileBytes&& other) noexcept { *this = std::move(other); }
  FileBytes& operator=(FileBytes&& other) noexcept;
  FileBytes(const FileBytes&) = delete;
  FileBytes& operator=(const FileBytes&) = delete;
  ~FileBytes() { release(); }

  std::string_view view() const { return {data_, size_}; }
  size_t size() const { return size_; }

 private:
  friend bool readWholeFile(const std::string&, FileBytes&, std::string&, int);
  void release() noexcept;
  char* data_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

// Reads the whole file into bytes. On failure returns false and sets
// description to the system's error text, in the language of sprak (1 French,
// else German) for the usual causes.
bool readWholeFile(const std::string& path, std::string& bytes, std::string& description, int sprak = 0);
// The same in one read into a buffer of the file's size (for large files).
bool readWholeFile(const std::string& path, FileBytes& bytes, std::string& description, int sprak = 0);

// Writes bytes to a temporary file in the target's folder and renames it over
// the target, so that a failed or interrupted save never leaves a damaged or
// empty file behind. On failure the old file is untouched, the temporary file
// is removed and description holds the system's error text (as above).
bool writeFileReplacing(const std::string& path, std::string_view bytes, std::string& description,
                        int sprak = 0);

// The description of a system error number: German or French for the usual
// causes (missing, no permission, a folder, disk full, ...), else the system's text.
std::string systemErrorText(int err, int sprak);

// folder + separator + name ("" folder: the name alone).
std::string joinPath(const std::string& folder, const std::string& name);

}  // namespace mirta
