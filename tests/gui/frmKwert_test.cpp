// The component editor frmKwert driven by keyboard: layered and window
// components typed field by field, the method groups, the copy box, the
// layer rows, the change rule and the replacement offers.
#include "gui/components/frmKwert.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "components/component_calc.h"
#include "components/component_display.h"
#include "gui/components/window_sketch.h"
#include "test_shell.h"

using namespace mirta;
using namespace mirta::gui;
using mirta::gui::testing::TestShell;

namespace {

// Types text key by key; characters outside ASCII (ä, é, Ω) as key events carrying their text.
void typeKeys(QWidget* w, const QString& text) {
  for (const QChar ch : text) {
    if (ch.unicode() < 128) {
      QTest::keyClick(w, static_cast<char>(ch.unicode()));
    } else {
      QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
  }
}

// A small catalog: enough for a timber-frame wall and a basement wall.
void addCatalog(Session& s) {
  auto add = [&](int code, const char* name, int16_t rho, float la, const char* remark = "") {
    Material& m = s.project.materials[static_cast<size_t>(code)];
    m.Mat = name;
    m.Rho = rho;
    m.La = la;
    m.Matbem = remark;
  };
  add(1, "Gipskartonplatte", 900, 0.25f, "DIN 4108-4");
  add(2, "Holz (Fichte)", 450, 0.13f);
  add(3, "Mineralwolle", 30, 0.04f);
  add(4, "Holzfaserplatte", 250, 0.05f);
  add(5, "Beton", 2400, 2.3f);
  add(6, "Erdreich", 2000, 2.0f);
}

struct Editor {
  TestShell shell;
  frmKwert* w = nullptr;

  explicit Editor(int sprak = 0, int selNr = 0) {
    shell.s->settings.Sprak = static_cast<int16_t>(sprak);
    addCatalog(*shell.s);
    shell.s->app.SelNr = static_cast<int16_t>(selNr);
  }
  Component& comp(int n) { return shell.s->project.components[static_cast<size_t>(n)]; }
  Component& comp() { return comp(w->current()); }
  bool open() {
    shell.manager.registerWindow(WindowId::frmKwert, [](Shell& s) { return new frmKwert(s); });
    w = static_cast<frmKwert*>(shell.manager.show(WindowId::frmKwert));
    if (!w || !QTest::qWaitForWindowActive(w)) return false;
    w->cboWahl->setFocus(Qt::OtherFocusReason);
    return true;
  }
  // Types text into the focused field (replacing its selected text) and leaves it with Tab.
  void type(const QString& text, Qt::Key leave = Qt::Key_Tab) {
    QWidget* f = QApplication::focusWidget();
    QVERIFY(f);
    if (auto* e = qobject_cast<QLineEdit*>(f)) e->selectAll();
    if (!text.isEmpty()) typeKeys(f, text);
    QTest::keyClick(f, leave);
  }
  void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), k, m);
  }
  QWidget* focus() const { return QApplication::focusWidget(); }
};

// Stands in for the lookup list: answers with a fixed line and closes.
class FakeLookup final : public QWidget {
 public:
  FakeLookup(Session& s, std::string answer) : s_(s), answer_(std::move(answer)) {}
  std::vector<std::string>* keys = nullptr;

 protected:
  void showEvent(QShowEvent* e) override {
    QWidget::showEvent(e);
    if (keys) keys->push_back(s_.app.Handover);
    s_.app.Handover = answer_;
    QTimer::singleShot(0, this, &QWidget::close);
  }

 private:
  Session& s_;
  std::string answer_;
};

}  // namespace

class FrmKwertTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void twoSectionTimberWallTypedLayerByLayer();
  void windowFromTheProposedDefaults();
  void eachMethodShowsItsGroups();
  void copyBoxClearsAndOverwrites();
  void codeZeroInRow3HidesTheRowsBelow();
  void layerRowsInsertedAndDeleted();
  void fingerprintRule();
  void replacementOfferChangesFourComponents();
  void navigationWrapsAround();
  void badInputNeverStoresNonsense();
  void frenchCaptionsAndHelpLines();
  void lookupListsGiveCodeAndEquivalentThickness();
};

