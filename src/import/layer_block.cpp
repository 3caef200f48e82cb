/*
 * Reads a fixed 34-line block of the export into two rounded surface resistances and seven layer
 * rows, then LayerTaker turns each row into a material code of a shared catalog. A row reuses an
 * entry that matches its λ, its density and the first two characters of its designation, or claims
 * the highest free code. take writes the codes into one section column of the component's Co, and
 * writes thicknesses into D only for section 0. Refused designations build up in the taker across
 * calls.
 */
#include "import/layer_block.h"

#include <cmath>

#include "model/numeric.h"
#include "model/text.h"

namespace mirta {
namespace {

// Row r of the block: the text before its first ";" within 41 characters,
// else the whole line.
std::string rowText(const CsvSource& source, size_t firstLine, size_t r) {
  const std::string& line = source.line(firstLine + r);
  auto f = fieldOf(line, 41);
  return f ? *f : line;
}

// A missing, zero or negative coefficient gives 0, so a blank field adds no resistance instead of
// dividing by zero.
double inverseOrZero(std::optional<double> v) { return v && *v > 0 ? 1.0 / *v : 0.0; }

}  // namespace

// Example: 0.0417 gives 8.34 + 0.5 = 8.84, which floors to 8 and returns 0.04.
float roundToHalfHundredth(double r) { return static_cast<float>(std::floor(r * 200.0 + 0.5) / 200.0); }

LayerBlock readLayerBlock(const CsvSource& source, size_t firstLine) {
  std::array<std::string, kLayerBlockLines> row;
  for (size_t r = 0; r < kLayerBlockLines; ++r) row[r] = rowText(source, firstLine, r);
  auto num = [&](size_t r) { return source.numberOf(row[r], firstLine + r); };

  LayerBlock block;
  block.rsi = roundToHalfHundredth(inverseOrZero(num(10)));
  double a = inverseOrZero(num(18));
  double b = inverseOrZero(num(19));
  block.rse = roundToHalfHundredth(a + b);
  // Block offsets: designations are on rows 1..7, λ on 11..17, thicknesses on 20..26 and densities
  // on 27..33; row 10 feeds rsi, and rows 18 and 19 are summed into rse.
  for (int i = 0; i < kLayerRows; ++i) {
    LayerRow& lr = block.rows[i];
    lr.designation = row[1 + i];
    lr.la = num(11 + i);
    lr.d = num(20 + i);
    lr.rho = leadingNumber(row[27 + i]);
    int16_t stored = 0;
    // Checking the density range here lets materialCode store it without a check; the message
    // names the source line of the density.
    if (!toInt16(lr.rho, stored))
      throw CsvReadError("Zeile " + std::to_string(firstLine + 27 + i) + ": Dichte \"" + row[27 + i] +
                         "\" ausserhalb des Bereichs");
  }
  return block;
}

int LayerTaker::freeCode() const {
  // Searches downward, so new materials fill the catalog from the top; 0 means no entry has both λ
  // 0 and an empty designation.
  for (int code = kMaxMaterial; code >= 1; --code) {
    const Material& m = catalog_[code];
    if (m.La == 0 && m.Mat.empty()) return code;
  }
  return 0;
}

int LayerTaker::materialCode(const LayerRow& row) {
  // Such a row returns 0 and leaves the catalog unchanged.
  if (text::trim(row.designation).empty() || !row.la || *row.la == 0) return 0;
  const float la = static_cast<float>(*row.la);
  const std::string head = text::left(row.designation, 2);
  for (int code = 1; code <= kMaxMaterial; ++code) {
    const Material& m = catalog_[code];
    // λ is compared in single precision, as the catalog stores it.
    if (m.La == la && static_cast<double>(m.Rho) == row.rho && text::left(m.Mat, 2) == head) return code;
  }
  int code = freeCode();
  if (code == 0) {
    // There is no deduplication, so a designation refused in several rows or calls is listed each
    // time.
    refused_.push_back(row.designation);
    return -1;
  }
  Material& m = catalog_[code];
  m.Mat = row.designation;
  toInt16(row.rho, m.Rho);  // in range: checked when the block was read
  m.La = la;
  m.Matbem.clear();
  return code;
}

bool LayerTaker::take(Component& c, int section, const LayerBlock& block, LayerNumbering numbering) {
  bool complete = true;
  int layer = 0;
  for (int r = 1; r <= kLayerRows; ++r) {
    const LayerRow& row = block.rows[r - 1];
    int code = materialCode(row);
    // A refusal clears the result, but the loop goes on so the other rows are still written.
    if (code < 0) complete = false;
    // Row r always becomes layer r, and empty or refused rows get code 0.
    if (numbering == LayerNumbering::ByRow) {
      c.Co[r][section] = static_cast<int16_t>(code > 0 ? code : 0);
      if (section == 0 && row.d) c.D[r] = static_cast<float>(*row.d);
      continue;
    }
    // Rows with no code are skipped and layers are packed; rows 1, 3 and 4 become layers 1, 2 and
    // 3.
    if (code <= 0) continue;
    ++layer;
    c.Co[layer][section] = static_cast<int16_t>(code);
    if (section == 0 && row.d) c.D[layer] = static_cast<float>(*row.d);
  }
  return complete;
}

}  // namespace mirta
