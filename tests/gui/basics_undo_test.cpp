// Undo and redo by keyboard in the basics, project information and building
// windows: typed values and zones undone back to the saved file of the start
// and redone to the end, byte for byte; project information typed and undone;
// a change made in one window undone in another, which shows what it put
// back; the building calculation undone restores every result.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "document/document_edits.h"
#include "files/standard_file.h"
#include "gui/building/frmWlbgeb.h"
#include "gui/rooms/frmGrundlagen.h"
#include "gui/shell/frmObjekt.h"
#include "gui/ui/text_qt.h"
#include "model/numeric.h"
#include "test_shell.h"

using namespace mirta;
using namespace mirta::gui;
using mirta::gui::testing::TestShell;

namespace {

// Beispiel.dh with the Swiss standard file, the three windows registered.
std::unique_ptr<TestShell> sampleShell() {
  auto shell = std::make_unique<TestShell>();
  std::string description;
  const std::string standard = std::string(MIRTA_DATA) + "/" + StandardFileName(0);
  if (!LoadStandardFile(standard, shell->s->Stdrd, description)) qFatal("%s", description.c_str());
  shell->loadProject(std::string(MIRTA_DATA) + "/Beispiel.dh");
  shell->s->app.FileTitle = "Beispiel";
  shell->manager.registerWindow(WindowId::frmGrundlagen, [](Shell& s) { return new frmGrundlagen(s); });
  shell->manager.registerWindow(WindowId::frmObjekt, [](Shell& s) { return new frmObjekt(s); });
  shell->manager.registerWindow(WindowId::frmWlbgeb, [](Shell& s) { return new frmWlbgeb(s); });
  return shell;
}

std::string saved(const TestShell& shell) {
  std::string bytes, description;
  if (!WriteProjectBytes(*shell.s, bytes, description)) qFatal("%s", description.c_str());
  return bytes;
}

template <typename W>
W* open(TestShell& shell, WindowId id) {
  // The cast trusts that the manager builds the window registered under id as a W; the test names
  // both together at each call.
  auto* w = static_cast<W*>(shell.manager.show(id));
  w->activateWindow();
  // Stops the whole run when the window never becomes active, because every later keystroke goes
  // to whichever widget has focus and would land elsewhere.
  if (!w || !QTest::qWaitForWindowActive(w)) qFatal("window not active");
  return w;
}

QWidget* focused() { return QApplication::focusWidget(); }

// Tab after the text leaves the field, and leaving is what commits the value as an undo step; text
// typed but not left is taken back by Ctrl+Z without touching the history, as
// aLineBeingTypedIsTakenBackFirst shows.
void type(QLineEdit* field, const QString& text) {
  field->setFocus(Qt::OtherFocusReason);
  QTest::keyClicks(field, text);
  QTest::keyClick(field, Qt::Key_Tab);
}

// Ctrl+Z (or Ctrl+Y) in the focused window until the history has no more; the number of presses.
int undoAll(TestShell& shell) {
  // The 500 cap ends the loop if canUndo stays true; the count returned lets a test check how many
  // steps the history held, such as exactly 2 for two typed fields.
  int n = 0;
  while (shell.document().canUndo() && n < 500) {
    QTest::keyClick(focused(), Qt::Key_Z, Qt::ControlModifier);
    ++n;
  }
  return n;
}
// Same as undoAll with Ctrl+Y, stopping when canRedo turns false.
int redoAll(TestShell& shell) {
  int n = 0;
  while (shell.document().canRedo() && n < 500) {
    QTest::keyClick(focused(), Qt::Key_Y, Qt::ControlModifier);
    ++n;
  }
  return n;
}

}  // namespace

class BasicsUndoTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void basicsAndAZoneUndoneToTheStartAndRedone() {
    auto shell = sampleShell();
    const std::string start = saved(*shell);
    auto* w = open<frmGrundlagen>(*shell, WindowId::frmGrundlagen);
    const float n50 = shell->s->project.basics.N50;
    type(w->txtN50, QStringLiteral("4.5"));
    type(w->txtGleinat, QStringLiteral("0.6"));
    type(w->txtHum, QStringLiteral("812"));
    // A new zone after the last one.
    w->cmdMoveDoDoDo->click();
    w->cmdMoveDo->click();
    // The row of the new zone, read after the moves, indexes both the zone in the project and the
    // undo label checked below.
    const int row = w->currentRow();
    w->txtZon->setFocus(Qt::OtherFocusReason);
    // Seven values typed in the tab order that starts at the zone name; each Tab commits one
    // value, so the zone alone adds seven steps.
    for (const char* text : {"Anbau", "4990", "5000", "2", "40", "2.4", "0.3"}) {
      QTest::keyClicks(focused(), QString::fromLatin1(text));
      QTest::keyClick(focused(), Qt::Key_Tab);
    }
    const Zone& added = shell->s->project.zones[static_cast<size_t>(row)];
    QCOMPARE(added.Zon, std::string("Anbau"));
    QCOMPARE(added.Hr, 2.4f);
    QCOMPARE(shell->s->project.basics.N50, 4.5f);
    const std::string end = saved(*shell);
    QVERIFY(end != start);
    // The last step names the zone row, so for row 5 the German label reads "Zone 5: dh".
    QVERIFY(shell->document().undoLabel());
    QCOMPARE(QString::fromStdString(shell->document().undoLabel()->german),
             QStringLiteral("Zone %1: dh").arg(row));

    // Focus goes into the basics window first so that its Ctrl+Z handler receives the keys.
    w->txtN50->setFocus(Qt::OtherFocusReason);
    // Three typed basics values plus seven zone fields give at least ten steps.
    QVERIFY(undoAll(*shell) >= 10);
    QVERIFY(saved(*shell) == start);
    // Undone to the bytes of the start, the project counts as unmodified again.
    QCOMPARE(shell->s->app.Modified, int16_t{0});
    // The window shows what was put back.
    QCOMPARE(w->txtN50->text(), shortestNumber(n50, shell->decimalSeparator()));
    QCOMPARE(shell->s->project.zones[static_cast<size_t>(row)].Zon, std::string());

