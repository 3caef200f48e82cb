// The lookup lists: titles, headings and rows for a small project and
// standard text, and the values the callers take from a chosen row.
#include "lookup/lookup_lists.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace mirta;
using namespace mirta::lookup;

namespace {

// Builds a session with materials 1 and 3, components 1 to 7, and a standard text in Stdrd. The
// text has two sections, "A.2.11" and "D.2". Each section has a heading line, a column heading and
// rows, and ends with "---". The whole text ends with "===".
std::unique_ptr<Session> fixture() {
  auto s = std::make_unique<Session>();
  auto& m = s->project.materials;
  // Material 1 has rho and lamda 0. The Codes list shows it as the bare text "Mauerwerk" with no
  // code, and CodeFromCodesRow reads 0 from that row.
  m[1] = {"Mauerwerk", 0, 0, ""};
  m[3] = {"Backstein", 1100, 0.44f, "SIA 381"};
  auto& c = s->project.components;
  c[1] = {};
  c[1].Bauteilbez = "Aussenwand";
  c[1].K = 0.254f;
  c[1].B = 1;
  c[2].Bauteilbez = "Fenster";
  c[2].Wahl = 1;
  c[2].K = 1.1f;
  c[2].B = 1;
  c[2].G = 0.5f;
  c[3].Bauteilbez = "Balkonplatte";
  c[3].Wahl = 3;
  c[3].K = 0.3f;
  c[3].B = 1;
  c[4].Bauteilbez = "Stütze";
  c[4].Wahl = 4;
  c[4].K = 0.05f;
  c[4].B = 1;
  c[5].Bauteilbez = "nicht berechnet";  // K = 0: not listed
  c[6].Bauteilbez = "Boden UG";
  c[6].Wahl = 5;
  c[6].Erdwahl = 1;
  c[6].Lbo = 12;
  c[6].Bbo = 8.5f;
  c[6].Peri = 41;
  c[6].Deq = 3.25f;
  c[6].Zue = 2.4f;
  c[7].Bauteilbez = "Wand gegen Erde";  // Erdwahl 3: no floor
  c[7].Wahl = 5;
  c[7].Erdwahl = 3;
  // The line indices matter below. 2 is "A.2.11", 5 is "Küche", 7 is "D.2", 10 is "Bad" and 11 is
  // "---".
  const char* std[] = {"Test",
                       "0",
                       "A.2.11 Mindestluftwechsel",
                       "Raumart                                                  nmin 1/h",
                       "Wohnraum                                                 0.5",
                       "Küche                                                    1.5",
                       "---",
                       "D.2 Innentemperaturen",
                       "Raumart                                          Ti °C",
                       "Wohnraum                                         20",
                       "Bad                                              24",
                       "---",
                       "==="};
  int i = 0;
  // Stdrd is filled from index 0, so each line keeps its position in the array as its index.
  for (const char* line : std) s->Stdrd[i++] = line;
  return s;
}

}  // namespace

TEST(LookupLists, CodesListsMaterialsAndBareHeadings) {
  auto s = fixture();
  LookupList l = BuildLookupList(*s, "Codes");
  EXPECT_TRUE(l.known && l.catalogButton && l.wide && !l.printButton);
  EXPECT_EQ(l.title, "Codes");
  EXPECT_EQ(l.heading1, "Code Baustoff                                           rho   lamda");
  EXPECT_EQ(l.heading2, "                                                      kg/m3    W/mK");
  ASSERT_EQ(l.rows.size(), 2u);
  EXPECT_EQ(l.rows[0], "Mauerwerk");
  // The code takes 4 columns. "Backstein" (9 characters) plus 41 blanks fill a 50-column name
  // field, followed by rho, lamda with three decimals, and the source.
  EXPECT_EQ(l.rows[1], "   3 Backstein" + std::string(41, ' ') + "1100   0.440  SIA 381");
  EXPECT_EQ(CodeFromCodesRow(l.rows[1]), 3);
  EXPECT_EQ(CodeFromCodesRow(l.rows[0]), 0);
}