void FrmKwertTest::twoSectionTimberWallTypedLayerByLayer() {
  Editor e(0, 7);
  QVERIFY(e.open());
  QCOMPARE(e.w->current(), 7);
  QCOMPARE(e.w->txtAr->text(), QStringLiteral("7"));
  QCOMPARE(e.w->windowTitle(), QStringLiteral("      Definition Bauteil      MIRTA-54"));
  e.key(Qt::Key_Tab);  // the copy box is not in the Tab chain
  QCOMPARE(e.focus(), e.w->txtBauteilbez);
  e.type(QStringLiteral("Holzständerwand"));
  QCOMPARE(e.focus(), e.w->txtB);
  e.type(QStringLiteral("1"));
  QCOMPARE(e.comp().R[10][0], 0.04f);  // an outside wall gets Rse 0.04
  QCOMPARE(e.focus(), e.w->txtFa1);    // g is hidden for a layered wall
  e.type(QStringLiteral("0.8+0.05"));  // an expression
  QCOMPARE(e.comp().Fa1, 0.85f);
  QVERIFY(e.w->txtR[21]->isVisibleTo(e.w));  // section 2 shows
  QCOMPARE(e.w->lblFa2->text(), QStringLiteral("0.15"));
  QCOMPARE(e.focus(), e.w->txtR[0]);
  e.type(QStringLiteral("0.13"));
  const struct {
    const char* code;
    const char* d;
    const char* code2;
  } layers[] = {{"1", "0.0125", "1"}, {"3", "0.16", "2"}, {"4", "0.06", "4"}};
  int row = 1;
  for (const auto& l : layers) {
    QCOMPARE(e.focus(), e.w->txtCo[row++]);
    e.type(QString::fromLatin1(l.code));
    e.type(QString::fromLatin1(l.d));  // the thickness opened as soon as the code was stored
    e.type(QString::fromLatin1(l.code2));
  }
  QCOMPARE(e.w->txtMat[2]->text(), QStringLiteral("Mineralwolle"));
  QCOMPARE(e.w->txtMat[22]->text(), QStringLiteral("Holz (Fichte)"));
  QCOMPARE(e.w->txtMat[1]->toolTip(), QStringLiteral("Gipskartonplatte  DIN 4108-4"));
  QVERIFY(e.w->txtCo[4]->isEnabled());
  QVERIFY(!e.w->txtCo[5]->isEnabled());
  QVERIFY(!e.w->txtD[4]->isEnabled());

  // The same wall built directly and calculated by the core.
  Component ref;
  ref.Bauteilbez = "Holzständerwand";
  ref.B = 1;
  ref.Fa1 = 0.85f;
  ref.R[0][0] = 0.13f;
  ref.R[10][0] = 0.04f;
  const int16_t codes[4][2] = {{0, 0}, {1, 1}, {3, 2}, {4, 4}};
  const float d[4] = {0, 0.0125f, 0.16f, 0.06f};
  for (int j = 1; j <= 3; ++j) {
    ref.Co[j][0] = codes[j][0];
    ref.Co[j][1] = codes[j][1];
    ref.D[j] = d[j];
  }
  Session s;
  addCatalog(s);
  s.project.components[1] = ref;
  MessageSink sink;
  Ncalc(s, 1, sink, CalcMode::Interactive);
  const Component& expected = s.project.components[1];
  QVERIFY(expected.K > 0.2f && expected.K < 0.3f);
  QCOMPARE(e.comp().K, expected.K);
  QCOMPARE(e.comp().Status, int16_t(-1));
  QCOMPARE(e.w->txtK->text(), QString::fromStdString(componentValueText(expected)).trimmed());
  QCOMPARE(e.w->txtRtb[1]->text(), QString::fromStdString(resistanceText(expected.Rtb[1])));
  QVERIFY(e.w->lblRoru->text().startsWith(QStringLiteral(" Ro[m2K/W]")));
  QCOMPARE(e.w->lblMeld->text(), QString());
  QCOMPARE(e.shell.s->app.Modified, int16_t(-1));
}

