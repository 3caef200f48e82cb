// frmRaum: activation, the changes of the room shown, redisplay and closing.
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <string>

#include "document/edits_rooms.h"
#include "files/project_state.h"
#include "gui/rooms/frmRaum.h"
#include "gui/ui/field_binding.h"
#include "gui/ui/message_lines.h"
#include "gui/ui/shell.h"
#include "gui/ui/styles.h"
#include "gui/ui/text_qt.h"
#include "model/numeric.h"
#include "model/text.h"
#include "rooms/room_calc.h"
#include "rooms/room_list.h"
#include "rooms/room_view.h"

namespace mirta::gui {

namespace {

void setText(QLabel* l, const std::string& text, const std::string& tip = {}) {
  const QString t = qs(text);
  if (l->text() != t) l->setText(t);
  const QString tt = qs(tip);
  if (l->toolTip() != tt) l->setToolTip(tt);
}

void setText(QLineEdit* e, const std::string& text) {
  const QString t = qs(text);
  if (e->text() != t) e->setText(t);
}

void setTip(QWidget* w, const std::string& tip) {
  const QString tt = qs(tip);
  if (w->toolTip() != tt) w->setToolTip(tt);
}

// A result field in the warning colour, or in the window colour.
void setWarningColour(QLabel* l, bool warn) {
  if (l->property("warn").toBool() == warn) return;
  l->setProperty("warn", warn);
  l->setStyleSheet(warn ? styles::warningBackground() : QString());
}

}  // namespace

const Room& frmRaum::room() const {
  return session_.project.rooms[static_cast<size_t>(std::clamp(r_, 1, kMaxRoom))];
}
const RoomLine& frmRaum::line() const {
  return room().lines[static_cast<size_t>(std::clamp(c_, 1, kMaxLine))];
}
Room& frmRaum::storedRoom() {
  return session_.project.rooms[static_cast<size_t>(std::clamp(r_, 1, kMaxRoom))];
}
RoomLine& frmRaum::storedLine() {
  return storedRoom().lines[static_cast<size_t>(std::clamp(c_, 1, kMaxLine))];
}

bool frmRaum::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && !closing_) activate();
  if (e->type() == QEvent::WindowDeactivate && !closing_ && session_.app.UnloadAll == 0)
    shell_.AutosaveCheck();
  return QWidget::event(e);
}

void frmRaum::activate() {
  setCaptions();
  AppState& app = session_.app;
  if (app.SelNr > 0) {
    r_ = std::min<int>(app.SelNr, kMaxRoom);
    app.SelNr = 0;
  }
  if (r_ < 1) r_ = 1;
  txtR->setText(QString::number(r_));
  openCurrentRoom();
  ShowRoom();
  enforceLineLocks();
}

void frmRaum::openRoom(int r, int line) {
  if (r < 1 || r > kMaxRoom) return;
  if (r_ >= 1 && r != r_) commitDesignation();
  r_ = r;
  txtR->setText(QString::number(r_));
  if (cboRbez->hasFocus())
    roomEntered();
  else
    moveFocus(cboRbez);
  if (line < 1) return;
  c_ = std::clamp(line, 1, kMaxLine);
  ShowLines();
  LockLineFields();
  enforceLineLocks();
  moveFocus(txtOri);
  txtOri->selectAll();
}

Change frmRaum::inputEdit(ChangeLabel label, edits::Step step) {
  const int r = r_, c = c_;
  edits::Step withLocks = [step = std::move(step), r, c](Session& s) {
    if (step) step(s);
    // The fields the line's component locks hold nothing.
    mirta::LockLineFields(s.project, r, c);
  };
  return edits::roomInputEdit(r_, std::move(label), std::move(withLocks), session_.settings.Sprak, &sink_);
}

bool frmRaum::apply(Change change) {
  const bool changed = shell_.document().apply(std::move(change));
  afterCalculation();
  return changed;
}

void frmRaum::openCurrentRoom() {
  // A room not in use is not calculated (looking at it is no change): no
  // messages of another room stay on the screen.
  sink_.error.clear();
  sink_.warning.clear();
  apply(edits::openRoomForEditing(r_, session_.settings.Sprak, &sink_));
}

void frmRaum::afterCalculation() {
  const RoomAreas areas = AreasOfCalculatedRoom(session_.project, r_);
  A_ = areas.A;
  highRoom_ = areas.highRoom;
  // The room is calculated at every activation, and closing a message box
  // activates the window again: a failure is told once per state of the project.
  const std::string where = "frmRaum " + std::to_string(r_);
  if (sink_.notices.empty()) {
    session_.failureNotices.succeeded(where);
  } else {
    if (session_.failureNotices.firstTelling(where, ProjectStateKey(session_)))
      showNotices(shell_.dialogs(), this, qs(session_.app.Titel), sink_);
    sink_.notices.clear();
  }
}

