// The basics window frmGrundlagen typed by keyboard: defaults of a new
// project, zone checks and row operations, permeability and altitude per
// standard, change detection, row flow and proposals, another standard file
// with the window open, closing. With MIRTA_SHOTS=<folder> it also saves
// pictures of a Swiss, a French, a German and an Austrian project.
#include "gui/rooms/frmGrundlagen.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "../gui/test_shell.h"
#include "files/standard_file.h"
#include "model/project.h"

using namespace mirta;
using namespace mirta::gui;
using mirta::gui::testing::TestShell;

namespace {

// A shell whose standard text is the delivered file of the standard.
std::unique_ptr<TestShell> shellFor(int sprak) {
  auto shell = std::make_unique<TestShell>();
  std::string description;
  const std::string path = std::string(MIRTA_DATA) + "/" + StandardFileName(sprak);
  if (!LoadStandardFile(path, shell->s->Stdrd, description))
    qFatal("%s: %s", path.c_str(), description.c_str());
  shell->s->settings.Sprak = static_cast<int16_t>(sprak);
  shell->s->app.FileTitle = "Haus";
  shell->manager.registerWindow(WindowId::frmGrundlagen, [](Shell& s) { return new frmGrundlagen(s); });
  return shell;
}

// Valid climate and air values with free entry: only the zones are open.
void validBasics(Session& s) {
  Basics& b = s.project.basics;
  b.Hum = b.Humst = 400;
  b.Tenorm = -8;
  b.Te0 = 9;
  b.N50 = 3;
  b.Gleinat = s.settings.Sprak >= 2 ? 0.5f : 0.8f;
}

frmGrundlagen* open(TestShell& shell) {
  auto* w = static_cast<frmGrundlagen*>(shell.manager.show(WindowId::frmGrundlagen));
  if (!w || !QTest::qWaitForWindowActive(w)) qFatal("frmGrundlagen not active");
  return w;
}

QWidget* focused() { return QApplication::focusWidget(); }

// Focus on the field, type the text over its selection, leave it by key.
void type(QLineEdit* field, const QString& text, Qt::Key leave = Qt::Key_Tab) {
  field->setFocus(Qt::OtherFocusReason);
  QTest::keyClicks(field, text);
  QTest::keyClick(field, leave);
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(focused(), key, modifiers);
}

// Chooses a list entry by keyboard, as a user steps through the list.
void choose(QComboBox* list, int index) {
  list->setFocus(Qt::OtherFocusReason);
  while (list->currentIndex() < index) QTest::keyClick(list, Qt::Key_Down);
  while (list->currentIndex() > index) QTest::keyClick(list, Qt::Key_Up);
}

const Zone& zone(TestShell& shell, int i) { return shell.s->project.zones[static_cast<size_t>(i)]; }

}  // namespace

class FrmGrundlagenTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void newProjectShowsOneZoneForAllRooms() {
    for (int sprak : {0, 2}) {
      auto shell = shellFor(sprak);
      frmGrundlagen* w = open(*shell);
      QCOMPARE(w->currentRow(), 1);
      QCOMPARE(w->txtZon->text(), QStringLiteral("..."));
      QCOMPARE(w->txtR1->text(), QStringLiteral("1"));
      QCOMPARE(w->txtR2->text(), QStringLiteral("5000"));
      QCOMPARE(w->txtCda->text(), sprak == 0 ? QStringLiteral("30") : QStringLiteral("15"));
      QCOMPARE(w->txtHub->text(), QStringLiteral("0"));  // shown in a used row
      QCOMPARE(w->cell(9, frmGrundlagen::ColNumber)->text(), QStringLiteral(" ."));
      QCOMPARE(w->cell(11, frmGrundlagen::ColNumber)->text(), QStringLiteral("2"));
      QCOMPARE(w->cell(11, frmGrundlagen::ColAr)->text(), QString());
      QCOMPARE(w->cboGlage->currentIndex(), 1);  // shielding normal
      QCOMPARE(w->windowTitle(), QStringLiteral("MIRTA-54      Grundlagen      Haus"));
      // The defaults of a new project write its saved zone table: one change that can be undone.
      QCOMPARE(shell->s->app.Modified, int16_t{-1});
      QCOMPARE(shell->document().historySize(), size_t{1});
    }
  }

  void overlappingZonesAndTheirMessage() {
    auto shell = shellFor(0);
    validBasics(*shell->s);
    frmGrundlagen* w = open(*shell);
    type(w->txtZon, QStringLiteral("EG"));
    QCOMPARE(focused(), w->txtR1);
    press(Qt::Key_Tab);
    QTest::keyClicks(w->txtR2, QStringLiteral("10"));
    press(Qt::Key_Tab);
    QCOMPARE(w->lblMeld->text(), QString());
    w->txtDh->setFocus();
    press(Qt::Key_Tab);  // on to row 2
    QCOMPARE(w->currentRow(), 2);
    QCOMPARE(focused(), w->txtZon);
    for (const char* text : {"OG", "10", "20"}) {
      QTest::keyClicks(focused(), QString::fromLatin1(text));
      press(Qt::Key_Tab);
    }
    QCOMPARE(w->lblMeld->text(), QStringLiteral(" Raum in mehr als einer Zone  R= 10"));
    QCOMPARE(shell->s->project.basics.BasicsOk, int16_t{0});
    type(w->txtR1, QStringLiteral("11"));
    QCOMPARE(w->lblMeld->text(), QStringLiteral(" Ceff --> Z= 2"));  // row 2 has no Ceff yet
    w->txtCda->setFocus();
    QCOMPARE(w->txtCda->text(), QStringLiteral("30"));  // proposed from row 1
    press(Qt::Key_Tab);
    QCOMPARE(w->lblMeld->text(), QString());
    QCOMPARE(shell->s->project.basics.BasicsOk, int16_t{-1});
    // The row before the current one reads as text.
    QCOMPARE(w->cell(9, frmGrundlagen::ColZon)->text(), QStringLiteral("EG"));
    QCOMPARE(w->cell(9, frmGrundlagen::ColR2)->text(), QStringLiteral("10 "));
  }

  void emptyRowBelowAUsedRow() {
    auto shell = shellFor(0);
    validBasics(*shell->s);
    Project& p = shell->s->project;
    p.zones[1] = {"EG", 1, 10, 0, 30, 2.5f, 0.3f};
    p.zones[2] = {"OG", 11, 20, 3, 30, 2.5f, 0.3f};
    p.basics.ZoneCount = 2;
    p.rooms[12].RoomOk = -1;
    frmGrundlagen* w = open(*shell);
    QCOMPARE(w->currentRow(), 2);
    QTest::mouseClick(w->cmdIns, Qt::LeftButton);  // row 2 becomes empty, OG is row 3 now
    QCOMPARE(zone(*shell, 3).Zon, std::string("OG"));
    QCOMPARE(w->lblMeld->text(), QStringLiteral(" Leerzeile  Z= 2"));
    QCOMPARE(focused(), w->txtZon);
    // The rooms of OG now belong to zone 3: their results are no longer valid.
    QCOMPARE(shell->s->app.Modified, int16_t{-1});
    QCOMPARE(p.rooms[12].RoomOk, int16_t{0});
    press(Qt::Key_F5);  // the key deletes the empty row again and only redisplays
    QCOMPARE(zone(*shell, 2).Zon, std::string("OG"));
    QCOMPARE(w->txtZon->text(), QStringLiteral("OG"));
    QCOMPARE(w->lblMeld->text(), QStringLiteral(" Leerzeile  Z= 2"));
    press(Qt::Key_Tab);  // the next commit validates
    QCOMPARE(w->lblMeld->text(), QString());
  }

  void deletingTheOnlyZone() {
    auto shell = shellFor(0);
    validBasics(*shell->s);
    frmGrundlagen* w = open(*shell);
    QTest::mouseClick(w->cmdDel, Qt::LeftButton);
    QCOMPARE(shell->s->project.basics.ZoneCount, int16_t{0});
    QCOMPARE(w->txtR2->text(), QString());
    QCOMPARE(w->txtZon->text(), QString());
    QCOMPARE(focused(), w->txtZon);
    press(Qt::Key_Tab);  // the next committed field restores the zone of all rooms
    QCOMPARE(zone(*shell, 1).Zon, std::string("..."));
    QCOMPARE(zone(*shell, 1).R2, int16_t{5000});
    QCOMPARE(w->txtR2->text(), QStringLiteral("5000"));
  }

  void permeabilityPerStandard() {
    struct Case {
      int sprak;
      const char* typed;
      const char* error;
      const char* warning;
    };
    const Case cases[] = {
        {0, "0.5", "", " n50 ?  "}, {0, "0.3", " n50 ??", ""},       {0, "13", " n50 ??", ""},
        {1, "0.5", "", " n50 ?  "}, {2, "0.5", "", " q env,50 ?  "}, {2, "0.3", " q env,50 ??", ""},
        {2, "3", "", ""},           {3, "0.3", " n50 ??", ""},
    };
    for (const Case& c : cases) {
      auto shell = shellFor(c.sprak);
      validBasics(*shell->s);
      frmGrundlagen* w = open(*shell);
      QCOMPARE(w->lbN50->text(), c.sprak == 2   ? QStringLiteral("Luftdurchlässigkeit  q env,50  [m3/hm2]")
                                 : c.sprak == 1 ? QString::fromUtf8("Perméabilité  n50  [1/h]")
                                                : QString::fromUtf8("Luftdurchlässigkeit  n50  [1/h]"));
      type(w->txtN50, QString::fromLatin1(c.typed));
      QCOMPARE(w->lblMeld->text(), QString::fromLatin1(c.error));
      QCOMPARE(w->lblMelo->text(), QString::fromLatin1(c.warning));
      QCOMPARE(focused(), w->txtZon);  // Tab from n50 goes to the zone table
    }
  }

  void altitudeCorrectionAndAirCapacity() {
    struct Case {
      int sprak;
      const char *hbuild, *href, *dth, *cpvol;
    };
    const Case cases[] = {
        {0, "700", "500", " -1.0", " 0.31"},  // (500 - 700) / 200
        {1, "700", "500", " -1.0", " 0.31"},
        {2, "700", "500", "  0.0", " 0.34"},  // 500 + 200 is not below 700
        {2, "800", "500", " -3.0", " 0.34"},  // (500 - 800) / 100
        {0, "500", "500", "  0.0", " 0.32"},  // floor((1220 - 70) / 3600 * 100 + 0.5) / 100
    };
    for (const Case& c : cases) {
      auto shell = shellFor(c.sprak);
      validBasics(*shell->s);
      frmGrundlagen* w = open(*shell);
      QCOMPARE(w->cboStation->currentIndex(), 0);  // free entry
      QVERIFY(w->txtHumst->isEnabled());
      type(w->txtHumst, QString::fromLatin1(c.href));
      type(w->txtHum, QString::fromLatin1(c.hbuild));
      QCOMPARE(w->lblDthum->text(), QString::fromLatin1(c.dth));
      QCOMPARE(w->lblCpvol->text(), QString::fromLatin1(c.cpvol));
    }
  }

  void designationAndHeightsLeaveResultsCurrent() {
    auto shell = shellFor(0);
    validBasics(*shell->s);
    Project& p = shell->s->project;
    p.zones[1] = {" ", 1, 10, 0, 30, 2.5f, 0.3f};
    p.basics.ZoneCount = 1;
    p.basics.ResultsOk = -1;
    p.rooms[3].RoomOk = -1;
    p.zones[1].Arz = 52.4f;
    p.zones[1].Vrz = 131.2f;
    p.zones[1].Aenvz = 90;
    frmGrundlagen* w = open(*shell);
    QCOMPARE(w->lblMeld->text(), QStringLiteral(" Keine Zonen-Bezeichnung  Z= 1"));
    QCOMPARE(w->cell(10, frmGrundlagen::ColAr)->text(), QStringLiteral("52"));
    QCOMPARE(w->cell(10, frmGrundlagen::ColAr)->toolTip(), QStringLiteral("Vr= 131m3     Aenv,z= 90m2"));
    type(w->txtZon, QStringLiteral("Keller"));
    QCOMPARE(w->lblMeld->text(), QString());  // the message goes with the designation
    type(w->txtHr, QStringLiteral("2.7"));
    w->txtDh->setFocus();
    QTest::keyClicks(w->txtDh, QStringLiteral("0.35"));
    press(Qt::Key_Backtab);
    QCOMPARE(zone(*shell, 1).Zon, std::string("Keller"));
    QCOMPARE(zone(*shell, 1).Hr, 2.7f);
    QCOMPARE(zone(*shell, 1).Dh, 0.35f);
    // The project differs from the saved one (it is modified), but the rooms
    // and the building results stay current.
    QCOMPARE(shell->s->app.Modified, int16_t{-1});
    QCOMPARE(p.rooms[3].RoomOk, int16_t{-1});
    QCOMPARE(p.basics.ResultsOk, int16_t{-1});
    type(w->txtR2, QStringLiteral("12"));  // a room range is a change
    QCOMPARE(shell->s->app.Modified, int16_t{-1});
    QCOMPARE(p.rooms[3].RoomOk, int16_t{0});
    QCOMPARE(p.basics.ResultsOk, int16_t{0});
    QCOMPARE(w->cell(10, frmGrundlagen::ColAr)->text(), QStringLiteral("."));
  }

  void rowFlowAndProposalsByKeyboard() {
    auto shell = shellFor(0);
    validBasics(*shell->s);
    frmGrundlagen* w = open(*shell);
    // Row 1: "..." becomes EG 1..10 with Hg,z 3.
    w->txtZon->setFocus();
    for (const char* text : {"EG", "1", "10", "3", "45", "2.6", "0.25"}) {
      QTest::keyClicks(focused(), QString::fromLatin1(text));
      press(Qt::Key_Tab);
    }
    QCOMPARE(w->currentRow(), 2);
    QCOMPARE(focused(), w->txtZon);
    // Row 2: the numbers of row 1 are proposed once the row is in use; Tab takes them.
    for (const char* text : {"OG", "11", "20"}) {
      QTest::keyClicks(focused(), QString::fromLatin1(text));
      press(Qt::Key_Tab);
    }
    QCOMPARE(focused(), w->txtHub);
    QCOMPARE(w->txtHub->text(), QStringLiteral("3"));
    QCOMPARE(w->txtHub->selectedText(), QStringLiteral("3"));
    press(Qt::Key_Tab);
    QCOMPARE(w->txtCda->text(), QStringLiteral("45"));
    QTest::keyClicks(focused(), QStringLiteral("50"));  // typing replaces a proposal
    press(Qt::Key_Tab);
    QCOMPARE(w->txtHr->text(), QStringLiteral("2.6"));
    press(Qt::Key_Tab);
    QCOMPARE(w->txtDh->text(), QStringLiteral("0.25"));
    press(Qt::Key_Return);  // Enter leaves dh like Tab
    const Zone& og = zone(*shell, 2);
    QCOMPARE(og.Zon, std::string("OG"));
    QCOMPARE(og.R1, int16_t{11});
    QCOMPARE(og.Hub, int16_t{3});
    QCOMPARE(og.Cda, 50.0f);
    QCOMPARE(og.Hr, 2.6f);
    QCOMPARE(og.Dh, 0.25f);
    QCOMPARE(w->currentRow(), 3);
    QCOMPARE(focused(), w->txtZon);
    QCOMPARE(w->lblMeld->text(), QString());

    // Row 3 is not in use: leaving its dh stays on row 3, and nothing is proposed.
    w->txtDh->setFocus();
    QCOMPARE(w->txtDh->text(), QString());
    press(Qt::Key_Tab);
    QCOMPARE(w->currentRow(), 3);
    QCOMPARE(focused(), w->txtZon);

    // Up and Down in the designation move between rows; Up from row 1 goes to n50.
    press(Qt::Key_Up);
    QCOMPARE(w->currentRow(), 2);
    QCOMPARE(w->txtZon->text(), QStringLiteral("OG"));
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    QCOMPARE(w->currentRow(), 1);
    QCOMPARE(focused(), w->txtN50);
    press(Qt::Key_Down);
    QCOMPARE(focused(), w->txtZon);
    press(Qt::Key_Down);
    QCOMPARE(w->currentRow(), 2);
    // Shift+Tab and Up leave dh without the row flow.
    w->txtDh->setFocus();
    press(Qt::Key_Backtab);
    QCOMPARE(focused(), w->txtHr);
    w->txtDh->setFocus();
    press(Qt::Key_Up);
    QCOMPARE(focused(), w->txtHr);
    w->txtDh->setFocus();
    QTest::mouseClick(w->txtR1, Qt::LeftButton);  // nor does a click elsewhere
    QCOMPARE(focused(), w->txtR1);
    QCOMPARE(w->currentRow(), 2);
  }

  void roomNumbersAndRefusedValues() {
    auto shell = shellFor(0);
    validBasics(*shell->s);
    frmGrundlagen* w = open(*shell);
    type(w->txtR2, QStringLiteral("9999"));
    QCOMPARE(w->txtR2->text(), QStringLiteral("5000"));
    type(w->txtR2, QStringLiteral("10"));
    w->txtDh->setFocus();
    press(Qt::Key_Tab);
    for (const char* text : {"OG", "11", "20", "0", "30"}) {
      QTest::keyClicks(focused(), QString::fromLatin1(text));
      press(Qt::Key_Tab);
    }
    type(w->txtR1, QStringLiteral("-4"));
    QCOMPARE(w->txtR1->text(), QString());
    QCOMPARE(zone(*shell, 2).R1, int16_t{0});
    // Rows 0..20 now hold room 1 of zone 1 as well (the last error found stays).
    QCOMPARE(w->lblMeld->text(), QStringLiteral(" Raum in mehr als einer Zone  R= 1"));
    type(w->txtR1, QStringLiteral("11"));
    type(w->txtHr, QStringLiteral("1e39"));  // no float holds it: the old value stays, and the user is told
    QCOMPARE(zone(*shell, 2).Hr, 0.0f);
    QCOMPARE(w->txtHr->text(), QString());
    QVERIFY(w->lblMelo->text().contains(QStringLiteral("alter Wert bleibt")));
    type(w->txtCda, QStringLiteral("abc"));  // not a number: 0, blank
    QCOMPARE(zone(*shell, 2).Cda, 0.0f);
    QCOMPARE(w->txtCda->text(), QString());
    QCOMPARE(w->lblMeld->text(), QStringLiteral(" Ceff --> Z= 2"));
    type(w->txtZon, QStringLiteral("ABCDEFGHIJ"));  // at most 7 characters
    QCOMPARE(zone(*shell, 2).Zon, std::string("ABCDEFG"));
  }

  void otherStandardFileWithTheWindowOpen() {
    auto shell = shellFor(0);
    validBasics(*shell->s);
    frmGrundlagen* w = open(*shell);
    QCOMPARE(w->txtCda->text(), QStringLiteral("30"));
    choose(w->cboStation, 3);
    QVERIFY(!w->txtTenorm->isEnabled());
    // The main window loads the German file and reopens the window.
    MessageSink sink;
    const std::string german = std::string(MIRTA_DATA) + "/" + StandardFileName(2);
    QVERIFY(OpenStandardFile(*shell->s, german, sink).ok);
    // Still open: the next activation shows the German list and captions.
    w->activate();
    QCOMPARE(w->lbN50->text(), QStringLiteral("Luftdurchlässigkeit  q env,50  [m3/hm2]"));
    QCOMPARE(w->cboStation->currentIndex(), 0);
    QVERIFY(w->cboStation->itemText(1).contains(QStringLiteral("Aachen")));
    QVERIFY(w->txtTenorm->isEnabled());
    QCOMPARE(w->lblMelo->text(), QStringLiteral(" f i-z ?  "));  // 0.8 is Swiss; Germany expects 0.5
    shell->manager.unload(WindowId::frmGrundlagen);
    w = open(*shell);
    QCOMPARE(w->lbN50->text(), QStringLiteral("Luftdurchlässigkeit  q env,50  [m3/hm2]"));
    QCOMPARE(w->txtCda->text(), QStringLiteral("30"));  // a typed Ceff stays
    choose(w->cboStation, 1);
    QCOMPARE(shell->s->project.basics.Tenorm, -7.1f);  // Aachen
    QCOMPARE(w->txtTenorm->text(), QStringLiteral("-7.1"));
  }

  void austrianPlaceWithoutDesignTemperature() {
    auto shell = shellFor(3);
    validBasics(*shell->s);
    shell->s->project.basics.Tenorm = 0;
    frmGrundlagen* w = open(*shell);
    QVERIFY(w->txtTenorm->isEnabled());
    QVERIFY(!w->txtHumst->isEnabled() && !w->txtTe0->isEnabled());
    QVERIFY(w->lblMelo->text().contains(QStringLiteral("Te,Ref = 0")));
    choose(w->cboStation, 2);
    QVERIFY(w->txtTenorm->isEnabled());  // the place gives no Te,Ref: it stays open
    QVERIFY(w->lblMelo->text().contains(QStringLiteral("Te,Ref = 0")));
    // Back to free entry, type it: the warning goes.
    choose(w->cboStation, 0);
    type(w->txtTenorm, QStringLiteral("-14"));
    QCOMPARE(w->lblMelo->text(), QString());
    QCOMPARE(w->txtTe0->text(), QStringLiteral("8.4"));  // floor((10.144 - 0.0044 * 400) * 10 + 0.5) / 10
  }

  void keysHelpAndClosing() {
    auto shell = shellFor(0);
    validBasics(*shell->s);
    shell->s->programDir = "/prog";
    frmGrundlagen* w = open(*shell);
    w->txtCda->setFocus();
    QCOMPARE(w->lblHlz->text(), QString::fromUtf8(" F1 = Hilfe      F2 = Wärmespeicherkapazität"));
    press(Qt::Key_F2);
    QCOMPARE(shell->picturePaths.size(), size_t{1});
    QVERIFY(QString::fromStdString(shell->picturePaths[0]).endsWith(QStringLiteral("Ceff.bmp")));
    w->txtN50->setFocus();
    press(Qt::Key_F2);
    QCOMPARE(shell->picturePaths.size(), size_t{2});
    QVERIFY(QString::fromStdString(shell->picturePaths[1]).endsWith(QStringLiteral("n50.bmp")));
    w->txtGleinat->setFocus();
    QCOMPARE(w->lblHlz->text(),
             QString::fromUtf8(
                 " F1 = Hilfe      f i-z :   natürlich belüftet  0.5-0.8,   mechanisch belüftet  max. 1"));
    press(Qt::Key_F1);
    QCOMPARE(shell->helpPaths.size(), size_t{1});
    QVERIFY(QString::fromStdString(shell->helpPaths[0]).endsWith(QStringLiteral("4_Grundlagen.hlp")));

    // Closing commits the field being typed in, without row flow; the position is remembered.
    w->move(123, 77);
    w->txtDh->setFocus();
    QTest::keyClicks(w->txtDh, QStringLiteral("0.4"));
    const int checks = shell->autosaveChecks;
    QTest::keyClick(w->txtDh, Qt::Key_Escape);
    QVERIFY(!shell->manager.loaded(WindowId::frmGrundlagen) ||
            !shell->manager.loaded(WindowId::frmGrundlagen)->isVisible());
    QCOMPARE(zone(*shell, 1).Dh, 0.4f);
    QVERIFY(shell->autosaveChecks > checks);
    // Stored: the contents' place and the frame around them.
    const WindowMemory::Entry* kept = shell->memory.find(QStringLiteral("frmGrundlagen"));
    QCOMPARE(kept->left - kept->frame.left(), 123);
  }

  void moveButtons() {
    auto shell = shellFor(0);
    validBasics(*shell->s);
    Project& p = shell->s->project;
    for (int i = 1; i <= 14; ++i)
      p.zones[static_cast<size_t>(i)] = {"Z" + std::to_string(i),
                                         static_cast<int16_t>(10 * i - 9),
                                         static_cast<int16_t>(10 * i),
                                         0,
                                         30,
                                         2.5f,
                                         0.3f};
    p.basics.ZoneCount = 14;
    frmGrundlagen* w = open(*shell);
    QCOMPARE(w->currentRow(), 14);
    struct Step {
      QPushButton* button;
      int row;
    };
    const Step steps[] = {{w->cmdMoveUpUp, 4},   {w->cmdMoveUp, 3},     {w->cmdMoveDoDo, 13},
                          {w->cmdMoveDo, 14},    {w->cmdMoveDo, 15},    {w->cmdMoveDo, 15},
                          {w->cmdMoveUpUpUp, 1}, {w->cmdMoveDoDoDo, 14}};
    for (const Step& step : steps) {
      QTest::mouseClick(step.button, Qt::LeftButton);
      QCOMPARE(w->currentRow(), step.row);
      QCOMPARE(focused(), w->txtZon);
    }
    QCOMPARE(w->txtZon->text(), QStringLiteral("Z14"));
    QCOMPARE(w->cell(9, frmGrundlagen::ColZon)->text(), QStringLiteral("Z13"));
    QCOMPARE(w->cell(0, frmGrundlagen::ColNumber)->text(), QStringLiteral("4"));
  }

  void noStationTable() {
    auto shell = shellFor(0);
    validBasics(*shell->s);
    for (std::string& line : shell->s->Stdrd)
      if (line.rfind("A.4.R", 0) == 0) line = "A.4.X";
    frmGrundlagen* w = open(*shell);
    QCOMPARE(w->cboStation->count(), 0);
    QCOMPARE(shell->s->project.basics.BasicsOk, int16_t{0});
    QCOMPARE(shell->scripted.messages.size(), size_t{1});  // once, not again on every activation
    QVERIFY(shell->scripted.messages[0].text.startsWith(QStringLiteral("Fehler ")));
    w->activate();
    QCOMPARE(shell->scripted.messages.size(), size_t{1});
    type(w->txtN50, QStringLiteral("2"));  // a commit tells it again
    QCOMPARE(shell->scripted.messages.size(), size_t{2});
    QCOMPARE(shell->s->project.basics.N50, 2.0f);
  }

  void frenchCaptions() {
    auto shell = shellFor(1);
    validBasics(*shell->s);
    frmGrundlagen* w = open(*shell);
    QCOMPARE(w->windowTitle(), QStringLiteral("MIRTA-54      Bases      Haus"));
    QCOMPARE(w->lbStation->text(), QString::fromUtf8("Lieu de référence"));
    QCOMPARE(w->cboGlage->itemText(2), QString::fromUtf8("très abritée"));
    type(w->txtR1, QStringLiteral("9"));
    type(w->txtR2, QStringLiteral("3"));
    QCOMPARE(w->lblMeld->text(), QString::fromUtf8(" Numéro du local inadmissible  Z= 1"));
  }

  void screenshots();
};

