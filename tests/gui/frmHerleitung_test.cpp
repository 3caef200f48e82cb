// The derivation window by keyboard: Ctrl+E in the room editor opens it on
// the room shown, with the heat load the room editor shows; it follows typed
// changes, undo and the room editor's next room; the zone and building
// views; the context menu of the result labels; PDF; Escape. Looking never
// changes the project.
#include "gui/rooms/frmHerleitung.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "gui/rooms/frmRaum.h"
#include "rooms/basics.h"
#include "test_shell.h"

using namespace mirta;
using namespace mirta::gui;
using mirta::gui::testing::TestShell;

namespace {

// The small house, its basics checked: zones KG 1..9, EG 10..19, OG 20..29; rooms 1, 2, 10..13, 20..23.
std::unique_ptr<TestShell> smallHouse() {
  auto shell = std::make_unique<TestShell>();
  shell->loadProject(std::string(MIRTA_FIXTURES) + "/small_house.dh");
  // As the user finds it after checking the basics window.
  MessageSink sink;
  CheckBasics(*shell->s, sink);
  shell->document().reset();
  shell->manager.registerWindow(WindowId::frmRaum, [](Shell& s) { return new frmRaum(s); });
  shell->manager.registerWindow(WindowId::frmHerleitung, [](Shell& s) { return new frmHerleitung(s); });
  return shell;
}

std::string saved(const Session& s) {
  std::string bytes, description;
  if (!WriteProjectBytes(s, bytes, description)) qFatal("not writable: %s", description.c_str());
  return bytes;
}

QWidget* focus() { return QApplication::focusWidget(); }
void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
  QTest::keyClick(focus(), static_cast<Qt::Key>(k), m);
}

frmRaum* openEditor(TestShell& shell, int room) {
  shell.s->app.SelNr = static_cast<int16_t>(room);
  auto* w = static_cast<frmRaum*>(shell.manager.show(WindowId::frmRaum));
  if (!w || !QTest::qWaitForWindowActive(w)) return nullptr;
  w->cboRbez->setFocus(Qt::MouseFocusReason);
  return w;
}

frmHerleitung* derivation(TestShell& shell) {
  return dynamic_cast<frmHerleitung*>(shell.manager.loaded(WindowId::frmHerleitung));
}

bool backTo(QWidget* w) {
  w->activateWindow();
  return QTest::qWaitForWindowActive(w);
}

// The heat load as the room editor shows it, as the derivation names it.
QString shownLoad(const frmRaum& w) { return w.lblQhr->text().trimmed() + QStringLiteral(" W"); }

}  // namespace

class DerivationWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void followsTheRoomEditorTypedChangesAndUndo();
  void zoneBuildingAndBackByKeyboard();
  void contextMenuOfTheResultsAndFrench();
  void savedAsPdf();
};

