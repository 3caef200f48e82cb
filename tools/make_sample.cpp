// Builds the sample projects data/Beispiel.dh (Swiss German) and
// data/Exemple.dh (Swiss French): a single-family house on two floors over a
// partly heated basement, three zones, every component method. The project is
// entered through the core as the editors would store it, calculated
// (components, basics, building) and written with the project file writer.
//
// Build and run (after building the core libraries in build-data), from the
// repository folder, as one command line:
//   g++ -std=c++20 -O1 -Isrc tools/make_sample.cpp -o build-data/make_sample
//     build-data/libmirta_app.a build-data/libmirta_reports.a build-data/libmirta_import.a
//     build-data/libmirta_building.a build-data/libmirta_rooms.a
//     build-data/libmirta_components.a build-data/libmirta_model.a
//   build-data/make_sample data
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <iostream>
#include <string>

#include "app/recalculate.h"
#include "app/startup.h"
#include "components/component_calc.h"
#include "files/catalog_file.h"
#include "files/project_file.h"
#include "files/settings_file.h"
#include "files/standard_file.h"
#include "rooms/room_calc.h"
#include "rooms/standard_tables.h"

using namespace mirta;

namespace {

// Fills the session's project the way the editors would, one component, room or zone at a time. t
// picks the text for the language being built and code resolves catalog materials, so the same
// calls build both sample projects.
struct Builder {
  Session& s;
  bool fr;

  const std::string& t(const std::string& de, const std::string& french) const { return fr ? french : de; }

  // Catalog code of a material by designation and density (the catalogs share codes).
  int16_t code(const std::string& mat, int rho) const {
    // Searches codes 1 to kMaxMaterial and returns the first material whose designation and
    // density both match.
    for (int c = 1; c <= kMaxMaterial; ++c) {
      const Material& m = s.project.materials[static_cast<size_t>(c)];
      if (m.Mat == mat && m.Rho == rho) return static_cast<int16_t>(c);
    }
    // A missing material ends the whole program at once with status 1, instead of making build
    // return false.
    std::cerr << "material not found: " << mat << " " << rho << "\n";
    std::exit(1);
  }
  // Chooses the German or French designation, because the French build replaces the catalog with
  // the French one.
  int16_t code(const char* de, const char* french, int rho) const { return code(fr ? french : de, rho); }

  // One layer holds two material codes and a thickness. The second code is kept only for
  // components given a share fa1.
  struct Layer {
    int16_t c0, c1;
    float d;
  };
  // Sets a component to method 0 and writes its layers to positions 1, 2 and onward in the order
  // given; rsi and rse go to R[0][0] and R[10][0]. It returns the component so callers can change
  // the method afterwards, as the ground floor and basement wall do.
  Component& layered(int n, const std::string& name, float rsi, float rse, float b,
                     std::initializer_list<Layer> layers, float fa1 = 0) {
    Component& c = s.project.components[static_cast<size_t>(n)];
    c.Bauteilbez = name;
    c.Wahl = 0;
    c.R[0][0] = rsi;
    c.R[10][0] = rse;
    c.B = b;
    c.Fa1 = fa1;
    int j = 0;
    for (const Layer& l : layers) {
      ++j;
      c.Co[j][0] = l.c0;
      // With fa1 at 0 the second code is cleared. The timber wall passes 0.85, matching the 85 %
      // in its name, and so keeps softwood beside mineral wool in its third layer.
      c.Co[j][1] = fa1 > 0 ? l.c1 : 0;
      c.D[j] = l.d;
    }
    return c;
  }
  // A window component uses method 1, outer size bw x hw and ng panes. The glass size and spacer
  // length are derived from these, and the other values are fixed.
  void window(int n, const std::string& name, float bw, float hw, int16_t ng) {
    Component& c = s.project.components[static_cast<size_t>(n)];
    c.Bauteilbez = name;
    c.Wahl = 1;
    c.Bmau = bw;
    c.Hmau = hw;
    c.Anzglas = ng;
    // The editor's proposals for the visible glass.
    c.Bglas =
        static_cast<float>(static_cast<int>(((bw - 0.08 - (ng - 1) * 0.12) / ng) * 1000 + 0.5) / 1000.0);
    // Glass height is the height less 0.14, rounded the same way: 1.4 gives 1.26 and 2.3 gives
    // 2.16.
    c.Hglas = static_cast<float>(static_cast<int>((hw - 0.14) * 1000 + 0.5) / 1000.0);
    c.Uglas = 0.7f;    // triple insulating glazing
    c.Urah = 1.3f;     // wooden frame
    c.Psivrb = 0.06f;  // thermally improved spacer
    // Total perimeter of all panes. For the two-pane window this is 2 * (0.70 + 1.26) * 2 = 7.84;
    // for the single pane 2 * (0.82 + 1.26) = 4.16.
    c.Lvrb = 2 * (c.Bglas + c.Hglas) * ng;
    c.G = 0.51f;
    c.B = 1;
  }
  // A component whose value k is entered directly; wahl selects the method, and 2, 3 and 4 are
  // used below.
  void entered(int n, const std::string& name, int16_t wahl, float k, float b) {
    Component& c = s.project.components[static_cast<size_t>(n)];
    c.Bauteilbez = name;
    c.Wahl = wahl;
    c.K = k;
    c.B = b;
  }

