/*
 * Builds the print window: one button per report part, range boxes for component types and rooms,
 * and options for PDF output, the findings page and room derivations. Each change to a box or
 * option is written straight into session_.print, so the choices outlast the window while the
 * program runs. activate() sets the German or French captions and enables what
 * EvaluatePrintAvailability allows; it runs at construction and on every window activation. A
 * print checks the ranges, counts the pages for the progress dialog, then prints the part. Success
 * appends " ok" to that part's label; cancel or failure abandons the job and removes an unfinished
 * PDF.
 */
#include "gui/reports/frmPrint.h"

#include <QCheckBox>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "app/save_project.h"
#include "files/project_file.h"
#include "gui/ui/dialogs.h"
#include "gui/ui/key_preview.h"
#include "gui/ui/message_lines.h"
#include "gui/ui/print_progress.h"
#include "gui/ui/shell.h"
#include "gui/ui/styles.h"
#include "gui/ui/widget_fit.h"
#include "model/numeric.h"
#include "model/project.h"
#include "qtprint/qt_printer.h"
#include "reports/print_availability.h"
#include "reports/reports.h"

namespace mirta::gui {
namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }
std::string ss(const QString& s) { return s.toStdString(); }
// Picks the French text when french is true, otherwise the German one; both literals are read as
// UTF-8 so umlauts and accents survive.
QString tr2(bool french, const char* german, const char* fr) {
  return QString::fromUtf8(french ? fr : german);
}

// An empty text also clears the background fill and style sheet, so a cleared message line shows
// no coloured band.
void setError(QLabel* label, const QString& text) {
  label->setText(text);
  label->setAutoFillBackground(!text.isEmpty());
  label->setStyleSheet(text.isEmpty() ? QString() : styles::errorBackground());
}

}  // namespace

