/*
 * Edits the material catalog that the project document holds. The constructor builds the widgets
 * and layout, routes F1 and the list's Insert and Delete keys, and subscribes to document notices
 * so that undo, redo and a new project rebuild the list. The OK button leads to define(), which
 * either stores the edit fields as one entry or takes over a code range from catalog B, depending
 * on what txtCo holds. Every change goes through the document as one edit, is followed by
 * refreshList, and turns cmdSave on; only save() writes the catalog file, and it turns cmdSave off
 * again. Catalog B is read into catalogB_, and the take-over fields stay locked until a file has
 * been read.
 */
#include "gui/catalog/frmBaukat.h"

#include <QCloseEvent>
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
#include <algorithm>

#include "catalog/catalog_edit.h"
#include "document/edits_components.h"
#include "files/catalog_file.h"
#include "files/file_io.h"
#include "files/file_places.h"
#include "gui/ui/dialogs.h"
#include "gui/ui/key_preview.h"
#include "gui/ui/message_lines.h"
#include "gui/ui/shell.h"
#include "gui/ui/styles.h"
#include "gui/ui/text_qt.h"
#include "gui/ui/window_manager.h"
#include "model/numeric.h"

namespace mirta::gui {
namespace {

using catalog::CatalogTexts;

// How many characters a field selects when it is entered.
int selectionLength(const frmBaukat& w, const QObject* field) {
  // On focus-in, eventFilter selects the field's text from its start up to this many characters,
  // but never past the end of the text; every field other than the designation and the remark gets
  // 9.
  if (field == w.txtMat) return 50;
  if (field == w.txtMatbem) return 25;
  return 9;
}

}  // namespace

frmBaukat::frmBaukat(Shell& shell, QWidget* parent)
    : QWidget(parent), shell_(shell), session_(shell.session()) {
  setObjectName(QStringLiteral("frmBaukat"));
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  auto label = [this](const char* name) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(name));
    return l;
  };
  auto box = [this](const char* name, int chars) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    // A count of 0 leaves the width free so the layout can stretch the field; otherwise the box is
    // as wide as that many '0' digits plus 12 pixels.
    if (chars > 0)
      e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('0'))) + 12);
    // Every box passes through eventFilter, which selects text on focus-in and reacts to leaving
    // txtCo or txtCoAvon.
    e->installEventFilter(this);
    return e;
  };
  auto button = [this](const char* name) {
    auto* b = new QPushButton(this);
    b->setObjectName(QString::fromLatin1(name));
    return b;
  };
  lblLst = label("lblLst");
  lblLst->setFont(fixed);
  lblLst->setTextFormat(Qt::PlainText);
  lstBaukat = new QListWidget(this);
  lstBaukat->setObjectName(QStringLiteral("lstBaukat"));
  lstBaukat->setFont(fixed);
  lstBaukat->setUniformItemSizes(true);
  lblLst->setIndent(lstBaukat->frameWidth() + 3);  // over the list's text
  lblCo = label("lblCo");
  txtCo = box("txtCo", 5);
  txtMat = box("txtMat", 0);
  txtMat->setMaxLength(100);
  lblRho = label("lblRho");
  txtRho = box("txtRho", 7);
  lblLa = label("lblLa");
  txtLa = box("txtLa", 7);
  lblBem = label("lblBem");
  txtMatbem = box("txtMatbem", 0);
  cmdDef = button("cmdDef");
  cmdSave = button("cmdSave");
  lbBaukatB = label("lbBaukatB");
  cmdOpen = button("cmdOpen");
  lblDatei = label("lblDatei");
  lbCoBvon = label("lbCoBvon");
  txtCoBvon = box("txtCoBvon", 5);
  lbCoBbis = label("lbCoBbis");
  txtCoBbis = box("txtCoBbis", 5);
  lbCoAvon = label("lbCoAvon");
  txtCoAvon = box("txtCoAvon", 5);
  lbCoAbis = label("lbCoAbis");
  lblCoAbis = label("lblCoAbis");
  // txtCoAvon already has its fixed width here, so the computed end code shows in a label at least
  // as wide as the start field.
  lblCoAbis->setMinimumWidth(txtCoAvon->width());
  lblMeld = label("lblMeld");
  lblHlz = makeHelpLine(this);
  cmdExit = button("cmdExit");

  // The list stretches; the edit row and the catalog-B panel stay at the bottom.
  auto* column = new QVBoxLayout(this);
  column->setSpacing(3);
  column->addWidget(lblLst);
  column->addWidget(lstBaukat, 1);
  auto* fields = new QHBoxLayout;
  auto* coMat = new QHBoxLayout;
  coMat->addWidget(txtCo);
  coMat->addWidget(txtMat, 1);
  auto* left = new QVBoxLayout;
  left->addWidget(lblCo);
  left->addLayout(coMat);
  auto stacked = [](QWidget* top, QWidget* bottom) {
    auto* v = new QVBoxLayout;
    v->addWidget(top);
    v->addWidget(bottom);
    return v;
  };
  // The code/designation block and the remark share the spare width 3 to 2; rho and lamda keep the
  // fixed widths set by box().
  fields->addLayout(left, 3);
  fields->addLayout(stacked(lblRho, txtRho));
  fields->addLayout(stacked(lblLa, txtLa));
  fields->addLayout(stacked(lblBem, txtMatbem), 2);
  auto* okBox = new QVBoxLayout;
  // The stretch above OK pushes the button down to the row of the edit fields, below their
  // captions.
  okBox->addStretch(1);
  okBox->addWidget(cmdDef);
  fields->addLayout(okBox);
  column->addLayout(fields);
  auto* panelB = new QHBoxLayout;
  panelB->addWidget(lbBaukatB);
  panelB->addWidget(cmdOpen);
  panelB->addSpacing(12);
  panelB->addWidget(lbCoBvon);
  panelB->addWidget(txtCoBvon);
  panelB->addWidget(lbCoBbis);
  panelB->addWidget(txtCoBbis);
  panelB->addSpacing(12);
  panelB->addWidget(lbCoAvon);
  panelB->addWidget(txtCoAvon);
  panelB->addWidget(lbCoAbis);
  panelB->addWidget(lblCoAbis);
  panelB->addStretch(1);
  panelB->addWidget(cmdSave);
  column->addLayout(panelB);
  column->addWidget(lblDatei);
  column->addWidget(lblMeld);
  column->addWidget(lblHlz);

  // Only F1, and Delete or Insert on the list, are handled here; every other key returns false.
  keys_ = new KeyPreview(this, [this](QWidget* target, QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
      const std::string path =
          joinPath(session_.programDir, session_.french() ? "2 Administration.hlp" : "2_Administration.hlp");
      if (windowModality() != Qt::NonModal) {
        // Opened from a lookup list: the help must be modal too, or it could not be used.
        shell_.windows().unload(WindowId::frmHlp);
        session_.app.HlpPath = path;
        shell_.windows().showModal(WindowId::frmHlp);
      } else {
        shell_.showHelpPath(path);
      }
      return true;
    }
    // listKey returns true on every path, so Delete and Insert never reach the list itself, even
    // when nothing is changed.
    if (target == lstBaukat && (e->key() == Qt::Key_Delete || e->key() == Qt::Key_Insert))
      return listKey(e->key());
    return false;
  });
  keys_->setCancelButton(cmdExit);
  connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
  connect(cmdDef, &QPushButton::clicked, this, &frmBaukat::define);
  connect(cmdSave, &QPushButton::clicked, this, &frmBaukat::save);
  connect(cmdOpen, &QPushButton::clicked, this, &frmBaukat::openCatalogB);
  // A double-click loads the row's entry into the edit fields; rows whose code reads as 0 or less
  // are ignored.
  connect(lstBaukat, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    const int code = catalog::CodeOfListRow(ss(item->text()));
    if (code > 0) loadCode(code);
  });
  for (QLineEdit* e : {txtCoBvon, txtCoBbis, txtCoAvon})
    connect(e, &QLineEdit::textEdited, this, [this, e] {
      // A store command typed into a take-over field is cleared as it is typed, but only when it
      // reads as no take-over value (0).
      if (catalog::TakeOverFieldValue(ss(e->text()), shell_.decimalSeparator()) == 0 &&
          catalog::IsStoreCommand(ss(e->text()), shell_.decimalSeparator()))
        e->clear();
    });

  // Save stays off until an edit is made, and the take-over fields stay locked until catalog B is
  // opened; takeOver also ignores CoBvon while they are locked.
  cmdSave->setEnabled(false);
  enableTakeOver(false);
  activate();
  refreshList();
  // The Show event calls listen(true) again, but listen returns early while a subscription exists,
  // so the window never subscribes twice.
  listen(true);
  setMinimumSize(640, 360);
  // Opens at its own size each time: the editor does not remember its geometry.
  resize(QFontMetrics(fixed).horizontalAdvance(QString(104, QLatin1Char('0'))) + 40, 620);
}

