// frmGrundlagen: the controls, their places and their captions.
#include <QComboBox>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "gui/rooms/frmGrundlagen.h"
#include "gui/ui/message_lines.h"
#include "gui/ui/text_qt.h"
#include "model/project.h"

namespace mirta::gui {

namespace {

// Creates a label owned by parent, so Qt deletes it with the window, and gives it its object name
// as Latin-1 text.
QLabel* makeLabel(QWidget* parent, const char* name) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(name));
  return l;
}

// Edit boxes get a fixed width. For the zone edit row this is the width of their table column, so
// the boxes line up with the labels above and below them.
QLineEdit* makeEdit(QWidget* parent, const char* name, int width) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QString::fromLatin1(name));
  e->setFixedWidth(width);
  return e;
}

// Every row button is 34 px wide. The move buttons' texts are replaced by arrows after creation;
// only cmdIns and cmdDel keep their ASCII text.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setFixedWidth(34);
  return b;
}

// Works on a copy of the label's own font, so only this label turns bold, not its parent or
// siblings.
void bold(QLabel* l) {
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
}

// Widths of the table columns in pixels (the edit row and the labels share them).
constexpr std::array<int, frmGrundlagen::kColumns> kWidths = {77, 70, 52, 52, 46, 50, 46,
                                                              46, 46, 46, 50, 76, 50, 60};

}  // namespace

