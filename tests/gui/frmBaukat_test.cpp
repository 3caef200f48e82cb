// The catalog editor frmBaukat: loading an entry, storing with its checks and
// questions, catalog B and its take-over, Insert and Delete in the list, and
// saving the catalog file.
#include "gui/catalog/frmBaukat.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

#include "files/catalog_file.h"
#include "test_shell.h"

using namespace mirta;
using namespace mirta::gui;
using mirta::gui::testing::TestShell;

namespace {

// Builds a fresh shell for one test: catalog materials at codes 1, 3, 5 and 101 (designation,
// density, lambda, remark, as the loaded fields show), and component 7 with three layers whose
// layer Co[3][0] uses code 5, so changing material 5 resets its Status from -1 to 0.
std::unique_ptr<TestShell> fixture(const QString& programDir = QString()) {
  auto shell = std::make_unique<TestShell>();
  Session& s = *shell->s;
  s.programDir = programDir.toStdString();
  auto& m = s.project.materials;
  m[1] = {"Mauerwerk", 0, 0, ""};
  m[3] = {"Backstein", 1100, 0.44f, "alt"};
  m[5] = {"Mineralwolle", 30, 0.036f, ""};
  m[101] = {"belegt", 10, 1, ""};
  Component& c = s.project.components[7];
  c.Bauteilbez = "Aussenwand";
  c.Status = -1;
  c.Anzschicht = 3;
  c.Co[3][0] = 5;
  return shell;
}

// Binary mode keeps the "\r\n" line ends exactly as given, so catalog files are read back byte for
// byte.
void writeFile(const QString& path, const std::string& bytes) {
  std::ofstream out(path.toStdString(), std::ios::binary);
  out << bytes;
}

// Types text into a field by keyboard and leaves it with Tab.
void type(QLineEdit* field, const QString& text) {
  // Selecting everything first makes the typed text replace the old value, and the closing Tab
  // makes the field's leave handling run, which checks, clamps or loads what was typed.
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, text);
  QTest::keyClick(field, Qt::Key_Tab);
}

// Returns the first row whose text starts with the prefix, or -1; the prefix "   3" would also
// match a row "   30 …" if it came first.
int rowOf(const QListWidget* list, const QString& start) {
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->text().startsWith(start)) return i;
  return -1;
}

}  // namespace

