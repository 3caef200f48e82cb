// The line and item format shared by the project file, the settings file and
// the catalog file: Windows-1252 text with CR LF line ends (LF alone is
// accepted when reading). Two kinds of lines:
//  - text lines: the text as it is, without quotes;
//  - item lines: items separated by commas; strings in double quotes, numbers
//    with a point as decimal separator.
// Items are read by count, not by line: an item ends at a comma or at the end
// of a line, quotes around a string are removed, blanks around an item are
// ignored. Reading a whole line after items takes the rest of the current line.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "files/cp1252.h"

namespace mirta {

// Reads lines and items from Windows-1252 bytes; strings come out as UTF-8.
// The first failure is kept (error()); every later read fails too and leaves
// its output untouched, so a reader may check once after a group of reads.
// Failures are described in the language of `sprak` (1 French, else German).
class ItemReader {
 public:
  // The reader keeps a view: the bytes must outlive it.
  explicit ItemReader(std::string_view cp1252Bytes, int sprak = 0) : data_(cp1252Bytes), sprak_(sprak) {}
  explicit ItemReader(const char* cp1252Bytes, int sprak = 0) : data_(cp1252Bytes), sprak_(sprak) {}
  explicit ItemReader(std::string&&, int = 0) = delete;

  // The rest of the current line (the whole next line when at a line start).
  bool readLine(std::string& utf8Line);
  bool skipLines(int count);

  bool readString(std::string& utf8);
  // A number item stored as float: finite and within the float range.
  bool readFloat(float& value);
  // A number item stored as a 16-bit integer: rounded half to even, within range.
  bool readInt16(int16_t& value);
  // A number item as double (any finite number).
  bool readNumber(double& value);
  // Items whose content is ignored.
  bool skipItems(int count);

  // No bytes left.
  bool atEnd() const { return pos_ >= data_.size(); }
  // Nothing but blanks and line ends left.
  bool onlyBlanksLeft() const;

  bool failed() const { return !error_.empty(); }
  // Description of the first failure.
  const std::string& error() const { return error_; }
  // 1-based number of the line the reader is in.
  int lineNumber() const { return line_; }

  // Marks a failure found by the caller (a value out of its range, ...).
  void fail(const std::string& description);
  // The caller's own failure texts: the German or the French one.
  std::string say(const std::string& german, const std::string& french) const {
    return sprak_ == 1 ? french : german;
  }
  // "Zeile N: " / "ligne N : ", the start of a failure found in line N.
  std::string atLine(int line) const;
  int sprak() const { return sprak_; }

 private:
  bool nextItem(std::string_view& raw, bool& quoted);
  // The general paths, kept apart from the fast ones.
  template <typename T>
  bool numberItem(T& value);
  bool anyInt16(int16_t& value);
  // The common case read straight from the bytes: a plain number followed by
  // a comma or the line end. False (nothing consumed) for anything else,
  // which the general path then reads.
  template <typename T>
  bool plainNumber(T& value);
  // Consumes the delimiter at i (comma, CR LF, LF, or the end); false when
  // something else follows the item there.
  bool endItemAt(size_t i);
  void consumeLineEnd();
  void failEnd();
  void failNotNumber(int line, std::string_view raw);

  std::string_view data_;
  size_t pos_ = 0;
  int line_ = 1;
  int sprak_ = 0;
  std::string error_;
};

// Builds Windows-1252 output with CR LF line ends. A character without a
// Windows-1252 form is refused (the first one is kept in error(), described in
// the language of sprak) or written as '?', by the policy chosen at construction.
class ItemWriter {
 public:
  explicit ItemWriter(cp1252::Unmappable policy = cp1252::Unmappable::Refuse, int sprak = 0)
      : policy_(policy), sprak_(sprak) {}

  // A text line. Line breaks inside the text are written as blanks so that the
  // layout of the file cannot be broken by a field.
  ItemWriter& textLine(std::string_view utf8);
  // Item lines: add items, then end the line.
  ItemWriter& item(int16_t value);
  ItemWriter& item(int value) { return item(static_cast<int16_t>(value)); }
  ItemWriter& item(float value);
  // A quoted string item. A double quote inside would end the item early, so
  // it is written as an apostrophe; line breaks as blanks.
  ItemWriter& item(std::string_view utf8);
  ItemWriter& item(const char* utf8) { return item(std::string_view(utf8)); }
  ItemWriter& zeros(int count);
  ItemWriter& endLine();
  // Room for bytes of output, so that a large file is built in one block
  // without moving it (large_block.h: pages reserved but never written cost
  // nothing).
  void reserve(size_t bytes) {
    if (bytes > capacity_) grow(bytes);
  }
  ItemWriter(const ItemWriter&) = delete;
  ItemWriter& operator=(const ItemWriter&) = delete;
  ~ItemWriter();

  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  // The output so far.
  std::string_view bytes() const { return {data_, size_}; }
  std::string take();
  int lineNumber() const { return line_; }

 private:
  void separator();
  void appendText(std::string_view utf8, bool quoted);
  // Everything is written straight into one output block.
  char* room(size_t n) {
    if (size_ + n > capacity_) grow(size_ + n);
    return data_ + size_;
  }
  void put(char c) { *room(1) = c, ++size_; }
  void append(std::string_view bytes) {
    if (!bytes.empty()) std::memcpy(room(bytes.size()), bytes.data(), bytes.size());
    size_ += bytes.size();
  }
  void grow(size_t atLeast);

  cp1252::Unmappable policy_;
  int sprak_ = 0;
  char* data_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
  std::string encoded_;  // a text with characters beyond ASCII, in Windows-1252
  std::string error_;
  bool lineHasItems_ = false;
  int line_ = 1;
};

// The shortest decimal text (point as separator) that reads back as the same
// float; "0" for values that are not finite (they cannot be read back).
std::string formatFloatItem(float value);

// Numeric value of a text by the leading-number rule (blanks skipped, the
// longest prefix forming a number taken, 0 when none). Used for the version in
// a file's first line and the language number of a standard text.
double leadingValue(std::string_view text);

}  // namespace mirta
