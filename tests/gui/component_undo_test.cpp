// Undo and redo by keyboard in the component editor and the catalog editor:
// a component typed value by value is taken back to the saved file byte for
// byte and brought forward again; a replacement offer and a catalog insert
// are undone as one step each.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <string>

#include "components/component_list.h"
#include "gui/catalog/frmBaukat.h"
#include "gui/components/frmBauteile.h"
#include "gui/components/frmKwert.h"
#include "test_shell.h"

using namespace mirta;
using namespace mirta::gui;
using mirta::gui::testing::TestShell;

namespace {

std::string savedBytes(const Session& s) {
  std::string bytes, description;
  if (!WriteProjectBytes(s, bytes, description)) qWarning("%s", description.c_str());
  return bytes;
}

Component windowComponent(float ug) {
  Component w;
  w.Bauteilbez = "Fenster";
  w.Wahl = 1;
  w.B = 1;
  w.G = 0.5f;
  w.Bmau = 1.2f;
  w.Hmau = 1.5f;
  w.Anzglas = 1;
  w.Bglas = 1.12f;
  w.Hglas = 1.36f;
  w.Lvrb = 4.96f;
  w.Uglas = ug;
  w.Urah = 1.4f;
  w.Psivrb = 0.05f;
  return w;
}

struct Editor {
  TestShell shell;
  frmKwert* w = nullptr;

  Editor() { shell.loadProject(std::string(MIRTA_DATA) + "/Beispiel.dh"); }
  Component& comp(int n) { return shell.s->project.components[static_cast<size_t>(n)]; }
  int freeComponent() {
    for (int n = kMaxComponent; n >= 1; --n)
      if (!comp(n).isDefined()) return n;
    return 0;
  }
  bool open(int n) {
    shell.s->app.SelNr = static_cast<int16_t>(n);
    shell.manager.registerWindow(WindowId::frmKwert, [](Shell& s) { return new frmKwert(s); });
    w = static_cast<frmKwert*>(shell.manager.show(WindowId::frmKwert));
    if (!w || !QTest::qWaitForWindowActive(w)) return false;
    w->cboWahl->setFocus(Qt::OtherFocusReason);
    return w->current() == n;
  }
  static QWidget* focus() { return QApplication::focusWidget(); }
  bool tabTo(QWidget* field) {
    for (int i = 0; i < 80 && focus() != field; ++i) QTest::keyClick(focus(), Qt::Key_Tab);
    return focus() == field;
  }
  void type(QWidget* field, const QString& text) {
    QVERIFY(tabTo(field));
    auto* e = qobject_cast<QLineEdit*>(focus());
    QVERIFY(e);
    e->selectAll();
    QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Tab);
  }
  // Ctrl+Z (or Ctrl+Y) in the designation field until the history has no more steps; how many.
  int stepAll(bool undo) {
    w->txtBauteilbez->setFocus(Qt::OtherFocusReason);
    int steps = 0;
    while ((undo ? shell.document().canUndo() : shell.document().canRedo()) && steps < 100) {
      QTest::keyClick(focus(), undo ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
      ++steps;
    }
    return steps;
  }
};

}  // namespace

class ComponentUndoTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void typedComponentUndoneToTheStartAndRedoneToTheEnd();
  void replacementOfferIsOneStep();
  void catalogInsertUndoneInTheList();
  void removalUndoneInTheEditorShowsInTheList();
};

// A new layered component typed field by field: Ctrl+Z back to the start gives
// the saved file of before, Ctrl+Y to the end the file saved after typing; the
// window shows what the component holds at each end.
void ComponentUndoTest::typedComponentUndoneToTheStartAndRedoneToTheEnd() {
  Editor e;
  const int n = e.freeComponent();
  QVERIFY(n > 0);
  const std::string start = savedBytes(*e.shell.s);
  QVERIFY(e.open(n));
  e.type(e.w->txtBauteilbez, QStringLiteral("Testwand"));
  e.type(e.w->txtB, QStringLiteral("1"));
  e.type(e.w->txtCo[1], QStringLiteral("1"));
  e.type(e.w->txtD[1], QStringLiteral("0.2"));
  e.type(e.w->txtCo[2], QStringLiteral("2"));
  e.type(e.w->txtD[2], QStringLiteral("0.1"));
  QCOMPARE(e.comp(n).Bauteilbez, std::string("Testwand"));
  QVERIFY(e.comp(n).K > 0);
  const std::string end = savedBytes(*e.shell.s);
  QVERIFY(end != start);
  const QString shownValue = e.w->txtK->text();

  QVERIFY(e.stepAll(true) >= 6);
  QCOMPARE(savedBytes(*e.shell.s) == start, true);
  QVERIFY(!e.comp(n).isDefined());
  QCOMPARE(e.w->txtBauteilbez->text(), QString());
  QCOMPARE(e.w->txtCo[1]->text(), QString());
  QCOMPARE(e.shell.s->app.Modified, int16_t(0));

  QVERIFY(e.stepAll(false) >= 6);
  QCOMPARE(savedBytes(*e.shell.s) == end, true);
  QCOMPARE(e.w->txtBauteilbez->text(), QStringLiteral("Testwand"));
  QCOMPARE(e.w->txtD[2]->text(), QStringLiteral("0.1"));
  QCOMPARE(e.w->txtK->text(), shownValue);
  QCOMPARE(e.shell.s->app.Modified, int16_t(-1));
}