TEST(LookupLists, ArtenMarksPsiAndChiRows) {
  auto s = fixture();
  // With ',' the numbers in the rows use a decimal comma. Components 5, 6 and 7 have K 0 and are
  // not listed, which leaves 4 rows.
  LookupList l = BuildLookupList(*s, "Arten", ',');
  EXPECT_EQ(l.title, "Bauteilarten");
  EXPECT_EQ(l.heading1, "Art  Bauteil                                 U     B     g");
  ASSERT_EQ(l.rows.size(), 4u);
  // pad36 holds 26 blanks. "Aussenwand" has 10 characters, so name and blanks fill 36 columns.
  // "Stütze" (6 characters, 7 bytes) gets 30 blanks, so the field is counted in characters.
  const std::string pad36 = std::string(26, ' ');
  EXPECT_EQ(l.rows[0], "  1 Aussenwand" + pad36 + "    0,25  1,00");
  EXPECT_EQ(l.rows[1], "  2 Fenster" + std::string(29, ' ') + "    1,10  1,00  0,50");
  // Wahl 3 puts "L" and Wahl 4 puts "P" before the U value. Only Fenster, with G 0.5, gets a g
  // column.
  EXPECT_EQ(l.rows[2], "  3 Balkonplatte" + std::string(24, ' ') + " L  0,30  1,00");
  EXPECT_EQ(l.rows[3], "  4 Stütze" + std::string(30, ' ') + " P  0,05  1,00");
  // ComponentFromArtenRow reads the leading number, so row i gives component i + 1.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ComponentFromArtenRow(l.rows[i]), i + 1);
  // Sprak 1 switches the title to its French form.
  s->settings.Sprak = 1;
  EXPECT_EQ(BuildLookupList(*s, "Arten").title, "Eléments");
}

TEST(LookupLists, AequiDickListsFloorsOnGround) {
  auto s = fixture();
  for (char sep : {'.', ','}) {
    // Only component 6 is listed: Wahl 5 with Erdwahl 1. Component 7 has Erdwahl 3 and is left
    // out. df and z read the same under either separator.
    LookupList l = BuildLookupList(*s, "AequiDick", sep);
    EXPECT_EQ(l.title, "Daten der Böden gegen Erde ISO 13370");
    ASSERT_EQ(l.rows.size(), 1u);
    EXPECT_EQ(l.rows[0].substr(0, 29), "  6 Boden UG                 ");
    GroundDepth d = GroundDepthFromAequiDickRow(l.rows[0]);
    EXPECT_DOUBLE_EQ(d.df, 3.25);
    EXPECT_DOUBLE_EQ(d.z, 2.4);
  }
}

TEST(LookupLists, StandardTablesAndTheirValues) {
  auto s = fixture();
  LookupList t = BuildLookupList(*s, "Innentemp");
  EXPECT_TRUE(t.printButton && !t.wide);
  EXPECT_EQ(t.title, "Innentemperaturen");
  EXPECT_EQ(t.heading1, "Raumart                                          Ti °C");
  ASSERT_EQ(t.rows.size(), 2u);
  EXPECT_EQ(TemperatureFromInnentempRow(t.rows[1]), 24);
  // 7 is the "D.2" section line and 10 the last row "Bad". The "---" at 11 is outside the print
  // range.
  EXPECT_EQ(t.firstPrintLine, 7);
  EXPECT_EQ(t.lastPrintLine, 10);

  LookupList n = BuildLookupList(*s, "MindestLW");
  EXPECT_TRUE(n.wide);
  ASSERT_EQ(n.rows.size(), 2u);
  EXPECT_EQ(n.rows[0], "Wohnraum                                                 0.5");
  EXPECT_DOUBLE_EQ(AirChangeFromMindestLWRow(n.rows[1]), 1.5);
  // The range runs from the "A.2.11" line at 2 to "Küche" at 5.
  EXPECT_EQ(n.firstPrintLine, 2);
  EXPECT_EQ(n.lastPrintLine, 5);
}

TEST(LookupLists, MissingSectionGivesAnEmptyList) {
  auto s = fixture();
  // Without "A.2.11" the section is not found. The key stays known, but the heading and rows are
  // empty and firstPrintLine is -1.
  s->Stdrd[2] = "A.2.12 etwas anderes";
  LookupList n = BuildLookupList(*s, "MindestLW");
  EXPECT_TRUE(n.known);
  EXPECT_EQ(n.heading1, "");
  EXPECT_TRUE(n.rows.empty());
  EXPECT_EQ(n.firstPrintLine, -1);
  EXPECT_FALSE(BuildLookupList(*s, "Unbekannt").known);
}

