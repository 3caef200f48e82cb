/*
 * A modal lookup list. The caller puts the list key in session_.app.Handover and a field value in
 * LookupField; the constructor takes both out, builds the list with lookup::BuildLookupList and
 * selects the row that matches the field. Choosing writes the selected row's text back into
 * Handover and accepts; every other way out leaves Handover empty. Def. Baustoff opens the catalog
 * editor modally and then rebuilds the list, and Drucken prints a standard table for the list's
 * print lines. The height and position are remembered under one key.
 */
#include "gui/lookup/frmMulti.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <ctime>

#include "gui/ui/dialogs.h"
#include "gui/ui/key_preview.h"
#include "gui/ui/shell.h"
#include "gui/ui/text_qt.h"
#include "gui/ui/window_manager.h"
#include "gui/ui/window_memory.h"
#include "model/project.h"
#include "qtprint/qt_printer.h"
#include "reports/standard_table_report.h"

namespace mirta::gui {
namespace {
const QString kMemoryKey = QStringLiteral("frmMulti");
}

frmMulti::frmMulti(Shell& shell, QWidget* parent)
    : QDialog(parent), shell_(shell), session_(shell.session()) {
  setObjectName(QStringLiteral("frmMulti"));
  const QString key = qs(session_.app.Handover);
  // Handover also carries the answer (see choose), so the key is taken out of it first.
  session_.app.Handover.clear();
  // A moved-from vector is valid but unspecified, hence the explicit clear.
  const std::vector<double> field = std::move(session_.app.LookupField);
  session_.app.LookupField.clear();
  list_ = lookup::BuildLookupList(session_, key.toStdString(), shell_.decimalSeparator());

  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  auto label = [this, &fixed](const char* name) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(fixed);
    l->setTextFormat(Qt::PlainText);
    return l;
  };
  auto button = [this](const char* name) {
    auto* b = new QPushButton(this);
    b->setObjectName(QString::fromLatin1(name));
    return b;
  };
  lblTit1 = label("lblTit1");
  lblTit2 = label("lblTit2");
  lstKlima = new QListWidget(this);
  lstKlima->setObjectName(QStringLiteral("lstKlima"));
  lstKlima->setFont(fixed);
  lstKlima->setUniformItemSizes(true);
  cmdWahl = button("cmdWahl");
  cmdDef = button("cmdDef");
  cmdPrint = button("cmdPrint");
  cmdX = button("cmdX");

  auto* column = new QVBoxLayout(this);
  column->setSpacing(2);
  column->addWidget(lblTit1);
  column->addWidget(lblTit2);
  column->addWidget(lstKlima, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdWahl);
  buttons->addWidget(cmdDef);
  buttons->addWidget(cmdPrint);
  buttons->addStretch(1);
  column->addLayout(buttons);

  const int sprak = session_.settings.Sprak;
  // Without a title from the list, the key is used as the caption.
  setWindowTitle(qs(list_.title.empty() ? key.toStdString() : list_.title));
  cmdWahl->setText(lang(sprak, "&Wahl", "&Choix"));
  cmdDef->setText(lang(sprak, "&Def. Baustoff", "&Déf. matériau"));
  cmdPrint->setText(lang(sprak, "&Drucken", "Im&primer"));
  cmdX->setText(QStringLiteral("&X"));
  cmdWahl->setDefault(true);
  cmdDef->setVisible(list_.catalogButton);
  cmdPrint->setVisible(list_.printButton);
  lblTit2->setVisible(!list_.heading2.empty());
  // The headings start where the list's text starts.
  for (QLabel* l : {lblTit1, lblTit2}) l->setIndent(lstKlima->frameWidth() + 3);
  fill();
  // The row of the field's value (else the first) is selected and current:
  // Enter chooses it at once.
  if (const int row = lookup::RowToOpenOn(list_, field); row >= 0)
    lstKlima->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);

  keys_ = new KeyPreview(this, [this](QWidget* target, QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
      choose();
      return true;
    }
    // An arrow key with no row selected (the selection was cleared) selects
    // the row under the cursor instead of passing it by.
    const bool arrow = e->key() == Qt::Key_Down || e->key() == Qt::Key_Up || e->key() == Qt::Key_Home;
    if (arrow && target == lstKlima && lstKlima->count() > 0 && lstKlima->selectedItems().isEmpty()) {
      // currentRow is -1 when no row is current; max with 0 then picks the first row.
      lstKlima->setCurrentRow(std::max(0, lstKlima->currentRow()), QItemSelectionModel::ClearAndSelect);
      return true;
    }
    return false;
  });
  keys_->setCancelButton(cmdX);
  connect(cmdX, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdWahl, &QPushButton::clicked, this, &frmMulti::choose);
  connect(lstKlima, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) { choose(); });
  connect(cmdDef, &QPushButton::clicked, this, &frmMulti::openCatalog);
  connect(cmdPrint, &QPushButton::clicked, this, &frmMulti::print);

  // Width by the list's characters; the height and position as remembered.
  const int chars = list_.wide ? 100 : 76;
  // The width fits 76 or 100 zero characters of the fixed font, plus 40 pixels.
  const int width = QFontMetrics(fixed).horizontalAdvance(QString(chars, QLatin1Char('0'))) + 40;
  setMinimumHeight(kMinHeight);
  resize(width, 440);
  // restore runs after resize, so a remembered height replaces 440 while the width still comes
  // from the font.
  shell_.windowMemory().restore(this, kMemoryKey, Remember::PositionAndHeight);
  lstKlima->setFocus();
}

