/*
 * Lists the project's rooms as fixed-pitch text rows under two header lines that scroll sideways
 * with the list. The R0, R1 and new R0 fields, together with the selected row, feed
 * PlanRoomListCommand when cmdWahl, Return or a double click calls choose. The plan asks its
 * questions through the ListDialogs adapter first, and then at most one document edit is applied.
 * Its outcome refills the list, clears the fields or opens the room editor. Each activation sets
 * the captions, applies the zone assignment, fills the list and restores the saved scroll;
 * deactivation and closing save that scroll.
 */
#include "gui/rooms/frmRaeume.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringListModel>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "document/edits_rooms.h"
#include "gui/rooms/frmRaum.h"
#include "gui/ui/dialogs.h"
#include "gui/ui/key_preview.h"
#include "gui/ui/message_lines.h"
#include "gui/ui/shell.h"
#include "gui/ui/text_qt.h"
#include "gui/ui/window_manager.h"
#include "gui/ui/window_memory.h"
#include "model/project.h"
#include "rooms/room_list.h"

namespace mirta::gui {

namespace {

// One key ties keep, entry and find in the window memory to this window.
const QString kMemoryKey = QStringLiteral("frmRaeume");
constexpr int kMinWidth = 600;   // 9000 twips
constexpr int kMinHeight = 160;  // 2400 twips
constexpr int kInitialHeight = 420;

// The TypeWriter hint asks for a fixed-pitch fallback if the system font lacks one.
QFont fixedFont() {
  QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  f.setStyleHint(QFont::TypeWriter);
  return f;
}

// Adapts the room list's questions and notices to the shell's dialogs, parented to this window.
class ListDialogs final : public RoomListDialogs {
 public:
  ListDialogs(DialogProvider& dialogs, QWidget* parent) : dialogs_(dialogs), parent_(parent) {}
  bool confirm(const std::string& title, const std::string& text) override {
    Question q;
    q.title = qs(title);
    q.text = qs(text);
    q.buttons = Buttons::OkCancel;
    // Cancel is the default answer, and confirm returns true only for Ok.
    q.defaultAnswer = Answer::Cancel;
    q.icon = Icon::Question;
    return dialogs_.ask(parent_, q) == Answer::Ok;
  }
  void inform(const std::string& title, const std::string& text) override {
    dialogs_.inform(parent_, qs(title), qs(text), Icon::Information);
  }