// The values the room editor takes with F2, from rows built by hand.
TEST(LookupValues, RoomEditorRows) {
  // One row serves three readers, because each reads only its own columns. The number is in 0-2,
  // the temperature starts at 49 and the air change sits at 56-60.
  std::string row(70, ' ');
  row.replace(0, 3, " 12");
  row.replace(49, 4, "22.4");
  row.replace(56, 5, " 0.5 ");
  EXPECT_EQ(std::nearbyint(TemperatureFromInnentempRow(row)), 22);
  EXPECT_FLOAT_EQ(static_cast<float>(AirChangeFromMindestLWRow(row)), 0.5f);
  EXPECT_EQ(ComponentFromArtenRow(row), 12);
  // A dash in the air-change columns reads as 0.
  row.replace(56, 5, "  -  ");
  EXPECT_EQ(AirChangeFromMindestLWRow(row), 0);
  EXPECT_EQ(ComponentFromArtenRow("abc"), 0);
  // Characters count, not bytes: an umlaut before column 50.
  std::string umlaut = "Bäder" + std::string(44, ' ') + "24";
  EXPECT_EQ(TemperatureFromInnentempRow(umlaut), 24);
}

TEST(LookupValues, EmptyAndShortRowsGiveZero) {
  EXPECT_EQ(CodeFromCodesRow(""), 0);
  EXPECT_EQ(ComponentFromArtenRow(""), 0);
  // Rows shorter than the value columns give 0.
  EXPECT_EQ(TemperatureFromInnentempRow("Wohnraum"), 0);
  EXPECT_EQ(AirChangeFromMindestLWRow("kurz"), 0);
  GroundDepth d = GroundDepthFromAequiDickRow("");
  EXPECT_EQ(d.df, 0);
  EXPECT_EQ(d.z, 0);
  // Only the value columns count: a number in the text part is not taken.
  EXPECT_EQ(AirChangeFromMindestLWRow(std::string(56, ' ') + "0.7  (3 Personen)"), 0.7);
}

// The row a list opens on: the one whose value the field holds, read as the
// caller reads a chosen row; else the first row.
TEST(LookupLists, OpensOnTheRowThatGivesTheFieldsValue) {
  auto s = fixture();
  // Material 5 makes the Codes list three rows long, with the heading row at index 0.
  s->project.materials[5] = {"Gipsputz", 1200, 0.7f, ""};
  // The copy of component 6 gives AequiDick two rows with equal df 3.25 and different z (2.4 and
  // 1.1).
  s->project.components[8] = s->project.components[6];
  s->project.components[8].Bauteilbez = "Boden Keller";
  s->project.components[8].Deq = 3.25f;
  s->project.components[8].Zue = 1.1f;
  // The text part holds "20,5", but only the value column, 20, is read. Rows 10 and 11 both hold
  // 24, so Innentemp now has three rows.
  s->Stdrd[9] = "Wohnraum 20,5 wird nicht gelesen                 20";
  s->Stdrd[10] = "Bad                                              24";
  s->Stdrd[11] = "Flur                                             24";
  s->Stdrd[12] = "---";
  s->Stdrd[13] = "===";
  struct Case {
    const char* key;
    char sep;
    std::vector<double> field;
    int row;
  };
  // Field values are given as floats where the session stores floats. 1.49f does not match the row
  // value 1.5, and the list falls back to row 0.
  const Case cases[] = {
      {"Codes", '.', {5}, 2},                // Mauerwerk (heading), Backstein 3, Gipsputz 5
      {"Codes", '.', {3}, 1},                //
      {"Codes", '.', {0}, 0},                // no code: the heading row is no match, the first row
      {"Codes", '.', {77}, 0},               // a code not listed
      {"Codes", '.', {}, 0},                 // blank field
      {"Arten", ',', {3}, 2},                // numbers with a decimal comma in the rows
      {"Arten", '.', {5}, 0},                // component 5 has no value and is not listed
      {"AequiDick", ',', {3.25f, 1.1f}, 1},  // df equal in both rows: z decides
      {"AequiDick", '.', {3.25f, 2.4f}, 0},
      {"AequiDick", '.', {3.2f, 2.4f}, 0},  // no row: the first
      {"Innentemp", '.', {24}, 1},          // the first of two rows of 24 °C
      {"Innentemp", '.', {22}, 0},
      {"MindestLW", '.', {1.5f}, 1},
      {"MindestLW", '.', {1.49f}, 0},
      {"MindestLW", '.', {0.5f}, 0},
  };
  for (const Case& c : cases) {
    const LookupList l = BuildLookupList(*s, c.key, c.sep);
    // The message shows the key and the first field value, or -1 for a blank field.
    EXPECT_EQ(RowToOpenOn(l, c.field), c.row) << c.key << " " << (c.field.empty() ? -1 : c.field[0]);
  }
  s->Stdrd[2] = "A.2.12 etwas anderes";
  // An empty list gives -1 rather than row 0.
  EXPECT_EQ(RowToOpenOn(BuildLookupList(*s, "MindestLW"), {0.5}), -1);  // empty list
}
