/*
 * Turns gbXML text into a Document. ReadGbxml checks the size and converts the bytes to UTF-8. A
 * Reader then parses the XML in place and walks the root in a fixed order: units first, then each
 * Campus with its storeys, spaces and surfaces, then constructions, window types and zones. Every
 * failed check throws a Stop that carries a ReadFailure with the line, the element label and a
 * German and a French reason; ReadGbxml catches it, so the first failure ends the read. The Reader
 * keeps the document's unit factors, the CAD azimuth and one id set per element kind, shared by
 * all its steps.
 */
#include "gbxml/gbxml_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <pugixml.hpp>
#include <set>
#include <vector>

#include "gbxml/gbxml_encoding.h"
#include "gbxml/gbxml_geometry.h"
#include "gbxml/gbxml_units.h"

namespace mirta::gbxml {

namespace {

// Versions of the published schemas; older files (0.3x) are read by the same rules.
constexpr double kVersions[] = {0.34, 0.35, 0.36, 0.37, 5.0,  5.01, 5.1, 5.11,
                                5.12, 6.0,  6.01, 7.0,  7.01, 7.02, 7.03};
// Limit for a coordinate, a rectangle width or a rectangle height after conversion to metres; 1e6
// m is the 1000 km named in the messages.
constexpr double kMaxCoordinate = 1e6;  // m
constexpr double kMaxValue = 1e12;      // m2, m3, W/(m2 K): larger values belong to no building

// Thrown only through stop and stopAt and caught only in ReadGbxml; a catch of Stop takes nothing
// else that might be thrown.
struct Stop {
  ReadFailure failure;
};

// Drops a namespace prefix up to the first colon, so "gb:Surface" and "Surface" both give
// "Surface"; a name without a colon is returned whole.
std::string_view localName(const char* name) {
  std::string_view n(name);
  const size_t colon = n.find(':');
  return colon == std::string_view::npos ? n : n.substr(colon + 1);
}

// Strips spaces, tabs, CR and LF at both ends, so "  12 \n" gives "12"; a string made only of
// these gives an empty view.
std::string_view trimmed(std::string_view s) {
  const size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string_view::npos) return {};
  const size_t b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

// Accepts only a whole, finite number. A leading '+' is dropped because from_chars rejects it,
// trailing text such as "12m" fails the end-pointer check, and inf or nan fail isfinite. Empty or
// blank text gives nothing.
std::optional<double> parseNumber(std::string_view s) {
  s = trimmed(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  double v = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || ptr != s.data() + s.size() || s.empty() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Single-use parser over one text: run walks the tree once and moves its Document out, and every
// failure leaves by throwing Stop.
class Reader {
 public:
  Reader(std::string text, const ReadLimits& limits) : text_(std::move(text)), limits_(limits) {}

  Document run() {
    // Newline offsets are collected before parsing because load_buffer_inplace rewrites text_ in
    // place; lineOfOffset later searches this sorted list.
    for (size_t i = 0; i < text_.size(); ++i)
      if (text_[i] == '\n') newlines_.push_back(i);
    const pugi::xml_parse_result parsed =
        xml_.load_buffer_inplace(text_.data(), text_.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
      stopAt(lineOfOffset(static_cast<size_t>(std::max<ptrdiff_t>(parsed.offset, 0))), "",
             std::string("keine lesbare XML-Datei: ") + parsed.description(),
             std::string("pas un fichier XML lisible: ") + parsed.description());
    }
    const pugi::xml_node root = xml_.document_element();
    // Only the local name is compared, so a prefixed root such as "gb:gbXML" is accepted; a
    // document with no root element is refused here too.
    if (!root || localName(root.name()) != "gbXML") {
      stop(root, "keine gbXML-Datei (das Wurzelelement ist nicht gbXML)",
           "pas un fichier gbXML (l'élément racine n'est pas gbXML)");
    }
    // Order matters. units sets length_, area_, volume_ and temperatureUnit_ before any value is
    // scaled, and campusOf reads each campus's spaces before its surfaces, which check spaceIds_.
    units(root);
    for (pugi::xml_node campus : children(root, "Campus")) campusOf(campus);
    for (pugi::xml_node n : children(root, "Construction")) constructionOf(n);
    for (pugi::xml_node n : children(root, "WindowType")) windowTypeOf(n);
    for (pugi::xml_node n : children(root, "Zone")) zoneOf(n);
    // A file that parses but holds no Space in any Building is refused.
    if (doc_.spaces.empty())
      stop(root, "das Modell enthält keinen Space", "le modèle ne contient aucun Space");
    return std::move(doc_);
  }

 private:
  // --- messages ---
  int lineOfOffset(size_t offset) const {
    return static_cast<int>(std::upper_bound(newlines_.begin(), newlines_.end(), offset) -
                            newlines_.begin()) +
           1;
  }
  int lineOf(pugi::xml_node n) const {
    const ptrdiff_t off = n.offset_debug();
    return off < 0 ? 0 : lineOfOffset(static_cast<size_t>(off));
  }
  // Label used in failures: the local element name, plus the id in quotes when the id attribute is
  // non-empty; a null node gives an empty label.
  static std::string label(pugi::xml_node n) {
    if (!n) return {};
    std::string s(localName(n.name()));
    const char* id = n.attribute("id").value();
    if (*id) s += std::string(" \"") + id + "\"";
    return s;
  }
  [[noreturn]] void stopAt(int line, std::string element, std::string german, std::string french) {
    throw Stop{ReadFailure{line, std::move(element), std::move(german), std::move(french)}};
  }
  [[noreturn]] void stop(pugi::xml_node n, std::string german, std::string french) {
    stopAt(lineOf(n), label(n), std::move(german), std::move(french));
  }

  // --- navigation ---
  static std::vector<pugi::xml_node> children(pugi::xml_node n, std::string_view name) {
    std::vector<pugi::xml_node> out;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
      if (c.type() == pugi::node_element && localName(c.name()) == name) out.push_back(c);
    return out;
  }
  // Returns the first matching direct child, or a null node, which tests false and whose
  // child_value and attributes read as empty strings.
  static pugi::xml_node child(pugi::xml_node n, std::string_view name) {
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
      if (c.type() == pugi::node_element && localName(c.name()) == name) return c;
    return {};
  }
  static std::string textOf(pugi::xml_node n) { return std::string(trimmed(n.child_value())); }

  // Ids are trimmed before the check, so " s1" and "s1" count as duplicates. Each element kind has
  // its own set, so a Space and a Surface may share an id.
  std::string requiredId(pugi::xml_node n, std::set<std::string>& seen) {
    std::string id(trimmed(n.attribute("id").value()));
    if (id.empty()) stop(n, "das Attribut id fehlt", "l'attribut id manque");
    if (!seen.insert(id).second) stop(n, "die id kommt zweimal vor", "l'id apparaît deux fois");
    return id;
  }

  double number(pugi::xml_node n) {
    const auto v = parseNumber(n.child_value());
    if (!v) stop(n, "keine Zahl: \"" + textOf(n) + "\"", "pas un nombre: \"" + textOf(n) + "\"");
    return *v;
  }
  // The element's own unit attribute replaces the document factor; without one, the document
  // factor applies. Example: <Area unit="SquareFeet">10</Area> gives 10 × 0.09290304 = 0.929 m².
  // The range check runs on the converted value.
  double scaled(pugi::xml_node n, double documentFactor,
                std::optional<double> (*factorOf)(std::string_view)) {
    double factor = documentFactor;
    const char* unit = n.attribute("unit").value();
    if (*unit) {
      const auto f = factorOf(unit);
      if (!f)
        stop(n, std::string("unbekannte Einheit \"") + unit + "\"",
             std::string("unité inconnue \"") + unit + "\"");
      factor = *f;
    }
    const double v = number(n) * factor;
    if (!std::isfinite(v) || std::fabs(v) > kMaxValue)
      stop(n, "Wert ausserhalb jedes Gebäudes: \"" + textOf(n) + "\"",
           "valeur hors de tout bâtiment: \"" + textOf(n) + "\"");
    return v;
  }
  // Takes the unit from the element, or else from the root's temperatureUnit. An unknown name
  // stops here because ToCelsius would return the value unchanged.
  double celsius(pugi::xml_node n) {
    std::string unit = n.attribute("unit").value();
    if (unit.empty()) unit = temperatureUnit_;
    if (!KnownTemperatureUnit(unit))
      stop(n, "unbekannte Temperatureinheit \"" + unit + "\"",
           "unité de température inconnue \"" + unit + "\"");
    return ToCelsius(number(n), unit);
  }

  // --- root ---
  void units(pugi::xml_node root) {
    const pugi::xml_attribute version = root.attribute("version");
    if (!version) stop(root, "das Attribut version fehlt", "l'attribut version manque");
    doc_.version = std::string(trimmed(version.value()));
    // The version is compared as a number with a small tolerance, so "5.10" matches 5.1; a version
    // that is not a number is refused.
    const auto v = parseNumber(doc_.version);
    const bool known = v && std::any_of(std::begin(kVersions), std::end(kVersions),
                                        [&](double k) { return std::fabs(k - *v) < 1e-9; });
    if (!known)
      stop(root, "gbXML-Version \"" + doc_.version + "\" unbekannt (gelesen werden 0.34 bis 7.03)",
           "version gbXML \"" + doc_.version + "\" inconnue (versions lues: 0.34 à 7.03)");
    length_ = unitAttribute(root, "lengthUnit", "Meters", LengthFactor);
    area_ = unitAttribute(root, "areaUnit", "SquareMeters", AreaFactor);
    volume_ = unitAttribute(root, "volumeUnit", "CubicMeters", VolumeFactor);
    const pugi::xml_attribute t = root.attribute("temperatureUnit");
    // A missing temperatureUnit means Celsius.
    temperatureUnit_ = t ? t.value() : "C";
    if (!KnownTemperatureUnit(temperatureUnit_))
      stop(root, "unbekannte temperatureUnit \"" + temperatureUnit_ + "\"",
           "temperatureUnit inconnue \"" + temperatureUnit_ + "\"");
  }
  // A missing attribute uses the fallback name, so a file without lengthUnit is read in metres; a
  // name that is present but unknown stops.
  double unitAttribute(pugi::xml_node root, const char* name, const char* fallback,
                       std::optional<double> (*factorOf)(std::string_view)) {
    const pugi::xml_attribute a = root.attribute(name);
    const std::string value = a ? a.value() : fallback;
    const auto f = factorOf(value);
    if (!f)
      stop(root, std::string("unbekannte ") + name + " \"" + value + "\"",
           std::string(name) + " inconnue \"" + value + "\"");
    return *f;
  }

  // --- campus, buildings, spaces, surfaces ---
  void campusOf(pugi::xml_node campus) {
    // Only the first non-empty campus name and building name are kept.
    if (doc_.campusName.empty()) doc_.campusName = textOf(child(campus, "Name"));
    if (pugi::xml_node loc = child(campus, "Location"))
      if (pugi::xml_node cad = child(loc, "CADModelAzimuth")) cadAzimuth_ = number(cad);
    for (pugi::xml_node building : children(campus, "Building")) {
      if (doc_.buildingName.empty()) doc_.buildingName = textOf(child(building, "Name"));
      for (pugi::xml_node storey : children(building, "BuildingStorey")) storeyOf(storey);
      for (pugi::xml_node space : children(building, "Space")) spaceOf(space);
    }
    // Surfaces come after all buildings of this campus, so their AdjacentSpaceId references can be
    // checked against every Space read so far.
    for (pugi::xml_node surface : children(campus, "Surface")) surfaceOf(surface);
  }

  void storeyOf(pugi::xml_node n) {
    Storey s;
    s.id = requiredId(n, storeyIds_);
    s.name = textOf(child(n, "Name"));
    // Level uses only the document length factor; a unit attribute on Level is not read.
    if (pugi::xml_node level = child(n, "Level")) s.level = number(level) * length_;
    s.line = lineOf(n);
    doc_.storeys.push_back(std::move(s));
  }

  void spaceOf(pugi::xml_node n) {
    Space s;
    s.id = requiredId(n, spaceIds_);
    s.name = textOf(child(n, "Name"));
    s.zoneRef = n.attribute("zoneIdRef").value();
    s.storeyRef = n.attribute("buildingStoreyIdRef").value();
    s.conditionType = n.attribute("conditionType").value();
    if (pugi::xml_node a = child(n, "Area")) s.area = scaled(a, area_, AreaFactor);
    if (pugi::xml_node v = child(n, "Volume")) s.volume = scaled(v, volume_, VolumeFactor);
    if (pugi::xml_node t = child(n, "Temperature")) s.temperature = celsius(t);
    // A floor polygon is kept only when its measured area is positive. Unlike surface geometry,
    // its azimuth is not turned by the CAD azimuth.
    if (pugi::xml_node planar = child(n, "PlanarGeometry")) {
      Geometry g = planarOf(planar);
      if (g.area > 0) s.floor = std::move(g);
    }
    s.line = lineOf(n);
    doc_.spaces.push_back(std::move(s));
  }

  void surfaceOf(pugi::xml_node n) {
    Surface s;
    s.id = requiredId(n, surfaceIds_);
    s.name = textOf(child(n, "Name"));
    s.type = n.attribute("surfaceType").value();
    if (s.type.empty()) stop(n, "das Attribut surfaceType fehlt", "l'attribut surfaceType manque");
    s.constructionRef = n.attribute("constructionIdRef").value();
    s.line = lineOf(n);
    // Checks run in this order: missing reference, unknown Space, then count. A third
    // AdjacentSpaceId is therefore refused even when it is valid.
    for (pugi::xml_node adj : children(n, "AdjacentSpaceId")) {
      Adjacency a{adj.attribute("spaceIdRef").value(), adj.attribute("surfaceType").value()};
      if (a.spaceId.empty()) stop(adj, "das Attribut spaceIdRef fehlt", "l'attribut spaceIdRef manque");
      if (!spaceIds_.count(a.spaceId))
        stop(adj, "Space \"" + a.spaceId + "\" gibt es nicht", "le Space \"" + a.spaceId + "\" n'existe pas");
      if (s.adjacent.size() == 2) stop(adj, "mehr als zwei AdjacentSpaceId", "plus de deux AdjacentSpaceId");
      s.adjacent.push_back(std::move(a));
    }
    // A surface without usable geometry is refused, so every stored surface has hasGeometry set.
    auto g = geometryOf(n, false);
    if (!g)
      stop(n, "die Geometrie fehlt (RectangularGeometry oder PlanarGeometry)",
           "la géométrie manque (RectangularGeometry ou PlanarGeometry)");
    s.geometry = std::move(*g);
    s.hasGeometry = true;
    for (pugi::xml_node o : children(n, "Opening")) s.openings.push_back(openingOf(o));
    doc_.surfaces.push_back(std::move(s));
  }

  Opening openingOf(pugi::xml_node n) {
    Opening o;
    // All surfaces share one set of opening ids, so two openings with the same id on different
    // surfaces are refused.
    o.id = requiredId(n, openingIds_);
    o.name = textOf(child(n, "Name"));
    o.type = n.attribute("openingType").value();
    o.windowTypeRef = n.attribute("windowTypeIdRef").value();
    o.constructionRef = n.attribute("constructionIdRef").value();
    // Without a unit attribute, the U-value is taken as W/(m2 K).
    if (pugi::xml_node u = child(n, "U-value")) o.uValue = scaled(u, 1.0, UValueFactor);
    o.line = lineOf(n);
    auto g = geometryOf(n, true);
    if (!g)
      stop(n, "die Geometrie fehlt (RectangularGeometry oder PlanarGeometry)",
           "la géométrie manque (RectangularGeometry ou PlanarGeometry)");
    o.geometry = std::move(*g);
    // openingCount counts every opening read, across all surfaces.
    ++doc_.openingCount;
    return o;
  }

  // --- geometry ---
  std::optional<Geometry> geometryOf(pugi::xml_node n, bool opening) {
    // PlanarGeometry wins when its polygon has positive area. Otherwise RectangularGeometry is
    // tried, and nothing is returned when neither gives a shape.
    if (pugi::xml_node planar = child(n, "PlanarGeometry")) {
      Geometry g = planarOf(planar);
      if (g.area > 0) {
        // Adding 360 before fmod keeps sums down to -360 inside [0, 360): a polygon azimuth of 350
        // with a CAD azimuth of 20 gives 10.
        g.azimuth = std::fmod(g.azimuth + cadAzimuth_ + 360.0, 360.0);
        return g;
      }
    }
    pugi::xml_node rect = child(n, "RectangularGeometry");
    if (!rect) return std::nullopt;
    double factor = length_;
    if (const char* unit = rect.attribute("unit").value(); *unit) {
      const auto f = LengthFactor(unit);
      if (!f)
        stop(rect, std::string("unbekannte Einheit \"") + unit + "\"",
             std::string("unité inconnue \"") + unit + "\"");
      factor = *f;
    }
    pugi::xml_node w = child(rect, "Width"), h = child(rect, "Height");
    // A missing Width or Height is treated like missing geometry, which the caller turns into a
    // failure.
    if (!w || !h) return std::nullopt;
    Geometry g;
    g.width = number(w) * factor;
    g.height = number(h) * factor;
    // The negated test stops zero and negative sizes; the 1e6 m cap matches the coordinate limit.
    if (!(g.width > 0) || !(g.height > 0) || g.width > kMaxCoordinate || g.height > kMaxCoordinate)
      stop(rect, "Breite und Höhe müssen positiv sein", "largeur et hauteur doivent être positives");
    g.area = g.width * g.height;
    // Openings take only width, height and area; their azimuth and tilt keep the defaults of
    // Geometry.
    if (!opening) {
      pugi::xml_node az = child(rect, "Azimuth"), tilt = child(rect, "Tilt");
      if (!az || !tilt)
        stop(rect, "Azimuth oder Tilt fehlt (und keine PlanarGeometry)",
             "Azimuth ou Tilt manque (et pas de PlanarGeometry)");
      // Two fmods bring any sum into [0, 360): an azimuth of -400 with CAD azimuth 0 gives fmod
      // -40, plus 360 gives 320.
      g.azimuth = std::fmod(std::fmod(number(az) + cadAzimuth_, 360.0) + 360.0, 360.0);
      // Tilt is taken as given, without the CAD azimuth and without a range check.
      g.tilt = number(tilt);
    }
    return g;
  }

  Geometry planarOf(pugi::xml_node planar) {
    double factor = length_;
    if (const char* unit = planar.attribute("unit").value(); *unit) {
      const auto f = LengthFactor(unit);
      if (!f)
        stop(planar, std::string("unbekannte Einheit \"") + unit + "\"",
             std::string("unité inconnue \"") + unit + "\"");
      factor = *f;
    }
    // A missing PolyLoop yields a null node whose first_child is null, so the polygon then has no
    // points.
    pugi::xml_node loop = child(planar, "PolyLoop");
    std::vector<Point> points;
    for (pugi::xml_node p = loop.first_child(); p; p = p.next_sibling()) {
      if (p.type() != pugi::node_element || localName(p.name()) != "CartesianPoint") continue;
      // Checked before each point is added, so exactly maxPointsPerPolygon points are allowed and
      // one more stops.
      if (points.size() >= limits_.maxPointsPerPolygon)
        stop(loop, "mehr als " + std::to_string(limits_.maxPointsPerPolygon) + " Punkte",
             "plus de " + std::to_string(limits_.maxPointsPerPolygon) + " points");
      // With only two Coordinate elements, the third axis stays 0.
      Point pt{0, 0, 0};
      size_t k = 0;
      for (pugi::xml_node c : children(p, "Coordinate")) {
        if (k == 3) stop(p, "mehr als drei Coordinate", "plus de trois Coordinate");
        const double v = number(c) * factor;
        if (std::fabs(v) > kMaxCoordinate)
          stop(c, "Koordinate ausserhalb 1000 km", "coordonnée hors de 1000 km");
        pt[k++] = v;
      }
      if (k < 2) stop(p, "weniger als zwei Coordinate", "moins de deux Coordinate");
      points.push_back(pt);
    }
    return MeasurePolygon(points);
  }

  // --- constructions, window types, zones ---
  void constructionOf(pugi::xml_node n) {
    Construction c;
    c.id = requiredId(n, constructionIds_);
    c.name = textOf(child(n, "Name"));
    if (pugi::xml_node u = child(n, "U-value")) c.uValue = scaled(u, 1.0, UValueFactor);
    c.line = lineOf(n);
    doc_.constructions.push_back(std::move(c));
  }

  void windowTypeOf(pugi::xml_node n) {
    WindowType w;
    w.id = requiredId(n, windowTypeIds_);
    w.name = textOf(child(n, "Name"));
    if (pugi::xml_node u = child(n, "U-value")) w.uValue = scaled(u, 1.0, UValueFactor);
    if (pugi::xml_node g = child(n, "SolarHeatGainCoeff")) {
      double v = number(g);
      // Only the unit name Percent is converted, so 70 Percent becomes 0.7; a value with any other
      // unit is kept as written.
      if (std::string_view(g.attribute("unit").value()) == "Percent") v /= 100;
      w.solarHeatGain = v;
    }
    w.line = lineOf(n);
    doc_.windowTypes.push_back(std::move(w));
  }

  void zoneOf(pugi::xml_node n) {
    Zone z;
    z.id = requiredId(n, zoneIds_);
    z.name = textOf(child(n, "Name"));
    // DesignHeatT is stored in degrees Celsius, whatever its unit.
    if (pugi::xml_node t = child(n, "DesignHeatT")) z.designHeatT = celsius(t);
    z.line = lineOf(n);
    doc_.zones.push_back(std::move(z));
  }

  // Owns the buffer that xml_ parses in place; it is declared before xml_, so it is destroyed
  // after it.
  std::string text_;
  ReadLimits limits_;
  std::vector<size_t> newlines_;
  pugi::xml_document xml_;
  Document doc_;
  // Document factors to metres, square metres and cubic metres, set by units; cadAzimuth_ is added
  // to each surface azimuth.
  double length_ = 1, area_ = 1, volume_ = 1, cadAzimuth_ = 0;
  std::string temperatureUnit_ = "C";
  std::set<std::string> spaceIds_, surfaceIds_, openingIds_, constructionIds_, windowTypeIds_, zoneIds_,
      storeyIds_;
};

ReadResult failed(int line, std::string german, std::string french) {
  ReadResult r;
  r.failure = ReadFailure{line, "", std::move(german), std::move(french)};
  return r;
}

// Rounds up to whole mebibytes: 256 << 20 bytes gives "256 MB" and one byte gives "1 MB".
std::string megabytes(size_t bytes) { return std::to_string((bytes + (1u << 20) - 1) >> 20) + " MB"; }

}  // namespace

ReadResult ReadGbxml(std::string_view bytes, const ReadLimits& limits) {
  // The size is checked before any encoding conversion or parsing.
  if (bytes.size() > limits.maxBytes)
    return failed(0, "die Datei ist grösser als " + megabytes(limits.maxBytes),
                  "le fichier dépasse " + megabytes(limits.maxBytes));
  Utf8Text utf8 = ToUtf8(bytes);
  switch (utf8.problem) {
    case EncodingProblem::None:
      break;
    case EncodingProblem::BadUtf16:
      return failed(0, "ungültiger UTF-16-Text", "texte UTF-16 invalide");
    case EncodingProblem::BadUtf8:
      return failed(0, "ungültiger UTF-8-Text", "texte UTF-8 invalide");
    case EncodingProblem::UnknownEncoding:
      return failed(1, "Zeichensatz \"" + utf8.encodingName + "\" unbekannt",
                    "codage \"" + utf8.encodingName + "\" inconnu");
  }
  ReadResult result;
  // Only Stop is caught. result.document is set only when run completes, so after a failure it
  // stays default.
  try {
    Reader reader(std::move(utf8.text), limits);
    result.document = reader.run();
    result.ok = true;
  } catch (const Stop& stop) {
    result.failure = stop.failure;
  }
  return result;
}

ReadResult ReadGbxmlFile(const std::string& path, const ReadLimits& limits) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return failed(0, "die Datei lässt sich nicht öffnen", "impossible d'ouvrir le fichier");
  // The size comes from seeking to the end, so a file over the limit is refused without being
  // read.
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0) return failed(0, "die Datei lässt sich nicht lesen", "impossible de lire le fichier");
  if (static_cast<unsigned long long>(size) > limits.maxBytes)
    return failed(0, "die Datei ist grösser als " + megabytes(limits.maxBytes),
                  "le fichier dépasse " + megabytes(limits.maxBytes));
  in.seekg(0, std::ios::beg);
  std::string bytes(static_cast<size_t>(size), '\0');
  // An empty file skips the read and is passed on as empty text.
  if (size > 0 && !in.read(bytes.data(), size))
    return failed(0, "die Datei lässt sich nicht lesen", "impossible de lire le fichier");
  return ReadGbxml(bytes, limits);
}

std::string FailureText(const ReadFailure& failure, int sprak) {
  // Sprak 1 selects French; every other value selects German.
  const bool fr = sprak == 1;
  std::string s;
  // A line of 0 and an empty element are left out, so a whole-file failure prints the reason
  // alone.
  if (failure.line > 0) s += (fr ? "ligne " : "Zeile ") + std::to_string(failure.line);
  if (!failure.element.empty()) s += (s.empty() ? "" : ", ") + failure.element;
  if (!s.empty()) s += ": ";
  return s + (fr ? failure.french : failure.german);
}

}  // namespace mirta::gbxml
