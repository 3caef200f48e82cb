// The program-folder files delivered in data/ read with the readers of the
// program, and the writers give them back byte for byte.
#include <gtest/gtest.h>

#include <memory>

#include "files/catalog_file.h"
#include "files/file_io.h"
#include "files/project_file.h"
#include "files/settings_file.h"
#include "files/standard_file.h"

namespace mirta {
namespace {

// The data folder comes from the MIRTA_DATA macro, which the build must define. Each file path is
// kData, a slash and the file name.
const std::string kData = MIRTA_DATA;

// A failed read is recorded as a test failure but the function still returns. The caller then goes
// on with whatever bytes were read, possibly none, and fails its own checks.
std::string bytesOf(const std::string& name) {
  std::string bytes, description;
  EXPECT_TRUE(readWholeFile(kData + "/" + name, bytes, description)) << name << ": " << description;
  return bytes;
}

// The written bytes must equal the file, so the writer has to reproduce its layout, number forms
// and encoding exactly.
TEST(DataFiles, SettingsFileReadsAndWritesBackUnchanged) {
  const std::string bytes = bytesOf(kSettingsFileName);
  UserSettings s;
  std::string description, out;
  ASSERT_TRUE(ReadSettingsBytes(bytes, s, description)) << description;
  ASSERT_TRUE(WriteSettingsBytes(s, out, description)) << description;
  EXPECT_EQ(out, bytes);
}

// Language numbers 0 and 1 each have a catalog. Requiring more than ten entries keeps a reader
// that stops early from passing with a trivially equal round trip.
TEST(DataFiles, CatalogFilesReadAndWriteBackUnchanged) {
  for (int sprak : {0, 1}) {
    const std::string bytes = bytesOf(CatalogFileName(sprak));
    std::vector<Material> cat(kMaxMaterial + 1);
    std::string description, out;
    ASSERT_TRUE(ReadCatalogBytes(bytes, cat, description)) << description;
    int count = 0;
    for (const Material& m : cat) count += !m.Mat.empty();
    EXPECT_GT(count, 10) << CatalogFileName(sprak);
    ASSERT_TRUE(WriteCatalogBytes(cat, out, description)) << description;
    EXPECT_EQ(out, bytes) << CatalogFileName(sprak);
  }
}

// Standard files exist for languages 0 to 3. Each must name its own language and hold rows under
// the listed section keys. The last check passes two keys in one call.
TEST(DataFiles, StandardFilesLoadWithTheirLanguageAndSections) {
  for (int sprak = 0; sprak <= 3; ++sprak) {
    std::vector<std::string> stdrd(kStdrdLines);
    std::string description;
    ASSERT_TRUE(LoadStandardLines(bytesOf(StandardFileName(sprak)), stdrd, description)) << description;
    int16_t fileSprak = -1;
    EXPECT_TRUE(StandardSprak(stdrd, fileSprak));
    EXPECT_EQ(fileSprak, sprak) << StandardFileName(sprak);
    for (const char* key : {"A.4.R", "A.2.3", "A.2.11"}) {
      EXPECT_FALSE(ReadStandardTable(stdrd, key).rows.empty()) << StandardFileName(sprak) << " " << key;
    }
    EXPECT_FALSE(ReadStandardTable(stdrd, {"A.4.2", "D.2"}).rows.empty()) << StandardFileName(sprak);
  }
}

// The path is set before reading. The read must be both ok and complete, and writing the session
// back must reproduce the file byte for byte.
TEST(DataFiles, SampleProjectsReadCompletelyAndWriteBackUnchanged) {
  for (const char* name : {"Beispiel.dh", "Exemple.dh"}) {
    const std::string bytes = bytesOf(name);
    auto s = std::make_unique<Session>();
    s->app.DlgPath = kData + "/" + name;
    MessageSink sink;
    ProjectReadResult r = ReadProjectBytes(*s, bytes, sink);
    ASSERT_TRUE(r.ok) << sink.error;
    EXPECT_TRUE(r.complete) << name;
    std::string out, description;
    ASSERT_TRUE(WriteProjectBytes(*s, out, description)) << description;
    EXPECT_EQ(out, bytes) << name;
  }
}

}  // namespace
}  // namespace mirta
