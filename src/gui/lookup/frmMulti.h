// frmMulti: the modal lookup list an editor opens with F2. The caller puts
// the list's key into Handover ("Codes", "Arten", "AequiDick", "Innentemp",
// "MindestLW"); the window takes it, clears Handover, and on a choice puts
// the chosen row's full text into it (see lookup_call.h).
#pragma once

#include <QDialog>

#include "lookup/lookup_lists.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace mirta {
struct Session;
}

namespace mirta::gui {

class KeyPreview;
class Shell;

class frmMulti final : public QDialog {
 public:
  explicit frmMulti(Shell& shell, QWidget* parent = nullptr);
  ~frmMulti() override;

  const lookup::LookupList& list() const { return list_; }

  QLabel* lblTit1 = nullptr;
  QLabel* lblTit2 = nullptr;
  QListWidget* lstKlima = nullptr;
  QPushButton* cmdWahl = nullptr;
  QPushButton* cmdDef = nullptr;
  QPushButton* cmdPrint = nullptr;
  QPushButton* cmdX = nullptr;

  // Minimum height; a remembered height above it is restored.
  static constexpr int kMinHeight = 220;

  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void fill();
  void choose();
  void openCatalog();
  void print();

  Shell& shell_;
  Session& session_;
  lookup::LookupList list_;
  KeyPreview* keys_ = nullptr;
};

}  // namespace mirta::gui
