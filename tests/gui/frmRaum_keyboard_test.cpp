// The room editor by keyboard: stepping through the rooms (Page Up, Page
// Down, the Alt keys of "<" and ">"), Tab past the fields a component locks,
// the help line after the copy-lines dialog, the tooltips of the line
// buttons, the designation as typed, and a failing room calculation told once.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "../fixtures/rooms/test_project.h"
#include "gui/rooms/frmRaZeKop.h"
#include "gui/rooms/frmRaum.h"
#include "test_shell.h"

using namespace mirta;
using namespace mirta::gui;
using mirta::gui::testing::TestShell;

namespace {

// Components: 1 window, 2 wall U 0.3, 3 Psi, 4 inner wall (B 0), 5 Chi.
// Rooms 1 and 2 with a wall line each, zone 1..100.
Session twoRooms(int sprak = 0) {
  Session s = mirta::testing::makeSession(sprak);
  mirta::testing::window(s, 1);
  mirta::testing::opaque(s, 2, 0.3f);
  mirta::testing::opaque(s, 3, 0.1f, 1, 3);
  mirta::testing::opaque(s, 4, 0.5f, 0);
  mirta::testing::opaque(s, 5, 0.2f, 1, 4);
  for (int r : {1, 2}) {
    mirta::testing::room(s, r, r == 1 ? "Wohnen" : "Zimmer", 4, 5, 2.5f);
    mirta::testing::line(s, r, 1, 4, 2, 4, 2.8f);
  }
  return s;
}

struct Editor {
  TestShell shell;
  std::unique_ptr<frmRaum> w;

  explicit Editor(Session s, int room = 1) {
    *shell.s = std::move(s);
    shell.s->app.SelNr = static_cast<int16_t>(room);
    w = std::make_unique<frmRaum>(shell);
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get())) qFatal("frmRaum not active");
    w->cboRbez->setFocus(Qt::MouseFocusReason);
  }
  Room& room(int r) { return shell.s->project.rooms[static_cast<size_t>(r)]; }
  static QWidget* focus() { return QApplication::focusWidget(); }
  void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(focus(), static_cast<Qt::Key>(k), m);
  }
  // Types text key by key; characters outside ASCII as key events carrying their text.
  void type(const QString& text) {
    for (const QChar ch : text) {
      if (ch.unicode() < 128) {
        QTest::keyClick(focus(), static_cast<char>(ch.unicode()));
      } else {
        QTest::sendKeyEvent(QTest::Press, focus(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, focus(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
      }
    }
  }
  // Tab until the given field has the focus (at most 40 steps).
  bool tabTo(QWidget* field) {
    for (int i = 0; i < 40 && focus() != field; ++i) key(Qt::Key_Tab);
    return focus() == field;
  }
};

// Runs step on the modal dialog as soon as one is shown.
void whenModal(std::function<void(QWidget*)> step) {
  auto* timer = new QTimer;
  timer->setInterval(1);
  QObject::connect(timer, &QTimer::timeout, [timer, step] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    timer->stop();
    timer->deleteLater();
    step(modal);
    if (auto* d = qobject_cast<QDialog*>(modal); d && d->isVisible()) d->reject();
  });
  timer->start();
}

}  // namespace

class FrmRaumKeyboardTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void stepsThroughTheRooms_data();
  void stepsThroughTheRooms();
  void stepButtonsShowTheirAltKeys();
  void tabSkipsLockedFields_data();
  void tabSkipsLockedFields();
  void helpLineAfterTheCopyDialog_data();
  void helpLineAfterTheCopyDialog();
  void lineButtonsHaveTooltips();
  void designationAsTyped();
  void designationChosenFromTheList();
  void longDesignationShowsTheSame();
  void failingRoomToldOncePerState();
};

