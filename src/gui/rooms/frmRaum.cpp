/*
 * Builds the room editor window, wires its buttons and binds its input fields to the room being
 * edited, then sets its German or French captions. The constructor lays out three grids (header
 * with geometry, the line table, ventilation), then the message lines. It then fixes the tab
 * chain, installs event filters, hands keys to a KeyPreview, subscribes to document notices and
 * registers the window's position. Every field commit passes through the binder's edit context,
 * which turns it into a labelled change of the current room and line. setCaptions runs at
 * construction and can run again; it refills the designation list while showing_ keeps those combo
 * changes from counting as edits.
 */
#include "gui/rooms/frmRaum.h"

#include <QComboBox>
#include <QCompleter>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "document/edits_rooms.h"
#include "gui/ui/field_binding.h"
#include "gui/ui/key_preview.h"
#include "gui/ui/message_lines.h"
#include "gui/ui/shell.h"
#include "gui/ui/text_qt.h"
#include "gui/ui/window_manager.h"
#include "gui/ui/window_memory.h"
#include "model/numeric.h"
#include "model/project.h"
#include "model/text.h"
#include "rooms/room_editor.h"

namespace mirta::gui {

namespace {

// Plain text, so a caption is never taken as rich text.
QLabel* head(QWidget* parent, const char* text) {
  auto* l = new QLabel(QString::fromUtf8(text), parent);
  l->setTextFormat(Qt::PlainText);
  return l;
}

// A sunken, right-aligned panel for a computed result, found later by the object name it is given.
QLabel* value(QWidget* parent, const char* name) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  return l;
}

QLineEdit* edit(QWidget* parent, const char* name, int chars) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QString::fromLatin1(name));
  // Width from the digit advance of the field's own font plus 12 pixels; with a 7-pixel digit and
  // 6 characters it is 7*6+12 = 54 pixels.
  const int w = e->fontMetrics().horizontalAdvance(QLatin1Char('0')) * chars + 12;
  e->setFixedWidth(w);
  return e;
}

// NoFocus keeps display-only fields out of both Tab and click focus, so they never take part in
// the edit flow.
QLineEdit* readOnly(QWidget* parent, const char* name, int chars) {
  QLineEdit* e = edit(parent, name, chars);
  e->setReadOnly(true);
  e->setFocusPolicy(Qt::NoFocus);
  return e;
}

// Click focus keeps buttons out of the Tab chain; autoDefault is switched off.
QPushButton* button(QWidget* parent, const char* name, const char* text) {
  auto* b = new QPushButton(QString::fromUtf8(text), parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setFocusPolicy(Qt::ClickFocus);
  b->setAutoDefault(false);
  return b;
}

}  // namespace