// closeEvent has usually unsubscribed already; listen(false) does nothing when subscription_ is 0.
frmBaukat::~frmBaukat() { listen(false); }

void frmBaukat::listen(bool on) {
  // Off: drop the subscription, if any, and mark it gone with 0. On: return when one already
  // exists, otherwise subscribe.
  if (!on && subscription_ != 0) shell_.document().unsubscribe(subscription_);
  if (!on) subscription_ = 0;
  if (!on || subscription_ != 0) return;
  // Follows undo, redo and a new project.
  subscription_ = shell_.document().subscribe([this](const DocumentNotice& n) {
    // Other notices are ignored: the edits this window applies itself are followed by its own
    // refreshList.
    if (n.kind == NoticeKind::Reset ||
        ((n.kind == NoticeKind::Undone || n.kind == NoticeKind::Redone) && n.touches(PartKind::Material)))
      refreshList();
  });
}

bool frmBaukat::event(QEvent* e) {
  // Listening again when shown after a close.
  if (e->type() == QEvent::Show) listen(true);
  if (e->type() == QEvent::WindowActivate) {
    activate();
    // The catalog may have been replaced meanwhile (another catalog loaded
    // from the main window): the list shows what the codes hold now.
    refreshList();
  }
  return QWidget::event(e);
}

