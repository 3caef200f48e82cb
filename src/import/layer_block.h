// The layer block of the Ostrel CSV export (34 lines) and the taking over of
// its layers into the material catalog and a component.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "import/csv_source.h"
#include "model/project.h"

namespace mirta {

constexpr size_t kLayerBlockLines = 34;
constexpr int kLayerRows = 7;

struct LayerRow {
  std::string designation;   // empty = no layer
  std::optional<double> la;  // thermal conductivity, W/mK; nothing when empty
  std::optional<double> d;   // thickness, m; nothing when empty
  double rho = 0;            // density, kg/m3
};

struct LayerBlock {
  float rsi = 0;  // 1/hi rounded to 0.005 m2K/W
  float rse = 0;  // 1/a + 1/b rounded to 0.005 m2K/W
  std::array<LayerRow, kLayerRows> rows{};
};

// Reads the block that begins at line firstLine.
LayerBlock readLayerBlock(const CsvSource& source, size_t firstLine);

// Rounds a surface resistance to the nearest 0.005 m2K/W.
float roundToHalfHundredth(double r);

// How the layers of a component are numbered.
enum class LayerNumbering {
  Consecutive,  // components 1..14 and 19: rows that add nothing are skipped
  ByRow         // components 20 and 21: layer = row, code 0 when no material
};

// Takes over the material rows of the catalog; a material the catalog has no
// place for is refused and listed.
class LayerTaker {
 public:
  explicit LayerTaker(std::vector<Material>& catalog) : catalog_(catalog) {}

  // Fills Co(.., section) and, for section 0, D(..) of component c from the
  // block. Returns false when a material had to be refused (catalog full).
  bool take(Component& c, int section, const LayerBlock& block, LayerNumbering numbering);

  // Designations refused because the catalog was full.
  const std::vector<std::string>& refused() const { return refused_; }

 private:
  // Code of the matching or new catalog entry; 0 when the row adds nothing,
  // -1 when the material was refused.
  int materialCode(const LayerRow& row);
  int freeCode() const;

  std::vector<Material>& catalog_;
  std::vector<std::string> refused_;
};

}  // namespace mirta
