// The room editor frmRaum typed by keyboard: stored values, results and the
// focus after every field, the orientation words, the refusals, the line
// keys, closing, and the copy-lines dialog frmRaZeKop.
#include "gui/rooms/frmRaum.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "../fixtures/rooms/test_project.h"
#include "gui/rooms/frmRaZeKop.h"
#include "gui/ui/field_binding.h"
#include "rooms/room_calc.h"
#include "test_shell.h"

using namespace mirta;
using namespace mirta::gui;
using mirta::gui::testing::TestShell;

namespace {

// Components: 1 window 1.2 x 1.5 (B 1), 2 wall U 0.3 (B 1), 3 Psi 0.1 W/mK
// (B 1), 4 inner wall U 0.5 to a heated room (B 0). Zone 1: hr 2.5, dh 0.3.
Session catalogue() {
  Session s = mirta::testing::makeSession(0);
  mirta::testing::window(s, 1);
  mirta::testing::opaque(s, 2, 0.3f);
  mirta::testing::opaque(s, 3, 0.1f, 1, 3);
  mirta::testing::opaque(s, 4, 0.5f, 0);
  return s;
}

// The session with room 1 calculated, as a saved file holds it.
Session calculated(Session s) {
  MessageSink sink;
  NcalcRa(s, 1, sink);
  return s;
}

struct Editor {
  TestShell shell;
  std::unique_ptr<frmRaum> w;

  explicit Editor(Session s, int room = 1, char decimal = '.') {
    *shell.s = std::move(s);
    shell.decimal = decimal;
    shell.s->app.SelNr = static_cast<int16_t>(room);
    w = std::make_unique<frmRaum>(shell);
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get())) qFatal("frmRaum not active");
    w->cboRbez->setFocus(Qt::MouseFocusReason);
  }
  Room& room() { return shell.s->project.rooms[static_cast<size_t>(w->currentRoom())]; }
  RoomLine& line(int j) { return room().lines[static_cast<size_t>(j)]; }
  static QWidget* focus() { return QApplication::focusWidget(); }
  // Types text over the focused field's selected text (nothing: keeps what
  // it shows) and leaves it with Tab.
  void type(const QString& text = {}) {
    QWidget* f = focus();
    if (!text.isEmpty()) QTest::keyClicks(f, text);
    QTest::keyClick(f, Qt::Key_Tab);
  }
  void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(focus(), static_cast<Qt::Key>(k), m);
  }
};

// Runs step on the modal dialog as soon as one is shown, and closes it
// afterwards if the step left it open (so that a failing step cannot hang).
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

class FrmRaumTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void typesAWholeRoom();
  void orientationWords_data();
  void orientationWords();
  void refusedEntriesDoNotCalculate();
  void lowRoomLocksTheTemperatureSurcharges();
  void deletingLineOneOfAFullRoom();
  void arrowsAndMoveButtons();
  void closingCommitsAndDetectsTheChange();
  void closingEverythingCommitsNothing();
  void copyDialogChecksTheEntries();
  void f7CopiesLinesIntoTheRoom();
  void functionKeysOpenLookupsHelpAndPictures();
  void upSkipsLockedFields_data();
  void upSkipsLockedFields();
  void lockedValuesAreClearedAndCalculated();
  void screenshots();
};