void frmRaum::documentChanged(const DocumentNotice& notice) {
  if (notice.kind != NoticeKind::Undone && notice.kind != NoticeKind::Redone &&
      notice.kind != NoticeKind::Reset)
    return;
  if (r_ < 1 || closing_) return;
  if (notice.kind != NoticeKind::Reset && !notice.touches(roomPart(r_)) && !notice.touches(PartKind::Zones) &&
      !notice.touches(PartKind::Components) && !notice.touches(PartKind::Component))
    return;
  // The room shown stays; what it holds now is shown (nothing is written).
  const RoomAreas areas = AreasOfCalculatedRoom(session_.project, r_);
  A_ = areas.A;
  highRoom_ = areas.highRoom;
  sink_.error.clear();
  sink_.warning.clear();
  ShowRoom();
}

void frmRaum::afterCommit(QLineEdit* edit, const CommitResult& result) {
  if (edit == txtOri && !result.converted) {
    unknownOrientation();
    return;
  }
  // An out-of-range entry of these fields that left the stored value as it
  // was: the field shows it again, the rest of the screen stays.
  const bool refused =
      result.outOfRange && !result.changed &&
      (edit == txtDtkstern || edit == txtDtistern || edit == txtVsu || edit == txtVsuj || edit == txtVmecinf);
  if (edit == txtAab) newLine_ = false;
  afterCalculation();
  if (!refused) {
    if (edit == txtTn)
      showMessages(lblMeld, lblMelo, sink_);  // Tn: the messages only
    else
      ShowRoom();
  }
  lineFlow(edit);
}

void frmRaum::ShowRoom() {
  const bool wasShowing = showing_;
  showing_ = true;
  const Room& rm = room();
  const Project& p = session_.project;
  const char sep = shell_.decimalSeparator();
  designationPending_ = false;
  // A room not in use (not calculated yet) shows the zone its range gives it.
  const int z = std::clamp<int>(rm.isUsed() ? rm.RoomZone : ZoneHoldingRoom(p, r_), 0, kMaxZone);
  const Zone& zone = p.zones[static_cast<size_t>(z)];
  // The designation as the field holds it: at most 22 characters, also for a
  // longer one read from a file (which stays as it is until it is edited).
  const QString rbez = qs(text::left(rm.Rbez, kRoomDesignationLength));
  if (cboRbez->currentText() != rbez) cboRbez->setEditText(rbez);
  setText(lblZon, zone.Zon);
  // A room not opened yet shows the internal temperature its first change stores.
  if (rm.Ti == 0)
    binder_->showAs(txtTi, QString::number(DefaultRoomTi(session_.settings.Sprak)));
  else
    binder_->show(txtTi);
  setText(lblTe, FormatNum(rm.Te, 6, 0, sep));
  for (QLineEdit* e : txtLl) binder_->show(e);
  setText(lblAb, FormatNum(rm.Ar, 7, 1, sep));
  setText(lblVr, FormatNum(rm.Vr, 7, 1, sep));
  ShowLines();
  LockLineFields();
  std::string tip;
  if (rm.Aenv > 0 || zone.Fqvz > 0)
    tip =
        "Aenv= " + ShortNumber(roundShown(rm.Aenv, 1), sep) + " m2     Fqv,z= " + ShortNumber(zone.Fqvz, sep);
  setText(lblVinf, FormatNum(rm.Vinf, 7, 1, sep), tip);
  tsu_ = ShownSupplyTemperature(p, r_);
  for (QLineEdit* e : {txtVda, txtDtistern, txtVsu, txtTsu, txtVsuj, txtTsuj, txtVmecinf, txtFrh, txtFigain})
    binder_->show(e);
  setText(lblVmin, FormatNum(rm.Vmin, 7, 1, sep));
  setText(lblNth, FormatNum(rm.Nth, 7, 2, sep));
  setText(lblVsufv, FormatNum(rm.Vsufv, 7, 1, sep));
  setText(lblVsujfv, FormatNum(rm.Vsujfv, 7, 1, sep));
  setText(lblVvr, FormatNum(rm.Vvr, 7, 1, sep));
  setText(lblQvr, FormatNum(rm.Qvr, 6, 0, sep));
  setText(lblQrh, FormatNum(rm.Qrh, 6, 0, sep));
  setText(lblQgain, FormatNum(rm.Qgain, 6, 0, sep));
  setText(lblQhr, FormatNum(rm.Qhr, 6, 0, sep));
  setWarningColour(lblQrh, rm.Frh != 0);
  setWarningColour(lblQgain, rm.Figain != 0);
  showMessages(lblMeld, lblMelo, sink_);
  showing_ = wasShowing;
}

