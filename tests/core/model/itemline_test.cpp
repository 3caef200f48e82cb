/*
 * Tests the item layer that the file readers and writers are built on. ItemReader reads
 * comma-separated items or whole lines from Windows-1252 bytes and counts lines for its error
 * messages. ItemWriter builds such bytes item by item. The reader rounds numbers correctly, checks
 * float and 16-bit ranges, strips quotes and surrounding blanks, and leaves its outputs untouched
 * when a read fails. The writer prints floats in a short form that reads back bit for bit, and it
 * either refuses or replaces text with no Windows-1252 form. leadingValue takes the number at the
 * start of a text.
 */
#include "files/itemline.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace mirta {
namespace {

// Accepted forms include a leading or trailing point, a plus sign, blanks or tabs around the item,
// quotes around a number, an empty item read as 0, and D as the exponent letter, so 1D2 reads as
// 100.
TEST(ItemReader, NumberForms) {
  struct Case {
    const char* item;
    double value;
  };
  const Case cases[] = {
      {".5", 0.5},
      {"-.25", -0.25},
      {"1.5E-05", 1.5e-05},
      {"1.5e-05", 1.5e-05},
      {"  7  ", 7},
      {"\"3\"", 3},
      {"+2", 2},
      {"1D2", 100},
      {"", 0},
      {"-0", 0},
      {"5.", 5},
      {"\t12.75 ", 12.75},
      {"3.4e38", 3.4e38},
  };
  for (const Case& c : cases) {
    const std::string bytes = std::string(c.item) + "\r\n";
    ItemReader r(bytes);
    double v = -1;
    EXPECT_TRUE(r.readNumber(v)) << c.item << ": " << r.error();
    EXPECT_EQ(v, c.value) << c.item;
  }
  // Below the smallest single-precision value: reads as 0.
  ItemReader tiny("1e-50,-1e-60");
  float f = 1, g = 1;
  EXPECT_TRUE(tiny.readFloat(f) && tiny.readFloat(g));
  EXPECT_EQ(f, 0);
  EXPECT_EQ(g, 0);
}

TEST(ItemReader, ItemsThatAreNotNumbersOrOutOfRange) {
  struct Case {
    const char* item;
    const char* message;
  };
  const Case floats[] = {
      {"abc", "Zeile 1: \"abc\" ist keine Zahl"},
      {"1.2.3", "ist keine Zahl"},
      {"NaN", "ist keine Zahl"},
      {"Inf", "ist keine Zahl"},
      {"1e", "ist keine Zahl"},
      {"--1", "ist keine Zahl"},
      {"0x10", "ist keine Zahl"},
      {"12 m", "ist keine Zahl"},
      {"1e39", "Zeile 1: die Zahl 1e39 liegt ausserhalb des Bereichs"},
      {"-1e39", "ausserhalb des Bereichs"},
      {"1e400", "ausserhalb des Bereichs"},
  };
  for (const Case& c : floats) {
    const std::string bytes = std::string(c.item) + "\r\n";
    ItemReader r(bytes);
    float v = 42;
    EXPECT_FALSE(r.readFloat(v)) << c.item;
    EXPECT_EQ(v, 42) << "a failed read leaves its output as it was";
    EXPECT_NE(r.error().find(c.message), std::string::npos) << c.item << ": " << r.error();
  }
  // 16-bit integers: rounded half to even, range checked.
  struct IntCase {
    const char* item;
    bool ok;
    int16_t value;
  };
  // Halves round to even, so 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. The values 32768, -32769
  // and 1e5 fall outside int16_t and fail. Leading zeros, blanks, a plus sign, quotes and a CR LF
  // after the item are all accepted.
  const IntCase ints[] = {{"32767", true, 32767}, {"-32768", true, -32768}, {"2.5", true, 2},
                          {"3.5", true, 4},       {"-2.5", true, -2},       {"99999", false, 0},
                          {"-32769", false, 0},   {"1e5", false, 0},        {"32768", false, 0},
                          {"-0", true, 0},        {"0001234", true, 1234},  {" 17 ", true, 17},
                          {"+5", true, 5},        {"-", false, 0},          {"12345678", false, 0},
                          {"7\r\n", true, 7},     {"\"9\"", true, 9}};
  for (const IntCase& c : ints) {
    const std::string bytes = c.item;
    ItemReader r(bytes);
    int16_t v = 0;
    EXPECT_EQ(r.readInt16(v), c.ok) << c.item;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.item;
    }
  }
}

TEST(ItemReader, ItemsAreReadByCountNotByLine) {
  // Quotes removed, blanks around items ignored, commas inside quotes kept.
  ItemReader r("1, 2\r\n 3 ,\" Beton, armiert \" , Holz \r\n\"\"\nletzte Zeile\r\n");
  int16_t a = 0, b = 0, c = 0;
  std::string s1, s2, s3, line;
  ASSERT_TRUE(r.readInt16(a) && r.readInt16(b) && r.readInt16(c));
  EXPECT_EQ(a + b + c, 6);
  ASSERT_TRUE(r.readString(s1) && r.readString(s2) && r.readString(s3));
  EXPECT_EQ(s1, " Beton, armiert ");
  EXPECT_EQ(s2, "Holz");
  EXPECT_EQ(s3, "");
  ASSERT_TRUE(r.readLine(line));
  EXPECT_EQ(line, "letzte Zeile");
  EXPECT_TRUE(r.atEnd());
  EXPECT_FALSE(r.readLine(line));
  EXPECT_EQ(r.error(), "Dateiende vor Zeile 5 erreicht");
}

