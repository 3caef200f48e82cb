// frmKwert: the display routine, what entering and leaving a field does, the
// layer rows, the copy box, navigation and the keys.
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <utility>

#include "components/component_calc.h"
#include "components/component_display.h"
#include "components/component_editor.h"
#include "document/edits_components.h"
#include "gui/components/frmKwert.h"
#include "gui/components/window_sketch.h"
#include "gui/lookup/lookup_call.h"
#include "gui/ui/dialogs.h"
#include "gui/ui/field_binding.h"
#include "gui/ui/message_lines.h"
#include "gui/ui/shell.h"
#include "gui/ui/styles.h"
#include "gui/ui/text_qt.h"
#include "gui/ui/widget_fit.h"
#include "gui/ui/window_manager.h"
#include "lookup/lookup_lists.h"
#include "model/calc_method.h"
#include "model/messages.h"
#include "model/numeric.h"
#include "model/project.h"
#include "model/text.h"

namespace mirta::gui {

namespace {

// Does nothing for a null widget, so display can pass the result of a findChild lookup that may
// have found nothing.
void setShown(QWidget* w, bool on) {
  if (w) w->setVisible(on);
}

// A field and its caption label (the label named "lb" + the field's name without "txt").
void setFieldShown(QWidget* field, bool on) {
  // The caption is looked up by name among the direct children of the field's parent: "txtLbo"
  // loses its first three characters and becomes "lbLbo".
  setShown(field, on);
  if (!field || !field->parentWidget()) return;
  const QString name = QStringLiteral("lb") + field->objectName().mid(3);
  if (auto* l = field->parentWidget()->findChild<QLabel*>(name, Qt::FindDirectChildrenOnly))
    l->setVisible(on);
}

// The replacement offer for the entered U value is stored as the component's Value field. The
// return after the switch covers a value outside the enumerators.
edits::ComponentField replacedField(ReplaceField field) {
  switch (field) {
    case ReplaceField::Ug:
      return edits::ComponentField::Ug;
    case ReplaceField::Uf:
      return edits::ComponentField::Uf;
    case ReplaceField::Psig:
      return edits::ComponentField::Psig;
    case ReplaceField::G:
      return edits::ComponentField::G;
    case ReplaceField::U:
      return edits::ComponentField::Value;
  }
  return edits::ComponentField::Value;
}

}  // namespace

// The clamp keeps the index in the array even before activation, when current_ is still 0. It
// reads the document's project, which can only be changed through apply.
const Component& frmKwert::comp() const {
  const int n = std::clamp(current_, 0, kMaxComponent);
  return shell_.document().project().components[static_cast<size_t>(n)];
}

// Unlike comp, this reads the session's project, the copy the field binder writes into.
Component& frmKwert::bound() {
  const int n = std::clamp(current_, 0, kMaxComponent);
  return session_.project.components[static_cast<size_t>(n)];
}

// Interactive only while this window holds the activation. A commit caused by switching to another
// window calculates as Batch.
edits::ComponentCalc frmKwert::calcMode() {
  return {&sink_, isActiveWindow() ? CalcMode::Interactive : CalcMode::Batch};
}

void frmKwert::apply(Change change) { shell_.document().apply(std::move(change)); }

// The binder is held so that the focus moving to the lookup window and back does not commit the
// field. A cancelled lookup gives an empty string.
std::string frmKwert::chooseRow(const std::string& key, std::vector<double> field) {
  binder_->setSuspended(true);
  std::string row = chooseFromLookup(shell_, key, std::move(field)).value_or(std::string());
  binder_->setSuspended(false);
  return row;
}

// Ignores Applied and Saved notices, which this window's own changes produce; the callers display
// those themselves. A Reset always redisplays. Other notices redisplay only when they touch this
// component or the materials, whose names and values the layer rows show. The message lines are
// cleared because they describe the state before the notice.
void frmKwert::documentChanged(const DocumentNotice& notice) {
  if (closing_ || notice.kind == NoticeKind::Applied || notice.kind == NoticeKind::Saved) return;
  if (notice.kind != NoticeKind::Reset && !notice.touches(componentPart(current_)) &&
      !notice.touches(PartKind::Material))
    return;
  showMessages(lblMeld, lblMelo, MessageSink{});
  display();
}

// Out-of-range numbers are pulled to the nearest end, so 0 opens component 1.
void frmKwert::openComponent(int n) {
  current_ = std::clamp(n, 1, kMaxComponent);
  refresh();
}

// Returns 1..9 for the section 1 codes, 21..29 for section 2 and 0 for anything else, so callers
// can also use it as a yes or no.
int frmKwert::codeIndex(const QWidget* w) const {
  for (int j = 1; j <= 9; ++j) {
    if (w == txtCo[j]) return j;
    if (w == txtCo[20 + j]) return 20 + j;
  }
  return 0;
}

// Once closing, events pass straight to QWidget. Deactivation runs the autosave check only while
// UnloadAll is 0.
bool frmKwert::event(QEvent* e) {
  if (closing_) return QWidget::event(e);
  if (e->type() == QEvent::WindowActivate) activate();
  if (e->type() == QEvent::WindowDeactivate && session_.app.UnloadAll == 0) shell_.AutosaveCheck();
  return QWidget::event(e);
}

// A number handed over in SelNr is taken once and reset to 0, so the next activation keeps the
// component now shown. It is capped at kMaxComponent, and 0 becomes component 1.
void frmKwert::activate() {
  setCaptions();
  if (session_.app.SelNr > 0) {
    current_ = std::min<int>(session_.app.SelNr, kMaxComponent);
    session_.app.SelNr = 0;
  }
  if (current_ == 0) current_ = 1;
  refresh();
}

// The sink is cleared before the opening change, so the messages shown belong to this calculation
// alone. storedByBinder_ is reset so a later commit does not take its calculation as already done.
void frmKwert::refresh() {
  storedByBinder_ = false;
  showMessages(lblMeld, lblMelo, MessageSink{});
  // The values the method forces and the calculation: a change only where
  // they write something new.
  sink_.clear();
  apply(edits::openComponent(current_, calcMode()));
  // A component with no designation counts as unused, and its calculation messages are not shown.
  if (!comp().Bauteilbez.empty()) showCalcMessages();
  display();
  lblHlz->setText(defaultHelpText(session_.settings.Sprak));
}

// Always a fresh sink, then the calculation as one change, then its messages.
void frmKwert::recalc() {
  sink_.clear();
  apply(edits::calculateComponent(current_, calcMode()));
  showCalcMessages();
}

void frmKwert::showCalcMessages() {
  showMessages(lblMeld, lblMelo, sink_);
  // A fault is told once per state of the component, not again at every activation.
  const double key = componentFingerprint(comp()) + current_ * 1e6;
  if (!sink_.notices.empty() && key != lastNotice_) {
    lastNotice_ = key;
    const MessageSink told = sink_;
    showNotices(shell_.dialogs(), this, qs(session_.app.Titel), told);
  }
}

// displaying_ is saved and restored rather than cleared. Nested calls keep it set, and handlers
// such as methodChosen, copyBoxLeft and afterCommit ignore the signals that filling the widgets
// raises.
void frmKwert::display() {
  const bool was = displaying_;
  displaying_ = true;
  const Component& c = comp();
  const int sprak = session_.settings.Sprak;
  const EditorGroups g = editorGroups(c, sprak);

  txtAr->setText(QString::number(current_));
  // The index is clamped into the list's range, so an unknown method still selects an entry.
  cboWahl->setCurrentIndex(std::clamp(methodIndex(c), 0, cboWahl->count() - 1));
  // The copy box is rebuilt for each display, because its entries depend on the project and on the
  // component shown.
  cboKopie->clear();
  for (const std::string& e : copyBoxEntries(shell_.document().project(), current_, sprak))
    cboKopie->addItem(qs(e));
  cboKopie->setCurrentIndex(0);

  binder_->showAll();
  // Taken after showAll, so it holds the designation as the binder shows it.
  lastDesignation_ = txtBauteilbez->text();
  lblFa2->setText(g.section2 ? shortestNumber(section2Fraction(c), sep_) : QString());
  txtRtb[0]->setText(qs(resistanceText(c.Rtb[0], sep_)));
  txtRtb[1]->setText(qs(resistanceText(c.Rtb[1], sep_)));
  lblD0->setText(qs(resistanceText(c.D[0], sep_)));
  lblKukon->setText(qs(kukonText(c, sep_)));
  lblRoru->setText(qs(roRuText(c, sep_)));
  // Section 2 shows the same surface resistances as section 1: R 20 copies R 0 and R 30 copies R
  // 10.
  txtR[20]->setText(txtR[0]->text());
  txtR[30]->setText(txtR[10]->text());
  lblFamau->setText(qs(fractionText(1, sep_)));
  lblFaglas->setText(qs(fractionText(c.Fa1, sep_)));
  lblFarah->setText(qs(fractionText(c.Farah, sep_)));
  // A Deq of 0 shows an empty field, not "0".
  txtDeq->setText(c.Deq == 0 ? QString() : shortestNumber(equivalentThicknessShown(c), sep_));
  displayLayers();

  // Groups by method: the groups that go are hidden before the others show,
  // or the window would widen to hold the old and the new group side by side.
  const std::pair<QWidget*, bool> groups[] = {
      {layerBox, g.layers}, {windowBox, g.window}, {groundBox, g.ground}};
  for (const auto& [box, shown] : groups)
    if (!shown) box->hide();
  for (const auto& [box, shown] : groups)
    if (shown) box->show();
  for (QWidget* w : section2_) w->setVisible(g.section2);
  setShown(txtG, g.g);
  setShown(findChild<QLabel*>(QStringLiteral("lblG")), g.g);
  setShown(txtFa1, g.fraction);
  setShown(lblTb[0], g.fraction);
  lblTb[0]->setText(qs(g.fractionCaption));
  lblK->setText(qs(g.valueCaption));
  // A value the method computes can be neither typed nor reached by Tab, and it is painted as
  // locked.
  txtK->setReadOnly(!g.valueEditable);
  txtK->setFocusPolicy(g.valueEditable ? Qt::StrongFocus : Qt::NoFocus);
  txtK->setStyleSheet(g.valueEditable ? QString() : styles::lockedField());
  for (QWidget* w : {txtLbo, txtBbo, txtPeri, txtWall}) setFieldShown(w, g.groundFloor);
  setFieldShown(txtDeqb, g.groundWall);
  for (QWidget* w : {txtDrand, txtDn, txtRn}) setFieldShown(w, g.groundEdge);
  txtZue->setEnabled(g.depthEditable);
  lblDeq->setText(qs(g.deqCaption));
  picSketch->setComponent(g.window ? &c : nullptr);
  displaying_ = was;
}

// With n counted layers, rows 1..n show everything. Row n+1 has only its code, delete and insert
// enabled. For n=3, row 4 takes a new code with its thickness disabled, and rows 5..9 are cleared
// and disabled.
void frmKwert::displayLayers() {
  const Component& c = comp();
  const int n = countedLayers(c);
  for (int j = 1; j <= 9; ++j) {
    const bool shown = j <= n;
    const bool open = j <= n + 1;  // the row after the last layer takes the next code
    txtCo[j]->setEnabled(open);
    txtD[j]->setEnabled(shown);
    // The section 2 code opens only on rows that already have a section 1 layer.
    txtCo[20 + j]->setEnabled(shown);
    cmdDel[j]->setEnabled(open);
    cmdIns[j]->setEnabled(open);
    if (shown) {
      displayMaterial(j);
      displayMaterial(20 + j);
      txtR[j]->setText(qs(layerResistanceText(c.R[j][0], sep_)));
      txtR[20 + j]->setText(qs(layerResistanceText(c.R[j][1], sep_)));
    } else {
      for (QLineEdit* e : {txtCo[j], txtD[j], txtCo[20 + j], txtMat[j], txtRho[j], txtLa[j], txtR[j],
                           txtMat[20 + j], txtRho[20 + j], txtLa[20 + j], txtR[20 + j]})
        e->clear();
      txtMat[j]->setToolTip(QString());
      txtMat[20 + j]->setToolTip(QString());
    }
  }
}

// Section 2 fields use index minus 20 and column 1: index 23 reads Co[3][1].
void frmKwert::displayMaterial(int index) {
  const int row = index > 20 ? index - 20 : index;
  const int code = comp().Co[row][index > 20 ? 1 : 0];
  const Material* m = nullptr;
  const auto& materials = shell_.document().project().materials;
  // Only a code in 1..kMaxMaterial that names a material with a non-empty name fills the fields.
  // Any other code leaves name, density and conductivity blank.
  if (code >= 1 && code <= kMaxMaterial && !materials[static_cast<size_t>(code)].Mat.empty())
    m = &materials[static_cast<size_t>(code)];
  // A long name shows its start; the whole name is in the tooltip.
  showElided(txtMat[index], m ? qs(m->Mat) : QString());
  txtMat[index]->setToolTip(m ? qs(m->Mat + "  " + m->Matbem) : QString());
  txtRho[index]->setText(m ? QString::number(m->Rho) : QString());
  txtLa[index]->setText(m ? shortestNumber(m->La, sep_) : QString());
}

// Commits raised while displaying, while closing or before a component is open are ignored.
void frmKwert::afterCommit(QLineEdit* field, const CommitResult& result) {
  if (displaying_ || closing_ || current_ < 1) return;
  // A stored value was calculated in its change; a field left as it was is
  // calculated now (a change only where the calculation writes something new).
  const bool stored = storedByBinder_;
  // The flag is read and reset, so it speaks only for this one commit.
  storedByBinder_ = false;
  // Code fields take their own path, because a code left right after a row operation may skip the
  // calculation.
  if (const int idx = codeIndex(field)) {
    codeLeft(idx, stored);
    return;
  }
  if (stored)
    showCalcMessages();
  else
    recalc();
  if (field == txtBauteilbez) binder_->show(txtBauteilbez);
  // The designation, g and the entered value need no full redisplay; the designation alone is
  // reshown from the binder.
  const bool skipDisplay = field == txtBauteilbez || field == txtG || field == txtK;
  if (!skipDisplay) display();
  // The offers come after the calculation and display, so they compare against the component as
  // now stored.
  if (field == txtUglas) offerReplacement(ReplaceField::Ug);
  if (field == txtUrah) offerReplacement(ReplaceField::Uf);
  if (field == txtPsivrb) offerReplacement(ReplaceField::Psig);
  if (field == txtG) offerReplacement(ReplaceField::G);
  if (field == txtK) offerReplacement(ReplaceField::U);
  // A value kept because it was out of range: the error line tells why.
  const bool clamps = field == txtB || field == txtG || field == txtFa1 || field == txtK;
  if (result.outOfRange && !result.changed && !clamps) {
    // The pane count gets its own range text; all other fields get the general one.
    lblMeld->setText(field == txtAnzglas ? lang(session_.settings.Sprak, " ng: 0 bis 99", " ng: 0 à 99")
                                         : lang(session_.settings.Sprak, " Zahl zu gross, alter Wert bleibt",
                                                " Nombre trop grand, ancienne valeur gardée"));
    lblMeld->setStyleSheet(styles::errorBackground());
  }
}

// rowChanged_ is set by a row button. Leaving the code field it focused with the field still empty
// skips the calculation once, and the flag is cleared on every path.
void frmKwert::codeLeft(int index, bool stored) {
  if (rowChanged_ && txtCo[index]->text().trimmed().isEmpty()) {
    rowChanged_ = false;
    return;
  }
  rowChanged_ = false;
  if (stored)
    showCalcMessages();
  else
    recalc();
  display();
}

// The messages are cleared only when the method really changes, not when the same entry is
// confirmed.
void frmKwert::methodChosen(int index) {
  if (displaying_ || current_ < 1 || index < 0) return;
  if (index != methodIndex(comp())) showMessages(lblMeld, lblMelo, MessageSink{});
  // The method and the values it forces: a change at once, not only after the next field left.
  apply(edits::chooseMethod(current_, index));
  display();
}

void frmKwert::copyBoxLeft() {
  if (displaying_ || current_ < 1) return;
  const int source = copyBoxSource(ss(cboKopie->currentText()));
  // A component with K equal to 0 is overwritten without asking; otherwise the user must confirm,
  // with Cancel as the default.
  bool go = comp().K == 0;
  if (!go) {
    Question q;
    q.title = qs(session_.app.Titel);
    q.text = lang(session_.settings.Sprak, "Diesen Bauteil überschreiben?", "Supprimer cet élément?");
    q.buttons = Buttons::OkCancel;
    q.defaultAnswer = Answer::Cancel;
    q.icon = Icon::Question;
    go = shell_.dialogs().ask(this, q) == Answer::Ok;
  }
  if (!go) {
    // Resetting the box is done as a display, so the index change is not taken as a new choice.
    displaying_ = true;
    cboKopie->setCurrentIndex(0);
    displaying_ = false;
    return;
  }
  sink_.clear();
  // Source 0 clears the component; any other source is copied and calculated in one change.
  apply(source == 0 ? edits::clearComponent(current_) : edits::copyComponent(current_, source, calcMode()));
  refresh();
}

// Numbers wrap: past kMaxComponent goes to 1, below 1 goes to kMaxComponent.
void frmKwert::goTo(int number) {
  if (number > kMaxComponent) number = 1;
  if (number < 1) number = kMaxComponent;
  current_ = number;
  txtAr->setText(QString::number(current_));
  // Focusing the method list raises FocusIn, whose refresh clears the flag. If the list already
  // had the focus no such event comes, and the refresh is done here.
  refreshPending_ = true;
  cboWahl->setFocus(Qt::OtherFocusReason);
  if (refreshPending_) refresh();
  refreshPending_ = false;
}

// Rows are changed only with a component open.
void frmKwert::layerRowOperation(int row, bool insert, bool fromButton) {
  if (current_ < 1) return;
  // Not calculated until the next field is left, but the change counts now:
  // closing the window right after it must not lose it.
  apply(insert ? edits::insertLayerRow(current_, row) : edits::deleteLayerRow(current_, row));
  display();
  // Only the buttons move the focus: F5 and F6 already come from the code field. The move is made
  // with the binder held so it commits nothing.
  if (fromButton) {
    rowChanged_ = true;
    if (txtCo[row]->isEnabled()) {
      binder_->setSuspended(true);
      txtCo[row]->setFocus(Qt::OtherFocusReason);
      binder_->setSuspended(false);
    }
  }
}

bool frmKwert::eventFilter(QObject* watched, QEvent* e) {
  const QEvent::Type type = e->type();
  if (closing_) return QWidget::eventFilter(watched, e);
  // Focus moves with PopupFocusReason come from opening a combo's drop-down and are not entering
  // or leaving it.
  if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
    const auto reason = static_cast<QFocusEvent*>(e)->reason();
    // Entering the method list is what runs refresh after navigation. Leaving it applies the
    // method shown.
    if (watched == cboWahl && type == QEvent::FocusIn && reason != Qt::PopupFocusReason) {
      refreshPending_ = false;
      refresh();
    }
    if (watched == cboWahl && type == QEvent::FocusOut && reason != Qt::PopupFocusReason)
      methodChosen(cboWahl->currentIndex());
    // Leaving the copy box because the window lost the activation does not copy; only a real leave
    // within the window does.
    if (watched == cboKopie && type == QEvent::FocusOut && reason != Qt::PopupFocusReason &&
        reason != Qt::ActiveWindowFocusReason)
      copyBoxLeft();
  }
  return QWidget::eventFilter(watched, e);
}

