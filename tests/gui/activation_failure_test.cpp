// The windows that calculate whenever they become active never trap the user
// in a message box: a new project with n50 and a reference station, then the
// building window, says in its red line that there are no rooms; a run-time
// failure shows its box once (a real, blocking box closed with Escape), and
// the window stays usable and closes with Escape.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "files/standard_file.h"
#include "gui/building/frmWlbgeb.h"
#include "gui/rooms/frmGrundlagen.h"
#include "gui/ui/dialogs.h"
#include "test_shell.h"

using namespace mirta;
using namespace mirta::gui;
using mirta::gui::testing::TestShell;

namespace {

// A new project under the delivered standard file, the basics and building
// windows registered. With realBoxes the message boxes are the program's own.
class NewProjectShell : public TestShell {
 public:
  explicit NewProjectShell(int sprak, bool realBoxes = false) : realBoxes_(realBoxes) {
    std::string description;
    const std::string path = std::string(MIRTA_DATA) + "/" + StandardFileName(sprak);
    if (!LoadStandardFile(path, s->Stdrd, description)) qFatal("%s: %s", path.c_str(), description.c_str());
    s->settings.Sprak = static_cast<int16_t>(sprak);
    manager.registerWindow(WindowId::frmGrundlagen, [](Shell& sh) { return new frmGrundlagen(sh); });
    manager.registerWindow(WindowId::frmWlbgeb, [](Shell& sh) { return new frmWlbgeb(sh); });
  }
  DialogProvider& dialogs() override {
    if (realBoxes_) return real_;
    return TestShell::dialogs();
  }

 private:
  bool realBoxes_;
  QtDialogProvider real_;
};

QWidget* focused() { return QApplication::focusWidget(); }
void press(Qt::Key key) { QTest::keyClick(focused(), key); }

// The issue's steps in the basics window: n50 4, a reference station, Escape.
void basicsOfANewProject(NewProjectShell& shell) {
  auto* w = static_cast<frmGrundlagen*>(shell.manager.show(WindowId::frmGrundlagen));
  QVERIFY(w && QTest::qWaitForWindowActive(w));
  w->txtN50->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(w->txtN50, QStringLiteral("4"));
  press(Qt::Key_Tab);
  w->cboStation->setFocus(Qt::TabFocusReason);
  QTest::keyClick(w->cboStation, Qt::Key_Down);  // Adelboden, the first station
  QCOMPARE(shell.s->project.basics.Station, int16_t{1});
  press(Qt::Key_Escape);
  QTRY_VERIFY(!shell.manager.loaded(WindowId::frmGrundlagen));
  QCOMPARE(shell.s->project.basics.N50, 4.0f);
}

// Counts the blocking boxes shown and closes each with Escape.
class BoxCloser {
 public:
  BoxCloser() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal) {
        last_ = nullptr;  // the next box may reuse the address of the last one
        return;
      }
      if (modal != last_) ++count;
      last_ = modal;
      QTest::keyClick(modal, Qt::Key_Escape);
    });
    timer_.start(5);
  }
  int count = 0;

 private:
  QTimer timer_;
  QWidget* last_ = nullptr;
};

}  // namespace

class ActivationFailureTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void newProjectWithoutRoomsSaysSoInTheRedLine_data() {
    QTest::addColumn<int>("sprak");
    QTest::addColumn<QString>("message");
    QTest::newRow("de") << 0 << QStringLiteral(" Keine Räume mit Bodenfläche");
    QTest::newRow("fr") << 1 << QStringLiteral(" Aucun local avec surface");
  }

  void newProjectWithoutRoomsSaysSoInTheRedLine() {
    QFETCH(int, sprak);
    QFETCH(QString, message);
    NewProjectShell shell(sprak);
    basicsOfANewProject(shell);
    auto* w = static_cast<frmWlbgeb*>(shell.manager.show(WindowId::frmWlbgeb));
    QVERIFY(w && QTest::qWaitForWindowActive(w));
    QCOMPARE(w->lblMeld->text(), message);
    QVERIFY(w->lblMeld->styleSheet().contains(QStringLiteral("rgb(255, 0, 0)")));
    if (const QByteArray dir = qgetenv("MIRTA_SHOTS"); !dir.isEmpty()) {
      QTest::qWait(200);
      const QString name = QStringLiteral("frmWlbgeb_no_rooms_%1.png")
                               .arg(sprak == 1 ? QStringLiteral("fr") : QStringLiteral("de"));
      QVERIFY(w->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(name)));
    }
    for (int i = 0; i < 3; ++i) w->activate();
    QCOMPARE(shell.scripted.messages.size(), size_t{0});
    QCOMPARE(shell.s->project.basics.ResultsOk, int16_t{0});
    press(Qt::Key_Escape);
    QTRY_VERIFY(!shell.manager.loaded(WindowId::frmWlbgeb));
  }

  // The basics window checks at every activation and whenever a field is
  // left: a standard text without a station table fails each time, and is
  // told once.
  void basicsFailureToldOnce() {
    NewProjectShell shell(0);
    for (std::string& line : shell.s->Stdrd)
      if (line.rfind("A.4.R", 0) == 0) line = "A.4.X";
    auto* w = static_cast<frmGrundlagen*>(shell.manager.show(WindowId::frmGrundlagen));
    QVERIFY(w && QTest::qWaitForWindowActive(w));
    QCOMPARE(shell.scripted.messages.size(), size_t{1});
    QVERIFY(shell.scripted.messages[0].text.startsWith(QStringLiteral("Fehler ")));
    for (int i = 0; i < 3; ++i) w->activate();
    w->txtHum->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 4; ++i) press(Qt::Key_Tab);
    QCOMPARE(shell.scripted.messages.size(), size_t{1});
    QCOMPARE(shell.s->project.basics.BasicsOk, int16_t{0});
    press(Qt::Key_Escape);
    QTRY_VERIFY(!shell.manager.loaded(WindowId::frmGrundlagen));
  }

  // A failure that is still a run-time fault (a floor plan of 1e20 m
  // overflows the volume sum): the program's blocking box comes once, closing
  // it with Escape returns to the window, which stays active and usable and
  // closes with Escape; every later activation in the same state tells nothing.
  void runTimeFailureBoxComesOnce() {
    NewProjectShell shell(0, true);
    basicsOfANewProject(shell);
    Room& r = shell.s->project.rooms[1];
    r.Rbez = "Wohnen";
    r.Ll[0] = r.Ll[1] = r.Ll[2] = 1e20f;
    BoxCloser closer;
    auto* w = static_cast<frmWlbgeb*>(shell.manager.show(WindowId::frmWlbgeb));
    QVERIFY(w);
    QTRY_COMPARE(closer.count, 1);
    QTest::qWait(300);  // time for the activations that closing the box causes
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::qWait(100);
    for (int i = 0; i < 3; ++i) w->activate();
    QCOMPARE(closer.count, 1);
    QVERIFY(w->lblMeld->text().startsWith(QStringLiteral("Fehler ")));  // the reason stays in the red line
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QTest::keyClick(w, Qt::Key_Escape);
    QTRY_VERIFY(!shell.manager.loaded(WindowId::frmWlbgeb));
    // Another state of the project: told again, once.
    r.Rbez = "Wohnen 2";
    w = static_cast<frmWlbgeb*>(shell.manager.show(WindowId::frmWlbgeb));
    QVERIFY(w);
    QTest::qWait(100);
    w->activate();  // the activation step, whether the platform activated the new window or not
    QTRY_COMPARE(closer.count, 2);
    QTest::qWait(300);
    w->activate();
    QCOMPARE(closer.count, 2);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, Qt::Key_Escape);
    QTRY_VERIFY(!shell.manager.loaded(WindowId::frmWlbgeb));
  }
};

QTEST_MAIN(ActivationFailureTest)
#include "activation_failure_test.moc"
