/*
 * Checks the user settings file both ways. A sample written to bytes gives a fixed twenty-two-line
 * text and reads back equal, and the reader takes its items by count whatever the line breaks. A
 * file that ends early fails and leaves the target as it was. A complete file with damaged values
 * is still read, with each bad value taking its default and being named in the ignored list. The
 * file functions wrap the byte functions with a path and a language number, and these choose the
 * saved or error message.
 */
#include "files/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "files/cp1252.h"

namespace mirta {
namespace {

// Each field holds something the format must carry through. There is a comma inside a font name, a
// negative number and a fractional one, a trailing backslash and an empty path. The reserved lines
// hold quotes and bare spaces, and the address lines hold accented text and end with an empty
// entry.
UserSettings sample() {
  UserSettings s;
  s.Sprak = 1;
  s.Fona = {"Courier New", "Arial, fett"};
  s.Fobo = {0, -1};
  s.Fosi = {9.5f, 12};
  s.Rand = {3, 8};
  s.Pglen = 10.9f;
  s.PathW = "C:\\Projekte\\";
  s.PathK = "";
  s.reserved9 = "reserviert 9, \"so wie gelesen\"";
  s.reserved10 = "  ";
  s.Arpv = {"Atelier Genève",    "M. Dupont",   "Rue du Lac 1, Genève",  "022 000 00 00", "frei 4",  "a@b.ch",
            "Ingénieurs Müller", "Frau Müller", "Bahnhofstr. 1, Zürich", "044 000 00 00", "frei 10", ""};
  return s;
}

TEST(SettingsFile, WritesTheTwentyTwoLinesAndReadsThemBack) {
  std::string bytes, description;
  ASSERT_TRUE(WriteSettingsBytes(sample(), bytes, description)) << description;
  // Fonts and paths are written quoted and the reserved and address lines bare, so the inner
  // quotes of reserved9 and the two spaces of reserved10 come back as written. The bytes are
  // decoded from Windows-1252 so they can be compared with the literal.
  EXPECT_EQ(
      cp1252::decode(bytes),
      "0,1\r\n\"Courier New\",0,9.5\r\n\"Arial, fett\",-1,12\r\n3,8\r\n10.9\r\n\"C:\\Projekte\\\"\r\n\"\"\r\n"
      "\"\"\r\nreserviert 9, \"so wie gelesen\"\r\n  \r\nAtelier Genève\r\nM. Dupont\r\nRue du Lac 1, "
      "Genève\r\n"
      "022 000 00 00\r\nfrei 4\r\na@b.ch\r\nIngénieurs Müller\r\nFrau Müller\r\nBahnhofstr. 1, Zürich\r\n"
      "044 000 00 00\r\nfrei 10\r\n\r\n");
  UserSettings back;
  ASSERT_TRUE(ReadSettingsBytes(bytes, back, description)) << description;
  const UserSettings s = sample();
  EXPECT_EQ(back.Sprak, s.Sprak);
  EXPECT_EQ(back.Fona, s.Fona);
  EXPECT_EQ(back.Fobo, s.Fobo);
  EXPECT_EQ(back.Fosi, s.Fosi);
  EXPECT_EQ(back.Rand, s.Rand);
  EXPECT_EQ(back.Pglen, s.Pglen);
  EXPECT_EQ(back.PathW, s.PathW);
  EXPECT_EQ(back.PathK, s.PathK);
  EXPECT_EQ(back.reserved9, s.reserved9);
  EXPECT_EQ(back.reserved10, s.reserved10);
  EXPECT_EQ(back.Arpv, s.Arpv);
}

TEST(SettingsFile, ItemLinesAreReadByCountWhateverTheLineBreaks) {
  // The written items are regrouped here: the language number 2 shares a line with the first font
  // name, LF ends each line, spaces surround commas and the last line has no break. The values are
  // still taken in the same order, so Sprak is 2, Rand[1] is 5 and Pglen is 11.5.
  const std::string bytes =
      "0\n2,\"Lucida Console\"\n-1,10\n\"Arial\" , 0 , 11\n2\n5,11.5,\"/home/p/\",\"/imp/\",\"\"\n"
      "r9\nr10\na0\na1\na2\na3\na4\na5\na6\na7\na8\na9\na10\na11";
  UserSettings s;
  std::string description;
  ASSERT_TRUE(ReadSettingsBytes(bytes, s, description)) << description;
  EXPECT_EQ(s.Sprak, 2);
  EXPECT_EQ(s.Fona[0], "Lucida Console");
  EXPECT_EQ(s.Fobo[0], -1);
  EXPECT_EQ(s.Fosi[1], 11.0f);
  EXPECT_EQ(s.Rand[0], 2);
  EXPECT_EQ(s.Rand[1], 5);
  EXPECT_EQ(s.Pglen, 11.5f);
  EXPECT_EQ(s.PathW, "/home/p/");
  EXPECT_EQ(s.PathK, "/imp/");
  EXPECT_EQ(s.reserved9, "r9");
  EXPECT_EQ(s.Arpv[11], "a11");
}

TEST(SettingsFile, BadFilesAreErrorsAndChangeNothing) {
  std::string good, description;
  ASSERT_TRUE(WriteSettingsBytes(sample(), good, description));
  struct Case {
    std::string bytes, message;
  };
  const Case cases[] = {
      {good.substr(0, good.size() - 2 - 7), "Dateiende vor Zeile"},  // short: last lines missing
      {"", "Dateiende vor Zeile 1 erreicht"},
  };
  for (const Case& c : cases) {
    UserSettings s;
    // A marker value that a failed read must leave in place, showing the target is changed only
    // when the read succeeds.
    s.PathW = "unverändert";
    EXPECT_FALSE(ReadSettingsBytes(c.bytes, s, description));
    EXPECT_NE(description.find(c.message), std::string::npos) << description;
    EXPECT_EQ(s.PathW, "unverändert");
  }
}

TEST(SettingsFile, DamagedValuesAreIgnoredAndNamed) {
  // A complete file with damaged values: the rest is read, each damaged value
  // keeps its default and is named.
  std::string good, description;
  ASSERT_TRUE(WriteSettingsBytes(sample(), good, description));
  const std::string tail = good.substr(good.find("\"C:"));  // from line 6 on
  struct Case {
    std::string head;  // lines 1 to 5
    std::vector<std::string> ignored;
    int16_t sprak, fobo0, rand0, rand1;
    float pglen;
  };
  // In the first case, language 7 is out of range and Sprak keeps its default 0. In the second,
  // fett is no number and 40000 exceeds 16 bits, so Fobo[0] and Rand[0] become 0, while a page
  // length of 0 is valid. In the third, -32000 fits in 16 bits yet is rejected for Rand[1], so
  // that margin has a narrower range, and hoch leaves Pglen at 0.
  const Case cases[] = {
      {"0,7\r\n\"Courier New\",0,9.5\r\n\"Arial\",-1,12\r\n3,8\r\n10.9\r\n",
       {"Zeile 1: die Zahl 7 ist nicht 0, 1, 2 oder 3, die Sprach-/Normnummer nicht übernommen"},
       0,
       0,
       3,
       8,
       10.9f},
      {"0,1\r\n\"Courier New\",fett,9.5\r\n\"Arial\",-1,12\r\n40000,8\r\n0\r\n",
       {"Zeile 2: \"fett\" ist keine Zahl, die Normalschrift nicht übernommen",
        "Zeile 4: die Zahl 40000 liegt ausserhalb des Bereichs, der obere Rand nicht übernommen"},
       1,
       0,
       0,
       8,
       0.0f},
      {"0,1\r\n\"Courier New\",-1,9.5\r\n\"Arial\",-1,12\r\n3,-32000\r\nhoch\r\n",
       {"Zeile 4: die Zahl -32000 liegt ausserhalb des Bereichs, der linke Rand nicht übernommen",
        "Zeile 5: \"hoch\" ist keine Zahl, die Seitenhöhe nicht übernommen"},
       1,
       -1,
       3,
       0,
       0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.head);
    UserSettings s;
    // Set to 5 so that an ignored margin is seen to reset to 0 rather than keep 5.
    s.Rand = {5, 5};  // what was in memory does not stay for an ignored value
    std::vector<std::string> ignored;
    // Damaged values do not fail the read; they are collected in the order of their lines.
    ASSERT_TRUE(ReadSettingsBytes(c.head + tail, s, description, &ignored)) << description;
    EXPECT_EQ(ignored, c.ignored);
    EXPECT_EQ(s.Sprak, c.sprak);
    EXPECT_EQ(s.Fobo[0], c.fobo0);
    EXPECT_EQ(s.Rand[0], c.rand0);
    EXPECT_EQ(s.Rand[1], c.rand1);
    EXPECT_FLOAT_EQ(s.Pglen, c.pglen);
    EXPECT_EQ(s.PathW, "C:\\Projekte\\");
    EXPECT_EQ(s.Arpv[6], "Ingénieurs Müller");
  }
}

TEST(SettingsFile, SaveMessagesAndUnmappableText) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("mirta_settings_" + std::to_string(std::random_device{}()));
  fs::create_directories(dir);
  const std::string path = (dir / "Userh.txt").string();
  // Language 0 gives the German saved message and language 1, below, the French one, both after
  // the path.
  SettingsWriteResult r = WriteSettingsFile(path, sample(), 0);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.message, path + " gespeichert");
  r = WriteSettingsFile(path, sample(), 1);
  EXPECT_EQ(r.message, path + " enregistr\xC3\xA9");
  UserSettings back;
  std::string description;
  EXPECT_TRUE(ReadSettingsFile(path, back, description)) << description;
  EXPECT_EQ(back.Arpv[6], "Ingénieurs Müller");

  UserSettings bad = sample();
  bad.Arpv[0] = "Łukasz";
  r = WriteSettingsFile(path, bad, 0);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message,
            path + " Zeile 11: das Zeichen \"Ł\" kann im Zeichensatz Windows-1252 nicht geschrieben werden");
  // The refused save leaves the file written before it still readable.
  EXPECT_TRUE(ReadSettingsFile(path, back, description)) << "the old file is still there";
  // A missing folder in the path gives the not-found description after the path.
  r = WriteSettingsFile((dir / "fehlt" / "Userh.txt").string(), sample(), 0);
  EXPECT_EQ(r.message, (dir / "fehlt" / "Userh.txt").string() + " Datei oder Ordner nicht gefunden");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace mirta
