// The descriptions after "Fehler beim Öffnen von ..." and "Fehler beim
// Speichern von ...": German, French for the French setting (Sprak 1), for
// every reader and writer of the program's files.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>

#include "files/catalog_file.h"
#include "files/file_io.h"
#include "files/itemline.h"
#include "files/project_file.h"
#include "files/settings_file.h"
#include "files/standard_file.h"
#include "files_support.h"

namespace mirta {
namespace {

namespace fs = std::filesystem;

// Runs the callback against a fresh ItemReader over the bytes in the given language and returns
// the reader's error afterwards. The calls in the callback decide which error is reached, so each
// case only has to name its bytes and its steps.
std::string readerError(const std::string& bytes, int sprak, const std::function<void(ItemReader&)>& read) {
  ItemReader r(bytes, sprak);
  read(r);
  return r.error();
}

TEST(ReadMessages, GermanAndFrenchDescriptions) {
  // A random number makes the name unique, and it is never created. It therefore serves both as a
  // file that cannot be opened and as a folder that a save cannot write into.
  const fs::path missing =
      fs::temp_directory_path() / ("mirta_fehlt_" + std::to_string(std::random_device{}()));
  // Each case pairs something that produces one description with the text expected in German and
  // the text expected in French.
  struct Case {
    const char* what;
    // Called once per language number. It builds its reader or writer anew on each call, so
    // nothing from one language carries into the next.
    std::function<std::string(int sprak)> describe;
    std::string german, french;
  };
  // Targets for the read calls, shared by reference with the lambdas. Only the error strings are
  // checked, never these values.
  float f = 0;
  int16_t i = 0;
  std::string s;
  const Case cases[] = {
      {"a word for a number",
       [&](int sp) {
         return readerError("1,abc\r\n", sp, [&](ItemReader& r) { r.skipItems(1), r.readFloat(f); });
       },
       "Zeile 1: \"abc\" ist keine Zahl", "ligne 1 : \"abc\" n'est pas un nombre"},
      {"a float too large",
       [&](int sp) {
         return readerError("\r\n1e39\r\n", sp, [&](ItemReader& r) { r.skipLines(1), r.readFloat(f); });
       },
       "Zeile 2: die Zahl 1e39 liegt ausserhalb des Bereichs", "ligne 2 : le nombre 1e39 est hors limites"},
      {"an integer too large",
       [&](int sp) { return readerError("99999.5", sp, [&](ItemReader& r) { r.readInt16(i); }); },
       "Zeile 1: die Zahl 99999.5 liegt ausserhalb des Bereichs einer 16-Bit-Ganzzahl (-32768..32767)",
       "ligne 1 : le nombre 99999.5 d\xC3\xA9passe la plage d'un entier 16 bits (-32768..32767)"},
      {"the end of the file",
       [&](int sp) { return readerError("a\r\nb\r\n", sp, [&](ItemReader& r) { r.skipLines(3); }); },
       "Dateiende vor Zeile 3 erreicht", "fin du fichier avant la ligne 3"},
      {"a settings file with a bad language number",
       [&](int sp) {
         // A complete file: the bad number is left out and named, the rest is read.
         UserSettings settings;
         std::string d;
         std::vector<std::string> ignored;
         std::string bytes =
             "0,9\r\n\"Courier New\",0,10\r\n\"Arial\",1,12\r\n0,0\r\n11\r\n\"\"\r\n\"\"\r\n\"\"\r\n";
         for (int k = 0; k < 14; ++k) bytes += "\r\n";
         // A failed read returns its description, so an incomplete file shows up as a wrong text
         // rather than as an empty one.
         if (!ReadSettingsBytes(bytes, settings, d, &ignored, sp)) return d;
         // A bad value is no read error; it appears as the first entry of the ignored list.
         return ignored.empty() ? std::string() : ignored[0];
       },
       "Zeile 1: die Zahl 9 ist nicht 0, 1, 2 oder 3, die Sprach-/Normnummer nicht \xC3\xBC"
       "bernommen",
       "ligne 1 : le nombre 9 n'est pas 0, 1, 2 ou 3, le num\xC3\xA9ro de langue/norme ignor\xC3\xA9"},
      {"a catalog with a negative code",
       [&](int sp) {
         std::vector<Material> catalog(kMaxMaterial + 1);
         std::string d;
         ReadCatalogBytes("K\r\n\r\n\r\nC\r\n\r\n-4,\"x\",1,1,\"\"\r\n", catalog, d, sp);
         return d;
       },
       "Zeile 6: der Baustoffcode -4 ist negativ",
       "ligne 6 : le code de mat\xC3\xA9riau -4 est n\xC3\xA9gatif"},
      {"a standard file without its end line",
       [&](int sp) {
         std::vector<std::string> lines(kStdrdLines);
         std::string d;
         LoadStandardLines("Norm\r\n0\r\n", lines, d, sp);
         return d;
       },
       "Dateiende vor der Endzeile \"===\" erreicht (Zeile 3)",
       "fin du fichier avant la ligne finale \"===\" (ligne 3)"},
      {"a file that is not there",
       [&](int sp) {
         std::string d;
         // The missing path gives the same description as the save case below.
         readWholeFile(missing.string(), s, d, sp);
         return d;
       },
       "Datei oder Ordner nicht gefunden", "fichier ou dossier introuvable"},
      {"a folder in place of a file",
       [&](int sp) {
         std::string d;
         // The temp folder exists but is a folder, which gets its own description, distinct from
         // that of a missing path.
         readWholeFile(fs::temp_directory_path().string(), s, d, sp);
         return d;
       },
       "das ist ein Ordner, keine Datei", "c'est un dossier, pas un fichier"},
      {"a save into a folder that is not there",
       [&](int sp) {
         std::string d;
         // The parent folder is the missing path, so the save fails with the same description as
         // opening a missing file.
         writeFileReplacing((missing / "a.dh").string(), "x", d, sp);
         return d;
       },
       "Datei oder Ordner nicht gefunden", "fichier ou dossier introuvable"},
      {"a character without a Windows-1252 form",
       [&](int sp) {
         // Refuse makes the writer record an error for a character that Windows-1252 cannot hold.
         ItemWriter w(cp1252::Unmappable::Refuse, sp);
         w.textLine("ok").item("\xCE\x94");
         return w.error();
       },
       "Zeile 2: das Zeichen \"\xCE\x94\" kann im Zeichensatz Windows-1252 nicht geschrieben werden",
       "ligne 2 : le caract\xC3\xA8re \"\xCE\x94\" ne peut pas \xC3\xAAtre \xC3\xA9"
       "crit dans le jeu de caract\xC3\xA8res Windows-1252"},
  };
  for (const Case& c : cases) {
    // Language numbers 0, 2 and 3 must all give German; only 1 switches to French.
    for (int sprak : {0, 2, 3}) EXPECT_EQ(c.describe(sprak), c.german) << c.what << ", Sprak " << sprak;
    EXPECT_EQ(c.describe(1), c.french) << c.what;
  }
}

// The project reader describes in the language of the program, whatever the
// language of the file's standard text, after the fixed German prefix.
TEST(ReadMessages, ProjectReaderSpeaksTheProgramsLanguage) {
  Session written;
  // The file carries a standard text of language 0. The cases below read it in sessions of
  // language 0 and of language 1, showing that the description follows the session and not the
  // file.
  written.Stdrd = testing::smallStandard(0);
  written.project.rooms[1].Rbez = "Raum";
  written.project.rooms[1].Ar = 12.5f;
  written.project.rooms[1].LineMax = 0;
  std::string bytes, description;
  ASSERT_TRUE(WriteProjectBytes(written, bytes, description)) << description;
  // Searches with the file's Windows-1252 bytes, since the bytes are never decoded here.
  const size_t rooms = bytes.find("R\xC4UME");
  ASSERT_NE(rooms, std::string::npos);
  // The first line after the heading that holds only 1 becomes 6000. The expected messages show it
  // is read as the room number, which lies above the range 0 to 5000.
  bytes.replace(bytes.find("\r\n1\r\n", rooms), 5, "\r\n6000\r\n");

  struct Case {
    int sprak;
    std::string description;
  };
  const Case cases[] = {{0, "Raumnummer 6000 liegt ausserhalb des Bereichs 0..5000"},
                        {1, "num\xC3\xA9ro de local 6000 est hors de la plage 0..5000"}};
  for (const Case& c : cases) {
    Session s;
    // The program's language, which picks the language of the description.
    s.settings.Sprak = static_cast<int16_t>(c.sprak);
    // The reader names this path in its error prefix.
    s.app.DlgPath = "/p/x.dh";
    MessageSink sink;
    EXPECT_FALSE(ReadProjectBytes(s, bytes, sink).ok);
    // rfind from position 0 can only match at the start, so the fixed German prefix must open the
    // error in both languages.
    EXPECT_EQ(sink.error.rfind("Fehler beim \xC3\x96"
                               "ffnen von /p/x.dh: ",
                               0),
              0u)
        << sink.error;
    // The localized description follows somewhere after that prefix.
    EXPECT_NE(sink.error.find(c.description), std::string::npos) << sink.error;
  }
}

}  // namespace
}  // namespace mirta