frmPrint::frmPrint(Shell& shell, QWidget* parent)
    : QWidget(parent), shell_(shell), session_(shell.session()) {
  setObjectName(QStringLiteral("frmPrint"));
  auto* grid = new QGridLayout(this);
  // The widget factories parent every widget to this window, so Qt deletes them together with it.
  auto button = [this](const char* name) {
    auto* b = new QPushButton(this);
    b->setObjectName(QString::fromLatin1(name));
    return b;
  };
  auto label = [this](const char* name) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(name));
    return l;
  };
  // The " ok" labels grow with every print; a fixed width keeps the window's
  // layout where it is (the whole text is in the tooltip).
  auto okLabel = [&label](const char* name) {
    QLabel* l = label(name);
    // The width fits four " ok" marks; any further marks are cut off on screen.
    l->setFixedWidth(l->fontMetrics().horizontalAdvance(QStringLiteral(" ok ok ok ok")));
    return l;
  };
  auto box = [this](const char* name) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    // With at most four digits typed, a value never exceeds 9999. An empty box is still allowed,
    // because the pattern also matches nothing.
    e->setMaximumWidth(70);
    // Whole numbers only: letters, signs and decimals cannot be typed.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), e));
    // Lets eventFilter see each range box's focus events, so the box's text is selected when it
    // gains focus.
    e->installEventFilter(this);
    return e;
  };
  cmdAlle = button("cmdAlle");
  cmdTitel = button("cmdTitel");
  cmdBauteile = button("cmdBauteile");
  cmdRaeume = button("cmdRaeume");
  cmdBaukat = button("cmdBaukat");
  txtAranf = box("txtAranf");
  txtArend = box("txtArend");
  txtRanfa = box("txtRanfa");
  txtRende = box("txtRende");
  lbAranf = label("lbAranf");
  lbArend = label("lbArend");
  lbRanfa = label("lbRanfa");
  lbRende = label("lbRende");
  lblTitel = okLabel("lblTitel");
  lblBauteile = okLabel("lblBauteile");
  lblRaeume = okLabel("lblRaeume");
  lblBaukat = okLabel("lblBaukat");
  lblMeld = makeErrorLine(this);
  lblMeld->setWordWrap(true);
  lblHlz = makeHelpLine(this);
  chkPdf = new QCheckBox(this);
  chkPdf->setObjectName(QStringLiteral("chkPdf"));
  chkLint = new QCheckBox(this);
  chkLint->setObjectName(QStringLiteral("chkLint"));
  chkHerleitung = new QCheckBox(this);
  chkHerleitung->setObjectName(QStringLiteral("chkHerleitung"));
  cmdExit = button("cmdExit");

  // Row 0 holds print-all and the PDF option. Rows 1 to 4 hold one part each: its button, its ok
  // label in column 1, then its range boxes or option. Rows 5 and 6 hold the message and help
  // lines across six columns.
  grid->addWidget(cmdAlle, 0, 0, 1, 2);
  grid->addWidget(chkPdf, 0, 2, 1, 5);
  grid->addWidget(cmdTitel, 1, 0);
  grid->addWidget(lblTitel, 1, 1);
  grid->addWidget(chkLint, 1, 2, 1, 5);
  grid->addWidget(cmdBauteile, 2, 0);
  grid->addWidget(lblBauteile, 2, 1);
  grid->addWidget(lbAranf, 2, 2);
  grid->addWidget(txtAranf, 2, 3);
  grid->addWidget(lbArend, 2, 4);
  grid->addWidget(txtArend, 2, 5);
  grid->addWidget(cmdRaeume, 3, 0);
  grid->addWidget(lblRaeume, 3, 1);
  grid->addWidget(lbRanfa, 3, 2);
  grid->addWidget(txtRanfa, 3, 3);
  grid->addWidget(lbRende, 3, 4);
  grid->addWidget(txtRende, 3, 5);
  grid->addWidget(cmdBaukat, 4, 0);
  grid->addWidget(lblBaukat, 4, 1);
  grid->addWidget(chkHerleitung, 4, 2, 1, 5);
  grid->addWidget(lblMeld, 5, 0, 1, 6);
  grid->addWidget(lblHlz, 6, 0, 1, 6);
  grid->setColumnMinimumWidth(1, 60);
  // The window takes the layout's preferred size and cannot be resized, so the fixed-width ok
  // labels keep it from growing.
  grid->setSizeConstraint(QLayout::SetFixedSize);

  // Only F1 is handled, opening the administration help; every other key returns false and goes on
  // to its widget.
  keys_ = new KeyPreview(this, [this](QWidget*, QKeyEvent* e) {
    if (e->key() != Qt::Key_F1) return false;
    shell_.showHelp("2_Administration.hlp", "2 Administration.hlp");
    return true;
  });
  keys_->setCancelButton(cmdExit);
  connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);

  connect(cmdAlle, &QPushButton::clicked, this, [this] { print(Report::All); });
  connect(cmdTitel, &QPushButton::clicked, this, [this] { print(Report::Title); });
  connect(cmdBauteile, &QPushButton::clicked, this, [this] { print(Report::Components); });
  connect(cmdRaeume, &QPushButton::clicked, this, [this] { print(Report::Rooms); });
  connect(cmdBaukat, &QPushButton::clicked, this, [this] { print(Report::Catalog); });

  // Opening: the stamp, the page length and the range boxes.
  printStamp_ = reports::makePrintStamp(std::time(nullptr));
  // A page length below 1 is replaced by the default, so no print starts with a zero or negative
  // page length.
  if (session_.settings.Pglen < 1) session_.settings.Pglen = reports::kDefaultPageLength;
  PrintMemory& kept = session_.print;
  // A kept value of 0 counts as unset and shows the fallback. For example, Arend 0 shows
  // kMaxComponent.
  auto fill = [](QLineEdit* e, int16_t kept16, int16_t fallback) {
    e->setText(QString::number(kept16 != 0 ? kept16 : fallback));
  };
  fill(txtAranf, kept.Aranf, 1);
  fill(txtArend, kept.Arend, kMaxComponent);
  fill(txtRanfa, kept.Ranfa, 1);
  fill(txtRende, kept.Rende, kMaxRoom);
  // The fallbacks are written back into the session because the textChanged connections below are
  // made after the boxes were filled; the storeRange calls never ran for those first texts.
  if (kept.Aranf == 0) kept.Aranf = 1;
  if (kept.Arend == 0) kept.Arend = kMaxComponent;
  if (kept.Ranfa == 0) kept.Ranfa = 1;
  if (kept.Rende == 0) kept.Rende = kMaxRoom;
  // Every edit stores the box's number into session_.print at once, so counting and printing read
  // the current ranges.
  connect(txtAranf, &QLineEdit::textChanged, this, [this] { storeRange(txtAranf, session_.print.Aranf); });
  connect(txtArend, &QLineEdit::textChanged, this, [this] { storeRange(txtArend, session_.print.Arend); });
  connect(txtRanfa, &QLineEdit::textChanged, this, [this] { storeRange(txtRanfa, session_.print.Ranfa); });
  connect(txtRende, &QLineEdit::textChanged, this, [this] { storeRange(txtRende, session_.print.Rende); });
  // The PDF choice is kept while the program runs; without a printer it is
  // the only way to print.
  chkPdf->setChecked(kept.toPdf || kept.noPrinter);
  // Without a printer the box stays checked and disabled. The handler below then leaves toPdf as
  // the user last set it rather than recording the forced state.
  chkPdf->setEnabled(!kept.noPrinter);
  connect(chkPdf, &QCheckBox::toggled, this, [this](bool on) {
    if (!session_.print.noPrinter) session_.print.toPdf = on;
  });
  // The findings page is chosen for the title page (and print-all), kept while the program runs.
  chkLint->setChecked(kept.findings);
  connect(chkLint, &QCheckBox::toggled, this, [this](bool on) { session_.print.findings = on; });
  // The derivation follows the rooms (and print-all), kept the same way.
  chkHerleitung->setChecked(kept.derivation);
  connect(chkHerleitung, &QCheckBox::toggled, this, [this](bool on) { session_.print.derivation = on; });
  // Runs last, because it sets captions on and enables the widgets created above.
  activate();
}

