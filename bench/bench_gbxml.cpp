// Import of a gbXML model of 500 spaces (a 10-storey block of 50 rooms of
// 5 x 4 x 3 m each, every room with its four walls, a window in the outside
// walls, floor and ceiling; written here in memory): reading alone, and
// reading plus mapping into a new project.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "gbxml/gbxml_mapping.h"
#include "gbxml/gbxml_reader.h"

namespace {

constexpr int kStoreys = 10, kColumns = 10, kRows = 5;  // 500 spaces

std::string point(double x, double y, double z) {
  return "<CartesianPoint><Coordinate>" + std::to_string(x) + "</Coordinate><Coordinate>" +
         std::to_string(y) + "</Coordinate><Coordinate>" + std::to_string(z) +
         "</Coordinate></CartesianPoint>";
}

// A rectangle from origin o along u and v (u x v is the outward normal).
std::string polygon(const double o[3], const double u[3], const double v[3]) {
  // Emits the corners in the order o, o+u, o+u+v, o+v. For the south wall, o=(x0,y0,z0), u=(5,0,0)
  // and v=(0,0,3), so u x v = (0,-15,0) points to -y, away from the room.
  return "<PlanarGeometry><PolyLoop>" + point(o[0], o[1], o[2]) +
         point(o[0] + u[0], o[1] + u[1], o[2] + u[2]) +
         point(o[0] + u[0] + v[0], o[1] + u[1] + v[1], o[2] + u[2] + v[2]) +
         point(o[0] + v[0], o[1] + v[1], o[2] + v[2]) + "</PolyLoop></PlanarGeometry>";
}

// Gives ids like "sp-2-7-3" for storey 2, column 7, row 3. Surfaces name their neighbours through
// the same function, so their references match the Space ids exactly.
std::string spaceId(int s, int c, int r) {
  return "sp-" + std::to_string(s) + "-" + std::to_string(c) + "-" + std::to_string(r);
}

// The function-local static builds the text once, on the first call. Both benchmarks share it, so
// generating the model is never timed.
const std::string& model() {
  static const std::string text = [] {
    std::string x =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gbXML version=\"6.01\" temperatureUnit=\"C\" "
        "lengthUnit=\"Meters\" areaUnit=\"SquareMeters\" volumeUnit=\"CubicMeters\" "
        "useSIUnitsForResults=\"true\">\n"
        "<Campus id=\"c\"><Building id=\"b\" buildingType=\"Office\">\n";
    // Storey s gets level 3*s, the same 3 m step that z0 uses for the room geometry below.
    for (int s = 0; s < kStoreys; ++s) {
      x += "<BuildingStorey id=\"st" + std::to_string(s) + "\"><Level>" + std::to_string(3 * s) +
           "</Level></BuildingStorey>\n";
      // Rooms are named 0..49 within a storey by c*kRows + r, so column 2, row 3 is "Büro s.13".
      for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r)
          x += "<Space id=\"" + spaceId(s, c, r) + "\" buildingStoreyIdRef=\"st" + std::to_string(s) +
               "\"><Name>Büro " + std::to_string(s) + "." + std::to_string(c * kRows + r) +
               "</Name><Area>20</Area><Volume>60</Volume></Space>\n";
    }
    // The Building element closes after the spaces; the surfaces follow as its siblings inside
    // Campus.
    x += "</Building>\n";
    int n = 0;
    // n counts surfaces across the whole model, so each Surface gets a unique id su1, su2, and so
    // on. Its opening reuses the same number as op<n>.
    auto surface = [&](const char* type, const std::string& a, const std::string& b, const double o[3],
                       const double u[3], const double v[3], bool window) {
      x += "<Surface id=\"su" + std::to_string(++n) + "\" surfaceType=\"" + type +
           "\" constructionIdRef=\"c-" + type + "\"><AdjacentSpaceId spaceIdRef=\"" + a + "\"/>";
      // An empty b leaves a single adjacent space (outside wall, slab or roof). Otherwise the
      // neighbour is named as the second adjacent space.
      if (!b.empty()) x += "<AdjacentSpaceId spaceIdRef=\"" + b + "\"/>";
      x += polygon(o, u, v);
      // Every window is 1.5 x 1.2 m and is given only as rectangular geometry, without a polygon.
      if (window)
        x += "<Opening id=\"op" + std::to_string(n) +
             "\" openingType=\"OperableWindow\" windowTypeIdRef=\"wt\">"
             "<RectangularGeometry><Width>1.5</Width><Height>1.2</Height></RectangularGeometry></Opening>";
      x += "</Surface>\n";
    };
    // Each room writes only its north wall, its east wall and its ceiling as shared surfaces, so
    // each shared surface appears once. In total there are 1700 surfaces (1150 walls, 50 slabs, 50
    // roofs, 450 ceilings) with 300 windows.
    for (int s = 0; s < kStoreys; ++s)
      for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r) {
          const std::string me = spaceId(s, c, r);
          const double x0 = 5.0 * c, y0 = 4.0 * r, z0 = 3.0 * s;
          // These are the corner origins of the four walls and the ceiling. Room s=0, c=1, r=2 has
          // x0=5, y0=8, z0=0, so its north wall starts at (10,12,0).
          const double south[3] = {x0, y0, z0}, east[3] = {x0 + 5, y0, z0}, north[3] = {x0 + 5, y0 + 4, z0},
                       west[3] = {x0, y0 + 4, z0}, top[3] = {x0, y0, z0 + 3};
          // The reversed edges keep the normals outward. North: (-5,0,0) x (0,0,3) = (0,15,0).
          // West: (0,-4,0) x (0,0,3) = (-12,0,0). East: (0,4,0) x (0,0,3) = (12,0,0).
          const double ux[3] = {5, 0, 0}, uy[3] = {0, 4, 0}, mux[3] = {-5, 0, 0}, muy[3] = {0, -4, 0},
                       uz[3] = {0, 0, 3};
          // Only row 0 gets a south outside wall. The south side of any other row is the north
          // interior wall already written by row r-1.
          if (r == 0) surface("ExteriorWall", me, "", south, ux, uz, true);
          if (r == kRows - 1)
            surface("ExteriorWall", me, "", north, mux, uz, true);
          else
            surface("InteriorWall", me, spaceId(s, c, r + 1), north, mux, uz, false);
          if (c == 0) surface("ExteriorWall", me, "", west, muy, uz, true);
          if (c == kColumns - 1)
            surface("ExteriorWall", me, "", east, uy, uz, true);
          else
            surface("InteriorWall", me, spaceId(s, c + 1, r), east, uy, uz, false);
          // A floor spanned as uy, ux has normal (0,4,0) x (5,0,0) = (0,0,-20), pointing down.
          // Roof and ceiling use ux, uy, which gives (0,0,20), pointing up.
          if (s == 0) surface("SlabOnGrade", me, "", south, uy, ux, false);
          if (s == kStoreys - 1)
            surface("Roof", me, "", top, ux, uy, false);
          else
            surface("Ceiling", me, spaceId(s + 1, c, r), top, ux, uy, false);
        }
    x += "</Campus>\n";
    // There is one construction per surface type, with id c-<type> as named by each surface's
    // constructionIdRef, and all have U 0.3.
    for (const char* t : {"ExteriorWall", "InteriorWall", "SlabOnGrade", "Roof", "Ceiling"})
      x += std::string("<Construction id=\"c-") + t + "\"><Name>" + t +
           "</Name><U-value unit=\"WPerSquareMeterK\">0.3</U-value></Construction>\n";
    // The single window type "wt" is the one every opening refers to.
    x += "<WindowType id=\"wt\"><Name>Fenster</Name><U-value unit=\"WPerSquareMeterK\">1.0</U-value>"
         "<SolarHeatGainCoeff unit=\"Fraction\">0.5</SolarHeatGainCoeff></WindowType>\n</gbXML>\n";
    return x;
  }();
  return text;
}