void frmBaukat::activate() {
  // The language is read on each activation, so a language change made elsewhere shows the next
  // time this window becomes active.
  const int sp = session_.settings.Sprak;
  setWindowTitle(qs(session_.app.Titel) + lang(sp, "      Konfigurieren Baustoffkatalog",
                                               "      Configurer le catalogue des matériaux"));
  // The spaces place each heading over its column of the fixed-font rows below.
  lblLst->setText(lang(sp, "Code Baustoffbezeichnung                                  rho   lamda  Bemerkung",
                       "Code Matériau                                             rho   lamda  Remarque"));
  lblCo->setText(lang(sp, " Code    Baustoffbezeichnung", " Code    Matériau"));
  lblRho->setText(QStringLiteral(" rho       kg/m3"));
  lblLa->setText(QStringLiteral(" lamda   W/mK"));
  lblBem->setText(lang(sp, " Bemerkung", " Remarque"));
  cmdDef->setText(QStringLiteral("&OK"));
  cmdSave->setText(lang(sp, "&Speichern", "Enregi&strer"));
  lbBaukatB->setText(lang(sp, "Baustoffkatalog B", "Catalogue matériaux B"));
  cmdOpen->setText(lang(sp, "öffnen", "Ouvrir"));
  lbCoBvon->setText(lang(sp, "Code(B) von", "Code(B)  de"));
  lbCoBbis->setText(lang(sp, "bis", "à"));
  lbCoAvon->setText(lang(sp, "Code von", "Code  de"));
  lbCoAbis->setText(lang(sp, "bis", "à"));
  lblHlz->setText(defaultHelpText(sp));
  cmdExit->setText(QStringLiteral("&X"));
}

void frmBaukat::refreshList() {
  // clear() loses the scroll position and the current row, so both are read first; the row is
  // restored only if it still exists, since a deletion can make the list shorter.
  const int scroll = lstBaukat->verticalScrollBar()->value();
  const int current = lstBaukat->currentRow();
  lstBaukat->clear();
  for (const std::string& row :
       catalog::CatalogListRows(shell_.document().project().materials, shell_.decimalSeparator()))
    lstBaukat->addItem(qs(row));
  if (current >= 0 && current < lstBaukat->count()) lstBaukat->setCurrentRow(current);
  lstBaukat->verticalScrollBar()->setValue(scroll);
}

void frmBaukat::loadCode(int code) {
  // materials is indexed by the code itself, so codes outside 1 to kMaxMaterial are ignored.
  if (code < 1 || code > kMaxMaterial) return;
  const Material& m = shell_.document().project().materials[static_cast<size_t>(code)];
  const char sep = shell_.decimalSeparator();
  txtCo->setText(QString::number(code));
  txtMat->setText(qs(m.Mat));
  // An entry without a designation is unused: its number fields are left blank.
  txtRho->setText(m.Mat.empty() ? QString() : QString::number(m.Rho));
  // The digits that read back to the stored value: storing unchanged fields changes nothing.
  txtLa->setText(m.Mat.empty() ? QString() : qs(screenNumberText(m.La, sep)));
  txtMatbem->setText(qs(m.Matbem));
}

