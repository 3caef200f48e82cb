/*
 * Lists the plausibility findings of the session's project in two lists, open and silenced, with a
 * detail line for the current finding and a reason field for silencing. Any document notice except
 * Saved, and any activation of the window, restarts a zero-interval single-shot timer, so a burst
 * of changes ends in one refresh once the event loop is free. refresh runs lint::Lint into
 * findings_, and fill then rebuilds both lists; each item stores its index into findings_.
 * Silencing and unsilencing are document edits followed by an immediate refresh, and keys reach
 * keyPressed through a KeyPreview.
 */
#include "gui/lint/frmHinweise.h"

#include <algorithm>

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "document/edits_findings.h"
#include "document/project_document.h"
#include "gui/lint/open_finding.h"
#include "gui/ui/key_preview.h"
#include "gui/ui/shell.h"
#include "gui/ui/text_qt.h"
#include "gui/ui/window_memory.h"
#include "lint/finding_view.h"
#include "lint/lint.h"
#include "model/project.h"

namespace mirta::gui {
namespace {

// An item is valid only for the findings_ it was filled from; refresh refills both lists right
// after replacing findings_.
constexpr int kFindingRole = Qt::UserRole;  // index into findings_

// The severity and value columns take the width of their contents, and the text column stretches
// over the rest.
QTreeWidget* makeList(QWidget* parent, const char* name) {
  auto* list = new QTreeWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setRootIsDecorated(false);
  list->setUniformRowHeights(true);
  list->setAllColumnsShowFocus(true);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setWordWrap(false);
  list->setColumnCount(3);
  list->header()->setStretchLastSection(false);
  list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  list->header()->setSectionResizeMode(1, QHeaderView::Stretch);
  list->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
  return list;
}

// With autoDefault off, a button does not take Enter just because it had the focus last;
// keyPressed decides what Enter does.
QPushButton* button(QWidget* parent, const char* name) {
  auto* b = new QPushButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoDefault(false);
  return b;
}

}  // namespace

frmHinweise::frmHinweise(Shell& shell, QWidget* parent)
    : QWidget(parent), shell_(shell), session_(shell.session()) {
  setObjectName(QStringLiteral("frmHinweise"));
  auto* outer = new QVBoxLayout(this);
  lblCount = new QLabel(this);
  lblCount->setObjectName(QStringLiteral("lblCount"));
  outer->addWidget(lblCount);
  lstOffen = makeList(this, "lstOffen");
  // The open list gets three parts of the spare height, the silenced list one.
  outer->addWidget(lstOffen, 3);
  lblSilenced = new QLabel(this);
  lblSilenced->setObjectName(QStringLiteral("lblSilenced"));
  outer->addWidget(lblSilenced);
  lstSilenced = makeList(this, "lstSilenced");
  outer->addWidget(lstSilenced, 1);

  // The whole text of the current finding (a row shows what fits).
  lblDetail = new QLabel(this);
  lblDetail->setObjectName(QStringLiteral("lblDetail"));
  lblDetail->setWordWrap(true);
  lblDetail->setTextInteractionFlags(Qt::TextSelectableByMouse);
  lblDetail->setMinimumHeight(lblDetail->fontMetrics().lineSpacing() * 3);
  lblDetail->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  outer->addWidget(lblDetail);

  auto* reasonRow = new QHBoxLayout;
  lblReason = new QLabel(this);
  lblReason->setObjectName(QStringLiteral("lblReason"));
  txtReason = new QLineEdit(this);
  txtReason->setObjectName(QStringLiteral("txtReason"));
  // The reason is capped at 200 characters. The field stays disabled until askReason enables it.
  txtReason->setMaxLength(200);
  txtReason->setEnabled(false);
  lblReason->setBuddy(txtReason);
  reasonRow->addWidget(lblReason);
  reasonRow->addWidget(txtReason, 1);
  outer->addLayout(reasonRow);

  auto* buttons = new QHBoxLayout;
  cmdOpen = button(this, "cmdOpen");
  cmdSilence = button(this, "cmdSilence");
  cmdUnsilence = button(this, "cmdUnsilence");
  buttons->addWidget(cmdOpen);
  buttons->addWidget(cmdSilence);
  buttons->addWidget(cmdUnsilence);
  buttons->addStretch(1);
  outer->addLayout(buttons);
  cmdExit = button(this, "cmdExit");
  cmdExit->setText(QStringLiteral("&X"));

  connect(cmdOpen, &QPushButton::clicked, this, &frmHinweise::openCurrent);
  connect(cmdSilence, &QPushButton::clicked, this, &frmHinweise::askReason);
  connect(cmdUnsilence, &QPushButton::clicked, this, &frmHinweise::unsilenceCurrent);
  connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
  connect(lstOffen, &QTreeWidget::itemDoubleClicked, this, [this] { openCurrent(); });
  connect(lstSilenced, &QTreeWidget::itemDoubleClicked, this, [this] { openCurrent(); });
  connect(lstOffen, &QTreeWidget::currentItemChanged, this, [this] { showDetail(lstOffen); });
  connect(lstSilenced, &QTreeWidget::currentItemChanged, this, [this] { showDetail(lstSilenced); });
  // Each list keeps its own current item while the other is used, so the filter redraws the detail
  // line whenever a list takes the focus.
  for (QTreeWidget* list : {lstOffen, lstSilenced}) list->installEventFilter(this);
  connect(txtReason, &QLineEdit::returnPressed, this, &frmHinweise::silenceAsked);

  // The callback gets each key together with its target widget; keyPressed returns true for the
  // keys it handles.
  keys_ = new KeyPreview(this, [this](QWidget* target, QKeyEvent* e) { return keyPressed(target, e); });
  keys_->setCancelButton(cmdExit);

  // Every change of the project is a notice; a burst of them (an import, a
  // room calculated line by line) runs the checks once, when the burst is over.
  pending_ = new QTimer(this);
  pending_->setSingleShot(true);
  // With an interval of 0, the timeout comes once the event loop is idle again. Starting a running
  // timer restarts it, so many notices lead to one run.
  pending_->setInterval(0);
  connect(pending_, &QTimer::timeout, this, &frmHinweise::refresh);
  listener_ = shell_.document().subscribe([this](const DocumentNotice& notice) {
    // Saving changes no finding, so it starts no run.
    if (notice.kind != NoticeKind::Saved) pending_->start();
  });

  // setCaptions runs before refresh. With captionsSprak_ at -1 it sets every text, and because no
  // run has happened yet it does not refresh by itself.
  setCaptions();
  refresh();
  resize(760, 420);
  shell_.windowMemory().keep(this, QStringLiteral("frmHinweise"), Remember::PositionAndSize);
}

// Unsubscribing keeps the notice lambda, which captures this, from running after the widget is
// gone.
frmHinweise::~frmHinweise() { shell_.document().unsubscribe(listener_); }

bool frmHinweise::event(QEvent* e) {
  // A change that did not go through the document (a file opened by the main
  // window) is seen when the panel comes to the front.
  if (e->type() == QEvent::WindowActivate) {
    // This picks up a language changed elsewhere; setCaptions returns at once when Sprak is
    // unchanged.
    setCaptions();
    pending_->start();
  }
  return QWidget::event(e);
}

void frmHinweise::setCaptions() {
  const int sprak = session_.settings.Sprak;
  // Compares with the language last applied. It starts at -1, so the first call always sets every
  // text.
  if (sprak == captionsSprak_) return;
  captionsSprak_ = sprak;
  setWindowTitle(lang(sprak, "Hinweise der Plausibilitätsprüfung", "Remarques du contrôle de plausibilité"));
  const QStringList open{lang(sprak, "Art", "Type"), lang(sprak, "Hinweis", "Remarque"),
                         lang(sprak, "Wert", "Valeur")};
  lstOffen->setHeaderLabels(open);
  const QStringList silenced{lang(sprak, "Art", "Type"), lang(sprak, "Hinweis", "Remarque"),
                             lang(sprak, "Begründung", "Justification")};
  lstSilenced->setHeaderLabels(silenced);
  lblSilenced->setText(lang(sprak, "Unterdrückt, mit Begründung:", "Masquées, avec justification:"));
  lblReason->setText(lang(sprak, "&Begründung:", "&Justification:"));
  cmdOpen->setText(lang(sprak, "Ö&ffnen", "&Ouvrir"));
  cmdSilence->setText(lang(sprak, "&Unterdrücken...", "&Masquer..."));
  cmdUnsilence->setText(lang(sprak, "&Wieder zeigen", "&Réafficher"));
  cmdOpen->setToolTip(
      lang(sprak, "Enter: das Fenster des Hinweises öffnen", "Entrée: ouvrir la fenêtre de la remarque"));
  cmdSilence->setToolTip(
      lang(sprak, "Entf: mit Begründung unterdrücken", "Suppr: masquer avec une justification"));
  cmdUnsilence->setToolTip(lang(sprak, "Entf in der unteren Liste", "Suppr dans la liste du bas"));
  // Filled lists carry texts in the old language (severity, count line, detail), so they are
  // filled again. Before the first run there is nothing to redo.
  if (!findings_.empty() || lintRuns_ > 0) refresh();
}

void frmHinweise::refresh() {
  // A run queued by the timer is dropped, because this run covers it.
  pending_->stop();
  std::optional<lint::Finding> keepOpen, keepSilenced;
  // The findings are copied rather than pointed to, because findings_ is replaced below. fill uses
  // the copies to find the same finding again by rule, number and line.
  if (const lint::Finding* f = current(lstOffen)) keepOpen = *f;
  if (const lint::Finding* f = current(lstSilenced)) keepSilenced = *f;
  findings_ = lint::Lint(session_);
  ++lintRuns_;
  // A finding whose reason is being typed and that is gone (an undo) is no longer asked for.
  if (asked_) {
    const bool stillOpen = std::any_of(findings_.begin(), findings_.end(), [&](const lint::Finding& f) {
      return !f.silenced && f.sameAs(asked_->rule, asked_->number, asked_->line);
    });
    if (!stillOpen) cancelReason();
  }
  fill(lstOffen, false, keepOpen);
  fill(lstSilenced, true, keepSilenced);
  // The detail line follows the silenced list when that list has the focus or the open list is
  // empty; otherwise it follows the open list.
  showDetail(lstSilenced->hasFocus() || lstOffen->topLevelItemCount() == 0 ? lstSilenced : lstOffen);

  lblCount->setText(qs(lint::countLine(lint::Count(findings_), session_.settings.Sprak)));
  // Öffnen stays enabled if either list has rows, because openCurrent falls back to the silenced
  // list.
  cmdOpen->setEnabled(lstOffen->topLevelItemCount() + lstSilenced->topLevelItemCount() > 0);
  cmdSilence->setEnabled(lstOffen->topLevelItemCount() > 0);
  cmdUnsilence->setEnabled(lstSilenced->topLevelItemCount() > 0);
}

void frmHinweise::fill(QTreeWidget* list, bool silenced, const std::optional<lint::Finding>& keep) {
  const int sprak = session_.settings.Sprak;
  const char decimal = shell_.decimalSeparator();
  const bool hadFocus = list->hasFocus();
  // This row is used when the kept finding is gone. For example, old row 4 in a list now 3 rows
  // long gives min(4, 2) = row 2.
  const int oldRow = list->currentItem() ? list->indexOfTopLevelItem(list->currentItem()) : 0;
  list->clear();
  QTreeWidgetItem* chosen = nullptr;
  // Warnings first, then hints, each in the order the checks list them.
  for (lint::Severity severity : {lint::Severity::Warning, lint::Severity::Hint}) {
    for (size_t i = 0; i < findings_.size(); ++i) {
      const lint::Finding& f = findings_[i];
      // Two passes over findings_ put warnings before hints, while each item's stored index still
      // refers to the finding's place in findings_.
      if (f.silenced != silenced || f.severity != severity) continue;
      const lint::FindingRow row = lint::findingRow(f, sprak, decimal);
      auto* item =
          new QTreeWidgetItem(list, {qs(row.severity), qs(row.text), qs(silenced ? row.reason : row.value)});
      item->setData(0, kFindingRole, static_cast<qulonglong>(i));
      item->setToolTip(1, qs(row.text));
      // The value column is right-aligned like a number; the reason column of silenced findings
      // reads left to right.
      item->setTextAlignment(
          2, silenced ? (Qt::AlignLeft | Qt::AlignVCenter) : (Qt::AlignRight | Qt::AlignVCenter));
      if (severity == lint::Severity::Warning && !silenced) {
        QFont bold = item->font(0);
        bold.setBold(true);
        item->setFont(0, bold);
      }
      if (silenced) {
        for (int c = 0; c < 2; ++c)
          item->setForeground(c, list->palette().color(QPalette::Disabled, QPalette::Text));
      }
      // If several findings match sameAs, the last one listed becomes current.
      if (keep && f.sameAs(keep->rule, keep->number, keep->line)) chosen = item;
    }
  }
  if (!chosen && list->topLevelItemCount() > 0)
    chosen = list->topLevelItem(std::min(oldRow, list->topLevelItemCount() - 1));
  if (chosen) list->setCurrentItem(chosen);
  // A list emptied while it had the focus, for example by silencing its last finding, hands the
  // focus to the other list so that the keys keep acting on something.
  if (hadFocus && list->topLevelItemCount() == 0) {
    QTreeWidget* other = list == lstOffen ? lstSilenced : lstOffen;
    other->setFocus();
  }
}

bool frmHinweise::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::FocusIn && (watched == lstOffen || watched == lstSilenced))
    showDetail(static_cast<QTreeWidget*>(watched));
  return QWidget::eventFilter(watched, e);
}

