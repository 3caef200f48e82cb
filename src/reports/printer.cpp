#include "reports/printer.h"

#include <algorithm>
#include <cmath>

#include "model/text.h"

namespace mirta::reports {

void Printer::setFont(const Font& font) { font_ = font; }
void Printer::setBold(bool bold) { font_.bold = bold; }
void Printer::setSize(float points) { font_.size = points; }

void Printer::tab(int column) {
  column = std::max(column, 1);
  double cw = columnWidth(font_);
  double target = (column - 1) * cw;
  // A small tolerance: positions are sums of column widths.
  if (x_ > target + cw * 1e-3) endLine();
  x_ = target;
}

void Printer::print(std::string_view text) {
  jobOpen_ = true;
  double cw = columnWidth(font_);
  if (!text.empty()) {
    int column = static_cast<int>(std::lround(x_ / cw)) + 1;
    drawText(x_, y_, column, text, font_);
  }
  x_ += static_cast<double>(text::length(text)) * cw;
  lineMaxSize_ = std::max(lineMaxSize_, font_.size);
}

void Printer::endLine() {
  jobOpen_ = true;
  float size = lineMaxSize_ > 0 ? lineMaxSize_ : font_.size;
  y_ += lineHeight(size);
  x_ = 0;
  lineMaxSize_ = 0;
}

void Printer::setY(double inches) {
  y_ = inches;
  x_ = 0;
  lineMaxSize_ = 0;
}

void Printer::newPage() {
  jobOpen_ = true;
  pageBreak();
  x_ = 0;
  y_ = 0;
  lineMaxSize_ = 0;
}

void Printer::endDoc() {
  if (jobOpen_) finishJob();
  jobOpen_ = false;
  x_ = 0;
  y_ = 0;
  lineMaxSize_ = 0;
}

}  // namespace mirta::reports
