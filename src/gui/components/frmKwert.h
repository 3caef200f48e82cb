// frmKwert ("Definition Bauteil"): edits one component at a time — method,
// designation, B, g, the layer table of two sections, the window and ground
// fields or an entered value — and recalculates it after every field left.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "components/replacement_offer.h"
#include "document/edits_components.h"
#include "model/messages.h"

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace mirta {
struct Component;
struct DocumentNotice;
struct Session;
}  // namespace mirta

namespace mirta::gui {

class FieldBinder;
class KeyPreview;
class Shell;
class WindowSketch;
struct CommitResult;

class frmKwert final : public QWidget {
 public:
  explicit frmKwert(Shell& shell, QWidget* parent = nullptr);
  ~frmKwert() override;

  // The activation step: captions, a handed-over number, the opening of the component.
  void activate();
  int current() const { return current_; }
  // Shows component n (1..150), as the component list hands it over.
  void openComponent(int n);

  QLineEdit* txtAr = nullptr;
  QPushButton* cmdPrev = nullptr;
  QPushButton* cmdNext = nullptr;
  QPushButton* cmdVerz = nullptr;
  QPushButton* cmdExit = nullptr;
  QComboBox* cboWahl = nullptr;
  QComboBox* cboKopie = nullptr;
  QLineEdit* txtBauteilbez = nullptr;
  QLineEdit* txtB = nullptr;
  QLineEdit* txtG = nullptr;
  QLineEdit* txtFa1 = nullptr;
  QLineEdit* txtK = nullptr;
  QLabel* lblFa2 = nullptr;
  QLabel* lblK = nullptr;
  std::array<QLabel*, 2> lblAbsch{};
  std::array<QLabel*, 2> lblTb{};
  // Layer table: codes, names, densities, conductivities at 1..9 (section 1)
  // and 21..29 (section 2); thickness 1..9; resistances 0..10 and 20..30.
  std::array<QLineEdit*, 30> txtCo{};
  std::array<QLineEdit*, 30> txtMat{};
  std::array<QLineEdit*, 30> txtRho{};
  std::array<QLineEdit*, 30> txtLa{};
  std::array<QLineEdit*, 10> txtD{};
  std::array<QLineEdit*, 31> txtR{};
  std::array<QLineEdit*, 2> txtRtb{};
  std::array<QLabel*, 10> lblsch{};
  std::array<QPushButton*, 10> cmdIns{};
  std::array<QPushButton*, 10> cmdDel{};
  QLabel* lblD0 = nullptr;
  QLabel* lblRoru = nullptr;
  QLabel* lblKukon = nullptr;
  // Ground fields.
  QLineEdit *txtLbo = nullptr, *txtBbo = nullptr, *txtPeri = nullptr, *txtWall = nullptr;
  QLineEdit *txtDeq = nullptr, *txtDeqb = nullptr, *txtZue = nullptr;
  QLineEdit *txtDrand = nullptr, *txtDn = nullptr, *txtRn = nullptr;
  QLabel* lblDeq = nullptr;
  // Window fields.
  QLineEdit *txtBmau = nullptr, *txtHmau = nullptr, *txtUglas = nullptr, *txtAnzglas = nullptr;
  QLineEdit *txtBglas = nullptr, *txtHglas = nullptr, *txtUrah = nullptr, *txtPsivrb = nullptr;
  QLineEdit* txtLvrb = nullptr;
  QLabel *lblFamau = nullptr, *lblFaglas = nullptr, *lblFarah = nullptr;
  WindowSketch* picSketch = nullptr;
  QLabel* lblMeld = nullptr;
  QLabel* lblMelo = nullptr;
  QLabel* lblHlz = nullptr;

  // The group containers (shown and hidden by method).
  QWidget* layerBox = nullptr;
  QWidget* groundBox = nullptr;
  QWidget* windowBox = nullptr;

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  struct LabelText {
    QLabel* label;
    const char* german;
    const char* french;
  };
  QLabel* caption(QWidget* parent, const char* name, const char* german, const char* french);
  void build();
  void buildLayerTable(QWidget* box);
  void buildGround(QWidget* box);
  void buildWindow(QWidget* box);
  void bindFields();
  void setCaptions();

  const Component& comp() const;
  // The component as the field binder stores into it (inside a change only).
  Component& bound();
  // The calculation of the component as a change, with the message lines.
  void recalc();
  void showCalcMessages();
  edits::ComponentCalc calcMode();
  void apply(Change change);
  // Runs a lookup list with the binder held; "" when nothing was chosen.
  std::string chooseRow(const std::string& key, std::vector<double> field);
  // Undo, redo or a new project: the component is shown as it is now.
  void documentChanged(const DocumentNotice& notice);
  // The display routine: shows the component, never changes it.
  void display();
  void displayLayers();
  void displayMaterial(int index);
  // The method list got the focus: messages cleared, the opening change, display.
  void refresh();
  void afterCommit(QLineEdit* field, const CommitResult& result);
  void codeLeft(int index, bool stored);
  void designationTyped(const QString& typed);
  void methodChosen(int index);
  void copyBoxLeft();
  void goTo(int number);
  void layerRowOperation(int row, bool insert, bool fromButton);
  void focusChanged(QWidget* old, QWidget* now);
  void fieldEntered(QWidget* field);
  void offerReplacement(ReplaceField field);
  bool keyPressed(QWidget* target, QKeyEvent* e);
  QWidget* arrowTarget(QWidget* from, bool down) const;
  void functionKey(QWidget* target, int key);
  void lookupCode(int index);
  void lookupEquivalentThickness();
  void showHelpLine(QWidget* field);
  void setCyan(QWidget* w, bool on);
  int codeIndex(const QWidget* w) const;

  Shell& shell_;
  Session& session_;
  char sep_;
  FieldBinder* binder_ = nullptr;
  KeyPreview* keys_ = nullptr;
  int current_ = 0;
  int subscription_ = 0;
  MessageSink sink_;
  // The binder stored the field last committed (its change ran the calculation).
  bool storedByBinder_ = false;
  std::vector<std::pair<QLineEdit*, edits::ComponentFieldRef>> fieldRefs_;
  bool rowChanged_ = false;
  bool displaying_ = false;
  bool refreshPending_ = false;
  bool closing_ = false;
  double lastNotice_ = -1;
  QString lastDesignation_;
  std::array<double, 5> oldValue_{};  // by ReplaceField
  // The field last entered: the focus coming back to it when the window is
  // active again (after a dialog, another window) is no new entry, so its old
  // value and proposals stay as they were.
  QWidget* entered_ = nullptr;
  int enteredComponent_ = 0;
  std::vector<QWidget*> section2_;
  std::vector<LabelText> labels_;
};

}  // namespace mirta::gui