void FrmKwertTest::windowFromTheProposedDefaults() {
  Editor e(0, 3);
  QVERIFY(e.open());
  e.key(Qt::Key_Down);  // method "2  U Fenster rechnen"
  QCOMPARE(e.comp().Wahl, int16_t(1));
  QVERIFY(e.w->windowBox->isVisibleTo(e.w));
  QVERIFY(!e.w->layerBox->isVisibleTo(e.w));
  e.key(Qt::Key_Tab);
  e.type(QStringLiteral("Fenster Süd"));
  e.type(QStringLiteral("1"));    // B
  e.type(QStringLiteral("0.5"));  // g
  QCOMPARE(e.focus(), e.w->txtBmau);
  e.type(QStringLiteral("1.2"));
  e.type(QStringLiteral("1.5"));  // Hw
  e.type(QStringLiteral("1.0"));  // Ug
  QCOMPARE(e.focus(), e.w->txtAnzglas);
  QCOMPARE(e.w->txtAnzglas->text(), QStringLiteral("1"));
  e.type(QString());  // ng 1 taken as proposed
  QCOMPARE(e.w->txtBglas->text(), QStringLiteral("1.12"));
  e.type(QString());
  QCOMPARE(e.w->txtHglas->text(), QStringLiteral("1.36"));
  e.type(QString());
  e.type(QStringLiteral("1.4"));  // Uf
  QCOMPARE(e.w->txtPsivrb->text(), QStringLiteral("0.05"));
  e.type(QString());
  QCOMPARE(e.w->txtLvrb->text(), QStringLiteral("4.96"));
  e.type(QString());
  const Component& c = e.comp();
  QCOMPARE(c.Lvrb, 4.96f);
  // U = (0.38752 + 1.5232 + 0.248) / 1.8
  QVERIFY(std::abs(c.K - 1.1993f) < 1e-4f);
  QCOMPARE(e.w->txtK->text(), QStringLiteral("1.20"));
  QCOMPARE(e.w->lblFaglas->text(), QStringLiteral(" 0.85"));
  QCOMPARE(e.w->lblFarah->text(), QStringLiteral(" 0.15"));
  QCOMPARE(c.Status, int16_t(-1));
  e.w->picSketch->grab();
  QCOMPARE(e.w->picSketch->drawnRects(), 4);  // two rails, two stiles
  // Panes that do not fit the opening: no sketch.
  e.w->txtBglas->setFocus();
  e.type(QStringLiteral("1.3"));
  e.w->picSketch->grab();
  QCOMPARE(e.w->picSketch->drawnRects(), 0);
}

