// frmRaum: entering fields (proposals, help line), the line flow, the keys,
// the line and room buttons and the copy-lines dialog.
#include <QColor>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <algorithm>
#include <optional>

#include "document/edits_rooms.h"
#include "gui/lookup/lookup_call.h"
#include "gui/rooms/frmRaZeKop.h"
#include "gui/rooms/frmRaum.h"
#include "gui/ui/dialogs.h"
#include "gui/ui/field_binding.h"
#include "gui/ui/message_lines.h"
#include "gui/ui/shell.h"
#include "gui/ui/styles.h"
#include "gui/ui/text_qt.h"
#include "gui/ui/window_manager.h"
#include "lookup/lookup_lists.h"
#include "model/numeric.h"
#include "rooms/room_view.h"

namespace mirta::gui {

namespace {

// Hands over to styles::paintFocus. eventFilter turns it on at FocusIn and off at FocusOut, only
// for the designation and the two room buttons.
void setCyan(QWidget* w, bool on) { styles::paintFocus(w, on); }

}  // namespace

// Swallows the wheel over the designation. FocusIn and FocusOut drive the room, line and field
// entry; every other event goes on to QWidget. Focus events return false, so the widget still
// handles them itself.
bool frmRaum::eventFilter(QObject* watched, QEvent* e) {
  const QEvent::Type type = e->type();
  // The wheel over the designation would replace it by a list entry the user never chose.
  if (type == QEvent::Wheel && watched == cboRbez) return true;
  if (type != QEvent::FocusIn && type != QEvent::FocusOut) return QWidget::eventFilter(watched, e);
  // The cast holds because only FocusIn and FocusOut get this far.
  const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
  auto* widget = static_cast<QWidget*>(watched);
  const bool isButton = watched == cmdPrev || watched == cmdNext;
  if (type == QEvent::FocusIn) {
    // Focus returning from a popup (list or menu) is no new entry: proposals and room entry are
    // not run again.
    if (reason == Qt::PopupFocusReason) return false;
    // Tab chose this field before the field being left was committed, and
    // that commit locked it (a Chi component locks L, B,H and A_): Tab goes on
    // to the next field that is open.
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) &&
        !(widget->focusPolicy() & Qt::TabFocus)) {
      // true moves forward for Tab, false backward for Backtab. The locked field gives up the
      // focus at once.
      focusNextPrevChild(reason == Qt::TabFocusReason);
      return false;
    }
    // The designation also on the first show of the window (and on returning to it).
    if (reason == Qt::ActiveWindowFocusReason && watched != cboRbez) return false;
    if (watched == cboRbez) {
      setCyan(cboRbez, true);
      roomEntered();
    } else if (isButton) {
      setCyan(widget, true);
    } else if (qobject_cast<QLineEdit*>(watched)) {
      enterField(widget);
    }
    return false;
  }
  // On leaving for a popup, leaveReason_ keeps its old value, since the field was not really left.
  if (reason == Qt::PopupFocusReason) return false;
  // flowAllowed reads this: only a Tab leave lets afterCommit's lineFlow jump.
  leaveReason_ = reason;
  if (watched == cboRbez || isButton) setCyan(widget, false);
  // The designation is stored when it is left.
  if (watched == cboRbez && !closing_ && session_.app.UnloadAll == 0) commitDesignation();
  return false;
}

// openCurrentRoom calculates the room before c_ is taken from LineMax, and ShowRoom then shows the
// result. For example, LineMax 0 gives c_ 0, which ShowLines clamps to 1. The derivation window is
// told last, so it sees the calculated room.
void frmRaum::roomEntered() {
  txtR->setText(QString::number(r_));
  openCurrentRoom();
  c_ = room().LineMax;
  ShowRoom();
  enforceLineLocks();
  lblHlz->setText(defaultHelpText(session_.settings.Sprak));
  tellDerivation();
}