// From a field with a typed value the room changes by keyboard; the typed
// value belongs to the room that was shown.
void FrmRaumKeyboardTest::stepsThroughTheRooms_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<int>("from");
  QTest::addColumn<int>("to");
  QTest::newRow("Page Down") << int(Qt::Key_PageDown) << int(Qt::NoModifier) << 1 << 2;
  QTest::newRow("Page Up") << int(Qt::Key_PageUp) << int(Qt::NoModifier) << 2 << 1;
  QTest::newRow("Alt+>") << int(Qt::Key_Greater) << int(Qt::AltModifier) << 1 << 2;
  QTest::newRow("Alt+<") << int(Qt::Key_Less) << int(Qt::AltModifier) << 2 << 1;
  QTest::newRow("Page Up at room 1") << int(Qt::Key_PageUp) << int(Qt::NoModifier) << 1 << 1;
}

void FrmRaumKeyboardTest::stepsThroughTheRooms() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(int, from);
  QFETCH(int, to);
  Editor e(twoRooms(), from);
  frmRaum& w = *e.w;
  QVERIFY(e.tabTo(w.txtVda));
  e.type(QStringLiteral("0.7"));
  e.key(key, Qt::KeyboardModifiers(modifiers));
  QTRY_COMPARE(w.currentRoom(), to);
  QCOMPARE(e.room(from).Vda, 0.7f);  // committed to the room it was typed in
  if (to != from) QCOMPARE(e.room(to).Vda, 0.3f);
  QCOMPARE(w.txtR->text(), QString::number(to));
  QCOMPARE(e.focus(), static_cast<QWidget*>(w.cboRbez));
  QCOMPARE(w.cboRbez->currentText(), to == 1 ? QStringLiteral("Wohnen") : QStringLiteral("Zimmer"));
  QCOMPARE(w.txtVda->text(), to == from ? QStringLiteral("0.7") : QStringLiteral("0.3"));
}

void FrmRaumKeyboardTest::stepButtonsShowTheirAltKeys() {
  Editor e(twoRooms());
  QCOMPARE(QKeySequence::mnemonic(e.w->cmdPrev->text()), QKeySequence(Qt::ALT | Qt::Key_Less));
  QCOMPARE(QKeySequence::mnemonic(e.w->cmdNext->text()), QKeySequence(Qt::ALT | Qt::Key_Greater));
}

// Tab from Art after typing a component: the fields it locks are skipped
// (a Chi line: L, B,H and A_), the open ones reached; Shift+Tab the same way back.
void FrmRaumKeyboardTest::tabSkipsLockedFields_data() {
  QTest::addColumn<QString>("art");
  QTest::addColumn<QString>("afterTab");
  QTest::addColumn<QString>("backFromAnz");
  QTest::newRow("Chi") << "5"
                       << "txtAnz"
                       << "txtArt";
  QTest::newRow("Psi") << "3"
                       << "txtLt"
                       << "txtLt";
  QTest::newRow("wall") << "2"
                        << "txtLt"
                        << "txtBh";
}

void FrmRaumKeyboardTest::tabSkipsLockedFields() {
  QFETCH(QString, art);
  QFETCH(QString, afterTab);
  QFETCH(QString, backFromAnz);
  Session s = twoRooms();
  s.project.rooms[1].LineMax = 1;
  Editor e(std::move(s));
  frmRaum& w = *e.w;
  QVERIFY(e.tabTo(w.txtOri));
  // The empty line 2: orientation S, then the component.
  e.key(Qt::Key_Down);
  QCOMPARE(w.currentLine(), 2);
  e.type(QStringLiteral("s"));
  e.key(Qt::Key_Tab);
  QCOMPARE(e.focus(), static_cast<QWidget*>(w.txtArt));
  e.type(art);
  e.key(Qt::Key_Tab);
  QCOMPARE(e.focus()->objectName(), afterTab);
  QVERIFY(e.tabTo(w.txtAnz));
  e.key(Qt::Key_Backtab);
  QCOMPARE(e.focus()->objectName(), backFromAnz);
}

// F7 in Ori opens the copy-lines dialog; after it closes the help line is
// Ori's again, in both languages.
void FrmRaumKeyboardTest::helpLineAfterTheCopyDialog_data() {
  QTest::addColumn<int>("sprak");
  QTest::addColumn<QString>("help");
  QTest::newRow("de") << 0 << QStringLiteral(" F1 = Hilfe      F7 = Zeilen hierher kopieren");
  QTest::newRow("fr") << 1 << QStringLiteral(" F1 = Aide      F7 = Copier lignes");
}

