/*
 * Lays out a standard comparison as fixed-width text lines and prints them as a report.
 * ComparisonPrintLines builds two heading lines (names, then units) and one line per row, taking
 * each cell from ComparisonCellText by a column index found with ComparisonColumnOf.
 * PrintComparison prints the comparison's head lines wrapped at 90 characters, then the table.
 * When a page break falls inside the table, the two heading lines are printed again, and rows that
 * are not rooms are printed in bold. Widths are counted with text::length, not bytes, so headings
 * with θ, Φ and Δ line up with plain ASCII cells.
 */
#include "compare/comparison_report.h"

#include "compare/comparison_table.h"
#include "model/text.h"
#include "reports/report_job.h"

namespace mirta {

namespace {

// Pads on the left to width characters. A string already at least that long is returned unchanged,
// so an oversized cell makes its line longer instead of being cut.
std::string right(const std::string& s, size_t width) {
  const size_t n = text::length(s);
  return n >= width ? s : std::string(width - n, ' ') + s;
}

// A long line broken at blanks into lines of at most width characters, the
// following ones indented by four blanks (a word longer than that is cut).
std::vector<std::string> wrapped(const std::string& line, size_t width) {
  // Worked example, "aaa bbb ccc" at width 7: head is the first 8 characters "aaa bbb ", whose
  // last blank is at 7, so "aaa bbb" is emitted and rest becomes "ccc". The next line "    ccc"
  // has 7 characters and ends the loop.
  std::vector<std::string> out;
  std::string rest = line;
  std::string indent;
  while (text::length(indent + rest) > width) {
    const std::string head = text::left(indent + rest, width + 1);
    const size_t blank = head.rfind(' ');
    // A blank at or before the end of the indent is no break point, because it would leave an
    // empty line. The text is then cut hard at width, and rest continues after the cut part minus
    // the indent's length.
    if (blank == std::string::npos || blank <= indent.size()) {
      out.push_back(text::left(head, width));
      rest = rest.substr(text::left(head, width).size() - indent.size());
    } else {
      out.push_back(head.substr(0, blank));
      // head still holds the indent, so indent.size() is subtracted to find where the unused tail
      // of rest starts. The text after the blank in head is put back in front of that tail.
      rest = head.substr(blank + 1) + rest.substr(head.size() - indent.size());
    }
    indent = "    ";
  }
  out.push_back(indent + rest);
  return out;
}

}  // namespace

std::vector<std::string> ComparisonPrintLines(const std::vector<const ComparedRow*>& rows, bool fr,
                                              char decimalSep) {
  // Column indexes of the compared quantities. The heading places θe and θe' over te and te+1,
  // Φhl, Φhl', ΔΦhl and % over hl to hl+3, and ΔΦT and ΔΦv over t+2 and v+2.
  const size_t te = ComparisonColumnOf(ComparedQuantity::ThetaE);
  const size_t hl = ComparisonColumnOf(ComparedQuantity::PhiHl);
  const size_t t = ComparisonColumnOf(ComparedQuantity::PhiT);
  const size_t v = ComparisonColumnOf(ComparedQuantity::PhiV);
  std::vector<std::string> lines;
  // 5 + 1 + 20 + 2 * 5 + 8 + 8 + 9 + 9 + 9 + 9 = 88 columns
  lines.push_back(right(fr ? "N°" : "Nr.", 5) + " " + text::padRight(fr ? "Désignation" : "Bezeichnung", 20) +
                  right("θe", 5) + right("θe'", 5) + right("Φhl", 8) + right("Φhl'", 8) + right("ΔΦhl", 9) +
                  right("%", 9) + right("ΔΦT", 9) + right("ΔΦv", 9));
  // The unit line starts with 26 blanks, the width of the number, the blank and the designation (5
  // + 1 + 20), so each unit sits under its column.
  lines.push_back(right("", 26) + right("°C", 5) + right("°C", 5) + right("W", 8) + right("W", 8) +
                  right("W", 9) + right("", 9) + right("W", 9) + right("W", 9));
  for (const ComparedRow* r : rows) {
    auto cell = [&](size_t c, size_t w) { return right(ComparisonCellText(*r, c, decimalSep), w); };
    // Column 1 of a row is its number. The designation is cut to 20 characters and then padded, so
    // the numeric columns start at the same place on every line.
    lines.push_back(right(ComparisonCellText(*r, 1, decimalSep), 5) + " " +
                    text::padRight(text::left(r->designation, 20), 20) + cell(te, 5) + cell(te + 1, 5) +
                    cell(hl, 8) + cell(hl + 1, 8) + cell(hl + 2, 9) + cell(hl + 3, 9) + cell(t + 2, 9) +
                    cell(v + 2, 9));
  }
  return lines;
}

void PrintComparison(reports::Printer& printer, const Session& session, const StandardComparison& cmp,
                     const std::vector<const ComparedRow*>& rows, const std::string& printStamp) {
  // ReportJob requires print ranges; this report reads none of them.
  PrintRanges unused;
  reports::ReportJob j(printer, session, unused, printStamp);
  const bool fr = j.french();
  j.startReport(1, 1,
                fr ? "COMPARAISON AVEC UN AUTRE FICHIER STANDARD" : "VERGLEICH MIT ANDERER STANDARD-DATEI");
  j.endLine();
  // Head lines are printed with a decimal point ('.'), and any line longer than 90 characters
  // continues on indented lines.
  for (const std::string& l : ComparisonHeadLines(cmp, fr, '.')) {
    for (const std::string& part : wrapped(l, 90)) {
      j.NeedLines(1);
      j.at(0, part);
      j.endLine();
    }
  }
  j.endLine();
  const std::vector<std::string> lines = ComparisonPrintLines(rows, fr, '.');
  for (size_t i = 0; i < lines.size(); ++i) {
    // A true result from NeedLines comes with the page repeat below. It is skipped for i < 2
    // because those lines are the heading itself.
    if (j.NeedLines(1) && i >= 2) {
      // A new page repeats the heading of the table.
      j.at(0, lines[0]);
      j.endLine();
      j.at(0, lines[1]);
      j.endLine();
    }
    // lines has two heading lines before the rows, so line i belongs to rows[i - 2]. Every row
    // whose kind is not Room is a total and is printed in bold.
    const bool total = i >= 2 && rows[i - 2]->kind != ComparedRowKind::Room;
    if (total) j.bold(true);
    j.at(0, lines[i]);
    if (total) j.boldOff();
    j.endLine();
  }
  j.ReportTrailer();
  j.endReport(false);
}

}  // namespace mirta
