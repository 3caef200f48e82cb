// The help viewer frmHlp and the picture viewer frmBmp: what they show, the
// empty-line rule, zoom, missing files, printing to PDF, picture series, and
// how the main window's F1 and manual dialog reach them.
#include <QAction>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include "gui/shell/frmBmp.h"
#include "gui/shell/frmHlp.h"
#include "gui/shell/frmSelect.h"
#include "test_shell.h"

using namespace mirta;
using namespace mirta::gui;
using mirta::gui::testing::TestShell;

namespace {

// Writes the bytes exactly as given, with no text-mode translation, so CRLF line ends and
// single-byte characters reach the viewer as they would from a file on disk. A failed open is
// reported through QVERIFY, which returns only from this helper.
void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Writes a BMP filled with one colour, so a test can check the shown size and sample a pixel to
// tell which picture of a series is on screen.
void writePicture(const QString& path, int width, int height, Qt::GlobalColor colour) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  QVERIFY(image.save(path, "BMP"));
}

// A program folder the main window starts from, with two help texts.
struct ProgramFolder {
  // QTemporaryDir removes the folder and its contents when the ProgramFolder goes out of scope.
  QTemporaryDir dir;
  ProgramFolder() {
    QByteArray settings =
        "0,0\r\n\"Courier New\",0,9\r\n\"Courier New\",-1,12\r\n3,5\r\n11.2\r\n\"\"\r\n\"\"\r\n\"\"\r\n";
    for (int line = 9; line <= 22; ++line) settings += "\r\n";
    writeFile(path("Userh.txt"), settings);
    writeFile(path("Baukat.txt"),
              "BAUSTOFF-KATALOG\r\n\r\n\r\n\"Code\"\r\n\r\n1,\"Beton\",2400,2.3,\"\"\r\n");
    writeFile(path("Standard-SIA-d.txt"), "Test-Standard\r\n0\r\n===\r\n");
    writeFile(path("1_Info.hlp"), "Info-Hilfe\r\n");
    writeFile(path("2_Administration.hlp"), "Administration\r\n");
  }
  // Full path of a file inside the temporary folder, with the name taken as UTF-8.
  QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
};

// Shows the window through the shell's manager and casts it to the viewer type. A failed show, or
// a widget of another type, therefore comes back as a null pointer.
template <typename W>
W* shown(TestShell& shell, WindowId id) {
  return dynamic_cast<W*>(shell.manager.show(id));
}

}  // namespace