TEST(ItemReader, WholeLinesKeepBlanksAndDecodeWindows1252) {
  // Whole lines keep their blanks and are decoded from Windows-1252. A bare LF ends a line just as
  // CR LF does.
  ItemReader r("  GRUNDLAGEN/GEB\xC4UDE  \r\n\r\nR\xC4UME\nrest,of,line\r\n");
  std::string line;
  ASSERT_TRUE(r.readLine(line));
  EXPECT_EQ(line, "  GRUNDLAGEN/GEBÄUDE  ");
  ASSERT_TRUE(r.readLine(line));
  EXPECT_EQ(line, "");
  ASSERT_TRUE(r.readLine(line));
  EXPECT_EQ(line, "RÄUME");
  // A whole line after an item takes the rest of that line.
  ASSERT_TRUE(r.skipItems(1));
  ASSERT_TRUE(r.readLine(line));
  EXPECT_EQ(line, "of,line");
  EXPECT_TRUE(r.onlyBlanksLeft());
}

TEST(ItemReader, ReadingPastTheEndFailsAndStaysFailed) {
  ItemReader r("1,2\r\n");
  int16_t v = 0;
  EXPECT_TRUE(r.skipItems(2));
  EXPECT_FALSE(r.readInt16(v));
  EXPECT_EQ(r.error(), "Dateiende vor Zeile 2 erreicht");
  std::string s = "kept";
  EXPECT_FALSE(r.readString(s));
  EXPECT_EQ(s, "kept");
}

// Every decimal text reads as the correctly rounded value, whatever its number
// of digits and exponent: the same as std::from_chars. The cases near a
// halfway point between two floats are where a conversion through double can
// round twice and miss by one unit.
TEST(ItemReader, DecimalTextsReadCorrectlyRounded) {
  // These texts include integers just above 2^24, where floats lose their unit digit, limits of
  // the float and double ranges, and long mantissas.
  std::vector<std::string> texts = {"16777217",
                                    "16777219",
                                    "16777217.000000001",
                                    "-16777217",
                                    "0.1",
                                    "3.4028235e38",
                                    "1.17549435e-38",
                                    "2.5e-39",
                                    "9007199254740993",
                                    "123456789012345678",
                                    "1e22",
                                    "1e23",
                                    "0.000000000000000000001",
                                    "4.9e-324",
                                    "1.7976931348623157e308"};
  // The fixed seed keeps the 20000 random texts the same on every run. Each has 1 to 19 digits and
  // a point at a random place or none. About one text in four is negative and about one in three
  // has an exponent from -30 to 29. An empty text or a lone sign gets a 0 appended.
  std::mt19937_64 rng(99);
  for (int k = 0; k < 20000; ++k) {
    const int digits = 1 + static_cast<int>(rng() % 19);
    std::string t = (rng() % 4 == 0) ? "-" : "";
    std::string mantissa;
    for (int d = 0; d < digits; ++d) mantissa.push_back(static_cast<char>('0' + rng() % 10));
    const size_t point = rng() % (mantissa.size() + 1);
    t += mantissa.substr(0, point) + (point < mantissa.size() ? "." + mantissa.substr(point) : "");
    if (t.empty() || t == "-") t += "0";
    if (rng() % 3 == 0) t += "e" + std::to_string(static_cast<int>(rng() % 60) - 30);
    texts.push_back(t);
  }
  // Halfway points between neighbouring floats, written with 17 digits: the
  // exact text, and the text one unit in the last digit above and below.
  for (int k = 0; k < 2000; ++k) {
    // The result is a positive finite float no smaller than the smallest normal. mid, the halfway
    // point to the next float up, needs one bit more than a float holds, so a double stores it
    // exactly.
    const float f = std::bit_cast<float>(static_cast<uint32_t>(rng() % 0x7f000000u) + 0x00800000u);
    const double mid = (static_cast<double>(f) +
                        static_cast<double>(std::nextafter(f, std::numeric_limits<float>::infinity()))) /
                       2;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.16e", mid);
    texts.push_back(buf);
    std::snprintf(buf, sizeof buf, "%.16e", std::nextafter(mid, 1e300));
    texts.push_back(buf);
    std::snprintf(buf, sizeof buf, "%.16e", std::nextafter(mid, -1e300));
    texts.push_back(buf);
  }
  // Each text appears twice on one line. Whenever from_chars succeeds, readFloat must match its
  // float result bit for bit, and readNumber on the second copy must match its double result. Both
  // items being read leaves lineNumber at 2.
  for (const std::string& t : texts) {
    float expectedFloat = 0;
    double expectedDouble = 0;
    const auto rf = std::from_chars(t.data(), t.data() + t.size(), expectedFloat);
    const auto rd = std::from_chars(t.data(), t.data() + t.size(), expectedDouble);
    const std::string line = t + "," + t + "\r\n";
    ItemReader r(line);
    float f = 0;
    double d = 0;
    const bool fOk = r.readFloat(f);
    if (rf.ec == std::errc()) {
      ASSERT_TRUE(fOk) << t << ": " << r.error();
      ASSERT_EQ(std::bit_cast<uint32_t>(f), std::bit_cast<uint32_t>(expectedFloat)) << t;
    }
    if (!fOk) continue;  // out of the float range: the item's error is told elsewhere
    ASSERT_TRUE(r.readNumber(d)) << t << ": " << r.error();
    if (rd.ec == std::errc()) {
      ASSERT_EQ(std::bit_cast<uint64_t>(d), std::bit_cast<uint64_t>(expectedDouble)) << t;
    }
    EXPECT_EQ(r.lineNumber(), 2) << t;
  }
}