void DerivationWindowTest::followsTheRoomEditorTypedChangesAndUndo() {
  auto shell = smallHouse();
  frmRaum* w = openEditor(*shell, 10);
  QVERIFY(w);
  const std::string before = saved(*shell->s);
  const QString load = shownLoad(*w);
  QVERIFY(load != QStringLiteral("0 W"));

  key(Qt::Key_E, Qt::ControlModifier);
  frmHerleitung* d = derivation(*shell);
  QVERIFY(d);
  QVERIFY(QTest::qWaitForWindowActive(d));
  QCOMPARE(d->currentRoom(), 10);
  QVERIFY2(d->lblTitel->text().endsWith(load),
           qPrintable(d->lblTitel->text() + QStringLiteral(" / ") + load));
  QVERIFY(d->lblTitel->text().startsWith(QStringLiteral("Raum 10")));
  QVERIFY(d->txtHerleitung->toPlainText().contains(QStringLiteral("ΦHL")));
  QVERIFY(d->txtHerleitung->isReadOnly());
  QCOMPARE(saved(*shell->s), before);  // looking changes nothing
  const QString first = d->txtHerleitung->toPlainText();

  // A new length typed in the room editor: the derivation follows.
  QVERIFY(backTo(w));
  key(Qt::Key_Down);  // from the designation to the first length
  QCOMPARE(focus(), static_cast<QWidget*>(w->txtLl[0]));
  w->txtLl[0]->selectAll();
  QTest::keyClicks(focus(), QStringLiteral("17"));
  key(Qt::Key_Tab);
  QVERIFY(saved(*shell->s) != before);
  QVERIFY(shownLoad(*w) != load);
  QVERIFY2(d->lblTitel->text().endsWith(shownLoad(*w)), qPrintable(d->lblTitel->text()));
  QVERIFY(d->txtHerleitung->toPlainText() != first);
  QVERIFY(d->txtHerleitung->toPlainText().contains(QStringLiteral("17.00")));
  const QString typed = d->txtHerleitung->toPlainText();
  const std::string typedBytes = saved(*shell->s);

  // Undone: the derivation is the first one again.
  key(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(saved(*shell->s), before);
  QCOMPARE(shownLoad(*w), load);
  QVERIFY(d->lblTitel->text().endsWith(load));
  QCOMPARE(d->txtHerleitung->toPlainText(), first);
  // Redone: the typed length again.
  key(Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(saved(*shell->s), typedBytes);
  QCOMPARE(d->txtHerleitung->toPlainText(), typed);
  key(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(d->txtHerleitung->toPlainText(), first);

  // The next room of the editor (Page Down) is shown.
  w->cboRbez->setFocus(Qt::OtherFocusReason);
  key(Qt::Key_PageDown);
  QCOMPARE(w->currentRoom(), 11);
  QCOMPARE(d->currentRoom(), 11);
  QVERIFY(d->lblTitel->text().startsWith(QStringLiteral("Raum 11")));
  QVERIFY(d->lblTitel->text().endsWith(shownLoad(*w)));

  // Escape closes the derivation; the room editor no longer tells it anything.
  QVERIFY(backTo(d));
  key(Qt::Key_Escape);
  QTRY_VERIFY(!derivation(*shell));
  QVERIFY(backTo(w));
  key(Qt::Key_PageDown);
  QCOMPARE(w->currentRoom(), 12);
  QVERIFY(!derivation(*shell));
}

void DerivationWindowTest::zoneBuildingAndBackByKeyboard() {
  auto shell = smallHouse();
  frmRaum* w = openEditor(*shell, 20);
  QVERIFY(w);
  const std::string before = saved(*shell->s);
  const int zone = shell->s->project.rooms[20].RoomZone;
  QVERIFY(zone > 0);
  key(Qt::Key_E, Qt::ControlModifier);
  frmHerleitung* d = derivation(*shell);
  QVERIFY(d && QTest::qWaitForWindowActive(d));
  const QString room = d->txtHerleitung->toPlainText();

  key(Qt::Key_Z, Qt::AltModifier);  // a mnemonic clicks after a moment
  QTRY_COMPARE(d->scope(), DerivationScope::Zone);
  QCOMPARE(d->lblTitel->text(), QStringLiteral("Zone %1").arg(zone));
  QVERIFY(d->txtHerleitung->toPlainText() != room);
  QVERIFY(d->txtHerleitung->toPlainText().contains(QStringLiteral("Zone %1").arg(zone)));

  key(Qt::Key_G, Qt::AltModifier);
  QTRY_COMPARE(d->scope(), DerivationScope::Building);
  QCOMPARE(d->lblTitel->text(), QStringLiteral("Gebäude"));
  const QString building = d->txtHerleitung->toPlainText();
  QVERIFY(!building.isEmpty() && building != room);
  QVERIFY2(!building.contains(QStringLiteral("Meldung")), qPrintable(building));

  // The building view follows the room editor's changes as well.
  QVERIFY(backTo(w));
  key(Qt::Key_Down);
  w->txtLl[0]->selectAll();
  QTest::keyClicks(focus(), QStringLiteral("23"));
  key(Qt::Key_Tab);
  QVERIFY(d->txtHerleitung->toPlainText() != building);
  key(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(d->txtHerleitung->toPlainText(), building);

  QVERIFY(backTo(d));
  key(Qt::Key_R, Qt::AltModifier);
  QTRY_COMPARE(d->scope(), DerivationScope::Room);
  QCOMPARE(d->txtHerleitung->toPlainText(), room);
  QCOMPARE(saved(*shell->s), before);
}

void DerivationWindowTest::contextMenuOfTheResultsAndFrench() {
  auto shell = smallHouse();
  shell->s->settings.Sprak = 1;
  frmRaum* w = openEditor(*shell, 11);
  QVERIFY(w);
  QVERIFY(!derivation(*shell));
  QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(2, 2), w->lblQhr->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(w->lblQhr, &menuKey);
  QTRY_VERIFY(w->mnuHerleitung->isVisible());
  QList<QAction*> actions = w->mnuHerleitung->actions();
  QCOMPARE(actions.size(), 1);
  QCOMPARE(actions[0]->text(), QStringLiteral("&Dérivation..."));
  QTest::keyClick(w->mnuHerleitung, Qt::Key_Down);
  QTest::keyClick(w->mnuHerleitung, Qt::Key_Return);
  QTRY_VERIFY(derivation(*shell));
  frmHerleitung* d = derivation(*shell);
  QCOMPARE(d->currentRoom(), 11);
  QVERIFY(d->windowTitle().contains(QStringLiteral("Dérivation")));
  QVERIFY(d->lblTitel->text().startsWith(QStringLiteral("Local 11")));
  QVERIFY(d->lblTitel->text().endsWith(shownLoad(*w)));
  QCOMPARE(d->cmdGebaeude->text(), QStringLiteral("&Bâtiment"));
  QVERIFY(QTest::qWaitForWindowActive(d));
  key(Qt::Key_B, Qt::AltModifier);
  QTRY_COMPARE(d->lblTitel->text(), QStringLiteral("Bâtiment"));
}

void DerivationWindowTest::savedAsPdf() {
  auto shell = smallHouse();
  frmRaum* w = openEditor(*shell, 10);
  QVERIFY(w);
  key(Qt::Key_E, Qt::ControlModifier);
  frmHerleitung* d = derivation(*shell);
  QVERIFY(d && QTest::qWaitForWindowActive(d));
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("raum10"));
  shell->scripted.files.push_back(path);
  key(Qt::Key_P, Qt::AltModifier);
  QFile pdf(path + QStringLiteral(".pdf"));
  QTRY_VERIFY(pdf.exists());
  QVERIFY(pdf.open(QIODevice::ReadOnly));
  QVERIFY(pdf.readAll().startsWith("%PDF"));
  // A cancelled file dialog writes nothing.
  shell->scripted.files.push_back(std::nullopt);
  key(Qt::Key_P, Qt::AltModifier);
  QTRY_VERIFY(shell->scripted.files.empty());
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

QTEST_MAIN(DerivationWindowTest)
#include "frmHerleitung_test.moc"
