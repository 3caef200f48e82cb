// The printer the reports write to: a page measured in inches, text placed at
// character columns of the current font, bold and size settable within a line,
// a current vertical position, new page and end of job.
//
// Printer does the layout (columns, line advance, vertical position); a backend
// only draws the runs of text it is handed. Both backends therefore break pages
// at exactly the same places.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace mirta::reports {

struct Font {
  std::string name;
  float size = 10;  // points
  bool bold = false;
};

// A printer failure or a fault while building a report; its text is the
// description shown after "Fehler ".
class PrintError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The user cancelled the print job through its progress. The report stops as
// after a failure; its job is abandoned, not sent.
class PrintCancelled : public PrintError {
 public:
  PrintCancelled() : PrintError("Drucken abgebrochen") {}
};

// Called after every finished page with the number of pages finished since it
// was set; false cancels the job (the printer then throws PrintCancelled).
using PageProgress = std::function<bool(int pagesDone)>;

class Printer {
 public:
  virtual ~Printer() = default;

  void setPageProgress(PageProgress progress) {
    progress_ = std::move(progress);
    pagesDone_ = 0;
  }
  // Pages finished (by a new page or the end of a job) since the progress was set.
  int pagesDone() const { return pagesDone_; }

  void setFont(const Font& font);
  void setBold(bool bold);
  void setSize(float points);
  const Font& font() const { return font_; }
  // Name of the font cleared (the backend's default font is used until the next setFont).
  void clearFontName() { font_.name.clear(); }

  // Moves to character column (1-based) of the current font; when the print
  // position is already beyond it, to that column of the next line, except
  // after a number that ran into the column: then one blank, on this line.
  void tab(int column);
  // Prints text at the current position; the position moves behind it. A
  // number printed right after another gets a blank between them.
  void print(std::string_view text);
  // Ends the current line: the vertical position moves down by the line's
  // height (largest font size on the line / 60 inch; the current size for an
  // empty line).
  void endLine();

  double currentY() const { return y_; }  // inches from the top of the page
  // Moves the print position to the start of the line at y inches.
  void setY(double inches);

  void newPage();
  // Ends the print job: the pages are sent to the printer or file. Printing
  // afterwards starts a new job.
  void endDoc();

  // Height of one line of a font of this size, in inches.
  static double lineHeight(float points) { return points / 60.0; }

 protected:
  // Width of one character column of the font, in inches.
  virtual double columnWidth(const Font& font) const = 0;
  // A run of text whose top-left corner is x, y inches from the top-left of the
  // printable area; column is the 1-based character column of its font.
  virtual void drawText(double x, double y, int column, std::string_view text, const Font& font) = 0;
  // Page transitions: the first drawText of a job opens its first page.
  virtual void pageBreak() = 0;
  virtual void finishJob() = 0;

 private:
  void startLineIfNeeded();
  void pageFinished();

  Font font_;
  double x_ = 0;           // inches from the left edge of the printable area
  double y_ = 0;           // inches from the top of the page
  float lineMaxSize_ = 0;  // largest font size printed on the current line
  char lastChar_ = ' ';    // last character printed on the current line
  bool jobOpen_ = false;
  PageProgress progress_;
  int pagesDone_ = 0;
};

}  // namespace mirta::reports
