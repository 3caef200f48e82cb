// The import option dialog frmOption and the import command run through the
// program's dialogs.
#include "gui/import/frmOption.h"
#include "document/document_edits.h"
#include "document/project_document.h"

#include <QApplication>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "gui/import/import_gui.h"
#include "gui/ui/scripted_dialogs.h"
#include "gui/ui/shell.h"
#include "gui/ui/window_manager.h"
#include "gui/ui/window_memory.h"
#include "model/project.h"

using namespace mirta;
using namespace mirta::gui;

namespace {

// A main window stand-in: records what the import asks of it.
class FakeShell final : public Shell {
 public:
  // Session is declared first: members are built in declaration order, so s exists when doc{s}
  // further down is constructed.
  Session s;
  // Scripted answers for the import's dialogs: queued file names, question answers, and records of
  // every request made.
  ScriptedDialogs scripted;
  WindowManager manager{*this};
  WindowMemory memory;
  QPrinter qprinter;
  QWidget main;
  // The last text the import put in the main window's file line.
  std::string fileLine;
  // Counters that let the tests check whether the import asked for a project reset or a summary.
  int resets = 0, summaries = 0;

  Session& session() override { return s; }
  ProjectDocument& document() override { return doc; }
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
  // Counts every reset request and always agrees to it.
  bool ResetProject() override {
    ++resets;
    return true;
  }
  void setFileLine(const std::string& text) override { fileLine = text; }
  void showHelpPath(const std::string&) override {}
  void showPicturePath(const std::string&) override {}
};

// Answers the next modal frmOption: checks an option (0 = none) and clicks.
void answerOptionDialog(int option, bool ok) {
  // exec() blocks in the dialog's own event loop, so the answer is queued with a zero timer that
  // fires only once that loop runs; call this before the code that opens the dialog.
  QTimer::singleShot(0, [option, ok] {
    // The modal widget at that moment must be the frmOption, or the test fails here.
    auto* dlg = qobject_cast<frmOption*>(QApplication::activeModalWidget());
    QVERIFY(dlg);
    // Option 0 checks neither box, which tests OK without a choice.
    if (option == 1) dlg->Option1->setChecked(true);
    if (option == 2) dlg->Option2->setChecked(true);
    (ok ? dlg->cmdOk : dlg->cmdExit)->click();
  });
}

}  // namespace

class FrmOptionTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void captionsByLanguage_data();
  void captionsByLanguage();
  void noCloseBoxAndNothingPreselected();
  void answers_data();
  void answers();
  void escapeCancels();
  void keyboardOnly_data();
  void keyboardOnly();
  void importCommandReadsTheChosenCsv();
  void importIntoTheProjectIsOneChangeThatCanBeUndone();
  void importCommandStopsAtRefusedReset();
};

// Each row gives a language number and the captions expected for it.
void FrmOptionTest::captionsByLanguage_data() {
  QTest::addColumn<int>("sprak");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("option1");
  QTest::addColumn<QString>("option2");
  QTest::addColumn<QString>("cancel");
  const QString de1 = QStringLiteral("Alle verwendbaren &Daten übernehmen");
  const QString de2 = QStringLiteral("&Nur Bauteile ersetzen in bestehendem Projekt");
  QTest::newRow("CH de") << 0 << QStringLiteral("MIRTA-54      Oeffnen Sia 380/1") << de1 << de2
                         << QStringLiteral("&Abbrechen");
  QTest::newRow("CH fr") << 1 << QStringLiteral("MIRTA-54      Ouvrir Sia 380/1")
                         << QStringLiteral("&Transférer toutes les données utilisables")
                         << QStringLiteral("&Remplacer éléments de construction seulement")
                         << QStringLiteral("&Annuler");
  // Austria: the German texts, as in every other window
  QTest::newRow("AT") << 3 << QStringLiteral("MIRTA-54      Oeffnen Sia 380/1") << de1 << de2
                      << QStringLiteral("&Abbrechen");
}

void FrmOptionTest::captionsByLanguage() {
  QFETCH(int, sprak);
  Session s;
  s.settings.Sprak = static_cast<int16_t>(sprak);
  frmOption dlg(s);
  // QTEST compares with the column of the same name in the current data row.
  QTEST(dlg.windowTitle(), "title");
  QTEST(dlg.Option1->text(), "option1");
  QTEST(dlg.Option2->text(), "option2");
  QTEST(dlg.cmdExit->text(), "cancel");
  // The OK caption is the same in every language.
  QCOMPARE(dlg.cmdOk->text(), QStringLiteral("&OK"));
}