void frmHinweise::showDetail(QTreeWidget* list) {
  const lint::Finding* f = current(list);
  if (!f) {
    lblDetail->clear();
    return;
  }
  const int sprak = session_.settings.Sprak;
  const lint::FindingRow row = lint::findingRow(*f, sprak, shell_.decimalSeparator());
  QString text = qs(row.severity) + QStringLiteral(": ") + qs(row.text);
  if (f->silenced)
    text += QStringLiteral("\n") + lang(sprak, "Begründung: ", "Justification: ") + qs(row.reason);
  lblDetail->setText(text);
}

const lint::Finding* frmHinweise::findingOf(const QTreeWidgetItem* item) const {
  if (!item) return nullptr;
  // An index that is out of range for the current findings_ gives nullptr.
  const auto i = static_cast<size_t>(item->data(0, kFindingRole).toULongLong());
  return i < findings_.size() ? &findings_[i] : nullptr;
}

const lint::Finding* frmHinweise::current(QTreeWidget* list) const { return findingOf(list->currentItem()); }

void frmHinweise::openCurrent() {
  // The silenced list is used when it has the focus, otherwise the open list. If the open list has
  // no current finding, the silenced list's current finding is opened.
  const lint::Finding* f = current(lstSilenced->hasFocus() ? lstSilenced : lstOffen);
  if (!f && !lstSilenced->hasFocus()) f = current(lstSilenced);
  if (!f) return;
  openFinding(shell_, lint::targetOf(*f));
}

