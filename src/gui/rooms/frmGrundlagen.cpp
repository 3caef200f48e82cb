#include "gui/rooms/frmGrundlagen.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "document/edits_basics.h"
#include "files/project_state.h"
#include "gui/ui/field_binding.h"
#include "gui/ui/key_preview.h"
#include "gui/ui/message_lines.h"
#include "gui/ui/shell.h"
#include "gui/ui/text_qt.h"
#include "gui/ui/window_memory.h"
#include "model/messages.h"
#include "model/numeric.h"
#include "model/project.h"
#include "rooms/basics.h"
#include "rooms/standard_tables.h"

namespace mirta::gui {

namespace {

// Values beyond these are refused (the old value stays): no field of this
// window means anything near them, and a float must never become infinite.
constexpr double kHuge = 1e6;
constexpr double kInt16Store = 31999.999;  // "absolute value below 32000"

}  // namespace

frmGrundlagen::frmGrundlagen(Shell& shell, QWidget* parent)
    : QWidget(parent), shell_(shell), session_(shell.session()) {
  setObjectName(QStringLiteral("frmGrundlagen"));
  buildWidgets();
  bindFields();

  keys_ = new KeyPreview(
      this, [this](QWidget* target, QKeyEvent* e) { return handleKey(target, e->key(), e->modifiers()); });
  keys_->setCancelButton(cmdExit);
  connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);

  connect(cboStation, &QComboBox::activated, this, [this](int index) {
    applyChange(edits::chooseStation(std::max(index, 0), cboStation->count()));
    validate();
    ShowBasics();
  });
  // A typed Te,Ref is the user's, whatever the standard file it came from
  // (its store confirms it; a text typed back to the value shown is
  // confirmed when the field is left).
  connect(txtTenorm, &QLineEdit::textEdited, this, [this] { tenormTyped_ = true; });
  connect(cboGlage, &QComboBox::activated, this, [this](int index) {
    applyChange(edits::chooseShielding(index + 1, cboStation->count()));
    validate();
    ShowBasics();
  });
  connect(cmdIns, &QPushButton::clicked, this, [this] { insertRow(true); });
  connect(cmdDel, &QPushButton::clicked, this, [this] { deleteRow(true); });
  connect(cmdMoveUpUpUp, &QPushButton::clicked, this, [this] { moveRow(ZoneMove::First); });
  connect(cmdMoveUpUp, &QPushButton::clicked, this, [this] { moveRow(ZoneMove::TenUp); });
  connect(cmdMoveUp, &QPushButton::clicked, this, [this] { moveRow(ZoneMove::Up); });
  connect(cmdMoveDo, &QPushButton::clicked, this, [this] { moveRow(ZoneMove::Down); });
  connect(cmdMoveDoDo, &QPushButton::clicked, this, [this] { moveRow(ZoneMove::TenDown); });
  connect(cmdMoveDoDoDo, &QPushButton::clicked, this, [this] { moveRow(ZoneMove::Last); });

  // Loading: the two lists, the defaults of the basics (a change only where
  // they write something), the current row on the last zone, the display.
  setCaptions();
  buildLists();
  applyChange(edits::applyBasicsDefaults(cboStation->count()));
  c_ = std::clamp<int>(session_.project.basics.ZoneCount, 1, kMaxZone);
  ShowBasics();
  shell_.windowMemory().keep(this, QStringLiteral("frmGrundlagen"), Remember::Position);
  // Undo and redo, here or in another window, show the basics and zones they put back.
  listener_ = shell_.document().subscribe([this](const DocumentNotice& notice) { onDocumentNotice(notice); });
  activate();
}

frmGrundlagen::~frmGrundlagen() {
  shell_.document().unsubscribe(listener_);
  // Controls losing the focus while they are destroyed commit and show nothing.
  closing_ = true;
  binder_->setSuspended(true);
}

bool frmGrundlagen::applyChange(Change change) {
  const bool changed = shell_.document().apply(std::move(change));
  if (changed) shell_.ShowSummary();
  return changed;
}