void frmKwert::setCyan(QWidget* w, bool on) { styles::paintFocus(w, on); }

// Code fields, the designation and the two navigation buttons are painted while they hold the
// focus.
void frmKwert::focusChanged(QWidget* old, QWidget* now) {
  if (closing_) return;
  if (old && old->window() == this) {
    if (codeIndex(old) || old == txtBauteilbez || old == cmdPrev || old == cmdNext) setCyan(old, false);
  }
  if (!now || now->window() != this) return;
  if (codeIndex(now) || now == txtBauteilbez || now == cmdPrev || now == cmdNext) setCyan(now, true);
  // The focus coming back from outside the window to the same field of the same component is no
  // new entry, so its old value and proposal are kept.
  if ((old && old->window() == this) || now != entered_ || current_ != enteredComponent_) fieldEntered(now);
  entered_ = now;
  enteredComponent_ = current_;
  showHelpLine(now);
}

// Only with a component open.
void frmKwert::fieldEntered(QWidget* w) {
  if (current_ < 1) return;
  // The fields of the replacement offers note their old value before a
  // proposal is stored (Psig proposes 0.05 when empty). A proposal stored is
  // a change, calculated as a field left.
  const std::pair<QLineEdit*, ReplaceField> noted[] = {{txtUglas, ReplaceField::Ug},
                                                       {txtUrah, ReplaceField::Uf},
                                                       {txtPsivrb, ReplaceField::Psig},
                                                       {txtG, ReplaceField::G},
                                                       {txtK, ReplaceField::U}};
  for (const auto& [e, f] : noted) {
    if (w != e) continue;
    // The probe is a copy, so noting the old value changes nothing. Only a proposal made through
    // storeProposal becomes a change.
    Component probe = comp();
    const EnteredReplacementField entered = enterReplacementField(probe, f);
    oldValue_[static_cast<size_t>(f)] = entered.oldValue;
    if (entered.proposed) {
      apply(edits::storeProposal(current_, {replacedField(f)}, static_cast<float>(*entered.proposed),
                                 calcMode()));
      binder_->show(e);
      e->selectAll();
    }
  }
  using F = edits::ComponentField;
  // Each call acts only when w is its field. The proposal is stored, shown and selected, so typing
  // replaces it.
  auto propose = [&](QLineEdit* e, ProposedField f, F field) {
    if (w != e) return;
    if (auto v = proposedValue(comp(), f)) {
      apply(edits::storeProposal(current_, {field}, static_cast<float>(*v), calcMode()));
      binder_->show(e);
      e->selectAll();
    }
  };
  propose(txtR[10], ProposedField::Rse, F::Rse);
  propose(txtAnzglas, ProposedField::Anzglas, F::Panes);
  propose(txtBglas, ProposedField::Bglas, F::GlassWidth);
  propose(txtHglas, ProposedField::Hglas, F::GlassHeight);
  propose(txtPeri, ProposedField::Peri, F::Perimeter);
  propose(txtBbo, ProposedField::Bbo, F::FloorWidth);
  propose(txtFa1, ProposedField::Ff, F::Fraction);
  // For Lg only the text is set and selected; nothing is stored until the field is left.
  if (w == txtLvrb) {
    // Lg is proposed in the text only; it is stored when the field is left.
    if (auto v = proposedValue(comp(), ProposedField::Lvrb)) {
      txtLvrb->setText(shortestNumber(*v, sep_));
      txtLvrb->selectAll();
    }
  }
}

