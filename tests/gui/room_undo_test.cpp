// Undo and redo in the room windows, by keyboard: a room typed into an empty
// room undone step by step back to the file as it was and redone to the
// file as typed; the name of a typed length; a room copy of the room list,
// lines copied with F7, and a change of the list undone while the editor shows
// the room.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "gui/rooms/frmRaZeKop.h"
#include "gui/rooms/frmRaeume.h"
#include "gui/rooms/frmRaum.h"
#include "model/calc_method.h"
#include "test_shell.h"

using namespace mirta;
using namespace mirta::gui;
using mirta::gui::testing::TestShell;

namespace {

// The small house: zones KG 1..9, EG 10..19, OG 20..29; rooms 1, 2, 10..13, 20..23.
std::unique_ptr<TestShell> smallHouse() {
  auto shell = std::make_unique<TestShell>();
  shell->loadProject(std::string(MIRTA_FIXTURES) + "/small_house.dh");
  shell->manager.registerWindow(WindowId::frmRaeume, [](Shell& s) { return new frmRaeume(s); });
  shell->manager.registerWindow(WindowId::frmRaum, [](Shell& s) { return new frmRaum(s); });
  return shell;
}

std::string saved(const Session& s) {
  std::string bytes, description;
  if (!WriteProjectBytes(s, bytes, description)) qFatal("not writable: %s", description.c_str());
  return bytes;
}

// The first component of the project made by the method, in use (U and B).
int componentOf(const Project& p, CalcMethod method) {
  for (int n = 1; n <= kMaxComponent; ++n) {
    const Component& c = p.components[static_cast<size_t>(n)];
    if (methodOf(c) == method && c.K > 0 && c.B > 0 && c.Status != 0) return n;
  }
  return 0;
}

QWidget* focus() { return QApplication::focusWidget(); }
void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
  QTest::keyClick(focus(), static_cast<Qt::Key>(k), m);
}
// Types over the field's selected text and leaves it with Tab.
void type(const QString& text = {}) {
  QWidget* f = focus();
  if (!text.isEmpty()) QTest::keyClicks(f, text);
  QTest::keyClick(f, Qt::Key_Tab);
}
bool tabTo(QWidget* field) {
  for (int i = 0; i < 40 && focus() != field; ++i) key(Qt::Key_Tab);
  return focus() == field;
}

frmRaum* openEditor(TestShell& shell, int room) {
  shell.s->app.SelNr = static_cast<int16_t>(room);
  auto* w = static_cast<frmRaum*>(shell.manager.show(WindowId::frmRaum));
  if (!w || !QTest::qWaitForWindowActive(w)) return nullptr;
  w->cboRbez->setFocus(Qt::MouseFocusReason);
  return w;
}

// Ctrl+Z (or Ctrl+Y) until the history has nothing more; how many steps.
int stepAll(ProjectDocument& doc, bool undo) {
  int steps = 0;
  while ((undo ? doc.canUndo() : doc.canRedo()) && steps < 500) {
    key(undo ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
    ++steps;
  }
  return steps;
}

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

class RoomUndoTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void typedRoomUndoneToTheEmptyRoomAndRedone();
  void roomCopyOfTheListUndone();
  void copiedLinesUndone();
  void undoInTheListRedrawsTheEditor();
};

