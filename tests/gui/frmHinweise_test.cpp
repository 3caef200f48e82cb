// The findings panel frmHinweise, by keyboard: the findings of a project,
// listed again after a change and after its undo, Enter opening the window of
// a finding, silencing with a reason and showing it again as changes of the
// document.
#include "gui/lint/frmHinweise.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include "document/document_edits.h"
#include "files/project_file.h"
#include "gui/components/frmKwert.h"
#include "gui/rooms/frmGrundlagen.h"
#include "gui/rooms/frmRaum.h"
#include "lint/finding_view.h"
#include "lint/lint.h"
#include "test_shell.h"

using namespace mirta;
using namespace mirta::gui;
using mirta::gui::testing::TestShell;

namespace {

// Checks the findings panel against the core's lint results by keyboard, with mouse clicks only
// for the double click. Panel loads the small-house fixture and registers the panel and room
// editor windows. Before any test runs, it finds a wall line that the line-too-large rule flags at
// 400 m, then resets the document. Each test applies changes through the document and calls
// settle() so the panel lists again. It then finds rows with rowOf() and compares saved() bytes to
// show that undo restores the file exactly.
struct Panel {
  TestShell shell;
  frmHinweise* w = nullptr;

  // A sprak of 0 gives the German captions and 1 the French ones, as the last test relies on. The
  // wall is looked up before open(), so every test can use r and line.
  explicit Panel(int sprak = 0) {
    shell.loadProject(std::string(MIRTA_FIXTURES) + "/small_house.dh");
    shell.s->settings.Sprak = static_cast<int16_t>(sprak);
    shell.manager.registerWindow(WindowId::frmHinweise, [](Shell& s) { return new frmHinweise(s); });
    shell.manager.registerWindow(WindowId::frmRaum, [](Shell& s) { return new frmRaum(s); });
    findWall();
    // If no line qualifies, r stays 0, and qFatal stops the whole test run rather than letting
    // each test fail on room 0.
    if (r == 0) qFatal("no wall in the fixture");
  }
  bool open() {
    // A null window or one that never becomes active gives false, which the tests wrap in QVERIFY.
    w = static_cast<frmHinweise*>(shell.manager.show(WindowId::frmHinweise));
    return w && QTest::qWaitForWindowActive(w);
  }
  std::string saved() const {
    std::string bytes, description;
    // The project is written as file bytes, so undo and redo are judged by what would be saved,
    // not by what the panel shows.
    if (!WriteProjectBytes(*shell.s, bytes, description)) qFatal("%s", description.c_str());
    return bytes;
  }
  // A wall of length m in line c of room r.
  static Change setLength(int r, int c, float length) {
    // The change is labelled in German and French and sets only Lt of that line, so one Ctrl+Z
    // undoes exactly one length.
    return edits::roomEdit(r, edits::roomLabel("Länge", "Longueur", r, c), [r, c, length](Session& s) {
      s.project.rooms[static_cast<size_t>(r)].lines[static_cast<size_t>(c)].Lt = length;
    });
  }
  // The first wall of the fixture that, 400 m long, is longer than its room's
  // perimeter could be (found by trying, then undone).
  void findWall() {
    ProjectDocument& doc = shell.document();
    // The r == 0 test in both loop conditions stops the search at the first hit, scanning room by
    // room and line by line from 1.
    for (int room = 1; room <= kMaxRoom && r == 0; ++room) {
      const Room& m = shell.s->project.rooms[static_cast<size_t>(room)];
      for (int c = 1; c <= m.LineMax && r == 0; ++c) {
        const int ori = m.lines[static_cast<size_t>(c)].Ori;
        // Only lines whose Ori lies in 1..8 are tried. A change the document refuses is skipped
        // with nothing to undo.
        if (ori < 1 || ori > 8 || !doc.apply(setLength(room, c, 400))) continue;
        for (const lint::Finding& f : lint::Lint(*shell.s))
          if (f.sameAs(lint::rule::kLineTooLarge, room, c)) r = room, line = c;
        // Each try is undone before the next, so later tries and the tests start from the
        // fixture's lengths.
        doc.undo();
      }
    }
    // The tries and their undos are followed by a reset of the document, so the tests start from
    // the project as loaded.
    doc.reset();
  }
  Change longWall(float length) const { return setLength(r, line, length); }
  // Both stay 0 until findWall() succeeds. Member initializers run before the constructor body, so
  // they are 0 when findWall() reads r.
  int r = 0, line = 0;