// Pictures for looking at the window (only with MIRTA_SHOTS set).
void FrmGrundlagenTest::screenshots() {
  const QByteArray dir = qgetenv("MIRTA_SHOTS");
  if (dir.isEmpty()) QSKIP("MIRTA_SHOTS not set");
  for (int sprak : {0, 1, 2, 3}) {
    auto shell = shellFor(sprak);
    validBasics(*shell->s);
    Project& p = shell->s->project;
    const char* names[] = {"Keller", "EG", "OG", "DG"};
    for (int i = 1; i <= 4; ++i) {
      Zone& z = p.zones[static_cast<size_t>(i)];
      z = {names[i - 1],
           static_cast<int16_t>(100 * i - 99),
           static_cast<int16_t>(100 * i),
           static_cast<int16_t>(3 * i - 3),
           30,
           2.5f,
           0.3f};
      z.Dttau = 1.2f * i;
      z.Tau = 60.0f + i;
      z.Arz = 80.4f * i;
      z.Vrz = 200.0f * i;
      z.Aenvz = 150;
      z.Nthz = 0.55f;
      z.Vvrz = 110;
      z.Vsuz = 40;
      z.Tsuz = 18;
      z.Qhlz = 2500.0f + 100 * i;
      p.zones[0].Arz += z.Arz;
      p.zones[0].Qhlz += z.Qhlz;
    }
    p.zones[0].Nthz = 0.55f;
    p.basics.ZoneCount = 4;
    p.basics.ResultsOk = -1;
    p.basics.Station = sprak == 3 ? 5 : 8;
    if (sprak == 3) p.basics.Tenorm = 0;
    frmGrundlagen* w = open(*shell);
    w->txtZon->setFocus();
    w->adjustSize();
    QDir().mkpath(QString::fromLocal8Bit(dir));
    w->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/frmGrundlagen_%1.png").arg(sprak));
  }
}

QTEST_MAIN(FrmGrundlagenTest)
#include "frmGrundlagen_test.moc"
