/*
 * Wraps a QProgressDialog that a print job drives through the callbacks from counting() and
 * printing(); both send each page through step(). step() shows the dialog only once running_,
 * started in the constructor, has passed delayMs, then sets label and value. While the dialog is
 * visible it pumps events, so Cancel and Escape take effect, and its result tells the printer
 * whether to go on. The dialog stays until close() or destruction.
 */
#include "gui/ui/print_progress.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <algorithm>

namespace mirta::gui {

namespace {

// Both texts are UTF-8; French is chosen when french is set.
QString tr2(bool french, const char* german, const char* fr) {
  return QString::fromUtf8(french ? fr : german);
}

}  // namespace

PrintProgress::PrintProgress(QWidget* parent, bool french, const QString& fileTitle, int delayMs)
    : dialog_(new QProgressDialog(parent)), delayMs_(delayMs), french_(french) {
  dialog_->setObjectName(QStringLiteral("PrintProgress"));
  dialog_->setWindowTitle(tr2(french, "Drucken      ", "Imprimer      ") + fileTitle);
  // The minimum width is 32 widths of "M" in the dialog's font.
  dialog_->setMinimumWidth(dialog_->fontMetrics().horizontalAdvance(QStringLiteral("M")) * 32);
  dialog_->setWindowModality(Qt::ApplicationModal);  // nothing changes the project while it prints
  dialog_->setMinimumDuration(delayMs);
  dialog_->setCancelButtonText(tr2(french, "Abbrechen", "Annuler"));
  // With these off, reaching the maximum neither hides nor resets the dialog, so it stays until
  // close().
  dialog_->setAutoClose(false);
  dialog_->setAutoReset(false);
  // Routes rejected to cancel() so that wasCanceled() turns true and the next step() returns
  // false.
  QObject::connect(dialog_, &QDialog::rejected, dialog_, &QProgressDialog::cancel);  // Escape
  running_.start();
}

PrintProgress::~PrintProgress() { delete dialog_; }

bool PrintProgress::step(const QString& label, int value) {
  if (!dialog_->isVisible() && running_.elapsed() >= delayMs_) dialog_->show();
  dialog_->setLabelText(label);
  dialog_->setValue(value);
  if (dialog_->isVisible()) QCoreApplication::processEvents();
  return !dialog_->wasCanceled();
}

reports::PageProgress PrintProgress::counting() {
  // A range of 0..0 shows a busy bar, because the page total is not known yet.
  dialog_->setRange(0, 0);
  const QString text = tr2(french_, "Seiten zählen: %1", "Comptage des pages : %1");
  // The callback captures this, so it must not be called after PrintProgress is destroyed.
  return [this, text](int counted) { return step(text.arg(counted), counted); };
}

reports::PageProgress PrintProgress::printing(int total) {
  dialog_->setRange(0, total);
  dialog_->setValue(0);
  const QString text = tr2(french_, "Seite %1 von %2", "Page %1 sur %2");
  return [this, text, total](int done) {
    // If total is 10 and done reaches 11, the maximum becomes 11 and the label reads "Seite 11 von
    // 11".
    if (done > dialog_->maximum()) dialog_->setMaximum(done);  // more pages than counted
    return step(text.arg(done).arg(std::max(done, total)), done);
  };
}

void PrintProgress::close() { dialog_->close(); }

}  // namespace mirta::gui