void FrmRaumTest::typesAWholeRoom() {
  Editor e(catalogue());
  frmRaum& w = *e.w;
  // Header: a new room shows Ti 21 and stores it with its first change
  // (merely looking at an empty room changes nothing).
  QCOMPARE(e.focus(), static_cast<QWidget*>(w.cboRbez));
  QCOMPARE(w.txtTi->text(), QStringLiteral("21"));
  QCOMPARE(e.room().Ti, int16_t{0});
  QCOMPARE(w.lblZon->text(), QStringLiteral("EG"));
  QCOMPARE(e.shell.s->app.Modified, int16_t{0});
  e.type(QStringLiteral("Wohnen 1"));
  QCOMPARE(e.room().Rbez, std::string("Wohnen 1"));
  QCOMPARE(e.room().Ti, int16_t{21});
  QCOMPARE(e.shell.s->app.Modified, int16_t{-1});  // a new designation is a change too
  QCOMPARE(e.focus(), static_cast<QWidget*>(w.txtTi));
  e.type(QStringLiteral("20"));
  QCOMPARE(e.room().Ti, int16_t{20});
  // Geometry: 4 x 5, the width proposal 1 overwritten, hr1 2.5 from the zone.
  e.type(QStringLiteral("4"));
  QCOMPARE(w.txtLl[1]->text(), QStringLiteral("1"));
  e.type(QStringLiteral("2,5x2"));  // an expression with a comma, read under a point as well
  QCOMPARE(e.room().Ll[1], 5.0f);
  QTest::keyClick(w.txtLl[2], Qt::Key_Up);
  QCOMPARE(e.focus(), static_cast<QWidget*>(w.txtLl[1]));
  e.type(QStringLiteral("2.5x2"));
  QCOMPARE(e.room().Ll[1], 5.0f);
  QCOMPARE(w.txtLl[2]->text(), QStringLiteral("2.5"));
  e.type();
  QCOMPARE(e.room().Ll[2], 2.5f);
  QCOMPARE(w.lblAb->text(), QStringLiteral("   20.0"));
  QCOMPARE(w.lblVr->text(), QStringLiteral("   50.0"));
  e.type();  // ar2 left empty: on to the first line
  QCOMPARE(e.focus(), static_cast<QWidget*>(w.txtOri));
  QCOMPARE(w.currentLine(), 1);

  // Line 1: window, south, the window's size proposed, n 2.
  e.type(QStringLiteral("s"));
  QCOMPARE(e.line(1).Ori, int16_t{4});
  QCOMPARE(w.txtOri->text(), QStringLiteral("4"));
  e.type(QStringLiteral("1"));
  QCOMPARE(w.txtBau->text(), QStringLiteral("Fenster 1"));
  QCOMPARE(w.txtLt->text(), QStringLiteral("1.2"));
  QVERIFY(w.txtAab->isReadOnly());  // no A_ on a window line
  e.type();
  QCOMPARE(w.txtBh->text(), QStringLiteral("1.5"));
  e.type();
  QCOMPARE(w.txtAnz->text(), QStringLiteral("1"));
  e.type(QStringLiteral("2"));
  QCOMPARE(e.line(1).Anz, 2.0f);
  QCOMPARE(e.focus(), static_cast<QWidget*>(w.txtFc));  // A_ locked, skipped
  e.type();
  QCOMPARE(e.focus(), static_cast<QWidget*>(w.txtTn));  // dTk* (low room) and Tj (B 1) skipped
  // Qt = U 1.3644 * 3.6 m2 * 28 K = 137.5 W; qv,th = qv,min 0.3 * 50 = 15 m3/h,
  // Qv = 15 * 0.32 * 28 = 134.4 W.
  QCOMPARE(w.lblQtr->text(), QStringLiteral("   138"));
  QCOMPARE(w.lblQhr->text(), QStringLiteral("   272"));
  e.type();
  QCOMPARE(e.focus(), static_cast<QWidget*>(w.txtOri));
  QCOMPARE(w.currentLine(), 2);
  QCOMPARE(w.rows[9].bau->text(), QStringLiteral("Fenster 1 "));

  // Line 2: window 0.8 x 2.0.
  e.type(QStringLiteral("S"));
  e.type(QStringLiteral("1"));
  e.type(QStringLiteral("0.8"));
  e.type(QStringLiteral("2"));
  e.type();
  e.type();
  QCOMPARE(w.rows[10].fneu->text(), QStringLiteral(" ]"));  // other size than the component's window
  e.type();
  QCOMPARE(w.currentLine(), 3);

  // Line 3: wall below the two windows: storey height 2.8, A_ = 3.6 + 1.6.
  e.type(QStringLiteral("4"));
  e.type(QStringLiteral("2"));
  QCOMPARE(w.txtLt->text(), QString());
  e.type(QStringLiteral("5"));
  QCOMPARE(w.txtBh->text(), QStringLiteral("2.8"));
  e.type();
  e.type();
  QCOMPARE(e.focus(), static_cast<QWidget*>(w.txtAab));
  QCOMPARE(w.txtAab->text(), QStringLiteral("5.2"));
  e.type();
  QCOMPARE(e.line(3).Aab, 5.2f);
  QCOMPARE(w.txtA->text(), QStringLiteral("   8.8"));
  e.type();  // dU
  e.type();  // Tn
  QCOMPARE(w.currentLine(), 4);

  // Line 4: Psi, F3 sums 2·H·n of the windows above: 2·1.5·2 + 2·2.0 = 10.
  e.type(QStringLiteral("s"));
  e.type(QStringLiteral("3"));
  QVERIFY(w.lblHlz->text().contains(QStringLiteral("F3 = WB-Summe(2H)")));
  e.key(Qt::Key_F3);
  QCOMPARE(w.txtLt->text(), QStringLiteral("10"));
  QCOMPARE(e.line(4).Anz, 1.0f);
  e.type();
  QCOMPARE(e.line(4).Lt, 10.0f);
  QCOMPARE(e.focus(), static_cast<QWidget*>(w.txtAnz));  // B,H locked on a Psi line
  e.type();
  QCOMPARE(e.focus(), static_cast<QWidget*>(w.txtTn));
  e.type();

  // Line 5: inner wall to a room at 18 °C; Tn 14 is raised to Tj.
  e.type(QStringLiteral("w"));
  e.type(QStringLiteral("4"));
  e.type(QStringLiteral("3"));
  e.type();
  e.type();
  QCOMPARE(w.txtAab->text(), QString());  // no opening above with orientation 6
  e.type();
  QCOMPARE(e.focus(), static_cast<QWidget*>(w.txtTj));  // dU locked for B = 0
  e.type(QStringLiteral("18"));
  e.type(QStringLiteral("14"));
  QCOMPARE(e.line(5).Tn, int16_t{18});
  QCOMPARE(w.currentLine(), 6);

  // Line 6 left empty: on to the ventilation.
  e.type(QStringLiteral("0"));
  QCOMPARE(e.focus(), static_cast<QWidget*>(w.txtVda));
  QCOMPARE(e.line(6).Ori, int16_t{0});
  // Transmission: 137.54 + 63.17 (U 1.41 of the 0.8 x 2.0 window) + 73.92 + 28 + 8.4.
  QCOMPARE(w.lblQtr->text(), QStringLiteral("   311"));
  e.type(QStringLiteral("0.5"));  // qv,min 25: Qv = 25 * 0.32 * 28 = 224
  QCOMPARE(w.lblQhr->text(), QStringLiteral("   535"));
  e.type();  // qv,sup 0
  // A supply temperature typed while qv,sup = 0 is shown as 0 and not stored.
  e.type(QStringLiteral("18"));
  QCOMPARE(w.txtTsu->text(), QStringLiteral("0"));
  QCOMPARE(e.shell.s->project.zones[1].Tsuz, int16_t{0});
  e.type();
  e.type();
  e.type();
  QCOMPARE(e.focus(), static_cast<QWidget*>(w.txtFrh));  // dTi* locked
  e.type(QStringLiteral("5"));
  QCOMPARE(w.lblQrh->text(), QStringLiteral("   100"));
  QCOMPARE(w.lblQrh->property("warn").toBool(), true);
  e.type(QStringLiteral("2"));
  QCOMPARE(w.lblQgain->text(), QStringLiteral("    40"));
  QCOMPARE(w.lblQhr->text(), QStringLiteral("   595"));
  QCOMPARE(e.room().RoomOk, int16_t{-1});
  QCOMPARE(w.lblMeld->text(), QString());
  QCOMPARE(e.shell.s->app.Modified, int16_t{-1});
}

