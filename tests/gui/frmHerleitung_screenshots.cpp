// Pictures of the derivation window for a look by eye: runs only with
// MIRTA_SHOTS=<folder> set, and saves one PNG per language. With
// MIRTA_SHOTS_HOLD=<ms> each window stays on screen that long, for a grab of
// the real window (and its frame) from outside.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QtTest>

#include "gui/rooms/frmHerleitung.h"
#include "gui/rooms/frmRaum.h"
#include "rooms/basics.h"
#include "test_shell.h"

using namespace mirta;
using namespace mirta::gui;
using mirta::gui::testing::TestShell;

class FrmHerleitungScreenshots : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void shots() {
    const QByteArray folder = qgetenv("MIRTA_SHOTS");
    if (folder.isEmpty()) QSKIP("MIRTA_SHOTS not set");
    const int hold = qEnvironmentVariableIntValue("MIRTA_SHOTS_HOLD");
    QDir().mkpath(QString::fromLocal8Bit(folder));
    for (int sprak : {0, 1}) {
      TestShell shell;
      shell.loadProject(std::string(MIRTA_FIXTURES) + "/small_house.dh");
      shell.s->settings.Sprak = static_cast<int16_t>(sprak);
      shell.s->app.Titel = "MIRTA-54";
      shell.s->app.FileTitle = "small_house";
      MessageSink sink;
      CheckBasics(*shell.s, sink);
      shell.document().reset();
      shell.manager.registerWindow(WindowId::frmRaum, [](Shell& s) { return new frmRaum(s); });
      shell.manager.registerWindow(WindowId::frmHerleitung, [](Shell& s) { return new frmHerleitung(s); });
      shell.s->app.SelNr = 10;
      auto* room = static_cast<frmRaum*>(shell.manager.show(WindowId::frmRaum));
      QVERIFY(room && QTest::qWaitForWindowActive(room));
      room->cboRbez->setFocus(Qt::MouseFocusReason);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
      auto* w = dynamic_cast<frmHerleitung*>(shell.manager.loaded(WindowId::frmHerleitung));
      QVERIFY(w && QTest::qWaitForWindowActive(w));
      QApplication::processEvents();
      const QString suffix = sprak == 1 ? QStringLiteral("_fr") : QStringLiteral("_de");
      QVERIFY(w->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/derivation_window") + suffix +
                             QStringLiteral(".png")));
      if (hold > 0) QTest::qWait(hold);
    }
  }
};

QTEST_MAIN(FrmHerleitungScreenshots)
#include "frmHerleitung_screenshots.moc"
