/*
 * Records each drawn run as data instead of drawing it, then turns a recorded job back into plain
 * text. drawText groups runs into lines of the last page by their vertical position. pageBreak
 * opens a new page, and finishJob moves the open job into the finished list and starts an empty
 * one. renderJob and lineText only read these structures. Each of the three callbacks first
 * creates a page when the open job has none, so a finished job always has at least one page.
 */
#include "reports/recording_printer.h"

#include <cmath>
#include <cstdio>

#include "model/numeric.h"
#include "model/text.h"

namespace mirta::reports {

// Width of one character column in inches. At 10 points this is 0.6 * 10 / 72 ≈ 0.083 inch.
double RecordingPrinter::columnWidth(const Font& font) const {
  // A fixed-pitch font of 0.6 em per character.
  return 0.6 * font.size / 72.0;
}

void RecordingPrinter::drawText(double, double y, int column, std::string_view text, const Font& font) {
  if (current_.pages.empty()) current_.pages.emplace_back();
  auto& lines = current_.pages.back().lines;
  // A run joins the last line only when its y matches within 1e-9 inch. Any other y, even one
  // above the last line, starts a new line, so lines stay in drawing order.
  if (lines.empty() || std::fabs(lines.back().y - y) > 1e-9) {
    PrintedLine line;
    line.y = y;
    lines.push_back(std::move(line));
  }
  lines.back().runs.push_back(TextRun{column, std::string(text), font});
}

void RecordingPrinter::pageBreak() {
  if (current_.pages.empty()) current_.pages.emplace_back();
  // Breaking a job that has no page yet gives two pages, and the first of them stays empty.
  current_.pages.emplace_back();
}

void RecordingPrinter::finishJob() {
  if (current_.pages.empty()) current_.pages.emplace_back();
  jobs_.push_back(std::move(current_));
  // The open job is reset after the move, so the next job starts with no pages.
  current_ = PrintedJob{};
}

namespace {

// Splits UTF-8 text into its characters.
std::vector<std::string> characters(std::string_view s) {
  std::vector<std::string> out;
  // text::mid takes 1-based positions, so i runs from 1 through the length.
  for (size_t i = 1, n = text::length(s); i <= n; ++i) out.push_back(text::mid(s, i, 1));
  return out;
}

std::string fontMark(const Font& f, const Font& normal) {
  std::string mark;
  if (f.bold && !normal.bold) mark += "b";
  if (!f.bold && normal.bold) mark += "n";
  if (f.size != normal.size) {
    const std::string size = "s" + printfGeneral(f.size, 6);
    mark += mark.empty() ? size : " " + size;
  }
  if (f.name != normal.name) mark += mark.empty() ? "f=" + f.name : " f=" + f.name;
  return mark;
}

}  // namespace

std::string lineText(const PrintedLine& line) {
  std::vector<std::string> cells;
  for (const auto& run : line.runs) {
    auto chars = characters(run.text);
    // Column 1 is cell 0. Later runs overwrite the cells of earlier runs where they overlap, and
    // gaps stay spaces: a lone run "ab" at column 3 gives "  ab".
    size_t start = static_cast<size_t>(run.column - 1);
    if (cells.size() < start + chars.size()) cells.resize(start + chars.size(), " ");
    for (size_t i = 0; i < chars.size(); ++i) cells[start + i] = chars[i];
  }
  std::string out;
  for (const auto& c : cells) out += c;
  // Trailing spaces, including runs made only of blanks, do not appear in the text.
  return text::trimRight(out);
}

std::string renderJob(const PrintedJob& job, const TextRenderOptions& options) {
  std::string out;
  double lh = Printer::lineHeight(options.normalSize);
  for (size_t p = 0; p < job.pages.size(); ++p) {
    out += "--- page " + std::to_string(p + 1) + " ---\n";
    double previousY = 0;
    for (const auto& line : job.pages[p].lines) {
      if (!options.showPositions) {
        // Empty lines where the printer moved down without printing.
        long blanks = std::lround((line.y - previousY) / lh);
        for (long i = 0; i < blanks; ++i) out += "\n";
        previousY = line.y + lh;
      }
      // The position is y counted in lines of the normal size, with two decimals and padded to six
      // characters, as in " 12.00|".
      if (options.showPositions) {
        out += text::padLeft(printfFixed(line.y / lh, 2), 6) + "|";
      }
      out += lineText(line);
      if (options.showFontMarks) {
        std::string marks;
        for (const auto& run : line.runs) {
          std::string m = fontMark(run.font, options.normalFont);
          // Runs in the normal font, and runs with only blanks, get no mark.
          if (m.empty() || text::trim(run.text).empty()) continue;
          int first = run.column;
          // The last column counts characters, not bytes, so a bold run of four characters at
          // column 44 gives "{b 44-47}".
          int last = run.column + static_cast<int>(text::length(run.text)) - 1;
          marks += "  {" + m + " " + std::to_string(first) + "-" + std::to_string(last) + "}";
        }
        out += marks;
      }
      out += "\n";
    }
  }
  return out;
}

}  // namespace mirta::reports
