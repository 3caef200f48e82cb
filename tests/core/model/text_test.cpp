/*
 * Checks that the text helpers count characters, not bytes, when measuring, cutting and padding,
 * and that case mapping and search handle accented letters.
 */
#include "model/text.h"

#include <gtest/gtest.h>

namespace mirta::text {

TEST(Text, CountsCharactersNotBytes) {
  EXPECT_EQ(length("Gebäude"), 7u);
  EXPECT_EQ(left("Gebäude", 4), "Gebä");
  EXPECT_EQ(right("façade", 4), "çade");
  EXPECT_EQ(mid("Wärmedämmung", 6, 4), "dämm");
  EXPECT_EQ(mid("abc", 5, 2), "");
  EXPECT_EQ(padRight("Zone é", 8), "Zone é  ");
  EXPECT_EQ(padRight("Außenwand", 4), "Auße");
  EXPECT_EQ(padLeft("ü", 3), "  ü");
}

TEST(Text, CaseAndSearch) {
  EXPECT_EQ(upper("grundlagen/gebäude"), "GRUNDLAGEN/GEBÄUDE");
  EXPECT_EQ(lower("PORTE ÉTÉ"), "porte été");
  EXPECT_TRUE(endsWithNoCase("projekt.Dh", ".DH"));
  EXPECT_FALSE(endsWithNoCase("dh", ".DH"));
  // Positions are 1-based and 0 means not found: "Garage" starts at the fifth character of "Tür
  // Garage", and the search from 3 skips the '-' at 2.
  EXPECT_EQ(find("Tür Garage", "Garage"), 5u);
  EXPECT_EQ(find("a-b-c", "-", 3), 4u);
  EXPECT_EQ(find("abc", "x"), 0u);
  EXPECT_EQ(trim("  a b  "), "a b");
}

}  // namespace mirta::text