// Only line edits get a field-specific help line. Fields not listed use RoomField::Other, and
// RoomHelpLine also gets the room and current line.
QString frmRaum::helpLineFor(QWidget* field) const {
  if (!field || !qobject_cast<QLineEdit*>(field)) return defaultHelpText(session_.settings.Sprak);
  RoomField kind = RoomField::Other;
  if (field == txtOri)
    kind = RoomField::Ori;
  else if (field == txtTi)
    kind = RoomField::Ti;
  else if (field == txtArt)
    kind = RoomField::Art;
  else if (field == txtVda)
    kind = RoomField::Vda;
  else if (field == txtDtkstern)
    kind = RoomField::Dtk;
  else if (field == txtDtistern)
    kind = RoomField::Dti;
  else if (field == txtFc)
    kind = RoomField::Fc;
  else if (field == txtAab)
    kind = RoomField::Aab;
  else if (field == txtLt)
    kind = RoomField::Lt;
  return qs(RoomHelpLine(session_, r_, c_, kind));
}

void frmRaum::enterField(QWidget* field) {
  lblHlz->setText(helpLineFor(field));

  // Callers pass only line edits: eventFilter checks for them, and functionKeyF2 passes txtAab.
  auto* edit = static_cast<QLineEdit*>(field);
  // A proposal only replaces the text, and only in an editable field. It is stored when the field
  // is committed.
  auto propose = [&](std::optional<float> v) {
    if (v && !edit->isReadOnly()) edit->setText(binder_->displayText(edit, *v));
  };
  const Project& p = session_.project;
  const RoomLine& ln = line();
  // The orientation field moves between lines instead of proposing a value.
  if (field == txtOri) {
    enterOrientation();
    return;
  }
  for (int i = 0; i < 9; ++i)
    if (field == txtLl[static_cast<size_t>(i)]) propose(ProposeDimension(p, r_, i));
  if (field == txtLt) propose(ProposeLength(p, r_, c_));
  if (field == txtBh) propose(ProposeWidthHeight(p, r_, c_));
  // A line with an orientation but count 0 proposes 1.
  if (field == txtAnz && ln.Anz == 0 && ln.Ori > 0) propose(1.0f);
  // A set Tj above Tn is proposed. For example, Tj 20 and Tn 0 proposes 20.
  if (field == txtTn && ln.Tn < ln.Tj && ln.Tj != 0) propose(ln.Tj);
  // A new line proposes the openings above it as its deduction; the
  // proposal is stored when the field is left.
  if (field == txtAab && newLine_ && !txtAab->isReadOnly())
    txtAab->setText(binder_->displayText(txtAab, ProposeDeduction(p, r_, c_)));
}

// advance_, set by lineFlow when Tab leaves Tn on a filled line, moves to the next line exactly
// once. The line is then redisplayed and locked, and it counts as new while its orientation is 0.
void frmRaum::enterOrientation() {
  highRoom_ = AreasOfCalculatedRoom(session_.project, r_).highRoom;
  if (advance_) {
    ++c_;
    advance_ = false;
  }
  ShowLines();
  LockLineFields();
  enforceLineLocks();
  newLine_ = line().Ori == 0;
}

// Automatic jumps only after a Tab leave, not during key-driven moves, help, closing or unloading.
// They never happen from the last line, so c_ cannot pass kMaxLine.
bool frmRaum::flowAllowed() const {
  return !key_ && !help_ && !closing_ && leaveReason_ == Qt::TabFocusReason && c_ < kMaxLine &&
         session_.app.UnloadAll == 0;
}

// After Tn, back to the orientation (on the next line when this one is filled). An empty
// orientation skips to the room fields. An empty dimension 3 or 6 returns to the orientation.
void frmRaum::lineFlow(QLineEdit* edit) {
  if (!flowAllowed()) return;
  if (edit == txtTn) {
    advance_ = line().Ori != 0;
    txtOri->setFocus(Qt::OtherFocusReason);
  } else if (edit == txtOri && line().Ori == 0) {
    txtVda->setFocus(Qt::OtherFocusReason);
  } else if ((edit == txtLl[3] || edit == txtLl[6]) && edit->text().trimmed().isEmpty()) {
    txtOri->setFocus(Qt::OtherFocusReason);
  }
}

// key_ is true during setFocus, so the commit this move causes does not trigger lineFlow. The old
// value is restored, so orientationKey's own key_ stays set.
void frmRaum::moveFocus(QWidget* to) {
  const bool was = key_;
  key_ = true;
  to->setFocus(Qt::OtherFocusReason);
  key_ = was;
}