void frmKwert::offerReplacement(ReplaceField field) {
  const size_t i = static_cast<size_t>(field);
  // Read before renoting, because the offer compares the old value with the new one.
  const double old = oldValue_[i];
  // Committed because the window lost the activation: the user has not left
  // the field, whose old value stays as noted when it was entered.
  if (!isActiveWindow()) return;
  // Noted anew, so that leaving the field again does not ask again.
  oldValue_[i] = replacementOldValue(comp(), field);
  const auto offer =
      replacementOffer(shell_.document().project(), current_, field, old, session_.settings.Sprak, sep_);
  if (!offer) return;
  Question q;
  q.title = qs(offer->title);
  q.text = qs(offer->text);
  q.buttons = Buttons::YesNoCancel;
  q.defaultAnswer = offer->replaceByDefault ? Answer::Yes : Answer::No;
  q.icon = Icon::Question;
  // Asked first; the answer Yes is one change of every component it replaces.
  if (shell_.dialogs().ask(this, q) == Answer::Yes) apply(edits::replaceValues(*offer));
}

// Fields that match no case get the help line with no function key text.
void frmKwert::showHelpLine(QWidget* w) {
  const int sprak = session_.settings.Sprak;
  const Component& c = comp();
  const char* de = nullptr;
  const char* fr = nullptr;
  if (codeIndex(w)) {
    de = "F2 = Baustoffcodes";
    fr = "F2 = Code matériaux";
  } else if (w == txtBauteilbez &&
             (methodOf(c) == CalcMethod::Window || methodOf(c) == CalcMethod::EnteredU)) {
    de = "F2 = Tabelle";
    fr = "F2 = Tableau";
  } else if (w == txtB) {
    de = "F2 = B-Wert";
    fr = "F2 = Valeur B";
  } else if (w == txtG) {
    de = "F2 = Tabelle für g(90°)";
    fr = "F2 = Tableau pour g(90°)";
  } else if (w == txtK || w == txtUglas || w == txtUrah) {
    // For the value field the U table is offered only for methods up to EnteredU in the enum's
    // order, and for Ground.
    if (w != txtK || methodOf(c) <= CalcMethod::EnteredU || methodOf(c) == CalcMethod::Ground) {
      de = "F2 = U-Wert-Tabelle";
      fr = "F2 = Tableau d'aide U";
    }
  } else if (w == txtBmau || w == txtBglas) {
    de = "F3 = Fensterberechnung";
    fr = "F3 = Calcul des fenêtres";
  } else if (w == txtDeqb) {
    de = "F2 = Aequivalente Dicken";
    fr = "F2 = Epaisseurs équivalentes";
  } else if (w == txtDrand) {
    de = "F3 = Skizze Randdämmung";
    fr = "F3 = Esquisse isolation périphérique";
  }
  lblHlz->setText(helpText(sprak, de, fr));
}

