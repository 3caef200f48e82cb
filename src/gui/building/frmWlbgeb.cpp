/*
 * Window that shows the building heat-load results. On each activation it sets its captions, runs
 * the building calculation as one document edit, and fills the value labels, the areas list and
 * the deviation labels from that result. A document subscription redraws from last_, without
 * recalculating, after undo, redo or a reset. The list's scroll position is stored on deactivation
 * or close and restored on activation.
 */
#include "gui/building/frmWlbgeb.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include "building/building_calc.h"
#include "building/building_view.h"
#include "document/edits_project.h"
#include "files/project_state.h"
#include "gui/ui/dialogs.h"
#include "gui/ui/key_preview.h"
#include "gui/ui/message_lines.h"
#include "gui/ui/shell.h"
#include "gui/ui/styles.h"
#include "gui/ui/text_qt.h"
#include "gui/ui/window_memory.h"
#include "model/project.h"

namespace mirta::gui {

namespace {

const QString kMemoryKey = QStringLiteral("frmWlbgeb");

// System fixed-width font, so that numbers and the lines of the areas list stay in columns.
QFont fixedFont() {
  QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  f.setStyleHint(QFont::TypeWriter);
  return f;
}

void paintDeviation(QLabel* label, const DeviationLabel& d) {
  label->setText(qs(d.text));
  label->setStyleSheet(d.coloured ? styles::warningBackground() : QString());
}

}  // namespace

frmWlbgeb::frmWlbgeb(Shell& shell, QWidget* parent)
    : QWidget(parent), shell_(shell), session_(shell.session()) {
  setObjectName(QStringLiteral("frmWlbgeb"));
  auto* grid = new QGridLayout(this);
  auto label = [this](const char* name) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(name));
    return l;
  };
  // Value cells are framed, right-aligned, selectable and at least ten digits wide in the fixed
  // font.
  auto value = [&](const char* name) {
    QLabel* l = label(name);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFont(fixedFont());
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QString(10, QLatin1Char('0'))));
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
  };
  // Returns unit caption i from BuildingUnitCaptions; indexes 0 to 10 are used below.
  auto unit = [&](int i) {
    auto* l = new QLabel(qs(BuildingUnitCaptions()[static_cast<size_t>(i)]), this);
    return l;
  };
  lbQt = label("lbQt");
  lbXwb = label("lbXwb");
  lbQv = label("lbQv");
  lbNth = label("lbNth");
  lbQrh = label("lbQrh");
  lbQgain = label("lbQgain");
  lbQhl = label("lbQhl");
  lbAnzRme = label("lbAnzRme");
  lblQt = value("lblQt");
  lblXwb = value("lblXwb");
  lblQv = value("lblQv");
  lblNth = value("lblNth");
  lblQrh = value("lblQrh");
  lblQgain = value("lblQgain");
  lblQhl = value("lblQhl");
  lblQda = value("lblQda");
  lblAnzRme = value("lblAnzRme");
  lblVr = value("lblVr");
  lblAw = value("lblAw");
  lblAr = value("lblAr");
  QFont bold = lblQhl->font();
  bold.setBold(true);
  lblQhl->setFont(bold);
  lbQhl->setFont([&] {
    QFont f = lbQhl->font();
    f.setBold(true);
    return f;
  }());

  // Rows: caption, unit, value.
  const std::array<QLabel*, 7> captions = {lbQt, lbXwb, lbQv, lbNth, lbQrh, lbQgain, lbQhl};
  const std::array<QLabel*, 7> values = {lblQt, lblXwb, lblQv, lblNth, lblQrh, lblQgain, lblQhl};
  int row = 0;
  // Rows 0 to 6: the caption spans columns 0 and 1, the unit is in column 2 and the value in
  // column 3.
  for (size_t i = 0; i < captions.size(); ++i, ++row) {
    grid->addWidget(captions[i], row, 0, 1, 2);
    grid->addWidget(unit(static_cast<int>(i)), row, 2);
    grid->addWidget(values[i], row, 3);
  }
  // Row 7 has a unit and a value but no caption; row 8 holds the room count, and rows 9 to 11 the
  // three remaining unit and value pairs.
  grid->addWidget(unit(7), row, 2);  // Øhl/Ar
  grid->addWidget(lblQda, row++, 3);
  grid->addWidget(lbAnzRme, row, 0, 1, 2);
  grid->addWidget(lblAnzRme, row++, 3);
  for (auto [i, l] : {std::pair{8, lblVr}, std::pair{9, lblAw}, std::pair{10, lblAr}}) {
    grid->addWidget(unit(i), row, 2);
    grid->addWidget(l, row++, 3);
  }

  lbFlaechen = label("lbFlaechen");
  lbOrientierung = label("lbOrientierung");
  lbOrientierung->setFont(fixedFont());
  lstFlaechen = new QListWidget(this);
  lstFlaechen->setObjectName(QStringLiteral("lstFlaechen"));
  lstFlaechen->setFont(fixedFont());
  lstFlaechen->setUniformItemSizes(true);
  // Wide enough for 86 fixed-width characters plus both frames and a margin.
  const int listWidth = QFontMetrics(fixedFont()).horizontalAdvance(QString(86, QLatin1Char('0')));
  lstFlaechen->setMinimumWidth(listWidth + 2 * lstFlaechen->frameWidth() + 24);
  // The building, an empty line and six zones; more zones scroll.
  lstFlaechen->setFixedHeight(QFontMetrics(fixedFont()).lineSpacing() * 8 + 2 * lstFlaechen->frameWidth() +
                              4);
  lstFlaechen->setSelectionMode(QAbstractItemView::NoSelection);
  lstFlaechen->setFocusPolicy(Qt::NoFocus);  // a display: no current row is drawn
  grid->addWidget(lbFlaechen, row++, 0, 1, 4);
  grid->addWidget(lbOrientierung, row++, 0, 1, 4);
  grid->addWidget(lstFlaechen, row++, 0, 1, 4);

  lbAbwei = label("lbAbwei");
  grid->addWidget(lbAbwei, row++, 0, 1, 4);
  for (size_t i = 0; i < lblAbwei.size(); ++i) {
    lblAbwei[i] = label(("lblAbwei" + std::to_string(i)).c_str());
    lblAbwei[i]->setMinimumHeight(lblAbwei[i]->fontMetrics().height() + 4);
    // 0, 2, 4, 6 on the left; 1, 3, 5 on the right.
    grid->addWidget(lblAbwei[i], row + static_cast<int>(i) / 2, i % 2 == 0 ? 0 : 2, 1, 2);
  }
  // Four rows are reserved for the deviation labels.
  row += 4;
  lblMeld = makeErrorLine(this);
  lblHlz = makeHelpLine(this);
  grid->addWidget(lblMeld, row++, 0, 1, 4);
  grid->addWidget(lblHlz, row++, 0, 1, 4);
  grid->setColumnStretch(1, 1);
  // The window takes the layout's preferred size and cannot be resized by the user.
  grid->setSizeConstraint(QLayout::SetFixedSize);

  cmdExit = new QPushButton(QStringLiteral("x"), this);
  cmdExit->setObjectName(QStringLiteral("cmdExit"));
  keys_ = new KeyPreview(this, [this](QWidget*, QKeyEvent* e) {
    // Only F1 is handled here; returning false leaves every other key to normal handling.
    if (e->key() != Qt::Key_F1) return false;
    shell_.showHelp("5_Raeume.hlp", "5 Locaux.hlp");
    return true;
  });
  keys_->setCancelButton(cmdExit);
  connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
  shell_.windowMemory().keep(this, kMemoryKey, Remember::Position);
  setCaptions();
  // Undo and redo, here or in another window, show the results they put back.
  listener_ = shell_.document().subscribe([this](const DocumentNotice& notice) {
    // Notices raised while activate runs are ignored through activating_, and so are Applied and
    // Saved. A Reset, or a change touching the building, redraws without recalculating.
    if (activating_ || notice.kind == NoticeKind::Applied || notice.kind == NoticeKind::Saved) return;
    if (notice.kind == NoticeKind::Reset || notice.touches(PartKind::Building)) showResults();
  });
}

