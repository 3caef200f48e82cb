// The room list frmRaeume: rows as the core writes them, choosing, deleting
// and copying rooms typed by keyboard with every question and refusal, the
// height adaptation, the field limits and keys, the remembered geometry and
// scroll position, and a list of 5000 rooms.
#include "gui/rooms/frmRaeume.h"

#include <QApplication>
#include <QComboBox>

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QStringListModel>
#include <QtTest>

#include "gui/rooms/frmRaum.h"
#include "rooms/room_list.h"
#include "test_shell.h"

using namespace mirta;
using namespace mirta::gui;
using namespace mirta::gui::testing;

namespace {

// The small house: zones KG 1..9 (hr 2.3), EG 10..19 (hr 2.5), OG 20..29
// (hr 2.4); rooms 1, 2, 10..13, 20..23.
std::unique_ptr<TestShell> smallHouse() {
  // Builds a fresh shell on the small-house fixture for each test, so no project state carries
  // over between slots. FileTitle is the text the list's window title ends with, and the factory
  // lets the manager build the list window whenever it is shown.
  auto shell = std::make_unique<TestShell>();
  shell->loadProject(std::string(MIRTA_FIXTURES) + "/small_house.dh");
  shell->s->app.FileTitle = "small_house";
  shell->manager.registerWindow(WindowId::frmRaeume, [](Shell& s) { return new frmRaeume(s); });
  return shell;
}

// Returns nullptr when the window never becomes active, so QVERIFY(w) fails at once instead of
// later key clicks reaching an inactive window.
frmRaeume* openList(TestShell& shell) {
  auto* w = static_cast<frmRaeume*>(shell.manager.show(WindowId::frmRaeume));
  if (w && !QTest::qWaitForWindowActive(w)) return nullptr;
  return w;
}

// Types the three fields (empty text leaves a field empty) and presses Enter.
void command(frmRaeume* w, const char* r0, const char* r1, const char* r0neu) {
  // Each field is focused, fully selected and cleared with Delete before typing, so earlier text
  // never mixes with the new value; an empty string leaves the field cleared.
  for (auto [box, text] : {std::pair{w->txtR0, r0}, std::pair{w->txtR1, r1}, std::pair{w->txtR0neu, r0neu}}) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, QString::fromUtf8(text));
  }
  // Return in the R0neu field sends all three fields as one command; the outcome is read from the
  // scripted questions and messages, the rows and the fields.
  QTest::keyClick(w->txtR0neu, Qt::Key_Return);
}

QStringList rowsOf(frmRaeume* w) { return w->rows->stringList(); }

// The room the room editor was given (0 when it is not loaded).
int editorRoom(TestShell& shell) {
  // The cast gives null when no editor is loaded, which maps to room 0.
  auto* editor = dynamic_cast<frmRaum*>(shell.manager.loaded(WindowId::frmRaum));
  return editor ? editor->currentRoom() : 0;
}

bool listed(frmRaeume* w, int room) {
  // Rows are matched by the room number parsed from each row, not by position.
  for (const QString& row : rowsOf(w))
    if (RoomOfRow(row.toStdString()) == room) return true;
  return false;
}

}  // namespace