frmMulti::~frmMulti() = default;

void frmMulti::fill() {
  lblTit1->setText(qs(list_.heading1));
  lblTit2->setText(qs(list_.heading2));
  lstKlima->clear();
  for (const std::string& row : list_.rows) lstKlima->addItem(qs(row));
}

void frmMulti::choose() {
  QListWidgetItem* item = lstKlima->currentItem();
  // A current row that is not selected counts as no choice and leaves Handover empty.
  session_.app.Handover = item && item->isSelected() ? ss(item->text()) : std::string();
  accept();
}

// accept, reject and Escape all end here, so clearing Handover on anything but accept, and saving
// the geometry, each happen in one place.
void frmMulti::done(int result) {
  if (result != QDialog::Accepted) session_.app.Handover.clear();
  if (isVisible()) shell_.windowMemory().remember(this, kMemoryKey, Remember::PositionAndHeight);
  QDialog::done(result);
}

void frmMulti::openCatalog() {
  WindowManager& windows = shell_.windows();
  // A catalog editor open from the menu is shown again, now modally.
  if (QWidget* open = windows.loaded(WindowId::frmBaukat)) open->hide();
  // This marker travels in Handover into the modal catalog editor and is cleared as soon as the
  // editor returns.
  session_.app.Handover = "VonMultiCodes";
  windows.showModal(WindowId::frmBaukat);
  session_.app.Handover.clear();
  const int row = lstKlima->currentRow();
  // The catalog may have changed the entries, so the list is rebuilt with the same key. The old
  // row is kept, clamped to the new length: row 7 in a list now 5 rows long becomes row 4.
  list_ = lookup::BuildLookupList(session_, list_.key, shell_.decimalSeparator());
  fill();
  if (lstKlima->count() > 0)
    lstKlima->setCurrentRow(std::clamp(row, 0, lstKlima->count() - 1), QItemSelectionModel::ClearAndSelect);
  lstKlima->setFocus();
}

void frmMulti::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Centring happens only once the dialog is shown, when the list has its final size.
  if (QListWidgetItem* item = lstKlima->currentItem())
    lstKlima->scrollToItem(item, QAbstractItemView::PositionAtCenter);
}

void frmMulti::print() {
  // Nothing is printed without print lines; a firstPrintLine below 0 means there are none.
  if (!list_.printButton || list_.firstPrintLine < 0) return;
  QPrinter& device = shell_.printer();
  if (!shell_.dialogs().setupPrinter(this, device)) return;
  // The resolution is 720 dots per inch for the report layout.
  device.setResolution(720);
  qtprint::QtPrinter printer(&device);
  try {
    reports::PrintStandardTable(printer, session_, list_.firstPrintLine, list_.lastPrintLine,
                                reports::ShortDate(std::time(nullptr)));
  } catch (const reports::PrintError& e) {
    // On a print error the job is abandoned and the error text is shown after "Fehler".
    printer.abandonJob();
    shell_.dialogs().inform(this, qs(session_.app.Titel),
                            QStringLiteral("Fehler ") + QString::fromUtf8(e.what()), Icon::Critical);
  }
}

}  // namespace mirta::gui
