/*
 * Reads and writes the comma-separated line and item format. ItemReader keeps a view of
 * Windows-1252 bytes, a byte position and a line counter, and hands out whole lines, string items
 * decoded to UTF-8, numbers and 16-bit integers. A number first tries a fast path straight on the
 * bytes (plainNumber with exactFromDigits); anything else falls back to nextItem, a grammar check
 * and std::from_chars. The first failure is stored in error_ and makes every later read return
 * false. ItemWriter appends items and CR LF lines into one growing block, encodes text to
 * Windows-1252 and puts a comma before every item but the first of a line.
 */
#include "files/itemline.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <type_traits>

#include "model/large_block.h"

namespace mirta {
namespace {

// Only space and tab count as blanks here; CR and LF are line structure and are handled by each
// caller.
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The text of an item for a message: cut, so that a huge item stays readable.
std::string shown(std::string_view raw) {
  // The cut is 40 raw bytes, taken before decoding.
  std::string s = cp1252::decode(raw.substr(0, 40));
  // "..." is added only when bytes were cut: a 50-byte item shows its first 40 bytes plus "...".
  if (raw.size() > 40) s += "...";
  return s;
}

// Number grammar of an item: [+-] digits [. digits] | [+-] . digits, then an
// optional exponent E/e/D/d [+-] digits. True when s follows it; `plain` tells
// whether std::from_chars takes s as it is (no leading '+', exponent letter
// 'e' or 'E').
bool checkNumber(std::string_view s, bool& plain) {
  size_t i = 0;
  plain = true;
  // A '-' keeps the text plain because std::from_chars accepts it; a '+' makes it non-plain.
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) plain = s[i++] == '-';
  size_t digits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  }
  // Integer and fraction digits are counted together, so ".5" and "5." pass while ".", "+" and
  // "-." fail.
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    // 'e' and 'E' stay plain because std::from_chars takes both; only 'd' and 'D' need rewriting.
    if (s[i] == 'd' || s[i] == 'D') plain = false;
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t expDigits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++expDigits;
    // An exponent letter without digits, as in "1e" or "1e+", rejects the whole item.
    if (expDigits == 0) return false;
  }
  // Anything left over, such as "1.5x" or a blank inside the item, rejects it.
  return i == s.size();
}

// The text of a number item in the form std::from_chars takes (no '+',
// exponent letter 'e'); s must pass checkNumber.
bool normalNumber(std::string_view s, std::string& normal) {
  // Walks the same grammar as checkNumber, copying as it goes.
  normal.clear();
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    // A '+' is dropped; a '-' is kept.
    if (s[i] == '-') normal.push_back('-');
    ++i;
  }
  size_t digits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') normal.push_back(s[i++]), ++digits;
  if (i < s.size() && s[i] == '.') {
    normal.push_back(s[i++]);
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') normal.push_back(s[i++]), ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    // Every exponent letter becomes 'e': "+1.5D3" turns into "1.5e3".
    normal.push_back('e');
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) normal.push_back(s[i++]);
    size_t expDigits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') normal.push_back(s[i++]), ++expDigits;
    if (expDigits == 0) return false;
  }
  return i == s.size();
}

}  // namespace

// ---------------------------------------------------------------- reader

void ItemReader::fail(const std::string& description) {
  // Only the first failure is kept. An empty description falls back to a generic read-error text,
  // because failed() tests error_ for emptiness and would otherwise stay false.
  if (error_.empty()) error_ = description.empty() ? say("Lesefehler", "erreur de lecture") : description;
}

std::string ItemReader::atLine(int line) const {
  return say("Zeile ", "ligne ") + std::to_string(line) + say(": ", " : ");
}

// line_ is the line the reader would read next, which is the line the data ran out before.
void ItemReader::failEnd() {
  fail(say("Dateiende vor Zeile ", "fin du fichier avant la ligne ") + std::to_string(line_) +
       say(" erreicht", ""));
}

bool ItemReader::onlyBlanksLeft() const {
  // Scans from pos_ without moving it. CR and LF count as blanks here, so trailing empty lines
  // still mean the data is done.
  for (size_t i = pos_; i < data_.size(); ++i) {
    char c = data_[i];
    if (!isBlank(c) && c != '\r' && c != '\n') return false;
  }
  return true;
}

