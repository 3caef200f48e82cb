// The print dialog frmPrint: activation rules and messages, range boxes,
// " ok" labels and saving the reports as a PDF file.
#include "gui/reports/frmPrint.h"
#include "document/project_document.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include "files/project_file.h"
#include "gui/ui/scripted_dialogs.h"
#include "gui/ui/shell.h"
#include "gui/ui/window_manager.h"
#include "gui/ui/window_memory.h"
#include "model/project.h"

using namespace mirta;
using namespace mirta::gui;

namespace {

class FakeShell final : public Shell {
 public:
  std::unique_ptr<Session> s = std::make_unique<Session>();
  ScriptedDialogs scripted;
  WindowManager manager{*this};
  WindowMemory memory;
  QPrinter qprinter;
  QWidget main;
  std::vector<std::string> help;

  Session& session() override { return *s; }
  // The document is made on the first call and bound to the Session at that moment.
  ProjectDocument& document() override {
    if (!doc) doc = std::make_unique<ProjectDocument>(*s);
    return *doc;
  }
  std::unique_ptr<ProjectDocument> doc;
  DialogProvider& dialogs() override { return scripted; }
  WindowManager& windows() override { return manager; }
  WindowMemory& windowMemory() override { return memory; }
  char decimalSeparator() const override { return '.'; }
  QPrinter& printer() override { return qprinter; }
  QWidget* mainWindow() override { return &main; }
  void AutosaveCheck() override {}
  void ShowSummary() override {}
  void OpenStandardFile() override {}
  void CloseEditors() override {}
  bool ResetProject() override { return true; }
  void setFileLine(const std::string&) override {}
  // Each help request is recorded so f1ShowsTheHelp can check the path.
  void showHelpPath(const std::string& path) override { help.push_back(path); }
  void showPicturePath(const std::string&) override {}
};

// The shell with the sample project of the report tests loaded.
std::unique_ptr<FakeShell> sampleShell() {
  // Builds a shell with the report tests' sample project, a file title and fixed fonts, so
  // captions and page counts repeat from run to run.
  auto shell = std::make_unique<FakeShell>();
  // The fixture is read in binary mode so its bytes reach ReadProjectBytes unchanged.
  std::ifstream in(std::string(MIRTA_FIXTURES) + "/reports/sample.dh", std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  MessageSink sink;
  // DlgPath is set before reading the bytes.
  shell->s->app.DlgPath = "sample.dh";
  // If the sample cannot be read, every test of the file would be meaningless, so the whole run
  // stops here.
  if (!ReadProjectBytes(*shell->s, bytes.str(), sink).ok) qFatal("sample.dh unreadable");
  shell->s->app.FileTitle = "Musterhaus";
  shell->s->settings.Fona = {"Courier New", "Courier New"};
  shell->s->settings.Fosi = {10, 12};
  // A page length of 0 lets the first test check that opening the dialog replaces it with 10.9.
  shell->s->settings.Pglen = 0;
  return shell;
}

}  // namespace

class FrmPrintTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:

  // With the sample project every report button and range box is enabled, the message line is
  // empty and the ranges start at 1 to 150 and from 5000.
  void offersEverythingForValidResults() {
    auto shell = sampleShell();
    frmPrint w(*shell);
    QCOMPARE(w.windowTitle(), QStringLiteral("MIRTA-54      Drucken      Musterhaus"));
    QVERIFY(w.cmdAlle->isEnabled() && w.cmdTitel->isEnabled() && w.cmdBauteile->isEnabled() &&
            w.cmdRaeume->isEnabled() && w.txtRanfa->isEnabled());
    QCOMPARE(w.lblMeld->text(), QString());
    QCOMPARE(w.txtAranf->text(), QStringLiteral("1"));
    QCOMPARE(w.txtArend->text(), QStringLiteral("150"));
    QCOMPARE(w.txtRende->text(), QStringLiteral("5000"));
    // A page length below one inch becomes 10.9 when the dialog opens.
    QCOMPARE(shell->s->settings.Pglen, 10.9f);
  }