void frmBaukat::clearEditFields() {
  for (QLineEdit* e : {txtCo, txtMat, txtRho, txtLa, txtMatbem}) e->clear();
}

bool frmBaukat::eventFilter(QObject* watched, QEvent* e) {
  auto* edit = qobject_cast<QLineEdit*>(watched);
  if (edit && e->type() == QEvent::FocusIn) {
    const int n = selectionLength(*this, edit);
    // Deferred to the event loop so it runs after the line edit's own focus and mouse handling,
    // which would otherwise reset the selection. Example: txtCo holding 11 characters gets its
    // first 9 selected, txtMat holding 30 gets all 30.
    QTimer::singleShot(0, edit, [edit, n] { edit->setSelection(0, std::min<int>(n, edit->text().size())); });
  } else if (edit == txtCo && e->type() == QEvent::FocusOut) {
    const auto reason = static_cast<QFocusEvent*>(e)->reason();
    // Losing focus to another window or a popup is not leaving the field; only a real move
    // normalizes the code, and loadCode then rewrites txtCo as the plain number together with the
    // other fields.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
      const int code = catalog::NormalizeCodeField(ss(txtCo->text()), shell_.decimalSeparator());
      if (code == 0)
        txtCo->clear();
      else
        loadCode(code);
    }
  } else if (edit == txtCoAvon && e->type() == QEvent::FocusOut) {
    // Leaving the start code field updates the computed end code beside it.
    showCoAbis();
  }
  return QWidget::eventFilter(watched, e);
}

void frmBaukat::showCoAbis() {
  const char sep = shell_.decimalSeparator();
  catalog::TakeOverRange r{catalog::TakeOverFieldValue(ss(txtCoBvon->text()), sep),
                           catalog::TakeOverFieldValue(ss(txtCoBbis->text()), sep),
                           catalog::TakeOverFieldValue(ss(txtCoAvon->text()), sep)};
  // The end code is shown only when both it and the start code are positive.
  lblCoAbis->setText(r.CoAbis() > 0 && r.CoAvon > 0 ? QString::number(r.CoAbis()) : QString());
}

void frmBaukat::define() {
  if (catalog::IsStoreCommand(ss(txtCo->text()), shell_.decimalSeparator()))
    store();
  else
    takeOver();
}

void frmBaukat::store() {
  const bool fr = session_.french();
  const QString title = qs(CatalogTexts::storeTitle(fr));
  auto request = catalog::CheckStore(shell_.document().project().materials, ss(txtCo->text()),
                                     ss(txtMat->text()), ss(txtRho->text()), ss(txtLa->text()),
                                     ss(txtMatbem->text()), shell_.decimalSeparator());
  DialogProvider& dialogs = shell_.dialogs();
  if (request.problem != catalog::StoreProblem::None) {
    dialogs.inform(this, title, qs(CatalogTexts::storeProblem(request.problem, fr)), Icon::Critical);
    return;
  }
  // The two questions come after the checks; the safe answer is the default, and declining either
  // one leaves the catalog and the fields as they are.
  if (request.emptyDesignation &&
      dialogs.ask(this, {title, qs(CatalogTexts::emptyDesignation(fr)), Buttons::OkCancel, Answer::Cancel,
                         Icon::Question}) != Answer::Ok)
    return;
  if (request.overwrites && dialogs.ask(this, {title, qs(CatalogTexts::overwrite(fr)), Buttons::YesNo,
                                               Answer::No, Icon::Critical}) != Answer::Yes)
    return;
  // This changes only the project's catalog; the file on disk changes only through save, which is
  // why cmdSave turns on.
  shell_.document().apply(edits::storeMaterial(request));
  clearEditFields();
  refreshList();
  cmdSave->setEnabled(true);
}