// Each slot builds its own shell and window, so scripted answers, messages and materials never
// carry over between tests.
class FrmBaukatTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // The catalog B fields and Save stay disabled until a catalog B is opened or something is
  // stored; activate() re-reads the language, which is how the French captions appear after Sprak
  // is set to 1.
  void opensWithTheListAndDisabledPanels() {
    auto shell = fixture();
    frmBaukat w(*shell);
    QCOMPARE(w.windowTitle(), QStringLiteral("MIRTA-54      Konfigurieren Baustoffkatalog"));
    QCOMPARE(w.lstBaukat->count(), 5);  // empty row + heading, three materials
    QCOMPARE(w.lstBaukat->item(1)->text(), QStringLiteral("   1 Mauerwerk"));
    QVERIFY(!w.cmdSave->isEnabled());
    QVERIFY(!w.txtCoBvon->isEnabled() && !w.txtCoBbis->isEnabled() && !w.txtCoAvon->isEnabled());
    shell->s->settings.Sprak = 1;
    w.activate();
    QCOMPARE(w.cmdSave->text(), QStringLiteral("Enregi&strer"));
    QCOMPARE(w.lbCoBvon->text(), QStringLiteral("Code(B)  de"));
  }

  // Leaving the code field loads that entry: "-2" is blanked, "5000" is clamped to the highest
  // code 1200, whose empty entry clears the other fields.
  void loadsByCodeAndByDoubleClick() {
    auto shell = fixture();
    frmBaukat w(*shell);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    type(w.txtCo, QStringLiteral("3"));
    QCOMPARE(w.txtMat->text(), QStringLiteral("Backstein"));
    QCOMPARE(w.txtRho->text(), QStringLiteral("1100"));
    QCOMPARE(w.txtLa->text(), QStringLiteral("0.44"));
    QCOMPARE(w.txtMatbem->text(), QStringLiteral("alt"));
    type(w.txtCo, QStringLiteral("-2"));
    QCOMPARE(w.txtCo->text(), QString());
    type(w.txtCo, QStringLiteral("5000"));
    QCOMPARE(w.txtCo->text(), QStringLiteral("1200"));
    QCOMPARE(w.txtMat->text(), QString());
    // Emitting the signal directly stands in for a real double-click on the row of code 5.
    QListWidgetItem* item = w.lstBaukat->item(rowOf(w.lstBaukat, QStringLiteral("   5")));
    Q_EMIT w.lstBaukat->itemDoubleClicked(item);
    QCOMPARE(w.txtCo->text(), QStringLiteral("5"));
    QCOMPARE(w.txtMat->text(), QStringLiteral("Mineralwolle"));
  }

  // The designation with quotes is refused first; then lambda -1 is refused, and code 9 must stay
  // empty with Save still disabled.
  void storesANewMaterialAndRefusesBadInput() {
    auto shell = fixture();
    frmBaukat w(*shell);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    type(w.txtCo, QStringLiteral("9"));
    type(w.txtMat, QStringLiteral("Gips \"A\""));
    type(w.txtRho, QStringLiteral("900"));
    type(w.txtLa, QStringLiteral("0.25"));
    w.cmdDef->click();
    QCOMPARE(shell->scripted.messages.size(), size_t(1));
    QCOMPARE(shell->scripted.messages[0].title, QStringLiteral("Modifizieren Baustoffkatalog"));
    QCOMPARE(shell->scripted.messages[0].text, QStringLiteral("Anführungsstriche unzulässig"));
    type(w.txtMat, QStringLiteral("Gipsplatte"));
    type(w.txtLa, QStringLiteral("-1"));
    w.cmdDef->click();
    QCOMPARE(shell->scripted.messages.back().text, QStringLiteral("unmögliche Stoffwerte"));
    QVERIFY(shell->s->project.materials[9].Mat.empty());
    QVERIFY(!w.cmdSave->isEnabled());

    // Once the values are valid, storing a free code asks nothing, clears the input fields, adds
    // the row to the list and enables Save.
    type(w.txtLa, QStringLiteral("0.25"));
    w.cmdDef->click();
    QCOMPARE(shell->s->project.materials[9].Mat, std::string("Gipsplatte"));
    QCOMPARE(shell->s->project.materials[9].Rho, int16_t(900));
    QCOMPARE(shell->s->project.materials[9].La, 0.25f);
    QVERIFY(shell->scripted.questions.empty());  // a free code: no question
    QCOMPARE(w.txtCo->text(), QString());
    QCOMPARE(w.txtMat->text(), QString());
    QVERIFY(rowOf(w.lstBaukat, QStringLiteral("   9 Gipsplatte")) >= 0);
    QVERIFY(w.cmdSave->isEnabled());
  }

  // With no scripted answer the question's preselected No is taken, so material 5 and component 7
  // stay as they were.
  void overwritingAskesAndInvalidatesTheComponent() {
    auto shell = fixture();
    frmBaukat w(*shell);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    type(w.txtCo, QStringLiteral("5"));
    type(w.txtLa, QStringLiteral("0.032"));
    w.cmdDef->click();  // the preselected No
    QCOMPARE(shell->scripted.questions.size(), size_t(1));
    QCOMPARE(shell->scripted.questions[0].text,
             QStringLiteral("Sie überschreiben einen vorhandenen Baustoff! Wollen Sie das?"));
    QCOMPARE(shell->scripted.questions[0].defaultAnswer, Answer::No);
    QCOMPARE(shell->s->project.materials[5].La, 0.036f);
    QCOMPARE(shell->s->project.components[7].Status, int16_t(-1));

    // With Yes the new lambda is stored, and component 7, whose layer uses code 5, drops to Status
    // 0.
    shell->scripted.answers.push_back(Answer::Yes);
    w.cmdDef->click();
    QCOMPARE(shell->s->project.materials[5].La, 0.032f);
    QCOMPARE(shell->s->project.components[7].Status, int16_t(0));
  }

  // The window is never shown and setText skips the leave handling, so only the code is set and
  // the designation is empty, which asks about deleting.
  void emptyDesignationDeletesOnlyAfterOk() {
    auto shell = fixture();
    frmBaukat w(*shell);
    w.txtCo->setText(QStringLiteral("3"));
    w.cmdDef->click();  // Cancel preselected
    QCOMPARE(shell->scripted.questions.back().buttons, Buttons::OkCancel);
    QCOMPARE(shell->s->project.materials[3].Mat, std::string("Backstein"));
    // Deleting needs two answers in this order: Ok to the OkCancel question, then Yes to the one
    // after it.
    shell->scripted.answers = {Answer::Ok, Answer::Yes};
    w.txtCo->setText(QStringLiteral("3"));
    w.cmdDef->click();
    QVERIFY(shell->s->project.materials[3].Mat.empty());
    QCOMPARE(rowOf(w.lstBaukat, QStringLiteral("   3")), -1);
  }

  // Catalog B with codes 5, 3, 1200 and 1201 (not read); the take-over checks.
  void catalogBAndItsTakeOver() {
    // The catalog file is written into the temporary program folder; its header lines come first
    // and the entries follow, with code 1201 lying beyond the highest code 1200.
    QTemporaryDir dir;
    auto shell = fixture(dir.path());
    const QString pathB = dir.filePath(QStringLiteral("FremdBaukat.txt"));
    writeFile(pathB,
              "BAUSTOFF-KATALOG\r\n\r\n\r\n\"Code\",\"Baustoff\",\"rho[kg/m3]\",\"lamda[W/mK]\"\r\n\r\n"
              "5,\"B fuenf\",50,0.05,\"\"\r\n3,\"B drei\",30,0.03,\"\"\r\n1200,\"B letzter\",12,1.2,\"\"\r\n"
              "1201,\"nicht gelesen\",1,1,\"\"\r\n");
    frmBaukat w(*shell);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // A damaged file: the message, the take-over stays closed.
    const QString damaged = dir.filePath(QStringLiteral("KaputtBaukat.txt"));
    // A file cut off inside a quoted designation makes the open fail.
    writeFile(damaged, "BAUSTOFF-KATALOG\r\n\r\n\r\nx\r\n\r\n7,\"nur halb");
    shell->scripted.files.push_back(damaged);
    w.cmdOpen->click();
    QVERIFY(shell->scripted.messages.back().text.startsWith(QStringLiteral("Fehler beim Oeffnen von ") +
                                                            damaged));
    QVERIFY(!w.txtCoBvon->isEnabled());

    shell->scripted.files.push_back(pathB);
    w.cmdOpen->click();
    QCOMPARE(shell->scripted.openRequests.back().title,
             QStringLiteral("Oeffnen anderer bestehender Baustoffkatalog"));
    QCOMPARE(w.lblDatei->text(), QStringLiteral("Datei  ") + pathB + QStringLiteral("  geöffnet"));
    QVERIFY(w.txtCoBvon->isEnabled());
    // Only codes 3, 5 and 1200 get filled, which shows that the entry for 1201 is dropped.
    QCOMPARE(w.catalogB()[3].Mat, std::string("B drei"));
    QCOMPARE(w.catalogB()[1200].Mat, std::string("B letzter"));
    int filled = 0;
    for (const Material& m : w.catalogB()) filled += m.Mat.empty() ? 0 : 1;
    QCOMPARE(filled, 3);

    // Reversed range.
    type(w.txtCoBvon, QStringLiteral("12"));
    type(w.txtCoBbis, QStringLiteral("10"));
    type(w.txtCoAvon, QStringLiteral("100"));
    w.cmdDef->click();
    QCOMPARE(shell->scripted.messages.back().text, QStringLiteral("Code ??"));
    // A used target.
    type(w.txtCoBvon, QStringLiteral("3"));
    type(w.txtCoBbis, QStringLiteral("5"));
    type(w.txtCoAvon, QStringLiteral("99"));
    // The shown end of the target is start plus the range length: 99 + (5 − 3) = 101, and code 101
    // is taken by "belegt", so nothing is copied, not even to 99.
    QCOMPARE(w.lblCoAbis->text(), QStringLiteral("101"));
    w.cmdDef->click();
    QCOMPARE(shell->scripted.messages.back().text, QStringLiteral("Bereits belegter Code 101"));
    QVERIFY(shell->s->project.materials[99].Mat.empty());
    // A value above 1200 is blanked while typing.
    type(w.txtCoAvon, QStringLiteral("1300"));
    QCOMPARE(w.txtCoAvon->text(), QString());
    // Copying B codes 3..5 to 200 keeps the offsets: 3→200, 4 (empty in B)→201 stays empty, 5→202;
    // afterwards the range fields clear and Save is enabled.
    type(w.txtCoAvon, QStringLiteral("200"));
    w.cmdDef->click();
    QCOMPARE(shell->s->project.materials[200].Mat, std::string("B drei"));
    QVERIFY(shell->s->project.materials[201].Mat.empty());
    QCOMPARE(shell->s->project.materials[202].Mat, std::string("B fuenf"));
    QCOMPARE(w.txtCoBvon->text(), QString());
    QCOMPARE(w.lblCoAbis->text(), QString());
    QVERIFY(w.cmdSave->isEnabled());
  }

  // Insert and Delete shift codes, so they are refused silently (no question) while a project file
  // is named in FileTitle.
  void insertAndDeleteOnlyWithoutAProjectFile() {
    auto shell = fixture();
    shell->s->app.FileTitle = "Haus";
    frmBaukat w(*shell);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.lstBaukat->setFocus();
    w.lstBaukat->setCurrentRow(rowOf(w.lstBaukat, QStringLiteral("   3")));
    QTest::keyClick(w.lstBaukat, Qt::Key_Delete);
    QVERIFY(shell->scripted.questions.empty());
    QCOMPARE(shell->s->project.materials[3].Mat, std::string("Backstein"));

    // Deleting code 3 moves every higher code down by one: Mineralwolle 5→4 and belegt 101→100.
    shell->s->app.FileTitle.clear();
    shell->scripted.answers = {Answer::Yes};
    QTest::keyClick(w.lstBaukat, Qt::Key_Delete);
    QCOMPARE(shell->scripted.questions.size(), size_t(1));
    QVERIFY(shell->scripted.questions[0].title.isEmpty());
    QCOMPARE(shell->s->project.materials[3].Mat, std::string());
    QCOMPARE(shell->s->project.materials[4].Mat, std::string("Mineralwolle"));
    QCOMPARE(shell->s->project.materials[100].Mat, std::string("belegt"));
    QVERIFY(w.cmdSave->isEnabled());
    // Component 7's layer code 5 names another material now: it must be recalculated.
    QCOMPARE(shell->s->project.components[7].Status, int16_t(0));

    // Insert at code 4 puts the placeholder ">" there and pushes Mineralwolle back up to 5.
    w.lstBaukat->setCurrentRow(rowOf(w.lstBaukat, QStringLiteral("   4")));
    shell->scripted.answers = {Answer::Yes};
    QTest::keyClick(w.lstBaukat, Qt::Key_Insert);
    QCOMPARE(shell->s->project.materials[4].Mat, std::string(">"));
    QCOMPARE(shell->s->project.materials[5].Mat, std::string("Mineralwolle"));
    QVERIFY(rowOf(w.lstBaukat, QStringLiteral("   4 > ....")) >= 0);
    // The component's layer codes stay.
    QCOMPARE(shell->s->project.components[7].Co[3][0], int16_t(5));
  }

  // Another catalog loaded from the main window while the editor is open: on
  // returning to the editor its list shows the new catalog, and Delete acts
  // on the material the row shows.
  void listFollowsACatalogReplacedMeanwhile() {
    // The catalog is replaced wholesale while another window is active, so the editor only sees it
    // when it is activated again.
    auto shell = fixture();
    frmBaukat w(*shell);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QWidget mainWindow;
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow));
    auto& m = shell->s->project.materials;
    m.assign(kMaxMaterial + 1, Material{});
    m[3] = {"Holz", 500, 0.13f, ""};
    m[4] = {"Stroh", 100, 0.05f, ""};
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // After reactivation the list is rebuilt from the new catalog; the old row for code 5 is gone.
    QCOMPARE(w.lstBaukat->count(), 2);
    QCOMPARE(rowOf(w.lstBaukat, QStringLiteral("   5")), -1);
    const int holz = rowOf(w.lstBaukat, QStringLiteral("   3 Holz"));
    QVERIFY(holz >= 0);
    w.lstBaukat->setFocus();
    w.lstBaukat->setCurrentRow(holz);
    shell->scripted.answers = {Answer::Yes};
    QTest::keyClick(w.lstBaukat, Qt::Key_Delete);
    // Holz at code 3 is deleted and Stroh moves down from 4 to 3.
    QCOMPARE(m[3].Mat, std::string("Stroh"));
  }

  // Unlike the lists, the editor opens at its own size and place every time.
  void opensAtItsOwnSizeEachTime() {
    auto shell = fixture();
    // Registering a factory lets the window manager create a new editor on each show.
    shell->manager.registerWindow(WindowId::frmBaukat, [](Shell& sh) { return new frmBaukat(sh); });
    QWidget* w = shell->manager.show(WindowId::frmBaukat);
    QVERIFY(w && QTest::qWaitForWindowExposed(w));
    const QSize own = w->size();
    w->resize(own + QSize(120, 90));
    // The resize happens before the close, so the second show proves that the enlarged size is not
    // remembered.
    QVERIFY(w->close());
    // A zero wait runs the deferred deletion of the closed window, so the next show builds a new
    // one.
    QTest::qWait(0);  // the deferred deletion
    w = shell->manager.show(WindowId::frmBaukat);
    QVERIFY(w && QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->size(), own);
    // Unloading leaves no editor behind for the following tests.
    shell->manager.unload(WindowId::frmBaukat);
  }

  // The catalog file is Baukat.txt in the program folder; it starts as "alt" so that any overwrite
  // can be seen.
  void savesOnlyAfterTheQuestion() {
    QTemporaryDir dir;
    auto shell = fixture(dir.path());
    const QString path = dir.filePath(QStringLiteral("Baukat.txt"));
    writeFile(path, "alt");
    frmBaukat w(*shell);
    w.txtCo->setText(QStringLiteral("9"));
    w.txtMat->setText(QStringLiteral("Neu"));
    w.txtRho->setText(QStringLiteral("1"));
    w.cmdDef->click();
    // With no scripted answer the preselected No is taken, and the file must stay exactly "alt".
    w.cmdSave->click();  // No preselected
    QCOMPARE(shell->scripted.questions.back().title, QStringLiteral("Baustoffkatalog definitiv ändern"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("alt"));
    old.close();

    shell->scripted.answers = {Answer::Yes};
    w.cmdSave->click();
    QCOMPARE(w.lblMeld->text(), path + QStringLiteral(" gespeichert"));
    QVERIFY(!w.cmdSave->isEnabled());
    // Reading the file back through the catalog reader checks the new code 9 and the untouched
    // code 101.
    std::vector<Material> back(kMaxMaterial + 1);
    std::string description;
    QVERIFY(ReadCatalogFile(path.toStdString(), back, description));
    QCOMPARE(back[9].Mat, std::string("Neu"));
    QCOMPARE(back[101].Mat, std::string("belegt"));
  }

  void failedSaveReportsAndKeepsTheButton() {
    QTemporaryDir dir;
    // The program folder points to a subfolder that does not exist, so writing Baukat.txt fails.
    auto shell = fixture(dir.filePath(QStringLiteral("fehlt")));
    frmBaukat w(*shell);
    w.txtCo->setText(QStringLiteral("9"));
    w.txtMat->setText(QStringLiteral("Neu"));
    w.cmdDef->click();
    shell->scripted.answers = {Answer::Yes};
    w.cmdSave->click();
    QCOMPARE(shell->scripted.messages.size(), size_t(1));
    // The error message ends with the full path, Save stays enabled so the user can try again, and
    // no "saved" line appears.
    QVERIFY(shell->scripted.messages[0].text.endsWith(QStringLiteral(" ") +
                                                      dir.filePath(QStringLiteral("fehlt/Baukat.txt"))));
    QVERIFY(w.cmdSave->isEnabled());
    QCOMPARE(w.lblMeld->text(), QString());
  }

  // With MIRTA_SHOTS=dir: pictures of the editor with the delivered catalogs.
  void screenshots() {
    // Runs only when MIRTA_SHOTS names a folder; each language loads its delivered catalog into an
    // emptied material table.
    const QString dir = qEnvironmentVariable("MIRTA_SHOTS");
    if (dir.isEmpty()) QSKIP("MIRTA_SHOTS not set");
    for (int sprak : {0, 1}) {
      auto shell = fixture();
      shell->s->settings.Sprak = static_cast<int16_t>(sprak);
      shell->s->project.materials.assign(kMaxMaterial + 1, Material{});
      std::string description;
      QVERIFY(ReadCatalogFile(std::string(MIRTA_DATA) + (sprak == 1 ? "/Catmat.txt" : "/Baukat.txt"),
                              shell->s->project.materials, description));
      frmBaukat w(*shell);
      w.show();
      QVERIFY(QTest::qWaitForWindowActive(&w));
      // Row 4 is selected and loaded so that the picture shows filled-in fields.
      w.lstBaukat->setCurrentRow(4);
      Q_EMIT w.lstBaukat->itemDoubleClicked(w.lstBaukat->item(4));
      // In French the German delivered catalog is opened as catalog B and a start code is typed,
      // so the B panel shows as enabled.
      if (sprak == 1) {  // with a catalog B opened
        shell->scripted.files.push_back(QStringLiteral(MIRTA_DATA "/Baukat.txt"));
        w.cmdOpen->click();
        w.txtCoBvon->setText(QStringLiteral("2"));
      }
      QVERIFY(w.grab().save(
          dir + (sprak == 1 ? QStringLiteral("/frmBaukat_fr.png") : QStringLiteral("/frmBaukat_de.png"))));
    }
  }

  void closingClearsHandoverAndF1ShowsTheHelp() {
    auto shell = fixture();
    // WA_DeleteOnClose lets the Escape below delete the window, so the raw new needs no matching
    // delete.
    auto* w = new frmBaukat(*shell);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // F1 goes to whatever widget has the focus, and the shell records the help file path instead
    // of opening it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QCOMPARE(shell->helpPaths.size(), size_t(1));
    QVERIFY(QString::fromStdString(shell->helpPaths[0]).endsWith(QStringLiteral("2_Administration.hlp")));
    // A handover value set before closing must be cleared by the close that Escape triggers.
    shell->s->app.Handover = "VonMultiCodes";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(shell->s->app.Handover, std::string());
  }
};

// QTEST_MAIN supplies the application object and runs each private slot in turn.
QTEST_MAIN(FrmBaukatTest)
#include "frmBaukat_test.moc"
