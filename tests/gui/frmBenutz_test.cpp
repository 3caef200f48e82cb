// The configuration screen frmBenutz driven by keyboard: every edit reaches the
// running settings at once, the store rules of margins and page height, the
// font and folder dialogs, the language button, and saving Userh.txt with its
// reserved lines.
#include "gui/shell/frmBenutz.h"

#include <QCheckBox>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "files/settings_file.h"
#include "gui/shell/frmSelect.h"
#include "gui/ui/print_font_dialog.h"
#include "qtprint/qt_printer.h"
#include "test_shell.h"

using namespace mirta;
using namespace mirta::gui;
using mirta::gui::testing::TestShell;

namespace {

// Using the temporary folder as programDir makes Save write Userh.txt there. The seeded values are
// known to every test, and Arpv 4 and 10 and the two reserved lines have no field but must still
// come through a save.
struct Fixture {
  QTemporaryDir dir;
  TestShell shell;
  frmBenutz* w = nullptr;
  Fixture() {
    Session& s = *shell.s;
    s.programDir = dir.path().toStdString();
    s.Stdrd[0] = "SIA 384/2 Schweiz deutsch";
    s.settings.Fona = {"Courier New", "Arial"};
    s.settings.Fobo = {0, -1};
    s.settings.Fosi = {9, 12};
    s.settings.Rand = {3, 5};
    s.settings.Pglen = 11.2f;
    s.settings.reserved9 = "Zeile neun bleibt";
    s.settings.reserved10 = "Zeile zehn bleibt";
    s.settings.Arpv[4] = "ungezeigt 4";
    s.settings.Arpv[10] = "ungezeigt 10";
    s.settings.Arpv[6] = "Planungsbüro Süd";
    shell.manager.registerWindow(WindowId::frmBenutz, [](Shell& sh) { return new frmBenutz(sh); });
    w = dynamic_cast<frmBenutz*>(shell.manager.show(WindowId::frmBenutz));
    QVERIFY(QTest::qWaitForWindowActive(w));
  }
  // The body runs before the members are destroyed, so the window is unloaded while the shell and
  // the folder still exist.
  ~Fixture() { shell.manager.unload(WindowId::frmBenutz); }
  // Types text over the field's text, key by key (letters beyond ASCII as
  // key events carrying their text).
  void type(QLineEdit* field, const QString& text) {
    field->setFocus();
    QCoreApplication::processEvents();
    field->selectAll();
    for (QChar c : text) {
      // ASCII characters go through keyClick; any other character is sent as Key_unknown with its
      // text, which the line edit inserts as typed.
      if (c.unicode() < 128)
        QTest::keyClick(field, c.toLatin1());
      else
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
  // Returns the session's running settings, so an edit on the screen can be checked here without
  // saving.
  UserSettings& settings() { return shell.s->settings; }
};

}  // namespace

class FrmBenutzTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Bold flags 0 and -1 are shown as Standard and Fett, Arpv 4 and 10 get no field at all, and the
  // address fields have their own maximum lengths.
  void showsTheSettings() {
    Fixture f;
    QCOMPARE(f.w->windowTitle(), QStringLiteral("MIRTA-54      Konfigurieren Programmbenutzung"));
    QCOMPARE(f.w->lblSprak->text(), QStringLiteral("SIA 384/2 Schweiz deutsch"));
    QCOMPARE(f.w->txtFona0->text(), QStringLiteral("Courier New"));
    QCOMPARE(f.w->txtFobo0->text(), QStringLiteral("Standard"));
    QCOMPARE(f.w->txtFobo1->text(), QStringLiteral("Fett"));
    QCOMPARE(f.w->txtFosi1->text(), QStringLiteral("12"));
    QCOMPARE(f.w->txtPglen->text(), QStringLiteral("11.2"));
    QCOMPARE(f.w->txtArpv[6]->text(), QString::fromUtf8("Planungsbüro Süd"));
    QVERIFY(!f.w->txtArpv[4] && !f.w->txtArpv[10]);
    QCOMPARE(f.w->txtArpv[3]->maxLength(), 38);
    QCOMPARE(f.w->txtArpv[2]->maxLength(), 90);
    QVERIFY(f.w->txtFobo0->isReadOnly() && f.w->txtFona0->isReadOnly());
    QCOMPARE(f.w->lblHlz->text(), QStringLiteral(" F1 = Hilfe"));
  }