void FrmRaumTest::orientationWords_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("ori");
  QTest::addColumn<QString>("focus");
  QTest::newRow("sw") << "sw" << 5 << "txtArt";
  QTest::newRow("oben") << "oben" << 9 << "txtArt";
  QTest::newRow("h") << "h" << 9 << "txtArt";
  QTest::newRow("12") << "12" << 10 << "txtArt";
  QTest::newRow("0") << "0" << 0 << "txtVda";
  QTest::newRow("empty") << "" << 0 << "txtVda";
  // A word the field does not know: the line stays as it was, the cursor too.
  QTest::newRow("word not in the table") << "xy" << 0 << "txtOri";
}

void FrmRaumTest::orientationWords() {
  QFETCH(QString, typed);
  QFETCH(int, ori);
  QFETCH(QString, focus);
  Session s = catalogue();
  mirta::testing::room(s, 1, "Zimmer", 4, 5, 2.5f);
  Editor e(std::move(s));
  e.w->txtOri->setFocus(Qt::MouseFocusReason);
  e.type(typed);
  QCOMPARE(int(e.line(1).Ori), ori);
  QCOMPARE(e.focus()->objectName(), focus);
}

void FrmRaumTest::refusedEntriesDoNotCalculate() {
  Session s = catalogue();
  mirta::testing::room(s, 1, "Halle", 4, 5, 5.0f);  // 5 m high: dTi* open
  mirta::testing::line(s, 1, 1, 4, 2, 5, 5);
  Editor e(std::move(s));
  frmRaum& w = *e.w;
  QVERIFY(!w.txtDtistern->isReadOnly());
  const QString vmin = w.lblVmin->text();
  e.room().Vda = 1;  // changed behind the editor: a calculation would show it
  w.txtDtistern->setFocus(Qt::MouseFocusReason);
  e.type(QStringLiteral("25"));
  QCOMPARE(e.room().Dtistern, 0.0f);
  QCOMPARE(w.txtDtistern->text(), QString());
  QCOMPARE(w.lblVmin->text(), vmin);
  w.txtVsu->setFocus(Qt::MouseFocusReason);
  QCOMPARE(w.lblVmin->text(), QStringLiteral("  100.0"));  // leaving txtFrh calculated
  e.room().Vda = 2;
  e.type(QStringLiteral("-5"));
  QCOMPARE(e.room().Vsu, 0.0f);
  QCOMPARE(w.txtVsu->text(), QStringLiteral("0"));
  QCOMPARE(w.lblVmin->text(), QStringLiteral("  100.0"));
  w.txtDtistern->setFocus(Qt::MouseFocusReason);
  e.type(QStringLiteral("3"));
  QCOMPARE(e.room().Dtistern, 3.0f);
  QCOMPARE(w.lblVmin->text(), QStringLiteral("  200.0"));  // 2 * 100 m3
  // Refusing 25 now replaces the stored 3: the room follows at once.
  e.room().Vda = 3;
  w.txtDtistern->setFocus(Qt::MouseFocusReason);
  e.type(QStringLiteral("25"));
  QCOMPARE(e.room().Dtistern, 0.0f);
  QCOMPARE(w.lblVmin->text(), QStringLiteral("  300.0"));
  // A negative length is stored and reported by the calculation.
  w.txtLt->setFocus(Qt::MouseFocusReason);
  e.type(QStringLiteral("-5"));
  QCOMPARE(e.line(1).Lt, -5.0f);
  QCOMPARE(w.lblMeld->text(), QStringLiteral(" Fehlerhafte Eingabe Zeile N= 1"));
  QCOMPARE(e.room().RoomOk, int16_t{0});
  w.txtLt->setFocus(Qt::MouseFocusReason);
  e.type(QStringLiteral("5"));
  // A_ above 3000 is blanked (and the room calculated); the component number is limited.
  w.txtOri->setFocus(Qt::MouseFocusReason);
  e.type();
  e.type(QStringLiteral("200"));
  QCOMPARE(e.line(1).Art, int16_t{150});
  QVERIFY(w.lblMeld->text().contains(QStringLiteral("Bauteil fehlt Zeile N= 1")));
  QTest::keyClick(w.txtLt, Qt::Key_Up);
  QTest::keyClicks(w.txtArt, QStringLiteral("2"));
  QTest::keyClick(w.txtArt, Qt::Key_Tab);
  QCOMPARE(w.lblMeld->text(), QString());
  w.txtAab->setFocus(Qt::MouseFocusReason);
  e.type(QStringLiteral("3001"));
  QCOMPARE(e.line(1).Aab, 0.0f);
  QCOMPARE(w.txtAab->text(), QString());
  // A supply temperature with a supply flow is stored in the zone.
  w.txtVsu->setFocus(Qt::MouseFocusReason);
  e.type(QStringLiteral("100"));
  e.type(QStringLiteral("17.6"));
  QCOMPARE(e.shell.s->project.zones[1].Tsuz, int16_t{18});
  QCOMPARE(w.txtTsu->text(), QStringLiteral("18"));
}