// Each slot creates its own shell and window, so the slots can run in any order.
class FrmRaeumeTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Row 2 is room 10, the first EG room after rooms 1 and 2, so its zone column (characters 30 to
  // 37) reads EG padded to eight characters.
  void activationShowsTheCoreRows() {
    auto shell = smallHouse();
    frmRaeume* w = openList(*shell);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("MIRTA-54      Räume-Verzeichnis      small_house"));
    QVERIFY(w->lblKopf->text().startsWith(QStringLiteral("R     Raum                   Zone     Ti")));
    QCOMPARE(w->lblR0neu->text(), QStringLiteral("R0 neu"));
    QCOMPARE(w->cmdWahl->text(), QStringLiteral("&Wahl"));
    const QStringList rows = rowsOf(w);
    QCOMPARE(rows.size(), 10);
    const std::vector<int> rooms = ListedRooms(shell->s->project);
    for (int i = 0; i < rows.size(); ++i)
      QCOMPARE(rows[i],
               QString::fromStdString(RoomListRow(shell->s->project, rooms[static_cast<size_t>(i)])));
    // Zone names come from the zone ranges, assigned on activation.
    QCOMPARE(rows[2].mid(30, 8), QStringLiteral("EG      "));

    // Changing the language and decimal sign only takes effect on the next activate(), which
    // rebuilds the title, labels and rows; row 0 must then match the core's row for room 1 with a
    // comma.
    shell->s->settings.Sprak = 1;
    shell->decimal = ',';
    w->activate();
    QCOMPARE(w->windowTitle(), QStringLiteral("MIRTA-54      Liste des locaux      small_house"));
    QVERIFY(w->lblKopf->text().startsWith(QStringLiteral(" R    Local")));
    QCOMPARE(w->lblR0neu->text(), QStringLiteral("R0nouv"));
    QCOMPARE(w->cmdWahl->text(), QStringLiteral("&Choix"));
    QVERIFY(w->lblHlz->text().startsWith(QStringLiteral(" Choisir local: R0 + Choix")));
    QCOMPARE(rowsOf(w)[0], QString::fromStdString(RoomListRow(shell->s->project, 1, ',')));
  }

  void deleteRanges() {
    auto shell = smallHouse();
    frmRaeume* w = openList(*shell);
    QVERIFY(w);
    // R0 greater than R1 is ignored without any question, and the typed R0 stays in its field.
    command(w, "5", "3", "");
    QVERIFY(shell->scripted.questions.empty());
    QCOMPARE(w->txtR0->text(), QStringLiteral("5"));

    // A one-room range asks a single OK/Cancel question, with Cancel as the default. Answering OK
    // deletes room 2 and clears all three fields.
    shell->scripted.answers = {Answer::Ok};
    command(w, "2", "2", "");
    QCOMPARE(shell->scripted.questions.size(), size_t{1});
    const Question& q = shell->scripted.questions[0];
    QCOMPARE(q.title, QStringLiteral("Löschen Räume"));
    QCOMPARE(q.text, QStringLiteral("Löschen von R= 2 bis R= 2 ?"));
    QVERIFY(q.buttons == Buttons::OkCancel && q.defaultAnswer == Answer::Cancel);
    QVERIFY(!listed(w, 2));
    QCOMPARE(w->txtR0->text() + w->txtR1->text() + w->txtR0neu->text(), QString());

    // Several rooms: the second box; Cancel there keeps rooms and fields.
    shell->scripted.clearRecords();
    // For 10..13 the first OK is followed by a warning about several rooms. Cancel there deletes
    // nothing and keeps the fields as typed.
    shell->scripted.answers = {Answer::Ok, Answer::Cancel};
    command(w, "10", "13", "");
    QCOMPARE(shell->scripted.questions.size(), size_t{2});
    QCOMPARE(shell->scripted.questions[1].text, QStringLiteral("Sie löschen mehrere Räume !"));
    QVERIFY(listed(w, 10) && listed(w, 13));
    QCOMPARE(w->txtR1->text(), QStringLiteral("13"));
  }

  void copyRanges() {
    auto shell = smallHouse();
    frmRaeume* w = openList(*shell);
    QVERIFY(w);
    // Target 3 lies inside the source range 1..3, so the copy is refused with a message before any
    // question, and the fields are kept.
    command(w, "1", "3", "3");
    QCOMPARE(shell->scripted.messages.size(), size_t{1});
    QCOMPARE(shell->scripted.messages[0].title, QStringLiteral("MIRTA-54"));
    QCOMPARE(shell->scripted.messages[0].text, QStringLiteral("Unmögliche Eingabe"));
    QVERIFY(shell->scripted.questions.empty());
    QCOMPARE(w->txtR0neu->text(), QStringLiteral("3"));  // the refusal keeps the fields

    shell->scripted.answers = {Answer::Ok};
    // Rooms 1..3 go to 4..6. Only 1 and 2 exist in the fixture, so 4 and 5 appear, 6 does not, and
    // the project is marked modified (-1).
    command(w, "1", "3", "4");
    QCOMPARE(shell->scripted.questions.size(), size_t{1});
    QCOMPARE(shell->scripted.questions[0].title, QStringLiteral("Kopieren Räume"));
    QCOMPARE(shell->scripted.questions[0].text,
             QStringLiteral("Kopieren von R= 1 bis R= 3    Kopie(n) von R= 4 bis R= 6"));
    QVERIFY(listed(w, 4) && listed(w, 5) && !listed(w, 6));
    QCOMPARE(shell->s->project.rooms[4].Rbez, shell->s->project.rooms[1].Rbez);
    QCOMPARE(w->txtR0->text() + w->txtR1->text() + w->txtR0neu->text(), QString());
    QCOMPARE(shell->s->app.Modified, int16_t{-1});
  }

  void refusedOverwriteStopsTheCopy() {
    auto shell = smallHouse();
    // Room 21's name and room 22's Qhr are saved beforehand to prove that neither is touched.
    const std::string before21 = shell->s->project.rooms[21].Rbez;
    const float qhr22 = shell->s->project.rooms[22].Qhr;
    frmRaeume* w = openList(*shell);
    QVERIFY(w);
    // Rooms 20 and 21 exist: overwrite 20, refuse 21.
    shell->scripted.answers = {Answer::Ok, Answer::Ok, Answer::Cancel};
    command(w, "10", "12", "20");
    QCOMPARE(shell->scripted.questions.size(), size_t{3});
    QCOMPARE(shell->scripted.questions[1].text,
             QStringLiteral("Raum R= 20 existiert bereits. Ueberschreiben ?"));
    QCOMPARE(shell->scripted.questions[2].text,
             QStringLiteral("Raum R= 21 existiert bereits. Ueberschreiben ?"));
    QVERIFY(shell->scripted.questions[2].defaultAnswer == Answer::Cancel);
    const Project& p = shell->s->project;
    QCOMPARE(p.rooms[20].Rbez, p.rooms[10].Rbez);
    QCOMPARE(p.rooms[21].Rbez, before21);
    QCOMPARE(p.rooms[22].Qhr, qhr22);
    // The fields are cleared even though the copy stopped partway.
    QCOMPARE(w->txtR0->text(), QString());
  }

  void copyTakesTheTargetZoneHeight() {
    auto shell = smallHouse();
    const Project& p = shell->s->project;
    QCOMPARE(p.rooms[10].Ll[2], p.zones[2].Hr);  // EG room at the EG default 2.5
    frmRaeume* w = openList(*shell);
    QVERIFY(w);
    shell->scripted.answers = {Answer::Ok};
    // Room 10 has the EG height 2.5. Copied into 25 in OG, it takes OG's 2.4 and RoomOk 0, which
    // the row shows as " - " at characters 4 to 6.
    command(w, "10", "10", "25");  // into OG, default 2.4
    QCOMPARE(p.rooms[25].Ll[2], 2.4f);
    QCOMPARE(p.rooms[25].RoomOk, int16_t{0});
    const QStringList rows = rowsOf(w);
    const QString row25 = *std::find_if(rows.begin(), rows.end(),
                                        [](const QString& r) { return RoomOfRow(r.toStdString()) == 25; });
    QCOMPARE(row25.mid(4, 3), QStringLiteral(" - "));
    QCOMPARE(row25.mid(30, 8), QStringLiteral("OG      "));
  }

  void targetOutsideTheZonesRefused() {
    auto shell = smallHouse();
    frmRaeume* w = openList(*shell);
    QVERIFY(w);
    shell->scripted.answers = {Answer::Ok};
    // 10..11 copied to 29 would fill 29 and 30. OG ends at 29, so the copy is refused with a
    // message, nothing is created, and R0neu keeps its text.
    command(w, "10", "11", "29");  // room 30 lies in no zone
    QCOMPARE(shell->scripted.messages.size(), size_t{1});
    QCOMPARE(shell->scripted.messages[0].text,
             QStringLiteral("Der Zielbereich R0neu... muss in einer definierten Zone liegen"));
    QVERIFY(!listed(w, 29) && !listed(w, 30));
    QCOMPARE(w->txtR0neu->text(), QStringLiteral("29"));
  }

  void chooseOpensTheRoomEditor() {
    auto shell = smallHouse();
    int editorShows = 0;
    // The counting factory shows how many times an editor is built. The editor is unloaded between
    // choices, so each choice must build a new one.
    shell->manager.registerWindow(WindowId::frmRaum, [&editorShows](Shell& sh) {
      ++editorShows;
      return new frmRaum(sh);
    });
    frmRaeume* w = openList(*shell);
    QVERIFY(w);
    // R0 alone, with R1 and R0neu empty, chooses that room and clears the field.
    command(w, "12", "", "");
    QCOMPARE(editorRoom(*shell), 12);
    QCOMPARE(editorShows, 1);
    QCOMPARE(w->txtR0->text(), QString());
    shell->manager.unload(WindowId::frmRaum);

    // R0 empty: the selected row, by Enter in the list or a double click.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->lstRaeume->setFocus();
    w->lstRaeume->setCurrentIndex(w->rows->index(3));  // room 11
    QTest::keyClick(w->lstRaeume, Qt::Key_Return);
    QCOMPARE(editorRoom(*shell), 11);
    QCOMPARE(editorShows, 2);
    shell->manager.unload(WindowId::frmRaum);
  }

  void chooseWithoutEditorDoesNothingVisible() {
    auto shell = smallHouse();
    frmRaeume* w = openList(*shell);
    QVERIFY(w);
    // With no editor factory registered, choosing changes nothing visible: SelNr stays 0 and no
    // message or question appears.
    command(w, "12", "", "");
    QCOMPARE(shell->s->app.SelNr, int16_t{0});  // the room goes by a call to the editor, not SelNr
    QVERIFY(shell->scripted.messages.empty() && shell->scripted.questions.empty());
  }

  // Opening the list and typing a room number with Enter opens that room; Tab
  // only visits the fields, the button and the list, never the column heads.
  void roomTypedRightAfterOpening() {
    auto shell = smallHouse();
    int editorShows = 0;
    shell->manager.registerWindow(WindowId::frmRaum, [&editorShows](Shell& sh) {
      ++editorShows;
      return new frmRaum(sh);
    });
    frmRaeume* w = openList(*shell);
    QVERIFY(w);
    // Focus starts in R0, so a number typed right away with Return goes there.
    QCOMPARE(QApplication::focusWidget(), w->txtR0);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("13"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(editorRoom(*shell), 13);
    QCOMPARE(editorShows, 1);
    shell->manager.unload(WindowId::frmRaum);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const QList<QWidget*> stops = {w->txtR0, w->txtR1, w->txtR0neu, w->cmdWahl, w->lstRaeume};
    w->txtR0->setFocus();
    // Ten Tab presses go round the five stops twice, which also checks the wrap from the list back
    // to the first field.
    for (int k = 0; k < 2 * stops.size(); ++k) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QVERIFY2(stops.contains(QApplication::focusWidget()), "Tab reached a control that takes no input");
    }
  }

  void fieldsAndKeys() {
    auto shell = smallHouse();
    frmRaeume* w = openList(*shell);
    QVERIFY(w);
    w->txtR0->setFocus();
    // Digits past the limit do not go through; the field holds at most 5000.
    QTest::keyClicks(w->txtR0, QStringLiteral("7000"));
    QCOMPARE(w->txtR0->text(), QStringLiteral("5000"));
    // Down moves focus to the next entry control and Up moves back, in the same order as Tab.
    QTest::keyClick(w->txtR0, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), w->txtR1);
    QTest::keyClick(w->txtR1, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), w->txtR0neu);
    QTest::keyClick(w->txtR0neu, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->cmdWahl));
    QTest::keyClick(w->cmdWahl, Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), w->txtR0neu);
    // F1 records one help request pointing at the rooms help file; Escape then closes the list.
    // The unload may be deferred, so QTRY polls for it.
    QTest::keyClick(w->txtR0neu, Qt::Key_F1);
    QCOMPARE(shell->helpPaths.size(), size_t{1});
    QVERIFY(QString::fromStdString(shell->helpPaths[0]).endsWith(QStringLiteral("5_Raeume.hlp")));
    QTest::keyClick(w->txtR0neu, Qt::Key_Escape);
    QTRY_VERIFY(!shell->manager.loaded(WindowId::frmRaeume));
  }

  void geometryAndScrollRemembered() {
    // A bare shell without a fixture, in which every room 1..kMaxRoom gets a name so each one is
    // listed.
    auto shell = std::make_unique<TestShell>();
    shell->manager.registerWindow(WindowId::frmRaeume, [](Shell& s) { return new frmRaeume(s); });
    Project& p = shell->s->project;
    for (int r = 1; r <= kMaxRoom; ++r) p.rooms[static_cast<size_t>(r)].Rbez = "Raum " + std::to_string(r);
    frmRaeume* w = openList(*shell);
    QVERIFY(w);
    QCOMPARE(w->rows->rowCount(), kMaxRoom);
    w->resize(700, 300);
    // The scroll bar may clamp 1234 to its range, so the value that was actually set is read back
    // and compared after reopening.
    w->lstRaeume->verticalScrollBar()->setValue(1234);
    const int scroll = w->lstRaeume->verticalScrollBar()->value();
    QVERIFY(scroll > 0);
    // Closing and reopening must restore the size and the scroll position the window had when it
    // was closed.
    w->close();
    QTRY_VERIFY(!shell->manager.loaded(WindowId::frmRaeume));
    w = openList(*shell);
    QVERIFY(w);
    QCOMPARE(w->size(), QSize(700, 300));
    QCOMPARE(w->lstRaeume->verticalScrollBar()->value(), scroll);
    // The list fills the window, the entry row stays below it.
    w->resize(900, 600);
    // Processing events lets the layout apply the new size before the list and entry-row geometry
    // is checked.
    QCoreApplication::processEvents();
    QVERIFY(w->lstRaeume->geometry().bottom() < w->txtR0->geometry().top());
    QVERIFY(w->lstRaeume->height() > 300);
  }
};

// QTEST_MAIN creates the QApplication and runs every private slot. The moc include provides the
// Q_OBJECT code for a class declared in this .cpp file.
QTEST_MAIN(FrmRaeumeTest)
#include "frmRaeume_test.moc"