void ItemReader::consumeLineEnd() {
  // CR and LF are each optional, and line_ advances even when neither is present.
  if (pos_ < data_.size() && data_[pos_] == '\r') ++pos_;
  if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
  ++line_;
}

bool ItemReader::readLine(std::string& utf8Line) {
  if (failed()) return false;
  if (atEnd()) {
    failEnd();
    return false;
  }
  // A last line without an LF runs to the end of the data.
  size_t end = data_.find('\n', pos_);
  if (end == std::string_view::npos) end = data_.size();
  std::string_view raw = data_.substr(pos_, end - pos_);
  // Removing one CR makes CR LF and LF files give the same text.
  if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
  utf8Line.clear();
  cp1252::decodeAppend(raw, utf8Line);
  // Steps past the LF. At the end of the data pos_ stays at the size, so atEnd() becomes true.
  pos_ = end < data_.size() ? end + 1 : end;
  // The last line is counted even without an LF, matching what nextItem does for an item that ends
  // the data.
  ++line_;
  return true;
}

bool ItemReader::skipLines(int count) {
  std::string scratch;
  // Stops at the first line that cannot be read; readLine has already recorded the failure.
  for (int k = 0; k < count; ++k) {
    if (!readLine(scratch)) return false;
  }
  return true;
}

bool ItemReader::nextItem(std::string_view& raw, bool& quoted) {
  if (failed()) return false;
  // An item requested at the end of the data fails, even where an empty trailing item might be
  // expected.
  if (atEnd()) {
    failEnd();
    return false;
  }
  const size_t n = data_.size();
  while (pos_ < n && isBlank(data_[pos_])) ++pos_;
  // A quote counts only as the first character after the blanks; a quote later in an item is
  // ordinary text.
  quoted = pos_ < n && data_[pos_] == '"';
  if (quoted) {
    size_t start = pos_ + 1;
    size_t close = start;
    while (close < n && data_[close] != '"' && data_[close] != '\n') ++close;
    if (close < n && data_[close] == '"') {
      raw = data_.substr(start, close - start);
      pos_ = close + 1;
      // Anything between the closing quote and the delimiter is ignored.
      while (pos_ < n && data_[pos_] != ',' && data_[pos_] != '\n') ++pos_;
    } else {
      // No closing quote on the line: the rest of the line.
      raw = data_.substr(start, close - start);
      if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
      // pos_ is left on the LF (or at the end), so the line-end step below consumes it.
      pos_ = close;
    }
  } else {
    size_t start = pos_;
    while (pos_ < n && data_[pos_] != ',' && data_[pos_] != '\n') ++pos_;
    // Leading blanks were skipped above; trailing blanks and a CR before the LF are trimmed here.
    raw = data_.substr(start, pos_ - start);
    while (!raw.empty() && (isBlank(raw.back()) || raw.back() == '\r')) raw.remove_suffix(1);
  }
  // A comma keeps the reader in the same line. Otherwise the item ended the line, and line_
  // advances even at the end of the data.
  if (pos_ < n && data_[pos_] == ',') {
    ++pos_;
  } else {
    // The item ended the line.
    if (pos_ < n && data_[pos_] == '\n') ++pos_;
    ++line_;
  }
  return true;
}

bool ItemReader::readString(std::string& utf8) {
  std::string_view raw;
  bool quoted = false;
  if (!nextItem(raw, quoted)) return false;
  utf8.clear();
  // Quoting only decides the item's bounds: a quoted string keeps its inner blanks, and an
  // unquoted one is already trimmed.
  cp1252::decodeAppend(raw, utf8);
  return true;
}

// Parses a number item into T (float or double): correctly rounded, no
// infinity or NaN; an overflow is a read error, an underflow reads as 0.
void ItemReader::failNotNumber(int line, std::string_view raw) {
  fail(atLine(line) + "\"" + shown(raw) + "\"" + say(" ist keine Zahl", " n'est pas un nombre"));
}

