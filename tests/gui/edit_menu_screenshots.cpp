// Pictures of the main window's edit menu for a look by eye: runs only with
// MIRTA_SHOTS=<folder> set, and saves one PNG per language of the whole
// screen with the menu open after a typed length (use a real display: Xvfb,
// with or without a window manager).
#include <QDir>
#include <QDirIterator>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "document/document_edits.h"
#include "gui/shell/frmSelect.h"
#include "gui/ui/scripted_dialogs.h"

using namespace mirta;
using namespace mirta::gui;

class EditMenuScreenshots : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void shots() {
    const QByteArray folder = qgetenv("MIRTA_SHOTS");
    if (folder.isEmpty()) QSKIP("MIRTA_SHOTS not set");
    QDir().mkpath(QString::fromLocal8Bit(folder));
    for (int sprak : {0, 1}) {
      // The delivered program files in a folder of their own (the start may write settings).
      QTemporaryDir program;
      for (QDirIterator it(QStringLiteral(MIRTA_DATA), QDir::Files); it.hasNext();) {
        const QString from = it.next();
        QFile::copy(from, program.filePath(QFileInfo(from).fileName()));
      }
      Session session;
      session.programDir = program.path().toStdString();
      ScriptedDialogs dialogs;
      frmSelect window(session, dialogs);
      QVERIFY(window.startUp(
          {program.filePath(sprak == 1 ? QStringLiteral("Exemple.dh") : QStringLiteral("Beispiel.dh"))}));
      session.settings.Sprak = static_cast<int16_t>(sprak);
      window.refreshCaptions();
      window.show();
      window.activateWindow();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      window.document().apply(edits::roomEdit(2, edits::roomLabel("Länge", "Longueur", 2, 3),
                                              [](Session& s) { s.project.rooms[2].lines[3].Lt += 1; }));
      auto* menu = window.findChild<QMenu*>(QStringLiteral("mnuEdit"));
      QVERIFY(menu);
      window.menuBar()->setActiveAction(menu->menuAction());
      QTest::qWait(300);
      const QString suffix = sprak == 1 ? QStringLiteral("_fr") : QStringLiteral("_de");
      QVERIFY(window.screen()->grabWindow(0).save(
          QString::fromLocal8Bit(folder) + QStringLiteral("/edit_menu") + suffix + QStringLiteral(".png")));
      menu->hide();
    }
  }
};

QTEST_MAIN(EditMenuScreenshots)
#include "edit_menu_screenshots.moc"