  // The row of the list about rule in room r, line c; -1 when there is none.
  int rowOf(QTreeWidget* list, const char* rule, int r, int c) const {
    // A row matches when its column 1 text equals the row text, built with decimal 0, of any
    // listed finding with that rule, room and line. The first match wins.
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
      const QString text = list->topLevelItem(i)->text(1);
      for (const lint::Finding& f : w->findings())
        if (f.sameAs(rule, r, c) && text == QString::fromStdString(lint::findingRow(f, 0).text)) return i;
    }
    return -1;
  }
  // Pending events are where the panel runs its checks again after document changes.
  void settle() { QCoreApplication::processEvents(); }
};

// Ctrl+key typed where the focus is.
void ctrl(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier); }

}  // namespace

class FrmHinweiseTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void listsTheFindingsOfTheProject();
  void listsAgainAfterAChangeAndItsUndo();
  void enterOpensTheRoomOfTheFinding();
  void doubleClickOrEnterOpensTheComponentAndTheBasics();
  void silencingAsksForAReasonAndIsUndone();
  void frenchCaptionsAndRows();
};

void FrmHinweiseTest::listsTheFindingsOfTheProject() {
  Panel p;
  QVERIFY(p.open());
  const std::vector<lint::Finding> expected = lint::Lint(*p.shell.s);
  const lint::FindingCounts n = lint::Count(expected);
  // Open rows are warnings plus hints, and silenced findings appear only in the second list.
  QCOMPARE(p.w->lstOffen->topLevelItemCount(), n.warnings + n.hints);
  QCOMPARE(p.w->lstSilenced->topLevelItemCount(), n.silenced);
  QVERIFY(p.w->lblCount->text().startsWith(
      QStringLiteral("%1 Warnungen, %2 Hinweise").arg(n.warnings).arg(n.hints)));
  // Warnings stand above hints; each row says what the core says.
  bool hint = false;
  for (int i = 0; i < p.w->lstOffen->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = p.w->lstOffen->topLevelItem(i);
    // Once a Hinweis row is seen, any later row that is not a hint fails the test.
    if (item->text(0) == QStringLiteral("Hinweis"))
      hint = true;
    else
      QVERIFY2(!hint, "a warning below a hint");
    const bool known = std::any_of(expected.begin(), expected.end(), [&](const lint::Finding& f) {
      // The row is rebuilt with the shell's decimal sign, so both text and value must agree with
      // the core.
      const lint::FindingRow row = lint::findingRow(f, 0, p.shell.decimal);
      return QString::fromStdString(row.text) == item->text(1) &&
             QString::fromStdString(row.value) == item->text(2);
    });
    QVERIFY2(known, qPrintable(item->text(1)));
  }
}

void FrmHinweiseTest::listsAgainAfterAChangeAndItsUndo() {
  Panel p;
  QVERIFY(p.open());
  const int r = p.r, c = p.line;
  const int rows = p.w->lstOffen->topLevelItemCount();
  const std::string before = p.saved();
  // At the fixture's own length the wall has no such finding, so its later appearance comes from
  // the change.
  QCOMPARE(p.rowOf(p.w->lstOffen, lint::rule::kLineTooLarge, r, c), -1);

  // Three changes in a row run the checks once, when the events are processed.
  const int runs = p.w->lintRuns();
  QVERIFY(p.shell.document().apply(p.longWall(300)));
  QVERIFY(p.shell.document().apply(p.longWall(350)));
  QVERIFY(p.shell.document().apply(p.longWall(400)));
  // Three applies without event processing leave the run count unchanged. One settle() then adds
  // exactly one run, so the three changes share one pass of the checks.
  QCOMPARE(p.w->lintRuns(), runs);
  p.settle();
  QCOMPARE(p.w->lintRuns(), runs + 1);
  const int row = p.rowOf(p.w->lstOffen, lint::rule::kLineTooLarge, r, c);
  QVERIFY(row >= 0);
  QCOMPARE(p.w->lstOffen->topLevelItem(row)->text(0), QStringLiteral("Warnung"));
  // With the default decimal point, 400 is shown as 400.00 m.
  QVERIFY(p.w->lstOffen->topLevelItem(row)->text(2).startsWith(QStringLiteral("400.00 m")));

  // Ctrl+Z typed in the panel undoes the project's changes; the finding goes.
  p.w->lstOffen->setFocus();
  // Three Ctrl+Z undo the 300, 350 and 400 changes, so the row count and the saved bytes must both
  // return to their first values.
  for (int k = 0; k < 3; ++k) ctrl(Qt::Key_Z);
  p.settle();
  QCOMPARE(p.rowOf(p.w->lstOffen, lint::rule::kLineTooLarge, r, c), -1);
  QCOMPARE(p.w->lstOffen->topLevelItemCount(), rows);
  QCOMPARE(p.saved(), before);
  // One Ctrl+Y redoes only the first change, 300 m, and the finding is expected at that length as
  // well.
  ctrl(Qt::Key_Y);
  p.settle();
  QVERIFY(p.rowOf(p.w->lstOffen, lint::rule::kLineTooLarge, r, c) >= 0);
}