  // Two invalid components and invalid building results disable the component, room, title and
  // all-parts printing, and the message line names each reason in order; only the component
  // catalogue stays enabled.
  void disablesWithReasons() {
    auto shell = sampleShell();
    shell->s->project.components[4].Status = 0;
    shell->s->project.components[8].Status = 0;
    shell->s->project.basics.ResultsOk = 0;
    frmPrint w(*shell);
    QCOMPARE(w.lblMeld->text(),
             QStringLiteral(" Inkorrekter Bauteil 4   Inkorrekter Bauteil 8   Menü Gebäude inkorrekt  "));
    QVERIFY(!w.cmdBauteile->isEnabled() && !w.txtAranf->isEnabled() && !w.txtArend->isEnabled());
    QVERIFY(!w.cmdRaeume->isEnabled() && !w.txtRanfa->isEnabled());
    QVERIFY(!w.cmdTitel->isEnabled() && !w.cmdAlle->isEnabled());
    QVERIFY(w.cmdBaukat->isEnabled());

    shell->s->settings.Sprak = 1;
    shell->s->project.basics.ResultsOk = -1;
    shell->s->project.components[4].Status = -1;
    shell->s->project.components[8].Status = -1;
    // activate() reads the project and language again, so the same window clears its message and
    // switches to French captions.
    w.activate();
    QCOMPARE(w.lblMeld->text(), QString());
    QCOMPARE(w.cmdTitel->text(), QStringLiteral("&1 Titre"));
    QVERIFY(w.cmdTitel->isEnabled() && w.cmdBauteile->isEnabled());
  }

  // The range boxes write their numbers into s->print as they change, and a new dialog starts from
  // them.
  void rangeBoxesKeepTheirNumbers() {
    auto shell = sampleShell();
    {
      frmPrint w(*shell);
      w.txtAranf->setText(QStringLiteral("12"));
      // The box shows 40000 but the stored end stays 5000.
      w.txtRende->setText(QStringLiteral("40000"));  // out of range: the number stays
      w.txtRanfa->setText(QStringLiteral("8"));
      QCOMPARE(shell->s->print.Aranf, int16_t(12));
      QCOMPARE(shell->s->print.Rende, int16_t(5000));
      QCOMPARE(shell->s->print.Ranfa, int16_t(8));
    }
    frmPrint again(*shell);
    QCOMPARE(again.txtAranf->text(), QStringLiteral("12"));
    QCOMPARE(again.txtRanfa->text(), QStringLiteral("8"));
  }