  // Each step types into the top margin, checks Rand[0] while the field still has focus, then
  // moves to the left margin and checks what the top field shows. "40000" and "-32000" are refused
  // and leave 12, the value from before the visit rather than 4000. "2.5" stores 2 but keeps its
  // text, and "abc" stores 0.
  void marginsAndPageHeightFollowTheirRules() {
    Fixture f;
    // One value per visit of the field, typed key by key: 40000 passes 4000
    // on its way and must not leave it; a refused value is shown as the
    // margin kept once the field is left.
    struct Step2 {
      // The text is typed in one visit, expected is Rand[0] afterwards, and shown is the field's
      // text once the field has been left.
      const char* text;
      int16_t expected;
      const char* shown;
    };
    for (Step2 step : {Step2{"12", 12, "12"}, Step2{"40000", 12, "12"}, Step2{"-32000", 12, "12"},
                       Step2{"2.5", 2, "2.5"}, Step2{"abc", 0, "abc"}}) {
      f.type(f.w->txtRando, QString::fromLatin1(step.text));
      QCOMPARE(f.settings().Rand[0], step.expected);
      f.w->txtRandL->setFocus();
      QCoreApplication::processEvents();
      QCOMPARE(f.w->txtRando->text(), QString::fromLatin1(step.shown));
    }
    f.type(f.w->txtRandL, QStringLiteral("7"));
    QCOMPARE(f.settings().Rand[1], int16_t{7});
    f.type(f.w->txtPglen, QStringLiteral("10.5"));
    QCOMPARE(f.settings().Pglen, 10.5f);
    f.type(f.w->txtPglen, QStringLiteral("hoch"));
    // Page height text that is not a number stores 0, just as the margin does.
    QCOMPARE(f.settings().Pglen, 0.0f);
  }

  // Scripted fonts answer the requests in order: the first returns Liberation Mono 11 bold, and
  // the second is a cancel. The body font may be fixed pitch only, from 7 to 12; the title font
  // may be any pitch, from 8 to 14. The F2 hint line changes with the focused field.
  void fontDialogWithItsRestrictions() {
    Fixture f;
    f.w->txtFona0->setFocus();
    QCoreApplication::processEvents();
    QCOMPARE(f.w->lblHlz->text(), QString::fromUtf8(" F1 = Hilfe      F2 = Schrift wählen"));
    QFont chosen(QStringLiteral("Liberation Mono"));
    chosen.setPointSize(11);
    chosen.setBold(true);
    f.shell.scripted.fonts = {chosen, std::nullopt};
    QTest::keyClick(f.w->txtFona0, Qt::Key_F2);
    QCOMPARE(f.shell.scripted.fontRequests.size(), size_t{1});
    QVERIFY(f.shell.scripted.fontRequests[0].fixedPitchOnly);
    QCOMPARE(f.shell.scripted.fontRequests[0].minSize, 7);
    QCOMPARE(f.shell.scripted.fontRequests[0].maxSize, 12);
    QCOMPARE(f.settings().Fona[0], std::string("Liberation Mono"));
    QCOMPARE(f.settings().Fobo[0], int16_t{-1});
    QCOMPARE(f.settings().Fosi[0], 11.0f);
    QCOMPARE(f.w->txtFobo0->text(), QStringLiteral("Fett"));
    QCOMPARE(f.w->txtFosi0->text(), QStringLiteral("11"));
    // The title font: other sizes, any pitch; cancelling changes nothing.
    f.w->txtFona1->setFocus();
    QTest::keyClick(f.w->txtFona1, Qt::Key_F2);
    QVERIFY(!f.shell.scripted.fontRequests[1].fixedPitchOnly);
    QCOMPARE(f.shell.scripted.fontRequests[1].minSize, 8);
    QCOMPARE(f.shell.scripted.fontRequests[1].maxSize, 14);
    QCOMPARE(f.settings().Fona[1], std::string("Arial"));
    f.w->txtPathW->setFocus();
    QCoreApplication::processEvents();
    QCOMPARE(f.w->lblHlz->text(), QStringLiteral(" F1 = Hilfe      F2 = Pfade"));
    f.w->txtRando->setFocus();
    QCoreApplication::processEvents();
    QCOMPARE(f.w->lblHlz->text(), QStringLiteral(" F1 = Hilfe"));
  }

