// The comparison window frmVergleich and the main window's menu item: the
// sample project under the German supplement, ordered by keyboard, exported
// and printed by its mnemonics, closed by Escape; French captions; a refused
// comparison only shows its reason.
#include "gui/compare/frmVergleich.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "compare/comparison_table.h"
#include "files/project_file.h"
#include "gui/shell/frmSelect.h"
#include "test_shell.h"

using namespace mirta;
using namespace mirta::gui;
using namespace mirta::gui::testing;

namespace {

// Built from the MIRTA_DATA string-literal macro; it is joined with a literal path on the next
// line, so the macro must itself be a string literal.
const std::string kSample = std::string(MIRTA_DATA) + "/Beispiel.dh";
const QString kGerman = QString::fromUtf8(MIRTA_DATA "/Standard-DIN.txt");

std::unique_ptr<TestShell> sampleShell(int sprak = 0) {
  auto shell = std::make_unique<TestShell>();
  shell->loadProject(kSample);
  shell->s->app.FileTitle = "Beispiel";
  shell->s->settings.Sprak = static_cast<int16_t>(sprak);
  shell->manager.registerWindow(WindowId::frmVergleich, [](Shell& s) { return new frmVergleich(s); });
  return shell;
}

// Runs the comparison before any window exists. A refusal ends the whole test run through qFatal
// with its reason. Otherwise the window is shown and then handed the comparison. Returns nullptr
// if the window never becomes active, and every caller checks that with QVERIFY(w).
frmVergleich* openWith(TestShell& shell, const QString& standardPath) {
  ComparisonResult r = CompareWithStandardFile(*shell.s, standardPath.toStdString());
  if (!r.comparison) qFatal("%s", r.reason.c_str());
  auto* w = static_cast<frmVergleich*>(shell.manager.show(WindowId::frmVergleich));
  w->setComparison(std::move(*r.comparison));
  if (!QTest::qWaitForWindowActive(w)) return nullptr;
  return w;
}

// Returns an empty string for a missing item, so a wrong row or column makes the QCOMPARE fail
// instead of dereferencing null.
QString cell(const QTableWidget* t, int row, size_t column) {
  const QTableWidgetItem* item = t->item(row, static_cast<int>(column));
  return item ? item->text() : QString();
}

}  // namespace

class FrmVergleichTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void orderedExportedAndPrintedByKeyboard() {
    auto shell = sampleShell();
    frmVergleich* w = openWith(*shell, kGerman);
    QVERIFY(w);
    const StandardComparison& c = *w->comparison();
    // One row per room, one per zone and one for the building; for example, 10 rooms and 3 zones
    // would give 14 rows.
    QCOMPARE(w->lstVergleich->rowCount(), static_cast<int>(c.rooms.size() + c.zones.size() + 1));
    QVERIFY(w->windowTitle().contains(QStringLiteral("Vergleich mit Standard-Datei")));
    QVERIFY(w->lblKopf->text().contains(QString::fromUtf8("fehlt in der verglichenen Standard-Datei")));
    QVERIFY(w->lblKopf->text().contains(QStringLiteral("rho*cp: 0.32")));
    // In number order first; the building last, in bold.
    QCOMPARE(cell(w->lstVergleich, 0, 1), QString::number(c.rooms[0].number));
    // The building row is expected as the last row, below all rooms and zones.
    const int last = w->lstVergleich->rowCount() - 1;
    QCOMPARE(cell(w->lstVergleich, last, 0), QString::fromUtf8("Gebäude"));
    QVERIFY(w->lstVergleich->item(last, 2)->font().bold());

    // Down in the order list: by the difference of Φhl, the largest first.
    QCOMPARE(w->focusWidget(), w->cboSort);
    // The combo box holds the focus (checked just above), so a single Down moves it from the
    // number order to the second entry.
    QTest::keyClick(w->cboSort, Qt::Key_Down);
    QCOMPARE(w->cboSort->currentText(), QString::fromUtf8("Differenz Φhl"));
    // ComparisonOrder returns indices into c.rooms; order[0] is the room the list must now show
    // first.
    const auto order = ComparisonOrder(c.rooms, ComparedQuantity::PhiHl, ComparisonSort::Difference);
    QCOMPARE(cell(w->lstVergleich, 0, 1), QString::number(c.rooms[order[0]].number));
    // Guards the check above: if the largest difference were room 0 itself, the number order would
    // pass it too.
    QVERIFY(c.rooms[order[0]].number != c.rooms[0].number);
    // A click on the heading of ΔΦT in % chooses that order.
    const size_t pct = ComparisonColumnOf(ComparedQuantity::PhiT) + 3;
    // Emitting the header's signal directly stands in for a mouse click and needs no section
    // geometry.
    Q_EMIT w->lstVergleich->horizontalHeader()->sectionClicked(static_cast<int>(pct));
    QCOMPARE(w->cboSort->currentText(), QString::fromUtf8("Differenz ΦT in %"));

