/*
 * Shows the program's questions, messages, file, printer and font dialogs with Qt. The program's
 * Icon, Answer and Buttons values are mapped onto QMessageBox, and a FileRequest presets a
 * QFileDialog through preset. Yes, No and Cancel are relabelled in German or French when a
 * language source is set. Each dialog runs modally, and a cancelled file or font dialog gives an
 * empty optional. qtFilters turns the program's "name|pattern|..." strings into Qt name filters.
 */
#include "gui/ui/dialogs.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include "gui/ui/print_font_dialog.h"

namespace mirta::gui {

namespace {

// Icon::None and any value not listed give a box without an icon.
QMessageBox::Icon toQt(Icon icon) {
  switch (icon) {
    case Icon::Information:
      return QMessageBox::Information;
    case Icon::Warning:
      return QMessageBox::Warning;
    case Icon::Critical:
      return QMessageBox::Critical;
    case Icon::Question:
      return QMessageBox::Question;
    case Icon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButton toQt(Answer answer) {
  switch (answer) {
    case Answer::Yes:
      return QMessageBox::Yes;
    case Answer::No:
      return QMessageBox::No;
    case Answer::Ok:
      return QMessageBox::Ok;
    case Answer::Cancel:
      return QMessageBox::Cancel;
  }
  return QMessageBox::NoButton;
}

// Folder and file name of a proposed path; a name with a wildcard is a pattern,
// not a name to propose.
void preset(QFileDialog& dialog, const FileRequest& request) {
  if (!request.filters.isEmpty()) {
    dialog.setNameFilters(request.filters);
    // An out-of-range choice is clamped, e.g. selectedFilter 1 with a single filter selects filter
    // 0.
    const int index = std::clamp(request.selectedFilter, 0, static_cast<int>(request.filters.size()) - 1);
    dialog.selectNameFilter(request.filters.at(index));
  }
  if (request.proposedPath.isEmpty()) return;
  const QFileInfo info(request.proposedPath);
  const QString name = info.fileName();
  if (!info.path().isEmpty()) dialog.setDirectory(info.path());
  if (!name.isEmpty() && !name.contains(QLatin1Char('*')) && !name.contains(QLatin1Char('?')))
    dialog.selectFile(name);
}

}  // namespace

Answer QtDialogProvider::ask(QWidget* parent, const Question& question) {
  QMessageBox box(toQt(question.icon), question.title, question.text, QMessageBox::NoButton, parent);
  switch (question.buttons) {
    case Buttons::Ok:
      box.setStandardButtons(QMessageBox::Ok);
      break;
    case Buttons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      break;
    case Buttons::OkCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      break;
    case Buttons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      // Escape counts as Cancel here; in the other layouts Qt picks the escape button itself.
      box.setEscapeButton(QMessageBox::Cancel);
      break;
  }
  // The labels follow the language at the moment of asking; without a language source Qt's own
  // texts stay.
  if (sprak_) {
    const bool french = sprak_() == 1;
    if (QAbstractButton* yes = box.button(QMessageBox::Yes))
      yes->setText(QString::fromLatin1(french ? "&Oui" : "&Ja"));
    if (QAbstractButton* no = box.button(QMessageBox::No))
      no->setText(QString::fromLatin1(french ? "&Non" : "&Nein"));
    if (QAbstractButton* cancel = box.button(QMessageBox::Cancel))
      cancel->setText(QString::fromLatin1(french ? "Annuler" : "Abbrechen"));
  }
  box.setDefaultButton(toQt(question.defaultAnswer));
  switch (box.exec()) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::Ok:
      return Answer::Ok;
    case QMessageBox::No:
      return Answer::No;
    default:
      // Escape or closing the box in a Yes/No question counts as No, because there is no Cancel;
      // in every other layout it counts as Cancel, including the Ok-only box.
      return question.buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
  }
}

// The box has a single Ok button, and how it was closed is not reported.
void QtDialogProvider::inform(QWidget* parent, const QString& title, const QString& text, Icon icon) {
  QMessageBox box(toQt(icon), title, text, QMessageBox::Ok, parent);
  box.exec();
}

std::optional<QString> QtDialogProvider::openFile(QWidget* parent, const FileRequest& request) {
  QFileDialog dialog(parent, request.title);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // Choosing a folder: the proposed name need not exist.
  dialog.setFileMode(request.folderOnly ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::ReadOnly, false);
  preset(dialog, request);
  // Only the first selected file is returned, and a rejected dialog gives an empty optional.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

std::optional<QString> QtDialogProvider::saveFile(QWidget* parent, const FileRequest& request) {
  QFileDialog dialog(parent, request.title);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // The option is the negation of confirmOverwrite, so a request left without it replaces files
  // without asking.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
  // With the suffix the dialog asks before replacing "name.dh" when "name" was typed.
  if (!request.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(request.defaultSuffix);
  preset(dialog, request);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

bool QtDialogProvider::setupPrinter(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  // Only whole-document printing is offered: no selection, no page range and no printing to a
  // file.
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  // On acceptance the dialog has written its choices into printer, which the caller then uses.
  return dialog.exec() == QDialog::Accepted;
}

std::optional<QFont> QtDialogProvider::chooseFont(QWidget* parent, const QFont&, const FontRequest& request) {
  PrintFontDialog dialog(request, parent);
  // Cancelling gives an empty optional, and the caller keeps its current font.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.selectedFont();
}

QStringList qtFilters(const QString& pairs) {
  const QStringList parts = pairs.split(QLatin1Char('|'));
  QStringList filters;
  // Entries are read in pairs, so a trailing "|" leaves an unpaired empty part that is dropped:
  // "CSV-Tabelle|*.csv|JSON|*.json|" gives two filters.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    // A pair with an empty name and an empty pattern is skipped.
    if (parts.at(i).isEmpty() && parts.at(i + 1).isEmpty()) continue;
    // The names of our filters often show their pattern already
    // ("MIRTA-Dateien  *.dh"); the dialog adds it once more in brackets.
    QString name = parts.at(i).trimmed();
    // "MIRTA-Dateien  *.dh" with "*.dh" becomes "MIRTA-Dateien (*.dh)". The size check keeps a
    // name that is only the pattern: "*.txt" stays "*.txt (*.txt)".
    if (name.endsWith(parts.at(i + 1)) && name.size() > parts.at(i + 1).size())
      name = name.left(name.size() - parts.at(i + 1).size()).trimmed();
    filters.append(name + QStringLiteral(" (") + parts.at(i + 1) + QLatin1Char(')'));
  }
  return filters;
}

}  // namespace mirta::gui
