/*
 * Converts between Windows-1252 bytes and UTF-8 through one table for bytes 0x80..0x9F, while
 * every other byte value is its own code point. Decoding cannot fail because each byte maps to
 * some code point. Encoding walks the UTF-8 input with nextCodePoint and fromUnicode and,
 * depending on the policy, either writes '?' or stops at the first character that has no byte.
 * encode and representable are thin wrappers around encodeAppend.
 */
#include "files/cp1252.h"

#include <array>

namespace mirta::cp1252 {
namespace {

// 0x80..0x9F; every other byte is its own code point. The bytes Windows
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of
// the same value so that every byte survives a round trip.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

// Writes at most three bytes, since it is only fed values from toUnicode, all below 0x10000.
// Example: 0xFC gives 0xC0|3 = 0xC3 and 0x80|0x3C = 0xBC.
void appendUtf8(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Decodes one UTF-8 sequence at s[i]; returns its length, 0 when invalid.
size_t nextCodePoint(std::string_view s, size_t i, char32_t& cp) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  }
  size_t len;
  char32_t min;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (i + len > s.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  // Rejects overlong forms, values above U+10FFFF and surrogates; for example C0 80 assembles to
  // 0, below the two-byte minimum 0x80, so it is invalid.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

}  // namespace

char32_t toUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHigh[byte - 0x80];
  return byte;
}

bool fromUnicode(char32_t codePoint, unsigned char& byte) {
  // Code points 0x80..0x9F are not taken directly here; only those present in the table map back,
  // through the search below.
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
    byte = static_cast<unsigned char>(codePoint);
    return true;
  }
  for (size_t k = 0; k < kHigh.size(); ++k) {
    if (kHigh[k] == codePoint) {
      byte = static_cast<unsigned char>(0x80 + k);
      return true;
    }
  }
  return false;
}

void decodeAppend(std::string_view bytes, std::string& out) {
  size_t i = 0;
  while (i < bytes.size()) {
    // A run of ASCII bytes is the same in UTF-8.
    size_t run = i;
    while (run < bytes.size() && static_cast<unsigned char>(bytes[run]) < 0x80) ++run;
    // Copies each ASCII run in one append; a byte from 0x80 up is then converted on its own.
    out.append(bytes.data() + i, run - i);
    if (run == bytes.size()) break;
    appendUtf8(toUnicode(static_cast<unsigned char>(bytes[run])), out);
    i = run + 1;
  }
}

std::string decode(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  decodeAppend(bytes, out);
  return out;
}

EncodeResult encodeAppend(std::string_view utf8, std::string& out, Unmappable policy) {
  EncodeResult result;
  size_t i = 0;
  while (i < utf8.size()) {
    const auto b0 = static_cast<unsigned char>(utf8[i]);
    if (b0 < 0x80) {
      out.push_back(static_cast<char>(b0));
      ++i;
      continue;
    }
    char32_t cp = 0;
    size_t len = nextCodePoint(utf8, i, cp);
    unsigned char byte = 0;
    if (len > 0 && fromUnicode(cp, byte)) {
      out.push_back(static_cast<char>(byte));
      i += len;
      continue;
    }
    if (policy == Unmappable::Replace) {
      out.push_back('?');
      // An invalid byte has no length, so one byte is skipped to keep the loop moving.
      i += len > 0 ? len : 1;
      continue;
    }
    // With Refuse, the bytes before this point are already in out; the caller keeps them unless it
    // discards out, as encode does.
    result.ok = false;
    result.badOffset = i;
    if (len > 0) {
      result.badCharacter = std::string(utf8.substr(i, len));
    } else {
      result.badCharacter = "\xEF\xBF\xBD";  // U+FFFD for a byte that is not UTF-8
    }
    return result;
  }
  return result;
}

std::string encode(std::string_view utf8, Unmappable policy, EncodeResult* result) {
  std::string out;
  out.reserve(utf8.size());
  EncodeResult r = encodeAppend(utf8, out, policy);
  if (result) *result = r;
  if (!r.ok) out.clear();
  return out;
}

// Runs the Refuse encoding into a throwaway buffer and keeps only whether it succeeded.
bool representable(std::string_view utf8) {
  std::string scratch;
  return encodeAppend(utf8, scratch, Unmappable::Refuse).ok;
}

}  // namespace mirta::cp1252