  // One room line holds an orientation, a component number, two dimensions, a count, aab and two
  // further values copied unchanged.
  struct Line {
    int16_t ori, art;
    float l, bh, n, aab;
    int16_t tj, tn;
  };
  // Writes the room's name, temperature, three dimensions and nmin, then its lines from index 1 in
  // the order given.
  void room(int r, const std::string& name, int16_t ti, float a, float b, float h,
            std::initializer_list<Line> lines, float nmin = 0) {
    Room& rm = s.project.rooms[static_cast<size_t>(r)];
    rm.Rbez = name;
    rm.Ti = ti;
    rm.Ll[0] = a;
    rm.Ll[1] = b;
    rm.Ll[2] = h;
    // nmin defaults to 0; only the entrance passes 0.3.
    rm.Vda = nmin;
    int j = 0;
    for (const Line& l : lines) {
      RoomLine& x = rm.lines[static_cast<size_t>(++j)];
      x.Ori = l.ori;
      x.Art = l.art;
      x.Lt = l.l;
      x.Bh = l.bh;
      x.Anz = l.n;
      x.Aab = l.aab;
      x.Tj = l.tj;
      x.Tn = l.tn;
    }
  }
  // Zone z covers rooms r1 to r2, and Cda is fixed at 30 for every zone built here.
  void zone(int z, const std::string& name, int16_t r1, int16_t r2, int16_t hub, float hr, float dh) {
    Zone& x = s.project.zones[static_cast<size_t>(z)];
    x.Zon = name;
    x.R1 = r1;
    x.R2 = r2;
    x.Hub = hub;
    x.Cda = 30;
    x.Hr = hr;
    x.Dh = dh;
  }
};

// Orientations are numbered from 1: NE = 1 round to N = 8, then UP = 9 and DOWN = 10.
enum : int16_t { NE = 1, E, SE, S, SW, W, NW, N, UP, DOWN };
// Component numbers 1 to 15. Each builder writes its component at that index, and room lines refer
// to it as art.
enum : int16_t {
  kWall = 1,
  kTimberWall,
  kGroundWall,
  kGroundFloor,
  kWindow1,
  kWindow2,
  kWindow3,
  kDoor,
  kPsiBase,
  kPsiBalcony,
  kChiAnchor,
  kInnerWall,
  kCellarCeiling,
  kCellarWall,
  kRoof
};

// Builds the sample project for one language in dir and writes it. On a load, calculation or write
// failure it prints the reason and returns false.
bool build(const std::string& dir, bool fr) {
  Session s;
  s.programDir = dir;
  // Reads the startup files from the folder; if that fails, the build ends here.
  StartupResult st = LoadStartupFiles(s);
  if (!st.ok) {
    std::cerr << st.message << "\n";
    return false;
  }
  // For French, language 1, the catalog Catmat.txt and the French standard file replace what the
  // startup loaded, so the French designations are the ones looked up below.
  if (fr) {
    // The French program folder setting: French catalog and standard file.
    s.settings.Sprak = 1;
    std::vector<Material> cat(kMaxMaterial + 1);
    std::string d;
    if (!ReadCatalogFile((std::filesystem::path(dir) / "Catmat.txt").string(), cat, d)) return false;
    s.project.materials = cat;
    if (!LoadStandardFile((std::filesystem::path(dir) / "Standard-SIA-f.txt").string(), s.Stdrd, d))
      return false;
  }
  Builder b{s, fr};
  Project& p = s.project;

  p.Obj[0] = b.t("Beispiel: Einfamilienhaus Neubau", "Exemple: maison individuelle neuve");
  p.Obj[1] = b.t("Musterweg 12, 8000 Zürich", "Chemin Modèle 12, 8000 Zurich");
  p.Obj[6] = b.t("Familie Muster", "Famille Modèle");
  p.Obj[24] = b.t("Beispielprojekt zum Programm: Eingaben frei gewählt,",
                  "Projet d'exemple du programme: données choisies librement,");
  p.Obj[25] = b.t("Klimadaten und Tabellen der Standarddatei prüfen.",
                  "vérifier les données climatiques et les tables du standard.");

  const int16_t plaster =
      b.code("Kalkgipsputz, Gipsputz, Anhydritputz", "Enduit plâtre-chaux, plâtre, anhydrite", 1400);
  const int16_t render = b.code("Kalkputz, Kalkzementputz", "Enduit chaux, chaux-ciment", 1800);
  const int16_t sandLime = b.code("Kalksandstein", "Brique silico-calcaire", 1800);
  const int16_t eps = b.code("EPS Polystyrol expandiert", "Polystyrène expansé (PSE)", 20);
  const int16_t xps = b.code("XPS Polystyrol extrudiert", "Polystyrène extrudé (XPS)", 35);
  const int16_t mineral = b.code("Mineralwolle", "Laine minérale", 30);
  const int16_t stoneWool = b.code("Steinwolle", "Laine de roche", 60);
  const int16_t softwood = b.code("Nadelholz (Vollholz)", "Bois résineux (bois massif)", 500);
  const int16_t board = b.code("Gipskartonplatte", "Plaque de plâtre cartonnée", 800);
  const int16_t osb = b.code("OSB-Platte", "Panneau OSB", 650);
  const int16_t fibre = b.code("Holzfaserdämmplatte", "Panneau isolant en fibre de bois", 160);
  const int16_t concrete = b.code("Stahlbeton, 1 % Stahl", "Béton armé, 1 % d'acier", 2300);
  const int16_t screed = b.code("Zementestrich", "Chape ciment", 2000);
  const int16_t gravel =
      b.code("Erdreich Sand oder Kies (rho 1700-2200)", "Terrain sable ou gravier (rho 1700-2200)", 1950);

  // The components with fa1 at 0 store only the first code of each layer; the timber wall and the
  // roof pass a share and keep both codes.
  b.layered(kWall,
            b.t("Aussenwand Kalksandstein, verputzte Aussendämmung EPS 16 cm",
                "Mur extérieur silico-calcaire, isolation crépie PSE 16 cm"),
            0.13f, 0.04f, 1,
            {{plaster, 0, 0.01f}, {sandLime, 0, 0.175f}, {eps, 0, 0.16f}, {render, 0, 0.02f}});
  b.layered(kTimberWall,
            b.t("Aussenwand Holzständer 20 cm (Gefach 85 %, Ständer 15 %), hinterlüftet",
                "Mur extérieur ossature bois 20 cm (isolant 85 %, montants 15 %), ventilé"),
            0.13f, 0.13f, 1,
            {{board, board, 0.0125f}, {osb, osb, 0.015f}, {mineral, softwood, 0.20f}, {fibre, fibre, 0.06f}},
            0.85f);
  {
    // Built as layers, then switched to method 5 with the values 10, 8 and 36, where 36 = 2 x (10
    // + 8). The gravel layer with thickness 0 ends the build-up.
    Component& f = b.layered(
        kGroundFloor, b.t("Kellerboden gegen Erdreich", "Radier du sous-sol contre terre"), 0.13f, 0.04f, 1,
        {{screed, 0, 0.07f}, {eps, 0, 0.04f}, {concrete, 0, 0.25f}, {xps, 0, 0.12f}, {gravel, 0, 0}});
    f.Wahl = 5;
    f.Erdwahl = 0;
    f.Lbo = 10;
    f.Bbo = 8;
    f.Peri = 36;
    f.Wall = 0.4f;
    f.Zue = 2.4f;
  }
  {
    Component& w = b.layered(
        kGroundWall, b.t("Kellerwand gegen Erdreich, XPS 12 cm", "Mur du sous-sol contre terre, XPS 12 cm"),
        0.13f, 0.04f, 1, {{concrete, 0, 0.25f}, {xps, 0, 0.12f}, {gravel, 0, 0}});
    // The basement wall also uses method 5, but with Erdwahl 3. Its Deqb is copied from the floor
    // once the floor is calculated.
    w.Wahl = 5;
    w.Erdwahl = 3;
    w.Zue = 2.4f;
  }
  // Three window sizes: 0.9 x 1.4 with one pane, 1.6 x 1.4 with two, and 2.6 x 2.3 with three. The
  // room lines below repeat these sizes.
  b.window(kWindow1,
           b.t("Fenster 1-flüglig, Holz, 3-fach Isolierglas", "Fenêtre 1 vantail, bois, triple vitrage"),
           0.9f, 1.4f, 1);
  b.window(kWindow2,
           b.t("Fenster 2-flüglig, Holz, 3-fach Isolierglas", "Fenêtre 2 vantaux, bois, triple vitrage"),
           1.6f, 1.4f, 2);
  b.window(
      kWindow3,
      b.t("Fenstertür 3-teilig, Holz, 3-fach Isolierglas", "Porte-fenêtre 3 parties, bois, triple vitrage"),
      2.6f, 2.3f, 3);
  // The door uses method 2, the two Psi entries method 3 and the Chi entry method 4.
  b.entered(kDoor, b.t("Haustür gedämmt (Herstellerwert)", "Porte d'entrée isolée (valeur du fabricant)"), 2,
            1.2f, 1);
  b.entered(kPsiBase, b.t("Psi Sockel / Kellerdecke", "Psi socle / dalle sur sous-sol"), 3, 0.10f, 1);
  b.entered(kPsiBalcony, b.t("Psi Fenstersturz / Leibung", "Psi linteau / embrasure de fenêtre"), 3, 0.05f,
            1);
  b.entered(kChiAnchor, b.t("Chi Vordachanker", "Chi ancrage de l'avant-toit"), 4, 0.10f, 1);
  // The inner wall passes b = 0 and the two cellar components 0.5, while the outer components pass
  // 1.
  b.layered(kInnerWall,
            b.t("Innenwand Kalksandstein 15 cm (zu beheizt)",
                "Paroi intérieure silico-calcaire 15 cm (vers chauffé)"),
            0.13f, 0.13f, 0, {{plaster, 0, 0.01f}, {sandLime, 0, 0.15f}, {plaster, 0, 0.01f}});
  b.layered(kCellarCeiling,
            b.t("Decke gegen unbeheizten Keller, Dämmung 10 cm unten",
                "Dalle sur sous-sol non chauffé, isolation 10 cm dessous"),
            0.13f, 0.13f, 0.5f,
            {{screed, 0, 0.07f}, {eps, 0, 0.03f}, {concrete, 0, 0.22f}, {stoneWool, 0, 0.10f}});
  b.layered(
      kCellarWall,
      b.t("Wand gegen unbeheizten Keller, Dämmung 8 cm", "Paroi vers sous-sol non chauffé, isolation 8 cm"),
      0.13f, 0.13f, 0.5f, {{plaster, 0, 0.01f}, {sandLime, 0, 0.15f}, {stoneWool, 0, 0.08f}});
  b.layered(kRoof,
            b.t("Steildach Sparren 24 cm (Gefach 88 %, Sparren 12 %), Holzfaser 6 cm",
                "Toiture inclinée chevrons 24 cm (isolant 88 %, chevrons 12 %), fibre de bois 6 cm"),
            0.13f, 0.13f, 1, {{board, board, 0.0125f}, {mineral, softwood, 0.24f}, {fibre, fibre, 0.06f}},
            0.88f);

  // The floor comes first: the basement wall refers to its equivalent thickness.
  MessageSink sink;
  // Runs in batch mode; the messages in sink are not checked. The copy has to follow the
  // calculation, or the wall would get the floor's value from before it.
  Ncalc(s, kGroundFloor, sink, CalcMode::Batch);
  p.components[kGroundWall].Deqb = p.components[kGroundFloor].Deq;

  // Basics: Zürich-MeteoSchweiz (Fluntern), site 480 m, normal shielding, n50 2.0 1/h.
  Basics& ba = p.basics;
  // The station list depends on the language. Station becomes the index of the last entry whose
  // name starts with the prefix.
  const StationList stations = BuildStationList(s.Stdrd, s.settings.Sprak);
  for (size_t i = 0; i < stations.stations.size(); ++i)
    if (stations.stations[i].name.rfind(fr ? "Zurich-Fluntern" : "Zürich-MeteoSchweiz", 0) == 0)
      ba.Station = static_cast<int16_t>(i);
  // A Station of 0 after the search counts as not found and stops the build.
  if (ba.Station == 0) {
    std::cerr << "station not found\n";
    return false;
  }
  ba.Hum = 480;
  ba.Glage = 2;
  ba.Gleinat = 0.8f;
  ba.N50 = 2.0f;

  // The zone ranges 1-9, 10-19 and 20-29 contain the room numbers used below: 1-2, 10-14 and
  // 20-24.
  b.zone(1, b.t("UG", "SS"), 1, 9, -2, 2.4f, 0.25f);
  b.zone(2, b.t("EG", "Rez"), 10, 19, 0, 2.5f, 0.3f);
  b.zone(3, b.t("OG", "Étage"), 20, 29, 3, 2.5f, 0.3f);

  // Basement (heated hobby room and shower; the rest of the basement is unheated).
  // The hobby room has a window to a light well: with an opening it gets its
  // minimum air change.
  b.room(1, b.t("Hobbyraum", "Salle de loisirs"), 20, 5, 4, 2.4f,
         {{N, kGroundWall, 5, 2.4f, 1, 0.9f * 1.4f, 0, 0},
          {N, kWindow1, 0.9f, 1.4f, 1, 0, 0, 0},
          {W, kGroundWall, 4, 2.4f, 1, 0, 0, 0},
          {E, kCellarWall, 4, 2.4f, 1, 0, 0, 0},
          {DOWN, kGroundFloor, 5, 4, 1, 0, 0, 0}});
  b.room(2, b.t("Dusche/WC UG", "Douche/WC sous-sol"), 24, 2, 2, 2.4f,
         {{N, kGroundWall, 2, 2.4f, 1, 0, 0, 0},
          {S, kCellarWall, 2, 2.4f, 1, 0, 0, 0},
          {W, kInnerWall, 2, 2.4f, 1, 0, 20, 20},
          {DOWN, kGroundFloor, 2, 2, 1, 0, 0, 0}});
  // Ground floor.
  b.room(10, b.t("Wohnen/Essen", "Séjour/repas"), 20, 6, 5, 2.5f,
         {{S, kWall, 6, 2.8f, 1, 2.6f * 2.3f + 1.6f * 1.4f, 0, 0},
          {S, kWindow3, 2.6f, 2.3f, 1, 0, 0, 0},
          {S, kWindow2, 1.6f, 1.4f, 1, 0, 0, 0},
          {W, kWall, 5, 2.8f, 1, 1.6f * 1.4f, 0, 0},
          {W, kWindow2, 1.6f, 1.4f, 1, 0, 0, 0},
          {DOWN, kCellarCeiling, 6, 5, 1, 0, 0, 0},
          {S, kPsiBase, 6, 0, 1, 0, 0, 0},
          {W, kPsiBase, 5, 0, 1, 0, 0, 0},
          {S, kPsiBalcony, 2 * (2.6f + 2.3f) + 2 * (1.6f + 1.4f), 0, 1, 0, 0, 0}});
  // The wall line carries in aab the area of the window that follows it, 1.6 x 1.4 = 2.24 m2. The
  // living room does the same with 2.6 x 2.3 + 1.6 x 1.4 = 8.22 m2.
  b.room(11, b.t("Küche", "Cuisine"), 20, 4, 3.5f, 2.5f,
         {{E, kWall, 3.5f, 2.8f, 1, 1.6f * 1.4f, 0, 0},
          {E, kWindow2, 1.6f, 1.4f, 1, 0, 0, 0},
          {S, kWall, 4, 2.8f, 1, 0, 0, 0},
          {DOWN, kCellarCeiling, 4, 3.5f, 1, 0, 0, 0},
          {E, kPsiBase, 3.5f, 0, 1, 0, 0, 0}});
  // The door's 1.0 x 2.1 = 2.1 m2 goes into the wall's aab. The Chi line has count 2 and no
  // dimensions, and the room passes nmin 0.3.
  b.room(12, b.t("Entrée/Gang", "Entrée/couloir"), 20, 2.5f, 4, 2.5f,
         {{N, kWall, 2.5f, 2.8f, 1, 1.0f * 2.1f, 0, 0},
          {N, kDoor, 1.0f, 2.1f, 1, 0, 0, 0},
          {DOWN, kCellarCeiling, 2.5f, 4, 1, 0, 0, 0},
          {N, kChiAnchor, 0, 0, 2, 0, 0, 0}},
         0.3f);
  // The washrooms get temperature 24 and the other rooms 20. The inner-wall lines carry 20, 20 in
  // their last two values.
  b.room(13, b.t("WC/Dusche EG", "WC/douche rez"), 24, 1.5f, 2, 2.5f,
         {{N, kWall, 1.5f, 2.8f, 1, 0.9f * 1.4f, 0, 0},
          {N, kWindow1, 0.9f, 1.4f, 1, 0, 0, 0},
          {W, kInnerWall, 2, 2.5f, 1, 0, 20, 20},
          {DOWN, kCellarCeiling, 1.5f, 2, 1, 0, 0, 0}});
  b.room(14, b.t("Büro", "Bureau"), 20, 3, 3.5f, 2.5f,
         {{N, kWall, 3, 2.8f, 1, 0.9f * 1.4f, 0, 0},
          {N, kWindow1, 0.9f, 1.4f, 1, 0, 0, 0},
          {E, kTimberWall, 3.5f, 2.8f, 1, 0, 0, 0},
          {DOWN, kCellarCeiling, 3, 3.5f, 1, 0, 0, 0}});
  // Upper floor under the roof.
  b.room(20, b.t("Elternzimmer", "Chambre parents"), 20, 4.5f, 4, 2.5f,
         {{S, kWall, 4.5f, 2.5f, 1, 1.6f * 1.4f, 0, 0},
          {S, kWindow2, 1.6f, 1.4f, 1, 0, 0, 0},
          {W, kWall, 4, 2.5f, 1, 0, 0, 0},
          {UP, kRoof, 4.5f, 4.6f, 1, 0, 0, 0}});
  b.room(21, b.t("Kinderzimmer 1", "Chambre enfant 1"), 20, 3.5f, 4, 2.5f,
         {{S, kWall, 3.5f, 2.5f, 1, 1.6f * 1.4f, 0, 0},
          {S, kWindow2, 1.6f, 1.4f, 1, 0, 0, 0},
          {E, kTimberWall, 4, 2.5f, 1, 0, 0, 0},
          {UP, kRoof, 3.5f, 4.6f, 1, 0, 0, 0}});
  b.room(22, b.t("Kinderzimmer 2", "Chambre enfant 2"), 20, 3.5f, 4, 2.5f,
         {{N, kWall, 3.5f, 2.5f, 1, 0.9f * 1.4f, 0, 0},
          {N, kWindow1, 0.9f, 1.4f, 1, 0, 0, 0},
          {E, kTimberWall, 4, 2.5f, 1, 0, 0, 0},
          {UP, kRoof, 3.5f, 4.6f, 1, 0, 0, 0}});
  b.room(23, b.t("Bad", "Salle de bains"), 24, 3, 2.5f, 2.5f,
         {{N, kWall, 3, 2.5f, 1, 0.9f * 1.4f, 0, 0},
          {N, kWindow1, 0.9f, 1.4f, 1, 0, 0, 0},
          {W, kInnerWall, 2.5f, 2.5f, 1, 0, 20, 20},
          {UP, kRoof, 3, 2.9f, 1, 0, 0, 0}});
  // The upper corridor has only a roof line.
  b.room(24, b.t("Gang OG", "Couloir étage"), 20, 2, 5, 2.5f, {{UP, kRoof, 2, 5.7f, 1, 0, 0, 0}});

  // The room editor calculates each room as it is entered; only rooms with a
  // heat load take part in the building calculation.
  RecalculateAll(s);
  // Every named room is calculated in turn, and unnamed slots are skipped. Room errors and
  // warnings are only printed and do not fail the build.
  for (int r = 1; r <= kMaxRoom; ++r) {
    if (p.rooms[static_cast<size_t>(r)].Rbez.empty()) continue;
    MessageSink rs;
    NcalcRa(s, r, rs);
    if (!rs.error.empty()) std::cerr << "room " << r << ":" << rs.error << "\n";
    if (!rs.warning.empty()) std::cerr << "room " << r << " warning:" << rs.warning << "\n";
  }
  // The report of this second pass decides the result. A component with an error, or with Status
  // other than -1, fails the build; warnings are only printed.
  const RecalcReport report = RecalculateAll(s);
  bool ok = true;
  for (const ComponentMessages& c : report.components)
    if (!c.error.empty() || p.components[static_cast<size_t>(c.number)].Status != -1) {
      std::cerr << "component " << c.number << ": " << c.error << "\n";
      ok = false;
    } else if (!c.warning.empty()) {
      std::cerr << "component " << c.number << " warning:" << c.warning << "\n";
    }
  // Basics and building errors are printed. Failure itself comes from basics.ResultsOk not being
  // -1.
  if (!report.basics.error.empty()) std::cerr << "basics: " << report.basics.error << "\n";
  if (!report.building.error.empty()) std::cerr << "building: " << report.building.error << "\n";
  for (const std::string& n : report.building.notices) std::cerr << "notice: " << n << "\n";
  if (p.basics.ResultsOk != -1) ok = false;
  // The summary prints the heat load, the area of zones[0], the load per area (0 when the area is
  // 0) and Te of room 10.
  const float ar = p.zones[0].Arz;
  std::printf("%s: Qhl %.0f W, Ar %.1f m2, %.1f W/m2, Te %d\n", fr ? "fr" : "de", p.building.Qhl, ar,
              ar > 0 ? p.building.Qhl / ar : 0.0, static_cast<int>(p.rooms[10].Te));
  if (!ok) return false;

  // The project file goes into the same folder the startup files came from, named by language.
  s.app.ProjectPath = (std::filesystem::path(dir) / (fr ? "Exemple.dh" : "Beispiel.dh")).string();
  s.app.AutosaveRun = 0;
  MessageSink wsink;
  const ProjectWriteResult w = WriteProjectFile(s, currentSaveTime(), wsink);
  if (!w.ok) {
    std::cerr << wsink.error << "\n";
    return false;
  }
  return true;
}

}  // namespace

// Builds German, then French, in the folder given as the first argument.
int main(int argc, char** argv) {
  const std::string dir = argc > 1 ? argv[1] : "data";
  bool ok = build(dir, false);
  // build(dir, true) is evaluated before ok, so the French build runs even when the German one
  // failed. Either failure gives exit status 1.
  ok = build(dir, true) && ok;
  return ok ? 0 : 1;
}
