/*
 * Turns the bytes of a gbXML file into UTF-8 text, or into a problem code. ToUtf8 first looks for
 * UTF-16, by its byte-order mark or by a zero byte next to the leading "<", and converts it with
 * decodeUtf16. Otherwise it drops a UTF-8 byte-order mark and reads the name in the XML
 * declaration. It then checks UTF-8 with validUtf8, passes Latin-1 and Windows-1252 names to
 * cp1252::decode, or reports the name as unknown.
 */
#include "gbxml/gbxml_encoding.h"

#include <cstdint>

#include "files/cp1252.h"
#include "model/text.h"

namespace mirta::gbxml {

namespace {

// Encodes one code point according to its range. For example, 0xE9, which is below 0x800, becomes
// the two bytes 0xC3 0xA9.
void appendUtf8(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

bool decodeUtf16(std::string_view bytes, bool bigEndian, std::string& out) {
  // Each unit needs two bytes, so an odd count is refused before any unit is read.
  if (bytes.size() % 2 != 0) return false;
  out.reserve(bytes.size() / 2 + bytes.size() / 8);
  auto unit = [&](size_t i) -> uint32_t {
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    return bigEndian ? (uint32_t{a} << 8 | b) : (uint32_t{b} << 8 | a);
  };
  for (size_t i = 0; i < bytes.size(); i += 2) {
    uint32_t u = unit(i);
    // A high surrogate must be followed by a low one. For example, 0xD83D, 0xDE00 gives 0x10000 +
    // (0x3D << 10) + 0x200 = 0x1F600, and the loop then skips the second unit.
    if (u >= 0xD800 && u <= 0xDBFF) {
      if (i + 3 >= bytes.size()) return false;
      const uint32_t low = unit(i + 2);
      if (low < 0xDC00 || low > 0xDFFF) return false;
      u = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
      i += 2;
    } else if (u >= 0xDC00 && u <= 0xDFFF) {
      // A low surrogate without a high one before it is refused.
      return false;
    }
    appendUtf8(static_cast<char32_t>(u), out);
  }
  return true;
}

bool validUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t extra = 0;
    uint32_t cp = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3;
      cp = c & 0x07;
    } else {
      return false;
    }
    // All continuation bytes must lie inside the text, so a sequence cut off at the end is
    // refused.
    if (i + extra >= s.size()) return false;
    for (size_t k = 1; k <= extra; ++k) {
      const auto d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    // Refuses overlong forms such as 0xC0 0x80 (code point 0 written in two bytes), surrogate code
    // points and values above 0x10FFFF.
    if ((extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) ||
        (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += extra + 1;
  }
  return true;
}

// The encoding named by the XML declaration at the start of text, "" when none.
std::string declaredEncoding(std::string_view text) {
  // Only a declaration at the very start counts. The name is upper-cased, so encoding='utf-8'
  // gives "UTF-8".
  if (text.substr(0, 5) != "<?xml") return {};
  const size_t end = text.find("?>");
  if (end == std::string_view::npos) return {};
  const std::string_view decl = text.substr(0, end);
  const size_t at = decl.find("encoding");
  if (at == std::string_view::npos) return {};
  size_t q = decl.find_first_of("\"'", at);
  if (q == std::string_view::npos) return {};
  const char quote = decl[q];
  const size_t close = decl.find(quote, q + 1);
  if (close == std::string_view::npos) return {};
  return text::upper(decl.substr(q + 1, close - q - 1));
}

}  // namespace

Utf8Text ToUtf8(std::string_view bytes) {
  Utf8Text result;
  // Positions past the end give 0x100, which matches no byte, so a one-byte input never passes the
  // two-byte tests.
  auto byteAt = [&](size_t i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0x100u; };
  // UTF-16 by its byte-order mark, or by "<" followed or preceded by a zero byte.
  bool utf16 = false, bigEndian = false;
  size_t skip = 0;
  if (byteAt(0) == 0xFF && byteAt(1) == 0xFE) {
    utf16 = true;
    skip = 2;
  } else if (byteAt(0) == 0xFE && byteAt(1) == 0xFF) {
    utf16 = bigEndian = true;
    skip = 2;
  } else if (byteAt(0) == '<' && byteAt(1) == 0) {
    utf16 = true;
  } else if (byteAt(0) == 0 && byteAt(1) == '<') {
    utf16 = bigEndian = true;
  }
  if (utf16) {
    if (!decodeUtf16(bytes.substr(skip), bigEndian, result.text)) {
      // Partial text from a failed decode is discarded, so the caller gets either the whole text
      // or none of it.
      result.text.clear();
      result.problem = EncodingProblem::BadUtf16;
    }
    return result;
  }
  // The UTF-8 byte-order mark must go before the declaration test, because that test needs "<?xml"
  // at offset 0.
  if (byteAt(0) == 0xEF && byteAt(1) == 0xBB && byteAt(2) == 0xBF) bytes.remove_prefix(3);
  const std::string declared = declaredEncoding(bytes);
  if (declared.empty() || declared == "UTF-8" || declared == "UTF8" || declared == "US-ASCII" ||
      declared == "ASCII" || declared == "UTF-16") {
    // A file declared as UTF-16 without its zero bytes was re-saved as UTF-8.
    if (!validUtf8(bytes)) {
      // The text is left empty on this path.
      result.problem = EncodingProblem::BadUtf8;
      return result;
    }
    result.text.assign(bytes);
    return result;
  }
  if (declared == "ISO-8859-1" || declared == "LATIN1" || declared == "ISO_8859-1" ||
      declared == "WINDOWS-1252" || declared == "CP1252") {
    result.text = cp1252::decode(bytes);
    return result;
  }
  result.problem = EncodingProblem::UnknownEncoding;
  // The upper-cased name is kept for the message.
  result.encodingName = declared;
  return result;
}

}  // namespace mirta::gbxml