void FrmKwertTest::eachMethodShowsItsGroups() {
  Editor e(0, 1);
  e.comp(1).Bauteilbez = "Probe";
  QVERIFY(e.open());
  const struct {
    int16_t wahl, erdwahl;
    bool layers, window, ground, g, editable;
    const char* caption;
  } methods[] = {
      {0, 0, true, false, false, false, false, "U [W/m2K]"},
      {1, 0, false, true, false, true, false, "U [W/m2K]"},
      {2, 0, false, false, false, true, true, "U [W/m2K]"},
      {3, 0, false, false, false, false, true, "Psi [W/mK]"},
      {4, 0, false, false, false, false, true, "Chi [W/K]"},
      {5, 0, true, false, true, false, false, "U [W/m2K]"},
      {5, 1, true, false, true, false, false, "U [W/m2K]"},
      {5, 2, true, false, true, false, false, "U [W/m2K]"},
      {5, 3, true, false, true, false, false, "U [W/m2K]"},
  };
  for (int i = 0; i < 9; ++i) {
    const auto& m = methods[i];
    if (i > 0) e.key(Qt::Key_Down);
    QCOMPARE(e.focus(), e.w->cboWahl);
    QCOMPARE(e.comp().Wahl, m.wahl);
    QCOMPARE(e.comp().Erdwahl, m.erdwahl);
    QCOMPARE(e.w->layerBox->isVisibleTo(e.w), m.layers);
    QCOMPARE(e.w->windowBox->isVisibleTo(e.w), m.window);
    QCOMPARE(e.w->groundBox->isVisibleTo(e.w), m.ground);
    QCOMPARE(e.w->txtG->isVisibleTo(e.w), m.g);
    QCOMPARE(e.w->txtK->isReadOnly(), !m.editable);
    QCOMPARE(e.w->lblK->text(), QString::fromLatin1(m.caption));
  }
  // 6.4: the wall fields; z editable again, the edge fields gone.
  QVERIFY(e.w->txtDeqb->isVisibleTo(e.w));
  QVERIFY(!e.w->txtLbo->isVisibleTo(e.w));
  QVERIFY(!e.w->txtDrand->isVisibleTo(e.w));
  QVERIFY(e.w->txtZue->isEnabled());
  QCOMPARE(e.w->lblDeq->text(), QStringLiteral("dw [m]"));
  // Choosing a method marks the project modified at once.
  QCOMPARE(e.shell.s->app.Modified, int16_t(-1));
}

void FrmKwertTest::copyBoxClearsAndOverwrites() {
  Editor e(0, 2);
  Component& source = e.comp(5);
  source.Bauteilbez = "Decke";
  source.K = 0.3f;
  source.Wahl = 2;
  source.B = 0.5f;
  Component& target = e.comp(2);
  target.Bauteilbez = "Dach";
  target.Wahl = 2;
  target.K = 0.2f;
  target.B = 1;
  QVERIFY(e.open());
  QCOMPARE(e.w->cboKopie->count(), 2);  // " Löschen" and component 5
  QCOMPARE(e.w->cboKopie->itemText(1), QStringLiteral("5  Decke"));

  // Passing through the box without a choice offers to clear; Cancel keeps the component.
  e.shell.scripted.answers = {Answer::Cancel};
  e.key(Qt::Key_K, Qt::AltModifier);  // the caption "&Kopieren"
  QCOMPARE(e.focus(), e.w->cboKopie);
  e.key(Qt::Key_Tab);
  QCOMPARE(e.shell.scripted.questions.size(), size_t(1));
  QCOMPARE(e.shell.scripted.questions[0].text, QStringLiteral("Diesen Bauteil überschreiben?"));
  QCOMPARE(e.comp(2).Bauteilbez, std::string("Dach"));

  // Component 5 chosen and confirmed: copied, and the project counts as modified.
  e.shell.scripted.answers = {Answer::Ok};
  e.key(Qt::Key_K, Qt::AltModifier);  // the caption "&Kopieren"
  QCOMPARE(e.focus(), e.w->cboKopie);
  e.key(Qt::Key_Down);
  e.key(Qt::Key_Tab);
  QCOMPARE(e.comp(2).Bauteilbez, std::string("Decke"));
  QCOMPARE(e.comp(2).B, 0.5f);
  QCOMPARE(e.w->txtBauteilbez->text(), QStringLiteral("Decke"));
  QCOMPARE(e.w->cboKopie->currentIndex(), 0);
  QCOMPARE(e.shell.s->app.Modified, int16_t(-1));

  // A component without a value is cleared without a question.
  e.comp(2).K = 0;
  e.w->cboWahl->setFocus();
  e.shell.scripted.clearRecords();
  e.key(Qt::Key_K, Qt::AltModifier);  // the caption "&Kopieren"
  QCOMPARE(e.focus(), e.w->cboKopie);
  e.key(Qt::Key_Tab);
  QVERIFY(e.shell.scripted.questions.empty());
  QVERIFY(!e.comp(2).isDefined());
  QCOMPARE(e.w->txtBauteilbez->text(), QString());
}