void FrmRaumTest::lowRoomLocksTheTemperatureSurcharges() {
  Session s = catalogue();
  mirta::testing::room(s, 1, "Halle", 4, 5, 4.0f);
  mirta::testing::line(s, 1, 1, 4, 2, 5, 4).Dtkstern = 5;
  s.project.rooms[1].Dtistern = 2;
  Editor e(std::move(s));
  frmRaum& w = *e.w;
  QVERIFY(!w.txtDtkstern->isReadOnly());
  QCOMPARE(e.line(1).Dtkstern, int16_t{5});
  w.txtLl[2]->setFocus(Qt::MouseFocusReason);
  e.type(QStringLiteral("3.9"));
  QVERIFY(w.txtDtkstern->isReadOnly());
  QVERIFY(w.txtDtistern->isReadOnly());
  QCOMPARE(e.line(1).Dtkstern, int16_t{0});
  QCOMPARE(e.room().Dtistern, 0.0f);
  QVERIFY(!w.rows[0].dtk->isVisible());
  w.txtLl[2]->setFocus(Qt::MouseFocusReason);
  e.type(QStringLiteral("4"));
  QVERIFY(!w.txtDtistern->isReadOnly());
  QVERIFY(w.rows[0].dtk->isVisible());
}

void FrmRaumTest::deletingLineOneOfAFullRoom() {
  Session s = catalogue();
  mirta::testing::room(s, 1, "Korridor", 10, 10, 2.5f);
  for (int j = 1; j <= kMaxLine; ++j) mirta::testing::line(s, 1, j, 4, 2, static_cast<float>(j), 1);
  Editor e(std::move(s));
  frmRaum& w = *e.w;
  QCOMPARE(w.currentLine(), 50);
  QTest::keyClick(w.cmdMoveUpUpUp, Qt::Key_Space);
  w.cmdMoveUpUpUp->click();
  QCOMPARE(w.currentLine(), 1);
  QCOMPARE(e.focus(), static_cast<QWidget*>(w.txtOri));
  e.key(Qt::Key_F5);
  QCOMPARE(e.line(1).Lt, 2.0f);
  QCOMPARE(e.line(49).Lt, 50.0f);
  QCOMPARE(e.line(50).Ori, int16_t{0});
  QCOMPARE(e.room().LineMax, int16_t{49});
  QCOMPARE(w.txtLt->text(), QStringLiteral("2"));
  w.cmdMoveDoDoDo->click();
  QCOMPARE(w.currentLine(), 49);
  e.key(Qt::Key_Down);
  QCOMPARE(w.currentLine(), 50);
  QCOMPARE(w.txtAab->text(), QString());  // the emptied line shows A_ blank
  QCOMPARE(w.rows[9].lt->text(), QStringLiteral("50 "));
  // F6 on line 1 inserts an empty line; the last line moves out.
  w.cmdMoveUpUpUp->click();
  e.key(Qt::Key_F6);
  QCOMPARE(e.line(1).Ori, int16_t{0});
  QCOMPARE(e.line(2).Lt, 2.0f);
  QCOMPARE(e.shell.s->app.Modified, int16_t{-1});
}

