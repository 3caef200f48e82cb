// The reader's refusals (which element, which line), its units and encodings,
// and the plane geometry it derives.
#include <gtest/gtest.h>

#include "gbxml/gbxml_encoding.h"
#include "gbxml/gbxml_geometry.h"
#include "gbxml/gbxml_mapping.h"
#include "gbxml/gbxml_reader.h"

namespace mirta::gbxml {
namespace {

// Prefixes the gbxml subfolder with the directory in MIRTA_FIXTURES, a macro this file needs
// defined at build time.
std::string fixture(const std::string& name) { return std::string(MIRTA_FIXTURES) + "/gbxml/" + name; }

std::string minimal(const std::string& rootAttributes, const std::string& space) {
  return "<?xml version=\"1.0\"?>\n<gbXML version=\"0.37\" " + rootAttributes +
         ">\n<Campus id=\"c\"><Building id=\"b\" buildingType=\"Office\">\n" + space +
         "\n</Building></Campus>\n</gbXML>\n";
}

// One refusal expected from a fixture: the reported line, the element as the reader names it
// (empty when the text is not XML at all), and a piece of the German message.
struct BadFile {
  const char* file;
  int line;
  const char* element;
  const char* german;
};

// Only part of the German text is matched, and the French text only has to be non-empty. The last
// check pins the whole French sentence, which FailureText with 1 builds from the word ligne, the
// line, the element and the message.
TEST(GbxmlReader, RefusesBadFilesNamingElementAndLine) {
  const BadFile cases[] = {
      {"bad_not_xml.xml", 2, "", "keine lesbare XML-Datei"},  // the tag ends at the end of the file
      {"bad_not_gbxml.xml", 2, "project", "keine gbXML-Datei"},
      {"bad_version.xml", 2, "gbXML", "gbXML-Version \"9.99\" unbekannt"},
      {"bad_missing_id.xml", 4, "Space", "das Attribut id fehlt"},
      {"bad_no_geometry.xml", 7, "Surface \"w2\"", "die Geometrie fehlt"},
  };
  for (const BadFile& c : cases) {
    // Names the fixture in any failure of the loop, since every case goes through the same
    // assertions.
    SCOPED_TRACE(c.file);
    ReadResult r = ReadGbxmlFile(fixture(c.file));
    ASSERT_FALSE(r.ok);
    EXPECT_EQ(r.failure.line, c.line);
    EXPECT_EQ(r.failure.element, c.element);
    EXPECT_NE(r.failure.german.find(c.german), std::string::npos) << r.failure.german;
    EXPECT_FALSE(r.failure.french.empty());
  }
  EXPECT_EQ(FailureText(ReadGbxmlFile(fixture("bad_no_geometry.xml")).failure, 1),
            "ligne 7, Surface \"w2\": la géométrie manque (RectangularGeometry ou PlanarGeometry)");
}

// Each text holds exactly one problem. A reader that took a default, skipped the value or merged
// the duplicates would return ok and fail ASSERT_FALSE.
TEST(GbxmlReader, RefusesWhatDoesNotFitInsteadOfGuessing) {
  struct Case {
    std::string text;
    const char* german;
  };
  // Valid root units, so the cases that use them fail only on the problem inside their Space.
  const std::string units = "lengthUnit=\"Meters\" areaUnit=\"SquareMeters\" volumeUnit=\"CubicMeters\"";
  const Case cases[] = {
      {minimal("lengthUnit=\"Furlongs\"", "<Space id=\"s\"/>"), "unbekannte lengthUnit \"Furlongs\""},
      {minimal(units, "<Space id=\"s\"><Area>zwanzig</Area></Space>"), "keine Zahl: \"zwanzig\""},
      {minimal(units, "<Space id=\"s\"><Area unit=\"Acres\">1</Area></Space>"),
       "unbekannte Einheit \"Acres\""},
      {minimal(units, "<Space id=\"s\"/><Space id=\"s\"/>"), "die id kommt zweimal vor"},
      {minimal("areaUnit=\"SquareMiles\"", "<Space id=\"s\"><Area>1e300</Area></Space>"), "Wert ausserhalb"},
      {minimal(units, ""), "keinen Space"},
      {minimal(units,
               "<Space id=\"s\"/></Building><Surface id=\"w\" surfaceType=\"Roof\"><AdjacentSpaceId "
               "spaceIdRef=\"nix\"/></Surface><Building id=\"b2\" buildingType=\"Office\">"),
       "Space \"nix\" gibt es nicht"},
  };
  for (const Case& c : cases) {
    ReadResult r = ReadGbxml(c.text);
    ASSERT_FALSE(r.ok) << c.text;
    // Only the German substring is compared here; line and element are covered by the fixture test
    // above.
    EXPECT_NE(r.failure.german.find(c.german), std::string::npos) << r.failure.german;
  }
}

TEST(GbxmlReader, RefusesAFileAboveTheSizeLimitBeforeReadingIt) {
  ReadLimits limits;
  limits.maxBytes = 1 << 20;
  // The padding alone is one byte over the limit, so the whole document exceeds 1 << 20 bytes
  // whatever the wrapper adds.
  const std::string big = minimal("", "<Space id=\"s\"/>" + std::string((1 << 20) + 1, ' '));
  ReadResult r = ReadGbxml(big, limits);
  ASSERT_FALSE(r.ok);
  EXPECT_EQ(r.failure.german, "die Datei ist grösser als 1 MB");
  limits.maxBytes = 1000;
  // With a 1000-byte limit the expected message still says 1 MB, so the wording does not give the
  // byte count.
  EXPECT_EQ(ReadGbxmlFile(fixture("house.xml"), limits).failure.german, "die Datei ist grösser als 1 MB");
}

TEST(GbxmlReader, ASpaceWithMoreSurfacesThanLinesIsRefusedAsAWhole) {
  ReadResult r = ReadGbxmlFile(fixture("bad_many_surfaces.xml"));
  ASSERT_TRUE(r.ok);
  Session session;
  MapResult m = MapIntoProject(r.document, session, ImportTarget::NewProject);
  ASSERT_FALSE(m.ok);
  EXPECT_EQ(FailureText(m.failure, 0),
            "Zeile 4, Space \"s1\": 600 Zeilen (Flächen und Öffnungen), ein Raum hat höchstens 50");
}

TEST(GbxmlReader, ReadsUnitsOfTheFileAndOfSingleElements) {
  // Root units are feet, square feet, cubic feet and Fahrenheit; the Volume element overrides them
  // with its own unit.
  const std::string text =
      minimal("lengthUnit=\"Feet\" areaUnit=\"SquareFeet\" volumeUnit=\"CubicFeet\" temperatureUnit=\"F\"",
              "<Space id=\"s\"><Area>100</Area><Volume "
              "unit=\"CubicMeters\">50</Volume><Temperature>68</Temperature></Space>"
              "<BuildingStorey id=\"st\"><Level>10</Level></BuildingStorey>");
  ReadResult r = ReadGbxml(text);
  ASSERT_TRUE(r.ok) << FailureText(r.failure, 0);
  const Space& s = r.document.spaces.front();
  // 100 ft² × 0.3048² gives 9.290304 m².
  EXPECT_NEAR(*s.area, 100 * 0.3048 * 0.3048, 1e-9);
  // Its own unit is CubicMeters, so 50 stays 50.
  EXPECT_NEAR(*s.volume, 50, 1e-9);
  // 68 °F gives (68 − 32) × 5 / 9 = 20 °C.
  EXPECT_NEAR(*s.temperature, 20, 1e-9);
  // The storey level is a length: 10 ft × 0.3048 = 3.048 m.
  EXPECT_NEAR(r.document.storeys.front().level, 3.048, 1e-9);
}

TEST(GbxmlEncoding, ConvertsUtf16AndChecksUtf8) {
  const std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-16\"?><a>Küche</a>";
  // UTF-16 big endian without a byte-order mark.
  std::string be;
  // Big-endian UTF-16 puts a zero byte before each ASCII character, and ToUtf8 must recognise this
  // without a byte-order mark.
  for (unsigned char c : std::string("<?xml version=\"1.0\" encoding=\"UTF-16\"?><a>K")) {
    be.push_back('\0');
    be.push_back(static_cast<char>(c));
  }
  // ü is U+00FC, so its code unit is the bytes 00 FC. The explicit length 2 keeps the leading zero
  // byte, which would otherwise end the literal.
  be += std::string("\0\xFC", 2);
  for (char c : std::string("che</a>")) {
    be.push_back('\0');
    be.push_back(c);
  }
  EXPECT_EQ(ToUtf8(be).text, xml);
  // A UTF-8 byte-order mark is dropped.
  EXPECT_EQ(ToUtf8("\xEF\xBB\xBF<a/>").text, "<a/>");
  // A byte FC in a file declared ISO-8859-1 becomes ü in UTF-8, and the declaration itself stays
  // in the text.
  EXPECT_EQ(ToUtf8("<?xml version='1.0' encoding='ISO-8859-1'?><a>K\xFC</a>").text,
            "<?xml version='1.0' encoding='ISO-8859-1'?><a>Kü</a>");
  // Without a declaration the text is taken as UTF-8, where a lone FC byte is invalid.
  EXPECT_EQ(ToUtf8("<a>K\xFC</a>").problem, EncodingProblem::BadUtf8);
  EXPECT_EQ(ToUtf8("<?xml version=\"1.0\" encoding=\"EBCDIC\"?><a/>").problem,
            EncodingProblem::UnknownEncoding);
  // After the little-endian mark FF FE only three bytes remain, which is not a whole number of
  // 16-bit units.
  EXPECT_EQ(ToUtf8(std::string("\xFF\xFE<\0a", 5)).problem, EncodingProblem::BadUtf16);
}

TEST(GbxmlGeometry, MeasuresPolygonsByTheRightHandRule) {
  // A south wall 5 m long and 2.5 m high, counter-clockwise seen from outside.
  Geometry south = MeasurePolygon({{0, 0, 0}, {5, 0, 0}, {5, 0, 2.5}, {0, 0, 2.5}});
  EXPECT_DOUBLE_EQ(south.area, 12.5);
  EXPECT_DOUBLE_EQ(south.width, 5);
  EXPECT_DOUBLE_EQ(south.height, 2.5);
  // The edges run along +x and then +z, and their cross product points to −y. The test expects
  // that direction as azimuth 180, with tilt 90 for a vertical face.
  EXPECT_NEAR(south.azimuth, 180, 1e-9);
  EXPECT_NEAR(south.tilt, 90, 1e-9);
  // The same points the other way round face north.
  EXPECT_NEAR(MeasurePolygon({{0, 0, 2.5}, {5, 0, 2.5}, {5, 0, 0}, {0, 0, 0}}).azimuth, 0, 1e-9);
  // A floor faces down; a gable triangle is no rectangle: height = area / width.
  EXPECT_NEAR(MeasurePolygon({{0, 0, 0}, {0, 4, 0}, {5, 4, 0}, {5, 0, 0}}).tilt, 180, 1e-9);
  Geometry gable = MeasurePolygon({{0, 0, 0}, {6, 0, 0}, {3, 0, 2}});
  EXPECT_FALSE(gable.rectangle);
  EXPECT_DOUBLE_EQ(gable.area, 6);
  EXPECT_DOUBLE_EQ(gable.width, 6);
  // Height is area / width = 6 / 6 = 1, not the apex height of 2.
  EXPECT_DOUBLE_EQ(gable.height, 1);
  EXPECT_EQ(MeasurePolygon({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}).area, 0);  // collinear
}

TEST(GbxmlGeometry, SectorsOfFortyFiveDegreesAroundTheirDirection) {
  // Eight 45° sectors, each centred on its direction. Sector 8 runs from 337.5 up to but not
  // including 22.5, so a boundary belongs to the sector clockwise of it. 360 and −90 are brought
  // into 0 to 360 first, and −90 lands on 270, sector 6.
  const std::pair<double, int> cases[] = {{0, 8},     {22.4, 8},  {22.5, 1},  {45, 1},  {90, 2},
                                          {135, 3},   {180, 4},   {225, 5},   {270, 6}, {315, 7},
                                          {337.4, 7}, {337.5, 8}, {359.9, 8}, {360, 8}, {-90, 6}};
  for (const auto& [azimuth, sector] : cases) EXPECT_EQ(SectorOfAzimuth(azimuth), sector) << azimuth;
}

}  // namespace
}  // namespace mirta::gbxml