void FrmKwertTest::codeZeroInRow3HidesTheRowsBelow() {
  Editor e(0, 4);
  Component& c = e.comp(4);
  c.Bauteilbez = "Wand";
  c.B = 1;
  c.R[0][0] = 0.13f;
  c.R[10][0] = 0.04f;
  const int16_t codes[] = {0, 1, 5, 3, 4, 1};
  for (int j = 1; j <= 5; ++j) {
    c.Co[j][0] = codes[j];
    c.D[j] = 0.1f;
  }
  QVERIFY(e.open());
  QCOMPARE(e.comp().Anzschicht, int16_t(5));
  const float five = e.comp().K;
  e.w->txtCo[3]->setFocus();
  e.type(QStringLiteral("0"));
  QCOMPARE(e.comp().Anzschicht, int16_t(2));
  for (int j : {3, 4, 5}) QCOMPARE(e.w->txtCo[j]->text(), QString());
  QVERIFY(e.w->txtCo[3]->isEnabled());
  QVERIFY(!e.w->txtCo[4]->isEnabled());
  QVERIFY(!e.w->txtD[3]->isEnabled());
  QCOMPARE(e.comp().Co[4][0], int16_t(4));  // kept in the record
  QVERIFY(e.comp().K > five);
  e.w->txtCo[3]->setFocus();
  e.type(QStringLiteral("3"));
  QCOMPARE(e.comp().Anzschicht, int16_t(5));
  QCOMPARE(e.w->txtCo[5]->text(), QStringLiteral("1"));
  QCOMPARE(e.w->txtD[5]->text(), QStringLiteral("0.1"));
  QCOMPARE(e.comp().K, five);
}

void FrmKwertTest::layerRowsInsertedAndDeleted() {
  Editor e(0, 4);
  Component& c = e.comp(4);
  c.Bauteilbez = "Wand";
  c.B = 1;
  c.R[0][0] = 0.13f;
  c.R[10][0] = 0.04f;
  for (int j = 1; j <= 3; ++j) {
    c.Co[j][0] = static_cast<int16_t>(j);
    c.D[j] = 0.01f * j;
  }
  QVERIFY(e.open());
  // The component set up here was never calculated: opening it calculates K,
  // which is a change of what the file saves. Saved now, so that the row
  // operation below is what makes the project modified.
  e.shell.document().markSaved();
  e.w->txtCo[2]->setFocus();
  QCOMPARE(e.shell.s->app.Modified, int16_t(0));
  e.key(Qt::Key_F6);  // insert an empty row 2
  QCOMPARE(e.comp().Co[3][0], int16_t(2));
  QCOMPARE(e.shell.s->app.Modified, int16_t(-1));
  QCOMPARE(e.w->txtCo[2]->text(), QString());
  QCOMPARE(e.w->txtCo[3]->text(), QString());  // hidden behind the empty row
  QCOMPARE(e.focus(), e.w->txtCo[2]);
  e.key(Qt::Key_F5);  // and delete it again
  QCOMPARE(e.comp().Co[2][0], int16_t(2));
  QCOMPARE(e.w->txtCo[3]->text(), QStringLiteral("3"));
  QCOMPARE(e.w->txtD[3]->text(), QStringLiteral("0.03"));

  // The row button ">" inserts and puts the focus into the empty row; leaving
  // it empty changes nothing.
  const int16_t status = e.comp().Status;
  e.w->cmdIns[1]->click();
  QCOMPARE(e.focus(), e.w->txtCo[1]);
  QCOMPARE(e.comp().Co[2][0], int16_t(1));
  e.key(Qt::Key_Tab);
  QCOMPARE(e.comp().Status, status);
  e.w->cmdDel[1]->click();
  QCOMPARE(e.comp().Co[1][0], int16_t(1));
  QCOMPARE(e.w->txtCo[1]->text(), QStringLiteral("1"));
}