// Returns true when the key is consumed. The order matters: an unknown orientation is caught
// before Enter can move on.
bool frmRaum::handleKey(QWidget* target, QKeyEvent* e) {
  const int k = e->key();
  if (k == Qt::Key_F1) {
    // help_ blocks the line flow, and the binder is suspended while the help window holds the
    // focus.
    help_ = true;
    binder_->setSuspended(true);
    shell_.showHelp("5_Raeume.hlp", "5 Locaux.hlp");
    binder_->setSuspended(false);
    help_ = false;
    return true;
  }
  // An unknown orientation word: the cursor stays in the field.
  const bool leaves = k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_Return || k == Qt::Key_Enter ||
                      k == Qt::Key_Up || k == Qt::Key_Down;
  if (target == txtOri && leaves && refuseUnknownOrientation()) return true;
  if ((k == Qt::Key_Return || k == Qt::Key_Enter) &&
      (qobject_cast<QLineEdit*>(target) || target == cboRbez)) {
    // Enter moves on like Tab in line edits and in the designation.
    focusNextChild();
    return true;
  }
  // The derivation of the room's results.
  if (k == Qt::Key_E && (e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier |
                                           Qt::MetaModifier)) == Qt::ControlModifier) {
    openDerivation();
    return true;
  }
  // Previous and next room by keyboard.
  if ((k == Qt::Key_PageUp || k == Qt::Key_PageDown) && !(e->modifiers() & Qt::ControlModifier)) {
    stepRoom(k == Qt::Key_PageUp ? -1 : 1);
    return true;
  }
  // In the designation the arrows move on, as everywhere in this window; the
  // list opens with Alt+Down or F4, and only a row chosen there replaces the text.
  if (target == cboRbez && (k == Qt::Key_Up || k == Qt::Key_Down) && !(e->modifiers() & Qt::AltModifier)) {
    // Up is consumed without moving; Down goes to the first dimension.
    if (k == Qt::Key_Down) moveFocus(txtLl[0]);
    return true;
  }
  if (target == txtOri && orientationKey(k)) return true;
  // F2 is always consumed there; F3 and F4 only in txtLt.
  if (k == Qt::Key_F2 || k == Qt::Key_F3 || k == Qt::Key_F4) return functionKeyF2(target, k);
  if (k == Qt::Key_Up || k == Qt::Key_Down) return arrowKey(target, k);
  return false;
}

bool frmRaum::refuseUnknownOrientation() {
  if (ReadOrientation(ss(txtOri->text()))) return false;
  unknownOrientation();
  return true;
}

void frmRaum::unknownOrientation() {
  // The line keeps its orientation; the word stays selected for correcting.
  sink_.setError(UnknownOrientationMessage(session_.settings.Sprak, ss(txtOri->text())));
  showMessages(lblMeld, lblMelo, sink_);
  txtOri->selectAll();
}

// F5 deletes and F6 inserts the current line; F7 copies lines except on the last line. Up and Down
// commit the orientation under key_ before changing lines, so no flow jump interferes.
bool frmRaum::orientationKey(int k) {
  switch (k) {
    case Qt::Key_F5:
      insertOrDelete(false, false);
      return true;
    case Qt::Key_F6:
      insertOrDelete(true, false);
      return true;
    case Qt::Key_F7:
      if (c_ < kMaxLine) copyLines();
      return true;
    case Qt::Key_Up:
      if (c_ == 1) {
        moveFocus(txtLl[0]);
        return true;
      }
      key_ = true;
      binder_->commit(txtOri);
      --c_;
      enterOrientation();
      txtOri->selectAll();
      key_ = false;
      return true;
    case Qt::Key_Down:
      key_ = true;
      binder_->commit(txtOri);
      // Down moves to the next line only from a filled line. For example, c_ 3 with orientation 0
      // goes to Vda instead.
      if (line().Ori != 0 && c_ < kMaxLine) {
        ++c_;
        enterOrientation();
        txtOri->selectAll();
      } else {
        moveFocus(txtVda);
      }
      key_ = false;
      return true;
    default:
      return false;
  }
}