  // Each successful print appends " ok" to the label of the part printed; printing all parts marks
  // each part it prints.
  void savesReportsAsPdfAndMarksThemOk() {
    auto shell = sampleShell();
    QTemporaryDir dir;
    frmPrint w(*shell);
    w.chkPdf->setChecked(true);
    QString title = dir.filePath(QStringLiteral("title.pdf"));
    // The scripted save dialog returns this path for the next PDF.
    shell->scripted.files.push_back(title);
    w.cmdTitel->click();
    QVERIFY(QFile::exists(title));
    QCOMPARE(w.lblTitel->text(), QStringLiteral(" ok"));
    shell->scripted.files.push_back(dir.filePath(QStringLiteral("again.pdf")));
    w.cmdTitel->click();
    QCOMPARE(w.lblTitel->text(), QStringLiteral(" ok ok"));

    shell->scripted.files.push_back(dir.filePath(QStringLiteral("all.pdf")));
    w.cmdAlle->click();
    QCOMPARE(w.lblBauteile->text(), QStringLiteral(" ok"));
    QCOMPARE(w.lblRaeume->text(), QStringLiteral(" ok"));
    // The all-parts file contains the title and more, so it is larger.
    QVERIFY(QFile(dir.filePath(QStringLiteral("all.pdf"))).size() > QFile(title).size());

    // A name without an extension gets ".pdf".
    shell->scripted.files.push_back(dir.filePath(QStringLiteral("Bericht")));
    w.cmdBaukat->click();
    // The save dialog is asked with "pdf" as its default suffix, and "Bericht" is written as
    // Bericht.pdf.
    QCOMPARE(shell->scripted.saveRequests.back().defaultSuffix, QStringLiteral("pdf"));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("Bericht.pdf"))));
    QCOMPARE(w.lblBaukat->text(), QStringLiteral(" ok"));

    // Cancelling the file dialog prints nothing.
    w.cmdBaukat->click();
    QCOMPARE(w.lblBaukat->text(), QStringLiteral(" ok"));
  }

  void findingsPageIsChosenByTheCheckBoxAndKept() {
    auto shell = sampleShell();
    QTemporaryDir dir;
    // Counts page objects in the PDF, skipping the "/Pages" tree node through [^s]; returns -1 if
    // the file cannot be opened.
    auto pages = [](const QString& path) {
      QFile f(path);
      if (!f.open(QIODevice::ReadOnly)) return -1;
      return static_cast<int>(
          QString::fromLatin1(f.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
    };
    const QString plain = dir.filePath(QStringLiteral("plain.pdf")),
                  lint = dir.filePath(QStringLiteral("lint.pdf"));
    {
      frmPrint w(*shell);
      w.show();
      QVERIFY(QTest::qWaitForWindowExposed(&w));
      QCOMPARE(w.chkLint->text(), QStringLiteral("Mit Plausibilitätsprüfung nach dem Titelblatt"));
      QVERIFY(w.chkLint->isEnabled());
      QVERIFY(!w.chkLint->isChecked());
      w.chkPdf->setChecked(true);
      shell->scripted.files.push_back(plain);
      w.cmdTitel->click();
      // Chosen by keyboard: the focus on the box, Space.
      w.chkLint->setFocus();
      // Space on the focused box checks it and sets print.findings at once.
      QTest::keyClick(w.chkLint, Qt::Key_Space);
      QVERIFY(w.chkLint->isChecked());
      QVERIFY(shell->s->print.findings);
      shell->scripted.files.push_back(lint);
      w.cmdTitel->click();
      QCOMPARE(w.lblTitel->text(), QStringLiteral(" ok ok"));
    }
    QVERIFY(pages(plain) > 0);
    // The findings page adds exactly one page after the title page.
    QCOMPARE(pages(lint), pages(plain) + 1);

    // Kept while the program runs; French caption; not offered without current results.
    shell->s->settings.Sprak = 1;
    shell->s->project.basics.ResultsOk = 0;
    frmPrint again(*shell);
    QVERIFY(again.chkLint->isChecked());
    QCOMPARE(again.chkLint->text(), QStringLiteral("Avec le contrôle de plausibilité après le titre"));
    QVERIFY(!again.chkLint->isEnabled());
  }

  void derivationAppendixIsChosenByKeyboardCountedAndKept() {
    auto shell = sampleShell();
    QTemporaryDir dir;
    // Same count as before, but the lookahead also matches a page marker at the end of the text.
    auto pages = [](const QString& path) {
      QFile f(path);
      if (!f.open(QIODevice::ReadOnly)) return -1;
      return static_cast<int>(
          QString::fromLatin1(f.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
    };
    const QString plain = dir.filePath(QStringLiteral("plain.pdf")),
                  derived = dir.filePath(QStringLiteral("derived.pdf"));
    int plainPages = 0;
    {
      frmPrint w(*shell);
      w.show();
      QVERIFY(QTest::qWaitForWindowActive(&w));
      QCOMPARE(w.chkHerleitung->text(), QStringLiteral("Mit &Herleitung jedes Raums nach den Räumen"));
      QVERIFY(w.chkHerleitung->isEnabled());
      QVERIFY(!w.chkHerleitung->isChecked());
      w.chkPdf->setChecked(true);
      shell->scripted.files.push_back(plain);
      // Alt+3 is the rooms button's mnemonic; its click arrives after a short delay, hence the
      // QTRY below.
      QTest::keyClick(&w, Qt::Key_3, Qt::AltModifier);  // a mnemonic clicks after a moment
      QTRY_COMPARE(w.lblRaeume->text(), QStringLiteral(" ok"));
      // lastPagesTotal is counted before printing and must equal the pages in the file.
      plainPages = w.lastPagesTotal();
      QCOMPARE(pages(plain), plainPages);
      // Alt+H checks the box; the rooms are followed by their derivation, and
      // the pages counted beforehand are the pages printed.
      QTest::keyClick(&w, Qt::Key_H, Qt::AltModifier);
      QTRY_VERIFY(w.chkHerleitung->isChecked());
      QVERIFY(shell->s->print.derivation);
      QVERIFY(!w.chkLint->isChecked());
      shell->scripted.files.push_back(derived);
      QTest::keyClick(&w, Qt::Key_3, Qt::AltModifier);
      QTRY_COMPARE(w.lblRaeume->text(), QStringLiteral(" ok ok"));
      // With the derivation each room adds pages, and all of them are printed.
      QVERIFY(w.lastPagesTotal() > plainPages);
      QCOMPARE(w.lastPagesDone(), w.lastPagesTotal());
      QCOMPARE(pages(derived), w.lastPagesTotal());
    }
    // Kept while the program runs; French caption with its own letter.
    shell->s->settings.Sprak = 1;
    frmPrint again(*shell);
    again.show();
    QVERIFY(QTest::qWaitForWindowActive(&again));
    QVERIFY(again.chkHerleitung->isChecked());
    QCOMPARE(again.chkHerleitung->text(),
             QStringLiteral("Avec la &dérivation de chaque local après les locaux"));
    // The French caption has its own mnemonic, D, which unchecks the box and clears
    // print.derivation.
    QTest::keyClick(&again, Qt::Key_D, Qt::AltModifier);
    QTRY_VERIFY(!again.chkHerleitung->isChecked());
    QVERIFY(!shell->s->print.derivation);
    // Not offered when the rooms cannot be printed.
    shell->s->project.basics.ResultsOk = 0;
    again.activate();
    // The derivation box is enabled exactly when the rooms button is.
    QCOMPARE(again.chkHerleitung->isEnabled(), again.cmdRaeume->isEnabled());
  }

  // A zone area of 0 makes the title report fail with a division by zero: one message, no file,
  // and no " ok".
  void failedReportShowsTheErrorAndLeavesNoFile() {
    auto shell = sampleShell();
    shell->s->project.zones[0].Arz = 0;
    QTemporaryDir dir;
    frmPrint w(*shell);
    w.chkPdf->setChecked(true);
    QString path = dir.filePath(QStringLiteral("title.pdf"));
    shell->scripted.files.push_back(path);
    w.cmdTitel->click();
    QCOMPARE(shell->scripted.messages.size(), size_t(1));
    QCOMPARE(shell->scripted.messages[0].text, QStringLiteral("Fehler Division durch Null"));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(w.lblTitel->text(), QString());
  }

  // The range boxes take digits only and at most four of them; other characters are dropped as
  // typed, and leading zeros stay.
  void rangeBoxesTakeDigitsOnly() {
    auto shell = sampleShell();
    frmPrint w(*shell);
    w.show();
    const struct {
      const char* typed;
      const char* kept;
    } cases[] = {{"abc", ""}, {"2,5x", "25"}, {"-7", "7"}, {"12345", "1234"}, {"0042", "0042"}};
    for (const auto& c : cases) {
      w.txtRende->clear();
      QTest::keyClicks(w.txtRende, QString::fromLatin1(c.typed));
      QCOMPARE(w.txtRende->text(), QString::fromLatin1(c.kept));
    }
  }

  // An empty box or a start above the end stops the room print with a message before the save
  // dialog is opened.
  void unusableRangeIsNamedAndNothingPrinted() {
    const struct {
      const char* first;
      const char* last;
      const char* message;
    } cases[] = {
        {"", "5000", "Räume: \"von R\" braucht eine ganze Zahl (nur Ziffern)"},
        {"1", "", "Räume: \"bis R\" braucht eine ganze Zahl (nur Ziffern)"},
        {"50", "10", "Räume: \"von R\" 50 ist grösser als \"bis R\" 10"},
    };
    // A fresh shell per case keeps the message list and save requests of one case out of the next.
    for (const auto& c : cases) {
      auto shell = sampleShell();
      QTemporaryDir dir;
      frmPrint w(*shell);
      w.chkPdf->setChecked(true);
      w.txtRanfa->setText(QString::fromLatin1(c.first));
      w.txtRende->setText(QString::fromLatin1(c.last));
      shell->scripted.files.push_back(dir.filePath(QStringLiteral("rooms.pdf")));
      w.cmdRaeume->click();
      QCOMPARE(shell->scripted.messages.size(), size_t(1));
      QCOMPARE(shell->scripted.messages[0].text, QString::fromUtf8(c.message));
      QVERIFY(shell->scripted.saveRequests.empty());  // stopped before the file was asked for
      QCOMPARE(w.lblRaeume->text(), QString());
    }
  }

  // Six prints make the title label " ok" six times; the window keeps its size and the tooltip
  // holds the full text.
  void layoutStaysFixedWhilePrinting() {
    auto shell = sampleShell();
    QTemporaryDir dir;
    frmPrint w(*shell);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QSize before = w.size();
    w.chkPdf->setChecked(true);
    // Each print takes a file of its own, because the queue hands out one path per save dialog.
    for (int i = 0; i < 6; ++i) {
      shell->scripted.files.push_back(dir.filePath(QStringLiteral("t%1.pdf").arg(i)));
      w.cmdTitel->click();
      if (i == 1 && qEnvironmentVariableIsSet("MIRTA_SHOTS"))
        w.grab().save(qEnvironmentVariable("MIRTA_SHOTS") + QStringLiteral("/frmPrint_after_two_prints.png"));
    }
    QCoreApplication::processEvents();
    QCOMPARE(w.lblTitel->text(), QStringLiteral(" ok ok ok ok ok ok"));
    QCOMPARE(w.lblTitel->toolTip(), w.lblTitel->text());
    QCOMPARE(w.size(), before);
    if (qEnvironmentVariableIsSet("MIRTA_SHOTS")) {
      shell->scripted.files.push_back(dir.filePath(QStringLiteral("r.pdf")));
      w.cmdRaeume->click();
      w.grab().save(qEnvironmentVariable("MIRTA_SHOTS") + QStringLiteral("/frmPrint_after_seven_prints.png"));
    }
  }

  // The PDF choice is stored in print.toPdf and kept for the next dialog; without a printer the
  // box is checked and disabled while print.toPdf keeps the user's choice.
  void pdfChoiceIsKeptAndForcedWithoutPrinter() {
    auto shell = sampleShell();
    {
      frmPrint w(*shell);
      QVERIFY(!w.chkPdf->isChecked());
      w.chkPdf->setChecked(true);
    }
    {
      frmPrint again(*shell);
      QVERIFY(again.chkPdf->isChecked());
      again.chkPdf->setChecked(false);
    }
    QVERIFY(!shell->s->print.toPdf);
    shell->s->print.noPrinter = true;
    frmPrint withoutPrinter(*shell);
    QVERIFY(withoutPrinter.chkPdf->isChecked());
    QVERIFY(!withoutPrinter.chkPdf->isEnabled());
    QVERIFY(!shell->s->print.toPdf);  // the user's own choice stays for when a printer is back
  }

  // A printer that is not ready fails the print; the next print works again.
  void failedPrintLeavesThePrinterReady() {
    auto shell = sampleShell();
    QTemporaryDir dir;
    const QString locked = dir.filePath(QStringLiteral("missing"));  // a folder that does not exist
    shell->qprinter.setOutputFormat(QPrinter::PdfFormat);
    shell->qprinter.setOutputFileName(locked + QStringLiteral("/out.pdf"));
    frmPrint w(*shell);
    w.cmdTitel->click();
    QCOMPARE(shell->scripted.messages.size(), size_t(1));
    QCOMPARE(shell->scripted.messages[0].text, QStringLiteral("Fehler Drucker nicht bereit"));
    QCOMPARE(w.lblTitel->text(), QString());
    // After the failure the printer is not left active, so the next job can begin.
    QVERIFY(shell->qprinter.printerState() != QPrinter::Active);

    const QString ready = dir.filePath(QStringLiteral("ready.pdf"));
    shell->qprinter.setOutputFileName(ready);
    w.cmdTitel->click();
    QCOMPARE(shell->scripted.messages.size(), size_t(1));
    QCOMPARE(w.lblTitel->text(), QStringLiteral(" ok"));
    QVERIFY(QFileInfo(ready).size() > 0);
    // A second part on the same printer also works once the first job has ended.
    w.cmdRaeume->click();
    QCOMPARE(w.lblRaeume->text(), QStringLiteral(" ok"));

    // A report that fails after the printer began its job: the job is
    // abandoned, and the next print works again.
    const float area = shell->s->project.zones[0].Arz;
    shell->s->project.zones[0].Arz = 0;
    w.cmdTitel->click();
    QCOMPARE(shell->scripted.messages.size(), size_t(2));
    QCOMPARE(shell->scripted.messages[1].text, QStringLiteral("Fehler Division durch Null"));
    // The job started before the division by zero is abandoned, not left active.
    QVERIFY(shell->qprinter.printerState() != QPrinter::Active);
    shell->s->project.zones[0].Arz = area;
    const QString again = dir.filePath(QStringLiteral("again.pdf"));
    shell->qprinter.setOutputFileName(again);
    w.cmdTitel->click();
    QCOMPARE(shell->scripted.messages.size(), size_t(2));
    QCOMPARE(w.lblTitel->text(), QStringLiteral(" ok ok"));
    QVERIFY(QFileInfo(again).size() > 0);
  }

  // With progressDelayMs 0 the progress dialog appears at once; it reaches the page total and its
  // label reads "Seite N von N" at the end.
  void progressReachesAllPagesWhileTheWindowsRepaint() {
    auto shell = sampleShell();
    QTemporaryDir dir;
    frmPrint w(*shell);
    w.progressDelayMs = 0;
    w.chkPdf->setChecked(true);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const QString path = dir.filePath(QStringLiteral("all.pdf"));
    shell->scripted.files.push_back(path);
    // What the progress shows while the reports print; the timer runs only
    // when the program handles its events during the print.
    int shown = 0, range = 0, ticksWhilePrinting = 0;
    QString label;
    QTimer watch;
    watch.setInterval(0);
    connect(&watch, &QTimer::timeout, this, [&] {
      // The progress dialog is found by its object name "PrintProgress".
      auto* progress = w.findChild<QProgressDialog*>(QStringLiteral("PrintProgress"));
      if (!progress || !progress->isVisible()) return;
      ++ticksWhilePrinting;
      shown = std::max(shown, progress->value());
      range = progress->maximum();
      label = progress->labelText();
    });
    watch.start();
    w.cmdAlle->setFocus();
    // Space on the focused button clicks it on release, so the whole print runs inside this call.
    QTest::keyClick(w.cmdAlle, Qt::Key_Space);
    watch.stop();
    QCOMPARE(w.lblRaeume->text(), QStringLiteral(" ok"));
    QVERIFY(ticksWhilePrinting > 1);
    QVERIFY(w.lastPagesTotal() > 3);
    QCOMPARE(w.lastPagesDone(), w.lastPagesTotal());
    // The bar's maximum is the page total counted beforehand.
    QCOMPARE(range, w.lastPagesTotal());
    QCOMPARE(shown, w.lastPagesTotal());
    QCOMPARE(label, QStringLiteral("Seite %1 von %1").arg(w.lastPagesTotal()));
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QString bytes = QString::fromLatin1(pdf.readAll());
    QCOMPARE(int(bytes.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)")))), w.lastPagesTotal());
  }

  // Cancelling the progress dialog during the page printing leaves no file and no message;
  // cancelling during the counting prints nothing; an earlier file of the same name is kept as it
  // was.
  void cancelledPdfLeavesNoFile() {
    auto shell = sampleShell();
    shell->s->settings.Sprak = 1;
    QTemporaryDir dir;
    frmPrint w(*shell);
    w.progressDelayMs = 0;
    w.chkPdf->setChecked(true);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const QString path = dir.filePath(QStringLiteral("all.pdf"));
    shell->scripted.files.push_back(path);
    QString cancelText;
    QTimer watch;
    watch.setInterval(0);
    connect(&watch, &QTimer::timeout, this, [&] {
      auto* progress = w.findChild<QProgressDialog*>(QStringLiteral("PrintProgress"));
      // Cancelled while the pages print (the count has given the bar its range).
      if (!progress || !progress->isVisible() || progress->maximum() == 0 || progress->value() < 1 ||
          !cancelText.isEmpty())
        return;
      // The cancel button carries the French caption, as the language is 1.
      cancelText = progress->findChild<QPushButton*>()->text();
      QTest::keyClick(progress, Qt::Key_Escape);
    });
    watch.start();
    w.cmdAlle->setFocus();
    QTest::keyClick(w.cmdAlle, Qt::Key_Space);  // "Imprimer &toutes les parties"
    QCOMPARE(cancelText, QStringLiteral("Annuler"));
    // Fewer pages are done than counted, so the print stopped part-way.
    QVERIFY(w.lastPagesDone() < w.lastPagesTotal());
    QVERIFY(!QFile::exists(path));
    QVERIFY(shell->scripted.messages.empty());  // cancelling is no error
    QCOMPARE(w.lblTitel->text(), QString());
    // No partial or temporary file is left in the folder.
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    // Cancelled while the pages are counted (the bar has no range yet): nothing is printed.
    bool countingSeen = false;
    QTimer whileCounting;
    whileCounting.setInterval(0);
    connect(&whileCounting, &QTimer::timeout, this, [&] {
      auto* progress = w.findChild<QProgressDialog*>(QStringLiteral("PrintProgress"));
      // A maximum of 0 marks the counting phase, before the bar has its range.
      if (!progress || !progress->isVisible() || progress->maximum() != 0 || countingSeen) return;
      countingSeen = true;
      QVERIFY(progress->labelText().startsWith(QStringLiteral("Comptage des pages")));
      QTest::keyClick(progress, Qt::Key_Escape);
    });
    watch.stop();
    whileCounting.start();
    shell->scripted.files.push_back(path);
    QTest::keyClick(w.cmdAlle, Qt::Key_Space);
    whileCounting.stop();
    QVERIFY(countingSeen);
    // Cancelled while counting, not a single page was printed.
    QCOMPARE(w.lastPagesDone(), 0);
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    QVERIFY(shell->scripted.messages.empty());
    // The first watch is restarted to cancel the third print during its pages.
    watch.start();
    // A file of that name from before stays as it was.
    {
      QFile old(path);
      QVERIFY(old.open(QIODevice::WriteOnly));
      old.write("vorher");
    }
    cancelText.clear();
    shell->scripted.files.push_back(path);
    QTest::keyClick(w.cmdAlle, Qt::Key_Space);
    QVERIFY(!cancelText.isEmpty());
    // Only the old file is in the folder, and its content is unchanged.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("all.pdf")});
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("vorher"));
    kept.close();
    watch.stop();
    // The next print runs to its end and replaces it.
    shell->scripted.files.push_back(path);
    w.cmdTitel->setFocus();
    QTest::keyClick(w.cmdTitel, Qt::Key_Space);
    // A completed print replaces the old six-byte file with a real PDF.
    QVERIFY(QFileInfo(path).size() > 1000);
    QCOMPARE(w.lblTitel->text(), QStringLiteral(" ok"));
  }

  // With a project file the PDF is proposed in its folder under its name with ".pdf"; PathW is not
  // used then.
  void pdfIsProposedBesideTheProject() {
    auto shell = sampleShell();
    QTemporaryDir dir;
    shell->s->app.ProjectPath = dir.filePath(QStringLiteral("Musterhaus.dh")).toStdString();
    shell->s->settings.PathW = "/anderswo/";
    frmPrint w(*shell);
    w.chkPdf->setChecked(true);
    w.cmdTitel->click();  // the file dialog is cancelled
    QCOMPARE(shell->scripted.saveRequests.back().proposedPath,
             dir.filePath(QStringLiteral("Musterhaus.pdf")));
    // A project without a file of its own: the folder and name Save as proposes.
    shell->s->app.ProjectPath.clear();
    shell->s->app.FileTitle.clear();
    shell->s->settings.PathW = dir.path().toStdString();
    // Without a project file the proposal is PathW plus Obj[0], with ':' and '/' replaced by '_':
    // "Schulhaus_ Nord_Süd.pdf".
    shell->s->project.Obj[0] = "Schulhaus: Nord/Süd";
    w.cmdTitel->click();
    QCOMPARE(shell->scripted.saveRequests.back().proposedPath,
             dir.filePath(QString::fromUtf8("Schulhaus_ Nord_Süd.pdf")));
  }

  void f1ShowsTheHelp() {
    auto shell = sampleShell();
    frmPrint w(*shell);
    w.show();
    // F1 on the dialog asks for one help file, ending in "2_Administration.hlp".
    QTest::keyClick(&w, Qt::Key_F1);
    QCOMPARE(shell->help.size(), size_t(1));
    QVERIFY(QString::fromStdString(shell->help[0]).endsWith(QStringLiteral("2_Administration.hlp")));
  }
};

QTEST_MAIN(FrmPrintTest)
#include "frmPrint_test.moc"