// The build calls must come first: the tab chain, bindFields and setCaptions all read the widget
// pointers they create.
frmRaum::frmRaum(Shell& shell, QWidget* parent) : QWidget(parent), shell_(shell), session_(shell.session()) {
  setObjectName(QStringLiteral("frmRaum"));
  auto* outer = new QVBoxLayout(this);
  auto* top = new QGridLayout;
  auto* table = new QGridLayout;
  auto* vent = new QGridLayout;
  outer->addLayout(top);
  outer->addLayout(table);
  outer->addLayout(vent);
  buildHeader(top);
  buildLineTable(table);
  buildVentilation(vent);
  // The help line lblHlz is read again by setCaptions to refresh the help of the focused field.
  lblMeld = makeErrorLine(this);
  lblMelo = makeWarningLine(this);
  lblHlz = makeHelpLine(this);
  outer->addWidget(lblMeld);
  outer->addWidget(lblMelo);
  outer->addWidget(lblHlz);
  outer->addStretch(1);
  // cmdExit is made after the layouts and becomes the KeyPreview's cancel button below.
  cmdExit = button(this, "cmdExit", "&x");

  // The tab order of the fields as the user types a room.
  QWidget* chain[] = {cboRbez,  txtTi,    txtLl[0],    txtLl[1],    txtLl[2], txtLl[3], txtLl[4], txtLl[5],
                      txtLl[6], txtLl[7], txtLl[8],    txtOri,      txtArt,   txtLt,    txtBh,    txtAnz,
                      txtAab,   txtFc,    txtDtkstern, txtTj,       txtTn,    txtVda,   txtVsu,   txtTsu,
                      txtVsuj,  txtTsuj,  txtVmecinf,  txtDtistern, txtFrh,   txtFigain};
  // Pairs each field with the next: the 30 entries give 29 calls, from cboRbez to txtFigain; the
  // read-only cells txtBau, txtA, txtKu and txtQt are not in the chain.
  for (size_t k = 1; k < std::size(chain); ++k) setTabOrder(chain[k - 1], chain[k]);

  bindFields();
  // Every chain field and every table button reports its events to this window's eventFilter;
  // cmdExit does not.
  for (QWidget* w : chain) w->installEventFilter(this);
  for (QPushButton* b : {cmdPrev, cmdNext, cmdVerz, cmdIns, cmdDel, cmdMoveUpUpUp, cmdMoveUpUp, cmdMoveUp,
                         cmdMoveDo, cmdMoveDoDo, cmdMoveDoDoDo})
    b->installEventFilter(this);

  // KeyPreview calls handleKey with the target widget and the key, and gets back whether the key
  // was taken.
  keys_ = new KeyPreview(this, [this](QWidget* target, QKeyEvent* e) { return handleKey(target, e); });
  keys_->setCancelButton(cmdExit);
  connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
  connect(cmdPrev, &QPushButton::clicked, this, [this] { stepRoom(-1); });
  connect(cmdNext, &QPushButton::clicked, this, [this] { stepRoom(1); });
  // Shows the room list window through the window manager.
  connect(cmdVerz, &QPushButton::clicked, this, [this] { shell_.windows().show(WindowId::frmRaeume); });
  // The second argument tells insertOrDelete that the request came from a button, not from a key.
  connect(cmdIns, &QPushButton::clicked, this, [this] { insertOrDelete(true, true); });
  connect(cmdDel, &QPushButton::clicked, this, [this] { insertOrDelete(false, true); });
  // Each move button maps to one LineMove: first, ten up, one up, one down, ten down, last.
  connect(cmdMoveUpUpUp, &QPushButton::clicked, this, [this] { moveLine(LineMove::First); });
  connect(cmdMoveUpUp, &QPushButton::clicked, this, [this] { moveLine(LineMove::TenUp); });
  connect(cmdMoveUp, &QPushButton::clicked, this, [this] { moveLine(LineMove::Up); });
  connect(cmdMoveDo, &QPushButton::clicked, this, [this] { moveLine(LineMove::Down); });
  connect(cmdMoveDoDo, &QPushButton::clicked, this, [this] { moveLine(LineMove::TenDown); });
  connect(cmdMoveDoDoDo, &QPushButton::clicked, this, [this] { moveLine(LineMove::Last); });
  // The designation is stored when it is left or chosen from the list (one
  // change, not one per character); a rename is a change like any other.
  connect(cboRbez, &QComboBox::editTextChanged, this, [this] {
    // Fires for each character and also while setCaptions refills the list; showing_ filters the
    // refills, and r_ >= 1 requires an open room (r_ is 0 once closed).
    if (!showing_ && r_ >= 1) designationPending_ = true;
  });
  // A choice from the list is stored at once, through the same pending flag and commitDesignation.
  connect(cboRbez, &QComboBox::activated, this, [this] {
    if (showing_ || r_ < 1) return;
    designationPending_ = true;
    commitDesignation();
  });
  // The returned id is kept so the destructor can unsubscribe.
  subscription_ =
      shell_.document().subscribe([this](const DocumentNotice& notice) { documentChanged(notice); });

  buildDerivationMenu();
  // Remembers and restores only the window position, under the key "frmRaum".
  shell_.windowMemory().keep(this, QStringLiteral("frmRaum"), Remember::Position);
  setCaptions();
}

frmRaum::~frmRaum() {
  // Destroying the window moves the focus: nothing is committed any more.
  closing_ = true;
  // With the binder suspended, focus moves during destruction store nothing.
  binder_->setSuspended(true);
  // Unsubscribed before the members go, so documentChanged is never called on a half-destroyed
  // window.
  shell_.document().unsubscribe(subscription_);
  // The designation box tells of its text while it is destroyed, after this
  // window's part of the object is gone.
  disconnect(cboRbez, nullptr, this, nullptr);
}

