/*
 * Builds a Session for the report tests by writing inputs and results straight into the model, so
 * the reports print these numbers without any calculation running. makeSampleSession fills the
 * settings, materials, eight components, two zones plus a totals row in zones[0], building
 * results, six rooms plus room 0, and the project description. The helpers setLayer and line, and
 * the local lambdas mat and room, keep the repeated field writes short. addLongRoom writes one
 * more room with many lines into a session that already exists.
 */
#include "sample_project.h"

#include <string>

namespace mirta::reports::testing {
namespace {

// Fills layer row k. Co[k] and R[k] each hold two columns. Component 1 sets the columns apart in
// layer 2 (codes 4 and 13, resistances 4.444 and 1.231), while components 3 and 8 leave the second
// column at 0.
void setLayer(Component& c, int k, int code0, int code1, float d, float r0, float r1) {
  c.Co[k][0] = static_cast<int16_t>(code0);
  c.Co[k][1] = static_cast<int16_t>(code1);
  c.D[k] = d;
  c.R[k][0] = r0;
  c.R[k][1] = r1;
}

// Qtn is set equal to Qt, so a line built here never differs between the two; room 0 sets them
// apart by hand (3902 and 3880).
RoomLine line(int ori, int art, float lt, float bh, float anz, float aab, float qt) {
  RoomLine l;
  l.Ori = static_cast<int16_t>(ori);
  l.Art = static_cast<int16_t>(art);
  l.Lt = lt;
  l.Bh = bh;
  l.Anz = anz;
  l.Aab = aab;
  l.Qt = qt;
  l.Qtn = qt;
  return l;
}

}  // namespace

// Only sprak 1 selects the French text of Stdrd[0]; every other value gets the German one.
Session makeSampleSession(int sprak) {
  Session s;
  auto& st = s.settings;
  st.Sprak = static_cast<int16_t>(sprak);
  st.Fona = {"Courier New", "Arial"};
  st.Fobo = {0, -1};
  st.Fosi = {10, 12};
  st.Rand = {2, 5};
  st.Pglen = 10.9f;
  s.app.FileTitle = "Musterhaus";
  s.Stdrd[0] = sprak == 1 ? "SIA 384.201 Suisse (français)" : "SIA 384.201 Schweiz (deutsch)";

  Project& p = s.project;
  // Materials: a group heading, a 60-character designation, lambda 0.
  auto mat = [&](int code, const std::string& name, int rho, float la, const std::string& rem) {
    p.materials[code] = Material{name, static_cast<int16_t>(rho), la, rem};
  };
  mat(1, "Mauerwerk", 0, 0, "");
  mat(2, "Kalkzementputz", 1800, 0.87f, "SIA 381.101");
  mat(3, "Backstein-Mauerwerk mit Leichtmörtel und Zementputz aussen 2", 1100, 0.44f, "Hersteller");
  mat(4, "Mineralwolle Dämmplatte", 30, 0.036f, "");
  mat(5, "ruhende Luftschicht 4 cm", 1, 0, "R aus Tabelle");
  mat(10, "Dämmstoffe", 0, 0, "");
  mat(11, "Extrudiertes Polystyrol XPS", 32, 0.034f, "");
  mat(12, "Beton armiert", 2400, 2.3f, "");
  mat(13, "Holzständer Fichte", 450, 0.13f, "");

  // 1: two-section layered wall.
  Component& c1 = p.components[1];
  c1.Bauteilbez = "Aussenwand Holzständer gedämmt";
  c1.Wahl = 0;
  c1.Fa1 = 0.85f;
  c1.Anzschicht = 3;
  c1.R[0][0] = 0.13f;
  c1.R[10][0] = 0.04f;
  setLayer(c1, 1, 2, 2, 0.015f, 0.017f, 0.017f);
  setLayer(c1, 2, 4, 13, 0.16f, 4.444f, 1.231f);
  setLayer(c1, 3, 3, 3, 0.12f, 0.273f, 0.273f);
  c1.K = 0.24f;
  c1.B = 1;
  // -1 marks a set flag here, as with BasicsOk, which the basics tests read as -1 after a passing
  // check and 0 after a failing one.
  c1.Status = -1;
  c1.Asum = 212.4f;
  c1.Qtsum = 1682;
  // 2: window.
  Component& c2 = p.components[2];
  c2.Bauteilbez = "Fenster 3-IV Holz-Metall";
  c2.Wahl = 1;
  c2.Bmau = 1.2f;
  c2.Hmau = 1.4f;
  c2.Uglas = 0.6f;
  c2.Bglas = 0.45f;
  c2.Hglas = 1.15f;
  c2.Anzglas = 2;
  c2.Fa1 = 0.616f;
  c2.Urah = 1.3f;
  c2.Farah = 0.384f;
  c2.Psivrb = 0.04f;
  c2.Lvrb = 6.4f;
  c2.K = 1.01f;
  c2.G = 0.5f;
  c2.B = 1;
  c2.Status = -1;
  c2.Asum = 24.4f;
  c2.Qtsum = 818;
  // 3: floor on ground with horizontal edge insulation; the last layer is the ground.
  Component& c3 = p.components[3];
  c3.Bauteilbez = "Boden gegen Erdreich";
  c3.Wahl = 5;
  c3.Erdwahl = 1;
  c3.Anzschicht = 3;
  c3.R[0][0] = 0.17f;
  setLayer(c3, 1, 12, 0, 0.25f, 0.109f, 0);
  setLayer(c3, 2, 11, 0, 0.12f, 3.529f, 0);
  setLayer(c3, 3, 5, 0, 0, 0, 0);
  c3.Lbo = 12;
  c3.Bbo = 8.5f;
  c3.Peri = 41;
  c3.Wall = 0.4f;
  c3.Deq = 4.2345f;
  c3.Zue = 0.5f;
  c3.Drand = 1;
  c3.Dn = 0.06f;
  c3.Rn = 1.765f;
  c3.Kukon = 0.26f;
  c3.K = 0.18f;
  c3.B = 0.55f;
  c3.Status = -1;
  c3.Asum = 102;
  c3.Qtsum = 303;
  // 4: entered U with a designation of 33 characters: a sheet.
  Component& c4 = p.components[4];
  c4.Bauteilbez = "Innenwand gegen unbeheizten Keller";  // 34 characters
  // substr cuts by bytes; the text is plain ASCII, so 33 bytes are 33 characters and the stored
  // designation ends in Kelle.
  c4.Bauteilbez = c4.Bauteilbez.substr(0, 33);
  c4.Wahl = 2;
  c4.K = 0.45f;
  c4.B = 0;
  c4.Status = -1;
  c4.Asum = 18;
  c4.Qtsum = 41;
  // 5: Psi, 6: Chi.
  Component& c5 = p.components[5];
  c5.Bauteilbez = "Balkonplatte auskragend";
  c5.Wahl = 3;
  c5.K = 0.3f;
  c5.B = 1;
  c5.Status = -1;
  c5.Lsum = 14.5f;
  c5.Qtsum = 148;
  Component& c6 = p.components[6];
  c6.Bauteilbez = "Stahlstütze";
  c6.Wahl = 4;
  c6.K = 0.15f;
  c6.B = 1;
  c6.Status = -1;
  c6.Lsum = 2;
  c6.Qtsum = 10;
  // 7: door with entered U, short designation: no sheet.
  Component& c7 = p.components[7];
  c7.Bauteilbez = "Innentür";
  c7.Wahl = 2;
  c7.K = 2;
  c7.B = 0;
  c7.Status = -1;
  c7.Asum = 1.8f;
  c7.Qtsum = 11;
  // 8: wall to ground.
  Component& c8 = p.components[8];
  // Unlike components 1 to 7, component 8 sets no Asum, Lsum or Qtsum, so those keep Component's
  // defaults.
  c8.Bauteilbez = "Kellerwand gegen Erdreich";
  c8.Wahl = 5;
  c8.Erdwahl = 3;
  c8.Anzschicht = 2;
  c8.R[0][0] = 0.13f;
  setLayer(c8, 1, 12, 0, 0.25f, 0.109f, 0);
  setLayer(c8, 2, 11, 0, 0.1f, 2.941f, 0);
  c8.Deq = 3.456f;
  c8.Deqb = 4.001f;
  c8.Zue = 2.2f;
  c8.Kukon = 0.31f;
  c8.K = 0.22f;
  c8.B = 0.45f;
  c8.Status = -1;

  // Basics and building results.
  Basics& b = p.basics;
  b.Hum = 450;
  b.Humst = 556;
  b.Tenorm = -7.5f;
  b.Te0 = 8.7f;
  b.Dthum = 0.5f;
  b.Cpvol = 0.34f;
  b.Gleinat = 0.8f;
  b.N50 = 1.5f;
  b.Glage = 2;
  b.StationName = "Zürich-MeteoSchweiz";
  b.BasicsOk = -1;
  b.ResultsOk = -1;
  b.ZoneCount = 2;

  // Zone 1 is reset to a fresh Zone before filling; zone 2 is not, and it sets no Vsuz, Tsuz or
  // Vmecz.
  p.zones[1] = Zone{};
  p.zones[1].Zon = "EG";
  // Zone 1 covers rooms 1 to 10 and zone 2 rooms 11 to 20, matching the RoomZone of rooms 1 to 4
  // and of rooms 11 and 12 below.
  p.zones[1].R1 = 1;
  p.zones[1].R2 = 10;
  p.zones[1].Hub = 0;
  p.zones[1].Cda = 50;
  p.zones[1].Dttau = 1.5f;
  p.zones[1].Arz = 62.5f;
  p.zones[1].Vrz = 156.3f;
  p.zones[1].Nthz = 0.42f;
  p.zones[1].Vsuz = 60;
  p.zones[1].Tsuz = 18;
  p.zones[1].Vmecz = 40;
  p.zones[1].Qhlz = 3120;
  p.zones[2].Zon = "OG";
  p.zones[2].R1 = 11;
  p.zones[2].R2 = 20;
  p.zones[2].Hub = 3;
  p.zones[2].Cda = 30;
  p.zones[2].Dttau = 1;
  p.zones[2].Arz = 40;
  p.zones[2].Vrz = 100;
  p.zones[2].Nthz = 0.38f;
  p.zones[2].Qhlz = 1980;
  // Index 0 holds the zone totals, written to agree with the two zones: Arz 62.5 + 40 = 102.5, Vrz
  // 156.3 + 100 = 256.3 and Qhlz 3120 + 1980 = 5100, while Vsuz and Vmecz come from zone 1 alone.
  Zone& zt = p.zones[0];
  zt.Arz = 102.5f;
  zt.Vrz = 256.3f;
  zt.Nthz = 0.4f;
  zt.Vsuz = 60;
  zt.Vmecz = 40;
  zt.Qhlz = 5100;
  zt.Qvz = 1250;

  BuildingResults& r = p.building;
  r.Qhl = 5100;
  r.Tem = -8;
  r.Temin = -8;
  r.Temax = -6;
  r.Tumin = 5;
  r.Tumax = 5;
  r.Tjmin = 100;
  r.Tjmax = -100;
  // Five rooms get a heat load above zero (rooms 1, 2, 3, 11 and 12); room 4 is built with 0.
  r.AnzRme = 5;
  for (int i = 1; i <= 10; ++i) r.Aori[i] = static_cast<float>(i * 7.25);

  // Room 0, held as total, has an Aw of 24.4 equal to component 2's Asum, a Qvr of 1250 equal to
  // the Qvz of zones[0], and a Qhr equal to Qhl.
  Room& total = p.rooms[0];
  total.lines[0].Qt = 3902;
  total.lines[0].Qtn = 3880;
  total.Ftb = 6;
  total.Qvr = 1250;
  total.Qrh = 410;
  total.Qgain = 460;
  total.Qhr = 5100;
  total.Aw = 24.4f;

  // Gives every room the same fixed values and derives lines[0].Qt from qhr minus the fixed Qvr of
  // 266. Room 1 thus gets 1480 - 266 = 1214, and room 4 gets -266.
  auto room = [&](int n, const std::string& name, int zone, int ti, float qhr) -> Room& {
    Room& rm = p.rooms[n];
    rm.Rbez = name;
    rm.RoomZone = static_cast<int16_t>(zone);
    rm.RoomOk = -1;
    rm.Ti = static_cast<int16_t>(ti);
    rm.Te = -8;
    rm.Ll[0] = 5;
    rm.Ll[1] = 4.5f;
    rm.Ll[2] = 2.5f;
    rm.Ar = 22.5f;
    rm.Vr = 56.3f;
    rm.Vda = 0.5f;
    rm.Vmin = 28.1f;
    rm.Vinf = 12.4f;
    rm.Nth = 0.5f;
    rm.Vvr = 28.1f;
    rm.Qvr = 266;
    rm.Qhr = qhr;
    rm.lines[0].Qt = qhr - 266;
    rm.Qar = 35;
    // QhrAr divides by the fixed 22.5, not by the room's Ar, and truncates. For room 1, 1480 /
    // 22.5 = 65.8 gives 65, even though r1.Ar is set to 30 afterwards.
    rm.QhrAr = static_cast<int16_t>(qhr / 22.5f);
    return rm;
  };
  Room& r1 = room(1, "Wohnen/Essen", 1, 20, 1480);
  r1.Ll[3] = 3;
  r1.Ll[4] = 2.5f;
  r1.Ll[5] = 2.5f;
  r1.Ar = 30;
  r1.Vsu = 60;
  r1.Vsufv = 25.5f;
  r1.Vsuj = 20;
  r1.Tsuj = 18.5f;
  r1.Vsujfv = 2.8f;
  r1.Vmecinf = 40;
  r1.Frh = 8;
  r1.Qrh = 240;
  r1.Figain = 2;
  r1.Qgain = 60;
  r1.Aw = 7.4f;
  r1.Dtistern = 0;
  r1.lines[1] = line(4, 1, 8, 2.6f, 1, 5.04f, 228);
  r1.lines[2] = line(4, 2, 1.2f, 1.4f, 3, 0, 142);
  r1.lines[3] = line(6, 2, 1.6f, 2.1f, 1, 0, 96);
  r1.lines[3].Fneu = 1;
  r1.lines[4] = line(10, 3, 5, 6, 1, 0, 130);
  r1.lines[5] = line(4, 5, 4, 0, 1, 0, 34);
  r1.lines[6] = line(4, 6, 0, 0, 2, 0, 8);
  r1.lines[7] = line(8, 7, 0.9f, 2, 0.5f, 0, 13);
  r1.lines[7].Tj = 15;
  r1.lines[7].Tn = 10;
  r1.lines[7].Fc = 0.05f;
  r1.lines[7].Dtkstern = 2;
  r1.LineMax = 7;
  Room& r2 = room(2, "Küche", 1, 20, 620);
  r2.lines[1] = line(2, 1, 4.5f, 2.6f, 1, 1.68f, 92);
  r2.lines[2] = line(2, 2, 1.2f, 1.4f, 1, 0, 47);
  r2.LineMax = 2;
  // The lambda returns a reference, so LineMax is set directly on the call's result; rooms 3 and
  // 12 have nothing beyond lines[0].
  room(3, "Bad/WC", 1, 22, 390).LineMax = 0;
  Room& r4 = room(4, "Abstellraum ohne Heizlast", 1, 15, 0);
  r4.lines[1] = line(8, 1, 2, 2.5f, 1, 0, 40);
  r4.LineMax = 1;
  Room& r11 = room(11, "Zimmer 1", 2, 20, 980);
  r11.lines[1] = line(8, 1, 4, 2.5f, 1, 1.68f, 64);
  r11.LineMax = 1;
  r11.RoomZone = 2;
  room(12, "Zimmer 2", 2, 20, 1000).LineMax = 0;

  // Project description.
  auto& o = p.Obj;
  o[0] = "Neubau Einfamilienhaus mit Einliegerwohnung und Doppelgarage Los 7";  // 66 characters
  o[1] = "Bergstrasse 12, 8000 Zürich";
  o[6] = "Familie Muster";
  o[7] = "";
  o[8] = "";
  o[9] = "044 123 45 67";
  o[11] = "muster@example.ch";
  o[12] = "Architekturbüro Beispiel AG";
  o[13] = "Frau A. Beispiel";
  o[14] = "Seeweg 3, 8800 Thalwil";
  o[15] = "044 765 43 21";
  o[17] = "info@beispiel.ch";
  o[18] = "Ingenieurbüro Wärme GmbH";
  o[19] = "Herr B. Rechner";
  o[20] = "Hauptstrasse 1, 8400 Winterthur";
  o[21] = "052 111 22 33";
  o[23] = "rechner@waerme.ch";
  o[24] = "Heizlast für die Wärmepumpenauslegung";
  o[26] = "Raumtemperaturen nach Absprache mit der Bauherrschaft";
  o[35] = "14.03.2024";
  p.Abwei[0] = "Luftdurchlässigkeit n50 = 1.5 /h statt 2.0 /h";
  return s;
}

// Writes fields of rooms[r] without resetting the room first. It touches neither room 0 nor
// building totals such as AnzRme.
void addLongRoom(Session& session, int r, int lines) {
  Room& rm = session.project.rooms[r];
  rm.Rbez = "Halle";
  rm.RoomZone = 2;
  rm.RoomOk = -1;
  rm.Ti = 18;
  rm.Te = -8;
  rm.Ll[0] = 20;
  rm.Ll[1] = 10;
  rm.Ll[2] = 6;
  rm.Ar = 200;
  rm.Vr = 1200;
  rm.Qhr = 9999;
  rm.lines[0].Qt = 8000;
  // Ori runs 1 + j % 8, so j = 1..7 give 2..8 and j = 8 gives 1 again. Qt is 10 + j, which is 11
  // for the first line.
  for (int j = 1; j <= lines; ++j) rm.lines[j] = line(1 + j % 8, 1, 2, 3, 1, 0, static_cast<float>(10 + j));
  rm.LineMax = static_cast<int16_t>(lines);
}

}  // namespace mirta::reports::testing
