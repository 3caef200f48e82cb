// frmKwert: construction of the controls, their captions and field bindings.
// The behaviour (display routine, commits, keys) is in frmKwert_logic.cpp.
#include "gui/components/frmKwert.h"
#include "document/document_edits.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "components/component_display.h"
#include "components/component_editor.h"
#include "gui/components/window_sketch.h"
#include "gui/ui/field_binding.h"
#include "gui/ui/key_preview.h"
#include "gui/ui/message_lines.h"
#include "gui/ui/shell.h"
#include "gui/ui/styles.h"
#include "gui/ui/text_qt.h"
#include "gui/ui/window_manager.h"
#include "gui/ui/window_memory.h"
#include "model/numeric.h"
#include "model/project.h"

namespace mirta::gui {

namespace {

// A plain input field: object name and fixed pixel width. Values bound to it are written and read
// through the FieldBinder.
QLineEdit* field(QWidget* parent, const QString& name, int width) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setFixedWidth(width);
  return e;
}

// A read-only display field, out of the tab order.
QLineEdit* readOnlyField(QWidget* parent, const QString& name, int width) {
  // Read-only fields also leave the focus chain, so Tab passes over them.
  QLineEdit* e = field(parent, name, width);
  e->setReadOnly(true);
  e->setFocusPolicy(Qt::NoFocus);
  // Shown values look different from the fields the user types into.
  QPalette p = e->palette();
  p.setColor(QPalette::Base, p.color(QPalette::Window));
  e->setPalette(p);
  return e;
}

// Builds indexed object names, e.g. indexed("txtCo", 21) gives "txtCo(21)".
QString indexed(const char* base, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(i); }

}  // namespace

frmKwert::frmKwert(Shell& shell, QWidget* parent)
    : QWidget(parent), shell_(shell), session_(shell.session()), sep_(shell.decimalSeparator()) {
  setObjectName(QStringLiteral("frmKwert"));
  // build() must come first: bindFields, the connections and setCaptions all use the widgets it
  // creates and the labels it records in labels_.
  build();
  bindFields();
  keys_ = new KeyPreview(this, [this](QWidget* target, QKeyEvent* e) { return keyPressed(target, e); });
  keys_->setCancelButton(cmdExit);
  connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
  // The window follows focus changes across the whole application. The destructor drops this
  // connection.
  connect(qApp, &QApplication::focusChanged, this, &frmKwert::focusChanged);
  connect(cmdPrev, &QPushButton::clicked, this, [this] { goTo(current_ - 1); });
  connect(cmdNext, &QPushButton::clicked, this, [this] { goTo(current_ + 1); });
  connect(cmdVerz, &QPushButton::clicked, this, [this] { shell_.windows().show(WindowId::frmBauteile); });
  connect(cboWahl, &QComboBox::currentIndexChanged, this, &frmKwert::methodChosen);
  connect(txtBauteilbez, &QLineEdit::textEdited, this, &frmKwert::designationTyped);
  shell_.windowMemory().keep(this, QStringLiteral("frmKwert"), Remember::Position);
  setCaptions();
  // The subscription is taken last, after the widgets exist. Both the destructor and closeEvent
  // drop it.
  subscription_ = shell_.document().subscribe([this](const DocumentNotice& n) { documentChanged(n); });
  cboWahl->setFocus(Qt::OtherFocusReason);  // the window opens in the method list
}

frmKwert::~frmKwert() {
  // closeEvent may already have unsubscribed and set subscription_ to 0, and then nothing is done
  // here.
  if (subscription_ != 0) shell_.document().unsubscribe(subscription_);
  // Closing as part of the destruction moves the focus: nothing may be committed any more.
  closing_ = true;
  binder_->setSuspended(true);
  disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void frmKwert::closeEvent(QCloseEvent* e) {
  // What is typed (or proposed) in any field is stored, as if the field were left.
  if (!closing_ && session_.app.UnloadAll == 0) binder_->commitPending(false);
  closing_ = true;
  // From here on the binder writes nothing, even when the focus moves as widgets are torn down.
  binder_->setSuspended(true);
  // A closed editor (deleted later, perhaps after the shell) listens no more.
  if (subscription_ != 0) shell_.document().unsubscribe(subscription_);
  subscription_ = 0;
  QWidget::closeEvent(e);
}

// Records each label with its German and French texts, so setCaptions can set and later reset
// every caption by language. Until then the label is empty. The name is converted at once, so a
// temporary name is enough.
QLabel* frmKwert::caption(QWidget* parent, const char* name, const char* german, const char* french) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(name));
  labels_.push_back({l, german, french});
  return l;
}

