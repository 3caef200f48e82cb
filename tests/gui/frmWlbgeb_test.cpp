// The building window frmWlbgeb: the small house shows the numbers of the
// complete recalculation the command line runs; every stop of the building
// calculation shows its message; captions in both languages; the main
// window's summary; the orientation list and the deviation labels.
#include "gui/building/frmWlbgeb.h"

#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QtTest>
#include <cmath>
#include <functional>

#include "../../bench/largest_project.h"
#include "../fixtures/rooms/test_project.h"
#include "app/recalculate.h"
#include "building/building_view.h"
#include "model/numeric.h"
#include "rooms/basics.h"
#include "rooms/room_calc.h"
#include "test_shell.h"

using namespace mirta;
using namespace mirta::gui;
using namespace mirta::gui::testing;

namespace {

// Fixture path. Its expected building load of 2958 W appears in several tests below.
const std::string kSmallHouse = std::string(MIRTA_FIXTURES) + "/small_house.dh";

// The small house as the user finds it after checking the basics window.
std::unique_ptr<TestShell> smallHouse() {
  // CheckBasics writes to a throwaway sink, so its messages never reach the scripted dialogs that
  // later tests count.
  auto shell = std::make_unique<TestShell>();
  shell->loadProject(kSmallHouse);
  shell->s->app.FileTitle = "small_house";
  MessageSink sink;
  CheckBasics(*shell->s, sink);
  shell->manager.registerWindow(WindowId::frmWlbgeb, [](Shell& s) { return new frmWlbgeb(s); });
  return shell;
}

// Waits only when the manager actually built a window. It returns nullptr when the window is
// missing or never becomes active.
frmWlbgeb* openWindow(TestShell& shell) {
  auto* w = static_cast<frmWlbgeb*>(shell.manager.show(WindowId::frmWlbgeb));
  if (w && !QTest::qWaitForWindowActive(w)) return nullptr;
  return w;
}

// Formats a value the way the window fills its fixed-width labels. For example, 2958.148 with
// width 7 and no decimals gives "   2958", three spaces and four digits.
QString num(float v, int width, int decimals) {
  return QString::fromStdString(FormatNum(v, width, decimals));
}

// The colour checks look only for the colour text in the label's style sheet.
bool red(const QLabel* l) { return l->styleSheet().contains(QStringLiteral("rgb(255, 0, 0)")); }
bool orange(const QLabel* l) { return l->styleSheet().contains(QStringLiteral("rgb(255, 192, 128)")); }

}  // namespace

class FrmWlbgebTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void largeLoadsShowWhole() {
    // The largest project the data model allows: megawatts, too large for the 7.0 fields.
    auto shell = std::make_unique<TestShell>();
    // Replaces the shell's whole session with the largest project bench::largestProject builds.
    shell->s = bench::largestProject();
    QVERIFY(shell->s);
    shell->s->app.FileTitle = "MAX";
    MessageSink sink;
    CheckBasics(*shell->s, sink);
    shell->manager.registerWindow(WindowId::frmWlbgeb, [](Shell& s) { return new frmWlbgeb(s); });
    frmWlbgeb* w = openWindow(*shell);
    QVERIFY(w);
    const Project& p = shell->s->project;
    // The failure message carries the value and the window's own message, which shows why the load
    // stayed small.
    QVERIFY2(p.building.Qhl >= 1e7f, qPrintable(QString::number(p.building.Qhl) + w->lblMeld->text()));
    for (QLabel* l : {w->lblQt, w->lblQv, w->lblQrh, w->lblQgain, w->lblQhl, w->lblQda, w->lblVr, w->lblAr}) {
      // No label may show '#', and each must be at least as wide as its text.
      QVERIFY2(!l->text().contains(QLatin1Char('#')), qPrintable(l->objectName() + l->text()));
      QVERIFY(l->width() >= l->fontMetrics().horizontalAdvance(l->text()));
    }
    // A load this large is shown as the rounded whole number without padding; for example,
    // 12345678.4 would read "12345678".
    QCOMPARE(w->lblQhl->text(), QString::number(std::lround(p.building.Qhl)));
  }

  void smallHouseAsTheCommandLine() {
    // The command line's calc: the complete recalculation of the same file.
    TestShell cli;
    // A second, separate shell runs RecalculateAll on the same file. Each label of the window
    // below must equal the matching result of that run.
    cli.loadProject(kSmallHouse);
    RecalcReport report = RecalculateAll(*cli.s);
    QVERIFY(report.result.outcome == BuildingOutcome::Completed);
    const Project& c = cli.s->project;

    auto shell = smallHouse();
    frmWlbgeb* w = openWindow(*shell);
    QVERIFY(w);
    QCOMPARE(w->lblQhl->text(), QStringLiteral("   2958"));  // 2958.148 W by the independent calculation
    QCOMPARE(w->lblQhl->text(), num(c.building.Qhl, 7, 0));
    QCOMPARE(w->lblQt->text(), num(c.rooms[0].lines[0].Qtn, 7, 0));
    QCOMPARE(w->lblXwb->text(), num(c.rooms[0].Ftb, 6, 0));
    QCOMPARE(w->lblQv->text(), num(c.zones[0].Qvz, 7, 0));
    QCOMPARE(w->lblNth->text(), num(c.zones[0].Nthz, 7, 2));
    QCOMPARE(w->lblQrh->text(), num(c.rooms[0].Qrh, 7, 0));
    QCOMPARE(w->lblQgain->text(), num(c.rooms[0].Qgain, 7, 0));
    // The per-area value is the building load divided by zone 0's Arz, shown nine characters wide.
    QCOMPARE(w->lblQda->text(), num(c.building.Qhl / c.zones[0].Arz, 9, 0));
    QCOMPARE(w->lblAnzRme->text(), num(c.building.AnzRme, 7, 0));
    QCOMPARE(w->lblVr->text(), num(c.zones[0].Vrz, 7, 0));
    QCOMPARE(w->lblAw->text(), num(c.rooms[0].Aw, 7, 0));
    QCOMPARE(w->lblAr->text(), num(c.zones[0].Arz, 7, 0));
    // The orientation list must match ListFlaechen row for row, built from the recalculation's
    // Aoriz in language 0.
    const std::vector<std::string> list = ListFlaechen(c, report.result.Aoriz, 0);
    QCOMPARE(w->lstFlaechen->count(), static_cast<int>(list.size()));
    for (int i = 0; i < w->lstFlaechen->count(); ++i)
      QCOMPARE(w->lstFlaechen->item(i)->text(), QString::fromStdString(list[static_cast<size_t>(i)]));
    // In the small house, room 12's air change is the first deviation, shown in orange; the second
    // deviation label stays empty and uncoloured.
    QCOMPARE(w->lblAbwei[0]->text(), QStringLiteral(" Luftwechsel nmin Raum 12"));
    QVERIFY(orange(w->lblAbwei[0]));
    QCOMPARE(w->lblAbwei[1]->text(), QString());
    QVERIFY(!orange(w->lblAbwei[1]));
    QCOMPARE(w->lblMeld->text(), QString());

    // The results are valid and the main window's summary was refreshed; the
    // room messages of the quiet second pass show nowhere.
    QCOMPARE(shell->s->project.basics.ResultsOk, int16_t{-1});
    QVERIFY(shell->summaries >= 1);
    QVERIFY(shell->scripted.messages.empty());
  }

  void captionsInBothLanguages() {
    auto shell = smallHouse();
    frmWlbgeb* w = openWindow(*shell);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("MIRTA-54      Heizleistungsbedarf Gebäude      small_house"));
    QCOMPARE(w->lbQhl->text(), QStringLiteral("Norm-Heizlast des Gebäudes"));
    QCOMPARE(w->lbAbwei->text(), QStringLiteral("Abweichungen vom Standard"));
    QVERIFY(w->lbOrientierung->text().endsWith(QStringLiteral("oben=9  unten=10")));
    QVERIFY(w->lstFlaechen->item(0)->text().startsWith(QStringLiteral("Gebäude     ")));
    QCOMPARE(w->lblHlz->text(), QStringLiteral(" F1 = Hilfe"));

    // Switching the language and the decimal separator takes effect on the next activate(), which
    // rebuilds every caption, the list and the number labels.
    shell->s->settings.Sprak = 1;
    shell->decimal = ',';
    w->activate();
    QCOMPARE(w->windowTitle(),
             QStringLiteral("MIRTA-54      Puissance thermique du bâtiment      small_house"));
    QCOMPARE(w->lbQhl->text(), QStringLiteral("Charge thermique nominale du bâtiment"));
    QCOMPARE(w->lbAbwei->text(), QStringLiteral("Dérogations au standard"));
    QVERIFY(w->lbOrientierung->text().endsWith(QStringLiteral("haut=9  bas=10")));
    QVERIFY(w->lstFlaechen->item(0)->text().startsWith(QStringLiteral("Bâtiment    ")));
    QCOMPARE(w->lblAbwei[0]->text(), QStringLiteral(" Taux de renouvellement d'air R 12"));
    QVERIFY(w->lblNth->text().contains(QLatin1Char(',')));
    QCOMPARE(w->lblHlz->text(), QStringLiteral(" F1 = Aide"));
  }

  void recalculatesOnEveryActivation() {
    auto shell = smallHouse();
    frmWlbgeb* w = openWindow(*shell);
    QVERIFY(w);
    const QString before = w->lblQhl->text();
    // A room edited meanwhile (the room editor clears the results).
    shell->s->project.rooms[10].lines[1].Lt *= 2;
    shell->s->project.rooms[10].RoomOk = 0;
    shell->s->project.basics.ResultsOk = 0;
    // Activating the main window and then this window again triggers the recalculation on
    // activation.
    shell->main.show();
    shell->main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&shell->main));
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QVERIFY(w->lblQhl->text() != before);
    QCOMPARE(w->lblQhl->text(), num(shell->s->project.building.Qhl, 7, 0));
    QCOMPARE(shell->s->project.basics.ResultsOk, int16_t{-1});
    // A completed recalculation also marks the project as modified.
    QCOMPARE(shell->s->app.Modified, int16_t{-1});
  }

  void noDeviationReadsKeinePlainly() {
    auto shell = smallHouse();
    // With Vda set to 0.5 the house has no deviation left, so the first label reads "keine",
    // uncoloured.
    shell->s->project.rooms[12].Vda = 0.5f;  // the only deviation of the small house
    shell->s->project.rooms[12].RoomOk = 0;
    frmWlbgeb* w = openWindow(*shell);
    QVERIFY(w);
    QCOMPARE(w->lblAbwei[0]->text(), QStringLiteral("keine"));
    QVERIFY(!orange(w->lblAbwei[0]));
  }

  void everyStopShowsItsMessage() {
    // Each case names one way the building calculation stops: a change to the session, and the
    // message expected in German and in French.
    struct Case {
      const char* name;
      std::function<void(Session&)> change;
      QString german, french;
    };
    const std::vector<Case> cases = {
        {"component", [](Session& s) { mirta::testing::opaque(s, 3, 0.5f).Status = 0; },
         QStringLiteral(" Inkorrekter Bauteil 3"), QStringLiteral(" Elément incorrect 3")},
        {"basics", [](Session& s) { s.project.basics.BasicsOk = 0; }, QStringLiteral(" Grundlagen inkorrekt"),
         QStringLiteral(" Bases incorrectes")},
        {"zone assignment",
         [](Session& s) {
           // Room 150 is given a load and a line but RoomZone 0, so no zone holds it.
           Room& r = mirta::testing::room(s, 150, "Ausserhalb", 3, 3, 2.5f);
           mirta::testing::line(s, 150, 1, 4, 1, 3, 2.5f);
           r.Qhr = 100;
           r.RoomZone = 0;
         },
         QStringLiteral(" Raum 150  ist keiner Zone zugeordnet"),
         QStringLiteral(" Le local 150  n'est pas dans une zone")},
        {"room check",
         [](Session& s) {
           // Room 2 is created with an empty name.
           Room& r = mirta::testing::room(s, 2, "", 3, 3, 2.5f);
           r.Qhr = 50;
           r.RoomZone = 1;
           mirta::testing::line(s, 2, 1, 4, 1, 3, 2.5f);
         },
         QStringLiteral(" inkorrekter Raum 2"), QStringLiteral(" Local incorrect 2")},
        {"air balance",
         [](Session& s) {
           // These supply values and room 40's Vsuj and Tsuj lead to the air-balance stop naming
           // room 40.
           s.project.rooms[1].Vsu = 30;
           s.project.zones[1].Tsuz = 18;
           Room& t = mirta::testing::room(s, 40, "Flur", 2, 2, 2.5f);
           t.Vsuj = 51;
           t.Tsuj = 20;
         },
         QStringLiteral(" Zu geringe Luftzufuhr zum Gebäude als Ersatz für die Überströmluft zu R 40"),
         QStringLiteral(" Air introduit insuffisant pour compenser l'air transféré vers R 40")},
    };
    for (const Case& c : cases) {
      // Each case runs in both languages on a fresh shell, so no case sees another's changes.
      for (int sprak : {0, 1}) {
        // One calculated room (4 x 5 x 2.5, wall S 13.5 m2 with U 0.3) in zone 1..100.
        TestShell shell;
        *shell.s = mirta::testing::makeSession(sprak);
        Session& s = *shell.s;
        mirta::testing::opaque(s, 1, 0.30f);
        mirta::testing::room(s, 1, "Wohnen", 4, 5, 2.5f);
        mirta::testing::line(s, 1, 1, 4, 1, 5, 2.7f);
        MessageSink sink;
        // Room 1 is calculated first; the window, built directly without the manager, must then
        // complete a run with no message.
        NcalcRa(s, 1, sink);
        frmWlbgeb w(shell);
        w.activate();
        QVERIFY2(w.lblMeld->text().isEmpty(), c.name);
        const QString qhl = w.lblQhl->text();
        QVERIFY2(!qhl.trimmed().isEmpty(), c.name);

        // After the change, activate() must stop with the red message in the session's language
        // and set ResultsOk to 0. The load label keeps the value of the baseline run.
        c.change(s);
        w.activate();
        QVERIFY2(w.lblMeld->text() == (sprak == 1 ? c.french : c.german), qPrintable(w.lblMeld->text()));
        QVERIFY2(red(w.lblMeld), c.name);
        QCOMPARE(s.project.basics.ResultsOk, int16_t{0});
        QCOMPARE(w.lblQhl->text(), qhl);  // the values of the last complete run stay
      }
    }
  }

  void messageClearedByTheNextCompleteRun() {
    auto shell = smallHouse();
    // With BasicsOk at 0 the first run stops at once, so no load has been shown yet and lblQhl
    // stays empty.
    shell->s->project.basics.BasicsOk = 0;
    frmWlbgeb* w = openWindow(*shell);
    QVERIFY(w);
    QCOMPARE(w->lblMeld->text(), QStringLiteral(" Grundlagen inkorrekt"));
    QCOMPARE(w->lblQhl->text(), QString());
    // Restoring BasicsOk and activating again completes the run, which clears the message and its
    // red colour.
    shell->s->project.basics.BasicsOk = -1;
    w->activate();
    QCOMPARE(w->lblMeld->text(), QString());
    QVERIFY(!red(w->lblMeld));
    QCOMPARE(w->lblQhl->text(), QStringLiteral("   2958"));
  }

  void runTimeFailureToldOncePerState() {
    // A floor plan of 1e20 m overflows the volume sum: a run-time failure.
    TestShell shell;
    *shell.s = mirta::testing::makeSession(0);
    Room& r = shell.s->project.rooms[1];
    r.Rbez = "Wohnen";
    // Three lengths of 1e20 m overflow the volume sum.
    r.Ll[0] = r.Ll[1] = r.Ll[2] = 1e20f;
    shell.manager.registerWindow(WindowId::frmWlbgeb, [](Shell& s) { return new frmWlbgeb(s); });
    frmWlbgeb* w = openWindow(shell);
    QVERIFY(w);
    // The failure appears once as a box titled MIRTA-54 and again in lblMeld, and the results stay
    // invalid.
    QCOMPARE(shell.scripted.messages.size(), size_t{1});
    QCOMPARE(shell.scripted.messages[0].title, QStringLiteral("MIRTA-54"));
    QCOMPARE(shell.scripted.messages[0].text, QStringLiteral("Fehler Überlauf"));
    QCOMPARE(w->lblMeld->text(), QStringLiteral("Fehler Überlauf"));
    QCOMPARE(shell.s->project.basics.ResultsOk, int16_t{0});
    QCoreApplication::processEvents();
    // Activating again with the same project state must not repeat the box.
    w->activate();  // as closing the box activates the window again
    QCOMPARE(shell.scripted.messages.size(), size_t{1});
    // 1e20 × 1e20 × 3 still overflows, but the changed length counts as a new state, so a second
    // box is shown.
    r.Ll[2] = 3;  // another state of the project that fails again
    w->activate();
    QCOMPARE(shell.scripted.messages.size(), size_t{2});
  }

  void unsupportedStandardChangesNothing() {
    auto shell = smallHouse();
    frmWlbgeb* w = openWindow(*shell);
    QVERIFY(w);
    // With this standard name in Stdrd[0], the edit below changes nothing: the window keeps 2958
    // and shows no message.
    shell->s->Stdrd[0] = "Standard SIA 384.201 (2003)";
    shell->s->project.rooms[10].lines[1].Lt *= 2;
    shell->s->project.rooms[10].RoomOk = 0;
    w->activate();
    QCOMPARE(w->lblQhl->text(), QStringLiteral("   2958"));
    QCOMPARE(w->lblMeld->text(), QString());
  }

  void positionAndScrollRemembered() {
    auto shell = smallHouse();
    // Many zones, so that the orientation list scrolls.
    Project& p = shell->s->project;
    // Zones 4 to 60 are copies of zone 3, each with its own room range; zone 4, for example, gets
    // R1 = 140 and R2 = 149.
    for (int z = 4; z <= 60; ++z) {
      p.zones[static_cast<size_t>(z)] = p.zones[3];
      p.zones[static_cast<size_t>(z)].R1 = static_cast<int16_t>(z * 10 + 100);
      p.zones[static_cast<size_t>(z)].R2 = static_cast<int16_t>(z * 10 + 109);
    }
    p.basics.ZoneCount = 60;
    frmWlbgeb* w = openWindow(*shell);
    QVERIFY(w);
    // 62 rows for 60 zones, enough to make the list scroll.
    QCOMPARE(w->lstFlaechen->count(), 62);
    w->move(123, 77);
    w->lstFlaechen->verticalScrollBar()->setValue(20);
    // Read back because setValue clamps to the scroll bar's range.
    const int scroll = w->lstFlaechen->verticalScrollBar()->value();
    QVERIFY(scroll > 0);
    // Escape goes to the focused widget, or to the window itself when nothing holds the focus.
    QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
    QTRY_VERIFY(!shell->manager.loaded(WindowId::frmWlbgeb));
    w = openWindow(*shell);
    QVERIFY(w);
    // The reopened window must return to the same position and scroll value.
    QCOMPARE(w->pos(), QPoint(123, 77));
    QCOMPARE(w->lstFlaechen->verticalScrollBar()->value(), scroll);
    // F1 must ask for exactly one help path.
    QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_F1);
    QCOMPARE(shell->helpPaths.size(), size_t{1});
  }
};

QTEST_MAIN(FrmWlbgebTest)
#include "frmWlbgeb_test.moc"
