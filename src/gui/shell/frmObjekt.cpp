/*
 * Builds the project-information window: one line edit for each index in kObjFields, each bound
 * through a FieldBinder to the live string session_.project.Obj[i]. The constructor first applies
 * the party defaults as a document edit, then binds the fields, fills them with showLines and lays
 * them out. Each stored line is one document change labelled after its objIndex. A document
 * subscription refills the fields after a reset, or after an undo or redo that touches the project
 * information. Closing commits the pending text and suspends the binder; the destructor also
 * unsubscribes.
 */
#include "gui/shell/frmObjekt.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "app/project_info.h"
#include "document/edits_basics.h"
#include "gui/ui/field_binding.h"
#include "gui/ui/key_preview.h"
#include "gui/ui/message_lines.h"
#include "gui/ui/shell.h"
#include "gui/ui/styles.h"
#include "gui/ui/text_qt.h"
#include "gui/ui/window_memory.h"
#include "model/project.h"

namespace mirta::gui {

namespace {

// Cyan background while the field has focus and white otherwise; set to white once when a field is
// created, then switched by eventFilter.
void paintField(QLineEdit* field, bool focused) {
  QPalette p = field->palette();
  p.setColor(QPalette::Base, focused ? styles::kFocusCyan : QColor(Qt::white));
  field->setPalette(p);
}

}  // namespace

frmObjekt::frmObjekt(Shell& shell, QWidget* parent)
    : QWidget(parent), shell_(shell), session_(shell.session()) {
  setObjectName(QStringLiteral("frmObjekt"));
  // Each label gets an object name so it can be found by name; the caption texts are set later in
  // activate.
  auto label = [this](const char* name) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(name));
    return l;
  };
  lblObjekt = label("lblObjekt");
  lblObjekt1 = label("lblObjekt1");
  lblBauherr = label("lblBauherr");
  lblBauherr1 = label("lblBauherr1");
  lblBauherr2 = label("lblBauherr2");
  lblBauherr3 = label("lblBauherr3");
  lblBauherr5 = label("lblBauherr5");
  lblArch = label("lblArch");
  lblArch1 = label("lblArch1");
  lblArch2 = label("lblArch2");
  lblArch3 = label("lblArch3");
  lblArch5 = label("lblArch5");
  lblPv = label("lblPv");
  lblPv1 = label("lblPv1");
  lblPv2 = label("lblPv2");
  lblPv3 = label("lblPv3");
  lblPv5 = label("lblPv5");
  lblBem = label("lblBem");
  lblHlz = makeHelpLine(this);
  cmdExit = new QPushButton(QStringLiteral("&X"), this);
  cmdExit->setObjectName(QStringLiteral("cmdExit"));

  // Loading: the user's own lines where the project has none, every text
  // within its field's length (a change only where that writes something).
  shell_.document().apply(edits::applyPartyDefaults());
  // Each line is stored when it is left, as one change named for its line.
  binder_ = new FieldBinder(this, shell_.document(), shell_.decimalSeparator());
  // The label is read from the objIndex property when a write happens, not now, so every bound
  // field must carry that property before it is edited.
  binder_->setEditContext([](QLineEdit* field, edits::Step write) {
    return edits::projectInfoEdit(edits::projectInfoLineLabel(field->property("objIndex").toInt()),
                                  std::move(write));
  });
  QFont lucida(QStringLiteral("Lucida Console"));
  lucida.setStyleHint(QFont::TypeWriter);
  lucida.setPointSize(9);
  // Only the indexes in kObjFields get a field; the other entries of txtObj stay nullptr.
  for (int i : kObjFields) {
    auto* field = new QLineEdit(this);
    field->setObjectName(QStringLiteral("txtObj%1").arg(i));
    field->setFont(lucida);
    // The length counts characters; Qt counts UTF-16 units, two for a
    // character beyond the Basic Multilingual Plane: never cut one in half.
    field->setProperty("objIndex", i);
    field->installEventFilter(this);
    // The accessor captures i by value and returns a reference into the project, so the binder
    // reads and writes the stored string itself and not a copy.
    binder_->bindText(field,
                      [this, i]() -> std::string& { return session_.project.Obj[static_cast<size_t>(i)]; });
    paintField(field, false);
    txtObj[i] = field;
  }
  // Runs before the layout so each field already has its maximum length and text.
  showLines();

  auto* grid = new QGridLayout(this);
  int row = 0;
  // Label in column 0 and the field across columns 1 to 3, then the next row; a nullptr label
  // leaves column 0 empty, as for the remark lines.
  auto line = [&](QLabel* l, int index) {
    if (l) grid->addWidget(l, row, 0);
    grid->addWidget(txtObj[index], row++, 1, 1, 3);
  };
  // Phone field in column 1, the right-aligned e-mail label in column 2 and the e-mail field in
  // column 3, all on one row.
  auto phoneRow = [&](QLabel* phone, int phoneIndex, QLabel* mail, int mailIndex) {
    grid->addWidget(phone, row, 0);
    grid->addWidget(txtObj[phoneIndex], row, 1);
    grid->addWidget(mail, row, 2, Qt::AlignRight);
    grid->addWidget(txtObj[mailIndex], row++, 3);
  };
  // An empty row of at least 8 pixels between the groups.
  auto gap = [&] { grid->setRowMinimumHeight(row++, 8); };
  line(lblObjekt, 0);
  line(lblObjekt1, 1);
  gap();
  line(lblBauherr, 6);
  line(lblBauherr1, 7);
  line(lblBauherr2, 8);
  phoneRow(lblBauherr3, 9, lblBauherr5, 11);
  gap();
  line(lblArch, 12);
  line(lblArch1, 13);
  line(lblArch2, 14);
  phoneRow(lblArch3, 15, lblArch5, 17);
  gap();
  line(lblPv, 18);
  line(lblPv1, 19);
  line(lblPv2, 20);
  phoneRow(lblPv3, 21, lblPv5, 23);
  gap();
  grid->addWidget(lblBem, row, 0, Qt::AlignTop);
  for (int i = 24; i <= 29; ++i) line(nullptr, i);
  grid->addWidget(lblHlz, row++, 0, 1, 4);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  // Width of one 'M' in the field font: with 7 pixels, each field column is at least 280 pixels
  // wide.
  const int columns = QFontMetrics(lucida).horizontalAdvance(QLatin1Char('M'));
  grid->setColumnMinimumWidth(1, columns * 40);
  grid->setColumnMinimumWidth(3, columns * 40);

  // F1 opens the info help unless Ctrl or Alt is held; Shift+F1 still counts. Returning true
  // consumes the key, and any other key goes on.
  keys_ = new KeyPreview(this, [this](QWidget*, QKeyEvent* e) {
    if (e->key() != Qt::Key_F1 || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return false;
    shell_.showHelp("1_Info.hlp", "1 Info.hlp");
    return true;
  });
  keys_->setCancelButton(cmdExit);
  connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
  shell_.windowMemory().keep(this, QStringLiteral("frmObjekt"), Remember::Position);
  // Undo and redo, here or in another window, show the lines they put back.
  listener_ = shell_.document().subscribe([this](const DocumentNotice& notice) {
    // Only a reset, or an undo or redo touching ProjectInfo, refills the fields; an ordinary edit
    // does not, since the field that made it already shows it.
    if (notice.kind == NoticeKind::Reset ||
        ((notice.kind == NoticeKind::Undone || notice.kind == NoticeKind::Redone) &&
         notice.touches(PartKind::ProjectInfo)))
      showLines();
  });
  // Sets the captions at once, before the first activation.
  activate();
}