void FrmRaumTest::arrowsAndMoveButtons() {
  Session s = catalogue();
  mirta::testing::room(s, 1, "Zimmer", 4, 5, 2.5f);
  for (int j = 1; j <= 20; ++j) mirta::testing::line(s, 1, j, 4, 2, static_cast<float>(j), 1);
  Editor e(std::move(s));
  frmRaum& w = *e.w;
  w.cmdMoveUpUp->click();
  QCOMPARE(w.currentLine(), 10);
  QCOMPARE(w.rows[0].n->text(), QStringLiteral(" ."));  // before line 1
  QCOMPARE(w.rows[9].n->text(), QStringLiteral("9 "));
  QCOMPARE(w.rows[14].lt->text(), QStringLiteral("14 "));
  e.key(Qt::Key_Up);
  QCOMPARE(w.currentLine(), 9);
  w.cmdMoveDoDo->click();
  QCOMPARE(w.currentLine(), 19);
  w.cmdMoveDoDo->click();
  QCOMPARE(w.currentLine(), 20);
  e.key(Qt::Key_Down);  // line 20 used: on to line 21 (new)
  QCOMPARE(w.currentLine(), 21);
  e.key(Qt::Key_Down);  // line 21 empty: to qv
  QCOMPARE(e.focus(), static_cast<QWidget*>(w.txtVda));
  e.key(Qt::Key_Up);
  QCOMPARE(e.focus(), static_cast<QWidget*>(w.txtOri));
  e.key(Qt::Key_Tab);
  QCOMPARE(e.focus(), static_cast<QWidget*>(w.txtVda));  // empty line: Tab goes to the ventilation
  e.key(Qt::Key_Down);
  QCOMPARE(e.focus(), static_cast<QWidget*>(w.txtVsu));
  w.cmdMoveUpUpUp->click();
  e.key(Qt::Key_Up);
  QCOMPARE(e.focus(), static_cast<QWidget*>(w.txtLl[0]));
  e.key(Qt::Key_Up);
  QCOMPARE(e.focus(), static_cast<QWidget*>(w.cboRbez));
  // Shift+Tab from Tn goes back, not to the next line.
  w.txtTn->setFocus(Qt::MouseFocusReason);
  e.key(Qt::Key_Backtab, Qt::ShiftModifier);
  QCOMPARE(w.currentLine(), 20);
  QVERIFY(e.focus() != static_cast<QWidget*>(w.txtOri));
  // Next room and back: the edit row goes to the last line.
  w.cmdNext->click();
  QCOMPARE(w.currentRoom(), 2);
  QCOMPARE(w.txtR->text(), QStringLiteral("2"));
  QCOMPARE(e.focus(), static_cast<QWidget*>(w.cboRbez));
  w.cmdPrev->click();
  QCOMPARE(w.currentRoom(), 1);
  QCOMPARE(w.currentLine(), 20);
}

void FrmRaumTest::closingCommitsAndDetectsTheChange() {
  Session s = catalogue();
  mirta::testing::room(s, 1, "Zimmer", 4, 5, 2.5f);
  mirta::testing::line(s, 1, 1, 4, 2, 5, 2.5f);
  Editor e(calculated(std::move(s)));  // as saved: opening it is no change
  QCOMPARE(e.shell.s->app.Modified, int16_t{0});
  e.w->txtLt->setFocus(Qt::MouseFocusReason);
  QTest::keyClicks(e.w->txtLt, QStringLiteral("6"));
  const int checks = e.shell.autosaveChecks;
  QTest::keyClick(e.w->txtLt, Qt::Key_Escape);
  QCOMPARE(e.shell.s->project.rooms[1].lines[1].Lt, 6.0f);
  QCOMPARE(e.shell.s->app.Modified, int16_t{-1});
  QCOMPARE(e.shell.s->project.rooms[1].lines[1].Qt, 6 * 2.5f * 0.3f * 28);
  QVERIFY(e.shell.autosaveChecks > checks);
  QVERIFY(e.shell.memory.find(QStringLiteral("frmRaum")) != nullptr);
}

