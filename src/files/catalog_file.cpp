/*
 * Reads and writes the material catalog as Windows-1252 item lines through ItemReader and
 * ItemWriter, with the vector index serving as the material code. The file variants wrap the byte
 * variants: reading loads the whole file first, and writing builds all bytes first and then
 * replaces the file in one step, so a refused character leaves the file as it was. The writer
 * emits exactly five header lines, which are the five lines the reader skips.
 */
#include "files/catalog_file.h"

#include <algorithm>

#include "files/file_io.h"
#include "files/itemline.h"

namespace mirta {

std::string CatalogFileName(int sprak) { return sprak == 1 ? "Catmat.txt" : "Baukat.txt"; }

bool ReadCatalogBytes(std::string_view cp1252Bytes, std::vector<Material>& catalog, std::string& description,
                      int sprak) {
  // Grows the table to kMaxMaterial + 1 entries so that any accepted code can index it; a larger
  // vector is never shrunk, and entries already present stay.
  if (catalog.size() < static_cast<size_t>(kMaxMaterial + 1)) catalog.resize(kMaxMaterial + 1);
  ItemReader r(cp1252Bytes, sprak);
  r.skipLines(5);
  for (int n = 0; n < kMaxMaterial && !r.failed(); ++n) {
    if (r.onlyBlanksLeft()) break;
    // Taken before the code is read, so that an error names the line on which the entry starts.
    const int line = r.lineNumber();
    int16_t code = 0;
    if (!r.readInt16(code)) break;
    if (code > kMaxMaterial) break;
    if (code < 0) {
      r.fail(r.atLine(line) + r.say("der Baustoffcode ", "le code de mat\xC3\xA9riau ") +
             std::to_string(code) + r.say(" ist negativ", " est n\xC3\xA9gatif"));
      break;
    }
    Material& m = catalog[code];
    r.readString(m.Mat);
    r.readInt16(m.Rho);
    r.readFloat(m.La);
    r.readString(m.Matbem);
  }
  if (r.failed()) {
    description = r.error();
    return false;
  }
  return true;
}

bool ReadCatalogFile(const std::string& path, std::vector<Material>& catalog, std::string& description,
                     int sprak) {
  std::string bytes;
  if (!readWholeFile(path, bytes, description, sprak)) return false;
  return ReadCatalogBytes(bytes, catalog, description, sprak);
}

bool WriteCatalogBytes(const std::vector<Material>& catalog, std::string& cp1252Bytes,
                       std::string& description, int sprak) {
  ItemWriter w(cp1252::Unmappable::Refuse, sprak);
  w.textLine("BAUSTOFF-KATALOG").textLine("").textLine("");
  w.item("Code").item("Baustoff").item("rho[kg/m3]").item("lamda[W/mK]").endLine();
  w.textLine("");
  // A shorter vector writes only the codes it holds, and an empty one gives -1 and writes nothing;
  // code 0 is never written.
  const int last = std::min<int>(kMaxMaterial, static_cast<int>(catalog.size()) - 1);
  for (int code = 1; code <= last; ++code) {
    const Material& m = catalog[code];
    if (m.Mat.empty()) continue;
    w.item(code).item(m.Mat).item(m.Rho).item(m.La).item(m.Matbem).endLine();
  }
  if (w.failed()) {
    description = w.error();
    return false;
  }
  cp1252Bytes = w.take();
  return true;
}

bool WriteCatalogFile(const std::string& path, const std::vector<Material>& catalog, std::string& description,
                      int sprak) {
  std::string bytes;
  if (!WriteCatalogBytes(catalog, bytes, description, sprak)) return false;
  return writeFileReplacing(path, bytes, description, sprak);
}

}  // namespace mirta