// Creates every control the rest of the window uses through its pointers. The constructor runs it
// before bindFields and setCaptions, which would otherwise dereference null members.
void frmGrundlagen::buildWidgets() {
  auto* outer = new QVBoxLayout(this);

  // General data: shielding, station and the scalar values.
  auto* general = new QGridLayout;
  lbAllg = makeLabel(this, "lbAllg");
  bold(lbAllg);
  lbGlage = makeLabel(this, "lbGlage");
  lbStation = makeLabel(this, "lbStation");
  lbHum = makeLabel(this, "lbHum");
  lbHumst = makeLabel(this, "lbHumst");
  lbTenorm = makeLabel(this, "lbTenorm");
  lbTe0 = makeLabel(this, "lbTe0");
  lbDthum = makeLabel(this, "lbDthum");
  lbCpvol = makeLabel(this, "lbCpvol");
  lbGleinat = makeLabel(this, "lbGleinat");
  lbN50 = makeLabel(this, "lbN50");
  cboGlage = new QComboBox(this);
  cboGlage->setObjectName(QStringLiteral("cboGlage"));
  cboStation = new QComboBox(this);
  cboStation->setObjectName(QStringLiteral("cboStation"));
  // The station list and the two result labels use the fixed-pitch system font.
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  cboStation->setFont(fixed);
  // With this policy the box is sized for 34 characters of that font, not for its longest entry,
  // so refilling the list on a language change does not resize it.
  cboStation->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  cboStation->setMinimumContentsLength(34);
  cboStation->setMaxVisibleItems(20);
  txtHum = makeEdit(this, "txtHum", 70);
  txtHumst = makeEdit(this, "txtHumst", 70);
  txtTenorm = makeEdit(this, "txtTenorm", 70);
  txtTe0 = makeEdit(this, "txtTe0", 70);
  txtGleinat = makeEdit(this, "txtGleinat", 70);
  txtN50 = makeEdit(this, "txtN50", 70);
  lblDthum = makeLabel(this, "lblDthum");
  lblCpvol = makeLabel(this, "lblCpvol");
  // The derived dTh and rho*cp are display-only labels. At 70 px, right-aligned and framed, they
  // line up with the 70 px edit boxes of column 1.
  for (QLabel* l : {lblDthum, lblCpvol}) {
    l->setFont(fixed);
    l->setFixedWidth(70);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::StyledPanel);
  }

  // Grid columns: 0 caption and 1 value on the left, 2 an empty gap of at least 24 px, 3 caption
  // and 4 value on the right. Column 5 takes the stretch so the rest stays packed to the left; the
  // station box spans 4 and 5.
  general->addWidget(lbAllg, 0, 0, 1, 2);
  general->addWidget(lbGlage, 1, 0);
  general->addWidget(cboGlage, 1, 1);
  general->addWidget(lbStation, 1, 3);
  general->addWidget(cboStation, 1, 4, 1, 2);
  general->addWidget(lbHum, 2, 0);
  general->addWidget(txtHum, 2, 1, Qt::AlignLeft);
  general->addWidget(lbHumst, 2, 3);
  general->addWidget(txtHumst, 2, 4, Qt::AlignLeft);
  general->addWidget(lbDthum, 3, 0);
  general->addWidget(lblDthum, 3, 1, Qt::AlignLeft);
  general->addWidget(lbTenorm, 3, 3);
  general->addWidget(txtTenorm, 3, 4, Qt::AlignLeft);
  general->addWidget(lbCpvol, 4, 0);
  general->addWidget(lblCpvol, 4, 1, Qt::AlignLeft);
  general->addWidget(lbTe0, 4, 3);
  general->addWidget(txtTe0, 4, 4, Qt::AlignLeft);
  general->addWidget(lbGleinat, 5, 0);
  general->addWidget(txtGleinat, 5, 1, Qt::AlignLeft);
  general->addWidget(lbN50, 6, 0);
  general->addWidget(txtN50, 6, 1, Qt::AlignLeft);
  general->setHorizontalSpacing(12);
  general->setColumnMinimumWidth(2, 24);
  general->setColumnStretch(5, 1);
  outer->addLayout(general);

  // The zone table with its buttons on the left.
  lbZonen = makeLabel(this, "lbZonen");
  bold(lbZonen);
  outer->addSpacing(8);
  outer->addWidget(lbZonen);
  auto* tableRow = new QHBoxLayout;
  auto* buttons = new QVBoxLayout;
  cmdMoveUpUpUp = makeButton(this, "cmdMoveUpUpUp", QStringLiteral("|<"));
  cmdMoveUpUp = makeButton(this, "cmdMoveUpUp", QStringLiteral("<<"));
  cmdMoveUp = makeButton(this, "cmdMoveUp", QStringLiteral("<"));
  cmdIns = makeButton(this, "cmdIns", QStringLiteral(">"));
  cmdDel = makeButton(this, "cmdDel", QStringLiteral("x"));
  cmdMoveDo = makeButton(this, "cmdMoveDo", QStringLiteral(">"));
  cmdMoveDoDo = makeButton(this, "cmdMoveDoDo", QStringLiteral(">>"));
  cmdMoveDoDoDo = makeButton(this, "cmdMoveDoDoDo", QStringLiteral(">|"));
  // The move buttons point up and down the table.
  cmdMoveUpUpUp->setText(QString::fromUtf8("⤒"));
  cmdMoveUpUp->setText(QString::fromUtf8("⇑"));
  cmdMoveUp->setText(QString::fromUtf8("↑"));
  cmdMoveDo->setText(QString::fromUtf8("↓"));
  cmdMoveDoDo->setText(QString::fromUtf8("⇓"));
  cmdMoveDoDoDo->setText(QString::fromUtf8("⤓"));
  // The stretch before and after the eight buttons centres them vertically beside the table.
  buttons->addStretch(1);
  for (QPushButton* b :
       {cmdMoveUpUpUp, cmdMoveUpUp, cmdMoveUp, cmdIns, cmdDel, cmdMoveDo, cmdMoveDoDo, cmdMoveDoDoDo})
    buttons->addWidget(b);
  buttons->addStretch(1);
  tableRow->addLayout(buttons);
  auto* grid = new QGridLayout;
  // The spacing must be set before buildZoneTable, which subtracts grid->horizontalSpacing() from
  // the number column's width.
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(1);
  buildZoneTable(grid, 0);
  tableRow->addLayout(grid);
  tableRow->addStretch(1);
  outer->addLayout(tableRow);

  lblMeld = makeErrorLine(this);
  lblMelo = makeWarningLine(this);
  lblHlz = makeHelpLine(this);
  outer->addSpacing(6);
  outer->addWidget(lblMeld);
  outer->addWidget(lblMelo);
  outer->addWidget(lblHlz);

  cmdExit = new QPushButton(QStringLiteral("&X"), this);
  cmdExit->setObjectName(QStringLiteral("cmdExit"));

  // Tab order: the station and its values, shielding, altitude, fi-z, n50, the edit row, the buttons.
  QWidget* order[] = {cboStation, txtHumst, txtTenorm, txtTe0, cboGlage, txtHum, txtGleinat, txtN50, txtZon,
                      txtR1,      txtR2,    txtHub,    txtCda, txtHr,    txtDh,  cmdIns,     cmdDel};
  // Each entry is chained to the one before it, so the array order is the Tab order. Tab or Enter
  // from dh is still caught by handleKey, which jumps back to the designation while rows remain.
  for (size_t k = 1; k < std::size(order); ++k) setTabOrder(order[k - 1], order[k]);
}

