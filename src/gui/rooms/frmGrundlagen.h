// frmGrundlagen ("Grundlagen" / "Bases"): reference station, shielding,
// altitude, the climate and air values and the zone table of the project.
// Every committed field is one change of the project document with its
// defaults, check (CheckBasics) and results rule, and is redisplayed; undo
// and redo in any window redisplay it. The zone table shows the
// current row c in edit boxes, the ten rows before it and the three after it.
#pragma once

#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "document/project_document.h"
#include "rooms/zone_table.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QGridLayout;

namespace mirta {
struct Session;
struct MessageSink;
}  // namespace mirta

namespace mirta::gui {

class FieldBinder;
class KeyPreview;
class Shell;
struct CommitResult;

class frmGrundlagen final : public QWidget {
 public:
  explicit frmGrundlagen(Shell& shell, QWidget* parent = nullptr);
  ~frmGrundlagen() override;

  // The activation step: captions, zone results, defaults and validation.
  void activate();
  // The current zone row (1..150).
  int currentRow() const { return c_; }

  // General data.
  QComboBox* cboGlage = nullptr;
  QComboBox* cboStation = nullptr;
  QLineEdit* txtHum = nullptr;
  QLineEdit* txtHumst = nullptr;
  QLineEdit* txtTenorm = nullptr;
  QLineEdit* txtTe0 = nullptr;
  QLineEdit* txtGleinat = nullptr;
  QLineEdit* txtN50 = nullptr;
  QLabel* lblDthum = nullptr;
  QLabel* lblCpvol = nullptr;
  QLabel* lbAllg = nullptr;
  QLabel* lbGlage = nullptr;
  QLabel* lbStation = nullptr;
  QLabel* lbHum = nullptr;
  QLabel* lbHumst = nullptr;
  QLabel* lbTenorm = nullptr;
  QLabel* lbTe0 = nullptr;
  QLabel* lbDthum = nullptr;
  QLabel* lbCpvol = nullptr;
  QLabel* lbGleinat = nullptr;
  QLabel* lbN50 = nullptr;
  QLabel* lbZonen = nullptr;

  // The edit row of the zone table.
  QLineEdit* txtZon = nullptr;
  QLineEdit* txtR1 = nullptr;
  QLineEdit* txtR2 = nullptr;
  QLineEdit* txtHub = nullptr;
  QLineEdit* txtCda = nullptr;
  QLineEdit* txtHr = nullptr;
  QLineEdit* txtDh = nullptr;

  // Row operations.
  QPushButton* cmdIns = nullptr;
  QPushButton* cmdDel = nullptr;
  QPushButton* cmdMoveUpUpUp = nullptr;
  QPushButton* cmdMoveUpUp = nullptr;
  QPushButton* cmdMoveUp = nullptr;
  QPushButton* cmdMoveDo = nullptr;
  QPushButton* cmdMoveDoDo = nullptr;
  QPushButton* cmdMoveDoDoDo = nullptr;

  QLabel* lblMeld = nullptr;
  QLabel* lblMelo = nullptr;
  QLabel* lblHlz = nullptr;
  QPushButton* cmdExit = nullptr;

  // The 14 table rows (0..9 before c, 10 = c, 11..13 after c) and the
  // totals line; columns as ZoneRowTexts.
  static constexpr int kRowsBefore = 10;
  static constexpr int kRowsAfter = 3;
  static constexpr int kTableRows = kRowsBefore + 1 + kRowsAfter;
  enum Column {
    ColNumber,
    ColZon,
    ColR1,
    ColR2,
    ColHub,
    ColCda,
    ColHr,
    ColDh,
    ColDttau,
    ColAr,
    ColNth,
    ColQvsup,
    ColQve,
    ColQhl,
    kColumns
  };
  // nullptr where the edit row has its boxes.
  QLabel* cell(int tableRow, Column column) const { return cells_[static_cast<size_t>(tableRow)][column]; }
  QLabel* total(Column column) const { return totals_[column]; }

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void buildWidgets();
  void buildZoneTable(QGridLayout* grid, int top);
  void bindFields();
  void setCaptions();
  void buildLists();

  void afterCommit(QLineEdit* field, const CommitResult& result);
  // Validation and the message lines.
  // withDefaults: the defaults too (every path but the row operations).
  void validate(bool withDefaults = true);
  // The messages of a check of the values as they are, without writing them.
  void showCheck(bool showFailures = true);
  void report(MessageSink& sink, bool showFailures);
  // The defaults and the check as a change of the document (nothing where
  // they hold already); the check's messages go to sink.
  void CheckBasicsMessages(MessageSink& sink, bool withDefaults = true);
  // Hands a change to the document; true when it changed the project.
  bool applyChange(Change change);
  void onDocumentNotice(const DocumentNotice& notice);
  // The name of a field's change ("n50", "Zone 3: hr").
  ChangeLabel fieldLabel(QLineEdit* field) const;
  // Defaults, scalars, zone rows and zone results.
  void ShowBasics();
  void ShowZones();
  void ShowZoneResults();
  void enableClimateFields();

  bool handleKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers);
  void goToRow(int row);
  void insertRow(bool validateAfter);
  void deleteRow(bool validateAfter);
  void moveRow(ZoneMove where);
  void proposeFromRowAbove(QLineEdit* field);
  QString helpFor(QWidget* field) const;

  Shell& shell_;
  Session& session_;
  FieldBinder* binder_ = nullptr;
  KeyPreview* keys_ = nullptr;
  int c_ = 1;
  int listener_ = 0;
  int builtSprak_ = -1;
  std::vector<std::string> builtStations_;
  bool flowPending_ = false;  // txtDh left by Tab or Enter: the next row follows
  bool closing_ = false;
  bool keptOldValue_ = false;
  bool tenormTyped_ = false;  // Te,Ref typed into: leaving it confirms it  // a commit refused its value: say
                              // so after the validation
  std::array<std::array<QLabel*, kColumns>, kTableRows> cells_{};
  std::array<QLabel*, kColumns> totals_{};
  std::array<QLabel*, kColumns> heads_{};
  std::array<QLabel*, kColumns> units_{};
};

}  // namespace mirta::gui