void frmKwert::build() {
  QFont numbers(QStringLiteral("Calibri"), 10);
  QFont names(QStringLiteral("Calibri Light"), 10);
  auto* outer = new QVBoxLayout(this);

  // Number, navigation, method, copy box.
  auto* top = new QHBoxLayout;
  top->addWidget(caption(this, "lblAr", "Art", "Art"));
  txtAr = readOnlyField(this, QStringLiteral("txtAr"), 40);
  top->addWidget(txtAr);
  auto button = [this](const char* name, const char* text, int width) {
    auto* b = new QPushButton(QString::fromUtf8(text), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setFixedWidth(width);
    return b;
  };
  cmdPrev = button("cmdPrev", "<", 30);
  cmdNext = button("cmdNext", ">", 30);
  cmdVerz = button("cmdVerz", "&v", 30);
  // The navigation buttons' events also pass through this window's eventFilter.
  for (QPushButton* b : {cmdPrev, cmdNext, cmdVerz}) b->installEventFilter(this);
  top->addWidget(cmdPrev);
  top->addWidget(cmdNext);
  top->addWidget(cmdVerz);
  top->addSpacing(12);
  QLabel* lblWahl = caption(this, "lblWahl", "&Wahl", "&Choix");
  cboWahl = new QComboBox(this);
  cboWahl->setObjectName(QStringLiteral("cboWahl"));
  cboWahl->setMinimumWidth(300);
  cboWahl->installEventFilter(this);
  lblWahl->setBuddy(cboWahl);
  top->addWidget(lblWahl);
  top->addWidget(cboWahl);
  top->addSpacing(12);
  QLabel* lblKopie = caption(this, "lblKopie", "&Kopieren", "Co&pier");
  cboKopie = new QComboBox(this);
  cboKopie->setObjectName(QStringLiteral("cboKopie"));
  cboKopie->setMinimumWidth(180);
  // Reached by its caption's shortcut or the mouse, not by Tab: passing it
  // would offer to overwrite the component every time.
  cboKopie->setFocusPolicy(Qt::ClickFocus);
  cboKopie->installEventFilter(this);
  lblKopie->setBuddy(cboKopie);
  top->addWidget(lblKopie);
  top->addWidget(cboKopie);
  top->addStretch(1);
  outer->addLayout(top);

  // Designation.
  auto* bez = new QHBoxLayout;
  bez->addWidget(caption(this, "lblBez", "Bez.", "Nom"));
  txtBauteilbez = new QLineEdit(this);
  txtBauteilbez->setObjectName(QStringLiteral("txtBauteilbez"));
  bez->addWidget(txtBauteilbez, 1);
  outer->addLayout(bez);

  // B, g, fractions, value.
  auto* values = new QHBoxLayout;
  values->addWidget(caption(this, "lblB", "B", "B"));
  txtB = field(this, QStringLiteral("txtB"), 60);
  values->addWidget(txtB);
  values->addSpacing(10);
  QLabel* lblG = caption(this, "lblG", " g(90°)", " g(90°)");
  txtG = field(this, QStringLiteral("txtG"), 60);
  values->addWidget(lblG);
  values->addWidget(txtG);
  values->addSpacing(10);
  lblTb[0] = caption(this, "lblTb(0)", "Anteil", "Fraction");
  txtFa1 = field(this, QStringLiteral("txtFa1"), 70);
  lblTb[1] = caption(this, "lblTb(1)", " Anteil", "Fraction");
  lblFa2 = new QLabel(this);
  lblFa2->setObjectName(QStringLiteral("lblFa2"));
  lblFa2->setMinimumWidth(60);
  values->addWidget(lblTb[0]);
  values->addWidget(txtFa1);
  values->addWidget(lblTb[1]);
  values->addWidget(lblFa2);
  values->addStretch(1);
  lblK = new QLabel(this);
  lblK->setObjectName(QStringLiteral("lblK"));
  txtK = field(this, QStringLiteral("txtK"), 80);
  txtK->setAlignment(Qt::AlignRight);
  values->addWidget(lblK);
  values->addWidget(txtK);
  outer->addLayout(values);
  // section2_ collects every widget of the second section. This assignment must run before
  // buildLayerTable, because that call and the code after it append to the list, and an assignment
  // made later would drop their entries.
  section2_ = {lblTb[1], lblFa2};

  // Layer table and window block side by side (one of them shows), ground below.
  auto* middle = new QHBoxLayout;
  layerBox = new QWidget(this);
  layerBox->setObjectName(QStringLiteral("layerBox"));
  buildLayerTable(layerBox);
  middle->addWidget(layerBox);
  windowBox = new QWidget(this);
  windowBox->setObjectName(QStringLiteral("windowBox"));
  buildWindow(windowBox);
  middle->addWidget(windowBox, 1);
  outer->addLayout(middle, 1);
  groundBox = new QWidget(this);
  groundBox->setObjectName(QStringLiteral("groundBox"));
  buildGround(groundBox);
  outer->addWidget(groundBox);
  // A new window starts with the layer table; the first display shows the component's groups.
  windowBox->hide();
  groundBox->hide();

  auto* results = new QHBoxLayout;
  lblRoru = new QLabel(this);
  lblRoru->setObjectName(QStringLiteral("lblRoru"));
  lblKukon = new QLabel(this);
  lblKukon->setObjectName(QStringLiteral("lblKukon"));
  results->addWidget(lblRoru);
  results->addStretch(1);
  results->addWidget(lblKukon);
  outer->addLayout(results);
  section2_.push_back(lblRoru);

  lblMeld = makeErrorLine(this);
  lblMelo = makeWarningLine(this);
  lblHlz = makeHelpLine(this);
  outer->addWidget(lblMeld);
  outer->addWidget(lblMelo);
  outer->addWidget(lblHlz);
  cmdExit = new QPushButton(QStringLiteral("&X"), this);
  cmdExit->setObjectName(QStringLiteral("cmdExit"));

  // build() fills only slots 1–9 and 21–29 of the code, material, rho and lambda arrays, 1–9 of
  // the thickness array and a few R slots. The null checks pass over the other slots.
  for (QLineEdit* e : txtCo)
    if (e) e->setFont(numbers);
  for (auto* arr : {&txtRho, &txtLa})
    for (QLineEdit* e : *arr)
      if (e) e->setFont(numbers);
  for (QLineEdit* e : txtD)
    if (e) e->setFont(numbers);
  for (QLineEdit* e : txtR)
    if (e) e->setFont(numbers);
  for (QLineEdit* e : txtMat)
    if (e) e->setFont(names);
}

// Grid columns: 0 is the row number; 1–6 are section 1 (code, material, rho, lambda, d, R); 7–11
// are section 2 (the same without d); 12 and 13 are the delete and insert buttons. Grid rows: 0
// holds the section headings, 1 the column heads, 2 Rsi, 3–11 layers 1–9, 12 Rse and 13 the
// totals. Section 1 widgets use index j and section 2 widgets use 20 + j. txtR[0] and txtR[10] are
// the Rsi and Rse inputs; txtR[20] and txtR[30] are their read-only counterparts in section 2.
void frmKwert::buildLayerTable(QWidget* box) {
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(3);
  grid->setVerticalSpacing(2);
  lblAbsch[0] = caption(box, "lblAbsch(0)", " Abschnitt 1", " Section 1");
  lblAbsch[1] = caption(box, "lblAbsch(1)", " Abschnitt 2", " Section 2");
  grid->addWidget(lblAbsch[0], 0, 1, 1, 4);
  grid->addWidget(lblAbsch[1], 0, 7, 1, 4);
  const char* heads[] = {"lblCo(0)", "lblMat(0)", "lblRho(0)", "lblLa(0)", "lblD", "lblR(0)"};
  const char* german[] = {"Code", "Baustoff", "rho", "lamda", "d [m]", "R[m2K/W]"};
  const char* french[] = {"Code", "Matériau", "rho", "lamda", "d [m]", "R[m2K/W]"};
  for (int k = 0; k < 6; ++k) grid->addWidget(caption(box, heads[k], german[k], french[k]), 1, 1 + k);
  const char* heads2[] = {"lblCo(1)", "lblMat(1)", "lblRho(1)", "lblLa(1)", "lblR(1)"};
  const int cols2[] = {7, 8, 9, 10, 11};
  // Section 2 has no thickness column, so its heads take captions 0, 1, 2, 3 and 5. For example, k
  // = 4 places "R[m2K/W]" in column 11.
  const int map2[] = {0, 1, 2, 3, 5};
  for (int k = 0; k < 5; ++k) {
    QLabel* l = caption(box, heads2[k], german[map2[k]], french[map2[k]]);
    grid->addWidget(l, 1, cols2[k]);
    section2_.push_back(l);
  }
  section2_.push_back(lblAbsch[0]);
  section2_.push_back(lblAbsch[1]);

  grid->addWidget(caption(box, "lblAlfi", " Rsi  . . . . . . . . . . . . . . . . . . . . . . . . . . . .",
                          " Rsi  . . . . . . . . . . . . . . . . . . . . . . . . . . . ."),
                  2, 0, 1, 6);
  txtR[0] = field(box, indexed("txtR", 0), 60);
  grid->addWidget(txtR[0], 2, 6);
  txtR[20] = readOnlyField(box, indexed("txtR", 20), 60);
  grid->addWidget(txtR[20], 2, 11);
  section2_.push_back(txtR[20]);

  for (int j = 1; j <= 9; ++j) {
    // For j = 3, the widgets go in grid row 5 and the section 2 widgets use index 23.
    const int row = 2 + j;
    lblsch[j] = new QLabel(QString::number(j), box);
    lblsch[j]->setObjectName(indexed("lblsch", j));
    grid->addWidget(lblsch[j], row, 0);
    txtCo[j] = field(box, indexed("txtCo", j), 50);
    txtMat[j] = readOnlyField(box, indexed("txtMat", j), 190);
    txtRho[j] = readOnlyField(box, indexed("txtRho", j), 50);
    txtLa[j] = readOnlyField(box, indexed("txtLa", j), 55);
    txtD[j] = field(box, indexed("txtD", j), 60);
    txtR[j] = readOnlyField(box, indexed("txtR", j), 60);
    const int s2 = 20 + j;
    txtCo[s2] = field(box, indexed("txtCo", s2), 50);
    txtMat[s2] = readOnlyField(box, indexed("txtMat", s2), 130);
    txtRho[s2] = readOnlyField(box, indexed("txtRho", s2), 50);
    txtLa[s2] = readOnlyField(box, indexed("txtLa", s2), 55);
    txtR[s2] = readOnlyField(box, indexed("txtR", s2), 60);
    cmdDel[j] = new QPushButton(QStringLiteral("x"), box);
    cmdDel[j]->setObjectName(indexed("cmdDel", j));
    cmdIns[j] = new QPushButton(QStringLiteral(">"), box);
    cmdIns[j]->setObjectName(indexed("cmdIns", j));
    for (QPushButton* b : {cmdDel[j], cmdIns[j]}) {
      b->setFixedWidth(24);
      // The row buttons never take focus, so clicking one leaves the focus in the field being
      // edited.
      b->setFocusPolicy(Qt::NoFocus);
    }
    // Both buttons act on layer row j: delete passes false as the second argument, insert passes
    // true.
    connect(cmdDel[j], &QPushButton::clicked, this, [this, j] { layerRowOperation(j, false, true); });
    connect(cmdIns[j], &QPushButton::clicked, this, [this, j] { layerRowOperation(j, true, true); });
    QWidget* cells[] = {txtCo[j],   txtMat[j],  txtRho[j], txtLa[j], txtD[j],   txtR[j],  txtCo[s2],
                        txtMat[s2], txtRho[s2], txtLa[s2], txtR[s2], cmdDel[j], cmdIns[j]};
    // The 13 cells go in columns 1 to 13, in the order of the column heads, followed by the two
    // buttons.
    for (int k = 0; k < 13; ++k) grid->addWidget(cells[k], row, 1 + k);
    for (QWidget* w : {txtCo[s2], txtMat[s2], txtRho[s2], txtLa[s2], txtR[s2]}) section2_.push_back(w);
    // Tab order within a row: code, thickness, code of section 2.
    setTabOrder(txtCo[j], txtD[j]);
    setTabOrder(txtD[j], txtCo[s2]);
    // Each row's chain runs from the previous row's section 2 code into this row's code. Row 1
    // follows the Rsi field, and txtCo[29] leads on to Rse.
    if (j > 1)
      setTabOrder(txtCo[s2 - 1], txtCo[j]);
    else
      setTabOrder(txtR[0], txtCo[1]);
  }
  grid->addWidget(caption(box, "lblAlfa", " Rse  . . . . . . . . . . . . . . . . . . . . . . . . . . . .",
                          " Rse  . . . . . . . . . . . . . . . . . . . . . . . . . . . ."),
                  12, 0, 1, 6);
  txtR[10] = field(box, indexed("txtR", 10), 60);
  grid->addWidget(txtR[10], 12, 6);
  setTabOrder(txtCo[29], txtR[10]);
  txtR[30] = readOnlyField(box, indexed("txtR", 30), 60);
  grid->addWidget(txtR[30], 12, 11);
  section2_.push_back(txtR[30]);
  lblD0 = new QLabel(box);
  lblD0->setObjectName(QStringLiteral("lblD0"));
  lblD0->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The totals row puts lblD0 under the thickness column and the two R totals under the R columns
  // of each section.
  grid->addWidget(lblD0, 13, 5);
  txtRtb[0] = readOnlyField(box, indexed("txtRtb", 0), 60);
  txtRtb[1] = readOnlyField(box, indexed("txtRtb", 1), 60);
  grid->addWidget(txtRtb[0], 13, 6);
  grid->addWidget(txtRtb[1], 13, 11);
  section2_.push_back(txtRtb[1]);
  // The stretch column and row after the last cells keep the table packed to the top left.
  grid->setColumnStretch(14, 1);
  grid->setRowStretch(14, 1);
}

void frmKwert::buildGround(QWidget* box) {
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 6, 0, 0);
  auto add = [&](QLineEdit*& e, const char* name, const char* cap, int row, int col, bool readOnly = false) {
    // The caption's name replaces the field's three-letter prefix with "lb", so "txtLbo" gives
    // "lbLbo". These captions use the same text in both languages.
    QLabel* l = caption(box, (std::string("lb") + (name + 3)).c_str(), cap, cap);
    l->setObjectName(QStringLiteral("lb") + QLatin1String(name + 3));
    // Each label sits in grid column 2 × col and its field in column 2 × col + 1. Only the
    // equivalent depth field (txtDeq) is read-only.
    e = readOnly ? readOnlyField(box, QLatin1String(name), 70) : field(box, QLatin1String(name), 70);
    grid->addWidget(l, row, col * 2);
    grid->addWidget(e, row, col * 2 + 1);
    return l;
  };
  add(txtLbo, "txtLbo", "L [m]", 0, 0);
  add(txtBbo, "txtBbo", "B [m]", 0, 1);
  add(txtPeri, "txtPeri", "P [m]", 0, 2);
  add(txtWall, "txtWall", "w [m]", 0, 3);
  // The label is kept in lblDeq.
  lblDeq = add(txtDeq, "txtDeq", "d f [m]", 1, 0, true);
  add(txtDeqb, "txtDeqb", "df [m]", 1, 1);
  add(txtZue, "txtZue", "z [m]", 1, 2);
  add(txtDrand, "txtDrand", "D [m]", 2, 0);
  add(txtDn, "txtDn", "dn [m]", 2, 1);
  add(txtRn, "txtRn", "Rn[m2K/W]", 2, 2);
  grid->setColumnStretch(8, 1);
}

