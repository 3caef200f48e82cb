// The project information screen frmObjekt: the user's lines as defaults, the
// field lengths, the focus colour and the change fingerprint.
#include "gui/shell/frmObjekt.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "test_shell.h"

using namespace mirta;
using namespace mirta::gui;
using mirta::gui::testing::TestShell;

namespace {

struct Fixture {
  TestShell shell;
  frmObjekt* w = nullptr;
  Fixture() {
    // Each of the twelve user lines differs only in its number, so the first test can tell which
    // line landed where: it expects Arpv[i] in Obj[12 + i] (Arpv[4] in Obj[16]), except where the
    // project already holds a line, as Obj[12] does.
    for (int i = 0; i < 12; ++i) shell.s->settings.Arpv[i] = "Büro " + std::to_string(i);
    shell.s->app.FileTitle = "Haus Muster";
    // The manager creates the window through this factory on its first show; the destructor
    // unloads it again, so every test starts with no frmObjekt loaded.
    shell.manager.registerWindow(WindowId::frmObjekt, [](Shell& sh) { return new frmObjekt(sh); });
  }
  ~Fixture() { shell.manager.unload(WindowId::frmObjekt); }
  void open() {
    // The cast yields nullptr if the manager returns anything but a frmObjekt, and the wait then
    // fails; QVERIFY inside this helper leaves only open(), so the test goes on after a failure.
    w = dynamic_cast<frmObjekt*>(shell.manager.show(WindowId::frmObjekt));
    QVERIFY(QTest::qWaitForWindowActive(w));
  }
  QLineEdit* field(int i) { return w->txtObj[i]; }
  void focus(QLineEdit* e) {
    e->setFocus();
    // Processing events lets the focus-out of the previous field run, which is when the window
    // stores a line into project.Obj.
    QCoreApplication::processEvents();
  }
};

}  // namespace

class FrmObjektTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void newProjectTakesTheUserLines() {
    Fixture f;
    f.shell.s->project.Obj[12] = "Eigenes Architekturbüro";
    f.open();
    // The title is the fixed prefix, the screen's name ("Objekt" here, "Objet" in French) and the
    // FileTitle set by the fixture.
    QCOMPARE(f.w->windowTitle(), QStringLiteral("MIRTA-54      Objekt      Haus Muster"));
    QCOMPARE(f.field(12)->text(), QString::fromUtf8("Eigenes Architekturbüro"));
    QCOMPARE(f.field(13)->text(), QString::fromUtf8("Büro 1"));
    QCOMPARE(f.field(23)->text(), QString::fromUtf8("Büro 11"));
    // Obj[16] has no field, yet it gets Arpv[4], so the defaults are written into the project, not
    // only into the fields.
    QCOMPARE(f.shell.s->project.Obj[16], std::string("Büro 4"));  // no field, filled all the same
    QCOMPARE(f.field(0)->text(), QString());
    // The defaults are a change of the saved lines: one entry that can be undone.
    QCOMPARE(f.shell.s->app.Modified, int16_t{-1});
    // Modified is -1 for a changed project and 0 after markSaved, as focusColourAndFingerprint
    // checks.
    QCOMPARE(f.shell.document().historySize(), size_t{1});
    QVERIFY(!f.field(2) && !f.field(10) && !f.field(16) && !f.field(22));
    // A monospaced font keeps the columns of the fixed-length lines aligned.
    QCOMPARE(f.field(0)->font().family(), QStringLiteral("Lucida Console"));
  }

  void phoneTakes38CharactersAddress90() {
    Fixture f;
    f.open();
    f.focus(f.field(9));
    QTest::keyClicks(f.field(9), QString(40, QLatin1Char('7')));
    // The extra two characters are refused as they are typed, not cut off later.
    QCOMPARE(f.field(9)->text(), QString(38, QLatin1Char('7')));
    f.focus(f.field(8));  // a line is stored when it is left
    // Obj[9] changes only once the focus has moved to field 8.
    QCOMPARE(f.shell.s->project.Obj[9], std::string(38, '7'));
    QTest::keyClicks(f.field(8), QString(90, QLatin1Char('a')));
    f.focus(f.field(9));
    QCOMPARE(f.shell.s->project.Obj[8].size(), size_t{90});
  }

  // The length limit counts characters, not UTF-8 bytes or UTF-16 units: 37 'x' plus "éé@ch" is
  // cut to 38 characters (37 'x' and one 'é', 39 bytes), while 89 'a' plus one emoji is 90
  // characters and stays whole.
  void longTextsAreCutAtACharacter() {
    Fixture f;
    f.shell.s->project.Obj[11] = std::string(37, 'x') + "éé@ch";
    f.shell.s->project.Obj[8] =
        std::string(89, 'a') + "\xF0\x9F\x8F\xA0";  // 90 characters, the last outside the BMP
    f.open();
    QCOMPARE(f.field(8)->text(), QString::fromUtf8(f.shell.s->project.Obj[8]));
    // The cut is written back into the project, not only into the field.
    QCOMPARE(f.shell.s->project.Obj[11], std::string(37, 'x') + "é");
    QCOMPARE(f.field(11)->text(), QString::fromUtf8(std::string(37, 'x') + "é"));
  }

  void focusColourAndFingerprint() {
    Fixture f;
    f.shell.s->project.Obj[0] = "Haus";
    f.open();
    // Opening already marked the filled-in defaults as a change, so the document is marked saved
    // here to make Modified start at 0.
    f.shell.document().markSaved();  // saved with the user's lines the window filled in
    f.focus(f.field(0));
    // The focused field is painted cyan and goes back to white when it loses the focus.
    QCOMPARE(f.field(0)->palette().color(QPalette::Base), QColor(Qt::cyan));
    // A character typed and deleted again changes nothing.
    QTest::keyClick(f.field(0), Qt::Key_End);
    QTest::keyClicks(f.field(0), QStringLiteral("x"));
    QTest::keyClick(f.field(0), Qt::Key_Backspace);
    f.focus(f.field(1));
    QCOMPARE(f.field(0)->palette().color(QPalette::Base), QColor(Qt::white));
    // Modified stays 0 because the stored text equals the saved text again; the fingerprint
    // compares content, not whether keys were pressed.
    QCOMPARE(f.shell.s->app.Modified, int16_t{0});
    QTest::keyClicks(f.field(1), QStringLiteral("Weg 1"));
    f.focus(f.field(6));
    QCOMPARE(f.shell.s->project.Obj[1], std::string("Weg 1"));
    // A real change, stored on leaving field 1, sets Modified to -1.
    QCOMPARE(f.shell.s->app.Modified, int16_t{-1});
  }

  // With MIRTA_SHOTS=<folder>, pictures of the screen in both languages.
  void screenshots() {
    // Without the variable the test is skipped, so normal runs write no files.
    const QString folder = qEnvironmentVariable("MIRTA_SHOTS");
    if (folder.isEmpty()) QSKIP("MIRTA_SHOTS not set");
    // Sprak 0 gives the German texts and 1 the French ones, as frenchLabelsAndHelp shows.
    for (int sprak : {0, 1}) {
      Fixture f;
      f.shell.s->settings.Sprak = static_cast<int16_t>(sprak);
      f.shell.s->project.Obj[0] = "Mehrfamilienhaus Sonnenhalde";
      f.shell.s->project.Obj[1] = "Sonnenweg 12, 3000 Bern";
      f.shell.s->project.Obj[6] = "Genossenschaft Wohnen";
      f.shell.s->project.Obj[9] = "031 987 65 43";
      f.shell.s->project.Obj[11] = "bau@wohnen.ch";
      f.shell.s->project.Obj[24] = "Heizlast für Baueingabe, Stand Vorprojekt";
      f.open();
      f.focus(f.field(1));
      // grab() renders the window into a pixmap, which is saved as frmObjekt_0.png or
      // frmObjekt_1.png.
      f.w->grab().save(folder + QStringLiteral("/frmObjekt_%1.png").arg(sprak));
    }
  }

  void frenchLabelsAndHelp() {
    Fixture f;
    f.shell.s->settings.Sprak = 1;
    f.open();
    QCOMPARE(f.w->windowTitle(), QStringLiteral("MIRTA-54      Objet      Haus Muster"));
    QCOMPARE(f.w->lblBauherr->text(), QString::fromUtf8("Maître de l'ouvrage"));
    QCOMPARE(f.w->lblHlz->text(), QStringLiteral(" F1 = Aide"));
    f.focus(f.field(24));
    QTest::keyClick(f.field(24), Qt::Key_F1);
    // F1 in any field opens the language's help file, recorded by the test shell in helpPaths.
    QCOMPARE(f.shell.helpPaths.back(), std::string("1 Info.hlp"));
    QTest::keyClick(f.field(24), Qt::Key_Escape);
    // Escape closes the window with a deferred delete; sending the pending DeferredDelete events
    // now runs it, so loaded() can report the window as gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!f.shell.manager.loaded(WindowId::frmObjekt));
  }
};

int main(int argc, char** argv) {
  // The offscreen platform must be set before the QApplication is built, so the windows can be
  // shown and focused without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  FrmObjektTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "frmObjekt_test.moc"
