/*
 * Shows a report text read-only in a fixed-pitch editor without line wrap, and prints it. The
 * constructor builds the window and connects Drucken to print and Schliessen to reject. Because
 * the dialog deletes itself when it closes, callers must not keep a pointer to it after that.
 * Printing first lets the DialogProvider set up the shared QPrinter, then lays the shown text out
 * again in a QTextDocument.
 */
#include "gui/import/frmImportBericht.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

#include "gui/ui/dialogs.h"
#include "gui/ui/text_qt.h"

namespace mirta::gui {

frmImportBericht::frmImportBericht(const QString& title, const QString& text, int sprak,
                                   DialogProvider& dialogs, QPrinter& printer, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), printer_(printer) {
  setObjectName(QStringLiteral("frmImportBericht"));
  setWindowTitle(title);
  setAttribute(Qt::WA_DeleteOnClose);
  txtBericht = new QPlainTextEdit(this);
  txtBericht->setObjectName(QStringLiteral("txtBericht"));
  txtBericht->setReadOnly(true);
  txtBericht->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont fixed(QStringLiteral("Courier New"));
  fixed.setStyleHint(QFont::TypeWriter);
  fixed.setFixedPitch(true);
  txtBericht->setFont(fixed);
  txtBericht->setPlainText(text);
  cmdDrucken = new QPushButton(lang(sprak, "Dru&cken...", "Im&primer..."), this);
  cmdDrucken->setObjectName(QStringLiteral("cmdDrucken"));
  // Neither button is an auto default, so focus landing on a button does not make Enter press it.
  cmdDrucken->setAutoDefault(false);
  cmdExit = new QPushButton(lang(sprak, "&Schliessen", "Fer&mer"), this);
  cmdExit->setObjectName(QStringLiteral("cmdExit"));
  cmdExit->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdDrucken);
  buttons->addWidget(cmdExit);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(txtBericht);
  layout->addLayout(buttons);
  const QFontMetrics metrics(fixed);
  // The size comes from the font: 96 widths of 'x' by 36 line heights, so a report line of about
  // that length fits without scrolling sideways.
  resize(metrics.horizontalAdvance(QLatin1Char('x')) * 96, metrics.lineSpacing() * 36);
  connect(cmdDrucken, &QPushButton::clicked, this, &frmImportBericht::print);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  txtBericht->setFocus();
}

void frmImportBericht::print() {
  // A cancelled printer setup prints nothing.
  if (!dialogs_.setupPrinter(this, printer_)) return;
  QTextDocument document;
  // The text is taken from the editor, so the printout holds what the window shows. The editor's
  // fixed-pitch font keeps the report's columns aligned on paper.
  document.setDefaultFont(txtBericht->font());
  document.setPlainText(txtBericht->toPlainText());
  document.print(&printer_);
}

}  // namespace mirta::gui