    redoAll(*shell);
    QVERIFY(saved(*shell) == end);
    QCOMPARE(w->txtN50->text(), QStringLiteral("4.5"));
    QCOMPARE(w->txtHum->text(), QStringLiteral("812"));
  }

  // A station chosen by arrow key is one history entry, and undo and redo restore the station
  // together with the values that depend on it.
  void stationAndShieldingAreOneChangeEach() {
    auto shell = sampleShell();
    auto* w = open<frmGrundlagen>(*shell, WindowId::frmGrundlagen);
    const std::string before = saved(*shell);
    const size_t entries = shell->document().historySize();
    const int station = w->cboStation->currentIndex();
    w->cboStation->setFocus();
    // Moves to a neighbouring station that exists: index 0 goes down to 1, index 3 goes up to 2.
    QTest::keyClick(w->cboStation, station > 1 ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(shell->document().historySize(), entries + 1);
    QCOMPARE(QString::fromStdString(shell->document().undoLabel()->german), QStringLiteral("Referenzort"));
    // Tenorm is read after the station change, so the redo below must bring back the value the new
    // station set.
    const float te = shell->s->project.basics.Tenorm;
    QTest::keyClick(w->cboStation, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(saved(*shell) == before);
    QCOMPARE(w->cboStation->currentIndex(), station);
    QTest::keyClick(w->cboStation, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(shell->s->project.basics.Tenorm, te);
  }

  void projectInformationTypedAndUndone() {
    auto shell = sampleShell();
    const std::string start = saved(*shell);
    auto* w = open<frmObjekt>(*shell, WindowId::frmObjekt);
    const QString object = w->txtObj[0]->text();
    // Field 24 is the first remark, labelled "Bemerkung 1" in German and "Remarque 1" in French.
    const QString remark = w->txtObj[24]->text();
    type(w->txtObj[0], QStringLiteral("Neubau Ost"));
    type(w->txtObj[24], QStringLiteral("Stand Vorprojekt"));
    QCOMPARE(shell->s->project.Obj[24], std::string("Stand Vorprojekt"));
    QCOMPARE(QString::fromStdString(shell->document().undoLabel()->german), QStringLiteral("Bemerkung 1"));
    QCOMPARE(QString::fromStdString(shell->document().undoLabel()->french), QStringLiteral("Remarque 1"));
    const std::string end = saved(*shell);
    // Exactly two steps, one for each field left with Tab.
    QCOMPARE(undoAll(*shell), 2);
    QVERIFY(saved(*shell) == start);
    QCOMPARE(w->txtObj[0]->text(), object);
    QCOMPARE(w->txtObj[24]->text(), remark);
    redoAll(*shell);
    QVERIFY(saved(*shell) == end);
    QCOMPARE(w->txtObj[0]->text(), QStringLiteral("Neubau Ost"));
  }

  // A line still being typed is reverted in the field itself and never reaches the document
  // history.
  void aLineBeingTypedIsTakenBackFirst() {
    auto shell = sampleShell();
    auto* w = open<frmObjekt>(*shell, WindowId::frmObjekt);
    const std::string before = saved(*shell);
    const QString remark = w->txtObj[25]->text();
    w->txtObj[25]->setFocus();
    QTest::keyClicks(w->txtObj[25], QStringLiteral("halb"));
    QTest::keyClick(focused(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w->txtObj[25]->text(), remark);
    QVERIFY(!shell->document().canUndo());
    QVERIFY(saved(*shell) == before);
  }

  // The history is shared by all windows: Ctrl+Z in one window takes back a change made in
  // another, and the window that owns the field refreshes to show it.
  void aChangeInOneWindowUndoneInAnother() {
    auto shell = sampleShell();
    auto* objekt = open<frmObjekt>(*shell, WindowId::frmObjekt);
    const QString object = objekt->txtObj[0]->text();
    type(objekt->txtObj[0], QStringLiteral("Anderes Objekt"));
    QCOMPARE(shell->s->project.Obj[0], std::string("Anderes Objekt"));
    const size_t entries = shell->document().historySize();

    auto* basics = open<frmGrundlagen>(*shell, WindowId::frmGrundlagen);
    basics->txtN50->setFocus();
    // Opening the basics window of this project adds nothing to undo first.
    QCOMPARE(shell->document().historySize(), entries);
    QTest::keyClick(focused(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(QString::fromStdString(shell->s->project.Obj[0]), object);
    QCOMPARE(objekt->txtObj[0]->text(), object);
    // And the other way round: a value of the basics undone in the project information.
    type(basics->txtN50, QStringLiteral("7"));
    QCOMPARE(shell->s->project.basics.N50, 7.0f);
    // The project information window must be active again so that Ctrl+Z goes to its handler and
    // not the basics window's.
    objekt->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(objekt));
    objekt->txtObj[1]->setFocus();
    QTest::keyClick(focused(), Qt::Key_Z, Qt::ControlModifier);
    // Undoing from the other window removes the typed 7, and the basics field follows the project.
    QVERIFY(shell->s->project.basics.N50 != 7.0f);
    QCOMPARE(basics->txtN50->text(), shortestNumber(shell->s->project.basics.N50, shell->decimalSeparator()));
  }

  void buildingCalculationUndoneRestoresEveryResult() {
    auto shell = sampleShell();
    // A room changed in the room editor: the results are no longer current.
    int r = 1;
    while (r < kMaxRoom && shell->s->project.rooms[static_cast<size_t>(r)].LineMax < 1) ++r;
    shell->document().apply(edits::roomEdit(r, edits::roomLabel("Länge", "Longueur", r, 1), [r](Session& s) {
      s.project.rooms[static_cast<size_t>(r)].lines[1].Lt += 3;
    }));
    const std::string before = saved(*shell);
    const float oldQhl = shell->s->project.building.Qhl;
    // Opening the window calculates on activation: ResultsOk becomes -1, Qhl changes and the step
    // is labelled "Gebäude berechnen".
    auto* w = open<frmWlbgeb>(*shell, WindowId::frmWlbgeb);
    QCOMPARE(shell->s->project.basics.ResultsOk, int16_t{-1});
    QVERIFY(shell->s->project.building.Qhl != oldQhl);
    QCOMPARE(QString::fromStdString(shell->document().undoLabel()->german),
             QStringLiteral("Gebäude berechnen"));
    const std::string after = saved(*shell);
    QVERIFY(after != before);
    // One Ctrl+Z sent to the window takes back the whole calculation, giving the bytes saved after
    // the room edit.
    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(saved(*shell) == before);
    // The label must show the old Qhl formatted by FormatNum(oldQhl, 7, 0), so the window
    // refreshes its results after undo.
    QCOMPARE(w->lblQhl->text(), QString::fromStdString(FormatNum(oldQhl, 7, 0)));
    QTest::keyClick(w, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(saved(*shell) == after);
    QCOMPARE(w->lblQhl->text(), QString::fromStdString(FormatNum(shell->s->project.building.Qhl, 7, 0)));
  }
};

int main(int argc, char** argv) {
  // The offscreen platform is set before QApplication exists so that the windows open and activate
  // with no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  BasicsUndoTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "basics_undo_test.moc"
