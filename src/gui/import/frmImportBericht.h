// frmImportBericht: the report of an import, shown after it and printable.
// The text comes from the core; the window shows it in a fixed-pitch font,
// prints it on the platform's printer and closes with Escape.
#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPrinter;
class QPushButton;

namespace mirta::gui {

class DialogProvider;

class frmImportBericht final : public QDialog {
  Q_OBJECT

 public:
  frmImportBericht(const QString& title, const QString& text, int sprak, DialogProvider& dialogs,
                   QPrinter& printer, QWidget* parent = nullptr);

  QPlainTextEdit* txtBericht = nullptr;
  QPushButton* cmdDrucken = nullptr;
  QPushButton* cmdExit = nullptr;

 private:
  void print();

  DialogProvider& dialogs_;
  QPrinter& printer_;
};

}  // namespace mirta::gui