// Returns the field an arrow key moves to, or null when there is none. first skips fields that are
// hidden, disabled or not focusable.
QWidget* frmKwert::arrowTarget(QWidget* from, bool down) const {
  const Component& c = comp();
  auto usable = [this](QWidget* w) {
    return w && w->isVisibleTo(this) && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
  };
  auto first = [&](std::initializer_list<QWidget*> list) -> QWidget* {
    for (QWidget* w : list)
      if (usable(w)) return w;
    return nullptr;
  };
  if (const int idx = codeIndex(from)) {
    // From a section 2 code, up goes to the thickness of its row and down goes nowhere.
    if (idx > 20) return down ? nullptr : txtD[idx - 20];
    if (!down) return idx == 1 ? txtR[0] : txtCo[idx - 1];
    // Down from a section 1 row with no code leaves the layer table for the outer resistance R 10.
    // Otherwise it goes to the next row's code, and from row 9 nowhere.
    if (c.Co[idx][0] == 0) return txtR[10];
    return idx < 9 ? txtCo[idx + 1] : nullptr;
  }
  for (int j = 1; j <= 9; ++j)
    if (from == txtD[j]) return down ? nullptr : txtCo[j];
  if (from == txtBauteilbez) return down ? txtB : nullptr;
  if (from == txtB) return down ? first({txtG, txtFa1, txtR[0], txtK}) : txtBauteilbez;
  if (from == txtG) return down ? first({txtBmau, txtK}) : txtB;
  if (from == txtFa1) return down ? first({txtR[0], txtK}) : first({txtG, txtB});
  if (from == txtK) return down ? nullptr : first({txtFa1, txtB});
  if (from == txtR[0]) return down ? txtCo[1] : first({txtFa1, txtB});
  // Up from R 10 goes to the last enabled code, which is the open row after the last layer.
  if (from == txtR[10]) {
    if (down) return first({txtLbo});
    for (int j = 9; j >= 1; --j)
      if (txtCo[j]->isEnabled()) return txtCo[j];
    return nullptr;
  }
  // Only the window fields have a down target here; all remaining fields move up through the table
  // below.
  if (down) {
    const std::pair<QWidget*, QWidget*> downs[] = {
        {txtBmau, txtUglas}, {txtUglas, txtUrah}, {txtUrah, txtPsivrb}};
    for (const auto& [a, b] : downs)
      if (from == a) return b;
    return nullptr;
  }
  const std::pair<QWidget*, QWidget*> ups[] = {
      {txtLbo, txtR[10]},  {txtBbo, txtLbo},       {txtPeri, txtBbo},      {txtWall, txtPeri},
      {txtDeqb, txtR[10]}, {txtDn, txtDrand},      {txtRn, txtDn},         {txtBmau, txtG},
      {txtHmau, txtBmau},  {txtAnzglas, txtUglas}, {txtBglas, txtAnzglas}, {txtHglas, txtBglas},
      {txtUglas, txtBmau}, {txtUrah, txtUglas},    {txtPsivrb, txtUrah},   {txtLvrb, txtPsivrb}};
  for (const auto& [a, b] : ups)
    if (from == a) return b;
  if (from == txtZue) return first({txtDeqb, txtWall});
  if (from == txtDrand) return first({txtZue, txtDeqb, txtWall});
  return nullptr;
}

