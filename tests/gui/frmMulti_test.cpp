// frmMulti, the modal lookup list, run the way the editors run it with F2:
// the key in Handover, showModal, the chosen row back in Handover, and the
// value the editor cuts out of it.
#include "gui/lookup/frmMulti.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "files/catalog_file.h"
#include "files/standard_file.h"
#include "gui/catalog/frmBaukat.h"
#include "gui/lookup/lookup_call.h"
#include "lookup/lookup_lists.h"
#include "test_shell.h"

using namespace mirta;
using namespace mirta::gui;
using mirta::gui::testing::TestShell;

namespace {

// A project with a catalog, components of each kind and a standard text
// with both tables; frmMulti and frmBaukat registered.
std::unique_ptr<TestShell> fixture() {
  // Materials 1, 3 and 4 give the Codes list its three rows. Components 2, 9 and 11 feed the Arten
  // and AequiDick lists.
  auto shell = std::make_unique<TestShell>();
  Session& s = *shell->s;
  auto& m = s.project.materials;
  m[1] = {"Mauerwerk", 0, 0, ""};
  m[3] = {"Backstein", 1100, 0.44f, ""};
  m[4] = {"Kalksandstein", 1800, 0.99f, "SIA"};
  auto& c = s.project.components;
  c[2].Bauteilbez = "Aussenwand";
  c[2].K = 0.25f;
  c[2].B = 1;
  c[9].Bauteilbez = "Balkonplatte";
  c[9].Wahl = 3;
  c[9].K = 0.3f;
  c[11].Bauteilbez = "Boden UG";
  // Component 11, with Wahl 5, Deq 3.25 and Zue 2.4, is the row that the "df and z" case picks
  // from AequiDick.
  c[11].Wahl = 5;
  c[11].Erdwahl = 0;
  c[11].K = 0.3f;
  c[11].Deq = 3.25f;
  c[11].Zue = 2.4f;
  // Each table is a heading line, a column caption line and value rows, closed by "---"; "==="
  // closes the text. The values sit in fixed columns: nmin 1.5 is on row 1 of A.2.11, Ti 24 on row
  // 1 of A.4.2.
  const char* lines[] = {"Test",
                         "0",
                         "A.2.11 Mindestluftwechsel",
                         "Raumart                                                  nmin 1/h",
                         "Wohnraum                                                 0.5",
                         "Küche oder Bad                                           1.5",
                         "---",
                         "A.4.2 Innentemperaturen",
                         "Raumart                                          Ti °C",
                         "Wohnraum                                         20",
                         "Badezimmer                                       24",
                         "---",
                         "==="};
  int i = 0;
  // Lines are copied to Stdrd from index 0, so Stdrd[2] holds the A.2.11 heading, which
  // missingStandardSectionGivesAnEmptyList overwrites.
  for (const char* line : lines) s.Stdrd[i++] = line;
  // frmBaukat is registered too, because the catalog button of the Codes list opens it.
  shell->manager.registerWindow(WindowId::frmMulti, [](Shell& sh) { return new frmMulti(sh); });
  shell->manager.registerWindow(WindowId::frmBaukat, [](Shell& sh) { return new frmBaukat(sh); });
  return shell;
}

// Runs step on the modal lookup window once it is shown.
void whenModal(std::function<void(frmMulti&)> step) {
  // The timer has to be queued before chooseFromLookup, because that call blocks in the modal
  // loop. The zero-delay timer fires inside that loop, when the lookup is the active modal widget.
  QTimer::singleShot(0, [step] {
    auto* w = dynamic_cast<frmMulti*>(QApplication::activeModalWidget());
    // A failing check here only leaves the lambda; Qt Test still records the failure for the
    // running test.
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    step(*w);
  });
}

// Moves down to row n (0-based) of the list by keyboard and presses Enter:
// the list opens on the first row (no value in the calling field).
void chooseRow(frmMulti& w, int n) {
  w.lstKlima->setFocus();
  // The list must open on row 0, so n Down presses reach row n.
  QCOMPARE(w.lstKlima->currentRow(), 0);
  for (int i = 0; i < n; ++i) QTest::keyClick(w.lstKlima, Qt::Key_Down);
  QTest::keyClick(w.lstKlima, Qt::Key_Return);
}

}  // namespace

class FrmMultiTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // F2 of the editors: component editor's layer code and df/z, room editor's
  // component, Ti and nmin. Each list's chosen row gives the caller's value.
  void editorsGetTheirValues_data() {
    // expected2 is used only by AequiDick, for z; the other rows expect 0.
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("row");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("expected2");
    QTest::newRow("layer code") << "Codes" << 2 << 4.0 << 0.0;
    QTest::newRow("room line component") << "Arten" << 1 << 9.0 << 0.0;
    QTest::newRow("df and z") << "AequiDick" << 0 << 3.25 << 2.4;
    QTest::newRow("Ti") << "Innentemp" << 1 << 24.0 << 0.0;
    QTest::newRow("nmin") << "MindestLW" << 1 << 1.5 << 0.0;
  }
  void editorsGetTheirValues() {
    QFETCH(QString, key);
    QFETCH(int, row);
    QFETCH(double, expected);
    QFETCH(double, expected2);
    auto shell = fixture();
    // The shell's decimal separator is set to a comma so that the lists display decimal commas;
    // the expected values are unchanged.
    shell->decimal = ',';  // the lists show decimal commas; the values are read all the same
    // The non-empty start value proves that the window found the key and cleared it, rather than
    // the step never running.
    std::string seenKey = "not cleared";
    whenModal([&](frmMulti& w) {
      seenKey = shell->s->app.Handover;
      chooseRow(w, row);
    });
    // An empty optional means nothing was chosen; otherwise it holds the chosen row's text, from
    // which the key-specific parser below takes the value.
    const std::optional<std::string> answer = chooseFromLookup(*shell, key.toStdString());
    QCOMPARE(seenKey, std::string());  // the window took the key and cleared it
    QVERIFY(answer && !answer->empty());
    const std::string chosen = *answer;
    QCOMPARE(shell->s->app.Handover, std::string());
    double value = 0, value2 = 0;
    if (key == QStringLiteral("Codes")) value = lookup::CodeFromCodesRow(chosen);
    if (key == QStringLiteral("Arten")) value = lookup::ComponentFromArtenRow(chosen);
    // AequiDick gives two values from one row: df and z. For row 0 that is 3.25 and 2.4, as set on
    // component 11.
    if (key == QStringLiteral("AequiDick")) {
      auto d = lookup::GroundDepthFromAequiDickRow(chosen);
      value = d.df;
      value2 = d.z;
    }
    if (key == QStringLiteral("Innentemp")) value = lookup::TemperatureFromInnentempRow(chosen);
    if (key == QStringLiteral("MindestLW")) value = lookup::AirChangeFromMindestLWRow(chosen);
    QCOMPARE(value, expected);
    QCOMPARE(value2, expected2);
  }

  // The Codes list shows the catalog button and no print button. The standard table Innentemp
  // shows the reverse, takes its heading from the standard's column line and hides lblTit2.
  void captionsButtonsAndHeadings() {
    auto shell = fixture();
    whenModal([](frmMulti& w) {
      QCOMPARE(w.windowTitle(), QStringLiteral("Codes"));
      QVERIFY(w.cmdDef->isVisible() && !w.cmdPrint->isVisible());
      QCOMPARE(w.lblTit2->text(),
               QStringLiteral("                                                      kg/m3    W/mK"));
      QCOMPARE(w.lstKlima->item(0)->text(), QStringLiteral("Mauerwerk"));
      // reject ends the modal loop so that chooseFromLookup returns and the next step can run.
      w.reject();
    });
    chooseFromLookup(*shell, "Codes");
    // Sprak 1 switches the following call to French captions.
    shell->s->settings.Sprak = 1;
    whenModal([](frmMulti& w) {
      QCOMPARE(w.windowTitle(), QStringLiteral("Températures intérieures"));
      QCOMPARE(w.cmdWahl->text(), QStringLiteral("&Choix"));
      QCOMPARE(w.cmdPrint->text(), QStringLiteral("Im&primer"));
      QVERIFY(!w.cmdDef->isVisible() && w.cmdPrint->isVisible());
      QCOMPARE(w.lblTit1->text(), QStringLiteral("Raumart                                          Ti °C"));
      QVERIFY(!w.lblTit2->isVisible());
      w.reject();
    });
    chooseFromLookup(*shell, "Innentemp");
  }

  // Escape and Choose without a selection must both give an empty optional. A double click on row
  // 0 (Wohnraum) gives Ti 20.
  void escapeAndNoSelectionGiveNothing() {
    auto shell = fixture();
    whenModal([](frmMulti& w) {
      w.lstKlima->setFocus();
      QTest::keyClick(w.lstKlima, Qt::Key_Down);
      QTest::keyClick(w.lstKlima, Qt::Key_Escape);
    });
    QVERIFY(!chooseFromLookup(*shell, "Innentemp"));
    whenModal([](frmMulti& w) {
      w.lstKlima->clearSelection();
      w.cmdWahl->click();
    });
    QVERIFY(!chooseFromLookup(*shell, "Innentemp"));
    // Double click chooses.
    whenModal([](frmMulti& w) {
      QListWidgetItem* item = w.lstKlima->item(0);
      w.lstKlima->setCurrentItem(item);
      Q_EMIT w.lstKlima->itemDoubleClicked(item);
    });
    QCOMPARE(lookup::TemperatureFromInnentempRow(chooseFromLookupText(*shell, "Innentemp")), 20.0);
  }

  void missingStandardSectionGivesAnEmptyList() {
    auto shell = fixture();
    // With its heading replaced, section A.2.11 is not found: the MindestLW list is empty and has
    // no caption, and Return chooses nothing.
    shell->s->Stdrd[2] = "A.2.12 anderes";
    whenModal([](frmMulti& w) {
      QCOMPARE(w.lstKlima->count(), 0);
      QCOMPARE(w.lblTit1->text(), QString());
      QTest::keyClick(w.lstKlima, Qt::Key_Return);
    });
    QVERIFY(!chooseFromLookup(*shell, "MindestLW"));
  }

  // Height and position are kept from one call to the next within the same shell, while the width
  // follows the list: MindestLW opens wider than Arten.
  void remembersHeightAndPosition() {
    auto shell = fixture();
    whenModal([](frmMulti& w) {
      // 150 above kMinHeight, so the size checked on the next opening is exactly what was set.
      w.resize(w.width(), frmMulti::kMinHeight + 150);
      w.move(120, 90);
      w.reject();
    });
    chooseFromLookup(*shell, "Arten");
    int width = 0;
    whenModal([&](frmMulti& w) {
      QCOMPARE(w.height(), frmMulti::kMinHeight + 150);
      QCOMPARE(w.pos(), QPoint(120, 90));
      width = w.width();
      w.reject();
    });
    chooseFromLookup(*shell, "Arten");
    int wide = 0;
    whenModal([&](frmMulti& w) {
      wide = w.width();
      w.reject();
    });
    chooseFromLookup(*shell, "MindestLW");
    QVERIFY(wide > width);
  }

  // The catalog button opens the editor modally; a material stored there is
  // in the list when the editor closes, and can be chosen.
  void catalogButtonRefillsTheCodes() {
    // The inner timer is queued before cmdDef is clicked, so it runs inside the catalog editor's
    // modal loop. Handover "VonMultiCodes" is checked there; after the editor closes, Handover is
    // empty again and the list has a fourth row.
    auto shell = fixture();
    whenModal([&](frmMulti& w) {
      QCOMPARE(w.lstKlima->count(), 3);
      QTimer::singleShot(0, [&] {
        auto* editor = dynamic_cast<frmBaukat*>(QApplication::activeModalWidget());
        QVERIFY(editor);
        QCOMPARE(shell->s->app.Handover, std::string("VonMultiCodes"));
        editor->txtCo->setText(QStringLiteral("7"));
        editor->txtMat->setText(QStringLiteral("Holzfaserplatte"));
        editor->txtRho->setText(QStringLiteral("160"));
        editor->txtLa->setText(QStringLiteral("0.04"));
        editor->cmdDef->click();
        editor->cmdExit->click();
      });
      w.cmdDef->click();
      QCOMPARE(shell->s->app.Handover, std::string());
      QCOMPARE(w.lstKlima->count(), 4);
      // Row 3 is the new material, code 7, and the row text still names it.
      chooseRow(w, 3);
    });
    const std::string row = chooseFromLookup(*shell, "Codes").value_or("");
    QCOMPARE(lookup::CodeFromCodesRow(row), 7);
    QVERIFY(QString::fromStdString(row).contains(QStringLiteral("Holzfaserplatte")));
  }

  // The first print click gets no scripted printer answer, so the dialog counts as cancelled and
  // no PDF appears. The pushed true lets the second click write the file. printerRequests counts
  // both clicks.
  void printsTheStandardTable() {
    auto shell = fixture();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("table.pdf"));
    shell->qprinter.setOutputFormat(QPrinter::PdfFormat);
    shell->qprinter.setOutputFileName(pdf);
    whenModal([&](frmMulti& w) {
      w.cmdPrint->click();  // printer dialog cancelled: nothing
      QVERIFY(!QFile::exists(pdf));
      shell->scripted.printerAnswers.push_back(true);
      w.cmdPrint->click();
      QVERIFY(QFile(pdf).size() > 0);
      w.reject();
    });
    chooseFromLookup(*shell, "MindestLW");
    QCOMPARE(shell->scripted.printerRequests, 2);
  }

  // With MIRTA_SHOTS=dir: pictures of the lists with the delivered data.
  void screenshots() {
    // Pictures of the lists filled from the data files that ship with the program, one per
    // language and key.
    const QString dir = qEnvironmentVariable("MIRTA_SHOTS");
    if (dir.isEmpty()) QSKIP("MIRTA_SHOTS not set");
    struct Shot {
      int sprak;
      const char *catalog, *standard, *key, *name;
    };
    const Shot shots[] = {{0, "Baukat.txt", "Standard-SIA-d.txt", "Codes", "frmMulti_Codes_de"},
                          {0, "Baukat.txt", "Standard-SIA-d.txt", "MindestLW", "frmMulti_MindestLW_de"},
                          {1, "Catmat.txt", "Standard-SIA-f.txt", "Innentemp", "frmMulti_Innentemp_fr"},
                          {1, "Catmat.txt", "Standard-SIA-f.txt", "Codes", "frmMulti_Codes_fr"},
                          {0, "Baukat.txt", "Standard-SIA-d.txt", "Arten", "frmMulti_Arten_de"}};
    for (const Shot& shot : shots) {
      auto shell = fixture();
      if (QString::fromLatin1(shot.key) == QStringLiteral("Arten"))
        shell->loadProject(std::string(MIRTA_FIXTURES) + "/small_house.dh");
      shell->s->settings.Sprak = static_cast<int16_t>(shot.sprak);
      std::string description;
      // The materials are reset to kMaxMaterial + 1 empty entries, so the fixture's three
      // materials do not mix with the catalog read from file.
      shell->s->project.materials.assign(kMaxMaterial + 1, Material{});
      QVERIFY(ReadCatalogFile(std::string(MIRTA_DATA) + "/" + shot.catalog, shell->s->project.materials,
                              description));
      QVERIFY(LoadStandardFile(std::string(MIRTA_DATA) + "/" + shot.standard, shell->s->Stdrd, description));
      const QString file =
          dir + QStringLiteral("/") + QString::fromLatin1(shot.name) + QStringLiteral(".png");
      whenModal([file](frmMulti& w) {
        // Row 3 is selected so that the picture shows a highlighted row.
        w.lstKlima->setCurrentRow(3);
        QVERIFY(w.grab().save(file));
        w.reject();
      });
      chooseFromLookup(*shell, shot.key);
    }
  }

  // No frmMulti is registered, so the call gets no answer: an empty optional, empty text and an
  // untouched Handover.
  void withoutTheWindowTheCallerGetsNothing() {
    TestShell shell;
    QVERIFY(!chooseFromLookup(shell, "Codes"));
    QCOMPARE(chooseFromLookupText(shell, "Codes"), std::string());
    QCOMPARE(shell.s->app.Handover, std::string());
  }
};

QTEST_MAIN(FrmMultiTest)
#include "frmMulti_test.moc"
