/*
 * Lists the project's components as fixed-pitch text lines under a matching header, and opens a
 * component in the editor from a typed number or from the selected line; it can also remove, one
 * by one, the components that no room uses. rebuild() rebuilds the header, the rows and the
 * removal button. It runs on activation, when the width changes, after each removal, and for
 * document notices about a reset or an undo or redo that touches components. While the window is
 * shown it holds one document subscription (subscription_ 0 means none). The scroll position is
 * saved on deactivation and put back after the rebuild on activation. A typed number is kept in
 * chosen_ until the next rebuild or choice.
 */
#include "gui/components/frmBauteile.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "components/component_list.h"
#include "document/edits_components.h"
#include "gui/components/frmKwert.h"
#include "gui/ui/dialogs.h"
#include "gui/ui/key_preview.h"
#include "gui/ui/message_lines.h"
#include "gui/ui/shell.h"
#include "gui/ui/text_qt.h"
#include "gui/ui/window_manager.h"
#include "gui/ui/window_memory.h"
#include "model/numeric.h"
#include "model/project.h"
#include "model/text.h"

namespace mirta::gui {

frmBauteile::frmBauteile(Shell& shell, QWidget* parent)
    : QWidget(parent), shell_(shell), session_(shell.session()) {
  setObjectName(QStringLiteral("frmBauteile"));
  QFont fixed(QStringLiteral("Lucida Console"), 9);
  fixed.setStyleHint(QFont::TypeWriter);
  fixed.setFixedPitch(true);
  // The rows line up in columns only if every character has the same width, so a family that does
  // not resolve to a fixed-pitch font is replaced by the system's fixed font.
  if (!QFontInfo(fixed).fixedPitch()) fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);

  auto* outer = new QVBoxLayout(this);
  lblTabko = new QLabel(this);
  lblTabko->setObjectName(QStringLiteral("lblTabko"));
  lblTabko->setFont(fixed);
  lstBauteile = new QListWidget(this);
  lstBauteile->setObjectName(QStringLiteral("lstBauteile"));
  lstBauteile->setFont(fixed);
  lstBauteile->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The header stands over the columns of the list's text.
  lblTabko->setContentsMargins(lstBauteile->frameWidth() + 2, 0, 0, 0);
  outer->addWidget(lblTabko);
  outer->addWidget(lstBauteile, 1);

  auto* row = new QHBoxLayout;
  lblAr = new QLabel(QStringLiteral(" Art"), this);
  lblAr->setObjectName(QStringLiteral("lblAr"));
  txtAr = new QLineEdit(this);
  txtAr->setObjectName(QStringLiteral("txtAr"));
  txtAr->setFixedWidth(60);
  txtAr->installEventFilter(this);
  cmdWahl = new QPushButton(this);
  cmdWahl->setObjectName(QStringLiteral("cmdWahl"));
  cmdDelete = new QPushButton(this);
  cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
  row->addWidget(lblAr);
  row->addWidget(txtAr);
  row->addWidget(cmdWahl);
  row->addSpacing(20);
  row->addWidget(cmdDelete);
  row->addStretch(1);
  outer->addLayout(row);
  lblHlz = makeHelpLine(this);
  outer->addWidget(lblHlz);
  cmdExit = new QPushButton(QStringLiteral("&X"), this);
  cmdExit->setObjectName(QStringLiteral("cmdExit"));

  // Keys held with Alt or Ctrl are not handled here, and neither is any key other than F1, Return
  // and Enter. In each of those cases the handler returns false.
  keys_ = new KeyPreview(this, [this](QWidget*, QKeyEvent* e) {
    if (e->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) return false;
    if (e->key() == Qt::Key_F1) {
      // Two help file names are passed, and the shell picks which one to show.
      shell_.showHelp("3_Bauteil.hlp", "3 Elément.hlp");
      return true;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
      // Return works like the choose button, whether the focus is in the list or in the number
      // field.
      choose();
      return true;
    }
    return false;
  });
  keys_->setCancelButton(cmdExit);
  connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
  connect(cmdWahl, &QPushButton::clicked, this, &frmBauteile::choose);
  connect(cmdDelete, &QPushButton::clicked, this, &frmBauteile::removeUnused);
  connect(lstBauteile, &QListWidget::itemDoubleClicked, this, [this] { choose(); });
  connect(txtAr, &QLineEdit::textEdited, this, &frmBauteile::numberTyped);
  resize(760, 480);
  // Position and size are remembered under the window's name.
  shell_.windowMemory().keep(this, QStringLiteral("frmBauteile"), Remember::PositionAndSize);
  listen(true);
  // The first activation sets the captions and builds the list, so the window is filled before it
  // is first shown.
  activate();
}

frmBauteile::~frmBauteile() { listen(false); }

// Turning off unsubscribes if subscribed and always leaves subscription_ at 0. Turning on
// subscribes only while subscription_ is 0, so repeated Show events never add a second
// subscription. For example: close sets 0, the next Show subscribes again, and a later Show does
// nothing.
void frmBauteile::listen(bool on) {
  if (!on && subscription_ != 0) shell_.document().unsubscribe(subscription_);
  if (!on) subscription_ = 0;
  if (!on || subscription_ != 0) return;
  // Follows undo, redo and a new project.
  subscription_ = shell_.document().subscribe([this](const DocumentNotice& n) {
    // Edits applied from this window are not handled here; removeUnused rebuilds the list itself.
    if (n.kind == NoticeKind::Reset ||
        ((n.kind == NoticeKind::Undone || n.kind == NoticeKind::Redone) && n.touches(PartKind::Component)))
      rebuild();
  });
}