void FrmHinweiseTest::enterOpensTheRoomOfTheFinding() {
  Panel p;
  const int r = p.r, c = p.line;
  // The change is made before the panel opens, so the finding must already be there when the panel
  // is first listed.
  QVERIFY(p.shell.document().apply(p.longWall(400)));
  QVERIFY(p.open());
  const int row = p.rowOf(p.w->lstOffen, lint::rule::kLineTooLarge, r, c);
  QVERIFY(row >= 0);
  p.w->lstOffen->setFocus();
  QTest::keyClick(p.w->lstOffen, Qt::Key_Home);
  // Home, then row presses of Down, lands the current item on the finding's row before Return.
  for (int k = 0; k < row; ++k) QTest::keyClick(p.w->lstOffen, Qt::Key_Down);
  QTest::keyClick(p.w->lstOffen, Qt::Key_Return);
  auto* editor = dynamic_cast<frmRaum*>(p.shell.manager.loaded(WindowId::frmRaum));
  QVERIFY(editor);
  QVERIFY(QTest::qWaitForWindowActive(editor));
  QCOMPARE(editor->txtR->text(), QString::number(r));
  // Once the editor has taken the room number, SelNr is back to 0.
  QCOMPARE(p.shell.s->app.SelNr, int16_t{0});  // taken by the editor
}