// Ug of window 1 typed and the offer answered Yes: window 2 gets the value. The
// first Ctrl+Z takes back the replacement only, the second the typed Ug; Ctrl+Y
// twice brings both back.
void ComponentUndoTest::replacementOfferIsOneStep() {
  Editor e;
  const int a = e.freeComponent();
  QVERIFY(a > 1);
  const int b = a - 1;
  QVERIFY(!e.comp(b).isDefined());
  e.comp(a) = windowComponent(1.1f);
  e.comp(b) = windowComponent(1.1f);
  QVERIFY(e.open(a));
  // The components set up here were never calculated: what opening the window
  // calculated is the saved state the offer starts from.
  e.shell.document().reset();
  const std::string start = savedBytes(*e.shell.s);
  e.shell.scripted.answers = {Answer::Yes};
  e.type(e.w->txtUglas, QStringLiteral("0.7"));
  QCOMPARE(e.shell.scripted.questions.size(), size_t{1});
  QCOMPARE(e.comp(b).Uglas, 0.7f);
  const std::string end = savedBytes(*e.shell.s);

  e.w->txtBauteilbez->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(e.focus(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(e.comp(b).Uglas, 1.1f);
  QCOMPARE(e.comp(a).Uglas, 0.7f);
  QCOMPARE(e.w->txtUglas->text(), QStringLiteral("0.7"));
  QTest::keyClick(e.focus(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(e.comp(a).Uglas, 1.1f);
  QCOMPARE(e.w->txtUglas->text(), QStringLiteral("1.1"));
  QCOMPARE(savedBytes(*e.shell.s) == start, true);
  QVERIFY(!e.shell.document().canUndo());

  QTest::keyClick(e.focus(), Qt::Key_Y, Qt::ControlModifier);
  QTest::keyClick(e.focus(), Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(savedBytes(*e.shell.s) == end, true);
  QCOMPARE(e.comp(b).Uglas, 0.7f);
}

// Insert in the catalog list (no project file open), answered Yes: Ctrl+Z puts
// the catalog and the components back and the list shows it; Ctrl+Y inserts again.
void ComponentUndoTest::catalogInsertUndoneInTheList() {
  TestShell shell;
  shell.loadProject(std::string(MIRTA_DATA) + "/Beispiel.dh");
  shell.s->app.FileTitle.clear();
  const std::string start = savedBytes(*shell.s);
  frmBaukat w(shell);
  w.show();
  QVERIFY(QTest::qWaitForWindowActive(&w));
  w.lstBaukat->setFocus();
  int row = -1;
  for (int i = 0; i < w.lstBaukat->count() && row < 0; ++i)
    if (w.lstBaukat->item(i)->text().startsWith(QStringLiteral("   2 "))) row = i;
  QVERIFY(row >= 0);
  const QString before = w.lstBaukat->item(row)->text();
  w.lstBaukat->setCurrentRow(row);
  shell.scripted.answers = {Answer::Yes};
  QTest::keyClick(w.lstBaukat, Qt::Key_Insert);
  QCOMPARE(shell.s->project.materials[2].Mat, std::string(">"));
  QVERIFY(w.lstBaukat->item(row)->text() != before);
  QCOMPARE(shell.document().undoLabel()->german, std::string("Baustoff 2 einfügen"));
  const std::string end = savedBytes(*shell.s);

  QTest::keyClick(w.lstBaukat, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(savedBytes(*shell.s) == start, true);
  QCOMPARE(w.lstBaukat->item(row)->text(), before);
  QCOMPARE(shell.s->app.Modified, int16_t(0));

  QTest::keyClick(w.lstBaukat, Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(savedBytes(*shell.s) == end, true);
  QVERIFY(w.lstBaukat->item(row)->text() != before);
}

// An unused component removed in the component list, undone by Ctrl+Z in the
// component editor: the component is back, and the list shows it again.
void ComponentUndoTest::removalUndoneInTheEditorShowsInTheList() {
  Editor e;
  const int n = e.freeComponent();
  QVERIFY(n > 0);
  e.comp(n) = windowComponent(1.3f);
  e.comp(n).Bauteilbez = "Unbenutzt";
  e.shell.document().reset();
  QVERIFY(e.open(n));
  e.shell.document().reset();
  const std::string start = savedBytes(*e.shell.s);
  e.shell.manager.registerWindow(WindowId::frmBauteile, [](Shell& s) { return new frmBauteile(s); });
  auto* list = static_cast<frmBauteile*>(e.shell.manager.show(WindowId::frmBauteile));
  QVERIFY(list && QTest::qWaitForWindowActive(list));
  const int rows = list->lstBauteile->count();
  // Every unused component is asked for: Yes for this one only.
  for (int k : unusedComponents(e.shell.s->project))
    e.shell.scripted.answers.push_back(k == n ? Answer::Yes : Answer::No);
  list->cmdDelete->click();
  QVERIFY(!e.comp(n).isDefined());
  QCOMPARE(list->lstBauteile->count(), rows - 1);

  e.w->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(e.w));
  e.w->txtBauteilbez->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(e.focus(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(e.comp(n).Bauteilbez, std::string("Unbenutzt"));
  QCOMPARE(e.w->txtBauteilbez->text(), QStringLiteral("Unbenutzt"));
  QCOMPARE(list->lstBauteile->count(), rows);
  QCOMPARE(savedBytes(*e.shell.s) == start, true);
}

QTEST_MAIN(ComponentUndoTest)
#include "component_undo_test.moc"