frmPrint::~frmPrint() = default;

// Takes the leading number of the text, e.g. "12" gives 12. Values outside -32000 to 32000 leave
// the stored value as it was, so the cast to int16_t cannot overflow.
void frmPrint::storeRange(QLineEdit* box, int16_t& value) {
  double v = leadingScreenNumber(box->text().toStdString());
  if (v > -32000 && v < 32000) value = static_cast<int16_t>(roundHalfEven(v));
}

bool frmPrint::event(QEvent* e) {
  // Reading availability again on each activation makes changes to the project made in other
  // windows show when the user returns.
  if (e->type() == QEvent::WindowActivate) activate();
  return QWidget::event(e);
}

bool frmPrint::eventFilter(QObject* watched, QEvent* e) {
  // The selection is made one event-loop turn later, so the focus change that triggered it is
  // handled first and does not undo it. The base filter still sees the event.
  if (e->type() == QEvent::FocusIn)
    if (auto* edit = qobject_cast<QLineEdit*>(watched))
      QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
  return QWidget::eventFilter(watched, e);
}

void frmPrint::activate() {
  // The title reads program title, the word for print, then the file title.
  const bool fr = session_.french();
  setWindowTitle(qs(session_.app.Titel) + tr2(fr, "      Drucken      ", "      Imprimer      ") +
                 qs(session_.app.FileTitle));
  cmdAlle->setText(tr2(fr, "Drucken &alle Teile", "Imprimer &toutes les parties"));
  cmdTitel->setText(tr2(fr, "&1 Titelblatt", "&1 Titre"));
  cmdBauteile->setText(tr2(fr, "&2 Bauteile", "&2 Eléments"));
  cmdRaeume->setText(tr2(fr, "&3 Räume", "&3 Locaux"));
  cmdBaukat->setText(tr2(fr, "&Baustoffkat.", "&Matériaux"));
  lbAranf->setText(tr2(fr, "von Art", "de Art"));
  lbArend->setText(tr2(fr, " bis Art", "à Art"));
  lbRanfa->setText(tr2(fr, "von R", "de R"));
  lbRende->setText(tr2(fr, "bis R", "à R"));
  chkPdf->setText(
      tr2(fr, "Als PDF-Datei speichern statt drucken", "Enregistrer en fichier PDF au lieu d'imprimer"));
  chkLint->setText(tr2(fr, "Mit Plausibilitätsprüfung nach dem Titelblatt",
                       "Avec le contrôle de plausibilité après le titre"));
  chkHerleitung->setText(tr2(fr, "Mit &Herleitung jedes Raums nach den Räumen",
                             "Avec la &dérivation de chaque local après les locaux"));
  cmdExit->setText(QStringLiteral("&X"));
  // Each caption keeps a margin to its button's edges, in both languages.
  sizeButtonsToText({cmdAlle, cmdTitel, cmdBauteile, cmdRaeume, cmdBaukat});
  lblHlz->setText(defaultHelpText(session_.settings.Sprak));

  // Component and room buttons are enabled together with their range boxes. The title flag also
  // gates print-all and the findings option, and the derivation option follows rooms. cmdBaukat is
  // not touched here.
  auto a = reports::EvaluatePrintAvailability(session_.project, session_.settings.Sprak);
  setError(lblMeld, qs(a.message));
  for (QWidget* w :
       {static_cast<QWidget*>(cmdBauteile), static_cast<QWidget*>(txtAranf), static_cast<QWidget*>(txtArend)})
    w->setEnabled(a.components);
  for (QWidget* w :
       {static_cast<QWidget*>(cmdRaeume), static_cast<QWidget*>(txtRanfa), static_cast<QWidget*>(txtRende)})
    w->setEnabled(a.rooms);
  cmdTitel->setEnabled(a.title);
  cmdAlle->setEnabled(a.title);
  chkLint->setEnabled(a.title);
  chkHerleitung->setEnabled(a.rooms);
}