void BM_ReadGbxml500Spaces(benchmark::State& state) {
  const std::string& text = model();
  for (auto _ : state) {
    mirta::gbxml::ReadResult r = mirta::gbxml::ReadGbxml(text);
    // Each read is checked, both for success and for all 500 spaces, so a parser that silently
    // dropped spaces would not be timed as a success.
    if (!r.ok || r.document.spaces.size() != 500) state.SkipWithError("model not read");
    benchmark::DoNotOptimize(r);
  }
  // Reports the model size in megabytes of 1e6 bytes.
  state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(BM_ReadGbxml500Spaces)->Unit(benchmark::kMillisecond);

void BM_ImportGbxml500Spaces(benchmark::State& state) {
  const std::string& text = model();
  // One session serves every iteration. Each pass maps into it as a new project and must report
  // 500 rooms made.
  auto session = std::make_unique<mirta::Session>();
  for (auto _ : state) {
    mirta::gbxml::ReadResult r = mirta::gbxml::ReadGbxml(text);
    mirta::gbxml::MapResult m =
        mirta::gbxml::MapIntoProject(r.document, *session, mirta::gbxml::ImportTarget::NewProject);
    if (!m.ok || m.report.roomsMade != 500) state.SkipWithError("model not imported");
    benchmark::DoNotOptimize(m);
  }
}
BENCHMARK(BM_ImportGbxml500Spaces)->Unit(benchmark::kMillisecond);

}  // namespace