void FrmRaumKeyboardTest::helpLineAfterTheCopyDialog() {
  QFETCH(int, sprak);
  QFETCH(QString, help);
  Editor e(twoRooms(sprak));
  frmRaum& w = *e.w;
  QVERIFY(e.tabTo(w.txtOri));
  QCOMPARE(w.lblHlz->text(), help);
  bool seen = false;
  whenModal([&](QWidget* modal) {
    seen = dynamic_cast<frmRaZeKop*>(modal) != nullptr;
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : modal, Qt::Key_Escape);
  });
  e.key(Qt::Key_F7);
  QVERIFY(seen);
  QTRY_VERIFY(!QApplication::activeModalWidget());
  // The window is activated again when the dialog has closed (by the window
  // system; the offscreen platform leaves that to the program).
  w.activate();
  QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.txtOri));
  QCOMPARE(w.lblHlz->text(), help);
}

void FrmRaumKeyboardTest::lineButtonsHaveTooltips() {
  for (int sprak : {0, 1}) {
    Editor e(twoRooms(sprak));
    frmRaum& w = *e.w;
    const bool fr = sprak == 1;
    const std::pair<QPushButton*, const char*> tips[] = {
        {w.cmdMoveUpUpUp, fr ? "à la première ligne" : "zur ersten Zeile"},
        {w.cmdMoveUpUp, fr ? "10 lignes en arrière" : "10 Zeilen zurück"},
        {w.cmdMoveUp, fr ? "1 ligne en arrière" : "1 Zeile zurück"},
        {w.cmdMoveDo, fr ? "1 ligne en avant" : "1 Zeile vor"},
        {w.cmdMoveDoDo, fr ? "10 lignes en avant" : "10 Zeilen vor"},
        {w.cmdMoveDoDoDo, fr ? "à la dernière ligne" : "zur letzten Zeile"},
        {w.cmdIns, fr ? "Insérer une ligne  (F6)" : "Zeile einfügen  (F6)"},
        {w.cmdDel, fr ? "Supprimer la ligne  (F5)" : "Zeile löschen  (F5)"},
        {w.cmdPrev, fr ? "Local précédent  (Pg↑ ou Alt+<)" : "Vorheriger Raum  (Bild↑ oder Alt+<)"},
        {w.cmdNext, fr ? "Local suivant  (Pg↓ ou Alt+>)" : "Nächster Raum  (Bild↓ oder Alt+>)"},
    };
    for (const auto& [button, tip] : tips) QCOMPARE(button->toolTip(), QString::fromUtf8(tip));
  }
}

