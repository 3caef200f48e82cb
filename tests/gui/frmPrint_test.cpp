// The print dialog frmPrint: activation rules and messages, range boxes,
// " ok" labels and saving the reports as a PDF file.
#include "gui/reports/frmPrint.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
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
  void ResetProject() override {}
  void setFileLine(const std::string&) override {}
  void showHelpPath(const std::string& path) override { help.push_back(path); }
  void showPicturePath(const std::string&) override {}
};

// The shell with the sample project of the report tests loaded.
std::unique_ptr<FakeShell> sampleShell() {
  auto shell = std::make_unique<FakeShell>();
  std::ifstream in(std::string(MIRTA_FIXTURES) + "/reports/sample.dh", std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  MessageSink sink;
  shell->s->app.DlgPath = "sample.dh";
  if (!ReadProjectBytes(*shell->s, bytes.str(), sink).ok) qFatal("sample.dh unreadable");
  shell->s->app.FileTitle = "Musterhaus";
  shell->s->settings.Fona = {"Courier New", "Courier New"};
  shell->s->settings.Fosi = {10, 12};
  shell->s->settings.Pglen = 0;
  return shell;
}

}  // namespace

class FrmPrintTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() { frmPrint::keptRanges() = {}; }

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
    w.activate();
    QCOMPARE(w.lblMeld->text(), QString());
    QCOMPARE(w.cmdTitel->text(), QStringLiteral("&1 Titre"));
    QVERIFY(w.cmdTitel->isEnabled() && w.cmdBauteile->isEnabled());
  }

  void rangeBoxesKeepTheirNumbers() {
    auto shell = sampleShell();
    {
      frmPrint w(*shell);
      w.txtAranf->setText(QStringLiteral("12"));
      w.txtRende->setText(QStringLiteral("40000"));  // out of range: the number stays
      w.txtRanfa->setText(QStringLiteral("7.6"));
      QCOMPARE(frmPrint::keptRanges().Aranf, int16_t(12));
      QCOMPARE(frmPrint::keptRanges().Rende, int16_t(5000));
      QCOMPARE(frmPrint::keptRanges().Ranfa, int16_t(8));
    }
    frmPrint again(*shell);
    QCOMPARE(again.txtAranf->text(), QStringLiteral("12"));
    QCOMPARE(again.txtRanfa->text(), QStringLiteral("8"));
  }

  void savesReportsAsPdfAndMarksThemOk() {
    auto shell = sampleShell();
    QTemporaryDir dir;
    frmPrint w(*shell);
    w.chkPdf->setChecked(true);
    QString title = dir.filePath(QStringLiteral("title.pdf"));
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
    QVERIFY(QFile(dir.filePath(QStringLiteral("all.pdf"))).size() > QFile(title).size());

    // Cancelling the file dialog prints nothing.
    w.cmdBaukat->click();
    QCOMPARE(w.lblBaukat->text(), QString());
  }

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

  void f1ShowsTheHelp() {
    auto shell = sampleShell();
    frmPrint w(*shell);
    w.show();
    QTest::keyClick(&w, Qt::Key_F1);
    QCOMPARE(shell->help.size(), size_t(1));
    QVERIFY(QString::fromStdString(shell->help[0]).endsWith(QStringLiteral("2_Administration.hlp")));
  }
};

QTEST_MAIN(FrmPrintTest)
#include "frmPrint_test.moc"