void FrmKwertTest::fingerprintRule() {
  Editor e(0, 6);
  Component& c = e.comp(6);
  c.Bauteilbez = "Wand";
  c.Wahl = 2;
  c.K = 0.3f;
  c.B = 1;
  auto& rooms = e.shell.s->project.rooms;
  rooms[3].LineMax = 1;
  rooms[3].lines[1].Art = 6;
  rooms[3].RoomOk = -1;
  rooms[4].LineMax = 1;
  rooms[4].lines[1].Art = 7;
  rooms[4].RoomOk = -1;
  e.shell.s->project.basics.ResultsOk = -1;
  QVERIFY(e.open());
  e.key(Qt::Key_Tab);
  e.type(QStringLiteral("Wxyz"));  // only later characters change
  QCOMPARE(e.comp().Bauteilbez, std::string("Wxyz"));
  // A rename is a change of the project (closing asks), but no result is stale.
  QCOMPARE(e.shell.s->app.Modified, int16_t(-1));
  QCOMPARE(e.shell.s->project.basics.ResultsOk, int16_t(-1));
  e.w->txtBauteilbez->setFocus();
  e.type(QStringLiteral("Außenwand \"alt\""));  // first character; cut before the quote
  QCOMPARE(e.comp().Bauteilbez, std::string("Außenwand "));
  QCOMPARE(e.shell.s->app.Modified, int16_t(-1));
  QCOMPARE(e.shell.s->project.basics.ResultsOk, int16_t(0));
  QCOMPARE(rooms[3].RoomOk, int16_t(0));
  QCOMPARE(rooms[4].RoomOk, int16_t(-1));
}

void FrmKwertTest::replacementOfferChangesFourComponents() {
  Editor e(0, 1);
  for (int n : {1, 2, 3, 4, 5}) {
    Component& w = e.comp(n);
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
    w.Urah = 1.4f;
    w.Psivrb = 0.05f;
    w.Uglas = n == 5 ? 1.1005f : 1.1f;
  }
  e.comp(6) = e.comp(1);
  e.comp(6).Uglas = 1.3f;
  QVERIFY(e.open());
  e.shell.scripted.answers = {Answer::Yes};
  e.w->txtUglas->setFocus();
  e.type(QStringLiteral("1.0"));
  QCOMPARE(e.shell.scripted.questions.size(), size_t(1));
  const Question& q = e.shell.scripted.questions[0];
  QCOMPARE(q.title, QStringLiteral("Glas-Ug-Werte ersetzen"));
  QCOMPARE(q.buttons, Buttons::YesNoCancel);
  QCOMPARE(q.text,
           QStringLiteral("Sie haben den bisherigen Wert Ug=1.1 durch 1 ersetzt.  Bei den anderen Fenstern "
                          "Ug=1.1 ebenfalls durch 1 ersetzen ?"));
  for (int n : {2, 3, 4, 5}) {
    QCOMPARE(e.comp(n).Uglas, 1.0f);
    QCOMPARE(e.comp(n).K, e.comp(1).K);  // recalculated
  }
  QCOMPARE(e.comp(6).Uglas, 1.3f);
  // Leaving the field again asks nothing more; No leaves the others alone.
  e.w->txtUglas->setFocus();
  e.key(Qt::Key_Tab);
  QCOMPARE(e.shell.scripted.questions.size(), size_t(1));
  e.shell.scripted.answers = {Answer::No};
  e.w->txtUrah->setFocus();
  e.type(QStringLiteral("1.3"));
  QCOMPARE(e.shell.scripted.questions.size(), size_t(2));
  QCOMPARE(e.comp(2).Urah, 1.4f);
}

void FrmKwertTest::navigationWrapsAround() {
  Editor e(0, 150);
  QVERIFY(e.open());
  e.w->cmdNext->click();
  QCOMPARE(e.w->current(), 1);
  QCOMPARE(e.w->txtAr->text(), QStringLiteral("1"));
  QCOMPARE(e.focus(), e.w->cboWahl);
  e.w->cmdPrev->click();
  QCOMPARE(e.w->current(), 150);
  // Losing the activation runs the autosave rule.
  QWidget other;
  other.show();
  other.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&other));
  QVERIFY(e.shell.autosaveChecks > 0);
}