// Each test gets a fresh TestShell from init, with only the two viewers registered. A test picks
// the file to show by setting app.HlpPath before calling shown, because the viewers take their
// file from that path when shown.
class ViewersTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    shell = std::make_unique<TestShell>();
    // The factories receive the shell, so each viewer is built against the current test's session.
    shell->manager.registerWindow(WindowId::frmHlp, [](Shell& s) { return new frmHlp(s); });
    shell->manager.registerWindow(WindowId::frmBmp, [](Shell& s) { return new frmBmp(s); });
  }
  void cleanup() {
    // Both viewers are unloaded before the shell is reset, because they were built with a
    // reference to it.
    shell->manager.unload(WindowId::frmHlp);
    shell->manager.unload(WindowId::frmBmp);
    shell.reset();
  }

  void helpFileWithTenEmptyLinesShowsFour() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("3_Bauteil.hlp"));
    // The file has ten empty lines between the paragraphs, and the expected text keeps four, so
    // longer runs of empty lines are cut down. The byte 0xE4 must come out as ä, so the file is
    // read with a single-byte encoding.
    writeFile(path, "Absatz eins\r\n" + QByteArray("\r\n").repeated(10) + "Absatz zwei: W\xe4rme\r\n");
    shell->s->app.HlpPath = path.toStdString();
    auto* w = shown<frmHlp>(*shell, WindowId::frmHlp);
    QVERIFY(w);
    QVERIFY(w->loaded());
    QVERIFY(
        w->txtHlp->toPlainText().startsWith(QString::fromUtf8("Absatz eins\n\n\n\n\nAbsatz zwei: Wärme\n")));
    // The title is built from the program name, the word for help in the current language and the
    // full path.
    QCOMPARE(w->windowTitle(), QStringLiteral("MIRTA-54      Hilfe      ") + path);
    QVERIFY(w->txtHlp->isReadOnly());
    QCOMPARE(w->cmdPrint->text(), QStringLiteral("&Drucken"));
    // After switching the language and reactivating the viewer, the title and the print button are
    // renamed. The viewer therefore applies the language on activation, not only when it is built.
    shell->s->settings.Sprak = 1;
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(w->windowTitle(), QStringLiteral("MIRTA-54      Aide      ") + path);
    QCOMPARE(w->cmdPrint->text(), QStringLiteral("Imprimer"));
  }

  void missingHelpFileSaysSoInTheViewer() {
    // The path does not exist, yet the viewer still opens and shows the error message where the
    // text would be.
    shell->s->app.HlpPath = "/nicht/da/5_Raeume.hlp";
    auto* w = shown<frmHlp>(*shell, WindowId::frmHlp);
    QVERIFY(!w->loaded());
    QCOMPARE(
        w->txtHlp->toPlainText(),
        QStringLiteral("Fehler beim Oeffnen von /nicht/da/5_Raeume.hlp: Datei oder Ordner nicht gefunden"));
    // With no text loaded, both printing and PDF export are switched off.
    QVERIFY(!w->cmdPrint->isEnabled());
    QVERIFY(!w->cmdPdf->isEnabled());
  }

  void zoomSwitchesSizesAndIsRemembered() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("4_Grundlagen.hlp"));
    writeFile(path, "Grundlagen\r\n");
    shell->s->app.HlpPath = path.toStdString();
    auto* w = shown<frmHlp>(*shell, WindowId::frmHlp);
    // The size starts at 9 point and the button offers the next step. One click goes to 10 and
    // flips the caption to minus; a second click returns to 9.
    QCOMPARE(w->textSize(), 9.0);
    QCOMPARE(w->cmdZoom->text(), QStringLiteral("+"));
    // The window starts narrow, so the check below can see it widen when the text grows.
    w->resize(330, 300);
    QTest::mouseClick(w->cmdZoom, Qt::LeftButton);
    QCOMPARE(w->textSize(), 10.0);
    QCOMPARE(w->cmdZoom->text(), QStringLiteral("-"));
    QCOMPARE(w->txtHlp->font().pointSizeF(), 10.0);
    QVERIFY(w->width() > 330);  // widened for the larger text
    shell->manager.unload(WindowId::frmHlp);
    // Deletes the unloaded viewer now. The next shown viewer is a new instance, so its 10-point
    // size must come from remembered state, not from the old widget.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = shown<frmHlp>(*shell, WindowId::frmHlp);
    QCOMPARE(w->textSize(), 10.0);
    QCOMPARE(w->cmdZoom->text(), QStringLiteral("-"));
    QTest::mouseClick(w->cmdZoom, Qt::LeftButton);
    QCOMPARE(w->textSize(), 9.0);
    QCOMPARE(w->cmdZoom->text(), QStringLiteral("+"));
  }

  void printsToPdfAndHonoursACancelledPrinterDialog() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a_U.hlp"));
    writeFile(path, "U-Werte\r\n\r\nAussenwand 0.25\r\n");
    shell->s->app.HlpPath = path.toStdString();
    // Font names and sizes for the printed output are set before the viewer is shown.
    shell->s->settings.Fona = {"Courier New", "Courier New"};
    shell->s->settings.Fosi = {10, 12};
    auto* w = shown<frmHlp>(*shell, WindowId::frmHlp);
    const QString pdf = dir.filePath(QStringLiteral("hilfe.pdf"));
    // The scripted save dialog answers with this path. The path it was offered is derived from the
    // help file: a_U.hlp gives a_U.pdf.
    shell->scripted.files = {pdf};
    QTest::mouseClick(w->cmdPdf, Qt::LeftButton);
    QCOMPARE(shell->scripted.saveRequests.size(), size_t{1});
    QVERIFY(shell->scripted.saveRequests[0].proposedPath.endsWith(QStringLiteral("a_U.pdf")));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A real PDF starts with the %PDF- header and is larger than 500 bytes.
    QVERIFY(file.read(5) == "%PDF-");
    QVERIFY(file.size() > 500);

    // The printer dialog is answered with cancel. The viewer must make exactly one printer request
    // and show no message.
    shell->scripted.printerAnswers = {false};
    QTest::mouseClick(w->cmdPrint, Qt::LeftButton);
    QCOMPARE(shell->scripted.printerRequests, 1);
    QVERIFY(shell->scripted.messages.empty());
  }

  void pictureSeriesGoesRound() {
    QTemporaryDir dir;
    // Three pictures named as parts 1, 2 and 3 of a series of three. The viewer starts on part 2,
    // which at 1000 x 800 is larger than its view.
    writePicture(dir.filePath(QStringLiteral("Bild1-3.bmp")), 120, 80, Qt::red);
    writePicture(dir.filePath(QStringLiteral("Bild2-3.bmp")), 1000, 800, Qt::green);
    writePicture(dir.filePath(QStringLiteral("Bild3-3.bmp")), 60, 40, Qt::blue);
    shell->s->app.HlpPath = dir.filePath(QStringLiteral("Bild2-3.bmp")).toStdString();
    auto* w = shown<frmBmp>(*shell, WindowId::frmBmp);
    QVERIFY(w->loaded());
    QVERIFY(w->cmdPrev->isVisible());
    QVERIFY(w->cmdNext->isVisible());
    QCOMPARE(w->Picture2->size(), QSize(1000, 800));
    QVERIFY(w->VScroll1->isVisible());
    QVERIFY(w->HScroll1->isVisible());
    // The horizontal range is how far the picture exceeds the view: 1000 minus the view width.
    // Steps are 15 px per arrow and 150 px per page.
    QCOMPARE(w->HScroll1->maximum(), 1000 - w->Picture1->width());
    QCOMPARE(w->VScroll1->singleStep(), 15);
    QCOMPARE(w->VScroll1->pageStep(), 150);
    // Scrolling moves the picture label itself, so a value of 40 puts its top at -40.
    w->VScroll1->setValue(40);
    QCOMPARE(w->Picture2->y(), -40);

    // From part 2, Next goes to part 3 and then wraps round to part 1. Each step also writes the
    // new path back to app.HlpPath.
    const QStringList expected = {QStringLiteral("Bild3-3.bmp"), QStringLiteral("Bild1-3.bmp")};
    for (const QString& name : expected) {
      QTest::mouseClick(w->cmdNext, Qt::LeftButton);
      QCOMPARE(QString::fromStdString(shell->s->app.HlpPath), dir.filePath(name));
      QVERIFY(w->windowTitle().endsWith(name));
      // A small picture lies on the white area of at least 760 x 534, without scroll bars.
      QCOMPARE(w->Picture2->size(), QSize(760, 534));
      QVERIFY(!w->VScroll1->isVisible());
      QVERIFY(!w->HScroll1->isVisible());
      QCOMPARE(w->Picture2->pos(), QPoint(0, 0));
    }
    // Previous from part 1 wraps back to part 3. The blue pixel shows that its image was really
    // loaded.
    QTest::mouseClick(w->cmdPrev, Qt::LeftButton);
    QCOMPARE(QString::fromStdString(shell->s->app.HlpPath), dir.filePath(QStringLiteral("Bild3-3.bmp")));
    QCOMPARE(w->Picture2->pixmap().toImage().pixelColor(10, 10), QColor(Qt::blue));
  }

  void singleAndMissingPictures() {
    QTemporaryDir dir;
    // A single picture, for which the Previous and Next buttons stay hidden.
    writePicture(dir.filePath(QStringLiteral("b_Fenster.bmp")), 300, 200, Qt::yellow);
    shell->s->app.HlpPath = dir.filePath(QStringLiteral("b_Fenster.bmp")).toStdString();
    auto* w = shown<frmBmp>(*shell, WindowId::frmBmp);
    QVERIFY(w->loaded());
    QVERIFY(!w->cmdPrev->isVisible());
    QVERIFY(!w->cmdNext->isVisible());
    const QString pdf = dir.filePath(QStringLiteral("bild.pdf"));
    shell->scripted.files = {pdf};
    QTest::mouseClick(w->cmdPdf, Qt::LeftButton);
    QVERIFY(QFile(pdf).size() > 500);
    // The viewer is unloaded here, so the missing-picture case runs on a new viewer.
    shell->manager.unload(WindowId::frmBmp);

    shell->s->app.HlpPath = dir.filePath(QStringLiteral("b_fehlt.bmp")).toStdString();
    w = shown<frmBmp>(*shell, WindowId::frmBmp);
    QVERIFY(!w->loaded());
    // A missing picture gives an error text on the picture label that names the file, and printing
    // is switched off.
    QVERIFY(w->Picture2->text().startsWith(QStringLiteral("Fehler beim Oeffnen: ")));
    QVERIFY(w->Picture2->text().contains(QStringLiteral("b_fehlt.bmp")));
    QVERIFY(!w->cmdPrint->isEnabled());
  }

  // With MIRTA_SHOTS=<folder>, pictures of the viewers with the delivered
  // help texts and pictures, for looking at them.
  void screenshots() {
    // Skipped unless MIRTA_SHOTS names an output folder. The program folder is set to MIRTA_DATA,
    // so the delivered help texts and pictures are used.
    const QString folder = qEnvironmentVariable("MIRTA_SHOTS");
    if (folder.isEmpty()) QSKIP("MIRTA_SHOTS not set");
    shell->s->programDir = MIRTA_DATA;
    // Runs in both languages. German file names have an underscore after the prefix and French
    // ones a space. Each file is loaded, grabbed and unloaded, so the next one starts on a new
    // viewer.
    for (int sprak : {0, 1}) {
      shell->s->settings.Sprak = static_cast<int16_t>(sprak);
      for (const char* name :
           {"1_Info.hlp", "1 Info.hlp", "a_U.hlp", "a U.hlp", "3_Bauteil.hlp", "3 Elément.hlp"}) {
        shell->s->app.HlpPath = std::string(MIRTA_DATA) + "/" + name;
        auto* w = shown<frmHlp>(*shell, WindowId::frmHlp);
        QVERIFY(w->loaded());
        w->grab().save(folder + QStringLiteral("/frmHlp_%1_%2.png").arg(sprak).arg(QString::fromUtf8(name)));
        shell->manager.unload(WindowId::frmHlp);
      }
      // The printed help as a PDF file.
      shell->s->settings.Fona = {"Courier New", "Arial"};
      shell->s->settings.Fosi = {10, 12};
      // Print settings for the PDF are two font names, two sizes and the margins. The help file
      // for the current language is then exported to frmHlp_print_<language>.pdf.
      shell->s->settings.Rand = {2, 4};
      shell->s->app.HlpPath = std::string(MIRTA_DATA) + (sprak == 1 ? "/5 Locaux.hlp" : "/5_Raeume.hlp");
      shell->scripted.files = {folder + QStringLiteral("/frmHlp_print_%1.pdf").arg(sprak)};
      QTest::mouseClick(shown<frmHlp>(*shell, WindowId::frmHlp)->cmdPdf, Qt::LeftButton);
      shell->manager.unload(WindowId::frmHlp);
      // A missing help file and a missing picture (fehlt.bmp) are grabbed too, to capture the
      // error texts.
      shell->s->app.HlpPath = "/nicht/da/1_Info.hlp";
      shown<frmHlp>(*shell, WindowId::frmHlp)->grab().save(folder + QStringLiteral("/frmHlp_missing.png"));
      shell->manager.unload(WindowId::frmHlp);
      for (const char* name : {"b_Fenster.bmp", "b_Erdreich ISO13370.bmp", "fehlt.bmp"}) {
        shell->s->app.HlpPath = std::string(MIRTA_DATA) + "/" + name;
        auto* w = shown<frmBmp>(*shell, WindowId::frmBmp);
        w->grab().save(folder + QStringLiteral("/frmBmp_%1_%2.png").arg(sprak).arg(QString::fromUtf8(name)));
        shell->manager.unload(WindowId::frmBmp);
      }
    }
    QTemporaryDir dir;
    // After the language loop, a 1000 x 800 picture named like a series part is grabbed to capture
    // the picture viewer with scroll bars.
    writePicture(dir.filePath(QStringLiteral("Bild2-3.bmp")), 1000, 800, Qt::darkCyan);
    shell->s->app.HlpPath = dir.filePath(QStringLiteral("Bild2-3.bmp")).toStdString();
    shown<frmBmp>(*shell, WindowId::frmBmp)->grab().save(folder + QStringLiteral("/frmBmp_series.png"));
  }

  void f1TwiceReusesTheViewerAndManualChoosesIt() {
    // Runs the real main window on its own Session and ScriptedDialogs instead of the TestShell,
    // starting from a ProgramFolder.
    ProgramFolder folder;
    Session session;
    session.programDir = folder.dir.path().toStdString();
    ScriptedDialogs dialogs;
    frmSelect main(session, dialogs);
    QVERIFY(main.startUp({}));
    main.show();
    main.activateWindow();
    // F1 goes to the active window, so the main window is made active before each key press.
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QTest::keyClick(&main, Qt::Key_F1);
    // A QPointer turns null when the viewer is deleted, which is how the test tells reuse from
    // replacement.
    QPointer<QWidget> first = main.windows().loaded(WindowId::frmHlp);
    QVERIFY(first);
    auto text = [&] {
      return dynamic_cast<frmHlp*>(main.windows().loaded(WindowId::frmHlp))->txtHlp->toPlainText();
    };
    QVERIFY(text().startsWith(QStringLiteral("Info-Hilfe")));
    // The file changes on disk: a second F1 brings the same viewer to the front without reading it again.
    writeFile(folder.path("1_Info.hlp"), "Neu geschrieben\r\n");
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QTest::keyClick(&main, Qt::Key_F1);
    QCOMPARE(main.windows().loaded(WindowId::frmHlp), first.data());
    QVERIFY(text().startsWith(QStringLiteral("Info-Hilfe")));
    // Another help file replaces the text.
    main.showHelp("2_Administration.hlp", "2 Administration.hlp");
    // Replacing the text deletes the old viewer later. Sending the posted deferred deletes makes
    // the QPointer null now, which shows a new viewer holds the new file.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    QVERIFY(text().startsWith(QStringLiteral("Administration")));

    // The manual: a picture goes to the picture viewer, a text to the help viewer.
    writePicture(folder.path("b_Fenster.bmp"), 100, 100, Qt::white);
    // The scripted open dialog returns the picture. The filter list offers the German and the
    // French help-file patterns.
    dialogs.files = {folder.path("b_Fenster.bmp")};
    main.findChild<QAction*>(QStringLiteral("mnuManual"))->trigger();
    QVERIFY(main.windows().loaded(WindowId::frmBmp));
    QCOMPARE(QString::fromStdString(session.app.HlpPath), folder.path("b_Fenster.bmp"));
    QCOMPARE(dialogs.openRequests.back().filters, QStringList({QStringLiteral("Hilfe-Dateien (?_*.??p)"),
                                                               QStringLiteral("Fichiers d'aide (? *.??p)")}));
    // Choosing a text file from the manual reads it from disk, so the content rewritten earlier
    // now appears.
    dialogs.files = {folder.path("1_Info.hlp")};
    main.findChild<QAction*>(QStringLiteral("mnuManual"))->trigger();
    QVERIFY(text().startsWith(QStringLiteral("Neu geschrieben")));
    main.CloseEditors();
    dialogs.answers = {Answer::Yes};
  }

 private:
  // Created in init and reset in cleanup, so no state passes from one test to the next.
  std::unique_ptr<TestShell> shell;
};

int main(int argc, char** argv) {
  // Set before QApplication is built, so the tests run without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ViewersTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "viewers_test.moc"
