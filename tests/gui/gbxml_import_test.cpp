// "Import gbXML..." in the main window's file menu, driven by keyboard: the
// question new / current project, the file, the report window; a refused file
// changes nothing.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "gui/import/frmImportBericht.h"
#include "gui/shell/frmSelect.h"
#include "gui/ui/scripted_dialogs.h"
#include "model/project.h"

using namespace mirta;
using namespace mirta::gui;

namespace {

// gbXML fixtures live in the gbxml subfolder of MIRTA_FIXTURES.
QString fixture(const char* name) {
  return QString::fromUtf8(MIRTA_FIXTURES) + QStringLiteral("/gbxml/") + QString::fromUtf8(name);
}

// The delivered start-up files in a folder of the test's own.
struct ProgramFolder {
  // Five start-up files from MIRTA_DATA are copied into a temporary folder, which is removed with
  // the object.
  QTemporaryDir dir;
  ProgramFolder() {
    for (const char* name :
         {"Userh.txt", "Baukat.txt", "Catmat.txt", "Standard-SIA-d.txt", "Standard-SIA-f.txt"})
      QFile::copy(QString::fromUtf8(MIRTA_DATA) + QLatin1Char('/') + QString::fromUtf8(name),
                  dir.filePath(QString::fromUtf8(name)));
  }
};

struct Harness {
  Session session;
  ScriptedDialogs dialogs;
  std::unique_ptr<frmSelect> window;

  // Points session.programDir at the copied folder, answers every printer check with true and
  // fixes the decimal point.
  explicit Harness(const ProgramFolder& folder) {
    session.programDir = folder.dir.path().toStdString();
    window = std::make_unique<frmSelect>(session, dialogs);
    window->setPrinterCheck([] { return true; });
    window->setDecimalSeparator('.');
  }
  // Alt+D opens the file menu, G chooses "Import &gbXML...".
  void importByKeyboard() {
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_D, Qt::AltModifier);
    // G is pressed only once the file menu has really opened as the active popup.
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QTest::keyClick(menu, Qt::Key_G);
  }
  // Returns null while no import report exists as a child of the main window.
  frmImportBericht* report() const { return window->findChild<frmImportBericht*>(); }
  QString fileLine() const { return window->findChild<QLabel*>(QStringLiteral("lblDatei"))->text(); }
};

}  // namespace

class GbxmlImportTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void newProjectShowsTheReport();
  void intoTheCurrentProject();
  void refusedFileChangesNothing();
  void cancelAsksForNoFile();
  void frenchCaptions();
};

void GbxmlImportTest::newProjectShowsTheReport() {
  ProgramFolder folder;
  Harness h(folder);
  // startUp gets an empty argument list.
  QVERIFY(h.window->startUp({}));
  auto* item = h.window->findChild<QAction*>(QStringLiteral("mnuFOpenGbxml"));
  QCOMPARE(item->text(), QStringLiteral("Import &gbXML..."));
  // Scripted answers are consumed in order; Yes here means a new project.
  h.dialogs.answers.push_back(Answer::Yes);  // new project
  h.dialogs.files.push_back(fixture("house.xml"));
  h.importByKeyboard();
  QCOMPARE(h.dialogs.questions.size(), size_t{1});
  QCOMPARE(h.dialogs.questions.front().buttons, Buttons::YesNoCancel);
  QVERIFY(h.dialogs.questions.front().text.contains(QStringLiteral("neues Projekt")));
  QCOMPARE(h.dialogs.openRequests.size(), size_t{1});
  // The open dialog is proposed with an *.xml pattern.
  QVERIFY(h.dialogs.openRequests.front().proposedPath.endsWith(QStringLiteral("*.xml")));
  QVERIFY(h.dialogs.messages.empty());
  QCOMPARE(h.session.project.rooms[1].Rbez, std::string("Wohnen"));
  QCOMPARE(h.session.project.rooms[7].Rbez, std::string("Bad"));
  QVERIFY2(h.fileLine().contains(QStringLiteral("importiert")), qPrintable(h.fileLine()));

  QPointer<frmImportBericht> report = h.report();
  QVERIFY(report);
  QVERIFY(report->isVisible());
  QCOMPARE(report->windowTitle(), QStringLiteral("MIRTA-54      Importbericht gbXML"));
  const QString text = report->txtBericht->toPlainText();
  // One row of the report's table, whose spacing is checked exactly.
  QVERIFY(text.contains(QStringLiteral("Spaces                 8           7             1")));
  QVERIFY(text.contains(QString::fromUtf8("Surface \"su-37\" (Shade): Beschattungsfläche")));
  QVERIFY(report->txtBericht->isReadOnly());
  // Printing asks for the printer first; cancelled, nothing else happens.
  QApplication::setActiveWindow(report);  // offscreen: the platform does not hand the focus over
  QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(report.data()));
  QTest::keyClick(report->txtBericht, Qt::Key_C, Qt::AltModifier);  // "Dru&cken..."
  QTRY_COMPARE(h.dialogs.printerRequests, 1);  // the mnemonic clicks as a mouse would, a moment later
  QTest::keyClick(report->txtBericht, Qt::Key_Escape);
  // The QPointer turns null once Escape has destroyed the report.
  QTRY_VERIFY(!report);
}