void FrmKwertTest::badInputNeverStoresNonsense() {
  Editor e(0, 8);
  e.comp(8).Bauteilbez = "Wand";
  e.comp(8).Co[1][0] = 5;
  QVERIFY(e.open());
  e.key(Qt::Key_Tab);
  // A character the project file cannot hold is refused as it is typed.
  typeKeys(e.focus(), QStringLiteral("Wand Ω"));
  QCOMPARE(e.w->txtBauteilbez->text(), QStringLiteral("Wand "));
  QVERIFY(e.w->lblMeld->text().contains(QStringLiteral("Ω")));
  e.key(Qt::Key_Tab);
  Component& c = e.comp();
  const struct {
    QLineEdit* field;
    const float* value;
    const char* typed;
    float stored;
    const char* shown;
  } cases[] = {
      {e.w->txtB, &c.B, "abc", 0.f, "0"},
      {e.w->txtB, &c.B, "1e40", 1.f, "1"},
      {e.w->txtB, &c.B, "-3", 0.f, "0"},
      {e.w->txtFa1, &c.Fa1, "0.5", 0.5f, "0.5"},
      {e.w->txtFa1, &c.Fa1, "1", 0.f, ""},  // one section
      {e.w->txtFa1, &c.Fa1, "(2+3)", 0.f, ""},
      {e.w->txtR[0], &c.R[0][0], "x", 0.f, "0"},
      {e.w->txtD[1], &c.D[1], "zwei", 0.f, ""},
      {e.w->txtD[1], &c.D[1], "0.1+0.2", 0.f, ""},  // no expressions in a thickness
  };
  for (const auto& k : cases) {
    k.field->setFocus();
    QCOMPARE(e.focus(), k.field);
    e.type(QString::fromUtf8(k.typed));
    QCOMPARE(*k.value, k.stored);
    QCOMPARE(k.field->text(), QString::fromLatin1(k.shown));
  }
  // A number beyond single precision keeps the old thickness, and the error line says so.
  e.w->txtD[1]->setFocus();
  e.type(QStringLiteral("0.2"));
  e.w->txtD[1]->setFocus();
  e.type(QStringLiteral("1e40"));
  QCOMPARE(e.comp().D[1], 0.2f);
  QCOMPARE(e.w->txtD[1]->text(), QStringLiteral("0.2"));
  QVERIFY(e.w->lblMeld->text().contains(QStringLiteral("alter Wert")));
  for (float v : {c.B, c.Fa1, c.R[0][0], c.D[1], c.K}) QVERIFY(std::isfinite(v));
  // A huge code becomes 1200, a negative one empties the field.
  e.w->txtCo[1]->setFocus();
  e.type(QStringLiteral("99999"));
  QCOMPARE(e.comp().Co[1][0], int16_t(1200));
  e.w->txtCo[1]->setFocus();
  e.type(QStringLiteral("-4"));
  QCOMPARE(e.comp().Co[1][0], int16_t(0));
  QCOMPARE(e.w->txtCo[1]->text(), QString());
}