template <typename T>
[[gnu::noinline]] bool ItemReader::numberItem(T& value) {
  // Captured before nextItem, which may move line_ past the item's line, so messages name the line
  // the item is in.
  const int line = line_;
  std::string_view raw;
  bool quoted = false;
  if (!nextItem(raw, quoted)) return false;
  // Blanks inside quotes are trimmed for numbers only: `" 2.5 "` reads as 2.5.
  if (quoted) {
    while (!raw.empty() && isBlank(raw.front())) raw.remove_prefix(1);
    while (!raw.empty() && isBlank(raw.back())) raw.remove_suffix(1);
  }
  // Two commas in a row, or a trailing comma, therefore give 0.
  if (raw.empty()) {  // an empty item reads as 0
    value = 0;
    return true;
  }
  bool plain = true;
  if (!checkNumber(raw, plain)) {
    failNotNumber(line, raw);
    return false;
  }
  std::string normal;
  const char* first = raw.data();
  const char* last = first + raw.size();
  // Only non-plain text (a '+' or a D exponent) is rewritten into normal; plain text is parsed in
  // place.
  if (!plain) {
    normalNumber(raw, normal);
    first = normal.data();
    last = first + normal.size();
  }
  T v = 0;
  auto [ptr, ec] = std::from_chars(first, last, v);
  // std::from_chars reports result_out_of_range both for overflow and for underflow; a second
  // parse as double tells them apart.
  if (ec == std::errc::result_out_of_range) {
    // Too large, or so small that it reads as 0?
    double d = 0;
    auto [dptr, dec] = std::from_chars(first, last, d);
    (void)dptr;
    // If the double parse succeeds, a magnitude below 1 means the value was too small for T:
    // "1e-50" as float gives the double 1e-50. If even the double parse fails, the text is
    // searched for "e-".
    bool tiny = dec == std::errc() ? std::fabs(d) < 1.0
                                   : std::string_view(first, static_cast<size_t>(last - first)).find("e-") !=
                                         std::string_view::npos;
    if (!tiny) {
      fail(atLine(line) + say("die Zahl ", "le nombre ") + shown(raw) +
           say(" liegt ausserhalb des Bereichs", " est hors limites"));
      return false;
    }
    // An underflow reads as 0.
    v = 0;
  } else if (ec != std::errc() || ptr != last || !std::isfinite(v)) {
    failNotNumber(line, raw);
    return false;
  }
  value = v;
  return true;
}

[[gnu::always_inline]] inline bool ItemReader::endItemAt(size_t i) {
  const size_t n = data_.size();
  // The end of the data closes the line too, so line_ advances just as it does in nextItem.
  if (i == n) {
    pos_ = i;
    ++line_;
    return true;
  }
  const char c = data_[i];
  if (c == ',') {
    pos_ = i + 1;
    return true;
  }
  // A CR is a delimiter only before an LF or at the very end; a lone CR inside a line is not.
  if (c == '\n' || (c == '\r' && (i + 1 == n || data_[i + 1] == '\n'))) {
    // CR LF consumes two bytes, and an LF or a final CR consumes one.
    pos_ = c == '\r' && i + 1 < n ? i + 2 : i + 1;
    ++line_;
    return true;
  }
  return false;
}

namespace {

// Powers of ten that double holds exactly.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The correctly rounded T of digits x 10^exp10, when one exact double operation
// gives it (Clinger's fast path); false otherwise. For float, rounding that
// double once more to float gives the correctly rounded float unless the double
// lies exactly halfway between two floats, which is left to the general path.
template <typename T>
[[gnu::always_inline]] inline bool exactFromDigits(uint64_t digits, int exp10, bool negative, T& value) {
  // A zero keeps its sign: "-0" reads as -0.0.
  if (digits == 0) {
    value = negative ? -T(0) : T(0);
    return true;
  }
  // Integers up to 2^53 and powers of ten up to 1e22 are exact as doubles, so one multiply or
  // divide is correctly rounded. For example "12.5" gives digits 125 and exp10 -1, and 125 / 10 is
  // 12.5.
  if (digits > (uint64_t{1} << 53) || exp10 < -22 || exp10 > 22) return false;
  double d = static_cast<double>(digits);
  d = exp10 < 0 ? d / kExactPowers[-exp10] : d * kExactPowers[exp10];
  if constexpr (std::is_same_v<T, float>) {
    // Values outside the normal float range, both subnormal and overflowing, go to the general
    // path.
    if (!(d >= static_cast<double>(std::numeric_limits<float>::min()) &&
          d <= static_cast<double>(std::numeric_limits<float>::max())))
      return false;
    uint64_t bits = 0;
    std::memcpy(&bits, &d, sizeof bits);
    // Rounding a double to float drops its low 29 significand bits (52 against 23). Dropped bits
    // of exactly 1 followed by zeros mean the double lies halfway between two floats.
    if ((bits & ((uint64_t{1} << 29) - 1)) == (uint64_t{1} << 28)) return false;
  }
  const T v = static_cast<T>(d);
  value = negative ? -v : v;
  return true;
}

}  // namespace