void frmKwert::buildWindow(QWidget* box) {
  auto* h = new QHBoxLayout(box);
  h->setContentsMargins(0, 0, 0, 0);
  auto* grid = new QGridLayout;
  h->addLayout(grid);
  // Same naming and column rule as in buildGround, but with separate German and French captions.
  // Every field here is an input.
  auto add = [&](QLineEdit*& e, const char* name, const char* german, const char* french, int row, int col) {
    QLabel* l = caption(box, (std::string("lb") + (name + 3)).c_str(), german, french);
    e = field(box, QLatin1String(name), 70);
    grid->addWidget(l, row, col * 2);
    grid->addWidget(e, row, col * 2 + 1);
  };
  grid->addWidget(caption(box, "lbMauerlicht", "Mauerlicht", "Ouverture mur"), 0, 0);
  add(txtBmau, "txtBmau", "Bw [m]", "Bw [m]", 0, 1);
  add(txtHmau, "txtHmau", "Hw [m]", "Hw [m]", 0, 2);
  add(txtUglas, "txtUglas", "Glaslicht                    Ug [W/m2K]",
      "Vitrage                        Ug [W/m2K]", 1, 0);
  add(txtAnzglas, "txtAnzglas", "ng", "ng", 1, 1);
  add(txtBglas, "txtBglas", "Bg [m]", "Bg [m]", 2, 1);
  add(txtHglas, "txtHglas", "Hg [m]", "Hg [m]", 2, 2);
  add(txtUrah, "txtUrah", "Rahmen                      Uf  [W/m2K]",
      "Cadre                          Uf  [W/m2K]", 3, 0);
  add(txtPsivrb, "txtPsivrb", "Glasrandverbund    Psig [W/mK]", "Intercalaire               Psig [W/mK]", 4,
      0);
  add(txtLvrb, "txtLvrb", "Lg [m]", "Lg [m]", 4, 1);
  grid->addWidget(caption(box, "lbAnteil", "   Anteile", "Fractions"), 5, 0);
  // Each fraction is a value label with its caption above it, stacked in a vertical layout in grid
  // row 5. "lblFamau" gives the caption name "lbFamau".
  auto frac = [&](QLabel*& l, const char* name, const char* cap, int col) {
    l = new QLabel(box);
    l->setObjectName(QLatin1String(name));
    auto* c = caption(box, (std::string("lb") + (name + 3)).c_str(), cap, cap);
    auto* v = new QVBoxLayout;
    v->addWidget(c);
    v->addWidget(l);
    grid->addLayout(v, 5, col);
  };
  frac(lblFamau, "lblFamau", "Aw", 1);
  frac(lblFaglas, "lblFaglas", "Ff", 3);
  frac(lblFarah, "lblFarah", "Af", 5);
  grid->setRowStretch(6, 1);
  // The sketch sits to the right of the grid at a fixed size, aligned to the top.
  picSketch = new WindowSketch(box);
  picSketch->setFixedSize(280, 240);
  h->addSpacing(20);
  h->addWidget(picSketch, 0, Qt::AlignTop);
  h->addStretch(1);
}