void GbxmlImportTest::intoTheCurrentProject() {
  ProgramFolder folder;
  Harness h(folder);
  QVERIFY(h.window->startUp({}));
  h.session.project.rooms[1].Rbez = "Werkstatt";
  h.session.project.components[1].Bauteilbez = "Wand";
  h.session.project.components[1].K = 0.3f;
  h.session.app.Modified = -1;
  // No imports into the current project; the single question is the new/current one.
  h.dialogs.answers.push_back(Answer::No);  // into the current project: no question about the changes
  h.dialogs.files.push_back(fixture("house.xml"));
  h.importByKeyboard();
  QCOMPARE(h.dialogs.questions.size(), size_t{1});
  // Existing room 1 stays, and the imported rooms and components follow after the existing
  // entries.
  QCOMPARE(h.session.project.rooms[1].Rbez, std::string("Werkstatt"));
  QCOMPARE(h.session.project.rooms[2].Rbez, std::string("Wohnen"));
  QCOMPARE(h.session.project.components[2].Bauteilbez, std::string("Aussenwand (aussen)"));
  QVERIFY(h.report());
}

void GbxmlImportTest::refusedFileChangesNothing() {
  ProgramFolder folder;
  Harness h(folder);
  QVERIFY(h.window->startUp({}));
  h.session.project.rooms[1].Rbez = "Werkstatt";
  h.session.app.Modified = 0;
  h.dialogs.answers.push_back(Answer::Yes);
  h.dialogs.files.push_back(fixture("bad_no_geometry.xml"));
  h.importByKeyboard();
  QCOMPARE(h.dialogs.messages.size(), size_t{1});
  QCOMPARE(h.dialogs.messages.front().icon, Icon::Critical);
  QVERIFY2(h.dialogs.messages.front().text.contains(
               QStringLiteral("Zeile 7, Surface \"w2\": die Geometrie fehlt")),
           qPrintable(h.dialogs.messages.front().text));
  // The room name and Modified stay as they were, and no report is created.
  QCOMPARE(h.session.project.rooms[1].Rbez, std::string("Werkstatt"));
  QCOMPARE(h.session.app.Modified, int16_t{0});
  QVERIFY(!h.report());
}

void GbxmlImportTest::cancelAsksForNoFile() {
  ProgramFolder folder;
  Harness h(folder);
  QVERIFY(h.window->startUp({}));
  // Cancel at the question stops before any file is asked for.
  h.dialogs.answers.push_back(Answer::Cancel);
  h.importByKeyboard();
  QVERIFY(h.dialogs.openRequests.empty());
  QVERIFY(!h.report());
}

void GbxmlImportTest::frenchCaptions() {
  ProgramFolder folder;
  Harness h(folder);
  QVERIFY(h.window->startUp({}));
  h.session.settings.Sprak = 1;
  h.dialogs.answers.push_back(Answer::Yes);
  h.dialogs.files.push_back(fixture("house.xml"));
  // The action is triggered directly instead of by keyboard, since French mnemonics differ.
  h.window->findChild<QAction*>(QStringLiteral("mnuFOpenGbxml"))->trigger();
  QVERIFY(h.report());
  QCOMPARE(h.report()->cmdExit->text(), QStringLiteral("Fer&mer"));
  QVERIFY(h.report()->txtBericht->toPlainText().contains(QStringLiteral("Locaux à vérifier")));
  // The imported component name carries the French suffix.
  QCOMPARE(h.session.project.components[1].Bauteilbez, std::string("Aussenwand (extérieur)"));
}

QTEST_MAIN(GbxmlImportTest)
#include "gbxml_import_test.moc"