    // Alt+E exports to the chosen file, Alt+D asks for the printer.
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Vergleich.json"));
    // The scripted save dialog answers with this path the next time it is asked.
    shell->scripted.files.push_back(target);
    // Sent to whatever widget holds the focus, as a real keystroke would be.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
    // A mnemonic clicks its button as a mouse would, released a moment later.
    QTRY_COMPARE(shell->scripted.saveRequests.size(), std::size_t{1});
    QVERIFY(shell->scripted.messages.empty());
    QFile json(target);
    QVERIFY(json.open(QIODevice::ReadOnly));
    // The JSON lands under the chosen name even though the proposed name, checked next, ends in
    // .csv.
    QVERIFY(json.readAll().contains("\"other_standard\": \"Deutschland DIN EN 12831-1"));
    QVERIFY(shell->scripted.saveRequests.back().proposedPath.endsWith(QStringLiteral("_Vergleich.csv")));
    // The shell's file line reports the write.
    QVERIFY(shell->fileLine.find("geschrieben") != std::string::npos);
    // Printed through the reports' printer: a PDF file here.
    const QString pdf = qEnvironmentVariableIsSet("MIRTA_SHOTS")
                            ? qEnvironmentVariable("MIRTA_SHOTS") + QStringLiteral("/frmVergleich_print.pdf")
                            : dir.filePath(QStringLiteral("Vergleich.pdf"));
    shell->qprinter.setOutputFormat(QPrinter::PdfFormat);
    shell->qprinter.setOutputFileName(pdf);
    // The scripted printer dialog accepts once.
    shell->scripted.printerAnswers.push_back(true);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
    QTRY_COMPARE(shell->scripted.printerRequests, 1);
    QVERIFY(shell->scripted.messages.empty());
    // A file over 1000 bytes is taken as a page that was actually drawn, not an empty PDF.
    QVERIFY(QFileInfo(pdf).size() > 1000);

    // QTRY_VERIFY follows because the window is unloaded only after the event loop runs.
    QTest::keyClick(w->focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!shell->manager.loaded(WindowId::frmVergleich));
  }

  void frenchWindow() {
    // Starts in German with a comma as the decimal separator, which is why the differences read
    // "0,0".
    auto shell = sampleShell(0);
    shell->decimal = ',';
    // The project's own file compared, then the captions in French.
    frmVergleich* w = openWith(*shell, QString::fromUtf8(MIRTA_DATA "/Standard-SIA-d.txt"));
    QVERIFY(w);
    QVERIFY(w->lblKopf->text().contains(QStringLiteral("Eingaben: keine Abweichung")));
    // Offset 2 from the Φhl column is its difference. Comparing the project with its own standard
    // file makes it zero in every row, the building row included.
    const size_t diff = ComparisonColumnOf(ComparedQuantity::PhiHl) + 2;
    for (int r = 0; r < w->lstVergleich->rowCount(); ++r)
      QCOMPARE(cell(w->lstVergleich, r, diff), QStringLiteral("0,0"));
    shell->s->settings.Sprak = 1;
    // Changing Sprak alone does not relabel the open window. Handing it a copy of its own
    // comparison rebuilds the title, sort list, headers and buttons in French.
    StandardComparison again = *w->comparison();
    w->setComparison(again);
    QVERIFY(w->windowTitle().contains(QStringLiteral("Comparaison avec fichier standard")));
    QCOMPARE(w->cboSort->itemText(0), QString::fromUtf8("Numéro"));
    QCOMPARE(w->lstVergleich->horizontalHeaderItem(2)->text(), QString::fromUtf8("Désignation"));
    QCOMPARE(w->cmdExport->text(), QStringLiteral("E&xporter..."));
  }

  void menuItemOfTheMainWindow() {
    // Uses a plain Session and the real main window instead of TestShell, so the menu path runs
    // exactly as in the program.
    Session session;
    ScriptedDialogs dialogs;
    MessageSink sink;
    session.app.DlgPath = kSample;
    // ReadProjectFile reads the file named by app.DlgPath.
    QVERIFY(ReadProjectFile(session, sink).ok);
    frmSelect main(session, dialogs);
    main.setDecimalSeparator('.');
    // Sets the menu texts in the current language; the item text is only checked after this.
    main.refreshCaptions();
    auto* item = main.findChild<QAction*>(QStringLiteral("mnuCompare"));
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("&Vergleichen mit Standard-Datei..."));
    QVERIFY(item->isEnabled());
    // A French file for a German project: the reason, no window.
    dialogs.files.push_back(QString::fromUtf8(MIRTA_DATA "/Standard-SIA-f.txt"));
    item->trigger();
    QCOMPARE(dialogs.messages.size(), std::size_t{1});
    QVERIFY(dialogs.messages[0].text.contains(QStringLiteral("anderen Sprache")));
    QVERIFY(!main.windows().loaded(WindowId::frmVergleich));
    QVERIFY(dialogs.openRequests.back().title.contains(QStringLiteral("Vergleichen mit Standard-Datei")));
    // Cancelled: nothing.
    item->trigger();
    QCOMPARE(dialogs.messages.size(), std::size_t{1});
    // The German supplement: the window with the comparison; the project is unchanged.
    const float qhl = session.project.building.Qhl;
    const std::string standard = session.Stdrd[0];
    dialogs.files.push_back(kGerman);
    item->trigger();
    // dynamic_cast also checks that the loaded window really is a frmVergleich.
    auto* w = dynamic_cast<frmVergleich*>(main.windows().loaded(WindowId::frmVergleich));
    QVERIFY(w);
    QVERIFY(w->comparison());
    QCOMPARE(session.project.building.Qhl, qhl);
    QCOMPARE(session.Stdrd[0], standard);
    main.refreshCaptions();
    // After Sprak switches to 1, refreshCaptions must relabel the existing action in French.
    session.settings.Sprak = 1;
    main.refreshCaptions();
    QCOMPARE(item->text(), QStringLiteral("&Comparer avec fichier standard..."));
    // The comparison window is unloaded while main and session still exist.
    main.windows().unload(WindowId::frmVergleich);
  }
};

QTEST_MAIN(FrmVergleichTest)
#include "frmVergleich_test.moc"