void frmKwert::setCaptions() {
  const int sprak = session_.settings.Sprak;
  for (const LabelText& t : labels_) t.label->setText(lang(sprak, t.german, t.french));
  setWindowTitle(
      qs(session_.app.FileTitle) +
      lang(sprak, "      Definition Bauteil      ", "      Définition élément de construction      ") +
      qs(session_.app.Titel));
  const auto entries = methodListEntries(sprak);
  // displaying_ is raised while the method list is refilled, then restored to its earlier value,
  // so a call made during a display leaves it raised.
  const bool was = displaying_;
  displaying_ = true;
  const int index = cboWahl->currentIndex();
  cboWahl->clear();
  for (const std::string& e : entries) cboWahl->addItem(qs(e));
  // clear() resets the index to -1, so the earlier index is put back, or 0 when there was none.
  // For example, index 2 before the refill is 2 after it.
  cboWahl->setCurrentIndex(std::max(index, 0));
  displaying_ = was;
}

void frmKwert::bindFields() {
  binder_ = new FieldBinder(this, shell_.document(), sep_);
  // A stored field, its own rule, the calculation and the change rule are one change.
  binder_->setEditContext([this](QLineEdit* field, edits::Step write) {
    // The field's reference is looked up in fieldRefs_ each time a value is committed. A field
    // missing from the list gets a default reference. The edit is tied to current_ and to the
    // current calculation mode.
    storedByBinder_ = true;
    edits::ComponentFieldRef ref;
    for (const auto& [e, r] : fieldRefs_)
      if (e == field) ref = r;
    return edits::componentFieldEdit(current_, ref, std::move(write), calcMode());
  });
  binder_->setAfterCommit([this](QLineEdit* f, const CommitResult& r) { afterCommit(f, r); });
  using F = edits::ComponentField;
  fieldRefs_ = {{txtBauteilbez, {F::Designation}},
                {txtB, {F::B}},
                {txtG, {F::G}},
                {txtFa1, {F::Fraction}},
                {txtK, {F::Value}},
                {txtR[0], {F::Rsi}},
                {txtR[10], {F::Rse}},
                {txtLbo, {F::FloorLength}},
                {txtBbo, {F::FloorWidth}},
                {txtPeri, {F::Perimeter}},
                {txtWall, {F::WallThickness}},
                {txtDeqb, {F::WallDepth}},
                {txtZue, {F::Depth}},
                {txtDrand, {F::EdgeDepth}},
                {txtDn, {F::EdgeThickness}},
                {txtRn, {F::EdgeResistance}},
                {txtBmau, {F::OpeningWidth}},
                {txtHmau, {F::OpeningHeight}},
                {txtUglas, {F::Ug}},
                {txtAnzglas, {F::Panes}},
                {txtBglas, {F::GlassWidth}},
                {txtHglas, {F::GlassHeight}},
                {txtUrah, {F::Uf}},
                {txtPsivrb, {F::Psig}},
                {txtLvrb, {F::Lg}}};
  // Each layer field carries its row j. The section 2 code is addressed by the same j as section
  // 1, not by 20 + j.
  for (int j = 1; j <= 9; ++j) {
    fieldRefs_.push_back({txtCo[j], {F::Code, j}});
    fieldRefs_.push_back({txtCo[20 + j], {F::CodeSection2, j}});
    fieldRefs_.push_back({txtD[j], {F::Thickness, j}});
  }
  // Each accessor calls bound() whenever it is used, so the binder always reaches the component
  // bound at that moment, not the one bound when the field was bound.
  auto f = [this](float Component::*member) {
    return [this, member]() -> float& { return bound().*member; };
  };
  // Values without limits of their own: a number beyond single precision keeps
  // the old value (and the error line says so) instead of storing infinity.
  const FieldRule plain{.min = -1e30, .max = 1e30, .outOfRange = OutOfRange::Keep};
  // A designation holds at most 81 characters.
  binder_->bindText(txtBauteilbez, [this]() -> std::string& { return bound().Bauteilbez; },
                    {.maxLength = 81});
  // B and g are shown as plain numbers, 0 included (B = 0: a heated neighbour).
  binder_->bindFloat(txtB, f(&Component::B), {.min = 0, .max = 1, .blankWhenZero = false});
  binder_->bindFloat(txtG, f(&Component::G),
                     {.min = 0, .max = 1, .outOfRange = OutOfRange::Zero, .blankWhenZero = false});
  // The first fraction accepts an expression, is shown with 4 decimals and lies between 0 and 1.
  binder_->bindFloat(txtFa1, f(&Component::Fa1),
                     {.conversion = Conversion::Expression, .decimals = 4, .min = 0, .max = 1});
  // The shown value ignores the number passed in and uses componentValueText for the whole
  // component, trimmed.
  binder_->bindFloat(txtK, f(&Component::K), {.min = -9, .max = 99, .format = [this](double) {
                                                return qs(componentValueText(comp(), sep_)).trimmed();
                                              }});
  // The same as plain, but 0 is shown. It is used for Rsi, Rse and the depth z.
  FieldRule shownZero = plain;
  shownZero.blankWhenZero = false;
  binder_->bindFloat(
      txtR[0], [this]() -> float& { return bound().R[0][0]; }, shownZero);
  binder_->bindFloat(
      txtR[10], [this]() -> float& { return bound().R[10][0]; }, shownZero);
  // A code is parsed as a number and stored in converted form through codeToStore. Text that is
  // not a number is refused (nullopt).
  const FieldRule code{.conversion = Conversion::Custom,
                       .custom = [this](const QString& t) -> std::optional<double> {
                         double v = 0;
                         if (!parseScreenNumber(ss(t.trimmed()), v)) return std::nullopt;
                         return static_cast<double>(codeToStore(v));
                       }};
  for (int j = 1; j <= 9; ++j) {
    binder_->bindInt(
        txtCo[j], [this, j]() -> int16_t& { return bound().Co[j][0]; }, code);
    binder_->bindFloat(
        txtD[j], [this, j]() -> float& { return bound().D[j]; }, plain);
    binder_->bindInt(
        txtCo[20 + j], [this, j]() -> int16_t& { return bound().Co[j][1]; }, code);
  }
  // The floor length, width and perimeter accept expressions and are shown with 2 decimals.
  const FieldRule expr2{.conversion = Conversion::Expression, .decimals = 2};
  binder_->bindFloat(txtLbo, f(&Component::Lbo), expr2);
  binder_->bindFloat(txtBbo, f(&Component::Bbo), expr2);
  binder_->bindFloat(txtPeri, f(&Component::Peri), expr2);
  binder_->bindFloat(txtWall, f(&Component::Wall), plain);
  binder_->bindFloat(txtDeqb, f(&Component::Deqb), plain);
  binder_->bindFloat(txtZue, f(&Component::Zue), shownZero);
  binder_->bindFloat(txtDrand, f(&Component::Drand), plain);
  binder_->bindFloat(txtDn, f(&Component::Dn), plain);
  binder_->bindFloat(txtRn, f(&Component::Rn), {.conversion = Conversion::Expression, .decimals = 3});
  binder_->bindFloat(txtBmau, f(&Component::Bmau), plain);
  binder_->bindFloat(txtHmau, f(&Component::Hmau), plain);
  binder_->bindFloat(txtUglas, f(&Component::Uglas), plain);
  // The pane count is an integer from 0 to 99.
  binder_->bindInt(txtAnzglas, [this]() -> int16_t& { return bound().Anzglas; },
                   {.min = 0, .max = 99, .outOfRange = OutOfRange::Keep});
  binder_->bindFloat(txtBglas, f(&Component::Bglas), plain);
  binder_->bindFloat(txtHglas, f(&Component::Hglas), plain);
  binder_->bindFloat(txtUrah, f(&Component::Urah), plain);
  binder_->bindFloat(txtPsivrb, f(&Component::Psivrb), plain);
  binder_->bindFloat(txtLvrb, f(&Component::Lvrb),
                     {.conversion = Conversion::Expression, .decimals = 3, .format = [this](double v) {
                        return shortestNumber(roundShown(v, 3), sep_);
                      }});
}

void frmKwert::designationTyped(const QString& typed) {
  const std::string bad = unstorableCharacter(ss(typed));
  // Text with no unstorable character becomes the last good designation.
  if (bad.empty()) {
    lastDesignation_ = typed;
    return;
  }
  // Refused at once: the project file could not hold the character.
  const int position =
      txtBauteilbez->cursorPosition() - static_cast<int>(typed.size() - lastDesignation_.size());
  // setText does not emit textEdited, so restoring the text does not call this method again.
  txtBauteilbez->setText(lastDesignation_);
  txtBauteilbez->setCursorPosition(std::max(position, 0));
  lblMeld->setText(
      lang(session_.settings.Sprak, " Zeichen %1 nicht erlaubt", " Caractère %1 non admis").arg(qs(bad)));
  lblMeld->setStyleSheet(styles::errorBackground());
}

}  // namespace mirta::gui