bool frmRaum::functionKeyF2(QWidget* target, int k) {
  // A lookup list run modally; the chosen row, or nothing when cancelled or
  // when the list is not available. The list opens on the row of the value
  // the field holds.
  auto lookup = [this](const char* key, double value) {
    binder_->setSuspended(true);
    // A value of 0 opens the list with no preselected row.
    auto row = chooseFromLookup(shell_, key, value != 0 ? std::vector<double>{value} : std::vector<double>{});
    binder_->setSuspended(false);
    return row;
  };
  const int sprak = session_.settings.Sprak;
  const RoomLine& ln = line();
  if (k == Qt::Key_F2 && target == txtTi) {
    if (auto row = lookup("Innentemp", room().Ti)) {
      int16_t ti = 0;
      // A temperature that does not fit in int16 is stored as 0.
      if (!toInt16(lookup::TemperatureFromInnentempRow(*row), ti)) ti = 0;
      apply(inputEdit(edits::roomInputLabel(RoomInput::Ti, r_, c_),
                      [this, ti](Session&) { storedRoom().Ti = ti; }));
      storedByKey();
      moveFocus(txtLl[0]);
    }
    return true;
  }
  if (k == Qt::Key_F2 && target == txtVda) {
    if (auto row = lookup("MindestLW", room().Vda)) {
      const auto vda = static_cast<float>(lookup::AirChangeFromMindestLWRow(*row));
      apply(inputEdit(edits::roomInputLabel(RoomInput::Vda, r_, c_),
                      [this, vda](Session&) { storedRoom().Vda = vda; }));
      storedByKey();
      // An air change of 0 shows as an empty field.
      if (room().Vda == 0) txtVda->clear();
      moveFocus(txtVsu);
    }
    return true;
  }
  if (k == Qt::Key_F2 && target == txtArt) {
    if (auto row = lookup("Arten", ln.Art)) {
      // A component number outside 1 to kMaxComponent is refused with a message and stores
      // nothing.
      if (const int art = lookup::ComponentFromArtenRow(*row); art >= 1 && art <= kMaxComponent) {
        apply(inputEdit(edits::roomInputLabel(RoomInput::Art, r_, c_),
                        [this, art](Session&) { storedLine().Art = static_cast<int16_t>(art); }));
        storedByKey();
        moveFocus(txtLt);
      } else {
        shell_.dialogs().inform(this, qs(session_.app.Titel), QStringLiteral("Fehler Typen unverträglich"));
      }
    }
    return true;
  }
  if (k == Qt::Key_F2 && target == txtFc) {
    if (sprak == 2 || sprak == 3) shell_.showStandardPicture("A.2.1");
    return true;
  }
  if (k == Qt::Key_F2 && (target == txtDtkstern || target == txtDtistern)) {
    shell_.showStandardPicture("A.2.6");
    return true;
  }
  // F2 proposes the deduction again, even on a line that is not new.
  if (k == Qt::Key_F2 && target == txtAab) {
    newLine_ = true;
    enterField(txtAab);
    txtAab->selectAll();
    return true;
  }
  // F2 sums the length, F3 the heights, F4 the perimeter. A result also sets the count to 1; no
  // result changes nothing.
  if (target == txtLt) {
    const BridgeSum kind = k == Qt::Key_F2   ? BridgeSum::Length
                           : k == Qt::Key_F3 ? BridgeSum::Heights
                                             : BridgeSum::Perimeter;
    if (auto length = ThermalBridgeLength(session_.project, r_, c_, kind)) {
      const float lt = *length;
      apply(inputEdit(edits::roomInputLabel(RoomInput::Lt, r_, c_), [this, lt](Session&) {
        storedLine().Lt = lt;
        storedLine().Anz = 1;
      }));
      binder_->show(txtLt);
      binder_->show(txtAnz);
      txtLt->selectAll();
    }
    return true;
  }
  // F2 never reaches a field; F3 and F4 outside txtLt go on.
  return k == Qt::Key_F2;
}

void frmRaum::storedByKey() {
  // The change has calculated the room: the screen follows.
  ShowRoom();
}

