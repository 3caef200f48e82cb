/*
 * Tests the Windows-1252 conversion in both directions. decode turns bytes into UTF-8 and encode
 * turns UTF-8 back into bytes, while toUnicode and fromUnicode do the same for a single character.
 * The tests check that every one of the 256 bytes survives a round trip and that selected bytes
 * map to the characters listed. They also check text with no Windows-1252 form. With Refuse,
 * encode returns an empty string and reports the first bad character and its byte offset in an
 * EncodeResult; with Replace, it writes question marks in its place.
 */
#include "files/cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace mirta {
namespace {

// Decoding all 256 bytes and encoding the result must give the same 256 bytes, so no two bytes may
// decode to one character.
TEST(Cp1252, EveryByteDecodesAndEncodesBack) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const std::string utf8 = cp1252::decode(all);
  cp1252::EncodeResult r;
  EXPECT_EQ(cp1252::encode(utf8, cp1252::Unmappable::Refuse, &r), all);
  EXPECT_TRUE(r.ok);
  for (int b = 0; b < 256; ++b) {
    unsigned char back = 0;
    ASSERT_TRUE(cp1252::fromUnicode(cp1252::toUnicode(static_cast<unsigned char>(b)), back)) << b;
    EXPECT_EQ(back, b);
  }
}

TEST(Cp1252, KnownCharacters) {
  struct Case {
    unsigned char byte;
    const char* utf8;
  };
  const Case cases[] = {
      {0x41, "A"},      {0x80, "\u20AC"},                    // euro sign
      {0x81, "\u0081"}, {0x8D, "\u008D"}, {0x8F, "\u008F"},  // bytes Windows leaves undefined
      {0x90, "\u0090"}, {0x9D, "\u009D"}, {0x8A, "Š"},      {0x9C, "œ"}, {0x9F, "Ÿ"},
      {0x96, "–"},      {0xA0, "\u00A0"}, {0xC4, "Ä"},      {0xD6, "Ö"}, {0xDC, "Ü"},
      {0xDF, "ß"},      {0xE9, "é"},      {0xE0, "à"},      {0xFF, "ÿ"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cp1252::decode(std::string(1, static_cast<char>(c.byte))), c.utf8) << int(c.byte);
    EXPECT_EQ(cp1252::encode(c.utf8, cp1252::Unmappable::Refuse), std::string(1, static_cast<char>(c.byte)));
  }
}

// The offset counts bytes of the UTF-8 input, not characters: in dT = ΔT the Δ starts at byte 5.
// In Łódź only Ł and ź lack a form, so ó keeps its byte. A valid unmappable character becomes one
// question mark, even the four-byte emoji. Malformed UTF-8 gives one question mark per byte: one
// for the cut sequence, two for the overlong form and three for the surrogate.
TEST(Cp1252, TextWithoutAWindows1252FormIsRefusedOrReplaced) {
  struct Case {
    const char* text;
    const char* bad;
    size_t offset;
    const char* replaced;
  };
  const Case cases[] = {
      {"Łódź", "Ł", 0,
       "?\xF3"
       "d?"},
      {"dT = ΔT", "Δ", 5, "dT = ?T"},
      {"Haus 😀", "😀", 5, "Haus ?"},
      {"a\xC3", "\xEF\xBF\xBD", 1, "a?"},          // cut UTF-8 sequence
      {"\xC0\xAF", "\xEF\xBF\xBD", 0, "??"},       // overlong form
      {"\xED\xA0\x80", "\xEF\xBF\xBD", 0, "???"},  // surrogate
  };
  for (const Case& c : cases) {
    cp1252::EncodeResult r;
    EXPECT_EQ(cp1252::encode(c.text, cp1252::Unmappable::Refuse, &r), "") << c.text;
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.badCharacter, c.bad) << c.text;
    EXPECT_EQ(r.badOffset, c.offset) << c.text;
    EXPECT_EQ(cp1252::encode(c.text, cp1252::Unmappable::Replace), c.replaced) << c.text;
    EXPECT_FALSE(cp1252::representable(c.text));
  }
  EXPECT_TRUE(cp1252::representable("Genève, Zürich € œ"));
}

}  // namespace
}  // namespace mirta
