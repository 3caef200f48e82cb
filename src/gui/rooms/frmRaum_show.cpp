// frmRaum: activation, calculation, change detection, redisplay and closing.
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <string>

#include "files/project_state.h"
#include "gui/rooms/frmRaum.h"
#include "gui/ui/field_binding.h"
#include "gui/ui/message_lines.h"
#include "gui/ui/shell.h"
#include "gui/ui/text_qt.h"
#include "model/numeric.h"
#include "model/text.h"
#include "rooms/room_calc.h"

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
  l->setStyleSheet(warn ? QStringLiteral("QLabel { background-color: rgb(255, 192, 128); }") : QString());
}

}  // namespace

Room& frmRaum::room() { return session_.project.rooms[static_cast<size_t>(std::clamp(r_, 1, kMaxRoom))]; }
RoomLine& frmRaum::line() { return room().lines[static_cast<size_t>(std::clamp(c_, 1, kMaxLine))]; }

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
  calculate();
  ShowRoom();
  takeSnapshot();
}

void frmRaum::calculate() {
  const RoomCalcInfo info = NcalcRa(session_, r_, sink_);
  A_ = info.A;
  highRoom_ = info.highRoom;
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

void frmRaum::takeSnapshot() { snapshot_ = RoomFingerprint(session_.project, r_); }

void frmRaum::detectChange() {
  if (std::fabs(RoomFingerprint(session_.project, r_) - snapshot_) > 0.001) {
    session_.app.Modified = -1;
    session_.project.basics.ResultsOk = 0;
  }
}

void frmRaum::afterCommit(QLineEdit* edit, const CommitResult& result) {
  if (edit == txtOri && !result.converted) {
    unknownOrientation();
    return;
  }
  // Out-of-range entries of these fields are set to 0 without a calculation;
  // when that 0 replaced another stored value the room is calculated all the
  // same, so that results and change detection never lag behind the inputs.
  const bool refused =
      result.outOfRange && !result.changed &&
      (edit == txtDtkstern || edit == txtDtistern || edit == txtVsu || edit == txtVsuj || edit == txtVmecinf);
  if (edit == txtAab) newLine_ = false;
  if (edit == txtTsu || edit == txtTsuj) applySupplyTemperatures();
  if (!refused) {
    calculate();
    detectChange();
    if (edit == txtTn)
      showMessages(lblMeld, lblMelo, sink_);  // Tn: calculation and change detection only
    else
      ShowRoom();
  }
  lineFlow(edit);
}

void frmRaum::applySupplyTemperatures() {
  // A supply temperature needs a supply flow; 0 leaves the zone's value alone.
  Room& rm = room();
  if (rm.Vsu == 0) tsu_ = 0;
  if (tsu_ != 0 && rm.RoomZone >= 1 && rm.RoomZone <= kMaxZone)
    session_.project.zones[static_cast<size_t>(rm.RoomZone)].Tsuz = tsu_;
  if (rm.Vsuj == 0) rm.Tsuj = 0;
  binder_->show(txtTsu);
  binder_->show(txtTsuj);
}

void frmRaum::ShowRoom() {
  const bool wasShowing = showing_;
  showing_ = true;
  Room& rm = room();
  const Project& p = session_.project;
  const char sep = shell_.decimalSeparator();
  const int z = std::clamp<int>(rm.RoomZone, 0, kMaxZone);
  const Zone& zone = p.zones[static_cast<size_t>(z)];
  // The designation as the field holds it: at most 22 characters, also for a
  // longer one read from a file (which stays as it is until it is edited).
  const QString rbez = qs(text::left(rm.Rbez, kRoomDesignationLength));
  if (cboRbez->currentText() != rbez) cboRbez->setEditText(rbez);
  setText(lblZon, zone.Zon);
  if (rm.Ti == 0) rm.Ti = session_.settings.Sprak <= 1 ? 21 : 20;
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
  tsu_ = rm.Vsu > 0 ? zone.Tsuz : int16_t{0};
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
  Room& rm = room();
  c_ = std::clamp(c_, 1, std::min(rm.LineMax + 1, kMaxLine));
  const char sep = shell_.decimalSeparator();
  RoomLine& ln = line();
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
  const LineLocks locks = mirta::LockLineFields(session_.project, r_, c_);
  if (locks.changed) {
    // Values of locked fields were set to 0: the room follows at once.
    calculate();
    detectChange();
    ShowRoom();
    return;
  }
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

void frmRaum::commitOnClose() {
  closing_ = true;
  binder_->setSuspended(true);
  // Every field whose text is not what it shows for its stored value: what
  // was typed (and the proposal shown) is stored, a text that cannot be
  // converted leaves the value. The closing commits are calculated once, so
  // that the results and the change detection (Modified) follow what was stored.
  binder_->commitPending(true);
  Room& rm = room();
  if (rm.Vsu < 0) rm.Vsu = 0;
  if (rm.Vsuj < 0) rm.Vsuj = 0;
  if (rm.Vmecinf < 0) rm.Vmecinf = 0;
  applySupplyTemperatures();
  calculate();
  detectChange();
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