// Locked (read-only) fields are skipped. For example, with Fc and Aab both locked, Up from Tj goes
// to Anz.
bool frmRaum::arrowKey(QWidget* target, int k) {
  auto open = [](QLineEdit* e) { return !e->isReadOnly(); };
  QWidget* to = nullptr;
  QWidget* belowAab = open(txtAab) ? static_cast<QWidget*>(txtAab) : txtAnz;
  QWidget* aboveTj = open(txtFc) ? static_cast<QWidget*>(txtFc) : belowAab;
  if (k == Qt::Key_Up) {
    for (int i = 0; i < 9; ++i)
      if (target == txtLl[static_cast<size_t>(i)])
        to = i == 0 ? static_cast<QWidget*>(cboRbez) : txtLl[static_cast<size_t>(i - 1)];
    if (target == txtTi)
      to = cboRbez;
    else if (target == txtArt)
      to = txtOri;
    else if (target == txtLt)
      to = txtArt;
    else if (target == txtBh)
      to = txtLt;
    else if (target == txtAnz)
      to = open(txtBh) ? txtBh : open(txtLt) ? txtLt : txtArt;
    else if (target == txtAab)
      to = txtAnz;
    else if (target == txtFc || target == txtDtkstern)
      to = belowAab;
    else if (target == txtTj)
      to = aboveTj;
    else if (target == txtTn)
      to = open(txtTj) ? txtTj : aboveTj;
    else if (target == txtVda)
      to = txtOri;
    else if (target == txtVsu || target == txtTsu)
      to = target == txtVsu ? txtVda : txtVsu;
    else if (target == txtVsuj)
      to = txtVsu;
    else if (target == txtTsuj)
      to = txtVsuj;
    else if (target == txtVmecinf)
      to = txtVsuj;
    else if (target == txtDtistern || target == txtFrh)
      to = txtVmecinf;
    else if (target == txtFigain)
      to = txtFrh;
  } else {
    // Only these fields move down; for the others false leaves Down to the field.
    if (target == txtLl[0])
      to = txtOri;
    else if (target == txtVda)
      to = txtVsu;
    else if (target == txtVsu)
      to = txtVsuj;
    else if (target == txtVsuj)
      to = txtVmecinf;
    else if (target == txtVmecinf || target == txtDtistern)
      to = txtFrh;
  }
  if (!to) return false;
  moveFocus(to);
  return true;
}

// The room is calculated with the insert or delete. newLine_ is set again after the focus move,
// because entering the orientation resets it: an inserted line always counts as new.
void frmRaum::insertOrDelete(bool insert, bool fromButton) {
  // Line 50 itself is never inserted or deleted.
  if (c_ < 1 || c_ >= kMaxLine) return;
  apply(
      edits::calculatingRoom(insert ? edits::insertLine(r_, c_, &sink_) : edits::deleteLine(r_, c_, &sink_)));
  if (insert) newLine_ = true;
  ShowRoom();
  enforceLineLocks();
  if (fromButton && !txtOri->hasFocus()) moveFocus(txtOri);
  newLine_ = insert || line().Ori == 0;
  txtOri->selectAll();
}

// m.line starts at c_, and edits::moveLine reports the line where the moved line ends up. Focus
// goes to the orientation except for a Down move without focusOrientation.
void frmRaum::moveLine(LineMove move) {
  MoveResult m;
  m.line = c_;
  apply(edits::moveLine(r_, c_, move, &m));
  c_ = m.line;
  ShowLines();
  LockLineFields();
  enforceLineLocks();
  if ((move != LineMove::Down || m.focusOrientation) && !txtOri->hasFocus()) moveFocus(txtOri);
  if (txtOri->hasFocus()) {
    newLine_ = line().Ori == 0;
    txtOri->selectAll();
  }
}

void frmRaum::stepRoom(int delta) {
  // A field being typed in belongs to the room shown: it is left (and
  // committed) before the room changes. A click on the button has moved the
  // focus already; Page Up, Page Down and the Alt keys have not.
  QWidget* f = focusWidget();
  // The designation's own editor is excluded; any other field is left first, so it commits to the
  // room shown.
  if (qobject_cast<QLineEdit*>(f) && f != cboRbez->lineEdit()) moveFocus(cboRbez);
  // Stored before r_ changes, so the designation goes to the old room.
  commitDesignation();
  // For example, room 1 stepped by -1 stays room 1.
  r_ = std::clamp(r_ + delta, 1, kMaxRoom);
  txtR->setText(QString::number(r_));
  // When the designation already has the focus, no FocusIn comes, so the room is entered directly.
  if (cboRbez->hasFocus())
    roomEntered();
  else
    moveFocus(cboRbez);
}

// The dialog lives in its own scope and is destroyed before the binder resumes. afterCalculation
// then picks up the areas and notices of its changes before the redisplay.
void frmRaum::copyLines() {
  binder_->setSuspended(true);
  {
    frmRaZeKop dialog(shell_, this, r_, c_);
    dialog.exec();
  }
  binder_->setSuspended(false);
  afterCalculation();
  ShowRoom();
  txtOri->setFocus(Qt::OtherFocusReason);
  txtOri->selectAll();
}

}  // namespace mirta::gui