bool frmKwert::keyPressed(QWidget* target, QKeyEvent* e) {
  const int key = e->key();
  // Keys with Alt or Control are left to the default handling.
  if (e->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) return false;
  if (key == Qt::Key_F1) {
    shell_.showHelp("3_Bauteil.hlp", "3 Elément.hlp");
    return true;
  }
  if (key == Qt::Key_F2 || key == Qt::Key_F3) {
    functionKey(target, key);
    return true;
  }
  const int idx = codeIndex(target);
  // F6 inserts and F5 deletes, only from section 1 codes of rows 1..8.
  if ((key == Qt::Key_F5 || key == Qt::Key_F6) && idx >= 1 && idx <= 8) {
    layerRowOperation(idx, key == Qt::Key_F6, false);
    return true;
  }
  if (target == cboWahl && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
    focusNextChild();
    return true;
  }
  auto* edit = qobject_cast<QLineEdit*>(target);
  // Only line edits of this window are handled from here on.
  if (!edit || edit->window() != this) return false;
  // Leaving a field by key: the field is stored first, so that the fields it
  // opens (the thickness and the next row after a code) can take the focus.
  auto leaveTo = [this, edit](auto move) {
    binder_->commit(edit);
    binder_->setSuspended(true);
    move();
    binder_->setSuspended(false);
  };
  if (key == Qt::Key_Up || key == Qt::Key_Down) {
    // The target may depend on what is typed (a code opens the next row): stored first.
    if (!arrowTarget(edit, key == Qt::Key_Down) && !codeIndex(edit)) return true;
    binder_->commit(edit);
    // The target is asked again after the commit, because storing a code can enable the next row.
    if (QWidget* to = arrowTarget(edit, key == Qt::Key_Down); to && to->isEnabled()) {
      binder_->setSuspended(true);
      to->setFocus(Qt::OtherFocusReason);
      binder_->setSuspended(false);
    }
    return true;
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab) {
    const bool forward = key != Qt::Key_Backtab && !(e->modifiers() & Qt::ShiftModifier);
    // Shift+Tab, Backtab and Shift+Return move backwards; Return, Enter and Tab move forwards.
    leaveTo([this, forward] { focusNextPrevChild(forward); });
    return true;
  }
  return false;
}