template <typename T>
[[gnu::always_inline]] inline bool ItemReader::plainNumber(T& value) {
  if (failed()) return false;
  const char* const begin = data_.data();
  const char* const end = begin + data_.size();
  // There is no blank skipping and no quote or '+' handling here; such items fall to the general
  // path.
  const char* p = begin + pos_;
  const bool negative = p < end && *p == '-';
  if (negative) ++p;
  // Unsigned wrap-around turns every non-digit into a value above 9.
  auto isDigit = [](char c) { return static_cast<unsigned char>(c - '0') <= 9; };
  // At most 19 digits (leading zeros included) fit the integer.
  uint64_t digits = 0;
  const char* const intStart = p;
  while (p < end && isDigit(*p)) digits = digits * 10 + static_cast<unsigned>(*p++ - '0');
  size_t count = static_cast<size_t>(p - intStart);
  int exp10 = 0;
  if (p < end && *p == '.') {
    const char* const fracStart = ++p;
    while (p < end && isDigit(*p)) digits = digits * 10 + static_cast<unsigned>(*p++ - '0');
    // Each fraction digit lowers the exponent: "3.14" gives digits 314 and exp10 -2.
    exp10 = -static_cast<int>(p - fracStart);
    count += static_cast<size_t>(p - fracStart);
  }
  // 19 digits always fit in uint64_t, since the largest is below 1.8e19. Longer or digitless texts
  // go to the general path.
  if (count == 0 || count > 19) return false;
  // Only e and E are handled here; a D exponent is left to the general path.
  if (p < end && (*p == 'e' || *p == 'E')) {
    ++p;
    const bool expNegative = p < end && *p == '-';
    if (p < end && (*p == '-' || *p == '+')) ++p;
    const char* const expStart = p;
    int e = 0;
    while (p < end && isDigit(*p) && p - expStart < 4) e = e * 10 + (*p++ - '0');
    if (p == expStart || (p < end && isDigit(*p))) return false;
    exp10 += expNegative ? -e : e;
  }
  const size_t i = static_cast<size_t>(p - begin);
  T v = 0;
  // endItemAt changes pos_ only when it succeeds. After a false return nothing has been consumed,
  // and the general path rereads the same item, for example "1.5 ," with its blank.
  if (!exactFromDigits(digits, exp10, negative, v) || !endItemAt(i)) return false;
  value = v;
  return true;
}

// plainNumber leaves the position unchanged when it gives up, so numberItem starts at the same
// item.
bool ItemReader::readNumber(double& value) { return plainNumber(value) || numberItem(value); }

bool ItemReader::readFloat(float& value) { return plainNumber(value) || numberItem(value); }

bool ItemReader::readInt16(int16_t& value) {
  // Most items are plain whole numbers: read them without the general parser.
  {
    const size_t n = data_.size();
    size_t i = pos_;
    const bool negative = i < n && data_[i] == '-';
    if (negative) ++i;
    const size_t start = i;
    int v = 0;
    while (i < n && i - start < 6 && data_[i] >= '0' && data_[i] <= '9') v = v * 10 + (data_[i++] - '0');
    // Only a comma, CR, LF or the end may follow. Blanks, a point or an exponent send the item to
    // anyInt16.
    const bool ends = i == n || data_[i] == ',' || data_[i] == '\r' || data_[i] == '\n';
    // "-32768" passes as negative with v 32768, while "32768" falls through to anyInt16, which
    // reports the range error.
    if (!failed() && i > start && i - start < 6 && ends && (negative ? -v >= -32768 : v <= 32767)) {
      // The number was read, but a lone CR follows it. nextItem then discards everything up to the
      // real delimiter.
      if (!endItemAt(i)) {  // a lone CR inside the line: the item runs on to its delimiter
        std::string_view raw;
        bool quoted = false;
        nextItem(raw, quoted);
      }
      value = static_cast<int16_t>(negative ? -v : v);
      return true;
    }
  }
  return anyInt16(value);
}