// Grid rows from top: headings, units, the 14 table rows, a separator line, then the totals. With
// top 0 that gives headings on row 0 and units on row 1. The table fills rows 2 to 15, with the
// current row (index 10) on grid row 12. The line is on row 16 and the totals on row 17.
void frmGrundlagen::buildZoneTable(QGridLayout* grid, int top) {
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  // The number column is as wide as "Z          " of its heading, so that
  // "Zone" stands over the designations.
  std::array<int, kColumns> widths = kWidths;
  widths[ColNumber] =
      QFontMetrics(fixed).horizontalAdvance(QStringLiteral("Z          ")) - grid->horizontalSpacing();
  // Makes one fixed-font label of its column's width and adds it to the grid. ColNumber is always
  // left-aligned; other columns follow the flag.
  auto label = [&](int row, int column, bool right) {
    auto* l = new QLabel(this);
    l->setFont(fixed);
    l->setFixedWidth(widths[column]);
    l->setAlignment((right && column != ColNumber ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    grid->addWidget(l, row, column);
    return l;
  };
  // Every column gets a units label, so units_ has no null entries. heads_ stays null for ColZon
  // and ColR2, because the headings of ColNumber and ColR1 span those columns. setCaptions checks
  // heads_ for null for this reason.
  for (int col = 0; col < kColumns; ++col) {
    units_[static_cast<size_t>(col)] = label(top + 1, col, col >= ColR1);
    // "Z          Zone" and "R1 ....... R2" span two columns each.
    if (col == ColZon || col == ColR2) continue;
    const bool spans = col == ColNumber || col == ColR1;
    auto* l = new QLabel(this);
    l->setFont(fixed);
    l->setAlignment((col >= ColHub ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    // A spanning heading gets no fixed width, so it can stretch over both of its columns.
    if (!spans) l->setFixedWidth(widths[col]);
    grid->addWidget(l, top, col, 1, spans ? 2 : 1);
    heads_[static_cast<size_t>(col)] = l;
  }

  txtZon = makeEdit(this, "txtZon", widths[ColZon]);
  txtR1 = makeEdit(this, "txtR1", widths[ColR1]);
  txtR2 = makeEdit(this, "txtR2", widths[ColR2]);
  txtHub = makeEdit(this, "txtHub", widths[ColHub]);
  txtCda = makeEdit(this, "txtCda", widths[ColCda]);
  txtHr = makeEdit(this, "txtHr", widths[ColHr]);
  txtDh = makeEdit(this, "txtDh", widths[ColDh]);
  QLineEdit* edits[] = {txtZon, txtR1, txtR2, txtHub, txtCda, txtHr, txtDh};
  for (QLineEdit* e : edits) {
    e->setFont(fixed);
    if (e != txtZon) e->setAlignment(Qt::AlignRight);
  }

  for (int r = 0; r < kTableRows; ++r) {
    const int gridRow = top + 2 + r;
    for (int col = 0; col < kColumns; ++col) {
      // In the current row, columns ColZon to ColDh hold the edit boxes instead of labels. Those
      // cells_ entries keep their value-initialised nullptr, which is why ShowZones and
      // ShowZoneResults test each cell. The number cell of this row is still a label and is made
      // bold below.
      if (r == kRowsBefore && col >= ColZon && col <= ColDh) {
        grid->addWidget(edits[col - ColZon], gridRow, col);
        continue;
      }
      QLabel* l = label(gridRow, col, col != ColZon);
      l->setObjectName(QStringLiteral("cell_%1_%2").arg(r).arg(col));
      cells_[static_cast<size_t>(r)][static_cast<size_t>(col)] = l;
    }
  }
  QLabel* current = cells_[kRowsBefore][ColNumber];
  QFont b = current->font();
  b.setBold(true);
  current->setFont(b);

  // Totals exist only from ColAr onward. totals_ for the columns before it stays nullptr, and
  // ShowZoneResults' put skips those.
  const int totalRow = top + 2 + kTableRows;
  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  grid->addWidget(line, totalRow, 0, 1, kColumns);
  for (int col = ColAr; col < kColumns; ++col) {
    QLabel* l = label(totalRow + 1, col, true);
    l->setObjectName(QStringLiteral("total_%1").arg(col));
    totals_[static_cast<size_t>(col)] = l;
  }
}

// Called again at each activation, so captions follow a change of Sprak. Only Sprak 1 picks the
// French shielding names; Sprak 2 also gets its own n50 caption showing q env,50.
void frmGrundlagen::setCaptions() {
  const int sprak = session_.settings.Sprak;
  const bool fr = sprak == 1;
  auto t = [sprak](const char* german, const char* french) { return lang(sprak, german, french); };
  setWindowTitle(qs(session_.app.Titel) + t("      Grundlagen      ", "      Bases      ") +
                 qs(session_.app.FileTitle));
  lbAllg->setText(t("Allgemeine Daten", " Données générales"));
  lbGlage->setText(t("Abschirmung", "Exposition"));
  lbStation->setText(t("Referenzort", "Lieu de référence"));
  lbHum->setText(t("Standorthöhe  hBuild  [m]", "Altitude  hBuild  [m]"));
  lbHumst->setText(QStringLiteral("hRef  [m]"));
  lbTenorm->setText(QString::fromUtf8("Te,Ref  [°C]"));
  lbTe0->setText(QString::fromUtf8("Te,m  [°C]"));
  lbDthum->setText(t("Standorthöhenkorrektur  dTh  [K]", "Correction d'altitude  dTh  [K]"));
  lbCpvol->setText(t("Wärmekapazität Luft  rho*cp  [Wh/m3K]", "Capacité calorifique  rho*cp  [Wh/m3K]"));
  lbGleinat->setText(
      t("Gleichzeitigkeitsfaktor Lüftung  f i-z", "Facteur de simultanéité ventilation  f i-z"));
  if (sprak == 2)
    lbN50->setText(QStringLiteral("Luftdurchlässigkeit  q env,50  [m3/hm2]"));
  else
    lbN50->setText(t("Luftdurchlässigkeit  n50  [1/h]", "Perméabilité  n50  [1/h]"));
  lbZonen->setText(t("Zonendaten", "Données des zones"));

  // Both arrays are indexed by Column and need kColumns entries in enum order. The empty headings
  // stand where a spanning heading covers the column.
  static const char* const kHeads[kColumns] = {
      "Z          Zone", "",   "R1 ....... R2", "",       "Hg,z", "Ceff", "hr", "dh",
      "dTtau",           "Ar", "n th,z",        "qv,sup", "qv,e", "Øhl,z"};
  static const char* const kUnits[kColumns] = {"",  "",  "",   "",    "m",         "Wh/m3K", "m",
                                               "m", "K", "m2", "1/h", "m3/h (°C)", "m3/h",   "W"};
  for (int col = 0; col < kColumns; ++col) {
    if (QLabel* head = heads_[static_cast<size_t>(col)]) head->setText(QString::fromUtf8(kHeads[col]));
    units_[static_cast<size_t>(col)]->setText(QString::fromUtf8(kUnits[col]));
  }

  cmdIns->setToolTip(t("Zeile einfügen  (F6)", "Insérer une ligne  (F6)"));
  cmdDel->setToolTip(t("Zeile löschen  (F5)", "Supprimer la ligne  (F5)"));
  cmdMoveUpUpUp->setToolTip(t("zur ersten Zone", "à la première zone"));
  cmdMoveUpUp->setToolTip(t("10 Zeilen zurück", "10 lignes en arrière"));
  cmdMoveUp->setToolTip(t("1 Zeile zurück", "1 ligne en arrière"));
  cmdMoveDo->setToolTip(t("1 Zeile vor", "1 ligne en avant"));
  cmdMoveDoDo->setToolTip(t("10 Zeilen vor", "10 lignes en avant"));
  cmdMoveDoDoDo->setToolTip(t("zur letzten Zone", "à la dernière zone"));

  // The shielding choice survives the clear and refill. On the first call the box is still empty,
  // so the index is -1 and nothing is selected until ShowBasics sets index Glage - 1. For example,
  // Glage 2 gives index 1, "normal" or "modérément abritée".
  const int glage = cboGlage->currentIndex();
  cboGlage->clear();
  if (fr)
    cboGlage->addItems({QString::fromUtf8("non abritée"), QString::fromUtf8("modérément abritée"),
                        QString::fromUtf8("très abritée")});
  else
    cboGlage->addItems({QStringLiteral("keine"), QStringLiteral("normal"), QStringLiteral("intensiv")});
  cboGlage->setCurrentIndex(glage);
}

}  // namespace mirta::gui
