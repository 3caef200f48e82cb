// Windows-1252 <-> UTF-8 at the file boundary. Our own 256-entry table: every
// byte has a code point (the five bytes that Windows leaves undefined, 0x81
// 0x8D 0x8F 0x90 0x9D, map to U+0081, U+008D, ... and back), so decoding never
// fails and decoding then encoding gives the same bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mirta::cp1252 {

// What to do with a character that has no Windows-1252 form.
enum class Unmappable {
  Refuse,   // stop and report the character
  Replace,  // write '?' instead
};

// Code point of one byte.
char32_t toUnicode(unsigned char byte);
// Byte of a code point; false when the code point has no Windows-1252 form.
bool fromUnicode(char32_t codePoint, unsigned char& byte);

// Windows-1252 bytes -> UTF-8 text.
std::string decode(std::string_view bytes);
// Appends the UTF-8 form of the bytes to out (no intermediate string).
void decodeAppend(std::string_view bytes, std::string& out);

struct EncodeResult {
  bool ok = true;
  std::string badCharacter;  // the first character without a Windows-1252 form (UTF-8), when !ok
  size_t badOffset = 0;      // its byte offset in the UTF-8 input
};

// UTF-8 text -> Windows-1252 bytes, appended to out. With Refuse, the bytes
// before the first unmappable character are appended and the result names
// it. Invalid UTF-8 counts as unmappable (its bytes are reported as U+FFFD).
EncodeResult encodeAppend(std::string_view utf8, std::string& out, Unmappable policy);
// Convenience: the bytes, or "" with ok = false (Refuse).
std::string encode(std::string_view utf8, Unmappable policy, EncodeResult* result = nullptr);

// True when every character of the text has a Windows-1252 form.
bool representable(std::string_view utf8);

}  // namespace mirta::cp1252