  // Each chosen file gives its folder, up to and including the last slash:
  // "/home/planer/Projekte/x.dh" becomes "/home/planer/Projekte/". The cancelled second request
  // still proposes the full file chosen before, and the third request, for PathK, carries two
  // filters.
  void foldersChosenThroughAFile() {
    Fixture f;
    f.shell.scripted.files = {QStringLiteral("/home/planer/Projekte/x.dh"), std::nullopt,
                              QStringLiteral("/daten/ostrel/export.csv")};
    f.w->txtPathW->setFocus();
    QTest::keyClick(f.w->txtPathW, Qt::Key_F2);
    QCOMPARE(f.w->txtPathW->text(), QStringLiteral("/home/planer/Projekte/"));
    QCOMPARE(f.settings().PathW, std::string("/home/planer/Projekte/"));
    const FileRequest& first = f.shell.scripted.openRequests.at(0);
    QCOMPARE(first.title, QStringLiteral("Suchen Pfad MIRTA-Daten"));
    QVERIFY(first.proposedPath.endsWith(QStringLiteral("/x.dh")));
    QVERIFY(first.folderOnly);
    QTest::keyClick(f.w->txtPathW, Qt::Key_F2);  // cancelled
    QCOMPARE(f.settings().PathW, std::string("/home/planer/Projekte/"));
    QCOMPARE(f.shell.scripted.openRequests.at(1).proposedPath, QStringLiteral("/home/planer/Projekte/x.dh"));
    f.w->txtPathK->setFocus();
    QTest::keyClick(f.w->txtPathK, Qt::Key_F2);
    QCOMPARE(f.settings().PathK, std::string("/daten/ostrel/"));
    QCOMPARE(f.shell.scripted.openRequests.at(2).filters.size(), 2);
  }

  void savedAndReadBackWithReservedLines() {
    Fixture f;
    f.type(f.w->txtArpv[0], QString::fromUtf8("Architektur Hübscher AG"));
    QCOMPARE(f.settings().Arpv[0], std::string("Architektur Hübscher AG"));
    f.type(f.w->txtArpv[9], QStringLiteral("044 123 45 67"));
    f.type(f.w->txtRando, QStringLiteral("4"));
    QTest::mouseClick(f.w->cmdSave, Qt::LeftButton);
    const std::string path = f.dir.filePath(QStringLiteral("Userh.txt")).toStdString();
    QCOMPARE(f.w->lblMeld->text(), QString::fromStdString(path + " gespeichert"));
    UserSettings back;
    std::string description;
    QVERIFY2(ReadSettingsFile(path, back, description), description.c_str());
    QCOMPARE(back.Arpv[0], std::string("Architektur Hübscher AG"));
    QCOMPARE(back.Arpv[9], std::string("044 123 45 67"));
    QCOMPARE(back.Arpv[4], std::string("ungezeigt 4"));
    QCOMPARE(back.Arpv[10], std::string("ungezeigt 10"));
    QCOMPARE(back.reserved9, std::string("Zeile neun bleibt"));
    QCOMPARE(back.reserved10, std::string("Zeile zehn bleibt"));
    QCOMPARE(back.Rand[0], int16_t{4});
    QCOMPARE(back.Fona[1], std::string("Arial"));
  }