// Unsubscribes first so no later notice calls showLines on a window being destroyed; the binder is
// then suspended.
frmObjekt::~frmObjekt() {
  shell_.document().unsubscribe(listener_);
  binder_->setSuspended(true);
}

// setMaxLength comes before binder_->show, and its limit is the larger of the field length and the
// stored text's length: with a field length of 40 and a stored text of 45 units the limit is 45,
// so QLineEdit does not cut the stored text when it is shown.
void frmObjekt::showLines() {
  for (int i : kObjFields) {
    QLineEdit* field = txtObj[static_cast<size_t>(i)];
    // The length counts characters; Qt counts UTF-16 units, two for a
    // character beyond the Basic Multilingual Plane: never cut one in half.
    const QString shown = qs(session_.project.Obj[static_cast<size_t>(i)]);
    field->setMaxLength(std::max<int>(ObjFieldLength(i), static_cast<int>(shown.size())));
    binder_->show(field);
  }
}

// The binder is suspended after the commit, so focus changes while the window is closing do not
// write the line a second time.
void frmObjekt::closeEvent(QCloseEvent* e) {
  // The line being typed is stored once; nothing typed is lost.
  binder_->commitPending(true);
  binder_->setSuspended(true);
  QWidget::closeEvent(e);
}

// lang picks the German or the French text by Sprak; the address, phone and e-mail captions are
// the same in both languages.
void frmObjekt::activate() {
  const int sprak = session_.settings.Sprak;
  setWindowTitle(qs(session_.app.Titel) + lang(sprak, "      Objekt      ", "      Objet      ") +
                 qs(session_.app.FileTitle));
  lblObjekt->setText(lang(sprak, "Objekt", "Objet"));
  lblObjekt1->setText(lang(sprak, "Adresse", "Emplacement"));
  lblBauherr->setText(lang(sprak, "Bauherrschaft", "Maître de l'ouvrage"));
  lblBauherr1->setText(lang(sprak, "Vertretung", "Représentant"));
  lblArch->setText(lang(sprak, "Architekt", "Architecte"));
  lblPv->setText(lang(sprak, "Verfasser", "Auteur"));
  for (QLabel* l : {lblArch1, lblPv1}) l->setText(lang(sprak, "Sachbearbeitung", "Personne en charge"));
  for (QLabel* l : {lblBauherr2, lblArch2, lblPv2}) l->setText(QStringLiteral("Adresse"));
  for (QLabel* l : {lblBauherr3, lblArch3, lblPv3}) l->setText(QStringLiteral("Tel"));
  for (QLabel* l : {lblBauherr5, lblArch5, lblPv5}) l->setText(QStringLiteral("E-mail"));
  lblBem->setText(lang(sprak, "Bemerkung", "Remarque"));
  lblHlz->setText(defaultHelpText(sprak));
}

// Captions are set again each time the window becomes active, so a language change made elsewhere
// shows on the next activation.
void frmObjekt::changeEvent(QEvent* e) {
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) activate();
  QWidget::changeEvent(e);
}

// Select-all waits for a zero-delay timer because a mouse click that gives focus places the cursor
// after FocusIn and would clear an immediate selection. hasFocus skips it when focus has already
// moved on. The event is always passed on to the base filter.
bool frmObjekt::eventFilter(QObject* watched, QEvent* e) {
  auto* field = qobject_cast<QLineEdit*>(watched);
  if (field && e->type() == QEvent::FocusIn) {
    paintField(field, true);
    QTimer::singleShot(0, field, [field] {
      if (field->hasFocus()) field->selectAll();
    });
  } else if (field && e->type() == QEvent::FocusOut) {
    paintField(field, false);
    field->deselect();
  }
  return QWidget::eventFilter(watched, e);
}

}  // namespace mirta::gui
