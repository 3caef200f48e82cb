// Character-aware string helpers. Strings are UTF-8 inside the program; every
// "cut to n characters", "column", "first n characters" goes through here so
// that umlauts and accents count as one character.
#pragma once

#include <string>
#include <string_view>

namespace mirta::text {

// Number of characters (code points) in a UTF-8 string.
size_t length(std::string_view s);
// First n characters.
std::string left(std::string_view s, size_t n);
// Last n characters.
std::string right(std::string_view s, size_t n);
// n characters from the 1-based character position start (n = npos: to the end).
std::string mid(std::string_view s, size_t start, size_t n = std::string_view::npos);
// Pad with blanks on the right to n characters, or cut to n.
std::string padRight(std::string_view s, size_t n);
// Pad with blanks on the left to n characters (right-aligned), or keep the last n.
std::string padLeft(std::string_view s, size_t n);
// Upper / lower case, including the Latin-1 letters (ä -> Ä, é -> É).
std::string upper(std::string_view s);
std::string lower(std::string_view s);
// Blanks removed at both ends / at the left / at the right.
std::string trim(std::string_view s);
std::string trimLeft(std::string_view s);
std::string trimRight(std::string_view s);
// 1-based character position of needle at or after character position from, 0 = not found.
size_t find(std::string_view s, std::string_view needle, size_t from = 1);
bool startsWith(std::string_view s, std::string_view prefix);
bool endsWith(std::string_view s, std::string_view suffix);
// Case-insensitive (ASCII and Latin-1) comparisons.
bool endsWithNoCase(std::string_view s, std::string_view suffix);
bool equalsNoCase(std::string_view a, std::string_view b);

}  // namespace mirta::text