// The listener captures this, so it is removed here before the window goes away.
frmWlbgeb::~frmWlbgeb() { shell_.document().unsubscribe(listener_); }

bool frmWlbgeb::event(QEvent* e) {
  // An activation that arrives while activate is still running does not start a second
  // calculation.
  if (e->type() == QEvent::WindowActivate && !activating_) activate();
  // The scroll position is saved on deactivation and on close, so that activate can restore it.
  if (e->type() == QEvent::WindowDeactivate || e->type() == QEvent::Close) rememberScroll();
  return QWidget::event(e);
}

void frmWlbgeb::rememberScroll() {
  shell_.windowMemory().entry(kMemoryKey).scroll = lstFlaechen->verticalScrollBar()->value();
}

void frmWlbgeb::setCaptions() {
  const BuildingCaptions c = BuildingTexts(session_.settings.Sprak);
  setWindowTitle(qs(session_.app.Titel) + qs(c.title) + qs(session_.app.FileTitle));
  lbQt->setText(qs(c.Qt));
  lbXwb->setText(qs(c.Xwb));
  lbQv->setText(qs(c.Qv));
  lbNth->setText(qs(c.Nth));
  lbQrh->setText(qs(c.Qrh));
  lbQgain->setText(qs(c.Qgain));
  lbQhl->setText(qs(c.Qhl));
  lbAnzRme->setText(qs(c.AnzRme));
  lbFlaechen->setText(qs(c.areasHeading));
  lbOrientierung->setText(qs(c.orientationHeading));
  lbAbwei->setText(qs(c.deviationsHeading));
  lblHlz->setText(qs(c.help));
}

