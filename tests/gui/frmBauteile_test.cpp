// The component list frmBauteile: rows and totals, choosing a component,
// removing the components that no room uses, and the main window's routing.
#include "gui/components/frmBauteile.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "app/recalculate.h"
#include "building/building_calc.h"
#include "components/component_editor.h"
#include "gui/components/frmKwert.h"
#include "test_shell.h"

using namespace mirta;
using namespace mirta::gui;
using mirta::gui::testing::TestShell;

namespace {

// The fixture loads small_house.dh and registers factories for frmKwert and frmBauteile, so that
// manager.show and manager.loaded can build and find these two windows; w stays null until open is
// called.
struct List {
  TestShell shell;
  frmBauteile* w = nullptr;

  List() {
    shell.loadProject(std::string(MIRTA_FIXTURES) + "/small_house.dh");
    shell.manager.registerWindow(WindowId::frmKwert, [](Shell& s) { return new frmKwert(s); });
    shell.manager.registerWindow(WindowId::frmBauteile, [](Shell& s) { return new frmBauteile(s); });
  }
  // Succeeds only if the manager returns a window and it becomes active; the number test calls it
  // a second time to bring the list back after the editor took focus.
  bool open() {
    w = static_cast<frmBauteile*>(shell.manager.show(WindowId::frmBauteile));
    return w && QTest::qWaitForWindowActive(w);
  }
  // Requires i below the list's count, because item returns no row for an index past the end.
  QString row(int i) const { return w->lstBauteile->item(i)->text(); }
};

}  // namespace

class FrmBauteileTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void totalsOnlyAfterTheBuildingCalculation();
  void widerWindowShowsLongerDesignations();
  void choosingByNumberOrByRow();
  void removalAsksForEachUnusedComponent();
};

// With ResultsOk at 0, each row ends in 14 blanks where the totals go; after RecalculateAll sets
// ResultsOk to -1, activate re-fills the rows at the same width, and their last 7 characters hold
// a positive number.
void FrmBauteileTest::totalsOnlyAfterTheBuildingCalculation() {
  List l;
  l.shell.s->project.basics.ResultsOk = 0;
  QVERIFY(l.open());
  QVERIFY(l.w->windowTitle().endsWith(QStringLiteral("      Bauteile-Verzeichnis      MIRTA-54")));
  QVERIFY(l.w->lstBauteile->count() > 0);
  QVERIFY(l.w->lblTabko->text().startsWith(QStringLiteral("Art Bauteil")));
  const QString before = l.row(0);
  QVERIFY(before.endsWith(QString(14, QLatin1Char(' '))));
  QCOMPARE(RecalculateAll(*l.shell.s).result.outcome, BuildingOutcome::Completed);
  QCOMPARE(l.shell.s->project.basics.ResultsOk, int16_t(-1));
  l.w->activate();
  const QString after = l.row(0);
  QCOMPARE(after.size(), before.size());
  QVERIFY(!after.endsWith(QString(14, QLatin1Char(' '))));
  QVERIFY(after.right(7).trimmed().toInt() > 0);  // the loss of the component in the building
}

// The header and each row grow by the same number of characters, so the columns after the
// designation stay lined up under the header.
void FrmBauteileTest::widerWindowShowsLongerDesignations() {
  List l;
  QVERIFY(l.open());
  l.w->resize(600, 400);
  const auto header = l.w->lblTabko->text().size();
  const auto row = l.row(0).size();
  l.w->resize(1200, 400);
  const auto wider = l.w->lblTabko->text().size() - header;
  QVERIFY(wider > 0);
  QCOMPARE(l.row(0).size() - row, wider);  // the rows grow with the header
}

// Typing 400 leaves 150 in the field, and Return opens frmKwert on 150 and empties the field;
// without a typed number, Return on row 1 opens the number taken from the row's first three
// characters.
void FrmBauteileTest::choosingByNumberOrByRow() {
  List l;
  QVERIFY(l.open());
  // A typed number wins over the selected row; a number above 150 becomes 150.
  l.w->txtAr->setFocus();
  QTest::keyClicks(l.w->txtAr, QStringLiteral("400"));
  QCOMPARE(l.w->txtAr->text(), QStringLiteral("150"));
  QTest::keyClick(l.w->txtAr, Qt::Key_Return);
  auto* editor = dynamic_cast<frmKwert*>(l.shell.manager.loaded(WindowId::frmKwert));
  QVERIFY(editor && QTest::qWaitForWindowActive(editor));
  QCOMPARE(editor->current(), 150);
  QCOMPARE(l.w->txtAr->text(), QString());
  // Otherwise the selected row: the editor is loaded anew on that component.
  QVERIFY(l.open());
  l.w->lstBauteile->setFocus();
  l.w->lstBauteile->setCurrentRow(1);
  const int number = l.row(1).left(3).trimmed().toInt();
  QTest::keyClick(l.w->lstBauteile, Qt::Key_Return);
  editor = dynamic_cast<frmKwert*>(l.shell.manager.loaded(WindowId::frmKwert));
  QVERIFY(editor && QTest::qWaitForWindowActive(editor));
  QCOMPARE(editor->current(), number);
}

void FrmBauteileTest::removalAsksForEachUnusedComponent() {
  List l;
  Project& p = l.shell.s->project;
  int a = 0, b = 0;
  // Finds the first two undefined slots: a takes the first free n while it is still 0, then b
  // takes the next, and b ending non-zero stops the loop. For example, if slots 1 to 5 are
  // defined, then a is 6 and b is 7.
  for (int n = 1; n <= kMaxComponent && !b; ++n) {
    if (p.components[static_cast<size_t>(n)].isDefined()) continue;
    (a ? b : a) = n;
  }
  // Giving the two free slots a designation, and b a K value as well, makes them components that
  // no room of the fixture uses.
  p.components[static_cast<size_t>(a)].Bauteilbez = "Übrig eins";
  p.components[static_cast<size_t>(b)].Bauteilbez = "Übrig zwei";
  p.components[static_cast<size_t>(b)].K = 0.4f;
  QVERIFY(l.open());
  const int rows = l.w->lstBauteile->count();
  QVERIFY(l.w->cmdDelete->isEnabled());
  // No keeps the first, Yes removes the second.
  l.shell.scripted.answers = {Answer::No, Answer::Yes};
  l.w->cmdDelete->click();
  QCOMPARE(l.shell.scripted.questions.size(), size_t(2));
  QCOMPARE(l.shell.scripted.questions[0].title, QStringLiteral("Nicht benötigte Bauteile löschen"));
  QCOMPARE(l.shell.scripted.questions[0].text, QStringLiteral("%1  Übrig eins   löschen?").arg(a));
  QCOMPARE(l.shell.scripted.questions[0].defaultAnswer, Answer::No);
  QVERIFY(!p.components[static_cast<size_t>(b)].isDefined());
  QCOMPARE(l.w->lstBauteile->count(), rows - 1);
  QVERIFY(l.w->cmdDelete->isEnabled());
  QCOMPARE(l.shell.s->app.Modified, int16_t(-1));
  // The last unused one removed: the button is disabled.
  l.shell.scripted.answers = {Answer::Yes};
  l.w->cmdDelete->click();
  QVERIFY(!p.components[static_cast<size_t>(a)].isDefined());
  // Once a is also removed, no unused component is left, so the delete button turns off.
  QVERIFY(!l.w->cmdDelete->isEnabled());
}

QTEST_MAIN(FrmBauteileTest)
#include "frmBauteile_test.moc"
