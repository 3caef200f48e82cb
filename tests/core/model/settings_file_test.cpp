#include "files/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "files/cp1252.h"

namespace mirta {
namespace {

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
      {"0,7\r\n" + good.substr(5), "Zeile 1: die Sprach-/Normnummer 7 ist nicht 0, 1, 2 oder 3"},
      {"0,1\r\n\"Courier New\",fett,9.5\r\n" + good.substr(good.find("\"Arial")), "\"fett\" ist keine Zahl"},
  };
  for (const Case& c : cases) {
    UserSettings s;
    s.PathW = "unverändert";
    EXPECT_FALSE(ReadSettingsBytes(c.bytes, s, description));
    EXPECT_NE(description.find(c.message), std::string::npos) << description;
    EXPECT_EQ(s.PathW, "unverändert");
  }
}

TEST(SettingsFile, SaveMessagesAndUnmappableText) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("mirta_settings_" + std::to_string(std::random_device{}()));
  fs::create_directories(dir);
  const std::string path = (dir / "Userh.txt").string();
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
  EXPECT_TRUE(ReadSettingsFile(path, back, description)) << "the old file is still there";
  r = WriteSettingsFile((dir / "fehlt" / "Userh.txt").string(), sample(), 0);
  EXPECT_EQ(r.message, (dir / "fehlt" / "Userh.txt").string() + " Datei oder Ordner nicht gefunden");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace mirta