// The dialog is modal and has no close or min/max boxes, so it can be left only through its
// buttons or Escape; neither option starts checked.
void FrmOptionTest::noCloseBoxAndNothingPreselected() {
  Session s;
  frmOption dlg(s);
  QVERIFY(dlg.isModal());
  QVERIFY(!(dlg.windowFlags() & Qt::WindowCloseButtonHint));
  QVERIFY(!(dlg.windowFlags() & Qt::WindowMinMaxButtonsHint));
  QVERIFY(!dlg.Option1->isChecked());
  QVERIFY(!dlg.Option2->isChecked());
}

// before is the ImportOpt on entry, option the box checked (0 for none), ok whether OK or
// Abbrechen is clicked, and after the ImportOpt expected afterwards.
void FrmOptionTest::answers_data() {
  QTest::addColumn<int>("before");
  QTest::addColumn<int>("option");
  QTest::addColumn<bool>("ok");
  QTest::addColumn<int>("after");
  QTest::newRow("option 1") << 0 << 1 << true << 1;
  QTest::newRow("option 2") << 1 << 2 << true << 2;
  // OK with nothing checked leaves ImportOpt as it was, here 2.
  QTest::newRow("OK without a choice keeps 2") << 2 << 0 << true << 2;
  QTest::newRow("OK without a choice keeps 0") << 0 << 0 << true << 0;
  // Cancelling sets ImportOpt to 0 even though option 1 was checked.
  QTest::newRow("Abbrechen") << 2 << 1 << false << 0;
}

void FrmOptionTest::answers() {
  QFETCH(int, before);
  QFETCH(int, option);
  QFETCH(bool, ok);
  Session s;
  s.app.ImportOpt = static_cast<int16_t>(before);
  frmOption dlg(s);
  answerOptionDialog(option, ok);
  dlg.exec();
  // The dialog's result reaches the caller only through s.app.ImportOpt.
  QTEST(static_cast<int>(s.app.ImportOpt), "after");
}

// Escape acts like Abbrechen: the checked Option1 is dropped and ImportOpt becomes 0, replacing
// the 2 it had.
void FrmOptionTest::escapeCancels() {
  Session s;
  s.app.ImportOpt = 2;
  frmOption dlg(s);
  dlg.show();
  dlg.Option1->setChecked(true);
  QTest::keyClick(&dlg, Qt::Key_Escape);
  QCOMPARE(static_cast<int>(s.app.ImportOpt), 0);
  QVERIFY(!dlg.isVisible());
}

// The mnemonic letters differ by language: D and N in German, T and R in French, taken from the
// captions' ampersands.
void FrmOptionTest::keyboardOnly_data() {
  QTest::addColumn<int>("sprak");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("after");
  QTest::newRow("de Alt+D") << 0 << int(Qt::Key_D) << 1;
  QTest::newRow("de Alt+N") << 0 << int(Qt::Key_N) << 2;
  QTest::newRow("fr Alt+T") << 1 << int(Qt::Key_T) << 1;
  QTest::newRow("fr Alt+R") << 1 << int(Qt::Key_R) << 2;
}

// Every choice by Alt+letter, then Alt+O; the focus mark shows from the start.
void FrmOptionTest::keyboardOnly() {
  QFETCH(int, sprak);
  QFETCH(int, key);
  Session s;
  s.settings.Sprak = static_cast<int16_t>(sprak);
  frmOption dlg(s);
  dlg.show();
  QVERIFY(QTest::qWaitForWindowActive(&dlg));
  // Option1 starts with the focus but, as the previous test shows, not checked.
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg.Option1));
  // The keyboard focus change attribute makes the focus frame visible from the start, before any
  // key is pressed.
  QVERIFY(dlg.testAttribute(Qt::WA_KeyboardFocusChange));
  if (qEnvironmentVariableIsSet("MIRTA_SHOTS"))
    dlg.grab().save(qEnvironmentVariable("MIRTA_SHOTS") + QStringLiteral("/frmOption_%1.png").arg(sprak));
  QTest::keyClick(&dlg, static_cast<Qt::Key>(key), Qt::AltModifier);
  QFETCH(int, after);
  // A mnemonic clicks its button as a mouse would, released a moment later.
  QTRY_VERIFY((after == 1 ? dlg.Option1 : dlg.Option2)->isChecked());
  // Alt+O is the mnemonic of "&OK".
  QTest::keyClick(&dlg, Qt::Key_O, Qt::AltModifier);
  QTRY_VERIFY(!dlg.isVisible());
  QCOMPARE(static_cast<int>(s.app.ImportOpt), after);
}

