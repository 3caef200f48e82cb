// The catalog reader on arbitrary bytes; a catalog that reads writes back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "files/catalog_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<mirta::Material> catalog(mirta::kMaxMaterial + 1);
  std::string description;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (mirta::ReadCatalogBytes(bytes, catalog, description)) {
    std::string out;
    mirta::WriteCatalogBytes(catalog, out, description);
  }
  return 0;
}