void FrmRaumTest::closingEverythingCommitsNothing() {
  Session s = catalogue();
  mirta::testing::room(s, 1, "Zimmer", 4, 5, 2.5f);
  mirta::testing::line(s, 1, 1, 4, 2, 5, 2.5f);
  Editor e(calculated(std::move(s)));  // as saved: opening it is no change
  e.w->txtLt->setFocus(Qt::MouseFocusReason);
  QTest::keyClicks(e.w->txtLt, QStringLiteral("6"));
  e.shell.s->app.UnloadAll = -1;
  e.w->close();
  e.shell.s->app.UnloadAll = 0;
  QCOMPARE(e.shell.s->project.rooms[1].lines[1].Lt, 5.0f);
  QCOMPARE(e.shell.s->app.Modified, int16_t{0});
}

void FrmRaumTest::copyDialogChecksTheEntries() {
  Session s = catalogue();
  mirta::testing::room(s, 1, "Ziel", 4, 5, 2.5f);
  mirta::testing::line(s, 1, 3, 4, 2, 1, 1);
  s.project.rooms[1].LineMax = 3;
  mirta::testing::room(s, 2, "Quelle", 4, 5, 2.5f);
  for (int j = 1; j <= 12; ++j) mirta::testing::line(s, 2, j, 6, 2, static_cast<float>(j), 2.8f);
  s.project.rooms[2].LineMax = 12;
  TestShell shell;
  *shell.s = std::move(s);
  QWidget editor;
  frmRaZeKop d(shell, &editor, 1, 2);
  QCOMPARE(d.request().target, 1);
  QCOMPARE(d.request().targetLine, 2);
  QCOMPARE(d.txtR->text(), QStringLiteral("1"));
  d.show();
  d.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&d));
  auto enter = [&](QLineEdit* box, const char* text) {
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(box, QString::fromLatin1(text));
    QTest::keyClick(box, Qt::Key_Tab);
  };
  enter(d.txtR, "2");
  enter(d.txtKop[0], "1");
  enter(d.txtKop[1], "40");  // corrected to the source's 12 lines
  QCOMPARE(d.txtKop[1]->text(), QStringLiteral("12"));
  QCOMPARE(d.lblKopierziel->text(), QStringLiteral(" R = 1      N = 2 - 13"));
  QCOMPARE(d.lblMelo->text(), QStringLiteral("Bereits belegte Zeilen überschreiben?"));  // line 3 used
  enter(d.txtKop[0], "13");                                                              // N1 < N0
  QCOMPARE(d.lblMeld->text(), QStringLiteral("Unzulässige Eingabe R oder N"));
  QCOMPARE(d.lblKopierziel->text(), QString());
  d.cmdKop->click();  // refused: nothing copied, the dialog stays
  QVERIFY(d.isVisible());
  QCOMPARE(shell.s->project.rooms[1].lines[2].Ori, int16_t{0});
  enter(d.txtR, "6000");
  enter(d.txtKop[0], "1");
  QCOMPARE(d.lblMeld->text(), QStringLiteral("Unzulässige Eingabe R oder N"));
  enter(d.txtR, "1");
  enter(d.txtKop[0], "1");
  enter(d.txtKop[1], "3");  // line 1 of room 1 is empty
  QCOMPARE(d.lblMeld->text(), QStringLiteral("Inkorrekte Zeile nicht kopierbar"));
}

void FrmRaumTest::f7CopiesLinesIntoTheRoom() {
  Session s = catalogue();
  mirta::testing::room(s, 1, "Ziel", 4, 5, 2.5f);
  mirta::testing::line(s, 1, 1, 4, 2, 4, 2.8f);
  mirta::testing::room(s, 2, "Quelle", 4, 5, 2.5f);
  for (int j = 1; j <= 12; ++j) mirta::testing::line(s, 2, j, 6, 2, static_cast<float>(j), 2.8f);
  s.project.rooms[2].LineMax = 12;
  Editor e(std::move(s));
  frmRaum& w = *e.w;
  e.w->cmdMoveDo->click();
  QCOMPARE(w.currentLine(), 2);
  w.txtOri->setFocus(Qt::MouseFocusReason);
  bool seen = false;
  whenModal([&](QWidget* modal) {
    auto* d = dynamic_cast<frmRaZeKop*>(modal);
    QVERIFY(d);
    d->activateWindow();
    QTRY_VERIFY(QApplication::activeWindow() == d);
    seen = true;
    QCOMPARE(d->request().targetLine, 2);
    QCOMPARE(d->request().target, 1);
    for (auto [box, text] : {std::pair{d->txtR, "2"}, {d->txtKop[0], "11"}, {d->txtKop[1], "40"}}) {
      box->setFocus(Qt::MouseFocusReason);
      QTest::keyClicks(box, QString::fromLatin1(text));
      QTest::keyClick(box, Qt::Key_Tab);
    }
    QCOMPARE(d->txtKop[1]->text(), QStringLiteral("12"));
    QCOMPARE(d->lblKopierziel->text(), QStringLiteral(" R = 1      N = 2 - 3"));
    d->cmdKop->click();
  });
  e.key(Qt::Key_F7);
  QVERIFY(seen);
  QCOMPARE(e.line(2).Lt, 11.0f);
  QCOMPARE(e.line(3).Lt, 12.0f);
  QCOMPARE(e.room().LineMax, int16_t{3});
  QCOMPARE(e.shell.s->app.Modified, int16_t{-1});
  QCOMPARE(w.rows[11].lt->text(), QStringLiteral("12 "));
}

