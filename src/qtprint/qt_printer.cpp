/*
 * Qt back end for report printing. Text runs are collected per page in device pixels, and each
 * page is drawn when it ends. drawText, pageBreak and finishJob each begin the painter on first
 * use; a device that will not open throws PrintError with beginFailure_ as its message. Before
 * drawing, flushPage shrinks any page whose widest run overflows the device width. PdfFilePrinter
 * owns a 720 dpi A4 QPdfWriter, and its destructor abandons any unfinished job.
 */
#include "qtprint/qt_printer.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <algorithm>

namespace mirta::qtprint {

QtPrinter::QtPrinter(QPagedPaintDevice* device) : device_(device) {}

QtPrinter::~QtPrinter() {
  if (painter_.isActive()) painter_.end();
}

QFont ReportQFont(const reports::Font& font) {
  QString name = QString::fromStdString(font.name.empty() ? std::string(kDefaultFontName) : font.name);
  QFont f(name);
  f.setStyleHint(QFont::TypeWriter);
  f.setPointSizeF(font.size > 0 ? font.size : 10.0);
  f.setBold(font.bold);
  f.setKerning(false);
  return f;
}

QString ReportFontFamily(const std::string& name) {
  reports::Font font;
  font.name = name;
  return QFontInfo(ReportQFont(font)).family();
}

QFont QtPrinter::qfont(const reports::Font& font) const { return ReportQFont(font); }

const QtPrinter::Measured& QtPrinter::measured(const reports::Font& font) const {
  // The cache is a linear list keyed on name, size and bold. Each font is measured against device_
  // only once.
  for (const auto& m : cache_)
    if (m.key.name == font.name && m.key.size == font.size && m.key.bold == font.bold) return m;
  Measured m;
  m.key = font;
  m.font = qfont(font);
  QFontMetricsF metrics(m.font, device_);
  double width = metrics.horizontalAdvance(QLatin1Char('0'));
  if (width <= 0) width = metrics.averageCharWidth();
  // The width of '0' in device pixels divided by the dpi gives inches. Example: 60 px at 720 dpi
  // is about 0.083 in.
  m.columnWidth = width / device_->logicalDpiX();
  m.ascent = metrics.ascent();
  cache_.push_back(m);
  return cache_.back();
}

double QtPrinter::columnWidth(const reports::Font& font) const { return measured(font).columnWidth; }

void QtPrinter::beginIfNeeded() {
  if (painter_.isActive()) return;
  if (!painter_.begin(device_)) throw reports::PrintError(beginFailure_);
  pageHasContent_ = false;
}

// The column argument is ignored; placement comes from x and y alone.
void QtPrinter::drawText(double x, double y, int, std::string_view text, const reports::Font& font) {
  beginIfNeeded();  // a printer that is not ready stops the report at its first text
  Run run;
  // Inches become device pixels. Example: x = 1.5 at 720 dpi is 1080.
  run.x = x * device_->logicalDpiX();
  run.y = y * device_->logicalDpiY();
  run.text = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  run.font = font;
  page_.push_back(std::move(run));
  pageHasContent_ = true;
}

double pageScale(double widest, double printableWidth) {
  // Empty or degenerate widths give 1. Example: widest 6000 against a printable width of 5400
  // gives 0.9.
  if (widest <= printableWidth || widest <= 0 || printableWidth <= 0) return 1.0;
  return printableWidth / widest;
}

void QtPrinter::flushPage() {
  if (page_.empty()) return;
  // A page whose widest line would run past the printable width is drawn
  // smaller as a whole, so that no text is cut at the right edge.
  double widest = 0;
  for (const Run& run : page_) {
    const Measured& m = measured(run.font);
    widest = std::max(widest, run.x + QFontMetricsF(m.font, device_).horizontalAdvance(run.text));
  }
  const double scale = pageScale(widest, device_->width());
  // save and restore keep the scale from carrying over to the next page.
  painter_.save();
  if (scale < 1.0) painter_.scale(scale, scale);
  for (const Run& run : page_) {
    const Measured& m = measured(run.font);
    if (painter_.font() != m.font) painter_.setFont(m.font);
    // y is the top of the line, but QPainter draws at the baseline, so the ascent is added.
    painter_.drawText(QPointF(run.x, run.y + m.ascent), run.text);
  }
  painter_.restore();
  page_.clear();
}

void QtPrinter::pageBreak() {
  beginIfNeeded();
  flushPage();
  // beginIfNeeded runs first, so a break before any text still opens the job and leaves an empty
  // page.
  if (!device_->newPage()) throw reports::PrintError("Druckerfehler: neue Seite nicht möglich");
}

void QtPrinter::finishJob() {
  beginIfNeeded();  // a job of empty pages still produces a page
  flushPage();
  // Ending the painter sends the job, so a failure here means the output was not completed.
  if (!painter_.end())
    throw reports::PrintError("Druckerfehler: der Druckauftrag konnte nicht beendet werden");
}

void QtPrinter::abandonJob() {
  // Pending runs are dropped without being drawn.
  page_.clear();
  if (painter_.isActive()) painter_.end();
}

namespace {

std::unique_ptr<QPdfWriter> makeWriter(const QString& path, const QString& title) {
  auto writer = std::make_unique<QPdfWriter>(path);
  writer->setResolution(720);
  writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch));
  writer->setTitle(title);
  writer->setCreator(QStringLiteral("MIRTA-54"));
  return writer;
}

}  // namespace

PdfFilePrinter::PdfFilePrinter(const QString& path, const QString& title, const QString& shownPath)
    : PdfFilePrinter(makeWriter(path, title), shownPath.isEmpty() ? path : shownPath) {}

PdfFilePrinter::PdfFilePrinter(std::unique_ptr<QPdfWriter> writer, const QString& shownPath)
    : QtPrinter(writer.get()), writer_(std::move(writer)) {
  beginFailure_ = "Die Datei " + shownPath.toStdString() + " kann nicht geschrieben werden";
}

// This runs before writer_ is destroyed, so the painter ends while its device still exists, and
// the base destructor then finds it inactive.
PdfFilePrinter::~PdfFilePrinter() { abandonJob(); }

}  // namespace mirta::qtprint
