// frmBaukat ("Konfigurieren Baustoffkatalog"): the material catalog editor.
// Opened from the main window's menu, or modally from the "Codes" lookup list
// (Handover "VonMultiCodes"). Lists the catalog, stores an entry with its
// checks and questions, takes over code ranges from a second catalog file
// (catalog B), shifts codes with Insert and Delete while no project file is
// open, and saves the program's catalog file.
#pragma once

#include <QWidget>
#include <vector>

#include "model/project.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace mirta::gui {

class KeyPreview;
class Shell;

class frmBaukat final : public QWidget {
 public:
  explicit frmBaukat(Shell& shell, QWidget* parent = nullptr);
  ~frmBaukat() override;

  // Captions in the language of the moment.
  void activate();
  // Rebuilds the list at its scroll position.
  void refreshList();
  // Loads the entry of a code into the edit fields.
  void loadCode(int code);

  QLabel* lblLst = nullptr;
  QListWidget* lstBaukat = nullptr;
  QLabel* lblCo = nullptr;
  QLineEdit* txtCo = nullptr;
  QLineEdit* txtMat = nullptr;
  QLabel* lblRho = nullptr;
  QLineEdit* txtRho = nullptr;
  QLabel* lblLa = nullptr;
  QLineEdit* txtLa = nullptr;
  QLabel* lblBem = nullptr;
  QLineEdit* txtMatbem = nullptr;
  QPushButton* cmdDef = nullptr;
  QPushButton* cmdSave = nullptr;
  QLabel* lbBaukatB = nullptr;
  QPushButton* cmdOpen = nullptr;
  QLabel* lblDatei = nullptr;
  QLabel* lbCoBvon = nullptr;
  QLineEdit* txtCoBvon = nullptr;
  QLabel* lbCoBbis = nullptr;
  QLineEdit* txtCoBbis = nullptr;
  QLabel* lbCoAvon = nullptr;
  QLineEdit* txtCoAvon = nullptr;
  QLabel* lbCoAbis = nullptr;
  QLabel* lblCoAbis = nullptr;
  QLabel* lblMeld = nullptr;
  QLabel* lblHlz = nullptr;
  QPushButton* cmdExit = nullptr;

  // Catalog B, held while the editor is open.
  const std::vector<Material>& catalogB() const { return catalogB_; }

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void define();
  void store();
  void takeOver();
  void save();
  void openCatalogB();
  void enableTakeOver(bool enabled);
  void showCoAbis();
  bool listKey(int key);
  void clearEditFields();
  // Follows the document's notices (on) or no more (off).
  void listen(bool on);

  Shell& shell_;
  Session& session_;
  KeyPreview* keys_ = nullptr;
  std::vector<Material> catalogB_ = std::vector<Material>(kMaxMaterial + 1);
  int subscription_ = 0;
};

}  // namespace mirta::gui
