/*
 * Reads help texts into a fixed count of lines, joins them for the viewer and prints them.
 * HelpLinesFromBytes splits and decodes the bytes, and ReadHelpFile adds reading the file.
 * HelpDisplayText and HelpPrint each work on the resulting lines. HelpPrint compares the printer's
 * vertical position with the page length to place page breaks and the footer.
 */
#include "app/help_text.h"

#include <cstdio>
#include <ctime>

#include "files/cp1252.h"
#include "files/file_io.h"
#include "reports/printer.h"
#include "reports/report_job.h"

namespace mirta {

std::vector<std::string> HelpLinesFromBytes(std::string_view bytes) {
  std::vector<std::string> lines;
  lines.reserve(kHelpLines);
  size_t pos = 0;
  // Text after the 380th line is never read.
  while (pos < bytes.size() && static_cast<int>(lines.size()) < kHelpLines) {
    size_t end = bytes.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = bytes.size();
    lines.push_back(cp1252::decode(bytes.substr(pos, end - pos)));
    // A CR directly followed by LF is one line end. So "a\r\n\nb" gives "a", "", "b", while
    // "a\r\rb" gives "a", "", "b" too.
    pos = end;
    if (pos < bytes.size() && bytes[pos] == '\r') ++pos;
    if (pos < bytes.size() && bytes[pos] == '\n') ++pos;
  }
  // Pads with empty lines, so callers always get exactly kHelpLines entries, also for empty input.
  lines.resize(kHelpLines);
  return lines;
}

bool ReadHelpFile(const std::string& path, std::vector<std::string>& lines, std::string& description) {
  std::string bytes;
  if (!readWholeFile(path, bytes, description)) {
    // A failed read still leaves kHelpLines empty lines, so callers can index them as usual.
    lines.assign(kHelpLines, std::string());
    return false;
  }
  lines = HelpLinesFromBytes(bytes);
  return true;
}

std::string HelpDisplayText(const std::vector<std::string>& lines) {
  std::string text;
  int emptyRun = 0;
  bool first = true;
  for (const std::string& line : lines) {
    if (line.empty()) {
      // The counter counts each empty line of a run; with six in a row the fifth and sixth are
      // dropped. A non-empty line resets it.
      if (++emptyRun > kHelpEmptyLinesShown) continue;
    } else {
      emptyRun = 0;
    }
    if (!first) text += '\n';
    text += line;
    first = false;
  }
  return text;
}

namespace {

class HelpPrint {
 public:
  HelpPrint(reports::Printer& printer, const std::vector<std::string>& lines, const UserSettings& settings)
      : printer_(printer), lines_(lines), settings_(settings) {
    // The first entries of the font settings are used. A size of zero or less falls back to 10,
    // and a page length below 1 falls back to the default.
    font_.name = settings.Fona[0];
    font_.bold = settings.Fobo[0] != 0;
    font_.size = settings.Fosi[0] > 0 ? settings.Fosi[0] : 10.0f;
    lineHeight_ = reports::Printer::lineHeight(font_.size);
    pglen_ = settings.Pglen < 1 ? reports::kDefaultPageLength : settings.Pglen;
  }

  // Line i (1-based); lines after the text are empty.
  bool empty(int i) const { return i < 1 || i > static_cast<int>(lines_.size()) || lines_[i - 1].empty(); }

  void topMargin() {
    printer_.setFont(font_);
    for (int k = 0; k < settings_.Rand[0]; ++k) printer_.endLine();
  }
  void newPage() {
    printer_.newPage();
    topMargin();
  }
  void line(const std::string& text) {
    if (!text.empty()) {
      // Text begins in column Rand[1] + 1, but never left of column 1.
      printer_.tab(settings_.Rand[1] + 1 > 0 ? settings_.Rand[1] + 1 : 1);
      printer_.print(text);
    }
    printer_.endLine();
  }
  double y() const { return printer_.currentY(); }

  void run(const std::string& titel, const std::string& date) {
    topMargin();
    for (int i = 1; i <= kHelpLines; ++i) {
      // Two empty lines with text within the next three lines form a paragraph break. With less
      // than four line heights left, a new page starts, and both empty lines are dropped by this
      // increment together with the loop's.
      if (empty(i) && empty(i + 1) && (!empty(i + 2) || !empty(i + 3) || !empty(i + 4))) {
        if (y() > pglen_ - 4 * lineHeight_) {
          newPage();
          ++i;  // both empty lines are skipped
          continue;
        }
      }
      // Five empty lines mark the end of the text; the footer is printed only when more than five
      // line heights remain. Otherwise the loop goes on printing empty lines.
      if (empty(i) && empty(i + 1) && empty(i + 2) && empty(i + 3) && empty(i + 4)) {
        if (y() < pglen_ - 5 * lineHeight_) {
          for (int k = 0; k < 4; ++k) line(std::string());
          line("Software " + titel);
          line("Copyright Zelmorik");
          line(date);
          break;
        }
      }
      // A page break comes when less than one line height is left.
      if (y() > pglen_ - lineHeight_) newPage();
      line(i <= static_cast<int>(lines_.size()) ? lines_[i - 1] : std::string());
    }
    printer_.endDoc();
  }

 private:
  reports::Printer& printer_;
  const std::vector<std::string>& lines_;
  const UserSettings& settings_;
  reports::Font font_;
  double lineHeight_ = 0;
  double pglen_ = 0;
};

}  // namespace

void PrintHelp(reports::Printer& printer, const std::vector<std::string>& lines, const UserSettings& settings,
               const std::string& titel, const std::string& date) {
  HelpPrint(printer, lines, settings).run(titel, date);
}

std::string HelpPrintDate(long long unixSeconds) {
  std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm tm{};
  // The date is taken in the local time zone.
  localtime_r(&t, &tm);
  char buf[40];
  // tm_mon counts from 0 and tm_year from 1900, hence the corrections.
  std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900);
  return buf;
}

}  // namespace mirta