void frmGrundlagen::onDocumentNotice(const DocumentNotice& notice) {
  if (closing_ || notice.kind == NoticeKind::Applied || notice.kind == NoticeKind::Saved) return;
  const bool mine = notice.kind == NoticeKind::Reset || notice.touches(PartKind::Basics) ||
                    notice.touches(PartKind::Zones) || notice.touches(PartKind::Building);
  if (!mine) return;
  // The row shown stays where it was; the message lines speak of the values put back.
  showCheck(false);
  ShowBasics();
  shell_.ShowSummary();
}

void frmGrundlagen::bindFields() {
  binder_ = new FieldBinder(this, shell_.document(), shell_.decimalSeparator());
  // A stored value, the defaults and the check with its derived values, and
  // the rule that clears the results: one change, named for its field.
  binder_->setEditContext([this](QLineEdit* field, edits::Step write) {
    if (field == txtTenorm) {
      // A typed Te,Ref is the user's, whatever the standard file it came from.
      write = [write = std::move(write)](Session& s) {
        write(s);
        ConfirmDesignTemperature(s.project.basics);
      };
    }
    return edits::basicsValueEdit(fieldLabel(field), std::move(write), cboStation->count());
  });
  Basics& b = session_.project.basics;
  auto zone = [this]() -> Zone& { return session_.project.zones[static_cast<size_t>(c_)]; };

  // The climate and air values are stored when they are left, as one change
  // each: the results stay current where the value typed is the one there was.
  FieldRule climate{.blankWhenZero = false};
  FieldRule intValue = climate;
  intValue.min = -kInt16Store;
  intValue.max = kInt16Store;
  intValue.outOfRange = OutOfRange::Keep;
  FieldRule floatValue = climate;
  floatValue.min = -kHuge;
  floatValue.max = kHuge;
  floatValue.outOfRange = OutOfRange::Keep;
  binder_->bindInt(
      txtHum, [&b]() -> int16_t& { return b.Hum; }, intValue);
  binder_->bindInt(
      txtHumst, [&b]() -> int16_t& { return b.Humst; }, intValue);
  binder_->bindFloat(
      txtTenorm, [&b]() -> float& { return b.Tenorm; }, floatValue);
  binder_->bindFloat(
      txtTe0, [&b]() -> float& { return b.Te0; }, floatValue);
  binder_->bindFloat(
      txtGleinat, [&b]() -> float& { return b.Gleinat; }, floatValue);

  // Stored when left.
  FieldRule number{.min = -kHuge, .max = kHuge, .outOfRange = OutOfRange::Keep};
  binder_->bindFloat(
      txtN50, [&b]() -> float& { return b.N50; }, number);
  binder_->bindText(txtZon, [zone]() -> std::string& { return zone().Zon; }, {.maxLength = 7});
  // Room numbers: negative empties the field, above 5000 becomes 5000.
  FieldRule room{.conversion = Conversion::Custom};
  room.custom = [](const QString& text) -> std::optional<double> {
    double v = 0;
    if (!parseScreenNumber(ss(text), v) || !std::isfinite(v)) return std::nullopt;
    return std::clamp(v, 0.0, static_cast<double>(kMaxRoom));
  };
  binder_->bindInt(
      txtR1, [zone]() -> int16_t& { return zone().R1; }, room);
  binder_->bindInt(
      txtR2, [zone]() -> int16_t& { return zone().R2; }, room);
  FieldRule hub{
      .min = -kInt16Store, .max = kInt16Store, .outOfRange = OutOfRange::Keep, .blankWhenZero = false};
  hub.format = [this, zone](double v) {
    return (v == 0 && zone().R2 == 0) ? QString() : shortestNumber(v, shell_.decimalSeparator());
  };
  binder_->bindInt(
      txtHub, [zone]() -> int16_t& { return zone().Hub; }, hub);
  binder_->bindFloat(
      txtCda, [zone]() -> float& { return zone().Cda; }, number);
  binder_->bindFloat(
      txtHr, [zone]() -> float& { return zone().Hr; }, number);
  binder_->bindFloat(
      txtDh, [zone]() -> float& { return zone().Dh; }, number);
  binder_->setAfterCommit([this](QLineEdit* field, const CommitResult& r) { afterCommit(field, r); });

  // This window's filter runs before the binder's (installed later): proposals
  // are in the box before it is selected, the row flow is known before the commit.
  for (QWidget* w :
       std::initializer_list<QWidget*>{txtHum, txtHumst, txtTenorm, txtTe0, txtGleinat, txtN50, txtZon, txtR1,
                                       txtR2, txtHub, txtCda, txtHr, txtDh, cboStation, cboGlage})
    w->installEventFilter(this);
}