void RoomUndoTest::typedRoomUndoneToTheEmptyRoomAndRedone() {
  auto shell = smallHouse();
  ProjectDocument& doc = shell->document();
  const Project& p = shell->s->project;
  const int wall = componentOf(p, CalcMethod::Layers) ? componentOf(p, CalcMethod::Layers)
                                                      : componentOf(p, CalcMethod::EnteredU);
  const int window = componentOf(p, CalcMethod::Window);
  QVERIFY(wall > 0 && window > 0);
  const std::string empty = saved(*shell->s);
  frmRaum* w = openEditor(*shell, 15);  // an empty room of the ground floor
  QVERIFY(w);
  QCOMPARE(shell->s->app.Modified, int16_t{0});  // looking at an empty room is no change
  QVERIFY(!doc.canUndo());

  type(QStringLiteral("Kinderzimmer"));
  QCOMPARE(focus(), static_cast<QWidget*>(w->txtTi));
  type(QStringLiteral("20"));
  type(QStringLiteral("4"));
  type(QStringLiteral("3.5"));
  type();  // the height the zone proposes
  type();  // no second part: on to the lines
  QCOMPARE(focus(), static_cast<QWidget*>(w->txtOri));
  // Line 1: a wall to the south with a window in it (line 2), line 3 a wall to the north.
  type(QStringLiteral("S"));
  type(QString::number(wall));
  QCOMPARE(focus(), static_cast<QWidget*>(w->txtLt));
  type(QStringLiteral("4"));
  QCOMPARE(doc.undoLabel()->german, std::string("Länge Zeile 1, Raum 15"));
  QCOMPARE(doc.undoLabel()->french, std::string("Longueur ligne 1, local 15"));
  type(QStringLiteral("2.5"));
  QVERIFY(tabTo(w->txtOri));
  QCOMPARE(w->currentLine(), 2);
  type(QStringLiteral("S"));
  type(QString::number(window));
  type();  // the window's width
  type();  // and height
  QVERIFY(tabTo(w->txtOri));
  QCOMPARE(w->currentLine(), 3);
  type(QStringLiteral("N"));
  type(QString::number(wall));
  type(QStringLiteral("4"));
  type(QStringLiteral("2.5"));
  QVERIFY(tabTo(w->txtVda));
  type(QStringLiteral("0.5"));
  const Room& room = shell->s->project.rooms[15];
  QCOMPARE(room.Rbez, std::string("Kinderzimmer"));
  QCOMPARE(room.LineMax, int16_t{3});
  QVERIFY(room.Qhr > 0);
  QCOMPARE(shell->s->app.Modified, int16_t{-1});
  const std::string typed = saved(*shell->s);
  const std::string shownResult = w->lblQhr->text().toStdString();

  // Back to the empty room, step by step: the file as it was, not modified.
  const int steps = stepAll(doc, true);
  QVERIFY(steps >= 12);
  QCOMPARE(saved(*shell->s) == empty, true);
  QCOMPARE(shell->s->app.Modified, int16_t{0});
  QCOMPARE(w->cboRbez->currentText(), QString());  // the editor shows what the room holds now
  QCOMPARE(w->currentRoom(), 15);
  // Forward to the end: the file as typed, and the screen with it.
  QCOMPARE(stepAll(doc, false), steps);
  QCOMPARE(saved(*shell->s) == typed, true);
  QCOMPARE(w->cboRbez->currentText(), QStringLiteral("Kinderzimmer"));
  QCOMPARE(w->lblQhr->text().toStdString(), shownResult);
  QCOMPARE(shell->s->app.Modified, int16_t{-1});
  shell->manager.unload(WindowId::frmRaum);
}

