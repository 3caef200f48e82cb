// The text backend: records every job as pages of lines of text runs with
// their fonts. Used by the tests and by the command line's text output.
#pragma once

#include <string>
#include <vector>

#include "reports/printer.h"

namespace mirta::reports {

struct TextRun {
  int column = 1;  // 1-based character column of the run's font
  std::string text;
  Font font;
};

struct PrintedLine {
  double y = 0;  // inches from the top of the page
  std::vector<TextRun> runs;
};

struct PrintedPage {
  std::vector<PrintedLine> lines;
};

struct PrintedJob {
  std::vector<PrintedPage> pages;
};

struct TextRenderOptions {
  float normalSize = 10;      // y is shown in lines of this font size
  Font normalFont;            // fonts are marked where they differ from this one
  bool showPositions = true;  // "12.00|" in front of each line
  bool showFontMarks = true;  // "  {b 44-47}" behind lines with other fonts
};

class RecordingPrinter : public Printer {
 public:
  // Finished jobs, in order; the job still open (no endDoc yet) is not among them.
  const std::vector<PrintedJob>& jobs() const { return jobs_; }
  const PrintedJob& openJob() const { return current_; }

 protected:
  double columnWidth(const Font& font) const override;
  void drawText(double x, double y, int column, std::string_view text, const Font& font) override;
  void pageBreak() override;
  void finishJob() override;

 private:
  std::vector<PrintedJob> jobs_;
  PrintedJob current_;
};

// A job as text: a line "--- page N ---" before each page, then each printed
// line with its runs placed at their columns. Lines the printer skipped (empty
// lines) do not appear; their place shows in the positions.
std::string renderJob(const PrintedJob& job, const TextRenderOptions& options);
// One printed line as plain text (runs at their columns).
std::string lineText(const PrintedLine& line);

}  // namespace mirta::reports
