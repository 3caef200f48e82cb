/*
 * UTF-8 string helpers that count, cut, pad, search and case-convert by code point rather than by
 * byte. Position-based functions turn a character index into a byte offset with byteOffset and
 * then cut the underlying bytes, so multi-byte letters are never split. Case conversion decodes to
 * code points, maps each one, and encodes back to UTF-8. Character positions taken and returned by
 * mid and find are 1-based; the other counts are plain character counts.
 */
#include "model/text.h"

#include <algorithm>
#include <vector>

namespace mirta::text {
namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte offset of the character with 0-based index idx (s.size() when beyond).
size_t byteOffset(std::string_view s, size_t idx) {
  size_t chars = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (!isContinuation(static_cast<unsigned char>(s[i]))) {
      if (chars == idx) return i;
      ++chars;
    }
  }
  return s.size();
}

std::vector<char32_t> decode(std::string_view s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    // The count of continuation bytes comes from the lead byte's high bits; the lead byte's
    // remaining payload bits start the code point.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    size_t j = 1;
    // Stops at the end of the string, so a sequence cut short by the end is not read past the
    // buffer.
    for (; j <= static_cast<size_t>(extra) && i + j < s.size(); ++j)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + j]) & 0x3F);
    out.push_back(cp);
    i += j;
  }
  return out;
}

std::string encode(const std::vector<char32_t>& cps) {
  std::string out;
  for (char32_t cp : cps) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

char32_t toUpper(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  // Latin-1 lower-case letters sit 32 above their capitals. 0xF7 (÷) is not a letter and is
  // skipped. Example: ä (0xE4) becomes Ä (0xC4).
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  // ÿ's capital Ÿ lies outside Latin-1, as do the œ, š and ž pairs below.
  if (c == 0xFF) return 0x178;
  if (c == 0x153) return 0x152;
  if (c == 0x161) return 0x160;
  if (c == 0x17E) return 0x17D;
  return c;
}

char32_t toLower(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (c == 0x178) return 0xFF;
  if (c == 0x152) return 0x153;
  if (c == 0x160) return 0x161;
  if (c == 0x17D) return 0x17E;
  return c;
}

}  // namespace

size_t length(std::string_view s) {
  return static_cast<size_t>(std::count_if(
      s.begin(), s.end(), [](char c) { return !isContinuation(static_cast<unsigned char>(c)); }));
}

std::string left(std::string_view s, size_t n) { return std::string(s.substr(0, byteOffset(s, n))); }

std::string right(std::string_view s, size_t n) {
  size_t len = length(s);
  if (n >= len) return std::string(s);
  return std::string(s.substr(byteOffset(s, len - n)));
}

std::string mid(std::string_view s, size_t start, size_t n) {
  // A start of 0 is treated as 1. Example: mid("Bär", 2, 1) gives from = 1 and to = 3, which is
  // "ä".
  if (start < 1) start = 1;
  size_t from = byteOffset(s, start - 1);
  if (from >= s.size()) return {};
  if (n == std::string_view::npos) return std::string(s.substr(from));
  size_t to = byteOffset(s, start - 1 + n);
  return std::string(s.substr(from, to - from));
}

std::string padRight(std::string_view s, size_t n) {
  size_t len = length(s);
  // Longer text is cut to its first n characters.
  if (len >= n) return left(s, n);
  return std::string(s) + std::string(n - len, ' ');
}

std::string padLeft(std::string_view s, size_t n) {
  size_t len = length(s);
  // Longer text keeps its last n characters, so right-aligned columns lose their leading part.
  if (len >= n) return right(s, n);
  return std::string(n - len, ' ') + std::string(s);
}

std::string upper(std::string_view s) {
  auto cps = decode(s);
  for (auto& c : cps) c = toUpper(c);
  return encode(cps);
}

std::string lower(std::string_view s) {
  auto cps = decode(s);
  for (auto& c : cps) c = toLower(c);
  return encode(cps);
}

std::string trimLeft(std::string_view s) {
  // Only the blank character is removed; tabs and other whitespace stay.
  size_t i = s.find_first_not_of(' ');
  return i == std::string_view::npos ? std::string() : std::string(s.substr(i));
}

std::string trimRight(std::string_view s) {
  size_t i = s.find_last_not_of(' ');
  return i == std::string_view::npos ? std::string() : std::string(s.substr(0, i + 1));
}

std::string trim(std::string_view s) { return trimRight(trimLeft(s)); }

size_t find(std::string_view s, std::string_view needle, size_t from) {
  if (from < 1) from = 1;
  size_t b = byteOffset(s, from - 1);
  if (b > s.size()) return 0;
  size_t pos = s.find(needle, b);
  if (pos == std::string_view::npos) return 0;
  // The byte hit is turned back into a 1-based character position. Example: find("Bär x", "x")
  // finds byte 5, and "Bär " has 4 characters, so the result is 5.
  return length(s.substr(0, pos)) + 1;
}

// substr clamps to the string's size, so a prefix longer than s fails the comparison without
// throwing.
bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

bool endsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// Both sides go through the same Latin-1-aware upper case, so "Plan.PDF" ends with ".pdf".
bool endsWithNoCase(std::string_view s, std::string_view suffix) { return endsWith(upper(s), upper(suffix)); }

bool equalsNoCase(std::string_view a, std::string_view b) { return upper(a) == upper(b); }

}  // namespace mirta::text
