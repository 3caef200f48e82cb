// The Qt backend of the report printer: draws the runs of text on the pages of
// a QPagedPaintDevice (a QPdfWriter, or a QPrinter for a real printer).
#pragma once

#include <QFont>
#include <QPainter>
#include <QString>
#include <memory>
#include <vector>

#include "reports/printer.h"

class QPagedPaintDevice;
class QPdfWriter;

namespace mirta::qtprint {

// The fixed-pitch font used when the settings name none.
inline const char* kDefaultFontName = "Courier New";

// The font a report font is drawn with. A family that is not installed is
// replaced by the platform's substitute, a fixed-pitch one where there is any
// (the reports are laid out in character columns).
QFont ReportQFont(const reports::Font& font);
// The family the reports actually print a font name with (its substitute when
// it is not installed).
QString ReportFontFamily(const std::string& name);

class QtPrinter : public reports::Printer {
 public:
  // device must outlive the printer. A job begins with the first text or page
  // and ends with endDoc (the painter then ends, which sends the job).
  explicit QtPrinter(QPagedPaintDevice* device);
  ~QtPrinter() override;

  // Abandons a job that a failed report left open (nothing more is drawn).
  void abandonJob();

 protected:
  // Description of the failure when the device cannot be opened.
  std::string beginFailure_ = "Drucker nicht bereit";

  double columnWidth(const reports::Font& font) const override;
  void drawText(double x, double y, int column, std::string_view text, const reports::Font& font) override;
  void pageBreak() override;
  void finishJob() override;

 private:
  QFont qfont(const reports::Font& font) const;
  void beginIfNeeded();
  // Font and metrics of the last font used (reports change fonts rarely).
  struct Measured {
    reports::Font key;
    QFont font;
    double columnWidth = 0;  // inches
    double ascent = 0;       // device pixels
  };
  const Measured& measured(const reports::Font& font) const;
  mutable std::vector<Measured> cache_;

  // The runs of the current page, in device pixels; drawn when the page ends,
  // scaled down when its widest line does not fit the printable width.
  struct Run {
    double x = 0, y = 0;
    QString text;
    reports::Font font;
  };
  void flushPage();
  std::vector<Run> page_;

  QPagedPaintDevice* device_;
  QPainter painter_;
  bool pageHasContent_ = false;
};

// The factor a page is drawn with: 1 when its widest line fits the printable
// width, else the factor that makes it fit (both in the same unit).
double pageScale(double widest, double printableWidth);

// A PDF file printed at 720 dpi (exact font metrics), A4, with the usual
// unprintable edge of a printer as its margins.
class PdfFilePrinter : public QtPrinter {
 public:
  // shownPath: the file named when it cannot be written (path when empty).
  explicit PdfFilePrinter(const QString& path, const QString& title = QString(),
                          const QString& shownPath = QString());
  ~PdfFilePrinter() override;

 private:
  PdfFilePrinter(std::unique_ptr<QPdfWriter> writer, const QString& shownPath);
  std::unique_ptr<QPdfWriter> writer_;
};

}  // namespace mirta::qtprint
