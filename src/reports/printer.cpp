#include "reports/printer.h"

#include <algorithm>
#include <cmath>

#include "model/text.h"
#include "reports/number_format.h"

namespace mirta::reports {

void Printer::setFont(const Font& font) { font_ = font; }
void Printer::setBold(bool bold) { font_.bold = bold; }
void Printer::setSize(float points) { font_.size = points; }

void Printer::tab(int column) {
  column = std::max(column, 1);
  double cw = columnWidth(font_);
  double target = (column - 1) * cw;
  // A small tolerance: positions are sums of column widths.
  if (x_ > target + cw * 1e-3) {
    // A number that ran into this column (one too large for its field) pushes
    // the rest of its line to the right, one blank after it; other text
    // continues at the column on the next line.
    if (lastChar_ >= '0' && lastChar_ <= '9') {
      print(" ");
      return;
    }
    endLine();
  }
  if (target > x_ + cw * 1e-3) lastChar_ = ' ';  // a gap: what follows touches nothing
  x_ = target;
}

void Printer::print(std::string_view text) {
  jobOpen_ = true;
  // Two numbers never run together.
  if (wouldJoinNumbers(lastChar_, text)) print(" ");
  if (!text.empty()) lastChar_ = text.back();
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
  lastChar_ = ' ';
}

void Printer::setY(double inches) {
  y_ = inches;
  x_ = 0;
  lineMaxSize_ = 0;
  lastChar_ = ' ';
}

void Printer::pageFinished() {
  ++pagesDone_;
  if (progress_ && !progress_(pagesDone_)) throw PrintCancelled();
}

void Printer::newPage() {
  jobOpen_ = true;
  pageBreak();
  x_ = 0;
  y_ = 0;
  lineMaxSize_ = 0;
  lastChar_ = ' ';
  pageFinished();
}

void Printer::endDoc() {
  const bool finished = jobOpen_;
  if (jobOpen_) finishJob();
  jobOpen_ = false;
  x_ = 0;
  y_ = 0;
  lineMaxSize_ = 0;
  lastChar_ = ' ';
  if (finished) pageFinished();
}

}  // namespace mirta::reports