void frmHinweise::askReason() {
  const lint::Finding* f = current(lstOffen);
  if (!f) return;
  // The finding is stored as a copy, so it survives refreshes while the reason is typed; refresh
  // cancels it if the finding disappears.
  asked_ = *f;
  const int sprak = session_.settings.Sprak;
  txtReason->setEnabled(true);
  txtReason->clear();
  txtReason->setPlaceholderText(
      lang(sprak, "Warum der Hinweis nicht zutrifft; Enter unterdrückt ihn, Esc bricht ab",
           "Pourquoi la remarque ne s'applique pas; Entrée la masque, Echap annule"));
  txtReason->setFocus();
}

void frmHinweise::silenceAsked() {
  if (!asked_) return;
  // A reason made only of spaces counts as blank.
  const std::string reason = ss(txtReason->text().trimmed());
  if (reason.empty()) {
    txtReason->setFocus();  // a silenced finding always says why
    return;
  }
  // The finding is copied before cancelReason clears asked_. The refresh right after the edit
  // shows the result without waiting for the timer.
  const lint::Finding finding = *asked_;
  cancelReason();
  lstOffen->setFocus();
  shell_.document().apply(edits::silenceFinding(finding, reason));
  refresh();
}

void frmHinweise::cancelReason() {
  asked_.reset();
  txtReason->clear();
  txtReason->setPlaceholderText(QString());
  txtReason->setEnabled(false);
}

