// Line access for the Ostrel CSV export: numbered lines, the field of a line
// (the text before its first ";" within a given width) and numbers in it.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mirta {

// A read error of the import: the file ends too early or a value field holds
// no number. what() is the description shown after "Fehler beim Öffnen von ...: ".
class CsvReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The field of a line: the text before its first ";" when that ";" is one of
// the first width characters; nothing otherwise.
std::optional<std::string> fieldOf(std::string_view line, size_t width);

class CsvSource {
 public:
  // lines: the file's lines (UTF-8, without line ends); decimalSep: the
  // user's decimal separator, used for every value field.
  CsvSource(std::vector<std::string> lines, char decimalSep);

  size_t lineCount() const { return lines_.size(); }
  // True when the file holds a line after lineNumber that is not blank.
  bool goesOnAfter(size_t lineNumber) const;

  // Line lineNumber (1-based); CsvReadError when the file ends before it.
  const std::string& line(size_t lineNumber) const;
  // The field of line lineNumber within width characters.
  std::optional<std::string> field(size_t lineNumber, size_t width) const;
  // The field of line lineNumber as a number: nothing when there is no field
  // or it is blank, CsvReadError when it is not a number.
  std::optional<double> number(size_t lineNumber, size_t width) const;
  // A text already cut from a line as a number, as number() does.
  std::optional<double> numberOf(const std::string& text, size_t lineNumber) const;

  char decimalSep() const { return decimalSep_; }

 private:
  std::vector<std::string> lines_;
  char decimalSep_;
};

// Splits file text (already UTF-8) into lines at LF, CR LF or a lone CR.
std::vector<std::string> splitLines(std::string_view text);

}  // namespace mirta