void frmWlbgeb::showLabels() {
  // All texts come from last_, the latest calculation result, formatted with the shell's decimal
  // separator.
  const BuildingLabels l = BuildingLabelTexts(session_, last_, shell_.decimalSeparator());
  for (auto [label, text] :
       {std::pair{lblQt, &l.Qt}, std::pair{lblXwb, &l.Xwb}, std::pair{lblQv, &l.Qv},
        std::pair{lblNth, &l.Nth}, std::pair{lblQrh, &l.Qrh}, std::pair{lblQgain, &l.Qgain},
        std::pair{lblQhl, &l.Qhl}, std::pair{lblAnzRme, &l.AnzRme}, std::pair{lblVr, &l.Vr},
        std::pair{lblAw, &l.Aw}, std::pair{lblAr, &l.Ar}})
    label->setText(qs(*text));
  // lblQda keeps its previous text when the result has none for it.
  if (l.Qda) lblQda->setText(qs(*l.Qda));
  // Drawing is paused while the list is refilled, and a layout is forced afterwards.
  lstFlaechen->setUpdatesEnabled(false);
  lstFlaechen->clear();
  for (const std::string& line : l.flaechen) lstFlaechen->addItem(qs(line));
  lstFlaechen->setUpdatesEnabled(true);
  lstFlaechen->doItemsLayout();
  for (size_t i = 0; i < lblAbwei.size(); ++i) paintDeviation(lblAbwei[i], l.abwei[i]);
}

void frmWlbgeb::showResults() {
  // The results as the model holds them now (the areas by zone are those of
  // the last calculation: they are not kept in the project).
  showLabels();
  MessageSink none;
  // An empty sink clears the message line.
  showMessages(lblMeld, nullptr, none);
  shell_.ShowSummary();
}

void frmWlbgeb::activate() {
  // Set first, so that the notices from apply and any activation during the run are ignored.
  activating_ = true;
  setCaptions();
  // The calculation is one change of the document: undone, every result and
  // flag is as it was before.
  MessageSink sink;
  BuildingCalcResult result;
  // The edit fills sink and result, which are read below.
  shell_.document().apply(edits::calculateBuilding(&sink, &result));
  last_ = result;
  // Completed fills every label. Stopped shows only its messages and leaves the labels as they
  // were. Failed with notices shows the last notice as an error line.
  if (result.outcome == BuildingOutcome::Completed) {
    showLabels();
    // The message line is cleared only when the run ended with a heat load.
    if (session_.project.building.Qhl != 0) showMessages(lblMeld, nullptr, sink);
  } else if (result.outcome == BuildingOutcome::Stopped) {
    showMessages(lblMeld, nullptr, sink);
  } else if (result.outcome == BuildingOutcome::Failed && !sink.notices.empty()) {
    // The box is told once; the message line keeps saying why nothing is shown.
    MessageSink line;
    line.setError(sink.notices.back());
    showMessages(lblMeld, nullptr, line);
  }
  // find gives null until a scroll position has been stored; the scroll bar is then left alone.
  if (const WindowMemory::Entry* e = shell_.windowMemory().find(kMemoryKey))
    lstFlaechen->verticalScrollBar()->setValue(e->scroll);
  shell_.ShowSummary();
  // Run-time failures come as message boxes. Closing a box activates this
  // window again and the same run fails the same way: a failure is told
  // once for each state of the project, so the user can always go on.
  FailureNotices& told = session_.failureNotices;
  // A run without notices clears this window's record. A run with notices shows them only the
  // first time for the current project state key.
  if (sink.notices.empty())
    told.succeeded(kMemoryKey.toStdString());
  else if (told.firstTelling(kMemoryKey.toStdString(), ProjectStateKey(session_)))
    showNotices(shell_.dialogs(), this, qs(session_.app.Titel), sink);
  activating_ = false;
}

}  // namespace mirta::gui
