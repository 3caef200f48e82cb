#include "model/numeric.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstring>
#include <string>

namespace mirta {

struct FormatCase {
  float value;
  int16_t width, decimals;
  const char* expected;
};

TEST(FormatNum, FitsValuesIntoTheirWidth) {
  // Cases from the documented examples of the formatter.
  const FormatCase cases[] = {
      {3.14159f, 6, 2, "  3.14"},   {12345.6f, 5, 2, "12346"},  // decimals dropped one by one
      {123456.0f, 5, 0, "#####"},   {-12.5f, 5, 2, "-12.5"},    // the sign needs a character
      {99.996f, 5, 2, "100.0"},     {99999.4f, 5, 0, "99999"},  //
      {99999.6f, 5, 0, "#####"},    {-9999.6f, 5, 0, "#####"},  //
      {1e20f, 12, 0, "##########"}, {0.0f, 4, 1, " 0.0"},       // overflow has ten # at most
      {0.125f, 5, 2, " 0.13"},      {-0.004f, 6, 2, "  0.00"},  // halves away from zero; no "-0.00"
      {2.675f, 5, 2, " 2.68"},      {-2.5f, 3, 0, " -3"},       //
      {1234.5f, 8, 3, "1234.500"},  {7.0f, 1, 0, "7"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatNum(c.value, c.width, c.decimals), c.expected)
        << c.value << " w" << c.width << " d" << c.decimals;
}

TEST(FormatNum, UsesTheGivenDecimalSeparatorAndSurvivesNaN) {
  EXPECT_EQ(FormatNum(3.14159f, 6, 2, ','), "  3,14");
  EXPECT_EQ(FormatNum(std::numeric_limits<float>::quiet_NaN(), 4, 1), "####");
}

TEST(FormatNumWhole, GivesANumberTooLargeForItsFieldWhole) {
  // Within the field it is FormatNum; beyond it the whole number, rounded as
  // FormatNum rounds when it drops the decimals, and wider than the field.
  const FormatCase cases[] = {
      {2958.148f, 7, 0, "   2958"},      {12400000.0f, 7, 0, "12400000"},  // 12.4 MW in a 7.0 field
      {-12400000.0f, 7, 0, "-12400000"}, {9999999.4f, 7, 0, "9999999"},    // the last value that fits
      {123456.78f, 7, 2, " 123457"},     {12345678.0f, 7, 2, "12345678"},  // decimals dropped first
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatNumWhole(c.value, c.width, c.decimals), c.expected) << c.value << " w" << c.width;
  EXPECT_EQ(FormatNumWhole(1234567.75f, 5, 1, ','), "1234568");
  EXPECT_EQ(FormatNumWhole(std::numeric_limits<float>::infinity(), 7, 0), "#######");
}

struct ExprCase {
  const char* text;
  int16_t decimals;
  char sep;
  const char* expected;
};

TEST(EvalExpr, EvaluatesTheFieldExpressionLanguage) {
  const ExprCase cases[] = {
      {"  2,5x4", 2, ',', "10"},
      {"6/0", 2, '.', "0"},
      {"(2+3)", 2, '.', ""},  // documented
      {"2.345", 2, '.', "2.35"},
      {"1.005", 2, '.', "1"},
      {"-5+3", 0, '.', "-2"},  // single precision
      {"5*-2", 2, '.', ""},
      {"5-3+2", 0, '.', "4"},
      {"5+3+2", 0, '.', "10"},  //
      {"5+3-2", 0, '.', ""},
      {"1E-3", 3, '.', ""},
      {"-2.5", 0, '.', "-2"},  // split at the "-"
      {"3*4+2/4", 2, '.', "12.5"},
      {"2.5*2", 1, '.', "5"},
      {"abc", 2, '.', ""},  //
      {"", 2, '.', ""},
      {"4x", 2, '.', ""},
      {"1.25", 1, '.', "1.3"},  //
      {"7/2", 2, ',', "3,5"},
      {"1e3", 0, '.', "1000"},
      {"1e39", 0, '.', ""},  // out of single range
      {"2*3*4", 2, '.', ""},
      {"0.00001", 5, '.', "0.00001"},
      {"-0.001", 2, '.', "0"},
      {"10/4-1", 2, '.', "1.5"},
  };
  for (const auto& c : cases) EXPECT_EQ(EvalExpr(c.text, c.decimals, c.sep), c.expected) << c.text;
}

TEST(EvalExpr, TermOperatorPrecedenceOfTheSearch) {
  // "/" found last wins over "x", "x" over "*": 8x4/2 splits at "/" and "8x4" is no number.
  EXPECT_EQ(EvalTerm("8x4/2"), "");
  EXPECT_EQ(EvalTerm("8/4"), "2");
  EXPECT_EQ(EvalTerm("-3*2"), "-6");
}

TEST(Clamps, MaxAndMin) {
  EXPECT_EQ(MinOf(7, 3), 3.0f);
  EXPECT_EQ(MaxOf(-1, 0), 0.0f);
  EXPECT_EQ(MaxOf(MinOf(5.5, 4), 0), 4.0f);
  EXPECT_EQ(MinOf(2, 3, 1), 1.0f);
  EXPECT_EQ(MaxOf(2, 3, 1), 3.0f);
}

TEST(Rounding, HalvesToEvenAndInt16Range) {
  EXPECT_EQ(roundHalfEven(2.5), 2.0);
  EXPECT_EQ(roundHalfEven(3.5), 4.0);
  EXPECT_EQ(roundHalfEven(-2.5), -2.0);
  int16_t v = 0;
  EXPECT_TRUE(toInt16(32767.4, v));
  EXPECT_EQ(v, 32767);
  EXPECT_FALSE(toInt16(32767.6, v));
  EXPECT_FALSE(toInt16(std::numeric_limits<double>::infinity(), v));
  EXPECT_DOUBLE_EQ(roundShown(2.345, 2), 2.35);
}

TEST(LeadingNumber, TakesTheLongestNumericPrefix) {
  EXPECT_DOUBLE_EQ(leadingNumber("  -12.5 Bern"), -12.5);
  EXPECT_DOUBLE_EQ(leadingNumber("546m"), 546);
  EXPECT_DOUBLE_EQ(leadingNumber(".5x"), 0.5);
  EXPECT_DOUBLE_EQ(leadingNumber("1.5E-05"), 1.5e-05);
  EXPECT_DOUBLE_EQ(leadingNumber("2e"), 2);
  EXPECT_DOUBLE_EQ(leadingNumber("Zürich 3"), 0);
  EXPECT_DOUBLE_EQ(leadingNumber(""), 0);
  double x = 0;
  EXPECT_TRUE(parseNumber(" 2,5 ", x, ','));
  EXPECT_DOUBLE_EQ(x, 2.5);
  EXPECT_FALSE(parseNumber("2,5", x, '.'));
  EXPECT_FALSE(parseNumber("", x));
}

TEST(ScreenNumbers, ReadAPointOrACommaWhateverTheUsersSeparator) {
  // A window shows "20,5" under de_DE and "20.5" under de_CH; either must read
  // back as 20.5, and a user may type either under any locale.
  const struct {
    const char* text;
    bool number;     // parseScreenNumber accepts the whole text
    double value;    // its value
    double leading;  // leadingScreenNumber
  } cases[] = {
      {"20,5", true, 20.5, 20.5},
      {"20.5", true, 20.5, 20.5},
      {" 2,5 ", true, 2.5, 2.5},
      {"0.13", true, 0.13, 0.13},
      {",5", true, 0.5, 0.5},
      {"-0,75", true, -0.75, -0.75},
      {"+3,", true, 3, 3},
      {"1,5E-05", true, 1.5e-5, 1.5e-5},
      {"1,2,3", false, 0, 1.2},  // one separator only: no grouping
      {"1.234,5", false, 0, 1.234},
      {"20,5 m", false, 0, 20.5},
      {"20;5", false, 0, 20},
      {",", false, 0, 0},
      {"", false, 0, 0},
      {"abc", false, 0, 0},
      {"  -", false, 0, 0},
      {"1e39", true, 1e39, 1e39},
  };
  for (const auto& c : cases) {
    double v = -1;
    EXPECT_EQ(parseScreenNumber(c.text, v), c.number) << c.text;
    if (c.number) {
      EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    }
    EXPECT_DOUBLE_EQ(leadingScreenNumber(c.text), c.leading) << c.text;
  }
  EXPECT_EQ(screenNumberLength("  20,5 Bern"), 6u);
  EXPECT_EQ(screenNumberLength("SO"), 0u);
  // Files keep the point: the file reader's rules are unchanged.
  double x = 0;
  EXPECT_FALSE(parseNumber("2,5", x, '.'));
  EXPECT_DOUBLE_EQ(leadingNumber("20,5"), 20);
}

TEST(ScreenNumbers, WhatIsShownReadsBackToTheStoredValue) {
  const struct {
    float value;
    const char* point;
  } cases[] = {
      {20.5f, "20.5"},
      {8.22f, "8.22"},
      {0.13f, "0.13"},
      {1.005f, "1.005"},
      {12.299999f, "12.299999"},  // not the 12.3 of seven digits, which is another float
      {1.0e-5f, "0.00001"},
      {-0.0f, "0"},
      {0.0f, "0"},
      {-2.5f, "-2.5"},
      {16777216.0f, "16777216"},
      {0.1f + 0.2f, "0.3"},
      {1.0f / 3.0f, "0.33333334"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(screenNumberText(c.value, '.'), c.point) << c.point;
    std::string comma = c.point;
    for (char& ch : comma)
      if (ch == '.') ch = ',';
    EXPECT_EQ(screenNumberText(c.value, ','), comma) << c.point;
  }
  // Every single value, shown with either separator, reads back exactly (a
  // spread of bit patterns over the whole range of finite floats).
  int failures = 0;
  for (uint32_t bits = 0; bits < 0x7f800000u; bits += 0x7f800000u / 30011u) {
    float v = 0;
    std::memcpy(&v, &bits, sizeof v);
    for (float value : {v, -v}) {
      for (char sep : {'.', ','}) {
        double back = 0;
        if (!parseScreenNumber(screenNumberText(value, sep), back) || static_cast<float>(back) != value)
          ++failures;
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

TEST(EvalExpr, NumbersWithEitherSeparator) {
  // The result carries the user's separator; the typed numbers may have either.
  const ExprCase cases[] = {
      {"2,5x4", 2, '.', "10"},  {"2.5x4", 2, ',', "10"},      {"20,5", 2, '.', "20.5"},
      {"20.5", 2, ',', "20,5"}, {"1,5+2.25", 2, '.', "3.75"}, {"7,5/2", 2, ',', "3,75"},
      {"1,2,3", 2, '.', ""},    {"2,5*2,5", 3, ',', "6,25"},
  };
  for (const auto& c : cases) EXPECT_EQ(EvalExpr(c.text, c.decimals, c.sep), c.expected) << c.text;
}

TEST(PrintfForms, AreTheCFormWhateverTheLocale) {
  // A GUI toolkit switches the C library to the user's locale; these must not follow it.
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved = previous ? previous : "C";
  const bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "de_CH.UTF-8") ||
                     std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
  EXPECT_EQ(printfFixed(3.14159, 2), "3.14");
  EXPECT_EQ(printfGeneral(1234567.8, 7, true), "1234568");
  EXPECT_EQ(printfGeneral(0.000015, 7, true), "1.5E-05");
  EXPECT_EQ(printfGeneral(12.5, 6), "12.5");
  EXPECT_EQ(EvalExpr("2.5x4.1", 2), "10.25");
  std::setlocale(LC_NUMERIC, saved.c_str());
  if (!comma) GTEST_LOG_(INFO) << "no comma locale installed: checked in the C locale only";
}

}  // namespace mirta