void FrmOptionTest::importCommandReadsTheChosenCsv() {
  FakeShell shell;
  shell.s.programDir = QStringLiteral("/opt/mirta").toStdString();
  shell.s.settings.PathK = "/daten/ostrel";
  const QString csv = QStringLiteral(MIRTA_FIXTURES "/import/short.csv");
  // The scripted file dialog returns this path as the user's choice.
  shell.scripted.files.push_back(csv);
  // Queued before the command, since the command opens frmOption modally.
  answerOptionDialog(1, true);
  runImportCommand(shell);
  QCOMPARE(shell.resets, 0);                  // the import clears its own copy of the project
  // The project is not modified, so the import asks no question before going on.
  QVERIFY(shell.scripted.questions.empty());  // nothing unsaved: no question
  QCOMPARE(shell.scripted.openRequests.size(), size_t{1});
  const FileRequest& req = shell.scripted.openRequests.front();
  QCOMPARE(req.title, QStringLiteral("MIRTA-54      Oeffnen Sia 380/1"));
  QCOMPARE(req.proposedPath, QStringLiteral("/daten/ostrel/*.dk"));
  QCOMPARE(req.filters.size(), 2);
  // Component 15 of the fixture carries this name, which proves the CSV was read into the project.
  QCOMPARE(shell.s.project.components[15].Bauteilbez, std::string("Fenster Holz-Metall"));
  QCOMPARE(QString::fromStdString(shell.fileLine),
           QStringLiteral("Datei  ") + csv + QStringLiteral("  geöffnet      MFH Sonnenweg"));
  QCOMPARE(shell.summaries, 1);
  QCOMPARE(static_cast<int>(shell.s.app.ImportOpt), 0);
}

// A project with one edit in its history imported with option 2 (components only): the import is
// added as one more undo entry on top of the edit.
void FrmOptionTest::importIntoTheProjectIsOneChangeThatCanBeUndone() {
  FakeShell shell;
  shell.s.settings.PathK = "/daten/ostrel";
  shell.doc.apply(
      edits::projectInfoEdit({"Objekt", "Objet"}, [](Session& x) { x.project.Obj[0] = "Villa"; }));
  shell.scripted.files.push_back(QStringLiteral(MIRTA_FIXTURES "/import/short.csv"));
  answerOptionDialog(2, true);
  runImportCommand(shell);
  QCOMPARE(shell.s.project.components[15].Bauteilbez, std::string("Fenster Holz-Metall"));
  QCOMPARE(shell.s.project.Obj[0], std::string("Villa"));  // the project information stays
  // The history before the import stays, and the import is its newest entry.
  QCOMPARE(shell.doc.historySize(), size_t{2});
  QCOMPARE(shell.s.app.Modified, int16_t{-1});
  // The first undo takes back the whole import in one step; the project information stays.
  QVERIFY(shell.doc.undo());
  QCOMPARE(shell.s.project.components[15].Bauteilbez, std::string());
  QCOMPARE(shell.s.project.Obj[0], std::string("Villa"));
  // The second undo removes the info edit, and Modified returns to 0, as the document was never
  // changed before it.
  QVERIFY(shell.doc.undo());
  QCOMPARE(shell.s.app.Modified, int16_t{0});
  // Both redos succeed and the import is back in the same single step.
  QVERIFY(shell.doc.redo() && shell.doc.redo());
  QCOMPARE(shell.s.project.components[15].Bauteilbez, std::string("Fenster Holz-Metall"));
}

// With unsaved data the import first asks whether to delete it; answering No stops the command
// before the reset, the file dialog, the handover and the summary.
void FrmOptionTest::importCommandStopsAtRefusedReset() {
  FakeShell shell;
  shell.s.app.Modified = -1;
  shell.s.app.FileTitle = "Villa";
  shell.s.project.Obj[0] = "Villa am See";
  // The scripted question dialog answers No to the first question.
  shell.scripted.answers = {Answer::No};
  answerOptionDialog(1, true);
  runImportCommand(shell);
  QCOMPARE(shell.scripted.questions.size(), size_t{1});
  // The question names the FileTitle of the unsaved project.
  QCOMPARE(shell.scripted.questions[0].text, QString::fromUtf8("Residente Daten Villa löschen ?"));
  QCOMPARE(shell.resets, 0);
  QCOMPARE(shell.s.project.Obj[0], std::string("Villa am See"));
  QCOMPARE(shell.s.app.Modified, int16_t{-1});
  QVERIFY(shell.scripted.openRequests.empty());
  QVERIFY(shell.s.app.Handover.empty());
  QCOMPARE(shell.summaries, 0);
}

// QTEST_MAIN provides main, which builds the application and runs every private slot.
QTEST_MAIN(FrmOptionTest)
#include "frmOption_test.moc"
