// The configuration screen's store rules and saving the settings file.
#include "app/settings_edit.h"

#include "app/startup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>

namespace mirta {
namespace {

// Each case pairs a typed margin text with what MarginFromText gives. The leading number is read
// with halves rounded to even, so 2.5 gives 2 and 3.5 gives 4, and a decimal comma works the same
// way. Trailing letters are ignored and text without a number gives 0. Only -31999 to 31999 are
// kept: 32000, -32000, 40000 and 1e9 give no margin at all rather than a clipped one.
TEST(SettingsEdit, MarginTexts) {
  struct Case {
    const char* text;
    std::optional<int16_t> margin;
  };
  const Case cases[] = {
      {"5", 5},
      {"  12", 12},
      {"2.5", 2},  // halves to even
      {"3.5", 4},
      {"7cm", 7},
      {"abc", 0},
      {"", 0},
      {"-3", -3},
      {"31999", 31999},
      {"32000", std::nullopt},
      {"40000", std::nullopt},
      {"-32000", std::nullopt},
      {"-31999.4", -31999},
      {"1e9", std::nullopt},
      {"2,5", 2},  // a comma as the decimal separator, halves to even
      {"3,5", 4},
  };
  for (const Case& c : cases) {
    // SCOPED_TRACE adds the failing text to the failure output, since every case reports from the
    // same EXPECT line.
    SCOPED_TRACE(c.text);
    EXPECT_EQ(MarginFromText(c.text), c.margin);
  }
}

// Each keystroke's text is judged against atEntry, the margin held when editing began, not against
// the previous keystroke's result. So "4000" is accepted one key earlier, yet "40000" falls out of
// range and the field returns to 12.
TEST(SettingsEdit, TypingAnOutOfRangeMarginKeepsTheMarginOfBefore) {
  // Typed key by key into a field that held 12: the 4000 on the way to 40000
  // must not stay.
  int16_t margin = 12;
  const int16_t atEntry = margin;
  for (const char* text : {"4", "40", "400", "4000", "40000"}) margin = MarginWhileEditing(text, atEntry);
  EXPECT_EQ(margin, 12);
  // In-range text replaces the old margin, and empty text gives 0 as MarginFromText does, not the
  // margin held at entry.
  EXPECT_EQ(MarginWhileEditing("7", 12), 7);
  EXPECT_EQ(MarginWhileEditing("", 12), 0);
}

// The second argument is the user's decimal separator, yet either '.' or ',' is read in every
// case. Unreadable or empty text gives 0, and so does 1e300, which no float can hold.
TEST(SettingsEdit, PageHeightTexts) {
  EXPECT_FLOAT_EQ(PageHeightFromText("11.2", '.'), 11.2f);
  EXPECT_FLOAT_EQ(PageHeightFromText("11,2", ','), 11.2f);
  EXPECT_FLOAT_EQ(PageHeightFromText("11,2", '.'), 11.2f);  // either separator, whatever the user's
  EXPECT_FLOAT_EQ(PageHeightFromText("11.2", ','), 11.2f);
  EXPECT_FLOAT_EQ(PageHeightFromText("elf", '.'), 0.0f);
  EXPECT_FLOAT_EQ(PageHeightFromText("", '.'), 0.0f);
  EXPECT_FLOAT_EQ(PageHeightFromText("1e300", '.'), 0.0f);  // no single float
}

// The folder keeps its trailing '/' or '\\', a drive prefix such as "D:" ends a folder, and a bare
// file name gives an empty folder.
TEST(SettingsEdit, FolderOfAChosenFileEndsInItsSeparator) {
  EXPECT_EQ(FolderOfChosenFile("/home/planer/Projekte/x.dh"), "/home/planer/Projekte/");
  EXPECT_EQ(FolderOfChosenFile("C:\\Daten\\Heizlast\\x.dh"), "C:\\Daten\\Heizlast\\");
  EXPECT_EQ(FolderOfChosenFile("D:x.x"), "D:");
  EXPECT_EQ(FolderOfChosenFile("x.dh"), "");
}

// StorePrintFont keeps the size inside the slot's range: slot 0 lowers 20 to 12, slot 1 raises 6
// to 8, and a size inside the range such as 10.5 is stored unchanged. Bold is stored in Fobo as -1
// and not bold as 0.
TEST(SettingsEdit, ChosenFontsKeepTheirSizeRange) {
  UserSettings s;
  StorePrintFont(s, 0, "Liberation Mono", true, 20);
  EXPECT_EQ(s.Fona[0], "Liberation Mono");
  EXPECT_EQ(s.Fobo[0], -1);
  EXPECT_FLOAT_EQ(s.Fosi[0], 12);
  StorePrintFont(s, 1, "Liberation Sans", false, 6);
  EXPECT_EQ(s.Fobo[1], 0);
  EXPECT_FLOAT_EQ(s.Fosi[1], 8);
  StorePrintFont(s, 1, "Liberation Sans", false, 10.5f);
  EXPECT_FLOAT_EQ(s.Fosi[1], 10.5f);
  // Slot 0 takes fixed-pitch fonts only, slot 1 takes any font.
  EXPECT_TRUE(PrintFontLimits(0).fixedPitchOnly);
  EXPECT_FALSE(PrintFontLimits(1).fixedPitchOnly);
  // BoldText reads any non-zero Fobo, -1 or 1, as bold. Sprak 1 gets its own pair of words, while
  // Sprak 0, 2 and 3 share the other pair.
  const struct {
    int16_t fobo;
    int sprak;
    const char* shown;
  } bold[] = {{-1, 0, "Fett"}, {0, 0, "Standard"}, {1, 2, "Fett"}, {0, 3, "Standard"},
              {-1, 1, "Gras"}, {0, 1, "Normal"},   {1, 1, "Gras"}};
  for (const auto& b : bold) EXPECT_EQ(BoldText(b.fobo, b.sprak), b.shown) << b.fobo << " " << b.sprak;
}

TEST(SettingsEdit, SaveGoesToTheSessionsSettingsFileAndKeepsReservedLines) {
  namespace fs = std::filesystem;
  // A random suffix on the temp directory name keeps runs that happen at the same time apart.
  const fs::path dir = fs::temp_directory_path() / ("mirta_edit_" + std::to_string(std::random_device{}()));
  fs::create_directories(dir);
  auto s = std::make_unique<Session>();
  // SettingsFilePath joins programDir with Userh.txt, so the save lands in this test directory.
  s->programDir = dir.string();
  s->settings.Sprak = 2;
  // Reserved lines and Arpv entries must come back unchanged from a save and read-back, and so
  // must non-ASCII text such as the umlaut in Arpv[0].
  s->settings.reserved9 = "reserviert 9";
  s->settings.reserved10 = "reserviert 10";
  s->settings.Arpv[4] = "nicht gezeigt 4";
  s->settings.Arpv[10] = "nicht gezeigt 10";
  s->settings.Arpv[0] = "Architektur Müller";
  // On success the message is the file path followed by " gespeichert". On failure r.message holds
  // the reason, which the ASSERT prints.
  SettingsWriteResult r = SaveSettings(*s);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(SettingsFilePath(*s), (dir / "Userh.txt").string());
  EXPECT_EQ(r.message, (dir / "Userh.txt").string() + " gespeichert");
  UserSettings back;
  std::string description;
  // The file is read back into a fresh UserSettings. If the read fails, description holds the
  // reason.
  ASSERT_TRUE(ReadSettingsFile(SettingsFilePath(*s), back, description)) << description;
  EXPECT_EQ(back.Sprak, 2);
  EXPECT_EQ(back.reserved9, "reserviert 9");
  EXPECT_EQ(back.reserved10, "reserviert 10");
  EXPECT_EQ(back.Arpv[4], "nicht gezeigt 4");
  EXPECT_EQ(back.Arpv[10], "nicht gezeigt 10");
  EXPECT_EQ(back.Arpv[0], "Architektur Müller");
  // A failed ASSERT returns before this line, so the directory is left behind only when the test
  // fails.
  fs::remove_all(dir);
}

TEST(SettingsEdit, StartWithDamagedValuesGoesOnAndSaysWhatWasIgnored) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("mirta_start_" + std::to_string(std::random_device{}()));
  fs::create_directories(dir);
  // The two data files are copied from MIRTA_DATA, so programDir holds them next to the settings
  // file written below.
  for (const char* name : {"Baukat.txt", "Standard-SIA-d.txt"})
    fs::copy_file(fs::path(MIRTA_DATA) / name, dir / name);
  std::string settings =
      "0,0\r\n\"Courier New\",0,9\r\n\"Arial\",-1,12\r\n40000,5\r\n0\r\n\"\"\r\n\"\"\r\n\"\"\r\n";
  for (int line = 9; line <= 22; ++line) settings += "\r\n";
  std::ofstream(dir / "Userh.txt", std::ios::binary) << settings;
  auto s = std::make_unique<Session>();
  s->programDir = dir.string();
  const StartupResult r = LoadStartupFiles(*s);
  EXPECT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.notice,
            (dir / "Userh.txt").string() +
                ":\nZeile 4: die Zahl 40000 liegt ausserhalb des Bereichs, der obere Rand nicht übernommen");
  EXPECT_EQ(s->settings.Rand[0], 0);
  EXPECT_EQ(s->settings.Rand[1], 5);
  EXPECT_FLOAT_EQ(s->settings.Pglen, 0);  // printing uses 10.9 inches
  fs::remove_all(dir);
}

}  // namespace
}  // namespace mirta