void frmRaum::ShowLines() {
  const Room& rm = room();
  c_ = std::clamp(c_, 1, std::min(rm.LineMax + 1, kMaxLine));
  const char sep = shell_.decimalSeparator();
  const RoomLine& ln = line();
  setText(rows[10].n, std::to_string(c_));
  for (QLineEdit* e : {txtOri, txtArt, txtLt, txtAnz, txtFc, txtDtkstern}) binder_->show(e);
  // Blank where a value does not apply: leaving such a field keeps the value.
  binder_->showAs(txtBh, ln.Ori != 0 && ln.Bh != 0 ? binder_->displayText(txtBh, ln.Bh) : QString());
  binder_->showAs(txtAab, ln.Aab > 0 ? binder_->displayText(txtAab, ln.Aab) : QString());
  const LineRowText e = LineRow(session_, r_, c_, RowKind::Edit, A_, sep);
  setText(rows[10].fneu, e.fneu);
  setText(txtBau, e.bau);
  txtBau->setCursorPosition(0);  // the beginning of a long designation
  setText(txtA, e.a);
  setText(txtKu, e.ku);
  binder_->showAs(txtTj, qs(e.tj));
  binder_->showAs(txtTn, qs(e.tn));
  setText(txtQt, e.qt);
  setTip(txtBau, e.tipBau);
  setTip(txtKu, e.tipKu);
  setTip(txtTj, e.tipTj);
  for (int k = 0; k < 15; ++k) {
    if (k == 10) continue;
    Row& row = rows[static_cast<size_t>(k)];
    const int j = c_ - 10 + k;
    const LineRowText t = LineRow(session_, r_, j, k < 10 ? RowKind::Above : RowKind::Below, A_, sep);
    setText(row.n, t.n);
    setText(row.ori, t.ori);
    setText(row.art, t.art);
    setText(row.fneu, t.fneu);
    setText(row.bau, t.bau, t.tipBau);
    setText(row.lt, t.lt);
    setText(row.bh, t.bh);
    setText(row.anz, t.anz);
    setText(row.aab, t.aab);
    setText(row.a, t.a);
    setText(row.ku, t.ku, t.tipKu);
    setText(row.fc, t.fc);
    setText(row.dtk, t.dtk);
    setText(row.tj, t.tj, t.tipTj);
    setText(row.tn, t.tn);
    setText(row.qt, t.qt);
    if (row.dtk->isVisibleTo(this) != highRoom_) row.dtk->setVisible(highRoom_);
  }
  setText(lblQtr, FormatNum(rm.lines[0].Qt, 6, 0, sep));
}

void frmRaum::setLocked(QLineEdit* edit, bool locked, bool keepTabStop) {
  if (locked && !edit->text().isEmpty()) edit->setText(QString());
  if (edit->isReadOnly() == locked) return;
  edit->setReadOnly(locked);
  edit->setFocusPolicy(locked && !keepTabStop ? Qt::ClickFocus : Qt::StrongFocus);
  QPalette pal = edit->palette();
  pal.setColor(QPalette::Base, locked ? palette().color(QPalette::Window) : palette().color(QPalette::Base));
  edit->setPalette(pal);
}

void frmRaum::LockLineFields() {
  // What the current line's component locks (the values are cleared by the
  // changes: enforceLineLocks when a line is entered, every store).
  const LineLocks locks = LineLocksOf(session_.project, r_, c_);
  setLocked(txtLt, !locks.length);
  setLocked(txtBh, !locks.widthHeight);
  setLocked(txtAab, !locks.deduction);
  if (!locks.widthHeight) setText(txtA, std::string());
  setLocked(txtTj, !locks.temperatures);
  setLocked(txtTn, !locks.temperatures, true);
  setLocked(txtFc, !locks.du);
  setLocked(txtDtkstern, !highRoom_);
  setLocked(txtDtistern, !highRoom_);
}

void frmRaum::enforceLineLocks() {
  // A line entered whose locked fields hold values (read from a file, or
  // its component changed): they are cleared and the room follows at once.
  if (!LineLocksOf(session_.project, r_, c_).changed) return;
  apply(inputEdit(edits::roomLabel("Gesperrte Felder leeren", "Vider les champs bloqués", r_, c_), {}));
  ShowRoom();
}

void frmRaum::commitDesignation() {
  if (!designationPending_ || r_ < 1) return;
  designationPending_ = false;
  const std::string rbez = RoomDesignationToStore(ss(cboRbez->currentText()));
  if (rbez == room().Rbez) return;
  apply(edits::roomDesignationEdit(r_, rbez, session_.settings.Sprak, &sink_));
  showMessages(lblMeld, lblMelo, sink_);
}

void frmRaum::commitOnClose() {
  closing_ = true;
  binder_->setSuspended(true);
  // Every field whose text is not what it shows for its stored value: what
  // was typed (and the proposal shown) is stored, a text that cannot be
  // converted leaves the value. Each store is a change with its calculation.
  commitDesignation();
  binder_->commitPending(true);
  afterCalculation();
}

void frmRaum::closeEvent(QCloseEvent* e) {
  if (session_.app.UnloadAll == 0 && r_ >= 1) {
    commitOnClose();
    shell_.AutosaveCheck();
  }
  closing_ = true;
  binder_->setSuspended(true);
  r_ = 0;
  e->accept();
}

}  // namespace mirta::gui