void frmGrundlagen::buildLists() {
  const int sprak = session_.settings.Sprak;
  StationList list = BuildStationList(session_.Stdrd, sprak);
  builtSprak_ = sprak;
  builtStations_.clear();
  cboStation->clear();
  for (const StationEntry& s : list.stations) {
    builtStations_.push_back(s.row);
    cboStation->addItem(qs(s.name));
  }
  // The list's place in the standard text (StationBase) is set by the check.
}

ChangeLabel frmGrundlagen::fieldLabel(QLineEdit* field) const {
  using edits::BasicsField;
  using edits::ZoneColumn;
  const int sprak = session_.settings.Sprak;
  const std::pair<QLineEdit*, BasicsField> basics[] = {
      {txtHum, BasicsField::Hum}, {txtHumst, BasicsField::Humst},     {txtTenorm, BasicsField::Tenorm},
      {txtTe0, BasicsField::Te0}, {txtGleinat, BasicsField::Gleinat}, {txtN50, BasicsField::N50}};
  for (const auto& [edit, which] : basics)
    if (edit == field) return edits::basicsFieldLabel(which, sprak);
  const std::pair<QLineEdit*, ZoneColumn> zones[] = {
      {txtZon, ZoneColumn::Zon}, {txtR1, ZoneColumn::R1}, {txtR2, ZoneColumn::R2}, {txtHub, ZoneColumn::Hub},
      {txtCda, ZoneColumn::Cda}, {txtHr, ZoneColumn::Hr}, {txtDh, ZoneColumn::Dh}};
  for (const auto& [edit, which] : zones)
    if (edit == field) return edits::zoneFieldLabel(which, c_);
  return edits::basicsLabel("Grundlagen", "Bases");
}

bool frmGrundlagen::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && !closing_) activate();
  if (e->type() == QEvent::WindowDeactivate && !closing_) shell_.AutosaveCheck();
  return QWidget::event(e);
}

void frmGrundlagen::activate() {
  // A standard file of another language or with other stations was loaded meanwhile.
  const StationList now = BuildStationList(session_.Stdrd, session_.settings.Sprak);
  bool same = builtSprak_ == session_.settings.Sprak && now.stations.size() == builtStations_.size();
  for (size_t k = 0; same && k < builtStations_.size(); ++k) same = now.stations[k].row == builtStations_[k];
  setCaptions();
  if (!same) {
    // The station's values of the other standard file are checked in.
    buildLists();
    MessageSink sink;
    CheckBasicsMessages(sink);
  }
  ShowZoneResults();
  showCheck();
  ShowBasics();
  if (QWidget* f = focusWidget())
    lblHlz->setText(helpFor(f));
  else
    lblHlz->setText(defaultHelpText(session_.settings.Sprak));
}

void frmGrundlagen::CheckBasicsMessages(MessageSink& sink, bool withDefaults) {
  // The defaults and the check write nothing where they already hold: a
  // change only where they do (the zone of all rooms after the last zone was
  // deleted, a station value of another standard file).
  if (withDefaults)
    applyChange(edits::applyBasicsDefaults(cboStation->count(), &sink));
  else
    applyChange(edits::checkBasics(&sink));
}

void frmGrundlagen::validate(bool withDefaults) {
  MessageSink sink;
  CheckBasicsMessages(sink, withDefaults);
  report(sink, true);
}

void frmGrundlagen::showCheck(bool showFailures) {
  // Checked on a copy of the basics and zones: a redisplay never writes the
  // project (a change now would also drop what can be redone).
  auto copy = std::make_unique<Session>();
  copy->Stdrd = session_.Stdrd;
  copy->settings = session_.settings;
  copy->project.basics = session_.project.basics;
  copy->project.zones = session_.project.zones;
  MessageSink sink;
  CheckBasics(*copy, sink);
  report(sink, showFailures);
}