// Print-all marks the three parts it includes, not the catalog. The tooltip repeats the full text,
// which the fixed width may cut off.
void frmPrint::appendOk(Report report) {
  auto add = [](QLabel* l) {
    l->setText(l->text() + QStringLiteral(" ok"));
    l->setToolTip(l->text());
  };
  switch (report) {
    case Report::All:
      add(lblTitel);
      add(lblBauteile);
      add(lblRaeume);
      break;
    case Report::Title:
      add(lblTitel);
      break;
    case Report::Components:
      add(lblBauteile);
      break;
    case Report::Rooms:
      add(lblRaeume);
      break;
    case Report::Catalog:
      add(lblBaukat);
      break;
  }
}

// Catalog falls out of the switch to the final return, which also answers any value outside the
// enum.
reports::ReportPart frmPrint::part(Report report) {
  switch (report) {
    case Report::All:
      return reports::ReportPart::All;
    case Report::Title:
      return reports::ReportPart::Title;
    case Report::Components:
      return reports::ReportPart::Components;
    case Report::Rooms:
      return reports::ReportPart::Rooms;
    case Report::Catalog:
      break;
  }
  return reports::ReportPart::Catalog;
}

// Checks only the boxes the part uses: components for Components, rooms for Rooms, and both for
// All with components first. Only the first problem is shown. Title and Catalog always pass.
bool frmPrint::rangesUsable(Report report) {
  std::string problem;
  const int sprak = session_.settings.Sprak;
  if (report == Report::Components || report == Report::All)
    problem = reports::RangeProblem(reports::RangeKind::Components, ss(txtAranf->text()),
                                    ss(txtArend->text()), sprak);
  if (problem.empty() && (report == Report::Rooms || report == Report::All))
    problem =
        reports::RangeProblem(reports::RangeKind::Rooms, ss(txtRanfa->text()), ss(txtRende->text()), sprak);
  if (problem.empty()) return true;
  shell_.dialogs().inform(this, qs(session_.app.Titel), qs(problem), Icon::Warning);
  return false;
}