bool ItemReader::anyInt16(int16_t& value) {
  const int line = line_;
  double v = 0;
  // Accepts any number form, so "1.5" or "2e3" can fill a 16-bit item.
  if (!plainNumber(v) && !numberItem(v)) return false;
  // 2.5 gives 2, 3.5 gives 4 and -0.5 gives -0.
  double r = std::nearbyint(v);  // the default rounding mode: halves to even
  if (r < -32768.0 || r > 32767.0) {
    char text[32];
    // The message shows the value as read, before rounding.
    std::snprintf(text, sizeof text, "%.10g", v);
    fail(atLine(line) + say("die Zahl ", "le nombre ") + text +
         say(" liegt ausserhalb des Bereichs einer 16-Bit-Ganzzahl (-32768..32767)",
             " dépasse la plage d'un entier 16 bits (-32768..32767)"));
    return false;
  }
  value = static_cast<int16_t>(r);
  return true;
}

bool ItemReader::skipItems(int count) {
  std::string_view raw;
  bool quoted = false;
  const char* const begin = data_.data();
  const size_t n = data_.size();
  for (int k = 0; k < count; ++k) {
    // An item that starts with neither a blank nor a quote ends at the next
    // comma or line end: skipped without looking at it.
    if (!failed() && pos_ < n && !isBlank(begin[pos_]) && begin[pos_] != '"') {
      size_t i = pos_;
      while (i < n && begin[i] != ',' && begin[i] != '\n') ++i;
      if (i < n && begin[i] == ',') {
        pos_ = i + 1;
      } else {
        // An item that ends the data still counts its line, as in nextItem.
        pos_ = i < n ? i + 1 : i;
        ++line_;
      }
      continue;
    }
    if (!nextItem(raw, quoted)) return false;
  }
  return true;
}

// ---------------------------------------------------------------- writer

void ItemWriter::appendText(std::string_view utf8, bool quoted) {
  // Line breaks (and in quoted items double quotes) would break the layout.
  std::string clean;
  bool needsClean = false;
  bool ascii = true;
  // One pass decides whether anything needs replacing and whether the text is pure ASCII.
  for (char c : utf8) {
    if (c == '\r' || c == '\n' || (quoted && c == '"')) needsClean = true;
    if (static_cast<unsigned char>(c) >= 0x80) ascii = false;
  }
  // ASCII bytes are identical in Windows-1252 and need no encoding.
  if (ascii && !needsClean) {  // the same bytes in Windows-1252
    append(utf8);
    return;
  }
  if (needsClean) {
    clean.reserve(utf8.size());
    for (char c : utf8) {
      if (c == '\r' || c == '\n') {
        clean.push_back(' ');
      } else if (quoted && c == '"') {
        // Inside a quoted item a double quote would end the item, so it becomes an apostrophe.
        clean.push_back('\'');
      } else {
        clean.push_back(c);
      }
    }
    // utf8 now views clean, which lives until the function returns.
    utf8 = clean;
  }
  // encoded_ is a member so that its capacity is reused from one text to the next.
  encoded_.clear();
  cp1252::EncodeResult r = cp1252::encodeAppend(utf8, encoded_, policy_);
  if (!r.ok) {
    if (error_.empty()) {
      // Only the first refusal is kept, in the writer's language. line_ is the line being written.
      error_ = sprak_ == 1 ? "ligne " + std::to_string(line_) + " : le caract\xC3\xA8re \"" + r.badCharacter +
                                 "\" ne peut pas \xC3\xAAtre \xC3\xA9"
                                 "crit dans le jeu de caract\xC3\xA8res Windows-1252"
                           : "Zeile " + std::to_string(line_) + ": das Zeichen \"" + r.badCharacter +
                                 "\" kann im Zeichensatz Windows-1252 nicht geschrieben werden";
    }
    // The text from the refused character on is encoded again with Replace, so output continues
    // and failed() still reports the refusal.
    cp1252::encodeAppend(utf8.substr(r.badOffset), encoded_, cp1252::Unmappable::Replace);
  }
  append(encoded_);
}

