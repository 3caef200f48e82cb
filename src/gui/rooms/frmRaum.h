// frmRaum ("Berechnung Raum"): edits one room — designation, Ti, geometry,
// the table of up to 50 transmission lines (15 visible around the current
// line, which is edited in row 10), ventilation, heat-up and gains. Every
// committed field is stored, the room is recalculated with NcalcRa, the change
// detection runs and the screen is redrawn.
#pragma once

#include <QWidget>
#include <array>

#include "document/document_edits.h"
#include "model/messages.h"
#include "model/project.h"
#include "rooms/room_editor.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QKeyEvent;

namespace mirta::gui {

class FieldBinder;
class KeyPreview;
class Shell;
struct CommitResult;

class frmRaum final : public QWidget {
 public:
  explicit frmRaum(Shell& shell, QWidget* parent = nullptr);
  ~frmRaum() override;

  // The activation step: takes over SelNr (the main window's choice), opens
  // (edits::openRoomForEditing) and shows the room.
  void activate();
  // Opens room r for editing (the room list's choice); line > 0: with that
  // line in the edit row and the focus on its orientation (a finding's line).
  void openRoom(int r, int line = 0);
  int currentRoom() const { return r_; }
  int currentLine() const { return c_; }
  FieldBinder& binder() { return *binder_; }

  // One row of the line table (row 10 uses only n and fneu: the edit row).
  struct Row {
    QLabel *n = nullptr, *ori = nullptr, *art = nullptr, *fneu = nullptr, *bau = nullptr, *lt = nullptr,
           *bh = nullptr, *anz = nullptr, *aab = nullptr, *a = nullptr, *ku = nullptr, *fc = nullptr,
           *dtk = nullptr, *tj = nullptr, *tn = nullptr, *qt = nullptr;
  };

  // Header.
  QLineEdit* txtR = nullptr;
  QPushButton *cmdPrev = nullptr, *cmdNext = nullptr, *cmdVerz = nullptr;
  QComboBox* cboRbez = nullptr;
  QLabel *lblZon = nullptr, *lblTe = nullptr;
  QLineEdit* txtTi = nullptr;
  // Geometry.
  std::array<QLineEdit*, 9> txtLl{};
  QLabel *lblAb = nullptr, *lblVr = nullptr;
  // Line table.
  std::array<Row, 15> rows{};
  QLineEdit *txtOri = nullptr, *txtArt = nullptr, *txtBau = nullptr, *txtLt = nullptr, *txtBh = nullptr,
            *txtAnz = nullptr, *txtAab = nullptr, *txtA = nullptr, *txtKu = nullptr, *txtFc = nullptr,
            *txtDtkstern = nullptr, *txtTj = nullptr, *txtTn = nullptr, *txtQt = nullptr;
  QPushButton *cmdIns = nullptr, *cmdDel = nullptr;
  QPushButton *cmdMoveUpUpUp = nullptr, *cmdMoveUpUp = nullptr, *cmdMoveUp = nullptr, *cmdMoveDo = nullptr,
              *cmdMoveDoDo = nullptr, *cmdMoveDoDoDo = nullptr;
  QLabel* lblQtr = nullptr;
  // Ventilation, heat-up, gains and results.
  QLineEdit *txtVda = nullptr, *txtVsu = nullptr, *txtTsu = nullptr, *txtVsuj = nullptr, *txtTsuj = nullptr,
            *txtVmecinf = nullptr, *txtDtistern = nullptr, *txtFrh = nullptr, *txtFigain = nullptr;
  QLabel *lblVmin = nullptr, *lblVsufv = nullptr, *lblVsujfv = nullptr, *lblVinf = nullptr, *lblNth = nullptr,
         *lblVvr = nullptr, *lblQvr = nullptr, *lblQrh = nullptr, *lblQgain = nullptr, *lblQhr = nullptr;
  QLabel *lblMeld = nullptr, *lblMelo = nullptr, *lblHlz = nullptr;
  QMenu* mnuHerleitung = nullptr;  // "Herleitung..." on the result labels
  QPushButton* cmdExit = nullptr;

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  // frmRaum.cpp: construction and captions.
  void buildHeader(QGridLayout* grid);
  void buildLineTable(QGridLayout* grid);
  void buildVentilation(QGridLayout* grid);
  void bindFields();
  void setCaptions();
  // frmRaum_show.cpp: calculation and display.
  const Room& room() const;
  const RoomLine& line() const;
  // The room and line the binder stores into (only inside a change's step).
  Room& storedRoom();
  RoomLine& storedLine();
  // Applies a change of the room shown, then takes the net areas and tells a
  // failure of the calculation. True when the project changed.
  bool apply(Change change);
  // A change of the room shown by the editor (defaults, step, locks of the
  // current line, calculation).
  Change inputEdit(ChangeLabel label, edits::Step step);
  void afterCalculation();
  void openCurrentRoom();
  void enforceLineLocks();
  void commitDesignation();
  void documentChanged(const DocumentNotice& notice);
  void ShowRoom();
  void ShowLines();
  void LockLineFields();
  void setLocked(QLineEdit* edit, bool locked, bool keepTabStop = false);
  void afterCommit(QLineEdit* edit, const CommitResult& result);
  // frmRaum_keys.cpp: focus, proposals, line flow and keys.
  void enterField(QWidget* field);
  void enterOrientation();
  void lineFlow(QLineEdit* edit);
  bool flowAllowed() const;
  bool handleKey(QWidget* target, QKeyEvent* key);
  bool orientationKey(int key);
  bool refuseUnknownOrientation();
  void unknownOrientation();
  bool functionKeyF2(QWidget* target, int key);
  bool arrowKey(QWidget* target, int key);
  void storedByKey();
  void moveFocus(QWidget* to);
  void moveLine(LineMove move);
  void insertOrDelete(bool insert, bool fromButton);
  void copyLines();
  void stepRoom(int delta);
  void roomEntered();
  // frmRaum_derivation.cpp: the derivation window of the room.
  void buildDerivationMenu();
  void openDerivation();
  void tellDerivation();
  // The help line of a field (the default one for other widgets).
  QString helpLineFor(QWidget* field) const;
  void commitOnClose();

  Shell& shell_;
  Session& session_;
  FieldBinder* binder_ = nullptr;
  KeyPreview* keys_ = nullptr;
  MessageSink sink_;
  std::array<float, kMaxLine + 1> A_{};

  int r_ = 0;  // current room (0 once closed)
  int c_ = 1;  // current line
  int subscription_ = 0;
  bool designationPending_ = false;  // the designation was typed and is not stored yet
  int16_t tsu_ = 0;                  // the supply temperature field's value
  bool highRoom_ = false;            // mean height 4 m or more: dTk*, dTi* open
  bool newLine_ = false;             // a new line is being entered (A_ proposal)
  bool advance_ = false;             // the next entry into txtOri moves one line down
  bool key_ = false;                 // the field is being left by an arrow or function key
  bool help_ = false;                // F1 is being handled
  bool closing_ = false;
  bool showing_ = false;  // the screen is being redrawn (no commits from combo changes)
  int leaveReason_ = 0;   // Qt::FocusReason of the last focus loss
  QString shownError_, shownWarning_;
};

}  // namespace mirta::gui
