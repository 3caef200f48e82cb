#include "files/catalog_file.h"

namespace mirta {

std::string CatalogFileName(int sprak) { return sprak == 1 ? "Catmat.txt" : "Baukat.txt"; }
bool ReadCatalogBytes(std::string_view, std::vector<Material>&, std::string&) { return false; }
bool ReadCatalogFile(const std::string&, std::vector<Material>&, std::string&) { return false; }
bool WriteCatalogBytes(const std::vector<Material>&, std::string&, std::string&) { return false; }
bool WriteCatalogFile(const std::string&, const std::vector<Material>&, std::string&) { return false; }

}  // namespace mirta