ItemWriter::~ItemWriter() { freeLargeBlock(data_, capacity_); }

void ItemWriter::grow(size_t atLeast) {
  // The block at least doubles and starts at 4096 bytes. A first need of 10 bytes gives 4096, and
  // a later need of 4100 gives 8192.
  const size_t capacity = std::max({atLeast, capacity_ * 2, size_t{4096}});
  char* data = static_cast<char*>(allocateLargeBlock(capacity));
  // Only the used bytes are copied; the old block is freed after the copy.
  if (size_ > 0) std::memcpy(data, data_, size_);
  freeLargeBlock(data_, capacity_);
  data_ = data;
  capacity_ = capacity;
}

std::string ItemWriter::take() {
  // The bytes are copied into the string, and the block is released. The writer is then empty but
  // may be used again, while line_ keeps counting.
  std::string out(data_, size_);
  freeLargeBlock(data_, capacity_);
  data_ = nullptr;
  size_ = capacity_ = 0;
  return out;
}

ItemWriter& ItemWriter::textLine(std::string_view utf8) {
  appendText(utf8, false);
  // Lines always end in CR LF. The next item then starts without a comma.
  put('\r'), put('\n');
  ++line_;
  lineHasItems_ = false;
  return *this;
}

void ItemWriter::separator() {
  // Puts a comma before every item except the first one of a line.
  if (lineHasItems_) put(',');
  lineHasItems_ = true;
}

ItemWriter& ItemWriter::item(int16_t value) {
  separator();
  // 8 bytes hold any int16 text; the longest, "-32768", takes 6.
  char* at = room(8);
  size_ += static_cast<size_t>(std::to_chars(at, at + 8, static_cast<int>(value)).ptr - at);
  return *this;
}

ItemWriter& ItemWriter::item(float value) {
  separator();
  // A non-finite value is written as 0, as formatFloatItem does, because it could not be read
  // back.
  if (!std::isfinite(value)) {
    put('0');
    return *this;
  }
  char* at = room(32);
  // std::to_chars without a format gives the shortest text that reads back as the same float.
  size_ += static_cast<size_t>(std::to_chars(at, at + 32, value).ptr - at);
  return *this;
}

ItemWriter& ItemWriter::item(std::string_view utf8) {
  separator();
  put('"');
  appendText(utf8, true);
  put('"');
  return *this;
}

ItemWriter& ItemWriter::zeros(int count) {
  // Each zero is a placeholder item that the reader skips.
  for (int k = 0; k < count; ++k) {
    separator();
    put('0');
  }
  return *this;
}

ItemWriter& ItemWriter::endLine() {
  // An endLine without any items writes an empty line.
  put('\r'), put('\n');
  ++line_;
  lineHasItems_ = false;
  return *this;
}

std::string formatFloatItem(float value) {
  if (!std::isfinite(value)) return "0";
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

// "  12.5abc" gives 12.5, "1.5e" gives 1.5 (the letter is not followed by digits), and "abc" gives
// 0.
double leadingValue(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && isBlank(s[i])) ++i;
  size_t start = i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) return 0;
  size_t end = i;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    size_t k = i + 1;
    if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
    size_t expDigits = 0;
    while (k < s.size() && s[k] >= '0' && s[k] <= '9') ++k, ++expDigits;
    // The exponent is taken only when digits follow it; otherwise the number ends before the
    // letter.
    if (expDigits > 0) end = k;
  }
  std::string normal;
  // normalNumber removes a '+' and rewrites D to e, so that std::from_chars can read the text.
  if (!normalNumber(s.substr(start, end - start), normal)) return 0;
  double v = 0;
  auto [ptr, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), v);
  (void)ptr;
  // A text too large for a double, or any parse error, gives 0.
  if (ec != std::errc() || !std::isfinite(v)) return 0;
  return v;
}

}  // namespace mirta
