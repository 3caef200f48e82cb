// Test data for the file format tests: a small standard text, a project that
// sets every field the project file holds, and a field-by-field comparison.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/project.h"

namespace mirta::testing {

// A standard text of a few lines ending in "===" (language in line 1).
inline std::vector<std::string> smallStandard(int sprak = 0) {
  // Lines not listed stay empty. The null entry at index 1 becomes the language number as text,
  // for example "0" for sprak 0. Each section runs from its heading to ---, and === ends the text.
  std::vector<std::string> s(kStdrdLines);
  const char* lines[] = {"SIA 384.201 Testnorm",
                         nullptr,
                         "A.2.1 Wärmebrücken",
                         "bild21.bmp",
                         "---",
                         "A.2.3 Tabelle",
                         "z  fT",
                         "    1.5   0.45",
                         "    3.0   0.40",
                         "---",
                         "A.4.R Stationen",
                         "Ort",
                         "Höhe Te",
                         "Zürich  556 -8",
                         "Genève, GE  420 -6",
                         "---",
                         "==="};
  // i counts the listed lines, so the list must not hold more than kStdrdLines entries.
  int i = 0;
  for (const char* line : lines) {
    s[i] = line ? line : std::to_string(sprak);
    ++i;
  }
  return s;
}

// Distinct values for every field, so that a swapped or dropped field shows.
struct ValueGen {
  // k counts the values handed out by all three methods together, so every call advances one
  // shared sequence.
  int k = 0;
  // Every ninth call returns one of eight special values, including values near both ends of the
  // float range: k = 9 gives special[1], -0.25, and k = 72 gives special[0], 0.1. Other calls give
  // k * 0.0137 - 3; for example, k = 1 gives about -2.9863.
  float f() {
    ++k;
    static const float special[] = {0.1f,    -0.25f,           1.5e-05f, 12345.678f,
                                    3.4e38f, -1.17549435e-38f, 1e-45f,   0.5f};
    if (k % 9 == 0) return special[(k / 9) % 8];
    return static_cast<float>(k) * 0.0137f - 3.0f;
  }
  // The result stays in -30000..29999, so it fits int16_t. For example, k = 1 gives 37 - 30000 =
  // -29963.
  int16_t i() {
    ++k;
    return static_cast<int16_t>((k * 37) % 60000 - 30000);
  }
  // The parity of the advanced k decides the value: odd gives -1 and even gives 0.
  int16_t flag() { return (++k % 2) ? int16_t{-1} : int16_t{0}; }
};

// Wahl, Erdwahl and Tuer take k modulo a small number without advancing it, so their values depend
// on how many values were drawn before.
inline void fillComponent(Component& c, ValueGen& g, const std::string& name, int layers) {
  c.Bauteilbez = name;
  c.Status = g.flag();
  c.Wahl = static_cast<int16_t>(g.k % 6);
  c.Erdwahl = static_cast<int16_t>(g.k % 4);
  c.Fa1 = g.f();
  c.R[0][0] = g.f();
  c.R[10][0] = g.f();
  c.Rtb[0] = g.f();
  c.Rtb[1] = g.f();
  c.Anzschicht = static_cast<int16_t>(layers);
  // Layers run from 1 to layers, so 0 layers fill nothing here. The modulos keep Co[j][0] in
  // 1..1200 and Co[j][1] in 0..1200.
  for (int j = 1; j <= layers; ++j) {
    c.Co[j][0] = static_cast<int16_t>((g.k + j) % 1200 + 1);
    c.Co[j][1] = static_cast<int16_t>((g.k + 2 * j) % 1201);
    c.D[j] = g.f();
    c.R[j][0] = g.f();
    c.R[j][1] = g.f();
  }
  // Each pointer gets the next generator value in list order. Afterwards K is never left 0.
  for (float* v :
       {&c.Ro,    &c.Ru,     &c.Lbo,  &c.Bbo,   &c.Peri, &c.Wall, &c.Deq,   &c.Deqb,  &c.Zue,   &c.FTann,
        &c.Drand, &c.Dn,     &c.Rn,   &c.Kukon, &c.Bmau, &c.Hmau, &c.Uglas, &c.Bglas, &c.Hglas, &c.Urah,
        &c.Farah, &c.Psivrb, &c.Lvrb, &c.K,     &c.G,    &c.B,    &c.Asum,  &c.Lsum,  &c.Qtsum}) {
    *v = g.f();
  }
  if (c.K == 0) c.K = 1;
  c.Anzglas = g.i();
  c.Tuer = static_cast<int16_t>(g.k % 2);
}

inline void fillRoom(Room& m, ValueGen& g, const std::string& name, int zone, int lineMax) {
  m.Rbez = name;
  m.RoomOk = g.flag();
  m.RoomZone = static_cast<int16_t>(zone);
  m.Ti = g.i();
  m.Te = g.i();
  m.HasOpening = static_cast<int16_t>(g.k % 2);
  // Every element of Ll gets a value, but AoriR is filled only at indices 1 to 10, so AoriR[0]
  // keeps its default.
  for (float& v : m.Ll) v = g.f();
  for (int k = 1; k <= 10; ++k) m.AoriR[k] = g.f();
  for (float* v : {&m.Dtistern, &m.Ar,    &m.Vr,   &m.Aenv,   &m.Vinf, &m.Vda,     &m.Vmin, &m.Vsu,
                   &m.Vsufv,    &m.Vsuj,  &m.Tsuj, &m.Vsujfv, &m.Vvr,  &m.Vmecinf, &m.Aw,   &m.Qtb,
                   &m.Figain,   &m.Qgain, &m.Qvr,  &m.Qrh,    &m.Qhr,  &m.Qhrn,    &m.Qar,  &m.Nth}) {
    *v = g.f();
  }
  // Like K in a component, Qhr is never left 0.
  if (m.Qhr == 0) m.Qhr = 1;
  m.Frh = g.i();
  m.Ftb = g.i();
  m.QhrAr = g.i();
  m.LineMax = static_cast<int16_t>(lineMax);
  for (int j = 0; j <= lineMax; ++j) {
    RoomLine& l = m.lines[j];
    l.Ori = static_cast<int16_t>(j % 11);
    l.Art = static_cast<int16_t>((j * 7) % 151);
    // The comma operator evaluates left to right, so the fields draw generator values in the order
    // written.
    l.Lt = g.f(), l.Bh = g.f(), l.Anz = g.f(), l.Aab = g.f(), l.Fc = g.f(), l.Qt = g.f(), l.Qtn = g.f();
    l.Dtkstern = g.i(), l.Tj = g.i(), l.Tn = g.i();
    l.Fneu = static_cast<int16_t>(j % 2);
  }
}

// Every field but Zon comes from the generator, with integers from i() and floats from f().
inline void fillZone(Zone& z, ValueGen& g, const std::string& name) {
  z.Zon = name;
  z.R1 = g.i(), z.R2 = g.i(), z.Hub = g.i(), z.Anzfas = g.i(), z.AnzRmez = g.i(), z.Tsuz = g.i();
  for (float* v : {&z.Cda, &z.Hr, &z.Dh, &z.Fqvz, &z.Tau, &z.Dttau, &z.Vsuz, &z.Vmecz, &z.Arz, &z.Vrz,
                   &z.Aenvz, &z.Qhlz, &z.Nthz, &z.Vvrz, &z.Qvz}) {
    *v = g.f();
  }
}

// A project that sets every field the file holds. Designations carry umlauts,
// French accents and commas.
inline void fillProject(Session& s) {
  // One generator serves the whole project. Reordering the calls below shifts every later value.
  ValueGen g;
  Project& p = s.project;
  // The standard text follows the session's language, so settings.Sprak must be set before this
  // call.
  s.Stdrd = smallStandard(s.settings.Sprak);
  p.materials[1] = {"Beton, armiert Typ A", 2400, 2.3f, "SIA 2001, Ausgabe été"};
  p.materials[2] = {"Gruppe: Dämmstoffe", 0, 0, ""};
  p.materials[999] = {"Code 999 ist ein gewöhnlicher Code", 30, 0.035f, ""};
  // Code 1200 carries leading and trailing blanks, a negative density and characters from the
  // upper half of Windows-1252. The file must therefore keep blanks and signs and encode these
  // characters.
  p.materials[1200] = {"  Blanks bleiben  ", -5, 1.5e-05f, "€ œ Ÿ"};
  for (int i = 0; i < kObjCount; ++i) p.Obj[i] = "Objekt " + std::to_string(i) + ", Zürich – Genève";
  p.basics.Hum = g.i();
  fillComponent(p.components[1], g, "Aussenwand, 2-schalig ÄÖÜ", 9);
  fillComponent(p.components[7], g, "Fenêtre \"3-fach\", élément", 0);
  fillComponent(p.components[150], g, "", 3);  // defined by its value only
  Basics& b = p.basics;
  b.StationName = "Genève-Cointrin, GE";
  b.BasicsOk = -1;
  b.ResultsOk = -1;
  b.Glage = g.i(), b.Station = g.i(), b.StationBase = 13, b.Humst = g.i();
  b.Cpvol = g.f(), b.Gleinat = g.f(), b.N50 = g.f(), b.Tenorm = g.f(), b.Te0 = g.f(), b.Dthum = g.f();
  BuildingResults& r = p.building;
  r.AnzRme = g.i(), r.Tem = g.i(), r.Temin = g.i(), r.Temax = g.i(), r.Tumin = g.i(), r.Tumax = g.i();
  r.Tjmin = g.i(), r.Tjmax = g.i();
  r.Qhl = g.f();
  for (int k = 1; k <= 10; ++k) r.Aori[k] = g.f();
  // Zone 0 gets only these summary fields, with no name.
  Zone& z0 = p.zones[0];
  for (float* v : {&z0.Arz, &z0.Vrz, &z0.Aenvz, &z0.Vsuz, &z0.Vmecz, &z0.Qhlz, &z0.Nthz, &z0.Vvrz, &z0.Qvz}) {
    *v = g.f();
  }
  // The value 3 matches zones 1 to 3, which are filled next.
  b.ZoneCount = 3;
  fillZone(p.zones[1], g, "EG, Süd");
  fillZone(p.zones[2], g, "");
  fillZone(p.zones[3], g, "Zone 3");
  // Rooms 0, 1, 17 and 5000 are filled, with lines up to 0, 50, 2 and 1. The rooms between stay at
  // their defaults, so the comparison also covers empty rooms.
  fillRoom(p.rooms[0], g, "", 0, 0);
  fillRoom(p.rooms[1], g, "Wohnen, Essen", 1, 50);
  fillRoom(p.rooms[17], g, "Séjour à l'étage", 3, 2);
  fillRoom(p.rooms[5000], g, "", 2, 1);
  // Only indices divisible by 3 get a text, that is 0, 3, 6 and so on; the rest stay empty.
  for (int i = 0; i < kAbweiCount; ++i) p.Abwei[i] = i % 3 ? "" : "Abweichung " + std::to_string(i) + ", dT";
  p.Abwei[0] = "Abweichung 0, dT";
}

// Needs variables named a, b and where in scope. The failure message carries the place and the
// field name as written, and callers can stream more context, such as an index.
#define MIRTA_EXPECT_SAME(field) EXPECT_EQ(a.field, b.field) << where << " " #field

// R is compared for rows 0 to 10, and Co and D for indices 0 to 9, whatever Anzschicht says, so
// unused layer slots must match too.
inline void expectSameComponent(const Component& a, const Component& b, const std::string& where) {
  MIRTA_EXPECT_SAME(Bauteilbez);
  MIRTA_EXPECT_SAME(Status);
  MIRTA_EXPECT_SAME(Wahl);
  MIRTA_EXPECT_SAME(Erdwahl);
  MIRTA_EXPECT_SAME(Fa1);
  for (int j = 0; j <= 10; ++j) {
    for (int s = 0; s < 2; ++s) MIRTA_EXPECT_SAME(R[j][s]) << j << "," << s;
  }
  MIRTA_EXPECT_SAME(Rtb[0]);
  MIRTA_EXPECT_SAME(Rtb[1]);
  MIRTA_EXPECT_SAME(Anzschicht);
  for (int j = 0; j < 10; ++j) {
    MIRTA_EXPECT_SAME(Co[j][0]) << j;
    MIRTA_EXPECT_SAME(Co[j][1]) << j;
    MIRTA_EXPECT_SAME(D[j]) << j;
  }
  MIRTA_EXPECT_SAME(Ro);
  MIRTA_EXPECT_SAME(Ru);
  MIRTA_EXPECT_SAME(Lbo);
  MIRTA_EXPECT_SAME(Bbo);
  MIRTA_EXPECT_SAME(Peri);
  MIRTA_EXPECT_SAME(Wall);
  MIRTA_EXPECT_SAME(Deq);
  MIRTA_EXPECT_SAME(Deqb);
  MIRTA_EXPECT_SAME(Zue);
  MIRTA_EXPECT_SAME(FTann);
  MIRTA_EXPECT_SAME(Drand);
  MIRTA_EXPECT_SAME(Dn);
  MIRTA_EXPECT_SAME(Rn);
  MIRTA_EXPECT_SAME(Kukon);
  MIRTA_EXPECT_SAME(Bmau);
  MIRTA_EXPECT_SAME(Hmau);
  MIRTA_EXPECT_SAME(Uglas);
  MIRTA_EXPECT_SAME(Bglas);
  MIRTA_EXPECT_SAME(Hglas);
  MIRTA_EXPECT_SAME(Anzglas);
  MIRTA_EXPECT_SAME(Urah);
  MIRTA_EXPECT_SAME(Farah);
  MIRTA_EXPECT_SAME(Psivrb);
  MIRTA_EXPECT_SAME(Lvrb);
  MIRTA_EXPECT_SAME(K);
  MIRTA_EXPECT_SAME(Tuer);
  MIRTA_EXPECT_SAME(G);
  MIRTA_EXPECT_SAME(B);
  MIRTA_EXPECT_SAME(Asum);
  MIRTA_EXPECT_SAME(Lsum);
  MIRTA_EXPECT_SAME(Qtsum);
}

inline void expectSameZone(const Zone& a, const Zone& b, const std::string& where) {
  MIRTA_EXPECT_SAME(Zon);
  MIRTA_EXPECT_SAME(R1);
  MIRTA_EXPECT_SAME(R2);
  MIRTA_EXPECT_SAME(Hub);
  MIRTA_EXPECT_SAME(Cda);
  MIRTA_EXPECT_SAME(Hr);
  MIRTA_EXPECT_SAME(Dh);
  MIRTA_EXPECT_SAME(Fqvz);
  MIRTA_EXPECT_SAME(Tau);
  MIRTA_EXPECT_SAME(Dttau);
  MIRTA_EXPECT_SAME(Vsuz);
  MIRTA_EXPECT_SAME(Vmecz);
  MIRTA_EXPECT_SAME(Arz);
  MIRTA_EXPECT_SAME(Vrz);
  MIRTA_EXPECT_SAME(Aenvz);
  MIRTA_EXPECT_SAME(Qhlz);
  MIRTA_EXPECT_SAME(Anzfas);
  MIRTA_EXPECT_SAME(AnzRmez);
  MIRTA_EXPECT_SAME(Nthz);
  MIRTA_EXPECT_SAME(Vvrz);
  MIRTA_EXPECT_SAME(Qvz);
  MIRTA_EXPECT_SAME(Tsuz);
}

// Ll is compared at indices 0 to 8 and lines at every index up to kMaxLine, regardless of LineMax.
inline void expectSameRoom(const Room& a, const Room& b, const std::string& where) {
  MIRTA_EXPECT_SAME(Rbez);
  MIRTA_EXPECT_SAME(RoomOk);
  MIRTA_EXPECT_SAME(RoomZone);
  MIRTA_EXPECT_SAME(Ti);
  MIRTA_EXPECT_SAME(Te);
  MIRTA_EXPECT_SAME(Dtistern);
  MIRTA_EXPECT_SAME(HasOpening);
  for (int k = 0; k < 9; ++k) MIRTA_EXPECT_SAME(Ll[k]) << k;
  for (int k = 0; k <= 10; ++k) MIRTA_EXPECT_SAME(AoriR[k]) << k;
  MIRTA_EXPECT_SAME(Ar);
  MIRTA_EXPECT_SAME(Vr);
  MIRTA_EXPECT_SAME(Aenv);
  MIRTA_EXPECT_SAME(Vinf);
  MIRTA_EXPECT_SAME(Vda);
  MIRTA_EXPECT_SAME(Vmin);
  MIRTA_EXPECT_SAME(Vsu);
  MIRTA_EXPECT_SAME(Vsufv);
  MIRTA_EXPECT_SAME(Vsuj);
  MIRTA_EXPECT_SAME(Tsuj);
  MIRTA_EXPECT_SAME(Vsujfv);
  MIRTA_EXPECT_SAME(Vvr);
  MIRTA_EXPECT_SAME(Vmecinf);
  MIRTA_EXPECT_SAME(Frh);
  MIRTA_EXPECT_SAME(Aw);
  MIRTA_EXPECT_SAME(Ftb);
  MIRTA_EXPECT_SAME(Qtb);
  MIRTA_EXPECT_SAME(Figain);
  MIRTA_EXPECT_SAME(Qgain);
  MIRTA_EXPECT_SAME(Qvr);
  MIRTA_EXPECT_SAME(Qrh);
  MIRTA_EXPECT_SAME(Qhr);
  MIRTA_EXPECT_SAME(Qhrn);
  MIRTA_EXPECT_SAME(Qar);
  MIRTA_EXPECT_SAME(QhrAr);
  MIRTA_EXPECT_SAME(Nth);
  MIRTA_EXPECT_SAME(LineMax);
  for (int j = 0; j <= kMaxLine; ++j) {
    MIRTA_EXPECT_SAME(lines[j].Ori) << j;
    MIRTA_EXPECT_SAME(lines[j].Art) << j;
    MIRTA_EXPECT_SAME(lines[j].Lt) << j;
    MIRTA_EXPECT_SAME(lines[j].Bh) << j;
    MIRTA_EXPECT_SAME(lines[j].Anz) << j;
    MIRTA_EXPECT_SAME(lines[j].Aab) << j;
    MIRTA_EXPECT_SAME(lines[j].Dtkstern) << j;
    MIRTA_EXPECT_SAME(lines[j].Fc) << j;
    MIRTA_EXPECT_SAME(lines[j].Tj) << j;
    MIRTA_EXPECT_SAME(lines[j].Tn) << j;
    MIRTA_EXPECT_SAME(lines[j].Qt) << j;
    MIRTA_EXPECT_SAME(lines[j].Qtn) << j;
    MIRTA_EXPECT_SAME(lines[j].Fneu) << j;
  }
}

// Every index range is walked in full, including entries fillProject leaves at their defaults, so
// a value stored in a wrong slot also fails. Materials and components start at 1, and zones and
// rooms at 0.
inline void expectSameProject(const Session& sa, const Session& sb) {
  const Project& a = sa.project;
  const Project& b = sb.project;
  const std::string where = "project";
  for (int c = 1; c <= kMaxMaterial; ++c) {
    MIRTA_EXPECT_SAME(materials[c].Mat) << c;
    MIRTA_EXPECT_SAME(materials[c].Rho) << c;
    MIRTA_EXPECT_SAME(materials[c].La) << c;
    MIRTA_EXPECT_SAME(materials[c].Matbem) << c;
  }
  for (int i = 0; i < kObjCount; ++i) MIRTA_EXPECT_SAME(Obj[i]) << i;
  for (int i = 0; i < kAbweiCount; ++i) MIRTA_EXPECT_SAME(Abwei[i]) << i;
  MIRTA_EXPECT_SAME(basics.Hum);
  MIRTA_EXPECT_SAME(basics.Humst);
  MIRTA_EXPECT_SAME(basics.Tenorm);
  MIRTA_EXPECT_SAME(basics.Te0);
  MIRTA_EXPECT_SAME(basics.Dthum);
  MIRTA_EXPECT_SAME(basics.Cpvol);
  MIRTA_EXPECT_SAME(basics.Gleinat);
  MIRTA_EXPECT_SAME(basics.N50);
  MIRTA_EXPECT_SAME(basics.Glage);
  MIRTA_EXPECT_SAME(basics.Station);
  MIRTA_EXPECT_SAME(basics.StationBase);
  MIRTA_EXPECT_SAME(basics.StationName);
  MIRTA_EXPECT_SAME(basics.BasicsOk);
  MIRTA_EXPECT_SAME(basics.ResultsOk);
  MIRTA_EXPECT_SAME(basics.ZoneCount);
  MIRTA_EXPECT_SAME(building.Qhl);
  MIRTA_EXPECT_SAME(building.Tem);
  MIRTA_EXPECT_SAME(building.Temin);
  MIRTA_EXPECT_SAME(building.Temax);
  MIRTA_EXPECT_SAME(building.Tumin);
  MIRTA_EXPECT_SAME(building.Tumax);
  MIRTA_EXPECT_SAME(building.Tjmin);
  MIRTA_EXPECT_SAME(building.Tjmax);
  MIRTA_EXPECT_SAME(building.AnzRme);
  for (int k = 0; k <= 10; ++k) MIRTA_EXPECT_SAME(building.Aori[k]) << k;
  for (int i = 1; i <= kMaxComponent; ++i) {
    expectSameComponent(a.components[i], b.components[i], "component " + std::to_string(i));
  }
  for (int z = 0; z <= kMaxZone; ++z) expectSameZone(a.zones[z], b.zones[z], "zone " + std::to_string(z));
  for (int r = 0; r <= kMaxRoom; ++r) expectSameRoom(a.rooms[r], b.rooms[r], "room " + std::to_string(r));
  // The standard text and the language sit in the session rather than the project, and they are
  // compared as well.
  EXPECT_EQ(sa.Stdrd, sb.Stdrd);
  EXPECT_EQ(sa.settings.Sprak, sb.settings.Sprak);
}

#undef MIRTA_EXPECT_SAME

}  // namespace mirta::testing