void frmGrundlagen::report(MessageSink& sink, bool showFailures) {
  if (keptOldValue_) {
    sink.addWarning(ss(lang(session_.settings.Sprak, " Wert unzulässig, alter Wert bleibt  ",
                            " Valeur inadmissible, l'ancienne valeur reste  ")));
    keptOldValue_ = false;
  }
  showMessages(lblMeld, lblMelo, sink);
  // The basics are checked at every activation and whenever a field is left,
  // and a message box moves the focus and the activation: a failure is told
  // once for each state of the project, or the boxes would follow each other.
  FailureNotices& told = session_.failureNotices;
  if (sink.notices.empty())
    told.succeeded("frmGrundlagen");
  else if (showFailures && told.firstTelling("frmGrundlagen", ProjectStateKey(session_)))
    showNotices(shell_.dialogs(), this, qs(session_.app.Titel), sink);
}

void frmGrundlagen::afterCommit(QLineEdit* field, const CommitResult& result) {
  if (result.outOfRange && !result.changed && field != txtR1 && field != txtR2) keptOldValue_ = true;
  if (field == txtTenorm && std::exchange(tenormTyped_, false) && session_.project.basics.TenormUnconfirmed)
    applyChange(edits::confirmDesignTemperature(cboStation->count()));
  // The store applied the defaults and the check in its change (f i-z "abc"
  // stores 0 and is shown as 0.8): the message lines speak of the values shown.
  validate();
  if (field == txtDh && flowPending_) c_ = RowAfterLastField(session_.project, c_);
  flowPending_ = false;
  ShowBasics();
}

void frmGrundlagen::ShowBasics() {
  const Basics& b = session_.project.basics;
  cboGlage->setCurrentIndex(std::clamp<int>(b.Glage, 1, 3) - 1);
  cboStation->setCurrentIndex(b.Station);
  const char sep = shell_.decimalSeparator();
  lblDthum->setText(qs(FormatNum(b.Dthum, 5, 1, sep)));
  lblCpvol->setText(qs(FormatNum(b.Cpvol, 5, 2, sep)));
  for (QLineEdit* e : {txtHum, txtHumst, txtTenorm, txtTe0, txtGleinat, txtN50}) binder_->show(e);
  enableClimateFields();
  ShowZones();
}

void frmGrundlagen::enableClimateFields() {
  const int sprak = session_.settings.Sprak;
  const int station = session_.project.basics.Station;
  const bool givesTe = station > 0 && station < static_cast<int>(builtStations_.size()) &&
                       StationGivesDesignTemperature(builtStations_[static_cast<size_t>(station)], sprak);
  const ClimateFieldsEnabled on = ClimateFields(sprak, station, givesTe);
  txtHumst->setEnabled(on.humst);
  txtTenorm->setEnabled(on.tenorm);
  txtTe0->setEnabled(on.te0);
}