 private:
  DialogProvider& dialogs_;
  QWidget* parent_;
};

}  // namespace

frmRaeume::frmRaeume(Shell& shell, QWidget* parent)
    : QWidget(parent), shell_(shell), session_(shell.session()) {
  setObjectName(QStringLiteral("frmRaeume"));
  const QFont fixed = fixedFont();
  auto label = [this](const char* name) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(name));
    return l;
  };
  auto box = [this](const char* name) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaximumWidth(70);
    e->installEventFilter(this);
    // textChanged fires on setText as well. The kMaxRoom that limitField writes re-enters it once,
    // and that ends as long as kMaxRoom itself is not reported as replaced.
    connect(e, &QLineEdit::textChanged, this, [this, e] { limitField(e); });
    return e;
  };

  // The column heads scroll sideways with the list.
  auto* headBox = new QWidget;
  auto* headLayout = new QVBoxLayout(headBox);
  headLayout->setContentsMargins(0, 0, 0, 0);
  headLayout->setSpacing(0);
  lblKopf = new QLabel(headBox);
  lblKopf->setObjectName(QStringLiteral("lblKopf"));
  lblEinheit = new QLabel(headBox);
  lblEinheit->setObjectName(QStringLiteral("lblEinheit"));
  for (QLabel* l : {lblKopf, lblEinheit}) {
    l->setFont(fixed);
    l->setTextFormat(Qt::PlainText);
    headLayout->addWidget(l);
  }
  heads_ = new QScrollArea(this);
  heads_->setWidget(headBox);
  heads_->setFrameShape(QFrame::NoFrame);
  // The heads' own bars stay hidden; their sideways position comes only from the list's bar
  // through the connection below.
  heads_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  heads_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  heads_->setFocusPolicy(Qt::NoFocus);  // a display: the keys belong to R0
  // The fixed height holds exactly the two head lines plus 2 px.
  heads_->setFixedHeight(2 * QFontMetrics(fixed).lineSpacing() + 2);

  rows = new QStringListModel(this);
  lstRaeume = new QListView(this);
  lstRaeume->setObjectName(QStringLiteral("lstRaeume"));
  lstRaeume->setModel(rows);
  lstRaeume->setFont(fixed);
  // All rows are one line of the same font, so uniform sizes hold and spare measuring each row.
  lstRaeume->setUniformItemSizes(true);
  lstRaeume->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lstRaeume->setSelectionMode(QAbstractItemView::SingleSelection);
  lstRaeume->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  connect(lstRaeume->horizontalScrollBar(), &QScrollBar::valueChanged, heads_->horizontalScrollBar(),
          &QScrollBar::setValue);
  connect(lstRaeume, &QListView::doubleClicked, this, [this] { choose(); });

  lblR0 = label("lblR0");
  lblR1 = label("lblR1");
  lblR0neu = label("lblR0neu");
  txtR0 = box("txtR0");
  txtR1 = box("txtR1");
  txtR0neu = box("txtR0neu");
  cmdWahl = new QPushButton(this);
  cmdWahl->setObjectName(QStringLiteral("cmdWahl"));
  connect(cmdWahl, &QPushButton::clicked, this, [this] { choose(); });
  lblHlz = makeHelpLine(this);
  lblHlz->setWordWrap(true);

  auto* grid = new QGridLayout(this);
  grid->addWidget(heads_, 0, 0, 1, 8);
  grid->addWidget(lstRaeume, 1, 0, 1, 8);
  grid->setRowStretch(1, 1);
  grid->addWidget(lblR0, 2, 0);
  grid->addWidget(txtR0, 2, 1);
  grid->addWidget(lblR1, 2, 2);
  grid->addWidget(txtR1, 2, 3);
  grid->addWidget(lblR0neu, 2, 4);
  grid->addWidget(txtR0neu, 2, 5);
  grid->addWidget(cmdWahl, 2, 6);
  grid->setColumnStretch(7, 1);
  grid->addWidget(lblHlz, 3, 0, 1, 8);
  // Tab runs R0, R1, new R0, Wahl and then the list.
  setTabOrder(txtR0, txtR1);
  setTabOrder(txtR1, txtR0neu);
  setTabOrder(txtR0neu, cmdWahl);
  setTabOrder(cmdWahl, lstRaeume);

  cmdExit = new QPushButton(QStringLiteral("x"), this);
  cmdExit->setObjectName(QStringLiteral("cmdExit"));
  keys_ = new KeyPreview(this, [this](QWidget* target, QKeyEvent* e) { return handleKey(target, e); });
  keys_->setCancelButton(cmdExit);
  connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);

  // Wide enough for a whole row, unless the screen is narrower.
  const int rowWidth = QFontMetrics(fixed).horizontalAdvance(QString(136, QLatin1Char('0')));
  setMinimumSize(kMinWidth, kMinHeight);
  resize(std::max(kMinWidth, rowWidth + 2 * lstRaeume->frameWidth() + 40), kInitialHeight);
  shell_.windowMemory().keep(this, kMemoryKey, Remember::PositionAndSize);
  // A room number typed right after opening goes into R0.
  txtR0->setFocus(Qt::OtherFocusReason);
  // Undo and redo (here or in another window) show the rooms as they are now.
  subscription_ = shell_.document().subscribe([this](const DocumentNotice& notice) {
    if (notice.kind == NoticeKind::Undone || notice.kind == NoticeKind::Redone ||
        notice.kind == NoticeKind::Reset)
      fillList();
  });
}

frmRaeume::~frmRaeume() { shell_.document().unsubscribe(subscription_); }

bool frmRaeume::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) activate();
  // The scroll is saved whenever the window loses the front or closes, so activate can restore it.
  if (e->type() == QEvent::WindowDeactivate || e->type() == QEvent::Close) rememberScroll();
  return QWidget::event(e);
}

bool frmRaeume::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::FocusIn)
    if (auto* edit = qobject_cast<QLineEdit*>(watched))
      QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
  return QWidget::eventFilter(watched, e);
}

void frmRaeume::rememberScroll() {
  shell_.windowMemory().entry(kMemoryKey).scroll = lstRaeume->verticalScrollBar()->value();
}