  // A first save creates the file. The second save fails on a name the file cannot encode, so the
  // status line keeps "vorher", one message starting with the path and a space is shown, and the
  // file's bytes stay as before.
  void failedSaveKeepsTheOldFileAndSaysWhy() {
    Fixture f;
    QTest::mouseClick(f.w->cmdSave, Qt::LeftButton);
    const QString path = f.dir.filePath(QStringLiteral("Userh.txt"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::ReadOnly));
    const QByteArray before = old.readAll();
    old.close();
    f.w->lblMeld->setText(QStringLiteral("vorher"));
    f.type(f.w->txtArpv[0], QString::fromUtf8("Łódź Architekci"));  // no Windows-1252 form
    QTest::mouseClick(f.w->cmdSave, Qt::LeftButton);
    QCOMPARE(f.w->lblMeld->text(), QStringLiteral("vorher"));
    QCOMPARE(f.shell.scripted.messages.size(), size_t{1});
    QVERIFY(f.shell.scripted.messages[0].text.startsWith(path + QStringLiteral(" ")));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), before);
  }

  void startWithDamagedSettingsSaysWhatWasIgnored() {
    QTemporaryDir dir;
    auto write = [&dir](const char* name, const QByteArray& bytes) {
      QFile file(dir.filePath(QString::fromLatin1(name)));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(bytes);
    };
    QByteArray settings =
        "0,0\r\n\"Courier New\",0,9\r\n\"Arial\",-1,12\r\n3,99999\r\nhoch\r\n\"\"\r\n\"\"\r\n\"\"\r\n";
    for (int line = 9; line <= 22; ++line) settings += "\r\n";
    write("Userh.txt", settings);
    write("Baukat.txt", "BAUSTOFF-KATALOG\r\n\r\n\r\n\"Code\"\r\n\r\n1,\"Beton\",2400,2.3,\"\"\r\n");
    write("Standard-SIA-d.txt", "Test-Standard\r\n0\r\n===\r\n");
    Session session;
    session.programDir = dir.path().toStdString();
    ScriptedDialogs dialogs;
    frmSelect main(session, dialogs);
    QVERIFY(main.startUp({}));
    QCOMPARE(dialogs.messages.size(), size_t{1});
    QCOMPARE(dialogs.messages[0].text,
             dir.filePath(QStringLiteral("Userh.txt")) +
                 QString::fromUtf8(":\nZeile 4: die Zahl 99999 liegt ausserhalb des Bereichs, der linke Rand "
                                   "nicht übernommen\nZeile 5: \"hoch\" ist keine Zahl, die Seitenhöhe "
                                   "nicht übernommen"));
    QCOMPARE(session.settings.Rand[0], int16_t{3});
    QCOMPARE(session.settings.Rand[1], int16_t{0});
    dialogs.answers = {Answer::Yes};
  }

  // With MIRTA_SHOTS=<folder>, pictures of the screen in both languages.
  void screenshots() {
    // Without the variable the test is skipped, so ordinary runs write no files.
    const QString folder = qEnvironmentVariable("MIRTA_SHOTS");
    if (folder.isEmpty()) QSKIP("MIRTA_SHOTS not set");
    for (int sprak : {0, 1}) {
      Fixture f;
      f.settings().Sprak = static_cast<int16_t>(sprak);
      f.settings().PathW = "/home/planer/Projekte/";
      f.settings().Arpv[0] = "Architektur Muster AG";
      f.settings().Arpv[2] = "Bahnhofstrasse 1, 8000 Zürich";
      f.settings().Arpv[3] = "044 123 45 67";
      f.settings().Arpv[5] = "info@muster.ch";
      f.shell.manager.unload(WindowId::frmBenutz);
      // Pending deferred deletions are processed before show builds the window anew with the
      // language and values set above.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      f.w = dynamic_cast<frmBenutz*>(f.shell.manager.show(WindowId::frmBenutz));
      f.w->txtPathW->setFocus();
      QCoreApplication::processEvents();
      f.w->lblMeld->setText(QStringLiteral("/opt/mirta54/Userh.txt gespeichert"));
      f.w->grab().save(folder + QStringLiteral("/frmBenutz_%1.png").arg(sprak));
    }
  }

  // With Sprak 0 the button asks for a standard file once. After switching to Sprak 1 and a French
  // standard, the next click re-captions the window in French. F1 then opens the help file "2
  // Administration.hlp" in programDir.
  void languageButtonAndHelp() {
    Fixture f;
    QTest::mouseClick(f.w->cmdSprak, Qt::LeftButton);
    QCOMPARE(f.shell.standardFileRequests, 1);
    f.settings().Sprak = 1;
    f.shell.s->Stdrd[0] = "SIA 384/2 Suisse français";
    QTest::mouseClick(f.w->cmdSprak, Qt::LeftButton);
    QCOMPARE(f.w->cmdSave->text(), QStringLiteral("Enregi&strer"));
    QCOMPARE(f.w->lblSprak->text(), QString::fromUtf8("SIA 384/2 Suisse français"));
    QCOMPARE(f.w->windowTitle(), QStringLiteral("MIRTA-54      Configurer l'utilisation du logiciel"));
    f.w->txtRando->setFocus();
    QTest::keyClick(f.w->txtRando, Qt::Key_F1);
    QCOMPARE(f.shell.helpPaths.back(), f.dir.filePath(QStringLiteral("2 Administration.hlp")).toStdString());
  }

  // In both languages, the body font request lists only fixed-pitch families with sizes 7 to 12,
  // preselects size 9 and, since Fobo[0] is 0, not bold. Where Courier New is installed, the loop
  // goes on to the next language before the substitute checks.
  void fontDialogOffersFixedPitchFontsWithTheFontInUse() {
    // Courier New is not installed on the build machines: the reports print
    // it with fontconfig's substitute, which the dialog preselects and names.
    for (int sprak : {0, 1}) {
      Fixture f;
      f.settings().Sprak = static_cast<int16_t>(sprak);
      // captions re-applies the texts for the Sprak set just above.
      f.w->captions();  // as when the window is activated again
      const QString used = qtprint::ReportFontFamily("Courier New");
      f.w->txtFona0->setFocus();
      QTest::keyClick(f.w->txtFona0, Qt::Key_F2);
      QCOMPARE(f.shell.scripted.fontRequests.size(), size_t{1});
      const FontRequest& r = f.shell.scripted.fontRequests[0];
      QVERIFY(!r.families.isEmpty());
      for (const QString& family : r.families)
        QVERIFY2(QFontDatabase::isFixedPitch(family), qPrintable(family));
      QCOMPARE(r.sizes, (QList<double>{7, 8, 9, 10, 11, 12}));
      QCOMPARE(r.size, 9.0);
      QVERIFY(!r.bold);
      if (QFontDatabase::hasFamily(QStringLiteral("Courier New"))) continue;
      QCOMPARE(r.family, used);
      QVERIFY2(r.note.contains(QStringLiteral("Courier New")) && r.note.contains(used), qPrintable(r.note));
      QVERIFY2(r.note.contains(sprak == 1 ? QStringLiteral("n'est pas installée")
                                          : QStringLiteral("nicht installiert")),
               qPrintable(r.note));
      // The bold flag in the screen's language.
      QCOMPARE(f.w->txtFobo1->text(), sprak == 1 ? QStringLiteral("Gras") : QStringLiteral("Fett"));
      QCOMPARE(f.w->txtFobo0->text(), sprak == 1 ? QStringLiteral("Normal") : QStringLiteral("Standard"));
    }
  }

  // The dialog preselects the requested family and size, shows the note only when there is one,
  // and starts focus on the family list. Typing "Dej" picks the family by its prefix, Down moves
  // the size from 10.5 to 11, Alt+F ticks bold, and Return accepts.
  void printFontDialogByKeyboard() {
    FontRequest request;
    request.title = QStringLiteral("Normalschrift");
    request.families = {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")};
    request.sizes = {7, 8, 9, 10, 10.5, 11, 12};
    request.family = QStringLiteral("Liberation Mono");
    request.size = 10.5;
    request.note = QStringLiteral(
        "Die Schrift Courier New ist nicht installiert; die Berichte drucken mit Liberation Mono.");
    PrintFontDialog dialog(request);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(dialog.lstFamily->currentItem()->text(), QStringLiteral("Liberation Mono"));
    QCOMPARE(dialog.lstSize->currentItem()->text(), QStringLiteral("10.5"));
    QVERIFY(dialog.lblNote->isVisible());
    QCOMPARE(dialog.lblNote->text(), request.note);
    QCOMPARE(QApplication::focusWidget(), dialog.lstFamily);
    // OK without a change keeps the font in use.
    QCOMPARE(dialog.selectedFont().family(), QStringLiteral("Liberation Mono"));
    QTest::keyClicks(dialog.lstFamily, QStringLiteral("Dej"));
    QCOMPARE(dialog.lstFamily->currentItem()->text(), QStringLiteral("DejaVu Sans Mono"));
    QTest::keyClick(dialog.lstFamily, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dialog.lstSize);
    QTest::keyClick(dialog.lstSize, Qt::Key_Down);
    QTest::keyClick(&dialog, Qt::Key_F, Qt::AltModifier);  // "&Fett"
    QTRY_VERIFY(dialog.chkBold->isChecked());              // a mnemonic clicks after a moment
    dialog.lstSize->setFocus();
    QTest::keyClick(dialog.lstSize, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const QFont chosen = dialog.selectedFont();
    QCOMPARE(chosen.family(), QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(chosen.pointSizeF(), 11.0);
    QVERIFY(chosen.bold());

    PrintFontDialog cancelled(request);
    cancelled.show();
    QVERIFY(QTest::qWaitForWindowActive(&cancelled));
    // Escape rejects the dialog, and an empty note leaves the note label hidden.
    QTest::keyClick(cancelled.lstFamily, Qt::Key_Escape);
    QCOMPARE(cancelled.result(), int(QDialog::Rejected));
    request.note.clear();
    PrintFontDialog plain(request);
    QVERIFY(plain.lblNote->isHidden());
  }
};

int main(int argc, char** argv) {
  // The offscreen platform must be set before QApplication is built, which QTEST_MAIN would do
  // without it.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  FrmBenutzTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "frmBenutz_test.moc"