void frmGrundlagen::ShowZones() {
  const char sep = shell_.decimalSeparator();
  for (int r = 0; r < kTableRows; ++r) {
    const int row = c_ - kRowsBefore + r;
    const ZoneRowTexts t = ZoneRowView(session_.project, row, c_, sep);
    const std::string* texts[kColumns] = {&t.number, &t.zon,  &t.r1,   &t.r2,   &t.hub,  &t.cda,  &t.hr,
                                          &t.dh,     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    for (int col = ColNumber; col <= ColDh; ++col)
      if (QLabel* l = cells_[static_cast<size_t>(r)][static_cast<size_t>(col)]) l->setText(qs(*texts[col]));
  }
  for (QLineEdit* e : {txtZon, txtR1, txtR2, txtHub, txtCda, txtHr, txtDh}) binder_->show(e);
  ShowZoneResults();
}

void frmGrundlagen::ShowZoneResults() {
  const char sep = shell_.decimalSeparator();
  auto put = [](QLabel* l, const std::string& text, const std::string& tip) {
    if (!l) return;
    l->setText(qs(text));
    l->setToolTip(qs(tip));
  };
  for (int r = 0; r < kTableRows; ++r) {
    const ZoneRowTexts t = ZoneRowView(session_.project, c_ - kRowsBefore + r, c_, sep);
    const auto& row = cells_[static_cast<size_t>(r)];
    put(row[ColDttau], t.dttau, t.tipDttau);
    put(row[ColAr], t.ar, t.tipAr);
    put(row[ColNth], t.nth, t.tipNth);
    put(row[ColQvsup], t.qvsup, {});
    put(row[ColQve], t.qve, {});
    put(row[ColQhl], t.qhl, {});
  }
  const ZoneRowTexts t = ZoneTotalsView(session_.project, sep);
  put(totals_[ColAr], t.ar, {});
  put(totals_[ColNth], t.nth, {});
  put(totals_[ColQvsup], t.qvsup, {});
  put(totals_[ColQve], t.qve, {});
  put(totals_[ColQhl], t.qhl, {});
}

void frmGrundlagen::closeEvent(QCloseEvent* e) {
  // A climate value typed is read as when it is left (a text that is no
  // number stores 0 and takes its default, f i-z 0.8); every other field
  // typed into (or showing a proposal) is committed once; no row flow, no
  // redisplay.
  flowPending_ = false;
  for (QLineEdit* field : {txtHum, txtHumst, txtTenorm, txtTe0, txtGleinat})
    if (binder_->pending(field)) binder_->commit(field);
  closing_ = true;
  flowPending_ = false;
  binder_->commitPending(true);
  binder_->setSuspended(true);
  // Every store checked its values with the defaults; a deleted last zone
  // gets the zone of all rooms back.
  MessageSink sink;
  CheckBasicsMessages(sink);
  shell_.AutosaveCheck();
  QWidget::closeEvent(e);
}

bool frmGrundlagen::eventFilter(QObject* watched, QEvent* e) {
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w || closing_) return QWidget::eventFilter(watched, e);
  if (e->type() == QEvent::FocusIn) {
    if (auto* edit = qobject_cast<QLineEdit*>(w)) proposeFromRowAbove(edit);
    lblHlz->setText(helpFor(w));
  } else if (e->type() == QEvent::FocusOut) {
    const auto reason = static_cast<QFocusEvent*>(e)->reason();
    if (w == txtDh) flowPending_ = reason == Qt::TabFocusReason && c_ < kMaxZone;
  }
  return QWidget::eventFilter(watched, e);
}

void frmGrundlagen::proposeFromRowAbove(QLineEdit* field) {
  ZoneField which;
  if (field == txtHub)
    which = ZoneField::Hub;
  else if (field == txtCda)
    which = ZoneField::Cda;
  else if (field == txtHr)
    which = ZoneField::Hr;
  else if (field == txtDh)
    which = ZoneField::Dh;
  else
    return;
  if (const auto v = ZoneProposal(session_.project, c_, which))
    field->setText(shortestNumber(*v, shell_.decimalSeparator()));
}

QString frmGrundlagen::helpFor(QWidget* field) const {
  const int sprak = session_.settings.Sprak;
  if (field == txtCda) return helpText(sprak, "F2 = Wärmespeicherkapazität", "F2 = Capacité thermique");
  if (field == txtN50) return helpText(sprak, "F2 = Luftdichtheit", "F2 = Perméabilité");
  if (field == txtGleinat) {
    if (sprak == 0)
      return helpText(0, "f i-z :   natürlich belüftet  0.5-0.8,   mechanisch belüftet  max. 1", "");
    if (sprak == 1)
      return helpText(1, "", "f i-z :   ventilation naturelle  0.5-0.8,   ventilation mécanique  max. 1");
    return helpText(sprak, "f i-z :  0.5", "f i-z :  0.5");
  }
  return defaultHelpText(sprak);
}

