// The basics window under the Austrian standard file, whose places give no
// design temperature: Te,Ref stays open for typing with the place chosen, and
// a Te,Ref carried over from the German file is flagged until the user
// confirms it with Enter or types another. With MIRTA_SHOTS=<folder> it saves
// a picture of the flagged window.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "files/standard_file.h"
#include "gui/rooms/frmGrundlagen.h"
#include "rooms/basics.h"
#include "test_shell.h"

using namespace mirta;
using namespace mirta::gui;
using mirta::gui::testing::TestShell;

namespace {

const QString kFlag = QStringLiteral(" Te,Ref aus anderem Standard: mit Enter bestätigen oder neu eingeben");
constexpr int kWien = 27;   // "Wien (W)" in the delivered Austrian file
constexpr int kBerlin = 3;  // "BE 10115 Berlin" in the delivered German file

std::string standardPath(int sprak) { return std::string(MIRTA_DATA) + "/" + StandardFileName(sprak); }

std::unique_ptr<TestShell> shellFor(int sprak) {
  auto shell = std::make_unique<TestShell>();
  std::string description;
  if (!LoadStandardFile(standardPath(sprak), shell->s->Stdrd, description)) qFatal("%s", description.c_str());
  shell->s->settings.Sprak = static_cast<int16_t>(sprak);
  shell->s->app.FileTitle = "Haus";
  shell->manager.registerWindow(WindowId::frmGrundlagen, [](Shell& s) { return new frmGrundlagen(s); });
  Basics& b = shell->s->project.basics;
  b.Hum = 300;
  b.N50 = 3;
  b.Gleinat = 0.5f;
  return shell;
}

frmGrundlagen* open(TestShell& shell) {
  auto* w = static_cast<frmGrundlagen*>(shell.manager.show(WindowId::frmGrundlagen));
  if (!w || !QTest::qWaitForWindowActive(w)) qFatal("frmGrundlagen not active");
  return w;
}

// Steps through the station list by keyboard to the entry.
void choose(QComboBox* list, int index) {
  list->setFocus(Qt::TabFocusReason);
  while (list->currentIndex() < index) QTest::keyClick(list, Qt::Key_Down);
  while (list->currentIndex() > index) QTest::keyClick(list, Qt::Key_Up);
}

// A German project with Berlin (Te,Ref -11.1) switched to the Austrian file,
// as "Oeffnen Standard..." does it (the basics window is unloaded).
std::unique_ptr<TestShell> germanProjectNowAustrian() {
  auto shell = shellFor(2);
  frmGrundlagen* w = open(*shell);
  choose(w->cboStation, kBerlin);
  if (shell->s->project.basics.Tenorm != -11.1f) qFatal("Berlin not chosen");
  shell->manager.unload(WindowId::frmGrundlagen);
  MessageSink sink;
  if (!OpenStandardFile(*shell->s, standardPath(3), sink).ok) qFatal("%s", sink.error.c_str());
  return shell;
}

}  // namespace

class FrmGrundlagenAustriaTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void newAustrianProjectTypesTeRefWithThePlace() {
    auto shell = shellFor(3);
    frmGrundlagen* w = open(*shell);
    choose(w->cboStation, kWien);
    QVERIFY(w->txtTenorm->isEnabled());
    QVERIFY(!w->txtHumst->isEnabled() && !w->txtTe0->isEnabled());
    QVERIFY(w->lblMelo->text().contains(QStringLiteral("Te,Ref = 0")));
    QTest::keyClick(w->cboStation, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->txtTenorm));
    QTest::keyClicks(w->txtTenorm, QStringLiteral("-12.5"));
    QTest::keyClick(w->txtTenorm, Qt::Key_Tab);
    const Basics& b = shell->s->project.basics;
    QCOMPARE(b.Tenorm, -12.5f);
    QCOMPARE(b.Station, int16_t{kWien});
    QCOMPARE(b.StationName, std::string("Wien (W)"));  // the place stays chosen for the report
    QVERIFY(!w->lblMelo->text().contains(QStringLiteral("Te,Ref = 0")));
    QCOMPARE(w->lblMeld->text(), QString());
    QCOMPARE(b.BasicsOk, int16_t{-1});
  }

  void carriedOverValueFlaggedUntilConfirmed_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<float>("stored");
    QTest::newRow("confirmed with Enter") << QString() << -11.1f;
    QTest::newRow("typed anew") << QStringLiteral("-13") << -13.0f;
  }

  void carriedOverValueFlaggedUntilConfirmed() {
    QFETCH(QString, typed);
    QFETCH(float, stored);
    auto shell = germanProjectNowAustrian();
    frmGrundlagen* w = open(*shell);
    const Basics& b = shell->s->project.basics;
    QCOMPARE(w->lblMeld->text(), kFlag);
    choose(w->cboStation, kWien);
    QVERIFY(w->txtTenorm->isEnabled());
    QCOMPARE(w->txtTenorm->text(), QStringLiteral("-11.1"));
    QCOMPARE(w->lblMeld->text(), kFlag);  // choosing the place is no confirmation
    QCOMPARE(b.BasicsOk, int16_t{0});
    // Passing the field by Tab is none either.
    QTest::keyClick(w->cboStation, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->txtTenorm));
    QTest::keyClick(w->txtTenorm, Qt::Key_Tab);
    QCOMPARE(w->lblMeld->text(), kFlag);
    w->txtTenorm->setFocus(Qt::BacktabFocusReason);
    QCoreApplication::processEvents();
    w->txtTenorm->selectAll();
    if (!typed.isEmpty()) QTest::keyClicks(w->txtTenorm, typed);
    QTest::keyClick(w->txtTenorm, Qt::Key_Return);
    QCOMPARE(w->lblMeld->text(), QString());
    QCOMPARE(b.Tenorm, stored);
    QCOMPARE(b.BasicsOk, int16_t{-1});
    QCOMPARE(b.StationName, std::string("Wien (W)"));
    QVERIFY(!b.TenormUnconfirmed);
  }

  // Pictures for looking at the window (only with MIRTA_SHOTS set).
  void screenshots() {
    const QByteArray dir = qgetenv("MIRTA_SHOTS");
    if (dir.isEmpty()) QSKIP("MIRTA_SHOTS not set");
    auto shell = germanProjectNowAustrian();
    frmGrundlagen* w = open(*shell);
    choose(w->cboStation, kWien);
    QTest::keyClick(w->cboStation, Qt::Key_Tab);
    QTest::qWait(200);
    QVERIFY(w->grab().save(
        QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("frmGrundlagen_at_flag.png"))));
    QTest::keyClick(w->txtTenorm, Qt::Key_Return);
    QTest::qWait(200);
    QVERIFY(w->grab().save(
        QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("frmGrundlagen_at_confirmed.png"))));
  }
};

QTEST_MAIN(FrmGrundlagenAustriaTest)
#include "frmGrundlagen_austria_test.moc"