void frmKwert::functionKey(QWidget* target, int key) {
  const Component& c = comp();
  if (key == Qt::Key_F3) {
    if (target == txtBmau || target == txtBglas) shell_.showPicture("b_Fenster.bmp");
    if (target == txtDrand) shell_.showPicture("b_Erdreich ISO13370.bmp");
    return;
  }
  // F2 on a code field opens the material codes. On B it shows the standard picture. On the
  // designation (Window or EnteredU only), value, g, Ug and Uf it shows the U help. On Deqb it
  // opens the equivalent thickness list.
  if (const int idx = codeIndex(target)) {
    lookupCode(idx);
  } else if (target == txtB) {
    shell_.showStandardPicture("A.2.4");
  } else if ((target == txtBauteilbez &&
              (methodOf(c) == CalcMethod::Window || methodOf(c) == CalcMethod::EnteredU)) ||
             target == txtK || target == txtG || target == txtUglas || target == txtUrah) {
    shell_.showHelp("a_U.hlp", "a U.hlp");
  } else if (target == txtDeqb) {
    lookupEquivalentThickness();
  }
}

void frmKwert::lookupCode(int index) {
  const int row = index > 20 ? index - 20 : index;
  const int section = index > 20 ? 1 : 0;
  const int16_t code = comp().Co[row][section];
  // The current code preselects its row; a code of 0 passes no preselection.
  const std::string chosen =
      chooseRow("Codes", code != 0 ? std::vector<double>{static_cast<double>(code)} : std::vector<double>{});
  if (chosen.empty()) return;
  // Stored and calculated here: the field may not see its focus leave while
  // the lookup window holds the activation.
  sink_.clear();
  apply(edits::chooseLayerCode(current_, row, section, codeToStore(lookup::CodeFromCodesRow(chosen)),
                               calcMode()));
  showCalcMessages();
  display();
  QWidget* next = nullptr;
  // After a section 1 code the focus goes to that row's thickness. After a section 2 code it goes
  // to the next row's code, which is enabled explicitly first; after row 9 it stays.
  if (index < 20) {
    next = txtD[row];
  } else if (row < 9) {
    txtCo[row + 1]->setEnabled(true);
    next = txtCo[row + 1];
  }
  // The lookup window held the activation, so it is taken back before the focus is set.
  activateWindow();
  if (next) {
    binder_->setSuspended(true);
    next->setFocus(Qt::OtherFocusReason);
    binder_->setSuspended(false);
  }
}

void frmKwert::lookupEquivalentThickness() {
  const Component& now = comp();
  const std::string chosen =
      chooseRow("AequiDick", now.Deqb != 0 ? std::vector<double>{now.Deqb, now.Zue} : std::vector<double>{});
  if (chosen.empty()) return;
  // The chosen row gives the equivalent thickness and the depth, stored together in one change
  // with the calculation.
  const lookup::GroundDepth depth = lookup::GroundDepthFromAequiDickRow(chosen);
  sink_.clear();
  apply(edits::chooseGroundDepth(current_, static_cast<float>(depth.df), static_cast<float>(depth.z),
                                 calcMode()));
  showCalcMessages();
  display();
  activateWindow();
  txtDeqb->selectAll();
}

}  // namespace mirta::gui
