// The material catalog file (Baukat.txt, Catmat.txt): five header lines, then
// one item line per material: code, designation, density, conductivity, remark.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/project.h"

namespace mirta {

// "Catmat.txt" for the French setting (1), "Baukat.txt" otherwise.
std::string CatalogFileName(int sprak);

// Reads entries into catalog (kMaxMaterial + 1 entries, index = code): skips
// five lines, then at most 1200 times: stop at the end of the file, read the
// code, stop when it is above 1200, read the four fields into that code.
// Codes need not be ascending; entries not in the file stay as they were.
// On a read error (false, description) the entries read so far stay.
// The description is in the language of sprak (1 French, else German).
bool ReadCatalogBytes(std::string_view cp1252Bytes, std::vector<Material>& catalog, std::string& description,
                      int sprak = 0);
bool ReadCatalogFile(const std::string& path, std::vector<Material>& catalog, std::string& description,
                     int sprak = 0);

// The file for every code 1..1200 whose designation is not empty. A text
// without a Windows-1252 form is refused (false, description).
bool WriteCatalogBytes(const std::vector<Material>& catalog, std::string& cp1252Bytes,
                       std::string& description, int sprak = 0);
// Writes the file (replacing it safely); false with the description.
bool WriteCatalogFile(const std::string& path, const std::vector<Material>& catalog, std::string& description,
                      int sprak = 0);

}  // namespace mirta