// What is typed is stored: no completion from the list, no trailing blanks,
// no more than 22 characters; the arrows and the wheel do not pick entries.
void FrmRaumKeyboardTest::designationAsTyped() {
  const struct {
    const char* typed;
    const char* stored;
  } cases[] = {
      {"Bad", "Bad"},
      {"Küche ", "Küche"},
      {"wc", "wc"},
      {"Schlafzimmer Eltern mit Ankleide", "Schlafzimmer Eltern mi"},
  };
  for (const auto& c : cases) {
    Editor e(twoRooms());
    frmRaum& w = *e.w;
    w.cboRbez->lineEdit()->selectAll();
    e.type(QString::fromUtf8(c.typed));
    e.key(Qt::Key_Tab);
    QCOMPARE(e.focus(), static_cast<QWidget*>(w.txtTi));
    QCOMPARE(e.room(1).Rbez, std::string(c.stored));
    QCOMPARE(w.cboRbez->currentText(), QString::fromUtf8(c.typed).left(22));
  }
  Editor e(twoRooms());
  frmRaum& w = *e.w;
  e.key(Qt::Key_Up);
  QCOMPARE(w.cboRbez->currentText(), QStringLiteral("Wohnen"));
  QCOMPARE(e.focus(), static_cast<QWidget*>(w.cboRbez));
  e.key(Qt::Key_Down);
  QCOMPARE(e.room(1).Rbez, std::string("Wohnen"));
  QCOMPARE(e.focus(), static_cast<QWidget*>(w.txtLl[0]));
  QWheelEvent wheel(QPointF(5, 5), w.cboRbez->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(w.cboRbez, &wheel);
  QCOMPARE(w.cboRbez->currentText(), QStringLiteral("Wohnen"));
  QCOMPARE(e.room(1).Rbez, std::string("Wohnen"));
}

// A list entry is taken when the user chooses it (Alt+Down opens the list,
// Down and Enter choose): as it reads, without a trailing blank, in both
// languages; a number typed after it follows a blank typed by the user.
void FrmRaumKeyboardTest::designationChosenFromTheList() {
  for (int sprak : {0, 1}) {
    Editor e(twoRooms(sprak));
    frmRaum& w = *e.w;
    QCOMPARE(w.cboRbez->itemText(2), sprak == 1 ? QStringLiteral("Cuisine") : QStringLiteral("Küche"));
    QCOMPARE(w.cboRbez->lineEdit()->palette().color(QPalette::Base), QColor(Qt::cyan));  // focused
    e.key(Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* list = w.cboRbez->view();
    QTRY_VERIFY(list->isVisible());
    list->setCurrentIndex(list->model()->index(2, 0));
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(e.room(1).Rbez, sprak == 1 ? std::string("Cuisine") : std::string("Küche"));
    w.cboRbez->lineEdit()->end(false);
    e.type(QStringLiteral(" 2"));
    e.key(Qt::Key_Tab);
    QCOMPARE(e.room(1).Rbez, sprak == 1 ? std::string("Cuisine 2") : std::string("Küche 2"));
    QVERIFY(w.cboRbez->lineEdit()->palette().color(QPalette::Base) != QColor(Qt::cyan));  // left
  }
}

// A designation longer than a designation holds (from another program's
// file) shows its first 22 characters whether the room is entered or left,
// and stays stored as it is until it is edited.
void FrmRaumKeyboardTest::longDesignationShowsTheSame() {
  Session s = twoRooms();
  const std::string name = "Mehrzweckraum im Untergeschoss mit Zugang zum Garten und Hof";
  s.project.rooms[1].Rbez = name;
  Editor e(std::move(s));
  frmRaum& w = *e.w;
  const QString shown = QString::fromStdString(name).left(22);
  QCOMPARE(w.cboRbez->currentText(), shown);
  e.key(Qt::Key_Tab);
  QCOMPARE(w.cboRbez->currentText(), shown);
  e.key(Qt::Key_PageDown);
  e.key(Qt::Key_PageUp);
  QCOMPARE(w.currentRoom(), 1);
  QCOMPARE(w.cboRbez->currentText(), shown);
  QCOMPARE(e.room(1).Rbez, name);
  e.key(Qt::Key_End);
  e.key(Qt::Key_Backspace);
  e.key(Qt::Key_Tab);  // stored when it is left
  QCOMPARE(e.room(1).Rbez, shown.left(21).toStdString());
}

// A room whose calculation fails (a floor plan that overflows) tells the
// failure once; activating the window again in the same state tells nothing,
// a changed room tells again.
void FrmRaumKeyboardTest::failingRoomToldOncePerState() {
  Session s = twoRooms();
  Room& r = s.project.rooms[1];
  r.Ll[0] = r.Ll[1] = r.Ll[2] = 1e20f;
  Editor e(std::move(s));
  frmRaum& w = *e.w;
  QCOMPARE(e.shell.scripted.messages.size(), size_t{1});
  QVERIFY(e.shell.scripted.messages[0].text.startsWith(QStringLiteral("Fehler ")));
  for (int i = 0; i < 3; ++i) w.activate();
  QCOMPARE(e.shell.scripted.messages.size(), size_t{1});
  e.room(1).Ll[2] = 2e20f;
  w.activate();
  QCOMPARE(e.shell.scripted.messages.size(), size_t{2});
}

QTEST_MAIN(FrmRaumKeyboardTest)
#include "frmRaum_keyboard_test.moc"
