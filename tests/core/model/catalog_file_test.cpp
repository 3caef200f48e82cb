/*
 * Tests the material catalog as bytes. The catalog has a fixed head, then one CR LF line per
 * entry: a code, a quoted designation, two numbers and a quoted remark, all in Windows-1252.
 * ReadCatalogBytes fills a vector indexed by code and reports a failure as text in its description
 * argument. WriteCatalogBytes builds the same layout from such a vector. The tests cover reading
 * order, the stop code, the cap on entries, errors that keep earlier entries, and a
 * write-then-read round trip that must match field by field.
 */
#include "files/catalog_file.h"

#include <gtest/gtest.h>

#include "files/cp1252.h"

namespace mirta {
namespace {

const std::string kHead =
    "BAUSTOFF-KATALOG\r\n\r\n\r\n\"Code\",\"Baustoff\",\"rho[kg/m3]\",\"lamda[W/mK]\"\r\n\r\n";

// Codes need not ascend, since 5 is read before 3. The line with code 1201 stops the reading, so
// neither it nor the later line for code 6 is stored. Code 1200 is still read as an ordinary entry
// with density 0. The quoted designation keeps its comma, and .99 and 3.5E-02 parse to 0.99 and
// 0.035.
TEST(CatalogFile, CodesInAnyOrderAndCode1201EndsTheReading) {
  // Sized kMaxMaterial + 1 so that the highest code has its own slot.
  std::vector<Material> cat(kMaxMaterial + 1);
  // A value set before reading shows that the reader only overwrites codes that appear in the
  // file.
  cat[4].Mat = "bleibt";
  // The body is written as UTF-8 and encoded with Refuse, so the umlaut reaches the reader as one
  // Windows-1252 byte.
  const std::string bytes = kHead + cp1252::encode(
                                        "5,\"Kalksandstein\",1800,.99,\"SIA\"\r\n"
                                        "3,\"Dämmung, Mineralwolle\",30,3.5E-02,\"\"\r\n"
                                        "1200,\"Gruppe Holz\",0,0,\"\"\r\n"
                                        "1201,\"nicht gelesen\",1,1,\"\"\r\n"
                                        "6,\"nicht gelesen\",1,1,\"\"\r\n",
                                        cp1252::Unmappable::Refuse);
  std::string description;
  ASSERT_TRUE(ReadCatalogBytes(bytes, cat, description)) << description;
  EXPECT_EQ(cat[5].Mat, "Kalksandstein");
  EXPECT_EQ(cat[5].La, 0.99f);
  EXPECT_EQ(cat[3].Mat, "Dämmung, Mineralwolle");
  EXPECT_EQ(cat[3].La, 0.035f);
  EXPECT_EQ(cat[1200].Rho, 0);
  EXPECT_EQ(cat[6].Mat, "");
  EXPECT_EQ(cat[4].Mat, "bleibt") << "entries not in the file stay as they were";
}

// There are 1200 entry lines, all for code 7, and then one for code 8. Each later line for a code
// overwrites the earlier one, so code 7 ends with x1199 from the 1200th line. The 1201st line is
// never read, which leaves code 8 empty.
TEST(CatalogFile, AtMost1200EntriesAreRead) {
  std::string bytes = kHead;
  for (int k = 0; k < 1200; ++k) bytes += "7,\"x" + std::to_string(k) + "\",1,1,\"\"\r\n";
  bytes += "8,\"zu viel\",1,1,\"\"\r\n";
  std::vector<Material> cat(kMaxMaterial + 1);
  std::string description;
  ASSERT_TRUE(ReadCatalogBytes(bytes, cat, description));
  EXPECT_EQ(cat[7].Mat, "x1199");
  EXPECT_EQ(cat[8].Mat, "");
}

TEST(CatalogFile, ReadErrorsKeepTheEntriesReadSoFar) {
  struct Case {
    std::string body, message;
  };
  const Case cases[] = {
      {"2,\"gelesen\",1,1,\"\"\r\n3,\"Stein\",schwer,1,\"\"\r\n", "Zeile 7: \"schwer\" ist keine Zahl"},
      {"2,\"gelesen\",1,1,\"\"\r\n3,\"Stein\",1\r\n", "Dateiende vor Zeile"},
      {"2,\"gelesen\",1,1,\"\"\r\n-3,\"Stein\",1,1,\"\"\r\n", "Zeile 7: der Baustoffcode -3 ist negativ"},
  };
  for (const Case& c : cases) {
    std::vector<Material> cat(kMaxMaterial + 1);
    std::string description;
    EXPECT_FALSE(ReadCatalogBytes(kHead + c.body, cat, description));
    EXPECT_NE(description.find(c.message), std::string::npos) << description;
    EXPECT_EQ(cat[2].Mat, "gelesen");
  }
  std::vector<Material> cat(kMaxMaterial + 1);
  std::string description;
  // A title line without the rest of the head fails. The full head with no entries succeeds.
  EXPECT_FALSE(ReadCatalogBytes("BAUSTOFF-KATALOG\r\n", cat, description));
  EXPECT_TRUE(ReadCatalogBytes(kHead, cat, description)) << "a catalog without entries";
}

// Entries come out in ascending code order, whatever order they were set in, and codes left at
// their defaults produce no line. Floats take their short form, such as 0.44 and 1.5e-05, and text
// is encoded to Windows-1252. Reading the bytes back must reproduce every field of every code.
TEST(CatalogFile, WriteLayoutAndRoundTrip) {
  std::vector<Material> cat(kMaxMaterial + 1);
  cat[12] = {"Backstein, Typ B", 1100, 0.44f, "SIA 381.101"};
  cat[2] = {"Gruppe Mauerwerk", 0, 0, ""};
  cat[1200] = {"Béton cellulaire", 400, 1.5e-05f, "€"};
  std::string bytes, description;
  ASSERT_TRUE(WriteCatalogBytes(cat, bytes, description));
  EXPECT_EQ(bytes, kHead +
                       "2,\"Gruppe Mauerwerk\",0,0,\"\"\r\n"
                       "12,\"Backstein, Typ B\",1100,0.44,\"SIA 381.101\"\r\n"
                       "1200,\"B\xE9ton cellulaire\",400,1.5e-05,\"\x80\"\r\n");
  std::vector<Material> back(kMaxMaterial + 1);
  ASSERT_TRUE(ReadCatalogBytes(bytes, back, description));
  for (int c = 1; c <= kMaxMaterial; ++c) {
    EXPECT_EQ(back[c].Mat, cat[c].Mat);
    EXPECT_EQ(back[c].Rho, cat[c].Rho);
    EXPECT_EQ(back[c].La, cat[c].La);
    EXPECT_EQ(back[c].Matbem, cat[c].Matbem);
  }
  // A designation holding a character with no Windows-1252 form makes the write fail, and the
  // description quotes that character.
  cat[3] = {"Ziegel ΔT", 1, 1, ""};
  EXPECT_FALSE(WriteCatalogBytes(cat, bytes, description));
  EXPECT_NE(description.find("\"Δ\""), std::string::npos);
  // The file name depends on the language number, and 1 and 0 give different files.
  EXPECT_EQ(CatalogFileName(1), "Catmat.txt");
  EXPECT_EQ(CatalogFileName(0), "Baukat.txt");
}

}  // namespace
}  // namespace mirta