// A lookup list that answers at once with a row and records the key it was asked for.
class FakeLookup final : public QDialog {
 public:
  FakeLookup(Shell& shell, std::vector<std::string>& keys, std::string row)
      : shell_(shell), keys_(keys), row_(std::move(row)) {}

 protected:
  void showEvent(QShowEvent* e) override {
    QDialog::showEvent(e);
    keys_.push_back(shell_.session().app.Handover);
    QTimer::singleShot(0, this, [this] {
      shell_.session().app.Handover = row_;
      accept();
    });
  }

 private:
  Shell& shell_;
  std::vector<std::string>& keys_;
  std::string row_;
};

void FrmRaumTest::functionKeysOpenLookupsHelpAndPictures() {
  Session s = catalogue();
  s.settings.Sprak = 2;
  s.programDir = "/prog";
  s.Stdrd[100] = "A.2.1 Waermebrueckenzuschlag";
  s.Stdrd[101] = "\\b_Waermebrueckenzuschlag.bmp";
  s.Stdrd[102] = "A.2.6 Temperaturzuschlaege";
  s.Stdrd[103] = "\\b_Temperaturzuschlaege.bmp";
  mirta::testing::room(s, 1, "Halle", 4, 5, 5.0f);
  mirta::testing::line(s, 1, 1, 4, 2, 5, 5);
  Editor e(std::move(s));
  frmRaum& w = *e.w;
  // Without the lookup list F2 does nothing.
  w.txtTi->setFocus(Qt::MouseFocusReason);
  e.key(Qt::Key_F2);
  QCOMPARE(e.room().Ti, int16_t{20});
  QCOMPARE(e.focus(), static_cast<QWidget*>(w.txtTi));
  QVERIFY(e.shell.s->app.Handover.empty());
  // With it: the row's value is taken and the focus moves on.
  std::vector<std::string> keys;
  std::string row(70, ' ');
  row.replace(0, 3, "  2");
  row.replace(49, 2, "24");
  row.replace(56, 5, "  0.7");
  e.shell.manager.registerWindow(WindowId::frmMulti,
                                 [&](Shell& sh) { return new FakeLookup(sh, keys, row); });
  e.key(Qt::Key_F2);
  QCOMPARE(e.room().Ti, int16_t{24});
  QCOMPARE(e.shell.s->app.Modified, int16_t{-1});
  w.activateWindow();  // no window manager here to give the activation back
  QTRY_COMPARE(e.focus(), static_cast<QWidget*>(w.txtLl[0]));
  w.txtVda->setFocus(Qt::MouseFocusReason);
  e.key(Qt::Key_F2);
  QCOMPARE(e.room().Vda, 0.7f);
  w.activateWindow();
  QTRY_COMPARE(e.focus(), static_cast<QWidget*>(w.txtVsu));
  QCOMPARE(w.lblVmin->text(), QStringLiteral("   70.0"));  // 0.7 * 100 m3
  w.txtArt->setFocus(Qt::MouseFocusReason);
  QCOMPARE(w.lblHlz->text(), QStringLiteral(" F1 = Hilfe      F2 = Bauteilarten"));
  e.key(Qt::Key_F2);
  QCOMPARE(e.line(1).Art, int16_t{2});
  w.activateWindow();
  QTRY_COMPARE(e.focus(), static_cast<QWidget*>(w.txtLt));
  QCOMPARE(keys, (std::vector<std::string>{"Innentemp", "MindestLW", "Arten"}));
  QVERIFY(e.shell.s->app.Handover.empty());
  // Pictures (dU only for Germany and Austria) and the help text.
  w.txtFc->setFocus(Qt::MouseFocusReason);
  e.key(Qt::Key_F2);
  w.txtDtistern->setFocus(Qt::MouseFocusReason);
  e.key(Qt::Key_F2);
  QCOMPARE(e.shell.picturePaths, (std::vector<std::string>{"/prog/b_Waermebrueckenzuschlag.bmp",
                                                           "/prog/b_Temperaturzuschlaege.bmp"}));
  e.key(Qt::Key_F1);
  QCOMPARE(e.shell.helpPaths, std::vector<std::string>{"/prog/5_Raeume.hlp"});
}