void FrmKwertTest::frenchCaptionsAndHelpLines() {
  Editor e(1, 2);
  QVERIFY(e.open());
  QCOMPARE(e.w->windowTitle(), QStringLiteral("      Définition élément de construction      MIRTA-54"));
  QCOMPARE(e.w->cboWahl->itemText(8), QStringLiteral("6.4 U mur / terre"));
  QCOMPARE(e.w->lblAbsch[0]->text(), QStringLiteral(" Section 1"));
  QCOMPARE(e.w->lblHlz->text(), QStringLiteral(" F1 = Aide"));
  e.w->txtCo[1]->setFocus();
  QCOMPARE(e.w->lblHlz->text(), QStringLiteral(" F1 = Aide      F2 = Code matériaux"));
  e.w->txtB->setFocus();
  QCOMPARE(e.w->lblHlz->text(), QStringLiteral(" F1 = Aide      F2 = Valeur B"));
  e.key(Qt::Key_F1);
  QCOMPARE(e.shell.helpPaths.size(), size_t(1));
  QVERIFY(QString::fromStdString(e.shell.helpPaths[0]).endsWith(QStringLiteral("3 Elément.hlp")));
  // F2 in a code field while the lookup list does not exist: nothing happens.
  e.w->txtCo[1]->setFocus();
  e.key(Qt::Key_F2);
  QCOMPARE(e.focus(), e.w->txtCo[1]);
  QVERIFY(e.shell.s->app.Handover.empty());
  // Arrow keys: Down from B to the fraction, Up back.
  e.w->txtB->setFocus();
  e.key(Qt::Key_Down);
  QCOMPARE(e.focus(), e.w->txtFa1);
  e.key(Qt::Key_Down);
  QCOMPARE(e.focus(), e.w->txtR[0]);
  e.key(Qt::Key_Down);
  QCOMPARE(e.focus(), e.w->txtCo[1]);
  typeKeys(e.focus(), QStringLiteral("5"));
  e.key(Qt::Key_Down);  // the code typed in row 1 opens row 2
  QCOMPARE(e.focus(), e.w->txtCo[2]);
  e.key(Qt::Key_Down);  // row 2 has no code: Rse
  QCOMPARE(e.focus(), e.w->txtR[10]);
  QCOMPARE(e.w->txtR[10]->text(), QStringLiteral("0.13"));  // Rse proposed for B = 0
}

void FrmKwertTest::lookupListsGiveCodeAndEquivalentThickness() {
  Editor e(0, 9);
  Component& c = e.comp(9);
  c.Bauteilbez = "Kellerwand";
  c.Wahl = 5;
  c.Erdwahl = 3;
  c.B = 1;
  c.R[0][0] = 0.13f;
  std::vector<std::string> keys;
  std::string answer = "  3 Mineralwolle und mehr     ";
  e.shell.manager.registerWindow(WindowId::frmMulti, [&](Shell& s) {
    auto* w = new FakeLookup(s.session(), answer);
    w->keys = &keys;
    return w;
  });
  QVERIFY(e.open());
  // F2 in a code field: the code of the chosen line, then on to the thickness.
  e.w->txtCo[1]->setFocus();
  e.key(Qt::Key_F2);
  QCOMPARE(e.comp().Co[1][0], int16_t(3));
  QCOMPARE(e.w->txtMat[1]->text(), QStringLiteral("Mineralwolle"));
  QTRY_COMPARE(e.focus(), e.w->txtD[1]);
  e.type(QStringLiteral("0.3"));
  e.w->txtCo[1]->setFocus();
  e.type(QStringLiteral("5"));  // concrete after all
  e.w->txtCo[2]->setFocus();
  e.type(QStringLiteral("6"));  // the ground, thickness 0
  // F2 in df: df and z from the floor chosen in the list (columns 49-54 and 55-60).
  answer = "  1 Kellerboden                10.00  8.00  36.0  0.50  2.50";
  e.w->txtDeqb->setFocus();
  e.key(Qt::Key_F2);
  QCOMPARE(keys, (std::vector<std::string>{"Codes", "AequiDick"}));
  QVERIFY(e.shell.s->app.Handover.empty());
  QCOMPARE(e.comp().Deqb, 0.5f);
  QCOMPARE(e.comp().Zue, 2.5f);
  QCOMPARE(e.w->txtZue->text(), QStringLiteral("2.5"));
  Session s;
  addCatalog(s);
  s.project.components[1] = e.comp();
  MessageSink sink;
  Ncalc(s, 1, sink, CalcMode::Interactive);
  QVERIFY(s.project.components[1].K > 0);
  QCOMPARE(e.comp().K, s.project.components[1].K);
  QCOMPARE(e.w->txtK->text(), QString::fromStdString(componentValueText(s.project.components[1])).trimmed());
}

QTEST_MAIN(FrmKwertTest)
#include "frmKwert_test.moc"
