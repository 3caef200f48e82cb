/*
 * Shows the help text file named by session_.app.HlpPath in a read-only, unwrapped monospaced text
 * box, with a zoom toggle between 9 and 10 points, printing and PDF output. load() fills lines_
 * through ReadHelpFile. The display text and both print paths are built from lines_, so output
 * always matches what was last loaded. The chosen text size is stored in the "frmHlp"
 * window-memory entry and restored by the constructor.
 */
#include "gui/shell/frmHlp.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <ctime>
#include <memory>

#include "app/help_text.h"
#include "gui/ui/dialogs.h"
#include "gui/ui/key_preview.h"
#include "gui/ui/shell.h"
#include "gui/ui/text_qt.h"
#include "gui/ui/window_memory.h"
#include "model/project.h"
#include "qtprint/qt_printer.h"

namespace mirta::gui {

namespace {

// Key of this window's entry in the shell's window memory, which holds its geometry and text size.
const QString kMemoryKey = QStringLiteral("frmHlp");
// The width that shows 80 columns of the enlarged text.
constexpr int kZoomedMinColumns = 82;

}  // namespace

frmHlp::frmHlp(Shell& shell, QWidget* parent) : QWidget(parent), shell_(shell), session_(shell.session()) {
  setObjectName(QStringLiteral("frmHlp"));
  txtHlp = new QPlainTextEdit(this);
  txtHlp->setObjectName(QStringLiteral("txtHlp"));
  txtHlp->setReadOnly(true);
  // Help lines keep their own layout; long ones scroll sideways instead of wrapping.
  txtHlp->setLineWrapMode(QPlainTextEdit::NoWrap);
  txtHlp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtHlp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtHlp->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  auto button = [this](const char* name) {
    auto* b = new QPushButton(this);
    b->setObjectName(QString::fromLatin1(name));
    return b;
  };
  cmdZoom = button("cmdZoom");
  cmdPrint = button("cmdPrint");
  cmdPdf = button("cmdPdf");
  cmdExit = button("cmdExit");
  cmdExit->setText(QStringLiteral("Exit"));

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(4, 4, 4, 4);
  column->addWidget(txtHlp, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdZoom);
  // Keeps zoom at the left and PDF and print at the right edge.
  buttons->addStretch(1);
  buttons->addWidget(cmdPdf);
  buttons->addWidget(cmdPrint);
  column->addLayout(buttons);
  setMinimumSize(320, 200);
  resize(680, 640);

  keys_ = new KeyPreview(this);
  keys_->setCancelButton(cmdExit);
  connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
  connect(cmdZoom, &QPushButton::clicked, this, &frmHlp::zoom);
  connect(cmdPrint, &QPushButton::clicked, this, &frmHlp::print);
  connect(cmdPdf, &QPushButton::clicked, this, &frmHlp::printPdf);

  WindowMemory& memory = shell_.windowMemory();
  memory.keep(this, kMemoryKey, Remember::PositionAndSize);
  // A size of 1 or less, such as 0 for a window never opened, falls back to 9 points.
  const double remembered = memory.entry(kMemoryKey).textSize;
  applyTextSize(remembered > 1 ? remembered : 9);
  load();
  captions();
}

frmHlp::~frmHlp() = default;

void frmHlp::load() {
  std::string description;
  // On failure, description carries the reason shown in place of the text, and both print buttons
  // are disabled.
  loaded_ = ReadHelpFile(session_.app.HlpPath, lines_, description);
  if (loaded_) {
    txtHlp->setPlainText(qs(HelpDisplayText(lines_)));
  } else {
    // Said in the viewer itself, so that it is not mistaken for an empty help.
    txtHlp->setPlainText(QStringLiteral("Fehler beim Oeffnen von ") + qs(session_.app.HlpPath) +
                         QStringLiteral(": ") + qs(description));
  }
  cmdPrint->setEnabled(loaded_);
  cmdPdf->setEnabled(loaded_);
}

void frmHlp::captions() {
  const int sprak = session_.settings.Sprak;
  setWindowTitle(qs(session_.app.Titel) + lang(sprak, "      Hilfe      ", "      Aide      ") +
                 qs(session_.app.HlpPath));
  cmdPrint->setText(lang(sprak, "&Drucken", "Imprimer"));
  cmdPdf->setText(lang(sprak, "PDF-Datei...", "Fichier PDF..."));
}

void frmHlp::changeEvent(QEvent* e) {
  // Rebuilt on activation, so a change of Sprak made elsewhere shows here.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) captions();
  QWidget::changeEvent(e);
}

// The threshold 9.5 separates the two sizes: 10 shows "-" and 9 shows "+". The size is written
// back to window memory, so the next window opens with it.
void frmHlp::applyTextSize(double points) {
  textSize_ = points;
  // The TypeWriter hint and fixed pitch steer Qt's font matching towards a monospaced font where
  // this family is missing.
  QFont font(QStringLiteral("Lucida Console"));
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPointSizeF(points);
  txtHlp->setFont(font);
  cmdZoom->setText(points > 9.5 ? QStringLiteral("-") : QStringLiteral("+"));
  shell_.windowMemory().entry(kMemoryKey).textSize = points;
}

// Toggles between 9 and 10 points. On enlarging, the window is widened, never narrowed, to 82
// widths of 'M' plus the scroll bar and 24 pixels; e.g. 8-pixel 'M', 17-pixel bar: 656 + 17 + 24 =
// 697.
void frmHlp::zoom() {
  if (textSize_ > 9.5) {
    applyTextSize(9);
    return;
  }
  applyTextSize(10);
  const int wanted = txtHlp->fontMetrics().horizontalAdvance(QLatin1Char('M')) * kZoomedMinColumns +
                     txtHlp->verticalScrollBar()->sizeHint().width() + 24;
  if (width() < wanted) resize(wanted, height());
}

void frmHlp::print() {
  if (!shell_.dialogs().setupPrinter(this, shell_.printer())) return;
  QPrinter& device = shell_.printer();
  // Resolution set before drawing begins.
  device.setResolution(720);
  device.setDocName(QFileInfo(qs(session_.app.HlpPath)).fileName());
  qtprint::QtPrinter printer(&device);
  try {
    PrintHelp(printer, lines_, session_.settings, session_.app.Titel, HelpPrintDate(std::time(nullptr)));
  } catch (const reports::PrintError& e) {
    device.abort();
    printer.abandonJob();
    shell_.dialogs().inform(this, qs(session_.app.Titel),
                            QStringLiteral("Fehler ") + QString::fromUtf8(e.what()), Icon::Critical);
  }
}

void frmHlp::printPdf() {
  const int sprak = session_.settings.Sprak;
  FileRequest request;
  request.title = lang(sprak, "Speichern als PDF-Datei", "Enregistrer en fichier PDF");
  const QString folder = qs(session_.settings.PathW.empty() ? session_.programDir : session_.settings.PathW);
  request.proposedPath =
      QDir(folder).filePath(QFileInfo(qs(session_.app.HlpPath)).completeBaseName() + QStringLiteral(".pdf"));
  request.filters = qtFilters(lang(sprak, "PDF-Dateien  *.pdf|*.pdf", "Fichiers PDF  *.pdf|*.pdf"));
  const std::optional<QString> path = shell_.dialogs().saveFile(this, request);
  if (!path) return;
  // Prints to the chosen file, titled with the help file's name.
  auto printer =
      std::make_unique<qtprint::PdfFilePrinter>(*path, QFileInfo(qs(session_.app.HlpPath)).fileName());
  try {
    PrintHelp(*printer, lines_, session_.settings, session_.app.Titel, HelpPrintDate(std::time(nullptr)));
  } catch (const reports::PrintError& e) {
    printer->abandonJob();
    // The printer is destroyed before the partly written file is deleted.
    printer.reset();
    QFile::remove(*path);
    shell_.dialogs().inform(this, qs(session_.app.Titel),
                            QStringLiteral("Fehler ") + QString::fromUtf8(e.what()), Icon::Critical);
  }
}

}  // namespace mirta::gui