void frmHinweise::unsilenceCurrent() {
  const lint::Finding* f = current(lstSilenced);
  if (!f) return;
  // The finding is copied so the edit does not hold a pointer into findings_, which refresh
  // replaces.
  const lint::Finding finding = *f;
  shell_.document().apply(edits::unsilenceFinding(finding));
  refresh();
}

bool frmHinweise::keyPressed(QWidget* target, QKeyEvent* e) {
  // Keys with Alt or Ctrl pass through, which leaves mnemonics and shortcuts to Qt.
  if (e->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) return false;
  const int key = e->key();
  // In the reason field only Escape is handled: it drops the question and returns to the open
  // list.
  if (target == txtReason) {
    if (key == Qt::Key_Escape) {
      cancelReason();
      lstOffen->setFocus();
      return true;
    }
    return false;  // Enter silences (returnPressed)
  }
  // PressFocusedButton gets the key first; if it handles it, no list action follows.
  if (PressFocusedButton(target, e)) return true;
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    if (target == lstOffen || target == lstSilenced) {
      openCurrent();
      return true;
    }
    return false;
  }
  // Delete asks for a reason in the open list and shows the finding again in the silenced list.
  // Elsewhere it passes through.
  if (key == Qt::Key_Delete) {
    if (target == lstOffen) {
      askReason();
      return true;
    }
    if (target == lstSilenced) {
      unsilenceCurrent();
      return true;
    }
  }
  return false;
}

}  // namespace mirta::gui