namespace mirta {
namespace {

// A machine as the one the program is built on: Courier New is not installed,
// fontconfig prints it with Liberation Mono.
const std::vector<InstalledFont> kInstalled = {{"Liberation Sans", false},
                                               {"DejaVu Sans Mono", true},
                                               {"DejaVu Sans", false},
                                               {"Liberation Mono", true},
                                               {"Lucida Console", true}};

// For slot 0 the offer lists only the fixed-pitch families of kInstalled, in their order there,
// with sizes 7 to 12. Slot 1 lists all five installed families with sizes 8 to 14.
TEST(PrintFontOffer, NormalFontOffersFixedPitchFontsAndSizesOfItsRange) {
  UserSettings s;
  s.Fona[0] = "Courier New";
  s.Fosi[0] = 10;
  // The arguments are the settings, the slot, the configured family, the installed fonts, the
  // family the report printer draws with, and Sprak.
  const PrintFontOffer offer = MakePrintFontOffer(s, 0, "Courier New", kInstalled, "Liberation Mono", 0);
  EXPECT_EQ(offer.families,
            (std::vector<std::string>{"DejaVu Sans Mono", "Liberation Mono", "Lucida Console"}));
  EXPECT_EQ(offer.sizes, (std::vector<float>{7, 8, 9, 10, 11, 12}));
  s.Fosi[1] = 12;
  EXPECT_EQ(MakePrintFontOffer(s, 1, "Courier New", kInstalled, "Liberation Mono", 0).families.size(), 5u);
  EXPECT_EQ(MakePrintFontOffer(s, 1, "Courier New", kInstalled, "Liberation Mono", 0).sizes,
            (std::vector<float>{8, 9, 10, 11, 12, 13, 14}));
}

// A family name matches regardless of case, and the offer preselects the installed spelling. A
// proportional family configured for slot 0 cannot be preselected there, and DejaVu Sans Mono is
// expected instead. A missing family gets a note in the Sprak language naming the replacement. For
// slot 0 the note adds a warning about columns when that replacement is proportional.
TEST(PrintFontOffer, PreselectsTheFontInUseAndSaysWhatReplacesAMissingOne) {
  struct Case {
    const char* configured;
    const char* used;  // what the report printer draws it with
    int which, sprak;
    const char* family;
    const char* note;
  } cases[] = {
      {"Courier New", "Liberation Mono", 0, 0, "Liberation Mono",
       "Die Schrift Courier New ist nicht installiert; die Berichte drucken mit Liberation Mono."},
      {"Courier New", "Liberation Mono", 0, 1, "Liberation Mono",
       "La police Courier New n'est pas installée ; les rapports sont imprimés en Liberation Mono."},
      {"Lucida Console", "Lucida Console", 0, 0, "Lucida Console", ""},
      {"dejavu sans mono", "DejaVu Sans Mono", 0, 0, "DejaVu Sans Mono", ""},  // as installed
      // Installed but proportional: not offered for the columns of the normal font.
      {"DejaVu Sans", "DejaVu Sans", 0, 0, "DejaVu Sans Mono", ""},
      {"DejaVu Sans", "DejaVu Sans", 1, 0, "DejaVu Sans", ""},
      {"Arial", "DejaVu Sans", 0, 0, "DejaVu Sans Mono",
       "Die Schrift Arial ist nicht installiert; die Berichte drucken mit DejaVu Sans. Sie hat keine feste "
       "Zeichenbreite: die Spalten stehen nicht untereinander."},
      {"Arial", "DejaVu Sans", 1, 1, "DejaVu Sans",
       "La police Arial n'est pas installée ; les rapports sont imprimés en DejaVu Sans."},
  };
  for (const Case& c : cases) {
    UserSettings s;
    s.Fona[c.which] = c.configured;
    const PrintFontOffer offer = MakePrintFontOffer(s, c.which, c.configured, kInstalled, c.used, c.sprak);
    EXPECT_EQ(offer.family, c.family) << c.configured << " " << c.which;
    EXPECT_EQ(offer.note, c.note) << c.configured << " " << c.which;
  }
}

// A configured size between the whole steps, 10.5, is put into the list in order and preselected.
// A size above the range, 20, is shown as the top size 12 and is not added, which leaves six
// sizes. Fobo -1 preselects bold and 0 does not.
TEST(PrintFontOffer, KeepsSizeAndWeightInTheirRange) {
  UserSettings s;
  s.Fona[0] = "Liberation Mono";
  s.Fosi[0] = 10.5f;
  s.Fobo[0] = -1;
  PrintFontOffer offer = MakePrintFontOffer(s, 0, s.Fona[0], kInstalled, "Liberation Mono", 0);
  EXPECT_EQ(offer.sizes, (std::vector<float>{7, 8, 9, 10, 10.5f, 11, 12}));
  EXPECT_FLOAT_EQ(offer.size, 10.5f);
  EXPECT_TRUE(offer.bold);
  s.Fosi[0] = 20;
  s.Fobo[0] = 0;
  offer = MakePrintFontOffer(s, 0, s.Fona[0], kInstalled, "Liberation Mono", 0);
  EXPECT_FLOAT_EQ(offer.size, 12);
  EXPECT_FALSE(offer.bold);
  EXPECT_EQ(offer.sizes.size(), 6u);
  s.Fosi[0] = 0;  // none configured: the printing's 10 points
  EXPECT_FLOAT_EQ(MakePrintFontOffer(s, 0, s.Fona[0], kInstalled, "Liberation Mono", 0).size, 10);
}

}  // namespace
}  // namespace mirta