void FrmHinweiseTest::doubleClickOrEnterOpensTheComponentAndTheBasics() {
  Panel p;
  p.shell.manager.registerWindow(WindowId::frmKwert, [](Shell& s) { return new frmKwert(s); });
  p.shell.manager.registerWindow(WindowId::frmGrundlagen, [](Shell& s) { return new frmGrundlagen(s); });
  // A component that no room uses, and an empty zone.
  int n = kMaxComponent;
  while (n > 1 && p.shell.s->project.components[static_cast<size_t>(n)].isDefined()) --n;
  // n is the highest component number not yet defined, or 1. Naming it makes it defined but used
  // by no room.
  QVERIFY(p.shell.document().apply(edits::componentEdit(
      n, edits::componentLabel("Bezeichnung", "Désignation", n),
      [n](Session& s) { s.project.components[static_cast<size_t>(n)].Bauteilbez = "Dachfenster"; })));
  // A zone of one room number that no room has.
  int free = kMaxRoom;
  while (free > 1 && p.shell.s->project.rooms[static_cast<size_t>(free)].isUsed()) --free;
  QVERIFY(p.shell.s->project.basics.ZoneCount < kMaxZone);
  QVERIFY(p.shell.document().apply(edits::basicsEdit(edits::basicsLabel("Zone", "Zone"), [free](Session& s) {
    // The zone count is raised first, and the new count is the index of the new zone, with R1 and
    // R2 both set to free.
    const int z = ++s.project.basics.ZoneCount;
    Zone& zone = s.project.zones[static_cast<size_t>(z)];
    zone.Zon = "Leer";
    zone.R1 = zone.R2 = static_cast<int16_t>(free);
  })));
  QVERIFY(p.open());
  auto rowAbout = [&](const char* rule) {
    for (int i = 0; i < p.w->lstOffen->topLevelItemCount(); ++i) {
      const lint::Finding& f = p.w->findings()[static_cast<size_t>(
          p.w->lstOffen->topLevelItem(i)->data(0, Qt::UserRole).toULongLong())];
      // Item data under UserRole is an index into findings(). For component findings only number n
      // counts, so other unused components in the fixture are passed over.
      if (f.rule == rule && (f.subject != lint::Subject::Component || f.number == n)) return i;
    }
    return -1;
  };
  const int unused = rowAbout(lint::rule::kComponentUnused);
  QVERIFY(unused >= 0);
  p.w->lstOffen->setFocus();
  p.w->lstOffen->setCurrentItem(p.w->lstOffen->topLevelItem(unused));
  // Key_Enter is the keypad key, while the other tests use Return, so both keys are covered.
  QTest::keyClick(p.w->lstOffen, Qt::Key_Enter);  // the keypad's Enter
  auto* editor = dynamic_cast<frmKwert*>(p.shell.manager.loaded(WindowId::frmKwert));
  QVERIFY(editor);
  QVERIFY(QTest::qWaitForWindowActive(editor));
  QCOMPARE(editor->current(), n);

  // A double click on a finding of the building's basics opens the basics window.
  p.shell.manager.show(WindowId::frmHinweise);
  QVERIFY(QTest::qWaitForWindowActive(p.w));
  lint::Finding basics;
  basics.rule = lint::rule::kAirPermeability;
  // A bare finding with the air permeability rule must point to the basics window, which tests the
  // mapping the loop below relies on.
  QCOMPARE(lint::targetOf(basics).window, lint::FindingWindow::Basics);
  for (int i = 0; i < p.w->lstOffen->topLevelItemCount(); ++i) {
    const lint::Finding& f = p.w->findings()[static_cast<size_t>(
        p.w->lstOffen->topLevelItem(i)->data(0, Qt::UserRole).toULongLong())];
    if (lint::targetOf(f).window != lint::FindingWindow::Basics) continue;
    QTreeWidgetItem* item = p.w->lstOffen->topLevelItem(i);
    const QPoint at = p.w->lstOffen->visualItemRect(item).center();
    // The view takes a double click on the row it was pressed on: a click, then the double click.
    QTest::mouseClick(p.w->lstOffen->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(p.w->lstOffen->viewport(), Qt::LeftButton, {}, at);
    QVERIFY(p.shell.manager.loaded(WindowId::frmGrundlagen));
    // The first basics finding is enough. Falling through the loop means the project had none.
    return;
  }
  QFAIL("no finding about the basics");
}

void FrmHinweiseTest::silencingAsksForAReasonAndIsUndone() {
  Panel p;
  const int r = p.r, c = p.line;
  QVERIFY(p.shell.document().apply(p.longWall(400)));
  QVERIFY(p.open());
  const std::string before = p.saved();
  const int silencedRows = p.w->lstSilenced->topLevelItemCount();
  const int row = p.rowOf(p.w->lstOffen, lint::rule::kLineTooLarge, r, c);
  QVERIFY(row >= 0);
  p.w->lstOffen->setFocus();
  p.w->lstOffen->setCurrentItem(p.w->lstOffen->topLevelItem(row));

  // Delete asks for the reason; Escape takes the question back.
  QTest::keyClick(p.w->lstOffen, Qt::Key_Delete);
  // Delete does not silence at once: it moves focus to the reason field.
  QVERIFY(p.w->txtReason->hasFocus());
  QTest::keyClick(p.w->txtReason, Qt::Key_Escape);
  QVERIFY(p.w->lstOffen->hasFocus());
  QVERIFY(!p.w->txtReason->isEnabled());
  // Escape only takes the question back: focus returns to the list, the field is disabled and the
  // panel stays open.
  QVERIFY(p.w->isVisible());

  // A blank reason silences nothing.
  QTest::keyClick(p.w->lstOffen, Qt::Key_Delete);
  QTest::keyClicks(p.w->txtReason, QStringLiteral("   "));
  QTest::keyClick(p.w->txtReason, Qt::Key_Return);
  // A reason of spaces only is refused, and focus stays in the field with nothing silenced.
  QVERIFY(p.w->txtReason->hasFocus());
  QVERIFY(p.shell.s->project.silenced.empty());

  // The field still holds the spaces, so it is emptied before the real reason is typed.
  p.w->txtReason->clear();
  QTest::keyClicks(p.w->txtReason, QStringLiteral("Wand zum Treppenhaus"));
  QTest::keyClick(p.w->txtReason, Qt::Key_Return);
  p.settle();
  QCOMPARE(p.rowOf(p.w->lstOffen, lint::rule::kLineTooLarge, r, c), -1);
  const int moved = p.rowOf(p.w->lstSilenced, lint::rule::kLineTooLarge, r, c);
  QVERIFY(moved >= 0);
  QCOMPARE(p.w->lstSilenced->topLevelItem(moved)->text(2), QStringLiteral("Wand zum Treppenhaus"));
  QCOMPARE(p.w->lstSilenced->topLevelItemCount(), silencedRows + 1);
  QCOMPARE(p.shell.s->project.silenced.size(), size_t{1});
  // The count label ends with the number of silenced findings, here one more than before.
  QVERIFY(p.w->lblCount->text().endsWith(QStringLiteral(", %1 unterdrückt").arg(silencedRows + 1)));

  // Ctrl+Z brings it back to the open findings, and the file as it was.
  ctrl(Qt::Key_Z);
  p.settle();
  QVERIFY(p.rowOf(p.w->lstOffen, lint::rule::kLineTooLarge, r, c) >= 0);
  QCOMPARE(p.rowOf(p.w->lstSilenced, lint::rule::kLineTooLarge, r, c), -1);
  // Undoing the silencing restores the saved bytes, so silencing is stored in the project file.
  QCOMPARE(p.saved(), before);

  // Redo silences it again; Delete in the silenced list shows it again, as a change of its own.
  ctrl(Qt::Key_Y);
  p.settle();
  const int again = p.rowOf(p.w->lstSilenced, lint::rule::kLineTooLarge, r, c);
  QVERIFY(again >= 0);
  p.w->lstSilenced->setFocus();
  p.w->lstSilenced->setCurrentItem(p.w->lstSilenced->topLevelItem(again));
  // Delete in the silenced list shows the finding again as a new change. The bytes match the
  // start, yet there is an undo step, labelled with line before room.
  QTest::keyClick(p.w->lstSilenced, Qt::Key_Delete);
  p.settle();
  QVERIFY(p.rowOf(p.w->lstOffen, lint::rule::kLineTooLarge, r, c) >= 0);
  QCOMPARE(p.saved(), before);
  QVERIFY(p.shell.document().canUndo());
  QCOMPARE(QString::fromStdString(p.shell.document().undoLabel()->german),
           QStringLiteral("Hinweis wieder gezeigt Zeile %1, Raum %2").arg(c).arg(r));
}

void FrmHinweiseTest::frenchCaptionsAndRows() {
  Panel p(1);
  // With the comma decimal, 400 is shown as 400,00 m, and the row is found by its French room and
  // line wording.
  p.shell.decimal = ',';
  const int r = p.r, c = p.line;
  QVERIFY(p.shell.document().apply(p.longWall(400)));
  QVERIFY(p.open());
  QCOMPARE(p.w->windowTitle(), QStringLiteral("Remarques du contrôle de plausibilité"));
  QCOMPARE(p.w->cmdSilence->text(), QStringLiteral("&Masquer..."));
  QCOMPARE(p.w->lstOffen->headerItem()->text(2), QStringLiteral("Valeur"));
  bool found = false;
  for (int i = 0; i < p.w->lstOffen->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = p.w->lstOffen->topLevelItem(i);
    if (item->text(1).startsWith(QStringLiteral("Local %1 ").arg(r)) &&
        item->text(1).contains(QStringLiteral(", ligne %1:").arg(c)) &&
        item->text(2) == QStringLiteral("400,00 m")) {
      found = true;
      QCOMPARE(item->text(0), QStringLiteral("Attention"));
    }
  }
  QVERIFY(found);
}

QTEST_MAIN(FrmHinweiseTest)
#include "frmHinweise_test.moc"