void frmPrint::print(Report report) {
  const bool fr = session_.french();
  if (!rangesUsable(report)) return;
  // Both branches fit the one pointer because make_unique<PdfFilePrinter> converts to
  // unique_ptr<QtPrinter>, which the language allows only when PdfFilePrinter derives from
  // QtPrinter.
  std::unique_ptr<qtprint::QtPrinter> printer;
  QString pdfPath;
  QString partPath;
  if (chkPdf->isChecked()) {
    FileRequest request;
    request.title = tr2(fr, "Speichern als PDF-Datei", "Enregistrer en fichier PDF");
    request.proposedPath = qs(ProposedPdfPath(session_));  // beside the project, as the export
    request.filters = qtFilters(tr2(fr, "PDF-Dateien  *.pdf|*.pdf", "Fichiers PDF  *.pdf|*.pdf"));
    request.defaultSuffix = QStringLiteral("pdf");
    auto chosen = shell_.dialogs().saveFile(this, request);
    // A cancelled file dialog ends the print before anything is counted or created.
    if (!chosen) return;
    pdfPath = qs(WithDefaultExtension(ss(*chosen), ".pdf"));
    // Printed into a file of its own beside it, which replaces the chosen one
    // only when the print is complete: a cancelled or failed print leaves an
    // earlier file of that name as it was.
    partPath = pdfPath + QStringLiteral(".part");
    printer = std::make_unique<qtprint::PdfFilePrinter>(partPath, qs(session_.app.FileTitle), pdfPath);
  } else {
    QPrinter& device = shell_.printer();
    // The shared printer from the shell is set to 720 dpi and named after the file on every print
    // to paper.
    device.setResolution(720);
    device.setDocName(qs(session_.app.FileTitle));
    printer = std::make_unique<qtprint::QtPrinter>(&device);
  }

  // The progress: first the pages are counted, then printed; the windows
  // repaint meanwhile, and Cancel (or Escape) stops either.
  PrintProgress progress(this, fr, qs(session_.app.FileTitle), progressDelayMs);
  std::string failure;
  bool cancelled = false;
  int total = 0;
  // A cancel while counting leaves total at 0 and skips printing, but the cleanup below still
  // runs.
  try {
    total = reports::CountPages(session_, session_.print, part(report), printStamp_, progress.counting(),
                                chkLint->isChecked(), chkHerleitung->isChecked());
  } catch (const reports::PrintCancelled&) {
    cancelled = true;
  }
  printer->setPageProgress(progress.printing(total));

  // The findings and derivation flags come from the same boxes as in counting, so the printed
  // pages match the count.
  reports::ReportJob job(*printer, session_, session_.print, printStamp_);
  job.withFindings = chkLint->isChecked();
  job.withDerivation = chkHerleitung->isChecked();
  if (!cancelled) {
    try {
      reports::PrintPart(job, part(report));
    } catch (const reports::PrintCancelled&) {
      cancelled = true;
    } catch (const reports::PrintError& e) {
      failure = e.what();
    } catch (const std::exception& e) {
      failure = e.what();
    }
  }
  // Recorded for every outcome, including cancel and failure. The page progress is detached from
  // the printer before the dialog closes.
  lastPagesDone_ = printer->pagesDone();
  lastPagesTotal_ = total;
  printer->setPageProgress({});
  progress.close();
  if (failure.empty() && !cancelled && !partPath.isEmpty()) {
    printer.reset();  // the file is complete and closed
    std::error_code renamed;
    // rename replaces an existing file at pdfPath. The error_code overload reports failure without
    // throwing; then the unfinished file is removed, an error is shown, and no ok mark is added.
    std::filesystem::rename(std::filesystem::path(ss(partPath)), std::filesystem::path(ss(pdfPath)), renamed);
    if (renamed) {
      std::error_code ignored;
      std::filesystem::remove(std::filesystem::path(ss(partPath)), ignored);
      shell_.dialogs().inform(this, qs(session_.app.Titel),
                              QStringLiteral("Fehler beim Speichern von ") + pdfPath + QStringLiteral(": ") +
                                  QString::fromLocal8Bit(renamed.message()),
                              Icon::Critical);
      return;
    }
  }
  // Marks the part for paper prints and for PDFs that were renamed into place.
  if (failure.empty() && !cancelled) {
    appendOk(report);
    return;
  }
  // The report stops here; what it had started is not sent, and the printer
  // is left ready for the next print: a job the printer had begun is aborted
  // before the painter lets go of it (ending the painter would send it); a
  // printer that never began is not touched.
  if (pdfPath.isEmpty()) {
    QPrinter& device = shell_.printer();
    if (device.printerState() == QPrinter::Active) device.abort();
  }
  printer->abandonJob();
  printer.reset();
  if (!partPath.isEmpty()) QFile::remove(partPath);  // a cancelled or failed PDF leaves no file
  // A cancel ends silently. A failure shows the text of the exception that stopped the print.
  if (cancelled) return;
  shell_.dialogs().inform(this, qs(session_.app.Titel), QStringLiteral("Fehler ") + qs(failure),
                          Icon::Critical);
}

}  // namespace mirta::gui