// Row 0 holds the heads, row 1 the fields and buttons, row 2 the geometry subgrid over ten
// columns; column 9 stretches so the rest stays left.
void frmRaum::buildHeader(QGridLayout* grid) {
  txtR = readOnly(this, "txtR", 5);
  // Alt+< and Alt+> (and Page Up, Page Down) step through the rooms by keyboard.
  cmdPrev = button(this, "cmdPrev", "&<");
  cmdNext = button(this, "cmdNext", "&>");
  cmdVerz = button(this, "cmdVerz", "&v");
  // All three small buttons have a fixed width of 32 pixels.
  for (QPushButton* b : {cmdPrev, cmdNext, cmdVerz}) b->setFixedWidth(32);
  cboRbez = new QComboBox(this);
  cboRbez->setObjectName(QStringLiteral("cboRbez"));
  cboRbez->setEditable(true);
  // NoInsert keeps typed designations out of the list of proposals.
  cboRbez->setInsertPolicy(QComboBox::NoInsert);
  // What is typed is stored: no completion from the list ("Bad" stays "Bad"),
  // and no more characters than a designation holds.
  // (A completer without entries: the combo box expects one.)
  cboRbez->setCompleter(new QCompleter(QStringList(), cboRbez));
  cboRbez->lineEdit()->setMaxLength(kRoomDesignationLength);
  // Wide enough for 16 'M' characters.
  cboRbez->setMinimumWidth(cboRbez->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 16);
  lblZon = value(this, "lblZon");
  lblZon->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  lblZon->setMinimumWidth(lblZon->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 7);
  txtTi = edit(this, "txtTi", 4);
  lblTe = value(this, "lblTe");
  lblTe->setMinimumWidth(lblTe->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 7);

  auto* lblR = head(this, "R");
  auto* lblRbez = head(this, "R-Bez.");
  lblRbez->setObjectName(QStringLiteral("lblRbez"));
  grid->addWidget(lblR, 0, 0);
  grid->addWidget(lblRbez, 0, 4, 1, 2);
  grid->addWidget(head(this, "Zone"), 0, 6);
  grid->addWidget(head(this, "Ti [°C]"), 0, 7);
  grid->addWidget(head(this, "Te [°C]"), 0, 8);
  grid->addWidget(txtR, 1, 0);
  grid->addWidget(cmdPrev, 1, 1);
  grid->addWidget(cmdNext, 1, 2);
  grid->addWidget(cmdVerz, 1, 3);
  grid->addWidget(cboRbez, 1, 4, 1, 2);
  grid->addWidget(lblZon, 1, 6);
  grid->addWidget(txtTi, 1, 7);
  grid->addWidget(lblTe, 1, 8);

  // Geometry: three parts of the floor plan, then Ar and Vr.
  auto* geo = new QGridLayout;
  // Each head spans the three fields of its part of the floor plan.
  static const char* const heads[] = {"ar1[m]    br1[m]    hr1[m]", "ar2[m]    br2[m]    hr2[m]",
                                      "ar3[m]    br3[m]    hr3[m]"};
  static const char* const names[] = {"txtLl_0", "txtLl_1", "txtLl_2", "txtLl_3", "txtLl_4",
                                      "txtLl_5", "txtLl_6", "txtLl_7", "txtLl_8"};
  // Part p uses columns 4p to 4p+2, with a 12-pixel gap column at 4p+3; part 2 uses columns 8 to
  // 10 with the gap at 11, so Ar and Vr land at columns 12 and 13.
  for (int part = 0; part < 3; ++part) {
    geo->addWidget(head(this, heads[part]), 0, part * 4, 1, 3);
    for (int k = 0; k < 3; ++k) {
      // Field index part*3+k: part 1, k 2 gives txtLl[5], named "txtLl_5".
      const int i = part * 3 + k;
      txtLl[static_cast<size_t>(i)] = edit(this, names[i], 6);
      geo->addWidget(txtLl[static_cast<size_t>(i)], 1, part * 4 + k);
    }
    geo->setColumnMinimumWidth(part * 4 + 3, 12);
  }
  lblAb = value(this, "lblAb");
  lblVr = value(this, "lblVr");
  geo->addWidget(head(this, " Ar[m2]    Vr[m3]"), 0, 12, 1, 2);
  geo->addWidget(lblAb, 1, 12);
  geo->addWidget(lblVr, 1, 13);
  // Column 14 takes the spare width, so the geometry stays packed to the left.
  geo->setColumnStretch(14, 1);
  grid->addLayout(geo, 2, 0, 1, 10);
  grid->setColumnStretch(9, 1);
}

