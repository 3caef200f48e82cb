/*
 * Shows a print font choice built from a FontRequest: an optional note, the offered families and
 * sizes, a bold box and a sample. The constructor preselects a family and a size, then connects
 * the three controls to showSample. showSample repaints the sample with selectedFont's result
 * whenever the family, the size or the bold choice changes.
 */
#include "gui/ui/print_font_dialog.h"
#include "gui/ui/styles.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace mirta::gui {

namespace {

QString tr2(int sprak, const char* german, const char* french) {
  // sprak 1 gives the French caption and every other value gives the German one; both are read as
  // UTF-8.
  return QString::fromUtf8(sprak == 1 ? french : german);
}

// At most four significant digits and no trailing zeros: 10 gives "10" and 10.5 gives "10.5".
QString sizeText(double points) { return QString::number(points, 'g', 4); }

}  // namespace

PrintFontDialog::PrintFontDialog(const FontRequest& request, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("PrintFontDialog"));
  setWindowTitle(request.title);
  const int sprak = request.sprak;
  auto* grid = new QGridLayout(this);

  lblNote = new QLabel(request.note, this);
  lblNote->setObjectName(QStringLiteral("lblNote"));
  lblNote->setWordWrap(true);
  lblNote->setVisible(!request.note.isEmpty());
  lblNote->setStyleSheet(styles::warningBackground() + QStringLiteral(" QLabel { padding: 4px; }"));

  auto* lbFamily = new QLabel(tr2(sprak, "&Schrift", "&Police"), this);
  lstFamily = new QListWidget(this);
  lstFamily->setObjectName(QStringLiteral("lstFamily"));
  lstFamily->addItems(request.families);
  lbFamily->setBuddy(lstFamily);

  auto* lbSize = new QLabel(tr2(sprak, "&Grösse", "&Taille"), this);
  lstSize = new QListWidget(this);
  lstSize->setObjectName(QStringLiteral("lstSize"));
  for (double points : request.sizes) {
    auto* item = new QListWidgetItem(sizeText(points), lstSize);
    // The exact size is kept in UserRole, so selectedFont does not read it back from the rounded
    // text.
    item->setData(Qt::UserRole, points);
  }
  // The size list is at most as wide as eight digits plus 24 pixels.
  lstSize->setMaximumWidth(lstSize->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 24);
  lbSize->setBuddy(lstSize);

  chkBold = new QCheckBox(tr2(sprak, "&Fett", "&Gras"), this);
  chkBold->setObjectName(QStringLiteral("chkBold"));
  chkBold->setChecked(request.bold);

  lblSample = new QLabel(this);
  lblSample->setObjectName(QStringLiteral("lblSample"));
  lblSample->setMinimumHeight(lblSample->fontMetrics().height() * 3);
  lblSample->setFrameShape(QFrame::StyledPanel);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
  buttons->button(QDialogButtonBox::Cancel)->setText(tr2(sprak, "Abbrechen", "Annuler"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  grid->addWidget(lblNote, 0, 0, 1, 2);
  grid->addWidget(lbFamily, 1, 0);
  grid->addWidget(lbSize, 1, 1);
  grid->addWidget(lstFamily, 2, 0);
  grid->addWidget(lstSize, 2, 1);
  grid->addWidget(chkBold, 3, 0, 1, 2);
  grid->addWidget(lblSample, 4, 0, 1, 2);
  grid->addWidget(buttons, 5, 0, 1, 2);

  // The preselection: the font in use and the configured size.
  const QList<QListWidgetItem*> own = lstFamily->findItems(request.family, Qt::MatchFixedString);
  // The family match ignores case (MatchFixedString), and a family that is not in the list selects
  // the first row.
  lstFamily->setCurrentRow(own.isEmpty() ? 0 : lstFamily->row(own.front()));
  int sizeRow = 0;
  // This keeps the last row whose size is at most the requested one. With sizes 8, 10 and 12 and a
  // request of 11, that is row 1 (10); a request below every size keeps row 0.
  for (int row = 0; row < lstSize->count(); ++row)
    if (lstSize->item(row)->data(Qt::UserRole).toDouble() <= request.size) sizeRow = row;
  lstSize->setCurrentRow(sizeRow);

  // The signals are connected after the preselection, so setting those rows triggers no sample
  // update; showSample is called once by hand instead.
  connect(lstFamily, &QListWidget::currentRowChanged, this, &PrintFontDialog::showSample);
  connect(lstSize, &QListWidget::currentRowChanged, this, &PrintFontDialog::showSample);
  connect(chkBold, &QCheckBox::toggled, this, &PrintFontDialog::showSample);
  showSample();
  lstFamily->setFocus();
}

QFont PrintFontDialog::selectedFont() const {
  QFont font;
  // Without a current item, the family or the size keeps QFont's default.
  if (QListWidgetItem* item = lstFamily->currentItem()) font.setFamily(item->text());
  if (QListWidgetItem* item = lstSize->currentItem()) font.setPointSizeF(item->data(Qt::UserRole).toDouble());
  font.setBold(chkBold->isChecked());
  return font;
}

void PrintFontDialog::showSample() {
  lblSample->setFont(selectedFont());
  lblSample->setText(QStringLiteral("Raum 12  Øhl   1234 W\n0123456789 ÄÖÜ àéè"));
}

}  // namespace mirta::gui
