#include "import/csv_source.h"

#include <gtest/gtest.h>

#include "import/layer_block.h"

namespace mirta {
namespace {

TEST(CsvField, SemicolonMustLieWithinTheWidth) {
  struct Case {
    std::string line;
    size_t width;
    std::optional<std::string> field;
  };
  const Case cases[] = {
      {"abc;def", 4, "abc"},         // ";" is the 4th character
      {"abc;def", 3, std::nullopt},  // one beyond
      {"ää;x", 3, "ää"},             // umlauts count as one character
      {";rest", 1, ""},              // empty field
      {"kein Trennzeichen", 91, std::nullopt},
      {"a;b;c", 9, "a"},  // the first ";"
  };
  for (const auto& c : cases) EXPECT_EQ(fieldOf(c.line, c.width), c.field) << c.line << " / " << c.width;
}

TEST(CsvSource, NumbersUseTheRegionalSeparator) {
  CsvSource comma({"1,25;", "  ;", "abc;", "12;", "1e40;"}, ',');
  EXPECT_DOUBLE_EQ(*comma.number(1, 9), 1.25);
  EXPECT_FALSE(comma.number(2, 9).has_value());  // blank field: no value
  EXPECT_THROW(comma.number(3, 9), CsvReadError);
  EXPECT_FALSE(comma.number(4, 2).has_value());    // ";" beyond the width
  EXPECT_THROW(comma.number(5, 9), CsvReadError);  // beyond single precision
  EXPECT_THROW(comma.line(6), CsvReadError);       // past the end of the file
}

TEST(CsvSource, LinesEndAtCrLfLfOrCr) {
  EXPECT_EQ(splitLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(splitLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
  CsvSource s({"x", "", "  "}, '.');
  EXPECT_FALSE(s.goesOnAfter(1));  // only blank lines follow
}

TEST(LayerBlock, SurfaceResistancesRoundToHalfHundredths) {
  // 1/7.7 = 0.12987 -> 0.130; 1/6 = 0.16667 -> 0.165; 1/25 + 1/100 = 0.05
  EXPECT_FLOAT_EQ(roundToHalfHundredth(1 / 7.7), 0.13f);
  EXPECT_FLOAT_EQ(roundToHalfHundredth(1 / 6.0), 0.165f);
  EXPECT_FLOAT_EQ(roundToHalfHundredth(1 / 25.0 + 1 / 100.0), 0.05f);
  EXPECT_FLOAT_EQ(roundToHalfHundredth(0.0425), 0.045f);
}

TEST(LayerBlock, RowsHiAndOutsideCoefficients) {
  std::vector<std::string> lines(34, ";");
  lines[1] = "Beton";  // no ";" within 41 characters: the whole line
  lines[10] = "-8;";   // not positive: Rsi 0
  lines[11] = "2,3;";
  lines[18] = "25;";
  lines[19] = "0;";  // not positive: its term is 0
  lines[20] = "0,2;";
  lines[27] = "2400,7;";  // density read with a point: 2400
  LayerBlock b = readLayerBlock(CsvSource(lines, ','), 1);
  EXPECT_EQ(b.rows[0].designation, "Beton");
  EXPECT_DOUBLE_EQ(*b.rows[0].la, 2.3);
  EXPECT_DOUBLE_EQ(*b.rows[0].d, 0.2);
  EXPECT_DOUBLE_EQ(b.rows[0].rho, 2400);
  EXPECT_FLOAT_EQ(b.rsi, 0);
  EXPECT_FLOAT_EQ(b.rse, 0.04f);
  EXPECT_FALSE(b.rows[1].la.has_value());
}

}  // namespace
}  // namespace mirta