void frmRaum::buildLineTable(QGridLayout* grid) {
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  // The TypeWriter style hint lets Qt fall back to another monospace font when Courier New is
  // missing.
  fixed.setFamily(QStringLiteral("Courier New"));
  fixed.setStyleHint(QFont::TypeWriter);
  // One digit width sets every column width, so the columns line up between the label rows and the
  // edit row.
  const int digit = QFontMetrics(fixed).horizontalAdvance(QLatin1Char('0'));
  // Columns: N Ori Art ] Bauteil L B,H n A_ A U dU dTk* Tj Tn ØTj, then the buttons.
  static const int widths[] = {3, 3, 4, 2, 22, 8, 8, 4, 9, 7, 6, 5, 4, 4, 4, 8};
  grid->setHorizontalSpacing(2);
  grid->setVerticalSpacing(1);
  auto* h0 = head(this, " N        Ori        Art");
  auto* h1 = head(this, " Bauteil");
  h1->setObjectName(QStringLiteral("lblBauteil"));
  grid->addWidget(h0, 0, 0, 1, 3);
  grid->addWidget(h1, 0, 3, 1, 2);
  grid->addWidget(head(this, "L [m]          B,H [m]     n"), 0, 5, 1, 3);
  grid->addWidget(head(this, "A_ [m2]"), 0, 8);
  grid->addWidget(head(this, " A [m2]"), 0, 9);
  grid->addWidget(head(this, " U"), 0, 10);
  grid->addWidget(head(this, "dU"), 0, 11);
  grid->addWidget(head(this, "  dTk*[K]"), 0, 12);
  grid->addWidget(head(this, "  Tj [°C]"), 0, 13);
  grid->addWidget(head(this, "Tn [°C]"), 0, 14);
  grid->addWidget(head(this, "ØTj [W]"), 0, 15);

  auto cellLabel = [&](int row, int col) {
    auto* l = new QLabel(this);
    l->setFont(fixed);
    l->setTextFormat(Qt::PlainText);
    // Only the Bauteil column is left-aligned; its maximum width stops long names from widening
    // the table.
    l->setAlignment((col == 4 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    l->setMinimumWidth(digit * widths[col]);
    if (col == 4) l->setMaximumWidth(digit * widths[col] + 4);
    grid->addWidget(l, row + 1, col);
    return l;
  };
  // k runs over the 15 shown lines, each placed in grid row k+1.
  for (int k = 0; k < 15; ++k) {
    Row& row = rows[static_cast<size_t>(k)];
    row.n = cellLabel(k, 0);
    row.n->setObjectName(QStringLiteral("lblN_%1").arg(k));
    row.fneu = cellLabel(k, 3);
    if (k == 10) continue;
    row.ori = cellLabel(k, 1);
    row.art = cellLabel(k, 2);
    row.bau = cellLabel(k, 4);
    row.lt = cellLabel(k, 5);
    row.bh = cellLabel(k, 6);
    row.anz = cellLabel(k, 7);
    row.aab = cellLabel(k, 8);
    row.a = cellLabel(k, 9);
    row.ku = cellLabel(k, 10);
    row.fc = cellLabel(k, 11);
    row.dtk = cellLabel(k, 12);
    row.tj = cellLabel(k, 13);
    row.tn = cellLabel(k, 14);
    row.qt = cellLabel(k, 15);
  }
  // Places the edit fields in grid row 11. The fixed width set here, digit*width+10 in the table
  // font, replaces the one edit() worked out from the field's default font.
  auto cellEdit = [&](const char* name, int col, bool ro) {
    QLineEdit* e = ro ? readOnly(this, name, widths[col]) : edit(this, name, widths[col]);
    e->setFont(fixed);
    e->setFixedWidth(digit * widths[col] + 10);
    grid->addWidget(e, 11, col);
    return e;
  };
  txtOri = cellEdit("txtOri", 1, false);
  txtArt = cellEdit("txtArt", 2, false);
  txtBau = cellEdit("txtBau", 4, true);
  txtLt = cellEdit("txtLt", 5, false);
  txtBh = cellEdit("txtBh", 6, false);
  txtAnz = cellEdit("txtAnz", 7, false);
  txtAab = cellEdit("txtAab", 8, false);
  txtA = cellEdit("txtA", 9, true);
  txtKu = cellEdit("txtKu", 10, true);
  txtFc = cellEdit("txtFc", 11, false);
  txtDtkstern = cellEdit("txtDtkstern", 12, false);
  txtTj = cellEdit("txtTj", 13, false);
  txtTn = cellEdit("txtTn", 14, false);
  txtQt = cellEdit("txtQt", 15, true);
  // The computed cells align right like the display labels above them.
  for (QLineEdit* e : {txtA, txtKu, txtQt}) e->setAlignment(Qt::AlignRight);

  // Insert and delete beside the edit row, the move buttons on the right.
  cmdIns = button(this, "cmdIns", ">");
  cmdDel = button(this, "cmdDel", "x");
  auto* side = new QGridLayout;
  side->addWidget(cmdIns, 0, 0);
  side->addWidget(cmdDel, 0, 1);
  // Insert and delete sit in column 16, right after the ØTj column of the edit row.
  grid->addLayout(side, 11, 16);
  cmdMoveUpUpUp = button(this, "cmdMoveUpUpUp", "⇈ 1");
  cmdMoveUpUp = button(this, "cmdMoveUpUp", "↑ 10");
  cmdMoveUp = button(this, "cmdMoveUp", "↑");
  cmdMoveDo = button(this, "cmdMoveDo", "↓");
  cmdMoveDoDo = button(this, "cmdMoveDoDo", "↓ 10");
  cmdMoveDoDoDo = button(this, "cmdMoveDoDoDo", "⇊");
  // The move buttons in a column of their own, so that the rows keep one height.
  auto* moves = new QVBoxLayout;
  moves->setSpacing(2);
  for (QPushButton* b : {cmdMoveUpUpUp, cmdMoveUpUp, cmdMoveUp}) moves->addWidget(b);
  moves->addStretch(1);
  for (QPushButton* b : {cmdMoveDo, cmdMoveDoDo, cmdMoveDoDoDo}) moves->addWidget(b);
  for (QPushButton* b : {cmdMoveUpUpUp, cmdMoveUpUp, cmdMoveUp, cmdMoveDo, cmdMoveDoDo, cmdMoveDoDoDo})
    b->setFixedWidth(48);
  // The move column spans grid rows 1 to 15; its stretch separates the up group from the down
  // group.
  grid->addLayout(moves, 1, 17, 15, 1);
  for (QPushButton* b : {cmdIns, cmdDel}) b->setFixedWidth(24);

  lblQtr = value(this, "lblQtr");
  lblQtr->setFont(fixed);
  // The room total goes in row 16, under the Tn and ØTj columns.
  grid->addWidget(head(this, "ØT  [W]"), 16, 14, 1, 1, Qt::AlignRight);
  grid->addWidget(lblQtr, 16, 15);
  // Column 18 takes the spare width, so the table keeps its own column widths.
  grid->setColumnStretch(18, 1);
}

// Lays out two lines of head and field pairs. The 10 pairs of the first array fill columns 0 to 9
// of rows 0 and 1, and the 9 pairs of the second fill columns 0 to 8 of rows 2 and 3. Column 10
// takes the spare width.
void frmRaum::buildVentilation(QGridLayout* grid) {
  txtVda = edit(this, "txtVda", 6);
  lblVmin = value(this, "lblVmin");
  txtVsu = edit(this, "txtVsu", 6);
  txtTsu = edit(this, "txtTsu", 5);
  lblVsufv = value(this, "lblVsufv");
  txtVsuj = edit(this, "txtVsuj", 6);
  txtTsuj = edit(this, "txtTsuj", 5);
  lblVsujfv = value(this, "lblVsujfv");
  txtVmecinf = edit(this, "txtVmecinf", 6);
  lblVinf = value(this, "lblVinf");
  txtDtistern = edit(this, "txtDtistern", 5);
  lblNth = value(this, "lblNth");
  lblVvr = value(this, "lblVvr");
  lblQvr = value(this, "lblQvr");
  txtFrh = edit(this, "txtFrh", 5);
  lblQrh = value(this, "lblQrh");
  txtFigain = edit(this, "txtFigain", 5);
  lblQgain = value(this, "lblQgain");
  lblQhr = value(this, "lblQhr");
  // Only the result lblQhr is shown in bold.
  QFont bold = lblQhr->font();
  bold.setBold(true);
  lblQhr->setFont(bold);

  const std::pair<const char*, QWidget*> first[] = {
      {" n min [1/h]", txtVda},   {" qv,min [m3/h]", lblVmin},       {" qv,sup [m3/h]", txtVsu},
      {"Tsup [°C]", txtTsu},      {" qv,sup,th[m3/h]", lblVsufv},    {" qv,trans [m3/h]", txtVsuj},
      {"Ttrans [°C]", txtTsuj},   {" qv,trans,th[m3/h]", lblVsujfv}, {" qv,e [m3/h]", txtVmecinf},
      {" qv,inf [m3/h]", lblVinf}};
  const std::pair<const char*, QWidget*> second[] = {
      {" dTi*[K]", txtDtistern},  {"n th [1/h]", lblNth},   {"qv,th [m3/h]", lblVvr},
      {"Øv  [W]", lblQvr},        {" øhu[W/m2]", txtFrh},   {" Øhu [W]", lblQrh},
      {"øgain[W/m2]", txtFigain}, {" Øgain [W]", lblQgain}, {"Øhl [W]", lblQhr}};
  int col = 0;
  for (const auto& [text, w] : first) {
    grid->addWidget(head(this, text), 0, col);
    grid->addWidget(w, 1, col++);
  }
  col = 0;
  for (const auto& [text, w] : second) {
    grid->addWidget(head(this, text), 2, col);
    grid->addWidget(w, 3, col++);
  }
  grid->setColumnStretch(10, 1);
}

// The binder gets the document and the user's decimal separator. Its edit context builds the
// change for each commit, and the rules below set how each field's text becomes a stored value.
void frmRaum::bindFields() {
  binder_ = new FieldBinder(this, shell_.document(), shell_.decimalSeparator());
  // Each store is one change: the value, the defaults of the opened room,
  // the locks of the current line and the room calculation, named for the
  // edit menu by the field, its line and its room.
  binder_->setEditContext([this](QLineEdit* field, edits::Step write) {
    // Looked up by field identity; any txtLl field sets Ll with its index instead, so txtLl[4]
    // gives Ll with index 4.
    RoomInput input = RoomInput::Ti;
    int index = 0;
    const std::pair<QLineEdit*, RoomInput> inputs[] = {
        {txtTi, RoomInput::Ti},     {txtOri, RoomInput::Ori},         {txtArt, RoomInput::Art},
        {txtLt, RoomInput::Lt},     {txtBh, RoomInput::Bh},           {txtAnz, RoomInput::Anz},
        {txtAab, RoomInput::Aab},   {txtFc, RoomInput::Fc},           {txtDtkstern, RoomInput::Dtk},
        {txtTj, RoomInput::Tj},     {txtTn, RoomInput::Tn},           {txtVda, RoomInput::Vda},
        {txtVsu, RoomInput::Vsu},   {txtTsu, RoomInput::Tsu},         {txtVsuj, RoomInput::Vsuj},
        {txtTsuj, RoomInput::Tsuj}, {txtVmecinf, RoomInput::Vmecinf}, {txtDtistern, RoomInput::Dti},
        {txtFrh, RoomInput::Frh},   {txtFigain, RoomInput::Figain}};
    for (const auto& [edit, kind] : inputs)
      if (edit == field) input = kind;
    for (size_t i = 0; i < txtLl.size(); ++i)
      if (txtLl[i] == field) {
        input = RoomInput::Ll;
        index = static_cast<int>(i);
      }
    // The label names the input, the current room r_, the current line c_ and, for geometry, the
    // index.
    ChangeLabel label = edits::roomInputLabel(input, r_, c_, index);
    // The supply temperatures go to the zone (Tsuz) in the same change.
    if (field == txtTsu || field == txtTsuj) {
      // Room and line are captured by value, so the step locks the line that was current when the
      // change was made, even if r_ or c_ move later.
      const int r = r_, c = c_;
      edits::Step step = [write = std::move(write), r, c](Session& s) {
        write(s);
        mirta::LockLineFields(s.project, r, c);
      };
      // Both supply temperatures go through the supply-temperature edit, which also receives tsu_,
      // the language setting and the message sink.
      return edits::supplyTemperatureEdit(r_, std::move(label), std::move(step), &tsu_,
                                          session_.settings.Sprak, &sink_);
    }
    // Every other field becomes an ordinary change of the room shown.
    return inputEdit(std::move(label), std::move(write));
  });
  FieldBinder& b = *binder_;
  // The targets are written only by the binder's step inside a change.
  auto f = [this](float Room::*m) { return [this, m]() -> float& { return storedRoom().*m; }; };
  auto lf = [this](float RoomLine::*m) { return [this, m]() -> float& { return storedLine().*m; }; };
  auto li = [this](int16_t RoomLine::*m) { return [this, m]() -> int16_t& { return storedLine().*m; }; };
  // Expression conversion with 2 decimals, shared by the nine geometry fields, Lt and Bh.
  const FieldRule expression2{.conversion = Conversion::Expression, .decimals = 2};
  // blankWhenZero off, used for Vda, Frh and Figain.
  const FieldRule shown{.blankWhenZero = false};

  // Ti is stored when it is left, as one change (the 2 on the way to 20 is
  // no change of the project).
  b.bindInt(txtTi, [this]() -> int16_t& { return storedRoom().Ti; },
            {.conversion = Conversion::LeadingNumber,
             .min = -31999,
             .max = 31999,
             .outOfRange = OutOfRange::Keep,
             .blankWhenZero = false});
  // i is captured per field, so each accessor writes its own element of Ll.
  for (int i = 0; i < 9; ++i)
    b.bindFloat(
        txtLl[static_cast<size_t>(i)], [this, i]() -> float& { return storedRoom().Ll[i]; }, expression2);
  // An unknown orientation word keeps the line's orientation (afterCommit says so).
  b.bindInt(txtOri, li(&RoomLine::Ori),
            {.conversion = Conversion::Custom,
             .custom = [](const QString& t) -> std::optional<double> {
               // An unreadable word gives nullopt; with invalidKeeps set, the stored orientation
               // stays as it was.
               if (const auto ori = ReadOrientation(ss(t))) return *ori;
               return std::nullopt;
             },
             .invalidKeeps = true});
  b.bindInt(txtArt, li(&RoomLine::Art),
            {.conversion = Conversion::Custom, .custom = [](const QString& t) -> std::optional<double> {
               const double v = leadingScreenNumber(ss(t));
               // Negative numbers become 1, not 0, and numbers above kMaxComponent become
               // kMaxComponent; "-3" stores 1.
               return v < 0 ? 1.0 : v > kMaxComponent ? double(kMaxComponent) : v;
             }});
  b.bindFloat(txtLt, lf(&RoomLine::Lt), expression2);
  b.bindFloat(txtBh, lf(&RoomLine::Bh), expression2);
  b.bindFloat(txtAnz, lf(&RoomLine::Anz));
  b.bindFloat(txtAab, lf(&RoomLine::Aab),
              {.conversion = Conversion::Expression,
               .decimals = 1,
               .min = 0,
               .max = 3000,
               .outOfRange = OutOfRange::Zero});
  b.bindFloat(txtFc, lf(&RoomLine::Fc));
  // dTk* outside -2 to 40 stores zero.
  b.bindInt(txtDtkstern, li(&RoomLine::Dtkstern), {.min = -2, .max = 40, .outOfRange = OutOfRange::Zero});
  b.bindInt(txtTj, li(&RoomLine::Tj), {.conversion = Conversion::LeadingNumber});
  b.bindInt(txtTn, li(&RoomLine::Tn),
            {.conversion = Conversion::Custom, .custom = [this](const QString& t) -> std::optional<double> {
               // At least Tj; a number that cannot be stored gives Tj as well.
               const double tj = line().Tj;
               // Rounds half to even. With Tj 20: "15" gives 20, "22.5" gives 22, "40000" gives
               // 20. A NaN fails the fabs test too and gives 20.
               const double v = roundHalfEven(leadingScreenNumber(ss(t)));
               if (!(std::fabs(v) <= 32767) || v < tj) return tj;
               return v;
             }});
  // Unlike Tn, which reads the current line's Tj through line(), the fields from here on are
  // stored in the room itself.
  b.bindFloat(txtVda, f(&Room::Vda), shown);
  // Negative supply volume flows store zero.
  b.bindFloat(txtVsu, f(&Room::Vsu), {.min = 0, .outOfRange = OutOfRange::Zero, .blankWhenZero = false});
  // Tsu is not a room member: the binder writes tsu_, which the supply-temperature edit carries to
  // the zone.
  b.bindInt(txtTsu, [this]() -> int16_t& { return tsu_; },
            {.conversion = Conversion::LeadingNumber,
             .min = -100,
             .max = 100,
             .outOfRange = OutOfRange::Zero,
             .blankWhenZero = false});
  b.bindFloat(txtVsuj, f(&Room::Vsuj), {.min = 0, .outOfRange = OutOfRange::Zero, .blankWhenZero = false});
  // Tsuj takes the leading number and the same -100 to 100 range as Tsu; outside it, zero is
  // stored.
  b.bindFloat(txtTsuj, f(&Room::Tsuj),
              {.conversion = Conversion::LeadingNumber,
               .min = -100,
               .max = 100,
               .outOfRange = OutOfRange::Zero,
               .blankWhenZero = false});
  b.bindFloat(txtVmecinf, f(&Room::Vmecinf),
              {.min = 0, .outOfRange = OutOfRange::Zero, .blankWhenZero = false});
  // dTi* outside -2 to 20 stores zero.
  b.bindFloat(txtDtistern, f(&Room::Dtistern), {.min = -2, .max = 20, .outOfRange = OutOfRange::Zero});
  b.bindInt(
      txtFrh, [this]() -> int16_t& { return storedRoom().Frh; }, shown);
  b.bindFloat(txtFigain, f(&Room::Figain), shown);
  // afterCommit sees each field after its commit, together with the binder's result.
  b.setAfterCommit([this](QLineEdit* e, const CommitResult& r) { afterCommit(e, r); });
}

// Each text is chosen by the language setting Sprak. The title is the application title, the
// caption and the file title in that order.
void frmRaum::setCaptions() {
  const int sprak = session_.settings.Sprak;
  setWindowTitle(qs(session_.app.Titel) +
                 lang(sprak, "      Berechnung Raum      ", "      Calcul d'un local      ") +
                 qs(session_.app.FileTitle));
  if (auto* l = findChild<QLabel*>(QStringLiteral("lblRbez"))) l->setText(lang(sprak, "R-Bez.", "Désig."));
  if (auto* l = findChild<QLabel*>(QStringLiteral("lblBauteil")))
    l->setText(lang(sprak, " Bauteil", " Elément"));
  // showing_ is set while the list is cleared and refilled, so the editTextChanged handler marks
  // nothing pending. The old value is restored, so a call made during a redraw leaves it set.
  const bool wasShowing = showing_;
  showing_ = true;
  // clear() also empties the edit text, so the typed designation is saved and put back afterwards.
  const QString current = cboRbez->currentText();
  cboRbez->clear();
  for (const char* d : RoomDesignations(sprak)) cboRbez->addItem(QString::fromUtf8(d));
  cboRbez->setEditText(current);
  showing_ = wasShowing;
  // On every activation, also when a dialog of this window (copy lines,
  // lookup lists) has closed: the help line of the field that has the focus.
  if (!lblHlz->text().isEmpty()) lblHlz->setText(helpLineFor(focusWidget()));

  // Sets each button's tooltip in the current language, naming its keyboard shortcut where one
  // exists.
  auto tip = [sprak](QPushButton* b, const char* german, const char* french) {
    b->setToolTip(lang(sprak, german, french));
  };
  tip(cmdPrev, "Vorheriger Raum  (Bild↑ oder Alt+<)", "Local précédent  (Pg↑ ou Alt+<)");
  tip(cmdNext, "Nächster Raum  (Bild↓ oder Alt+>)", "Local suivant  (Pg↓ ou Alt+>)");
  tip(cmdVerz, "Räume-Verzeichnis  (Alt+V)", "Liste des locaux  (Alt+V)");
  tip(cmdIns, "Zeile einfügen  (F6)", "Insérer une ligne  (F6)");
  tip(cmdDel, "Zeile löschen  (F5)", "Supprimer la ligne  (F5)");
  tip(cmdMoveUpUpUp, "zur ersten Zeile", "à la première ligne");
  tip(cmdMoveUpUp, "10 Zeilen zurück", "10 lignes en arrière");
  tip(cmdMoveUp, "1 Zeile zurück", "1 ligne en arrière");
  tip(cmdMoveDo, "1 Zeile vor", "1 ligne en avant");
  tip(cmdMoveDoDo, "10 Zeilen vor", "10 lignes en avant");
  tip(cmdMoveDoDoDo, "zur letzten Zeile", "à la dernière ligne");
}

}  // namespace mirta::gui