// The listed edge values, including -0.0 and the smallest denormal, are followed by random finite
// bit patterns. All are written eight to a line and must read back with identical bits.
TEST(ItemWriter, FloatsReadBackBitForBit) {
  std::mt19937 rng(1234);
  std::string text;
  std::vector<float> values = {0.1f,
                               -0.25f,
                               1.5e-05f,
                               2.0f,
                               0.0f,
                               -0.0f,
                               std::numeric_limits<float>::max(),
                               std::numeric_limits<float>::denorm_min(),
                               std::numeric_limits<float>::min(),
                               16777217.0f,
                               3.4028235e38f};
  while (values.size() < 20000) {
    float f = std::bit_cast<float>(static_cast<uint32_t>(rng()));
    if (std::isfinite(f)) values.push_back(f);
  }
  ItemWriter w;
  for (size_t i = 0; i < values.size(); ++i) {
    w.item(values[i]);
    if (i % 8 == 7) w.endLine();
  }
  w.endLine();
  ItemReader r(w.bytes());
  for (float expected : values) {
    float got = 0;
    ASSERT_TRUE(r.readFloat(got)) << r.error();
    ASSERT_EQ(std::bit_cast<uint32_t>(got), std::bit_cast<uint32_t>(expected)) << formatFloatItem(expected);
  }
}

// NaN and infinity are written as 0. The builder calls chain: textLine writes a whole line, item
// appends one comma-separated item, zeros(2) appends two zero items, and endLine ends the line
// with CR LF. Double quotes inside a string become single quotes, and CR and LF inside a text line
// each become one blank.
TEST(ItemWriter, ShortFormsAndLineLayout) {
  EXPECT_EQ(formatFloatItem(0.1f), "0.1");
  EXPECT_EQ(formatFloatItem(2.0f), "2");
  EXPECT_EQ(formatFloatItem(-0.25f), "-0.25");
  EXPECT_EQ(formatFloatItem(1.5e-05f), "1.5e-05");
  EXPECT_EQ(formatFloatItem(std::numeric_limits<float>::quiet_NaN()), "0");
  EXPECT_EQ(formatFloatItem(std::numeric_limits<float>::infinity()), "0");

  ItemWriter w;
  w.textLine("R\xC3\x84UME").item(int16_t{-1}).item(0.5f).item("Beton, \"B\"").zeros(2).endLine();
  w.textLine("zwei\r\nZeilen");
  EXPECT_FALSE(w.failed());
  EXPECT_EQ(w.bytes(), "R\xC4UME\r\n-1,0.5,\"Beton, 'B'\",0,0\r\nzwei  Zeilen\r\n");
}

TEST(ItemWriter, UnmappableTextIsRefusedOrReplaced) {
  // Under Refuse, the first unmappable character makes the writer fail, and the error names its
  // line (2 here) and quotes the character. Under Replace, the character becomes a question mark
  // and the writer does not fail.
  ItemWriter refuse(cp1252::Unmappable::Refuse);
  refuse.textLine("ok").textLine("Temperaturdifferenz ΔT");
  EXPECT_TRUE(refuse.failed());
  EXPECT_EQ(refuse.error(),
            "Zeile 2: das Zeichen \"Δ\" kann im Zeichensatz Windows-1252 nicht geschrieben werden");

  ItemWriter replace(cp1252::Unmappable::Replace);
  replace.item("ΔT").endLine();
  EXPECT_FALSE(replace.failed());
  EXPECT_EQ(replace.bytes(), "\"?T\"\r\n");
}

TEST(LeadingValue, VersionAndLanguageTexts) {
  EXPECT_EQ(leadingValue("-54"), -54);
  EXPECT_EQ(leadingValue(" 1 Suisse"), 1);
  EXPECT_EQ(leadingValue("2.5e1x"), 25);
  EXPECT_EQ(leadingValue("3e"), 3);
  EXPECT_EQ(leadingValue("abc"), 0);
  EXPECT_EQ(leadingValue(""), 0);
}

}  // namespace
}  // namespace mirta