void frmBaukat::takeOver() {
  const char sep = shell_.decimalSeparator();
  catalog::TakeOverRange range{catalog::TakeOverFieldValue(ss(txtCoBvon->text()), sep),
                               catalog::TakeOverFieldValue(ss(txtCoBbis->text()), sep),
                               catalog::TakeOverFieldValue(ss(txtCoAvon->text()), sep)};
  if (!txtCoBvon->isEnabled()) range.CoBvon = 0;  // no catalog B opened
  const auto check = catalog::CheckTakeOver(shell_.document().project().materials, range);
  // Nothing returns without a message; any result other than Ok is reported and the fields are
  // kept for correction.
  if (check.check == catalog::TakeOverCheck::Nothing) return;
  if (check.check != catalog::TakeOverCheck::Ok) {
    shell_.dialogs().inform(this, qs(CatalogTexts::storeTitle(session_.french())),
                            qs(CatalogTexts::takeOver(check, session_.french())), Icon::Critical);
    return;
  }
  shell_.document().apply(edits::takeOverMaterials(catalogB_, range));
  // The range fields are cleared only after a successful take-over.
  for (QLineEdit* e : {txtCoBvon, txtCoBbis, txtCoAvon}) e->clear();
  lblCoAbis->clear();
  refreshList();
  cmdSave->setEnabled(true);
}

bool frmBaukat::listKey(int key) {
  if (!session_.app.FileTitle.empty()) return true;  // the layers of an open project keep their codes
  QListWidgetItem* item = lstBaukat->currentItem();
  const int code = item ? catalog::CodeOfListRow(ss(item->text())) : 0;
  // Rows without a code, and an empty selection, do nothing.
  if (code == 0) return true;
  const bool fr = session_.french();
  const std::string text =
      key == Qt::Key_Delete ? CatalogTexts::deleteQuestion(fr) : CatalogTexts::insertQuestion(fr);
  if (shell_.dialogs().ask(this, {QString(), qs(text), Buttons::YesNo, Answer::No, Icon::Critical}) !=
      Answer::Yes)
    return true;
  shell_.document().apply(key == Qt::Key_Delete ? edits::deleteMaterial(code) : edits::insertMaterial(code));
  refreshList();
  cmdSave->setEnabled(true);
  return true;
}

void frmBaukat::save() {
  const bool fr = session_.french();
  if (shell_.dialogs().ask(this, {qs(CatalogTexts::saveTitle(fr)), qs(CatalogTexts::saveQuestion(fr)),
                                  Buttons::YesNo, Answer::No, Icon::Critical}) != Answer::Yes)
    return;
  // The catalog file's path depends on the language setting.
  const std::string path = CatalogFilePath(session_, session_.settings.Sprak);
  std::string description;
  if (!WriteCatalogFile(path, shell_.document().project().materials, description)) {
    // On a failed write cmdSave stays on, so saving can be tried again.
    shell_.dialogs().inform(this, qs(session_.app.Titel), qs(description + " " + path), Icon::Critical);
    return;
  }
  lblMeld->setText(qs(CatalogTexts::saved(path, fr)));
  cmdSave->setEnabled(false);
}

void frmBaukat::openCatalogB() {
  const bool fr = session_.french();
  FileRequest request;
  request.title = lang(session_.settings.Sprak, "Oeffnen anderer bestehender Baustoffkatalog",
                       "Ouvrir autre catalogue matériaux existant");
  request.proposedPath = qs(joinPath(session_.programDir, "*at.txt"));
  request.filters = qtFilters(lang(session_.settings.Sprak, "Baustoffkataloge  *at.txt|*at.txt",
                                   "Catalogues matériaux  *at.txt|*at.txt"));
  request.confirmOverwrite = false;
  const auto chosen = shell_.dialogs().openFile(this, request);
  if (!chosen) return;
  const std::string path = ss(*chosen);
  // Read into a fresh vector of the same size as catalogB_, indexed by code, so a failed read
  // keeps the catalog B opened before.
  std::vector<Material> b(kMaxMaterial + 1);
  std::string description;
  if (!ReadCatalogFile(path, b, description)) {
    shell_.dialogs().inform(this, qs(session_.app.Titel),
                            qs("Fehler beim Oeffnen von " + path + ": " + description), Icon::Critical);
    return;
  }
  catalogB_ = std::move(b);
  lblDatei->setText(qs(CatalogTexts::catalogBOpened(path, fr)));
  enableTakeOver(true);
}

void frmBaukat::enableTakeOver(bool enabled) {
  for (QLineEdit* e : {txtCoBvon, txtCoBbis, txtCoAvon}) {
    e->setEnabled(enabled);
    // Locked fields also get the grey style, so the state is visible.
    e->setStyleSheet(enabled ? styles::openField() : styles::lockedGreyField());
  }
}

void frmBaukat::closeEvent(QCloseEvent* e) {
  // A closed editor (deleted later, perhaps after the shell) listens no more.
  listen(false);
  session_.app.Handover.clear();
  QWidget::closeEvent(e);
}

}  // namespace mirta::gui