bool frmBauteile::event(QEvent* e) {
  // Listening again when shown after a close.
  if (e->type() == QEvent::Show) listen(true);
  // Activation rebuilds the list and restores scroll_, which deactivation saved just before the
  // window lost focus.
  if (e->type() == QEvent::WindowActivate) activate();
  if (e->type() == QEvent::WindowDeactivate) scroll_ = lstBauteile->verticalScrollBar()->value();
  return QWidget::event(e);
}

void frmBauteile::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // The row texts depend on the width, so only a change of width rebuilds the list. A resize that
  // changes only the height keeps it. builtWidth_ starts at -1, so the first resize always
  // rebuilds.
  if (width() != builtWidth_) rebuild();
}

void frmBauteile::closeEvent(QCloseEvent* e) {
  // A closed list (deleted later, perhaps after the shell) listens no more.
  listen(false);
  QWidget::closeEvent(e);
}

bool frmBauteile::eventFilter(QObject* watched, QEvent* e) {
  // When the number field gains focus, an empty field gets one space. The text is then selected by
  // a zero-delay timer, so the selection happens after the focus event has been processed and the
  // next keystroke replaces the whole field.
  if (watched == txtAr && e->type() == QEvent::FocusIn && txtAr->text().isEmpty()) {
    txtAr->setText(QStringLiteral(" "));
    QTimer::singleShot(0, txtAr, [this] { txtAr->selectAll(); });
  } else if (watched == txtAr && e->type() == QEvent::FocusIn) {
    QTimer::singleShot(0, txtAr, [this] { txtAr->selectAll(); });
  }
  // The event is never consumed here.
  return QWidget::eventFilter(watched, e);
}

void frmBauteile::activate() {
  const int sprak = session_.settings.Sprak;
  setWindowTitle(qs(session_.app.FileTitle) +
                 lang(sprak, "      Bauteile-Verzeichnis      ", "      Liste des éléments      ") +
                 qs(session_.app.Titel));
  cmdWahl->setText(lang(sprak, "&Wahl", "&Choix"));
  cmdDelete->setText(lang(sprak, "&Ueberzählige", "&Inutiles"));
  lblHlz->setText(defaultHelpText(sprak));
  rebuild();
  // clear() inside rebuild resets the scroll bar, so the saved position is applied after it.
  lstBauteile->verticalScrollBar()->setValue(scroll_);
}

void frmBauteile::rebuild() {
  builtWidth_ = width();
  const int sprak = session_.settings.Sprak;
  // The width is converted from pixels to twips (1440 per inch): 760 px at 96 dpi gives 760 × 15 =
  // 11400 twips. The max() keeps a zero DPI from dividing by zero. The header and every row use
  // the same designation width n, so the header's columns stand over the rows' columns.
  const double twips = width() * 1440.0 / std::max(logicalDpiX(), 1);
  const int n = listDesignationWidth(twips);
  lblTabko->setText(qs(componentListHeader(n, sprak)));
  // The selection survives the rebuild by its row index, clamped to the new size. With no
  // selection (-1), row 0 is chosen; if row 7 was selected and only 5 rows remain, row 4 is
  // chosen.
  const int selected = lstBauteile->currentRow();
  lstBauteile->clear();
  const Project& project = shell_.document().project();
  for (const ComponentListRow& row : componentListRows(project, n, shell_.decimalSeparator()))
    lstBauteile->addItem(qs(row.text));
  if (lstBauteile->count() > 0) lstBauteile->setCurrentRow(std::clamp(selected, 0, lstBauteile->count() - 1));
  cmdDelete->setEnabled(!unusedComponents(project).empty());
  // Any number typed before the rebuild is dropped, so choose then falls back to the selected
  // line.
  chosen_.reset();
}

void frmBauteile::numberTyped(const QString& typed) {
  double v = 0;
  // Text that is not a whole number, such as "12abc", is read for its leading number instead.
  if (!parseScreenNumber(ss(typed.trimmed()), v)) v = leadingScreenNumber(ss(typed));
  const int number = listTypedNumber(v);
  // A value beyond kMaxComponent in size is replaced in the field by the number it maps to.
  // setText does not emit textEdited, so this does not call numberTyped again.
  if (std::abs(v) > kMaxComponent) txtAr->setText(QString::number(number));
  chosen_ = number;
}

void frmBauteile::choose() {
  int number = 0;
  if (chosen_) {
    number = *chosen_;
  } else if (QListWidgetItem* item = lstBauteile->currentItem()) {
    // The component number is read from the first three characters of the line, so a line starting
    // "  7 …" yields 7.
    number = static_cast<int>(leadingNumber(text::left(ss(item->text()), 3)));
  }
  txtAr->clear();
  chosen_.reset();
  // The editor is unloaded and shown again, so it opens freshly on the chosen number. Number 0
  // (nothing typed or selected) only shows the editor.
  shell_.windows().unload(WindowId::frmKwert);
  auto* editor = dynamic_cast<frmKwert*>(shell_.windows().show(WindowId::frmKwert));
  if (editor && number > 0) editor->openComponent(number);
}

void frmBauteile::removeUnused() {
  const int sprak = session_.settings.Sprak;
  // Removing a component does not change which components the rooms use.
  for (int n : unusedComponents(shell_.document().project())) {
    Question q;
    q.title = qs(removalTitle(sprak));
    q.text = qs(removalQuestion(shell_.document().project(), n, sprak));
    q.buttons = Buttons::YesNoCancel;
    q.defaultAnswer = Answer::No;
    q.icon = Icon::Question;
    const Answer a = shell_.dialogs().ask(this, q);
    if (a == Answer::Cancel) break;
    if (a != Answer::Yes) continue;
    shell_.document().apply(edits::removeListedComponent(n));
    rebuild();
  }
  // The final rebuild also runs after a Cancel, which refreshes the state of the removal button.
  rebuild();
}

}  // namespace mirta::gui