bool frmRaeume::handleKey(QWidget* target, QKeyEvent* e) {
  // Key combinations with Ctrl or Alt are left to the widgets and other handlers.
  if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  switch (e->key()) {
    case Qt::Key_F1:
      shell_.showHelp("5_Raeume.hlp", "5 Locaux.hlp");
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      choose();
      return true;
    case Qt::Key_Up:
    case Qt::Key_Down: {
      // Up and Down cycle through four controls: Down on cmdWahl (i = 3) gives (3 + 1) % 4 = 0,
      // which is txtR0; Up on txtR0 gives (0 + 4 − 1) % 4 = 3, which is cmdWahl.
      const std::array<QWidget*, 4> order = {txtR0, txtR1, txtR0neu, cmdWahl};
      for (size_t i = 0; i < order.size(); ++i) {
        if (order[i] != target) continue;
        const size_t next =
            e->key() == Qt::Key_Down ? (i + 1) % order.size() : (i + order.size() - 1) % order.size();
        order[next]->setFocus(Qt::TabFocusReason);
        return true;
      }
      return false;  // the list moves its own selection
    }
    default:
      return false;
  }
}

// When RoomListField reports it replaced the entry, the box shows kMaxRoom instead.
void frmRaeume::limitField(QLineEdit* box) {
  bool replaced = false;
  RoomListField(ss(box->text()), &replaced);
  if (replaced) box->setText(QString::number(kMaxRoom));
}

void frmRaeume::activate() {
  const int sprak = session_.settings.Sprak;
  const RoomListCaptions c = RoomListTexts(sprak);
  setWindowTitle(qs(session_.app.Titel) + qs(c.title) + qs(session_.app.FileTitle));
  lblKopf->setText(qs(c.heads));
  lblEinheit->setText(qs(c.units));
  // The head box is resized to the new caption width so the heads can scroll as far as the rows.
  lblKopf->parentWidget()->adjustSize();
  lblR0->setText(QStringLiteral("R0"));
  lblR1->setText(QStringLiteral("R1"));
  lblR0neu->setText(qs(c.r0neu));
  cmdWahl->setText(qs(c.wahl));
  lblHlz->setText(qs(c.help));
  // The rooms take the zone of the range they lie in (a change only where a
  // room's zone differs).
  shell_.document().apply(edits::assignRoomZones(session_.project));
  fillList();
  // The scroll is restored only if this window has a memory entry.
  if (const WindowMemory::Entry* e = shell_.windowMemory().find(kMemoryKey))
    lstRaeume->verticalScrollBar()->setValue(e->scroll);
}

void frmRaeume::fillList() {
  // The selection is kept by room number, not by row, so it survives rows moving or being added.
  const int selected = selectedRoom();
  const char sep = shell_.decimalSeparator();
  QStringList lines;
  int selectedRow = -1;
  for (int r : ListedRooms(session_.project)) {
    if (r == selected) selectedRow = static_cast<int>(lines.size());
    lines.append(qs(RoomListRow(session_.project, r, sep)));
  }
  // The scroll value is read before the rows are replaced and set again afterwards.
  const int scroll = lstRaeume->verticalScrollBar()->value();
  rows->setStringList(lines);
  lstRaeume->doItemsLayout();  // the scroll range now, not at the next paint
  if (selectedRow >= 0) lstRaeume->setCurrentIndex(rows->index(selectedRow));
  lstRaeume->verticalScrollBar()->setValue(scroll);
}

int frmRaeume::selectedRoom() const {
  const QModelIndex index = lstRaeume->currentIndex();
  // It returns 0 when no row is both current and selected; otherwise the room number is read back
  // from the row's text.
  if (!index.isValid() || !lstRaeume->selectionModel()->isSelected(index)) return 0;
  return RoomOfRow(ss(rows->data(index, Qt::DisplayRole).toString()));
}

void frmRaeume::choose() {
  RoomListFields f;
  // The fields go through RoomListField, which limits each entry.
  f.R0 = RoomListField(ss(txtR0->text()));
  f.R1 = RoomListField(ss(txtR1->text()));
  f.R0neu = RoomListField(ss(txtR0neu->text()));
  ListDialogs dialogs(shell_.dialogs(), this);
  // Every question first, then one change naming every room it writes.
  const RoomListPlan plan = PlanRoomListCommand(session_, f, selectedRoom(), dialogs);
  // An edit is applied only when the plan writes something.
  if (plan.writes()) shell_.document().apply(edits::roomListEdit(session_.project, plan));
  const RoomListOutcome& out = plan.outcome;
  if (out.refill) fillList();
  if (out.clearFields) {
    txtR0->clear();
    txtR1->clear();
    txtR0neu->clear();
  }
  // A chosen room is opened in the room editor that the window manager shows; the cast leaves
  // nothing done if that window is not a frmRaum.
  if (out.chosen > 0) {
    txtR0->clear();
    if (auto* editor = dynamic_cast<frmRaum*>(shell_.windows().show(WindowId::frmRaum)))
      editor->openRoom(out.chosen);
  }
}

}  // namespace mirta::gui