void FrmRaumTest::upSkipsLockedFields_data() {
  QTest::addColumn<int>("art");
  QTest::addColumn<QString>("from");
  QTest::addColumn<QString>("to");
  // 1 window (A_ locked), 2 wall, 3 Psi (B,H, A_, dU locked), 5 Chi (L too), 4 inner wall (dU locked).
  QTest::newRow("window n") << 1 << "txtAnz"
                            << "txtBh";
  QTest::newRow("window dU") << 1 << "txtFc"
                             << "txtAnz";
  QTest::newRow("wall dU") << 2 << "txtFc"
                           << "txtAab";
  QTest::newRow("Psi n") << 3 << "txtAnz"
                         << "txtLt";
  QTest::newRow("Chi n") << 5 << "txtAnz"
                         << "txtArt";
  QTest::newRow("Psi Tn") << 3 << "txtTn"
                          << "txtAnz";
  QTest::newRow("inner wall Tj") << 4 << "txtTj"
                                 << "txtAab";
  QTest::newRow("inner wall Tn") << 4 << "txtTn"
                                 << "txtTj";
}

void FrmRaumTest::upSkipsLockedFields() {
  QFETCH(int, art);
  QFETCH(QString, from);
  QFETCH(QString, to);
  Session s = catalogue();
  mirta::testing::opaque(s, 5, 0.2f, 1, 4);  // Chi
  mirta::testing::room(s, 1, "Zimmer", 4, 5, 2.5f);
  mirta::testing::line(s, 1, 1, 4, art, 1.2f, 1.5f);
  Editor e(std::move(s));
  e.w->txtOri->setFocus(Qt::MouseFocusReason);
  auto* start = e.w->findChild<QLineEdit*>(from);
  start->setFocus(Qt::MouseFocusReason);
  QCOMPARE(e.focus(), static_cast<QWidget*>(start));
  e.key(Qt::Key_Up);
  QCOMPARE(e.focus()->objectName(), to);
}

void FrmRaumTest::lockedValuesAreClearedAndCalculated() {
  // A window line read with an A_ (from an older file): A_ is locked on a window line.
  Session s = catalogue();
  mirta::testing::room(s, 1, "Zimmer", 4, 5, 2.5f);
  mirta::testing::line(s, 1, 1, 4, 1, 1.2f, 1.5f, 1, 0.5f);
  Editor e(std::move(s));
  QCOMPARE(e.w->currentLine(), 1);
  QCOMPARE(e.line(1).Aab, 0.0f);
  QCOMPARE(e.w->txtA->text(), QStringLiteral("   1.8"));
  QCOMPARE(e.line(1).Qt, 2.456f / 1.8f * 1.8f * 28);  // calculated with the full 1.8 m2
  QCOMPARE(e.shell.s->app.Modified, int16_t{-1});
}

// With MIRTA_SHOTS=dir: pictures of the largest room of the delivered
// samples (filled up to 18 lines), German and French.
void FrmRaumTest::screenshots() {
  const QByteArray dir = qgetenv("MIRTA_SHOTS");
  if (dir.isEmpty()) QSKIP("MIRTA_SHOTS not set");
  const struct {
    const char* file;
    int sprak;
    char sep;
    const char* name;
    bool faults;
  } shots[] = {{"Beispiel.dh", 0, '.', "frmRaum_de.png", false},
               {"Exemple.dh", 1, ',', "frmRaum_fr.png", false},
               {"Beispiel.dh", 0, '.', "frmRaum_de_messages.png", true}};
  for (const auto& shot : shots) {
    TestShell probe;
    probe.loadProject(std::string(MIRTA_DATA) + "/" + shot.file);
    Session s = *probe.s;
    s.settings.Sprak = static_cast<int16_t>(shot.sprak);
    s.app.FileTitle = shot.file;
    int best = 1;
    for (int r = 1; r <= kMaxRoom; ++r)
      if (s.project.rooms[static_cast<size_t>(r)].LineMax >
          s.project.rooms[static_cast<size_t>(best)].LineMax)
        best = r;
    Room& room = s.project.rooms[static_cast<size_t>(best)];
    if (shot.faults) {  // an error, two warnings and a heat-up surcharge
      room.lines[3].Art = 0;
      room.Vda = 3;
      room.Frh = 8;
    }
    for (int j = room.LineMax + 1, k = 1; j <= 18; ++j, ++k)
      room.lines[static_cast<size_t>(j)] = room.lines[static_cast<size_t>(k)];
    Editor e(std::move(s), best, shot.sep);
    e.w->activate();
    e.w->cmdMoveUpUpUp->click();
    for (int k = 1; k < 11; ++k) e.w->cmdMoveDo->click();
    e.w->txtOri->setFocus(Qt::MouseFocusReason);
    e.w->resize(e.w->sizeHint());
    QVERIFY(e.w->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(shot.name)));
  }
}

QTEST_MAIN(FrmRaumTest)
#include "frmRaum_test.moc"