bool frmGrundlagen::handleKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers) {
  const bool plain = modifiers == Qt::NoModifier || modifiers == Qt::KeypadModifier;
  if (key == Qt::Key_F1) {
    shell_.showHelp("4_Grundlagen.hlp", "4 Bases.hlp");
    return true;
  }
  if (key == Qt::Key_F2) {
    if (target == txtN50) shell_.showStandardPicture("A.2.10");
    if (target == txtCda) shell_.showStandardPicture("A.2.7");
    return target == txtN50 || target == txtCda;
  }
  if (target == txtZon && (key == Qt::Key_F5 || key == Qt::Key_F6)) {
    if (key == Qt::Key_F6)
      insertRow(false);
    else
      deleteRow(false);
    return true;
  }
  if (!qobject_cast<QLineEdit*>(target)) return false;
  // Enter moves on like Tab (and from dh to the next row's designation).
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && (plain || modifiers == Qt::KeypadModifier)) {
    // Enter in Te,Ref confirms a value carried over from another standard file.
    if (target == txtTenorm && session_.project.basics.TenormUnconfirmed) {
      binder_->commit(txtTenorm);  // a typed value is stored (and confirmed) first
      applyChange(edits::confirmDesignTemperature(cboStation->count()));
      validate();
      ShowBasics();
    }
    if (target == txtDh && c_ < kMaxZone) {
      txtZon->setFocus(Qt::TabFocusReason);
      return true;
    }
    focusNextChild();
    return true;
  }
  if (key == Qt::Key_Tab && modifiers == Qt::NoModifier && target == txtDh && c_ < kMaxZone) {
    txtZon->setFocus(Qt::TabFocusReason);
    return true;
  }
  if (!plain || (key != Qt::Key_Up && key != Qt::Key_Down)) return false;
  const bool up = key == Qt::Key_Up;
  auto go = [](QWidget* to) {
    if (to && to->isEnabled()) to->setFocus(Qt::OtherFocusReason);
    return true;
  };
  if (target == txtZon) {
    if (up && c_ == 1) return go(txtN50);
    const Zone& z = session_.project.zones[static_cast<size_t>(c_)];
    if (up || (z.R2 > 0 && c_ < kMaxZone)) {
      binder_->commit(txtZon);  // the typed designation belongs to the row being left
      goToRow(up ? c_ - 1 : c_ + 1);
      txtZon->selectAll();
    }
    return true;
  }
  if (up) {
    if (target == txtR1) return go(txtZon);
    if (target == txtR2) return go(txtR1);
    if (target == txtHub) return go(txtR2);
    if (target == txtCda) return go(txtHub);
    if (target == txtHr) return go(txtCda);
    if (target == txtDh) return go(txtHr);
    if (target == txtN50) return go(txtGleinat);
    if (target == txtGleinat) return go(txtHum);
    if (target == txtHum || target == txtHumst) return go(cboStation);
    if (target == txtTenorm) return txtHumst->isEnabled() ? go(txtHumst) : true;
    if (target == txtTe0) return go(txtTenorm);
    return false;
  }
  if (target == txtN50) return go(txtZon);
  if (target == txtGleinat) return go(txtN50);
  if (target == txtHum) return go(txtGleinat);
  return false;
}

void frmGrundlagen::goToRow(int row) {
  c_ = std::clamp(row, 1, kMaxZone);
  ShowZones();
}

void frmGrundlagen::insertRow(bool validateAfter) {
  if (txtZon->hasFocus()) binder_->commit(txtZon);
  // Rows in use that take another zone number change the rooms' zones (the change's rule).
  applyChange(edits::insertZoneRow(c_));
  // The defaults wait for the next field committed.
  if (validateAfter) validate(false);
  ShowZones();
  txtZon->setFocus(Qt::OtherFocusReason);
  txtZon->selectAll();
}

void frmGrundlagen::deleteRow(bool validateAfter) {
  if (txtZon->hasFocus()) binder_->commit(txtZon);
  applyChange(edits::deleteZoneRow(c_));
  if (validateAfter) validate(false);
  ShowZones();
  txtZon->setFocus(Qt::OtherFocusReason);
  txtZon->selectAll();
}

void frmGrundlagen::moveRow(ZoneMove where) {
  int row = c_;
  applyChange(edits::moveZoneRow(c_, where, &row));
  c_ = row;
  ShowZones();
  txtZon->setFocus(Qt::OtherFocusReason);
  txtZon->selectAll();
}

}  // namespace mirta::gui
