// The replacement offers of the component editor, typed by keyboard: a value
// the editor proposes is not the old value, and Enter on an offer (its
// default button) never changes the other components.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

#include "gui/components/frmKwert.h"
#include "test_shell.h"

using namespace mirta;
using namespace mirta::gui;
using mirta::gui::testing::TestShell;

namespace {

Component windowComponent(float ug, float uf, float psig, float g) {
  Component w;
  w.Bauteilbez = "Fenster";
  w.Wahl = 1;
  w.B = 1;
  w.G = g;
  w.Bmau = 1.2f;
  w.Hmau = 1.5f;
  w.Anzglas = 1;
  w.Bglas = 1.12f;
  w.Hglas = 1.36f;
  w.Lvrb = 4.96f;
  w.Uglas = ug;
  w.Urah = uf;
  w.Psivrb = psig;
  return w;
}

Component enteredU(float u, float g) {
  Component c;
  c.Bauteilbez = "Fenster U";
  c.Wahl = 2;
  c.B = 1;
  c.K = u;
  c.G = g;
  c.Fa1 = 0.7f;
  return c;
}

struct Editor {
  TestShell shell;
  frmKwert* w = nullptr;

  Component& comp(int n) { return shell.s->project.components[static_cast<size_t>(n)]; }
  bool open(int n) {
    shell.s->app.SelNr = static_cast<int16_t>(n);
    shell.manager.registerWindow(WindowId::frmKwert, [](Shell& s) { return new frmKwert(s); });
    w = static_cast<frmKwert*>(shell.manager.show(WindowId::frmKwert));
    if (!w || !QTest::qWaitForWindowActive(w)) return false;
    w->cboWahl->setFocus(Qt::OtherFocusReason);
    return true;
  }
  static QWidget* focus() { return QApplication::focusWidget(); }
  bool tabTo(QWidget* field) {
    for (int i = 0; i < 80 && focus() != field; ++i) QTest::keyClick(focus(), Qt::Key_Tab);
    return focus() == field;
  }
  void typeAndLeave(const QString& text) {
    auto* e = qobject_cast<QLineEdit*>(focus());
    QVERIFY(e);
    e->selectAll();
    QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Tab);
  }
};

}  // namespace

class FrmKwertReplacementTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void proposedPsigIsNotTheOldValue();
  void everyOfferDefaultsToNo_data();
  void everyOfferDefaultsToNo();
};

// Window 2 with an empty Psig: entering proposes 0.05, typing 0.06 offers
// nothing, window 1 keeps its 0.05. Leaving the window and coming back to the
// field in between changes nothing about that.
void FrmKwertReplacementTest::proposedPsigIsNotTheOldValue() {
  Editor e;
  e.comp(1) = windowComponent(1.1f, 1.4f, 0.05f, 0.5f);
  e.comp(2) = windowComponent(1.1f, 1.4f, 0.0f, 0.5f);
  QVERIFY(e.open(2));
  QVERIFY(e.tabTo(e.w->txtPsivrb));
  QCOMPARE(e.w->txtPsivrb->text(), QStringLiteral("0.05"));
  QWidget other;
  other.show();
  other.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&other));
  e.w->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(e.w));
  QCOMPARE(e.focus(), static_cast<QWidget*>(e.w->txtPsivrb));
  e.typeAndLeave(QStringLiteral("0.06"));
  QCOMPARE(e.shell.scripted.questions.size(), size_t{0});
  QCOMPARE(e.comp(2).Psivrb, 0.06f);
  QCOMPARE(e.comp(1).Psivrb, 0.05f);
}

// Each offer that would change other components: no answer given (Enter on
// the box) answers with the default, No, and the others stay as they were.
void FrmKwertReplacementTest::everyOfferDefaultsToNo_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("method");
  QTest::newRow("Ug") << "txtUglas"
                      << "1.0" << 1;
  QTest::newRow("Uf") << "txtUrah"
                      << "1.2" << 1;
  QTest::newRow("Psig") << "txtPsivrb"
                        << "0.04" << 1;
  QTest::newRow("g") << "txtG"
                     << "0.6" << 1;
  QTest::newRow("U") << "txtK"
                     << "1.1" << 2;
}

void FrmKwertReplacementTest::everyOfferDefaultsToNo() {
  QFETCH(QString, field);
  QFETCH(QString, typed);
  QFETCH(int, method);
  Editor e;
  for (int n : {1, 2})
    e.comp(n) = method == 1 ? windowComponent(1.1f, 1.4f, 0.05f, 0.5f) : enteredU(1.3f, 0.5f);
  const Component before = e.comp(2);
  QVERIFY(e.open(1));
  auto* edit = e.w->findChild<QLineEdit*>(field);
  QVERIFY(edit);
  QVERIFY(e.tabTo(edit));
  e.typeAndLeave(typed);
  QCOMPARE(e.shell.scripted.questions.size(), size_t{1});
  QCOMPARE(e.shell.scripted.questions[0].defaultAnswer, Answer::No);
  QCOMPARE(e.shell.scripted.questions[0].buttons, Buttons::YesNoCancel);
  const Component& other = e.comp(2);
  QCOMPARE(other.Uglas, before.Uglas);
  QCOMPARE(other.Urah, before.Urah);
  QCOMPARE(other.Psivrb, before.Psivrb);
  QCOMPARE(other.G, before.G);
  QCOMPARE(other.K, before.K);
}

QTEST_MAIN(FrmKwertReplacementTest)
#include "frmKwert_replacement_test.moc"
