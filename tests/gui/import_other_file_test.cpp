// The import command with a chosen file that is neither *.dk nor *.csv: it
// reads nothing, changes nothing, and says which files it reads, in German
// and in French.
#include <QApplication>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "document/project_document.h"
#include "gui/import/frmOption.h"
#include "gui/import/import_gui.h"
#include "gui/ui/scripted_dialogs.h"
#include "gui/ui/shell.h"
#include "gui/ui/window_manager.h"
#include "gui/ui/window_memory.h"
#include "model/project.h"

using namespace mirta;
using namespace mirta::gui;

namespace {

// Stands in for the main window, with each service a member object: ShowSummary only counts its
// calls and setFileLine only records its text. This lets the checks see that a refused import
// neither refreshed the summary nor wrote a status line.
class FakeShell final : public Shell {
 public:
  Session s;
  ScriptedDialogs scripted;
  WindowManager manager{*this};
  WindowMemory memory;
  QPrinter qprinter;
  QWidget main;
  std::string fileLine;
  int summaries = 0;

  Session& session() override { return s; }
  ProjectDocument& document() override { return doc; }
  // doc is built from s, which is declared earlier and so is already constructed. Moving doc above
  // s would hand it a session that does not exist yet.
  ProjectDocument doc{s};
  DialogProvider& dialogs() override { return scripted; }
  WindowManager& windows() override { return manager; }
  WindowMemory& windowMemory() override { return memory; }
  char decimalSeparator() const override { return '.'; }
  QPrinter& printer() override { return qprinter; }
  QWidget* mainWindow() override { return &main; }
  void AutosaveCheck() override {}
  void ShowSummary() override { ++summaries; }
  void OpenStandardFile() override {}
  void CloseEditors() override {}
  bool ResetProject() override { return true; }
  void setFileLine(const std::string& text) override { fileLine = text; }
  void showHelpPath(const std::string&) override {}
  void showPicturePath(const std::string&) override {}
};

// Answers the option dialog by keyboard: the second option, then OK.
void chooseReplaceComponentsByKeyboard() {
  // The zero-delay timer runs only once the event loop turns inside the option dialog's own loop.
  // It must therefore be queued before runImportCommand opens that dialog. A failing QVERIFY here
  // leaves only the lambda, not the test function.
  QTimer::singleShot(0, [] {
    auto* dlg = qobject_cast<frmOption*>(QApplication::activeModalWidget());
    QVERIFY(dlg);
    // Focus plus Space presses the radio button and then OK the way a keyboard user does, so the
    // dialog's own key handling is exercised rather than setChecked.
    dlg->Option2->setFocus(Qt::TabFocusReason);
    QTest::keyClick(dlg->Option2, Qt::Key_Space);
    dlg->cmdOk->setFocus(Qt::TabFocusReason);
    QTest::keyClick(dlg->cmdOk, Qt::Key_Space);
  });
}

}  // namespace

class ImportOtherFileTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // One row per language, with sprak 0 for German and 1 for French. Each path ends in neither .dk
  // nor .csv, and the expected message names the path first and then both accepted patterns.
  void saysWhichFilesTheImportReads_data() {
    QTest::addColumn<int>("sprak");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");
    QTest::newRow("de")
        << 0 << QStringLiteral("/daten/plan.pdf")
        << QStringLiteral(
               "Nicht übernommen: /daten/plan.pdf\nDie Übernahme liest DOLP-Dateien (*.dk) und "
               "Ostrel-Dateien (*.csv).");
    QTest::newRow("fr")
        << 1 << QStringLiteral("/donnees/projet.dh")
        << QStringLiteral(
               "Pas importé : /donnees/projet.dh\nL'importation lit les fichiers DOLP (*.dk) et "
               "les fichiers Ostrel (*.csv).");
  }

  void saysWhichFilesTheImportReads() {
    QFETCH(int, sprak);
    QFETCH(QString, path);
    QFETCH(QString, message);
    FakeShell shell;
    shell.s.settings.Sprak = static_cast<int16_t>(sprak);
    // These seeded values let the checks below prove the refused import left the project and the
    // title as they were.
    shell.s.project.components[1].Bauteilbez = "Wand";
    shell.s.app.FileTitle = "Villa";
    // The scripted open dialog hands out this path on its next request.
    shell.scripted.files.push_back(path);
    chooseReplaceComponentsByKeyboard();
    runImportCommand(shell);
    // Exactly one open request: after the refusal the command does not ask for another file.
    QCOMPARE(shell.scripted.openRequests.size(), size_t{1});
    QCOMPARE(shell.scripted.messages.size(), size_t{1});
    QCOMPARE(shell.scripted.messages[0].text, message);
    QCOMPARE(shell.scripted.messages[0].title, QStringLiteral("MIRTA-54"));
    QCOMPARE(shell.s.project.components[1].Bauteilbez, std::string("Wand"));  // nothing changed
    QCOMPARE(shell.s.app.FileTitle, std::string("Villa"));
    QCOMPARE(shell.s.app.Modified, int16_t{0});
    // ImportOpt stays 0 even though the second option was chosen, so the choice is not kept when
    // nothing was read.
    QCOMPARE(shell.s.app.ImportOpt, int16_t{0});
    QVERIFY(shell.fileLine.empty());
  }
};

QTEST_MAIN(ImportOtherFileTest)
#include "import_other_file_test.moc"