void RoomUndoTest::roomCopyOfTheListUndone() {
  auto shell = smallHouse();
  auto* list = static_cast<frmRaeume*>(shell->manager.show(WindowId::frmRaeume));
  QVERIFY(list && QTest::qWaitForWindowActive(list));
  const std::string before = saved(*shell->s);
  const int rows = list->rows->rowCount();
  shell->scripted.answers = {Answer::Ok};
  for (auto [box, text] : {std::pair{list->txtR0, "10"}, {list->txtR1, "11"}, {list->txtR0neu, "15"}}) {
    box->setFocus();
    QTest::keyClicks(box, QString::fromLatin1(text));
  }
  QTest::keyClick(list->txtR0neu, Qt::Key_Return);
  QCOMPARE(list->rows->rowCount(), rows + 2);
  QCOMPARE(shell->document().undoLabel()->german, std::string("Räume 10 bis 11 kopieren auf 15 bis 16"));
  const std::string copied = saved(*shell->s);
  key(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(saved(*shell->s) == before, true);
  QCOMPARE(list->rows->rowCount(), rows);  // the list follows
  QCOMPARE(shell->s->app.Modified, int16_t{0});
  key(Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(saved(*shell->s) == copied, true);
  QCOMPARE(list->rows->rowCount(), rows + 2);
  shell->manager.unload(WindowId::frmRaeume);
}

void RoomUndoTest::copiedLinesUndone() {
  auto shell = smallHouse();
  frmRaum* w = openEditor(*shell, 11);
  QVERIFY(w);
  const Room& room = shell->s->project.rooms[11];
  const int lines = room.LineMax;
  const std::string before = saved(*shell->s);
  QVERIFY(tabTo(w->txtOri));
  w->cmdMoveDoDoDo->click();  // the last line, then the first free one
  w->cmdMoveDo->click();
  QCOMPARE(w->currentLine(), lines + 1);
  bool seen = false;
  whenModal([&](QWidget* modal) {
    auto* d = dynamic_cast<frmRaZeKop*>(modal);
    QVERIFY(d);
    seen = true;
    QCOMPARE(d->request().target, 11);
    QCOMPARE(d->request().targetLine, lines + 1);
    for (auto [box, text] : {std::pair{d->txtR, "10"}, {d->txtKop[0], "1"}, {d->txtKop[1], "2"}}) {
      box->setFocus(Qt::MouseFocusReason);
      box->selectAll();
      QTest::keyClicks(box, QString::fromLatin1(text));
      QTest::keyClick(box, Qt::Key_Tab);
    }
    d->cmdKop->click();
  });
  w->txtOri->setFocus(Qt::MouseFocusReason);
  key(Qt::Key_F7);
  QVERIFY(seen);
  QCOMPARE(int(room.LineMax), lines + 2);
  const std::string copied = saved(*shell->s);
  QVERIFY(copied != before);
  w->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(w));
  // The copy is one step (moving to the free line changed nothing).
  QTRY_VERIFY(focus() != nullptr);
  key(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(saved(*shell->s) == before, true);
  QCOMPARE(int(room.LineMax), lines);
  QCOMPARE(shell->s->app.Modified, int16_t{0});
  key(Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(saved(*shell->s) == copied, true);
  shell->manager.unload(WindowId::frmRaum);
}

void RoomUndoTest::undoInTheListRedrawsTheEditor() {
  auto shell = smallHouse();
  frmRaum* w = openEditor(*shell, 12);
  QVERIFY(w);
  const QString name = w->cboRbez->currentText();
  QVERIFY(!name.isEmpty());
  auto* list = static_cast<frmRaeume*>(shell->manager.show(WindowId::frmRaeume));
  QVERIFY(list && QTest::qWaitForWindowActive(list));
  shell->scripted.answers = {Answer::Ok};
  list->txtR0->setFocus();
  QTest::keyClicks(list->txtR0, QStringLiteral("12"));
  list->txtR1->setFocus();
  QTest::keyClicks(list->txtR1, QStringLiteral("12"));
  QTest::keyClick(list->txtR1, Qt::Key_Return);
  QVERIFY(shell->s->project.rooms[12].Rbez.empty());
  QCOMPARE(shell->document().undoLabel()->german, std::string("Raum 12 löschen"));
  // Undone in the list: the editor, still on room 12, shows it again.
  key(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(shell->s->project.rooms[12].Rbez, name.toStdString());
  QCOMPARE(w->currentRoom(), 12);
  QCOMPARE(w->cboRbez->currentText(), name);
  QCOMPARE(shell->s->app.Modified, int16_t{0});
  shell->manager.unload(WindowId::frmRaeume);
  shell->manager.unload(WindowId::frmRaum);
}

QTEST_MAIN(RoomUndoTest)
#include "room_undo_test.moc"
